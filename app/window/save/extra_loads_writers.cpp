/*
 * Turns the extra-loading, member and supporting-building sheets of one load case into writer
 * calls. Each sheet goes through RunRowLoop with a callback that reads a row's cells and calls the
 * writer; the extra loadings also supply a span callback that sizes each record. The guy forces
 * held in the window go out ahead of the sheet's rows and are emptied once the last load case has
 * been handled, so that load case has to come after the others.
 */
#include "extra_loads_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "vb_rules.h"

namespace save {

namespace {

// The kind of a load by the first character of its trimmed column 1, upper-cased: asked twice a row,
// so only that character is trimmed to and upper-cased.
char kindOf(const RowCells& c) {
  const std::string text = c.Text(1);
  const std::size_t first = text.find_first_not_of(' ');  // where Trim's text starts
  // A blank cell gives '\0', which falls into the default case of the span and is passed over. A
  // text such as "  dist" gives 'D', so leading blanks and case do not matter.
  return first == std::string::npos ? '\0' : VB::UCase(std::string_view(text).substr(first, 1))[0];
}

// Two blanks are appended before the second cut, so the result has exactly two characters: "A"
// becomes "A ", "ABC" becomes "AB" and an empty cell becomes two blanks.
std::string member(const RowCells& c) { return (c.Text(1).substr(0, 2) + "  ").substr(0, 2); }

}  // namespace

void WriteExtraLoadings(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book) {
  frmPelmora& win = run.win;
  GuyLoadingRecords& guyLoads = win.GuyLoadingRecs;
  // A list of size 1 is the emptied state that the end of this function leaves, so it counts as
  // having no forces. The cast turns a negative n into a huge index, which the last test rejects.
  if (!run.WriteComm && guyLoads.size() > 1 && static_cast<std::size_t>(n) < guyLoads.size()) {
    const GuyConcLoadSet& set = guyLoads[static_cast<std::size_t>(n)];
    // Entries are used from 1, so the cap on the count also keeps the index within the set.
    for (std::int16_t k = 1; k <= std::min(set.count, kMaxGuyConcLoads); ++k) {
      const auto& v = set.entries[static_cast<std::size_t>(k)].values;
      WriteConcLoads(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);  // not tested
    }
  }
  LoopOptions options = LoadCaseTableLoop();
  options.progress = Progress::PerTable;
  // The result is the number of sheet rows that one record takes up, and 0 skips the row. Without
  // the last-row test the row callback would read a second end below the table.
  options.span = [](const RowCells& c) -> std::int32_t {
    switch (kindOf(c)) {
      case 'D': return c.Row() < c.LastRow() ? 2 : 0;  // a "D" on the last row has no second end
      case 'C': return 1;
      default: return 0;
    }
  };
  const bool keepOrder = run.WriteError;
  RunRowLoop(run, book, LoadCaseSheet(n, "EXTRA LOADINGS"), "EXTRA LOADINGS", options, [&](const RowCells& c) {
    if (kindOf(c) == 'C')
      return WriteConcLoads(c.Number(2), c.Number(3), c.Azimuth(4), c.Azimuth(5), c.Number(6), c.Number(7),
                            c.Number(8), c.Number(9));
    const RowCells below = c.Below();
    // With 100 in column 2 and 150 in the row below, the ends are exchanged; equal values stay in
    // sheet order.
    const bool swap = !keepOrder && c.Value(2) < below.Value(2);
    const RowCells& a = swap ? below : c;
    const RowCells& b = swap ? c : below;
    return WriteDistLoads(a.Number(2), a.Number(3), a.Azimuth(4), a.Azimuth(5), a.Number(6), a.Number(7), a.Number(8),
                          a.Number(9), b.Number(2), b.Number(3), b.Azimuth(4), b.Azimuth(5), b.Number(6), b.Number(7),
                          b.Number(8), b.Number(9));
  });
  // This stands outside the WriteComm test above, so a project save empties the forces too.
  if (n == state.lastLoadCase) guyLoads.assign(1, GuyConcLoadSet{});
}

void WriteMemberTables(const SaveRun& run, std::int32_t n, Workbook& book) {
  RunRowLoop(run, book, LoadCaseSheet(n, "MEMBER TEMPERATURE CHANGE"), "MEMBER TEMPERATURE CHANGE",
             LoadCaseTableLoop(), [](const RowCells& c) {
               // The temporary string from member lives until the writer call returns, so its
               // pointer is valid for the whole call.
               return WriteMemberTempChange(member(c).c_str(), c.Number(2), c.Number(3), c.Azimuth(4), c.Number(5));
             });
  RunRowLoop(run, book, LoadCaseSheet(n, "MEMBER FIT"), "MEMBER FIT", LoadCaseTableLoop(), [](const RowCells& c) {
    return WriteMemberFit(member(c).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5));
  });
  // One set of values per load case, without a comment: every row replaces the one before.
  LoopOptions building = LoadCaseTableLoop();
  building.comments = false;
  RunRowLoop(run, book, LoadCaseSheet(n, "SUPPORTING BUILDING"), "SUPPORTING BUILDING", building,
             [n](const RowCells& c) {
               return WriteSupportingBuilding(n, c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                                              c.Number(6));
             });
}

}  // namespace save
