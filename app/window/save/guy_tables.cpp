/*
 * Writes the guy tables and works out the extra guys that precede the sheet's own rows in a
 * loading file. WriteGuyTables picks one of two builders by tower type, writes the guys they
 * collect, then runs the row loop over both guy sheets. Both builders start from
 * GetGuyGeometryRows and add through AddDummyGuyToArray. Guy lists keep a zero placeholder in
 * entry 0, so a size above 1 means that there are real rows.
 */
#include "guy_tables.h"

#include "array_helpers.h"
#include "error_report.h"
#include "find_tables.h"
#include "guy_geometry_lookup.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_queries.h"
#include "table_rows.h"
#include "true_azimuth.h"
#include "vb_rules.h"

#include <cmath>
#include <cstring>

namespace {

// The field is blank-filled and has no terminating null. A longer text is cut to the field's size.
void setType(g_structures::Guy& g, std::string_view type) {
  std::memset(g.guytype, ' ', sizeof g.guytype);
  std::memcpy(g.guytype, type.data(), std::min(type.size(), sizeof g.guytype));
}

// The length is passed explicitly because the field has no terminator; the trailing blanks stay in
// the result.
std::string typeOf(const g_structures::Guy& g) {
  std::string t(g.guytype, sizeof g.guytype);
  return t;
}

// The used rows of a sheet: not empty, not ignored.
template <class Each> void eachUsedRow(Workbook& book, std::string_view title, Each&& each) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return;
  // The sheet must be selected before MaxRow and FixedRows, which take no sheet argument.
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow();
  for (std::int32_t row = book.FixedRows() + 1; row <= last; ++row) {
    if (EmptyLineBV(book, sheet, row) || mWorkspace::IsCommentedRow(book, sheet, row, false)) continue;
    // A return inside the callback ends the work on this row only, and the loop goes on with the
    // next.
    each(sheet, row);
  }
}

// An exception is shown and goes no further, so the caller continues with whatever the body had
// put into its list by then.
void trapped(frmPelmora& win, std::string_view procedure, auto&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, procedure, CodeUnit::Form, "frmPelmora");
  }
}

}  // namespace

void AddDummyGuyToArray(GuyRows& list, std::size_t at, float x) {
  if (list.size() <= at) list.resize(at + 1);
  // The reference is taken after the resize, which may move the entries. An entry that already
  // exists is overwritten in full.
  g_structures::Guy& g = list[at];
  g = {};
  g.elevation = x;
  g.guyazimuth = 0;
  setType(g, "BS");
  g.diameter = 0.1875f;
  g.Height = x;
  g.Radius = x;
  g.attachedradius = 0.01f;
}

bool GetGuyGeometryRows(frmPelmora& win, GuyRows& list) {
  list.assign(1, g_structures::Guy{});
  Workbook& book = win.bvGenTbls;
  eachUsedRow(book, "GUY GEOMETRY", [&](std::int32_t sheet, std::int32_t row) {
    g_structures::Guy g{};
    ReadGuyGeometryRow(book, sheet, row, g);
    list.push_back(g);
  });
  // addDummyGuysSSTwr relies on this order: it takes the entry after a guy as the next lower one.
  CommonFunctions::SortGuyRowsByFirstValue(list, [](const g_structures::Guy& g) { return g.elevation; });
  return list.size() > 1;
}

void GetFixedPointsElevs(frmPelmora& win, GuyRows& list) {
  list.assign(1, g_structures::Guy{});
  trapped(win, "GetFixedPointsElevs", [&] {
    GuyRows guys;
    if (!GetGuyGeometryRows(win, guys) || win.PrjNOfLC < 1) return;
    Workbook* books[] = {&win.bvGenTbls, win.bvLCTbls.empty() ? nullptr : &win.bvLCTbls[0]};
    for (Workbook* book : books) {
      if (!book) continue;
      eachUsedRow(*book, "MAST RESTRAINTS AT SUPPORT", [&](std::int32_t sheet, std::int32_t row) {
        const float x = static_cast<float>(book->NumberSRC(sheet, row, 1));
        // The loop includes the placeholder in entry 0, whose elevation of 0 is what keeps a
        // restraint at 0 out. The comparison is exact, and the return leaves the row callback, not
        // the function.
        for (const auto& g : guys)
          if (g.elevation == x) return;
        AddDummyGuyToArray(list, list.size(), x);
      });
      // Load case 1 is consulted only when the project-wide workbook yielded no intermediate guy.
      if (list.size() > 1) return;
    }
  });
}

