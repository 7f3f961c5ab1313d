// Each standard's tables written as a table text input file and read back into a new project
// window over the catalogue of the shipped header files: the same rows, the same load cases.
#include "build_paths.h"
#include "dat_reader.h"
#include "dat_writer.h"
#include "file_test.h"

#include "add_record.h"
#include "dat_fixture.h"
#include "find_tables.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "sheet_names.h"
#include "table_definitions.h"
#include "table_lookup.h"
#include "window_services.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A project window set up for one standard, tower type and units, together with the services the
// reader needs. The table records are fetched before the table names are set, and the load-case
// tables are taken from the same catalogue list family.
struct Project {
  frmPelmora win;
  TestDatServices services;
  Project(Prompter& prompter, const CatalogueLists& catalogue, const std::string& standard, std::int16_t tower,
          const std::string& units)
      : win(prompter, catalogue) {
    win.prjStandard = standard;
    win.prjUnits = units;
    win.PrjTowerType = tower;
    GetTblInfoLst(win, standard, tower, units);
    win.SetTblNames(standard, tower, units);
    services.loadCaseTables =
        LoadCaseTablesOf(catalogue.List(BaseTblInfoListName(0, standard, tower, units == "I")));
  }
};

// The cells of the data rows up to the last row that holds data.
std::vector<std::vector<std::string>> dataRows(Workbook& book, std::int32_t sheet) {
  // Makes the sheet current, which the row, column and text reads below depend on. The book stays
  // on that sheet afterwards.
  book.SetSheet(sheet);
  std::vector<std::vector<std::string>> rows;
  // Counts the rows up to the last one with data, so a blank row between two data rows stays and
  // trailing blanks go: data, blank, data, blank gives 3. A sheet without data gives an empty
  // result.
  std::size_t kept = 0;
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    std::vector<std::string> row;
    bool any = false;
    for (std::int32_t c = 1; c <= book.MaxCol(); ++c) {
      row.push_back(book.TextRC(r, c));
      // The last column holds the comment. Its text is kept for the comparison, but a comment
      // alone does not make a row count as data.
      if (c < book.MaxCol()) any = any || !VB::Trim(row.back()).empty();
    }
    rows.push_back(row);
    if (any) kept = rows.size();
  }
  rows.resize(kept);
  return rows;
}

std::string show(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (const auto& cell : row) out += cell + "|";
    out += "\n";
  }
  return out;
}

