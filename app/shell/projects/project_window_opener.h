// What opening and creating projects needs of the main window and of the project window's life
// cycle: the window system, the project loader, the set-up dialogs, save and unload, and the
// project window's procedures that other subsystems own. The main window implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

class ProjectWindowOpener {
public:
  virtual ~ProjectWindowOpener() = default;

  // A new project window, loaded (caption "Loading ...") over the program's catalogue; the host
  // owns it.
  virtual frmPelmora& CreateProjectWindow() = 0;
  // Destroys a window that was created but never shown nor listed, without a question.
  virtual void DiscardProjectWindow(frmPelmora& win) = 0;
  // Unloads an open window: its close question, its run-state file, leaving the open-project list
  // and count. False when the window stays open.
  virtual bool UnloadProjectWindow(frmPelmora& win) = 0;
  // Shows the window, not modal.
  virtual void ShowProjectWindow(frmPelmora& win) = 0;
  // The hourglass over the main window while an opening runs; pending window events run at both
  // ends.
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
  // The main window's menus and toolbars brought up to date.
  virtual void EnableMenus() = 0;

  // The project loader: reads the project file into the window's workbooks and runs the data
  // check, handing back the design standard and units codes; false when it was not read, after
  // the loader's own messages.
  virtual bool LoadPLMFile(frmPelmora& win, const std::string& path, std::string& standard,
                           std::string& units) = 0;
  // The set-up flow of a new project through the standard and project dialogs: the new window with
  // its values, tables and caption, or nullptr when the user cancelled.
  virtual frmPelmora* RunPrjSetupDialog() = 0;
  // The window's save of the given type into its project file; false when nothing was written.
  virtual bool SavePrj(frmPelmora& win, std::int32_t SaveType, std::string_view ProgressMsg,
                       bool GenRep) = 0;
  // Adds load case LCnum with its workbook and values; PrjNOfLC grows by one.
  virtual void AddLoadCaseToPrj(frmPelmora& win, std::int32_t LCnum, const std::string& standard,
                                std::int16_t towerType, const std::string& units) = 0;
  // Opens the structure node of the tree and shows its first table.
  virtual void TowerStructNodeCollapse(frmPelmora& win) = 0;
  // The tower type's and the standard's names and the standard's flag on the window's header.
  virtual void ShowProjectHeader(frmPelmora& win) = 0;
  // The status icons of the load-case tables.
  virtual void SetUpFlagsForWindLoad(frmPelmora& win) = 0;
};
