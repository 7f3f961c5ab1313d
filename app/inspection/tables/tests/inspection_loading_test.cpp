// Opening an inspection project: the project values, the report flags' rules, the formula,
// transit and guy tension tables in their sheets with their comments, and the progress.
#include "inspection_fixture.h"

#include "formula_table_loaders.h"
#include "inspection_accessors.h"

#include <array>

namespace {

using namespace inspection_test;

using Loading = InspectionFile;

// Numbers are written in ascending order, so a value in the wrong column shows. In the [5_1] row
// the name takes column 1 and value n takes column n + 1, which puts the 6 in column 7.
TEST_F(Loading, ProjectValuesAndInputTablesComeIntoTheWindow) {
  Write(1, [] {
    ASSERT_EQ(WriteDesignTemp(15.5f), 0);
    ASSERT_EQ(WriteInspecReportTblPrint(0, 0, 0, 0, 1), 0);
    ASSERT_EQ(WriteGuyTensBRVflag(2), 0);
    ASSERT_EQ(WriteTable5_1("G1", 1, 2, 3, 4, 5, 6), 0);
    // The comment is expected on the G1 row written just before it. Its outer blanks go and the
    // inner run shrinks to one, giving "two blanks".
    ASSERT_EQ(WriteComment("  two   blanks "), 0);
    ASSERT_EQ(WriteRecordComment(), 0);
    ASSERT_EQ(WriteTable5_4("P1", 1, 2, 3, 4, 5, 6, 7), 0);
    for (const char* id : {"T1", "T2"})
      ASSERT_EQ(WriteTable5_8(id, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), 0);
    ASSERT_EQ(WriteTable5_17(1, 2, "L", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), 0);
    ASSERT_EQ(WriteGuyAssembl("A1", 10, 20, "R", 1.5f, "  3X7", 1, 2, 3, 4, 5), 0);
    // The number before the last text picks the sheet: 0 puts GUY1 in the swing sheet, 3 puts GUY2
    // in the direct reading sheet. Both sheets are filled although the project's own method is 2,
    // and each guy is row 1 of its own sheet.
    ASSERT_EQ(WriteGuyTension("GUY1", 100, 3, 2.5f, 0, 0, 0, 0, 0, 9, 0, "L"), 0);
    ASSERT_EQ(WriteGuyTension("GUY2", 200, 0, 0, 0, 0, 0, 0, 42, 9, 3, "R"), 0);
    ASSERT_EQ(WriteTransitLocation("TL1", 1, 2, 3, 4, 5), 0);
  });
  OpenInspection();
  // The flag starts false and takes the result of LoadInspectionTbls, so it also proves that the
  // opening reached the inspection tables.
  EXPECT_TRUE(inspection.loaded);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  frmPelmora& w = *win;
  EXPECT_EQ(w.PrjDesignTemp, 15.5f);
  EXPECT_EQ(w.PrjGuyTensTblFl, 2);
  // The file stores five flags while the window hands out six; the sixth is expected to be 0.
  std::array<std::int16_t, 6> flags{};
  w.GetInspectrepTbls(flags);
  EXPECT_EQ(flags, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 0}));  // flag 4 alone counts as none set

  // The two blanks after GUY belong to the title, and a lookup with one blank finds no rows.
  SheetRows seven = Sheet("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION");
  EXPECT_EQ(seven.text(1, 1), "G1");
  EXPECT_EQ(seven.number(1, 7), 6.0);
  EXPECT_EQ(seven.comment(1), "two blanks");
  EXPECT_TRUE(seven.isComment(1));
  EXPECT_EQ(Sheet("[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE").number(1, 6), 5.0);
  // Both parts show every stored row with all its values.
  for (const char* part : {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)",
                           "[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)"}) {
    SCOPED_TRACE(part);
    SheetRows rows = Sheet(part);
    EXPECT_EQ(rows.text(2, 1), "T2");
    EXPECT_EQ(rows.number(2, 14), 13.0);
    EXPECT_FALSE(rows.isComment(2));
  }
  SheetRows summary = Sheet("[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)");
  EXPECT_EQ(summary.text(1, 3), "L");
  EXPECT_EQ(summary.number(1, 4), 3.0);
  EXPECT_EQ(summary.number(1, 14), 13.0);
  SheetRows assemblies = Sheet("GUY ASSEMBLIES");
  EXPECT_EQ(assemblies.text(1, 4), "R");
  EXPECT_EQ(assemblies.text(1, 6), "3X7");
  EXPECT_EQ(assemblies.number(1, 11), 5.0);
  SheetRows swing = Sheet("GUY TENSION(SWING)");
  EXPECT_EQ(swing.text(1, 1), "GUY1");
  EXPECT_EQ(swing.number(1, 4), 3.0);
  EXPECT_EQ(swing.number(1, 5), 2.5);
  EXPECT_EQ(swing.number(1, 6), 9.0);
  // The columns differ by method: 42 stands in column 4 with the 9 right after it, while the swing
  // sheet has two readings first and its 9 in column 6.
  SheetRows direct = Sheet("GUY TENSION(DIRECT READING)");
  EXPECT_EQ(direct.text(1, 3), "R");
  EXPECT_EQ(direct.number(1, 4), 42.0);
  EXPECT_EQ(direct.number(1, 5), 9.0);
  EXPECT_EQ(Sheet("TRANSIT LOCATION").number(1, 6), 5.0);

  // Ten a table from 10, 21 steps, against ten a table of the catalogue's inspection tables.
  EXPECT_EQ(inspection.wait.repaints().back().value, 220);
  // At ten a table 370 stands for 37 tables, so a load that ends at 10 + 21 * 10 = 220 leaves the
  // bar short of its maximum.
  EXPECT_EQ(inspection.wait.repaints().back().max, 370);
}

