// Outside the G group a load case's two exposure tables share one chain of the file: a project
// saved by the load-case writers and opened again gives each table its own rows, columns and
// comments back, also where a row of one table has the same values as a row of the other.
#include "project_file.h"

#include "find_tables.h"
#include "load_case_section.h"
#include "load_cases_only_steps.h"
#include "save_run.h"

#include "ladrixc/ladrixc.h"

#include <ostream>

namespace {

using namespace loading_test;

struct ExposureCase {
  const char* name;
  std::int32_t standard;
  std::int32_t towerType;
  std::int16_t exposureType;
  std::int16_t formula;
  const char* first;
  const char* second;
  std::int32_t firstColumns;  // the values a row of the first table keeps
};
void PrintTo(const ExposureCase& c, std::ostream* os) { *os << c.name; }

// Value k of row r of a table; the second table's first row has the values of the first table's.
double Value(bool second, std::int32_t r, std::int32_t k) { return (second && r == 2 ? 50 : 10 * r) + k; }

struct ExposureRoundTrip : ProjectFile, ::testing::WithParamInterface<ExposureCase> {
  // A project of the case's standard with one load case, opened from a file; its exposure tables
  // are then filled with two rows each.
  void Seed(const ExposureCase& c) {
    Create(c.standard, c.towerType);
    LoadCase("ONE");
    const float e = c.exposureType;
    ASSERT_EQ(WriteWindLoading(0, 90, 0, 0, 0, c.exposureType, c.exposureType, 1, 1, 1, 1, 1, 1, 1, e, 0.01f, 0, 0,
                               0, c.formula, 0, 0),
              0);
    Close();
    ASSERT_TRUE(Open()) << (prompter.texts().empty() ? "" : prompter.texts().back());
    for (const bool second : {false, true}) {
      Workbook& book = win->bvLCTbls.at(0);
      const std::int32_t s = FindTblInWBook(book, second ? c.second : c.first);
      ASSERT_GT(s, 0) << (second ? c.second : c.first);
      book.SetSheet(s);
      const std::int32_t columns = second ? 4 : c.firstColumns;
      for (std::int32_t r = 1; r <= 2; ++r) {
        const std::int32_t row = book.FixedRows() + r;
        for (std::int32_t k = 1; k <= columns; ++k) book.SetNumberRC(row, k, Value(second, r, k));
        book.SetTextRC(row, book.MaxCol(), std::string(second ? "second " : "first ") + std::to_string(r));
        if (book.MaxRow() < row + 1) book.SetMaxRow(row + 1);
      }
    }
  }

  // The load cases saved as a project save writes them, into a new file that is then opened.
  void SaveAndReopen(const ExposureCase& c) {
    std::unique_ptr<ProgramCatalogue> keptCatalogue = std::move(catalogue);
    std::unique_ptr<frmPelmora> writer = std::move(win);
    path = platform::FromPath(dir.path() / "Saved.krx");
    Create(c.standard, c.towerType);
    save::SaveState state;
    save_test::NoOtherTables steps;
    save::WriteLoadCases(save::SaveRun{.win = *writer, .WriteComm = true, .WriteError = true}, state, steps);
    Close();
    ASSERT_TRUE(Open()) << (prompter.texts().empty() ? "" : prompter.texts().back());
  }
};

TEST_P(ExposureRoundTrip, EachTableGetsItsOwnRowsBack) {
  const ExposureCase& c = GetParam();
  Seed(c);
  SaveAndReopen(c);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? c.second : c.first);
    SheetRows rows = Sheet(second ? c.second : c.first, 1);
    ASSERT_EQ(rows.rows(), 2);
    const std::int32_t columns = second ? 4 : c.firstColumns;
    for (std::int32_t r = 1; r <= 2; ++r) {
      for (std::int32_t k = 1; k <= columns; ++k)
        EXPECT_EQ(rows.number(r, k), Value(second, r, k)) << "row " << r << " column " << k;
      EXPECT_EQ(rows.comment(r), std::string(second ? "second " : "first ") + std::to_string(r));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Standards, ExposureRoundTrip,
    ::testing::Values(
        ExposureCase{"U_TypeFour", kU, 1, 4, 0, "EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)", 11},
        ExposureCase{"U_TypeSeven", kU, 1, 7, 2, "EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)", 8},
        ExposureCase{"UPole_Direct", kU, 3, 4, 3, "EXPOSURE FACTORS WIND (DIRECT)", "EXPOSURE FACTORS ICE (Kiz)", 4},
        ExposureCase{"UPole_Qh", kU, 3, 7, 0, "EXPOSURE FACTORS WIND (Qh FORMULA)", "EXPOSURE FACTORS ICE (Kiz)", 11},
        ExposureCase{"C", kC, 1, 3, 3, "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)", 4},
        ExposureCase{"A", kA, 1, 4, 0, "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)", 6},
        ExposureCase{"I", kI, 1, 6, 1, "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=6)", 5}),
    [](const ::testing::TestParamInfo<ExposureCase>& info) { return std::string(info.param.name); });

}  // namespace