// A blank number cell of a first row reads back as 0.
::testing::AssertionResult sameRows(const std::vector<std::vector<std::string>>& a,
                                    const std::vector<std::vector<std::string>>& b) {
  // The arguments are not interchangeable: a is what was written, b what was read back. A blank in
  // a matches "0" in b, while "0" in a against a blank in b is a difference. Testing same in the
  // loop conditions also stops the indexing when the sizes differ.
  bool same = a.size() == b.size();
  for (std::size_t r = 0; same && r < a.size(); ++r) {
    same = a[r].size() == b[r].size();
    for (std::size_t c = 0; same && c < a[r].size(); ++c)
      same = a[r][c] == b[r][c] || (a[r][c].empty() && b[r][c] == "0");
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "written:\n" << show(a) << "read back:\n" << show(b);
}

// Adds rows whose values depend on column kind, column and row, so that a value moved to a
// neighbouring cell shows up. In row 2, column 3 gets "T32" as text, 5 as an integer and 0.75 + 2
// = 2.75 as a real. Quarters are exact in binary and need at most two decimals.
void fillTable(frmPelmora& win, Workbook& book, std::int32_t loadCase, const TblInfo& def, int rows) {
  for (int r = 1; r <= rows; ++r) {
    std::vector<CellValue> values;
    for (std::size_t k = 0; k < def.ColKinds.size(); ++k) {
      const auto i = static_cast<double>(k + 1);
      if (def.ColKinds[k] == kTextCol)
        values.emplace_back("T" + std::to_string(k + 1) + std::to_string(r));
      else if (def.ColKinds[k] == kIntegerCol)
        values.emplace_back(i + r);
      else
        values.emplace_back(0.25 * i + r);
    }
    // A failed assertion leaves only this helper, not the test that called it, which goes on with
    // the next table.
    ASSERT_EQ(AddRecordToTbl(win, book, loadCase, values, "note " + std::to_string(r), def, false, false, 0, 0), 0)
        << def.Title;
  }
}

// The pointer refers into the window's own TblInfoList, so it holds only while that list is
// unchanged. A title without a record gives null, which callers must test for.
const TblInfo* recordOf(const frmPelmora& win, std::string_view title) {
  for (const auto& info : win.TblInfoList)
    if (info.Title == title) return &info;
  return nullptr;
}

struct Case {
  const char* standard;
  std::int16_t tower;
  const char* units;
};

class RoundTrip : public ::testing::TestWithParam<Case> {};

// Fills project a, writes it to a file, loads that file into project b and compares the two sheet
// by sheet.
TEST_P(RoundTrip, EveryTableComesBack) {
  const Case c = GetParam();
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  // Must come before the first Project, whose constructor already asks the catalogue for its
  // lists.
  catalogue.SetUpAtOpening();
  ScriptedWaitDialog wait;
  Project a(prompter, catalogue, c.standard, c.tower, c.units);
  a.win.PrjOMFormat = 1;
  a.services.AddLoadCaseToPrj(a.win, 1, c.standard, c.tower, c.units);
  a.services.AddLoadCaseToPrj(a.win, 2, c.standard, c.tower, c.units);
  a.services.AddLoadCaseToPrj(a.win, 3, c.standard, c.tower, c.units);
  // The empty second title is deliberate input: it is expected back as "No Title".
  a.win.LCTitles = {"Bare-100 mph from azimuth 180", "", "Iced wind"};

  Workbook& general = a.win.bvGenTbls;
  int filled = 0;
  for (std::int32_t s = 2; s <= general.NumSheets(); ++s) {
    const std::string name = general.SheetName(s);
    // The comparison loop below stops at the same sheet, so this sheet and those after it are
    // neither filled nor compared.
    if (name == "SUPPRESS PRINTING - LOADING CALCULATIONS") break;
    const TblInfo* def = recordOf(a.win, name);
    if (!def || def->TblType != -1) continue;
    fillTable(a.win, general, 0, *def, 2);
    ++filled;
  }
  // Without this check, a run that filled nothing would pass by comparing empty tables.
  ASSERT_GT(filled, 10);
  // Load case 2 keeps only empty tables.
  for (std::int32_t lc : {1, 3}) {
    Workbook& book = a.win.bvLCTbls[lc - 1];
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      const TblInfo* def = recordOf(a.win, General::GetTitleFromSheetName(book.SheetName(s)));
      // The load case number doubles as the row count: case 1 gets one row, case 3 three. Load
      // cases swapped on the way would therefore differ in length.
      if (def && def->TblType == -1) fillTable(a.win, book, lc, *def, lc);
    }
  }

  // Runs before the write, and the comparison further down also reads project a as it stands after
  // this call.
  CleanUpTbls(a.win);
  // The name is built from the case, such as "round_trip_U_2I.DAT", so the cases do not overwrite
  // each other's files.
  const auto path = std::filesystem::temp_directory_path() /
                    ("round_trip_" + std::string(c.standard) + "_" + std::to_string(c.tower) + c.units + ".DAT");
  std::string failure;
  ASSERT_TRUE(CreateInputF(a.win, wait, "Round trip", platform::FromPath(path), failure));

  // The test adds no load cases to b itself, so the three expected below have to come from loading
  // the file.
  Project b(prompter, catalogue, c.standard, c.tower, c.units);
  std::string title;
  bool result = false;
  LoadDATFile(b.win, b.services, wait, platform::FromPath(path), title, c.standard, c.units, 0, result);
  EXPECT_TRUE(result);
  EXPECT_EQ(title, "Round trip");
  EXPECT_TRUE(b.services.errorList.empty()) << b.services.errorList.front();
  EXPECT_EQ(b.win.PrjOMFormat, 1);  // end-point positions stay end-point
  // Stops the test here on a wrong count, because the last loop indexes b's load case books up to
  // 2.
  ASSERT_EQ(b.win.PrjNOfLC, 3);
  EXPECT_EQ(b.win.LCTitles, (std::vector<std::string>{"Bare-100 mph from azimuth 180", "No Title", "Iced wind"}));

  for (std::int32_t s = 2; s <= general.NumSheets(); ++s) {
    const std::string name = general.SheetName(s);
    if (name == "SUPPRESS PRINTING - LOADING CALCULATIONS") break;
    // Sheets are matched by name, not by position. A result below 1 means there is no such sheet.
    const std::int32_t other = FindTblInBook(b.win.bvGenTbls, name);
    ASSERT_GT(other, 0) << name;
    EXPECT_TRUE(sameRows(dataRows(general, s), dataRows(b.win.bvGenTbls, other))) << name;
  }
  const bool uc = std::string(c.standard) == "U" || std::string(c.standard) == "C";
  for (std::int32_t lc = 1; lc <= 3; ++lc) {
    Workbook& book = a.win.bvLCTbls[lc - 1];
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      const std::string name = book.SheetName(s);
      const std::string t = General::GetTitleFromSheetName(name);
      // For "U" and "C" these five load-case tables are left out of the comparison; the other
      // standards compare them too.
      if (uc && (t == "SUPPRESS PRINTING - SELF SUPPORTING" || t == "SUPPRESS PRINTING - GUYED" ||
                 t == "MAST RESTRAINTS AT SUPPORT" || t == "GUY DISPLACEMENT RESTRAINTS" ||
                 t == "INITIAL DISPLACEMENTS"))
        continue;
      const std::int32_t other = FindTblInBook(b.win.bvLCTbls[lc - 1], name);
      ASSERT_GT(other, 0) << name;
      EXPECT_TRUE(sameRows(dataRows(book, s), dataRows(b.win.bvLCTbls[lc - 1], other))) << name;
    }
  }
  // After a failure the file stays in the temporary directory, where it can be examined.
  if (!HasFailure()) std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Standards, RoundTrip,
                         ::testing::Values(Case{"G", 1, "I"}, Case{"H", 3, "M"}, Case{"U", 2, "I"}, Case{"U", 3, "M"},
                                           Case{"C", 3, "M"}, Case{"C", 1, "I"}, Case{"A", 1, "M"},
                                           Case{"I", 1, "M"}, Case{"C12", 2, "I"}, Case{"C18", 1, "M"},
                                           Case{"A1170", 1, "I"}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, as in "U_2_I" and "U_3_M".
                           return std::string(info.param.standard) + "_" + std::to_string(info.param.tower) + "_" +
                                  info.param.units;
                         });

}  // namespace
