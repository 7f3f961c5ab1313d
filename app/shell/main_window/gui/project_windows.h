// What the main window needs of the project windows' Qt side: which child of its MDI area is the
// active project window, a window's own close, and the host its table commands run with. The
// project window's view implements it.
#pragma once

#include "main_window.h"

class QMdiArea;
class frmPelmora;
class TableCommandHost;
class TreeNode;
class Workbook;

class ProjectWindows {
public:
  virtual ~ProjectWindows() = default;
  // The project window of the area's active child, or none.
  virtual frmPelmora* Active(QMdiArea& area) = 0;
  // Closes the window with its save question; false when it stays open.
  virtual bool Unload(frmPelmora& win) = 0;
  // The host of the window's table commands (undo snapshots, appended rows, its grid keys).
  virtual TableCommandHost* TableCommands(frmPelmora& win) = 0;
  // For the error strip: maximize and activate the window; its node click (clickNodeExtern);
  // scroll its grid to the cursor cell (PutRowOnTop) and focus it.
  virtual void ShowMaximized(frmPelmora& win) = 0;
  virtual void ClickNodeExtern(frmPelmora& win, TreeNode& node) = 0;
  virtual void PutRowOnTop(frmPelmora& win, Workbook& grid) = 0;
  // The window's split-view procedure for that arrangement of its panes.
  virtual void ShowSplitPane(frmPelmora& win, SplitPane pane) = 0;
  // The grids' picture pickers of every window close (the pop-up pickers were switched off).
  virtual void ClosePickers() = 0;
  // A project is being opened or set up; its work lets the events run meanwhile.
  virtual bool Busy() const = 0;
};
