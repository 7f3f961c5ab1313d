/*
 * Refills the error strip in a fixed order while it is hidden: the owning window, an emptied grid,
 * then the title and rows of the log that the kind selects.
 */
#include "error_display.h"

#include "check_error_logs.h"
#include "file_test.h"
#include "pelmora.h"
#include "sheet_clearing.h"
#include "vb_rules.h"

#include <filesystem>

std::string ErrorStripTitle(const frmPelmora& win, std::int16_t kind) {
  // Any kind but kShowLoadErrors gets the data heading: title " Mast 4 " with prjName "M4" gives
  // "Errors in Data->Project: Mast 4[M4]".
  const std::string head = kind == kShowLoadErrors ? "Load Calculations Warnings and Errors->Project: "
                                                   : "Errors in Data->Project: ";
  return head + VB::Trim(win.txtPrjTitle) + "[" + win.prjName + "]";
}

void DisplayErrors(frmPelmora& win, std::int16_t kind, ErrorStrip& strip,
                   const std::string& UserAppDir, const std::string& EditionDir) {
  strip.SetStripVisible(false);
  strip.SetErrListForm(&win);
  GeneralWB::ClearSheet(strip.ErrorGrid(), 1);
  if (kind == kShowCheckErrors) {
    strip.SetStripTitle(ErrorStripTitle(win, kind));
    strip.LoadErrorsBin(platform::FromPath(CheckLogFiles(EditionDir).Binary));
  } else if (kind == kShowLoadErrors) {
    strip.SetStripTitle(ErrorStripTitle(win, kind));
    strip.LoadErrPelmora(platform::FromPath(platform::ToPath(UserAppDir) / "ERR.LOG"));
  }
  strip.SetStripVisible(true);
}
