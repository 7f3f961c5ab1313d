// Closing a project window: the save question, the run-state file, leaving the open-window list.
#pragma once

#include "open_windows.h"
#include "save_project.h"

#include <string>
#include <string_view>

class frmPelmora;

// What the close needs of the main window.
class WindowClosingHost {
public:
  virtual ~WindowClosingHost() = default;
  virtual void EnableMenus() = 0;
  // Stores the table tree's width for the next window.
  virtual void SaveSplitterTVWidth(const frmPelmora& win) = 0;
  // The shared pick dialog or panel of that name, unloaded when it is loaded.
  virtual void UnloadDialog(std::string_view name) = 0;
  virtual void SetStatusPanelText(int panel, std::string_view text) = 0;
  // The main window's error strip shows this window's errors; hiding it clears that.
  virtual bool ErrListFormIs(const frmPelmora& win) = 0;
  virtual void HideErrorStrip() = 0;
};

struct WindowClosing {
  ProjectSaving& saving;
  OpenPrjWindows& open;
  WindowClosingHost& host;
  std::string EditionDir;  // its Help/TempFiles folder is emptied at each close
};

// The project's autosave folder: the project file's path without its extension.
std::optional<std::string> BackupFolder(const frmPelmora& win, const ProjectSaving& saving);

// The window's Unload. False when it stays open: Cancel at the save question, or its Yes when the
// save failed; the window then keeps its undo buffers and its place in the open list.
bool UnloadPrj(frmPelmora& win, WindowClosing& closing);

class TableCommandHost;

// The window's Activate: the conversion target, the grid-focus flags and the pane memory reset,
// the menus and the undo state brought up to date; in the inspection edition the pictures that
// the report left as "doc_" + name + ".jpg" take their own names.
void ActivatePrj(frmPelmora& win, TableCommandHost& host);
