// Populate Data on an inspection project opened from its file: the guy formula tables given a
// row per GUY GEOMETRY row, [5_9] a row per transit location of the readings.
#include "inspection_fixture.h"
#include "result_records.h"
#include "scripted_table_host.h"

#include "find_tables.h"
#include "formula_rows.h"
#include "populate_data.h"

namespace {

using namespace inspection_test;
using namespace FormulaSheet;

constexpr const char* kGuyTables[] = {
    "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION",
    "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM",
    "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION",
    "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE",
    "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM",
    "[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT",
    "[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM",
    "[5_10] GUY LENGTH BY TRANSIT",
    "[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT",
    "[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION",
    "[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)",
    "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)",
    "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)",
};
constexpr const char* kPart1 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)";
constexpr const char* kPart2 = "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)";

struct Populate : InspectionFile {
  results_test::OneGuyType database;
  Workbook* commentGrid = nullptr;
  ScriptedTableHost tables{commentGrid};
  ScriptedWaitDialog wait;
  PopulateServices services{database, wait, tables};

  void Open(const std::function<void()>& rows) {
    Write(1, rows);
    OpenInspection();
    win->FillTableList(win->PrjNOfLC);
  }
  // The data rows of a table, the trailing empty one left out.
  std::int32_t Rows(const char* title) {
    SheetRows s = Sheet(title);
    std::int32_t n = s.rows();
    while (n > 0 && IsEmptyRow(s.book, s.sheet, s.fixed + n)) --n;
    return n;
  }
};

// Three guys: 100 and 200 of a type the database knows, 300 of one it does not.
void ThreeGuys() {
  ASSERT_EQ(WriteGuy(100, 0, "EHS", 0.5F, 60, 80, 1, 0, 5, 0, 0, 0), 0);
  ASSERT_EQ(WriteGuy(200, 120, "EHS", 0.5F, 160, 120, 1, 120, 6, 0, 0, 0), 0);
  ASSERT_EQ(WriteGuy(300, 240, "XYZ", 0.5F, 260, 150, 1, 240, 7, 0, 0, 0), 0);
}

TEST_F(Populate, AddAppendsARowPerGuyToEachGuyTable) {
  Open(ThreeGuys);
  PopulateData(*win, false, services);
  PopulateData(*win, false, services);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  for (const char* title : kGuyTables) {
    SCOPED_TRACE(title);
    EXPECT_EQ(Rows(title), 6);
    SheetRows s = Sheet(title);
    // The second run's rows follow the first's, guy for guy.
    for (std::int32_t r = 1; r <= 3; ++r) EXPECT_EQ(s.text(r + 3, 1), s.text(r, 1));
  }
  SheetRows t1 = Sheet(kGuyTables[0]);
  EXPECT_EQ(t1.text(2, 1), "120");
  EXPECT_EQ(t1.number(2, 2), 200);
  EXPECT_NEAR(t1.number(2, 3), std::hypot(160.0, 120.0), 1e-9);  // the chord
  EXPECT_EQ(t1.number(2, 4), 120);
  EXPECT_EQ(t1.number(2, 5), 2);  // the database's weight
  EXPECT_EQ(t1.text(3, 5), "");   // a guy the database does not know
  // The chart is given the weight, area and modulus its formula reads there.
  SheetRows chart = Sheet(kGuyTables[11]);
  EXPECT_EQ(chart.number(1, 5), 2);
  EXPECT_EQ(chart.number(1, 6), 0.5);
  EXPECT_EQ(chart.number(1, 7), 29000);
  EXPECT_EQ(chart.number(1, 10), 5);
  // The guy's coefficient scales the guy length in column 14; column 9 is the mast's, left to type.
  EXPECT_EQ(chart.number(1, 14), 6.6e-6F);
  EXPECT_EQ(chart.text(1, 9), "");
  for (std::int32_t c : {5, 6, 7, 14}) EXPECT_EQ(chart.text(3, c), "") << c;
  // [5_2] and [5_5] take the initial tension, [5_2] in column 6 and [5_5] in column 7.
  EXPECT_EQ(Sheet(kGuyTables[1]).number(1, 6), 5);
  EXPECT_EQ(Sheet(kGuyTables[4]).number(1, 7), 5);
  EXPECT_FALSE(win->Flags.WasSaved);
}

