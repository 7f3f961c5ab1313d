// What the error display asks of the main window's error strip: the container along the bottom
// edge (pbBase), its title label (lPrjname), its grid (bkError, sheet 1, five columns) and the
// main window's two loaders that fill the grid from a log. The main window implements it; the
// program-wide reference ErrListForm lives with the strip.
#pragma once

#include "workbook.h"

#include <string>
#include <string_view>

class frmPelmora;

class ErrorStrip {
public:
  virtual ~ErrorStrip() = default;

  virtual void SetStripVisible(bool visible) = 0;
  virtual void SetStripTitle(std::string_view title) = 0;
  virtual Workbook& ErrorGrid() = 0;

  // One grid row per record of a binary check log (frmMain.LoadErrorsBin).
  virtual void LoadErrorsBin(const std::string& path) = 0;
  // One grid row per message pair of the loads program's ERR.LOG (frmMain.LoadErrPelmora).
  virtual void LoadErrPelmora(const std::string& path) = 0;

  // The project window whose errors the strip shows, or none. Set only by DisplayErrors; the
  // strip's close image and the unloading of that window clear it. It does not own the window.
  frmPelmora* ErrListForm() const { return errListForm_; }
  void SetErrListForm(frmPelmora* win) { errListForm_ = win; }

  // The strip's close image: the strip is hidden and names no project window.
  void CloseStrip() {
    SetStripVisible(false);
    errListForm_ = nullptr;
  }
  // A project window unloads: when the strip shows that window's errors it closes; the errors of
  // another window stay shown.
  void ProjectWindowUnloading(const frmPelmora& win) {
    if (errListForm_ == &win) CloseStrip();
  }

private:
  frmPelmora* errListForm_ = nullptr;
};
