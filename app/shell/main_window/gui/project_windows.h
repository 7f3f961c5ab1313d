// What the main window needs of the project windows' Qt side: which child of its MDI area is the
// active project window, and a window's own close. The project window's view implements it.
#pragma once

class QMdiArea;
class frmPelmora;

class ProjectWindows {
public:
  virtual ~ProjectWindows() = default;
  // The project window of the area's active child, or none.
  virtual frmPelmora* Active(QMdiArea& area) = 0;
  // Closes the window with its save question; false when it stays open.
  virtual bool Unload(frmPelmora& win) = 0;
};