TEST_F(Populate, ReplaceEmptiesTheFilledTablesOnly) {
  Open(ThreeGuys);
  PopulateData(*win, false, services);
  SheetRows other = Sheet("[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)");
  other.book.SetNumberSRC(other.sheet, other.fixed + 1, 1, 42);
  PopulateData(*win, true, services);
  for (const char* title : kGuyTables) EXPECT_EQ(Rows(title), 3) << title;
  EXPECT_EQ(Rows(kPart1), 1);
  EXPECT_EQ(Sheet("[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)").number(1, 1), 42);
}

TEST_F(Populate, TransitReadingsGiveARowPerLocation) {
  Open([] {
    ASSERT_EQ(WriteTransitLocation("T1", 11, 12, 13, 14, 0), 0);
    ASSERT_EQ(WriteTransitLocation("T2", 21, 22, 23, 24, 0), 0);
    // T1's angles 30 and 50; T2's all 0; T9 has no location.
    ASSERT_EQ(WriteTransitRead("T1", 100, 30, 0, 0, 4), 0);
    ASSERT_EQ(WriteTransitRead("T2", 150, 0, 0, 0, 9), 0);
    ASSERT_EQ(WriteTransitRead("T1", 300, 50, 0, 0, 3), 0);
    ASSERT_EQ(WriteTransitRead("T9", 200, 40, 0, 0, 5), 0);
  });
  SheetRows readings = Sheet("TRANSIT READINGS");
  std::vector<std::string> order;
  for (std::int32_t r = 1; r <= readings.rows(); ++r) order.push_back(readings.text(r, 1));
  PopulateData(*win, false, services);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  SheetRows p1 = Sheet(kPart1), p2 = Sheet(kPart2);
  ASSERT_EQ(Rows(kPart1), 3);
  ASSERT_EQ(Rows(kPart2), 3);
  // The groups in descending order of their ids: T9, T2, T1.
  EXPECT_EQ(p1.text(1, 1), "");  // no location: columns 1, 2, 11 and 12 stay empty
  EXPECT_EQ(p1.text(1, 12), "");
  EXPECT_EQ(p1.number(1, 9), 40);
  EXPECT_EQ(p1.number(2, 1), 24);
  EXPECT_EQ(p1.number(2, 9), -1000);  // no angle but 0
  EXPECT_EQ(p1.number(2, 10), -1000);
  EXPECT_EQ(p1.number(3, 1), 14);
  EXPECT_EQ(p1.number(3, 2), 11);
  EXPECT_EQ(p1.number(3, 5), 300);
  EXPECT_EQ(p1.number(3, 6), 100);
  EXPECT_EQ(p1.number(3, 7), 3);  // the face width at the largest angle
  EXPECT_EQ(p1.number(3, 8), 4);
  EXPECT_EQ(p1.number(3, 9), 50);
  EXPECT_EQ(p1.number(3, 10), 30);
  EXPECT_EQ(p1.number(3, 11), 11);
  EXPECT_EQ(p1.number(3, 12), 12);
  // No lattice section: no legs, and column 4 is 1.
  EXPECT_EQ(p1.number(3, 3), 0);
  EXPECT_EQ(p1.number(3, 4), 1);
  for (std::int32_t c = 1; c <= 12; ++c) EXPECT_EQ(p2.text(3, c), p1.text(3, c)) << c;
  // The readings keep the order they were entered in.
  SheetRows after = Sheet("TRANSIT READINGS");
  for (std::size_t r = 0; r < order.size(); ++r) EXPECT_EQ(after.text(std::int32_t(r + 1), 1), order[r]);
}

TEST_F(Populate, AnEmptyReadingsTableGivesOneRow) {
  Open([] { ASSERT_EQ(WriteTransitLocation("T1", 11, 12, 13, 14, 0), 0); });
  PopulateData(*win, false, services);
  ASSERT_EQ(Rows(kPart1), 1);
  SheetRows p1 = Sheet(kPart1);
  EXPECT_EQ(p1.text(1, 1), "");
  for (std::int32_t c = 5; c <= 8; ++c) EXPECT_EQ(p1.number(1, c), 0) << c;
  EXPECT_EQ(p1.number(1, 9), -1000);
  EXPECT_EQ(p1.number(1, 10), -1000);
  EXPECT_EQ(Rows(kPart2), 1);
}

}  // namespace