void addDummyGuysSSTwr(frmPelmora& win, GuyRows& list) {
  list.assign(1, g_structures::Guy{});
  trapped(win, "addDummyGuysSSTwr", [&] {
    const float bottom = GetTowerBotElev(win, &win.bvGenTbls);
    GuyRows guys;
    if (!GetGuyGeometryRows(win, guys) || win.lblTwrType != kSelfSupportingLattice) return;
    for (std::size_t i = 1; i < guys.size(); ++i) {
      const float U = guys[i].elevation;
      const float L = i + 1 < guys.size() ? guys[i + 1].elevation : bottom;
      if (U == L) continue;
      float wU = 0, wL = 0;
      GetFWByElev(win, U, wU, &win.bvGenTbls, true);
      GetFWByElev(win, L, wL, &win.bvGenTbls, false);
      // The throw is caught by trapped, so it ends the whole build; guys already added for higher
      // intervals stay in the list.
      if (wU == 0) throw VB::Error(11);  // division by zero
      const double ratio = static_cast<double>(wL) / wU;
      // With widths wU = 4 and wL = 6 the ratio is 1.5, its square plus 0.5 is 2.75, and m becomes
      // 3. That makes n = 4 parts, so between U = 100 and L = 60 the step s is 10 and guys come at
      // 90, 80 and 70.
      const std::int32_t m = std::min<std::int32_t>(VB::CLng(ratio * ratio + 0.5), 5);
      const std::int32_t n = m + 1;
      const float s = (U - L) / static_cast<float>(n);
      // A lower end above U, such as a tower bottom higher than the last guy, gives a negative
      // step, with which x would climb and the loop below would not stop.
      if (s <= 0) continue;
      // The small tolerance keeps the lowest guy when repeated subtraction leaves x slightly under
      // L + s.
      for (float x = U - s; x >= L + s - s * 1e-4f; x -= s) {
        bool nearGuy = false;
        // Starting at 1 leaves out the placeholder, which would otherwise block elevations close
        // to 0.
        for (std::size_t k = 1; k < guys.size(); ++k)
          if (static_cast<float>(std::fabs(guys[k].elevation - x)) < 0.1f) nearGuy = true;
        if (!nearGuy) AddDummyGuyToArray(list, list.size(), x);
      }
    }
  });
}

namespace save {

void WriteGuyTables(const SaveRun& run, IntermediateGuys& out) {
  frmPelmora& win = run.win;
  // The reset comes before the tests, so a project save or another tower type does not keep guys
  // from an earlier run.
  out = IntermediateGuys{};
  if (!run.WriteComm && win.PrjTowerType == 1) {
    if (win.lblTwrType == kSelfSupportingLattice) {
      addDummyGuysSSTwr(win, out.guys);
      out.selfSupporting = true;
    } else {
      GetFixedPointsElevs(win, out.guys);
    }
    for (std::size_t i = 1; i < out.guys.size(); ++i) {
      const auto& g = out.guys[i];
      // Not judged as a refusal: these rows are ours, and the sheet's rows follow.
      const std::int32_t rc = WriteGuy(g.elevation, AdjusttoPelmoraAzim(win, g.guyazimuth, run.WriteComm),
                                       typeOf(g).c_str(), g.diameter, g.Height, g.Radius, g.attachedradius,
                                       AdjusttoPelmoraAzim(win, g.attachedazimuth, run.WriteComm), 0, 0, 0, 0);
      // A range-check code is tolerated; any other nonzero code throws, and then neither sheet of
      // this function is written.
      if (rc != 0 && !IsRangeCheckCode(rc)) throw WriterError(kRowError, std::to_string(i), "GUY GEOMETRY", rc);
    }
  }
  RunRowLoop(run, win.bvGenTbls, "GUY GEOMETRY", ProjectTableLoop(), [](const RowCells& c) {
    return WriteGuy(c.Number(1), c.Azimuth(2), c.Text(3).c_str(), c.Number(4), c.Number(5), c.Number(6), c.Number(7),
                    c.Azimuth(8), c.Number(9), 0, 0.0f, 0.0f);
  });
  auto calculated = ProjectTableLoop();
  calculated.testResult = false;
  RunRowLoop(run, win.bvGenTbls, "GUY GEOMETRY CALCULATED", calculated, [](const RowCells& c) {
    return WriteGuyCalc(c.Number(1), c.Number(2), c.Text(3).c_str(), c.Number(4), c.Number(5), c.Number(6),
                        c.Number(7), c.Number(8), c.Number(9), 0, 0.0f, 0.0f);
  });
}

}  // namespace save
