// The projects subsystem's opening, load-case and print procedures, called from the main window's
// wiring. They live in a namespace that shares its name with the main window's logic class, so no
// file may see both; these calls are the one place that sees them.
#pragma once

#include <cstdint>
#include <string>

class frmPelmora;
class ProgramCatalogue;
class ProjectWindowOpener;
class Prompter;
class QWidget;
struct MainWindowProjects;
struct OpenPrjWindows;
namespace Print {
struct PrintContext;
}

// frmMain.OpenPrj over the main window's projects.
void OpenPrjOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                         ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                         bool NewPrj, const std::string& path, std::int32_t PrjType);

// frmMain.AddLoadCase on the window: false when the window refused the load case.
bool AddLoadCaseOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                             ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                             frmPelmora& win);

// frmMain.ConvertTowerType on the window: confirmed, saved as the other tower type and opened again.
void ConvertTowerTypeOfMainWindow(MainWindowProjects& projects, frmPelmora& win);

// frmMain.PrintTablesToEditor: the print dialog modal over the owner, the range written by the
// print-out into the context's folder and opened in the text editor.
void PrintTablesOfMainWindow(QWidget* owner, Prompter& prompter, std::string& TextEditorPath,
                             const Print::PrintContext& context, frmPelmora& win);