TEST_F(Loading, ReportFlagsAndMethodFollowTheirRules) {
  struct Case {
    std::array<std::int16_t, 5> stored;
    std::int32_t towerType;
    std::int16_t method;
    std::array<std::int16_t, 5> flags;
    std::int16_t methodAfter;
  };
  // With no flag set, tower type 1 gets all five and type 2 the first two. Flags that are set
  // stay, except that type 2 loses the last three: 1,0,1,0,1 becomes 1,0,0,0,0. Methods 0 and 3
  // are kept, while 7 and -1 fall back to 0.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, 1, 3, {1, 1, 1, 1, 1}, 3},
      {{0, 0, 0, 0, 0}, 2, 7, {1, 1, 0, 0, 0}, 0},
      {{1, 0, 1, 0, 1}, 2, -1, {1, 0, 0, 0, 0}, 0},
      {{0, 1, 0, 1, 0}, 1, 0, {0, 1, 0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    // Gives 13, 27, 19 and 10, a different number for each case.
    SCOPED_TRACE(c.towerType * 10 + c.method);
    Write(c.towerType, [&] {
      ASSERT_EQ(WriteInspecReportTblPrint(c.stored[0], c.stored[1], c.stored[2], c.stored[3], c.stored[4]), 0);
      ASSERT_EQ(WriteGuyTensBRVflag(c.method), 0);
    });
    OpenInspection();
    std::array<std::int16_t, 6> flags{};
    win->GetInspectrepTbls(flags);
    EXPECT_EQ((std::array<std::int16_t, 5>{flags[0], flags[1], flags[2], flags[3], flags[4]}), c.flags);
    EXPECT_EQ(win->PrjGuyTensTblFl, c.methodAfter);
  }
}

TEST_F(Loading, WithoutAStoreObjectValuesStayAndTablesStayEmpty) {
  Write(1, [] { ASSERT_EQ(WriteTable5_10("L1", 1, 2, 3, 4, 5, 6, 7), 0); });
  OpenInspection();
  ASSERT_EQ(DeleteObj(), -1000);  // the opening has closed the file
  frmPelmora& w = *win;
  // The file stored neither value, so 7 and 1 can only survive if the second load leaves them
  // alone. The flags differ: the rule for none set still runs and turns the zeros into five ones.
  w.PrjDesignTemp = 7;
  w.PrjGuyTensTblFl = 1;
  w.SetInspectrepTbls({0, 0, 0, 0, 0, 0});
  // The count after the opening is the base; loading again without a store object must neither add
  // rows nor remove them.
  const std::int32_t rows = Sheet("[5_10] GUY LENGTH BY TRANSIT").rows();
  ScriptedWaitDialog wait;
  EXPECT_TRUE(LoadInspectionTbls(w, wait));
  EXPECT_EQ(w.PrjDesignTemp, 7);
  EXPECT_EQ(w.PrjGuyTensTblFl, 1);
  std::array<std::int16_t, 6> flags{};
  w.GetInspectrepTbls(flags);
  EXPECT_EQ(flags, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(Sheet("[5_10] GUY LENGTH BY TRANSIT").rows(), rows);
  EXPECT_EQ(GlobalFunction::INST_TblSize("[5_10] GUY LENGTH BY TRANSIT"), -1000);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
}

TEST_F(Loading, TitlesAreExact) {
  Write(1, [] {
    ASSERT_EQ(WriteTable5_1("G1", 1, 2, 3, 4, 5, 6), 0);
    ASSERT_EQ(WriteTable5_4("P1", 1, 2, 3, 4, 5, 6, 7), 0);
    // Three identical rows must count as three, so rows are not merged by name.
    for (int k = 0; k < 3; ++k) ASSERT_EQ(WriteTable5_8("T", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), 0);
  });
  OpenInspection();
  // The lookups below need a store object, and the opening has closed its own. createCLadrix makes
  // a new one and ReadPlm must follow before the tables are asked for; without an object
  // INST_TblSize answers -1000 instead of a count.
  ASSERT_EQ(
      createCLadrix(platform::ToPath(path).c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0),
      0);
  ASSERT_EQ(ReadPlm(), 0);
  using GlobalFunction::INST_TblSize;
  EXPECT_EQ(INST_TblSize("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION"), 1);
  EXPECT_EQ(INST_TblSize("[5_1] GUY TENSION AT BOTTOM FROM AVERAGE GUY TENSION"), 0);  // one blank
  EXPECT_EQ(INST_TblSize("guy assemblies"), 0);
  EXPECT_EQ(INST_TblSize("[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)"), 3);
  EXPECT_EQ(INST_TblSize("[5_8] TENSION DUE TO TEMPERATURE CHANGE"), 0);
  g_structures::BRVRECSevenValues seven{};
  // No stored value is -1, so finding it unchanged proves that nothing was copied.
  seven.value1 = -1;
  // An eight-value title copies nothing into a seven-value record; an index past the rows neither.
  EXPECT_EQ(GlobalFunction::INST_SevenValsTblAt("[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 0, seven), 0);
  EXPECT_EQ(seven.value1, -1);
  // Indexes start at 0, so 1 is already past the only row and gives -1. The mismatched title gave
  // 0, the same answer as a successful copy, so 0 alone does not tell that the record was filled.
  EXPECT_EQ(GlobalFunction::INST_SevenValsTblAt("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 1, seven), -1);
  EXPECT_EQ(seven.value1, -1);
  g_structures::BRVRECEightValues eight{};
  EXPECT_EQ(GlobalFunction::INST_EightValsTblAt("[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 0, eight), 0);
  // Values are counted from the first number after the name, so value5 is the 5 that the sheet
  // shows in column 6.
  EXPECT_EQ(eight.value5, 5);
  // A method outside 0 to 3 names no table.
  EXPECT_TRUE(ReadGuyTensionTbl(*win, 4));
  EXPECT_EQ(InspectionTables::GuyTensionTitle(-1), "");
  // The library functions take no handle, so the object would outlive this test and be found by
  // the next one.
  DeleteObj();
}

}  // namespace
