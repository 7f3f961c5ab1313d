/*
 * Hands the window and one ReportContext to the reader of the chosen report; the guyed reader
 * serves two openers told apart by its flag, and the pole's reader also takes a value outside the
 * enumeration.
 */
#include "report_views.h"

#include "guyed_report.h"
#include "loads_report.h"
#include "mast_report.h"
#include "pole_report.h"

std::int16_t OpenProjectReport(frmPelmora& win, ReportOpener opener, Prompter& prompter, dlgWait& wait,
                               const RunFolders& folders) {
  ReportContext report{prompter, wait, folders};
  switch (opener) {
    case ReportOpener::Loads:
      return PelmoraOutTbls(win, report);
    case ReportOpener::Mast:
      return MastOutTbls(win, report);
    case ReportOpener::GuyedMast:
      return TorvaleOutTbls(win, report, false);
    case ReportOpener::GuyedAddedToMast:
      return TorvaleOutTbls(win, report, true);
    case ReportOpener::Pole:
      break;
  }
  return VandrellOutTbls(win, report);
}
