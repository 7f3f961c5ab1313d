// frmMain.RunPrjSetupDialog: a new project through the standard and project dialogs, or an open
// project's properties through the project dialog, and the values written into the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "new_project_dialog.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_dialog.h"

// What the flow needs of the main window and of the project window's procedures that other
// subsystems own. The main window implements it.
class ProjectSetupHost {
public:
  virtual ~ProjectSetupHost() = default;
  // Both dialogs shown modally over the main window; they return when the dialog is hidden.
  virtual void ShowStandardDialog(dlgStandard& dlg) = 0;
  virtual void ShowProjectDialog(dlgOpenNewPrj& dlg) = 0;
  // A new, loaded, hidden project window that the host owns.
  virtual frmPelmora& CreateProjectWindow() = 0;
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
  // The window's flag picture of its standard and the inspection report tables it offers.
  virtual void SetStandardFlag(frmPelmora& win) = 0;
  virtual void SetInspectrepTbls(frmPelmora& win, const std::array<bool, 6>& flags) = 0;
  // The .DAT reader (title: empty takes the file's); true when the tables were read.
  virtual bool LoadDATFile(frmPelmora& win, const std::string& path, std::string& title, const std::string& standard,
                           const std::string& units) = 0;
  // The RISA Tower import of the file into its table file in the workspace (tableFile); false
  // when no table file was written, after the import's messages.
  virtual bool ReadRisaFile(const std::string& path, std::string& tableFile) = 0;
  // The TsTower import of the file (.tsg or .tst) into its metric table file in the workspace
  // (tableFile); false when no table file was written, after the import's messages.
  virtual bool ReadTsTowerFile(const std::string& path, std::string& tableFile) = 0;
  // The window's input checks.
  virtual bool CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) = 0;
  // The first load case of an empty project, and the check of its empty tables.
  virtual void AddLoadCaseToPrj(frmPelmora& win, std::int32_t LCnum, const std::string& standard,
                                std::int16_t towerType, const std::string& units) = 0;
  virtual void LoadNewEmptyPrj(frmPelmora& win) = 0;
  // The tables converted to the units; nothing when they are the window's.
  virtual void ChangeUnits(frmPelmora& win, const std::string& units) = 0;
};

struct ProjectSetupSettings {
  std::string& LastPrjStandard;
  std::string& LastPrjUnits;
  bool& ConsiderKa08;
  std::string CurWorkSpace;
  std::string ProgramDir;
  std::int16_t EditionMode = 0;
  bool HelpPanelOn = false;
};

// The window's tower-type and standard labels take the names of its codes.
void SetPrjHeaderNames(frmPelmora& win);

// The dialog's tabs, frames and fields that the standard and edition show.
void SetDialogVisibility(dlgOpenNewPrj& dlg, const std::string& standard, std::int16_t EditionMode, bool newProject);

// newProject: win receives the new window (nullptr on cancel). False when a dialog was cancelled,
// or when the file to import could not be read: win is then a window that is no project, for the
// host to discard.
// Properties: an OK that changed a value marks the project changed; one that changed none leaves
// it as saved.
bool RunPrjSetupDialog(bool newProject, frmPelmora*& win, ProjectSetupHost& host, ProjectSetupSettings& settings,
                       Prompter& prompter, CountyNotesWindow& notesWindow);
