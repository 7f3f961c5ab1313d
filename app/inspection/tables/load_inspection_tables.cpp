/*
 * Fills a project window with the inspection data of the open loading file and moves the wait
 * dialog's bar along as it goes. The report flags and the formula titles sit in fixed arrays, so
 * the order of loading is the order in which they are written here. Settings come first, then the
 * formula tables, the transit and assembly tables, the four guy tension tables and last the stored
 * results. Loader answers are not looked at; only an exception ends the run early.
 */
#include "load_inspection_tables.h"

#include "formula_table_loaders.h"
#include "pelmora.h"
#include "result_table_readers.h"
#include "table_lists.h"
#include "vb_rules.h"
#include "wait_dialog.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace {

using TitledLoader = bool (*)(frmPelmora&, std::string_view);

// The formula tables in loading order, each with the loader of its record; a two-part table is
// loaded under both part titles in one step.
struct FormulaStep {
  TitledLoader load;
  std::string_view title;
  // True makes the loop call the loader a second time, with "(part 2)" in place of "(part 1)" in
  // the title.
  bool twoParts = false;
};
constexpr FormulaStep kFormulaSteps[] = {
    {ReadSevenValsTbl, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"},
    {ReadSevenValsTbl, "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM"},
    {ReadSevenValsTbl, "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION"},
    {ReadSevenValsTbl, "[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT"},
    {ReadSevenValsTbl, "[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM"},
    {ReadEightValsTbl, "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE"},
    {ReadEightValsTbl, "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM"},
    {ReadTbl5_8, "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", true},
    {ReadTbl5_9, "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", true},
    {ReadTbl5_10, "[5_10] GUY LENGTH BY TRANSIT"},
    {ReadTbl5_11, "[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", true},
    {ReadTbl5_12, "[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", true},
    {ReadTbl5_13, "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT"},
    {ReadTbl5_14, "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION"},
    {ReadTbl5_15, "[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION"},
    {ReadTbl5_16, "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", true},
    {ReadTbl5_17, "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", true},
};
constexpr std::int32_t kStep = 10;

// The report flags as stored, the default when none of the first four is set, and none of the
// guy tables' flags for a tower without guys.
void readReportFlags(frmPelmora& win) {
  // Six flags are held by the window but five are stored, so the sixth keeps the window's value
  // throughout.
  std::array<std::int16_t, 6> flags{};
  win.GetInspectrepTbls(flags);
  std::array<std::int16_t, 5> stored{};
  if (ReadInspecReportTblPrint(&stored[0], &stored[1], &stored[2], &stored[3], &stored[4]) == 0)
    std::copy(stored.begin(), stored.end(), flags.begin());
  // Flag 4 alone does not count as a choice: 0,0,0,0,1 becomes 1,1,1,1,1, and a tower type above 1
  // then leaves 1,1,0,0,0.
  if (flags[0] == 0 && flags[1] == 0 && flags[2] == 0 && flags[3] == 0)
    for (std::size_t k = 0; k < 5; ++k) flags[k] = 1;
  if (win.PrjTowerType > 1) flags[2] = flags[3] = flags[4] = 0;
  win.SetInspectrepTbls(flags);
}

}  // namespace

bool LoadInspectionTbls(frmPelmora& win, dlgWait& wait) {
  try {
    win.bvGenTbls.SetSheet(1);
    // A value the file does not give keeps what the window held.
    if (float t = 0; ReadDesignTemp(&t) == 0) win.PrjDesignTemp = t;
    readReportFlags(win);

    const std::string list = BaseTblInfoListName(win.catalogue().EditionMode(), win.prjStandard, win.PrjTowerType,
                                                 VB::UCase(win.prjUnits) == "I");
    // With 20 catalogued tables the range is 10 to 210.
    wait.setRange(kStep, kStep * (win.catalogue().NumInspTbls(list) + 1));
    wait.refresh();
    const auto stepped = [&wait] {
      wait.step(kStep);
      wait.refresh();
    };

    for (const FormulaStep& s : kFormulaSteps) {
      s.load(win, s.title);
      if (s.twoParts) s.load(win, VB::Replace(s.title, "(part 1)", "(part 2)"));
      stepped();
    }
    for (const auto read : {ReadTransitLocationTbl, ReadTransitReadTbl, ReadGuyAssemblTbl}) {
      read(win);
      stepped();
    }

    if (std::int16_t method = 0; ReadGuyTensBRVflag(&method) == 0) win.PrjGuyTensTblFl = method;
    // Also covers a value the window already held when the read gave none: 4 or -1 becomes 0.
    if (win.PrjGuyTensTblFl < 0 || win.PrjGuyTensTblFl > 3) win.PrjGuyTensTblFl = 0;
    // All four methods are read whichever one is selected, and together they move the bar once.
    for (std::int16_t m = 0; m <= 3; ++m) ReadGuyTensionTbl(win, m);
    stepped();

    ReadTowerVertStrnesTbl(win);
    ReadTowerTwistTbl(win);
    ReadMesGuyTensTbl(win);
    ReadMesTurnGapTbl(win);
    ReadGuyPulseSwingTbl(win);
    return true;
  } catch (const std::exception&) {
    // Whatever was read before the exception stays in the window.
    return false;
  }
}
