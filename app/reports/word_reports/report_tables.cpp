/*
 * Adds one titled table to the report: OutTblLayoutKey turns the title into a layout key, and
 * AddTabletoWordReport gets the layout, names the sheet, collects its rows from the workbook and
 * passes all of it to the document. Layouts that were read are kept in the report by key, so later
 * tables with that key do not search the file again. Layout and collected rows count from 1 and
 * the builder from 0; fromOne converts between them.
 */
#include "report_tables.h"

#include "error_report.h"
#include "out_table_layout.h"
#include "pelmora.h"
#include "table_queries.h"
#include "table_rows.h"
#include "vb_rules.h"
#include "word_report.h"

#include <array>
#include <exception>
#include <vector>

namespace {

constexpr std::array<std::string_view, 4> kForceTables{"FORCES IN MAST DIAGONALS", "FORCES IN MAST LEGS",
                                                       "FORCES IN MAST HORIZONTALS", "FORCES IN HORIZONTAL BRACING"};
// The gust-factor option buttons' captions, by option.
constexpr std::array<std::string_view, 2> kGustOptions{"By Standard", "User Defined"};

// The comparison is exact, case included.
bool isForceTable(std::string_view title) {
  for (std::string_view t : kForceTables)
    if (t == title) return true;
  return false;
}

// The builder's rows and columns count from 0: the layout's and the collected rows' index 0 goes.
modWordAutomation::Texts fromOne(const modWordAutomation::Texts& row) {
  // An empty row has no index 0 to drop, and begin() + 1 would run past its end.
  return row.empty() ? row : modWordAutomation::Texts(row.begin() + 1, row.end());
}
modWordAutomation::TextRows fromOne(const modWordAutomation::TextRows& rows) {
  modWordAutomation::TextRows out;
  for (std::size_t r = 1; r < rows.size(); ++r) out.push_back(fromOne(rows[r]));
  return out;
}

// Only the type narrows; the numbers themselves are passed on as collected, not shifted as the
// rows are.
std::vector<int16_t> rowNumbers(const std::vector<std::int32_t>& rows) { return {rows.begin(), rows.end()}; }

}  // namespace

// legs stays 0 except for a force table that is not input. Such a table has one layout per leg
// count, for example "FORCES IN MAST LEGS x3"; a count other than 3 takes " x4".
std::string OutTblLayoutKey(frmPelmora& win, std::string_view title, bool isInput, std::int16_t& legs) {
  legs = 0;
  if (isInput) return std::string(title);
  if (title == "EXPOSURE FACTORS") return "TVQ " + std::string(title);
  if (title == "MAST GEOMETRY") return "MST " + std::string(title);
  if (title == "ANTENNA ROTATIONS") return "POL " + std::string(title);
  if (!isForceTable(title)) return std::string(title);
  GetNumLegByElev(win, 0, legs, nullptr);
  return std::string(title) + (legs == 3 ? " x3" : " x4");
}

std::int16_t AddTabletoWordReport(frmPelmora& win, WordReportTables& report, std::string_view title, Workbook& book,
                                  std::int16_t lc, float elevation, bool isInput, std::int16_t titleLevel) {
  try {
    std::int16_t legs = 0;
    const std::string key = OutTblLayoutKey(win, title, isInput, legs);
    auto kept = report.Layouts.find(key);
    if (kept == report.Layouts.end()) {
      modReportTables::OutTblLayout read;
      // A missing entry, which the reader does not tell, ends here as -1 too. Nothing is kept
      // after a failure, so the next call tries the file again.
      if (modReportTables::ReadOutTblConfig(win.prompter(), report.ProgramDir, key, win.prjStandard, win.prjUnits,
                                            read) != 0)
        return -1;
      kept = report.Layouts.emplace(key, std::move(read)).first;
    }
    // A copy, because the load factor heading below is changed per load case and the kept layout
    // must stay as read.
    modReportTables::OutTblLayout layout = kept->second;
    // The last rule that applies wins. Load case 2 gives "LOAD_C2*" and the title, but a four-leg
    // force table or an elevation above 0 replaces that name and drops the load case.
    std::string sheet(title);
    if (lc > 0) sheet = "LOAD_C" + std::to_string(lc) + "*" + std::string(title);
    if (legs == 4 && isForceTable(title)) sheet = std::string(title) + " 4LEG";
    if (elevation > 0) sheet = std::string(title) + " @" + VB::CStr(elevation);
    // The load case's gust-factor option shows in brackets under the heading of column 7.
    if (title == "LOAD FACTORS") {
      // For load case 0 this wraps to a huge number, but the lc >= 1 test comes first and the
      // option becomes -1, which is error 9.
      const std::size_t n = static_cast<std::size_t>(lc - 1);
      const int option = lc >= 1 && n < win.LCGustOption.size() ? win.LCGustOption[n] : -1;
      if (option < 0 || option >= static_cast<int>(kGustOptions.size()) || layout.header.size() < 4 ||
          layout.header[3].size() < 8)
        throw VB::Error(9);
      // Row 3, column 7, counted from 1, hence the sizes of at least 4 and 8 above. "/mv" is the
      // marker that BuildTableText pairs with the cell above.
      layout.header[3][7] = "/mv (" + std::string(kGustOptions[static_cast<std::size_t>(option)]) + ")";
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::int32_t> guyRows, sumRows;
    collectDataFromF1(win, sheet, rows, book, layout.ColCount, guyRows, sumRows, isInput, isInput);
    // Index 0 is a placeholder, so a size of 1 means no data: the table is left out and the result
    // is still 0. Of the unit lines only the first is passed on.
    if (rows.size() > 1)
      report.Doc.AddNewTable(layout.title, layout.HeaderRowCount, layout.ColCount, fromOne(layout.header),
                             layout.UnitRowCount > 0 ? fromOne(layout.units[1]) : modWordAutomation::Texts(),
                             fromOne(layout.formats), layout.footer, fromOne(rows),
                             rowNumbers(guyRows), rowNumbers(sumRows), win.GuyRowColor, win.SumRowColor, titleLevel);
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "AddTabletoWordReport", CodeUnit::Form, "frmPelmora");
    return -2;
  }
}
