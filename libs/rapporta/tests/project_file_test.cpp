// The builders on a real project file: written with the loading-file library, opened and read
// whole through LadrixC as the report does, then read through LadrixCStore.

#include "array_rows.h"
#include "inspection_store.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"
#include "project_data.h"
#include "recorded_messages.h"
#include "result_tables.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a newly written project that has been closed, opened again and read, so the
// expected rows have gone through the file and the store.
class ProjectFile : public RecordedMessages {
protected:
  void SetUp() override {
    RecordedMessages::SetUp();
    ASSERT_EQ(open(false), 0);
    SetDataValidate(1);  // the rows are not about the header limits
    // The return codes are joined with OR: one that is not 0 keeps the total from being 0, so a
    // single check at the end covers all the writes.
    int32_t code = WriteFileVersion(211) | WriteProjType(1) | WriteProjectTitle("Mast 12") | WriteGuyTensBRVflag(3) |
                   WriteDesignTemp(15) |
                   WriteMetaData("  North   Ridge", "  ID 7", "Owner", "Fab", "Inst", "Client", "Canada", "2001-05-03",
                                 "2020-02-02", " a  comment");
    // G2 has no temperature, given as -99999, and its last column must come out empty.
    code |= WriteGuyTension("G1", 120.5f, 0, 0, 0, 0, 0, 0, 1234.5f, 10, 3, "L") |
            WriteGuyTension("G2", 80, 0, 0, 0, 0, 0, 0, 900, -99999, 3, "N");
    code |= WriteGuyAssembl("G1", 0.125f, 120, "L", 3.5f, "1x7", 0.375f, 1, 2.5f, 36, 1.5f);
    code |= WriteTransitRead("T1", 1.005f, 2, 3, 4, 5) | WriteTransitLocation("T1", 10, 20, 30, 40, 0) |
            WriteTransitLocation("T2", 11, 21, 31, 41, 7);
    code |= WriteTowerVertStrnes(120, 1, 1, 2.01f, 2, -99999, -99999) | WriteTowerTwist(120, -1.2f, 1, 0.5f, 1);
    // G2 is listed before G1, and G1 has two rows whose elevations differ by 0.001, to show the
    // ordering and grouping of the result tables.
    code |= WriteMesGuyTens("G2", 80, "1/2 EHS", 10, 30, 35, 34, 40, 60, "N") |
            WriteMesGuyTens("G1", 120, "1/2 EHS", 10, 50, 45, 44, 40, 60, "L") |
            WriteMesGuyTens("G1", 120.001f, "1/2 EHS", 10, 52, 47, 46, 40, 60, "R");
    code |= WriteMesTurnGap("G1", 120, 0.5f, 1.375f, 4, 0.375f, 5.5f, 12.5f, 0.25f);
    ASSERT_EQ(code, 0);
    // Closes the written project before it is opened as an existing one.
    DeleteObj();
    ASSERT_EQ(open(true), 0);
    ASSERT_EQ(ReadPlm(), 0);
  }
  // GoogleTest calls this even when an assertion has stopped SetUp, so the project is dropped
  // before the next test creates its own.
  void TearDown() override {
    DeleteObj();
    RecordedMessages::TearDown();
  }

  // False creates the file, true opens the one already at the path.
  int32_t open(bool existing) {
    const std::string folder = refs.text();
    return createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", existing, 2, 1, 1, "I", 0);
  }

  ladrix_test::ReferenceFolder refs;
  // Its initializer uses refs, so it must stay declared after it.
  std::string path = refs.file("mast.plm");
  LadrixCStore store;
  ReportArray A;
  std::string footnote;
};

TEST_F(ProjectFile, GivesTheProjectDataAndInputTables) {
  ProjectTitleRecord title{};
  ASSERT_TRUE(GetProjectTitle(store, title));
  EXPECT_STREQ(title.title, "Mast 12");
  g_structures::MetaData m{};
  ASSERT_TRUE(GetMetaData(store, m));
  EXPECT_EQ(std::string(m.location, 81), "North Ridge" + std::string(70, ' '));
  EXPECT_EQ(std::string(m.comment, 10), "a comment ");

  // Kind 3 was written, so the rows have four columns although 5 is passed.
  ASSERT_TRUE(GetGuyTensionTbl(store, 5, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120.5", "1234.5", "10"}, {"G2", "80", "900", ""}}));
  ASSERT_TRUE(GetGuyAssembliesTbl(store, 11, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "0.12", "120", "L", "3.5", "1x7", "0.38", "1", "2.5", "36", "1.5"}}));
  ASSERT_TRUE(GetTransitReadingsTbl(store, 6, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"T1", "1", "2", "3", "4", "5"}}));
  ASSERT_TRUE(GetTransitLocationTbl(store, 6, A, footnote));
  EXPECT_EQ(ShownRows(A), (Rows{{"T1", "10", "20", "30", "40", "Corner"}, {"T2", "11", "21", "31", "41", "Face"}}));
  EXPECT_EQ(footnote, "");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectFile, GivesTheResultTables) {
  ASSERT_TRUE(GetVertStraightnessTbl(store, 7, A, footnote));
  // 2.01 is starred against the 2 beside it, while 1 against 1 is not: a value equal to its
  // neighbour passes.
  EXPECT_EQ(ShownRows(A), (Rows{{"120", "1", "1", "2.01*", "2", "", ""}}));
  ASSERT_TRUE(GetTowerTwistTbl(store, 5, A, footnote));
  // The size counts and not the sign: -1.2 against 1 gets the star.
  EXPECT_EQ(ShownRows(A), (Rows{{"120", "-1.2*", "1", "0.5", "1"}}));

  float t = 0;
  // All three measured rows were written with temperature 10, so there is one common value to
  // return.
  ASSERT_TRUE(IsMesGuyTensSameTemp(store, t));
  EXPECT_EQ(t, 10);
  ASSERT_TRUE(GetMesGuyTensTbl(store, 7, A, footnote));
  // G1 now comes first, its name is shown once, and an empty row parts it from G2. 35 lies outside
  // 40 to 60 and is starred; 45 and 47 get a blank in that place.
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "1/2 EHS", "50", "45 ", "44", "40.00 - 60.00"},
                                {"", "120", "1/2 EHS", "52", "47 ", "46", "40.00 - 60.00"},
                                {"", "", "", "", "", "", ""},
                                {"G2", "80", "1/2 EHS", "30", "35*", "34", "40.00 - 60.00"}}));
  ASSERT_TRUE(GetMesGuyTensAvgTbl(store, 5, A, footnote));
  // The rows at 120 and 120.001 count as one elevation and are averaged: 50 and 52 give 51, 45 and
  // 47 give 46, 44 and 46 give 45.
  EXPECT_EQ(ShownRows(A), (Rows{{"120", "51", "46 ", "45", "40.00 - 60.00"}, {"80", "30", "35*", "34", "40.00 - 60.00"}}));
  EXPECT_EQ(footnote, kOutsideAllowable);

  ASSERT_TRUE(GetMesTurnGapTbl(store, "I", 7, A, footnote));
  // Lengths become fractions of an inch, 1.375 as 1-3/8. The range 5.5 to 12.5 is shown as 6 - 12,
  // both halves going to the even number, and 0.375 is starred for lying outside it.
  EXPECT_EQ(ShownRows(A), (Rows{{"G1", "120", "  1/2", "1-3/8 x 4", "  3/8*", "6 - 12", "0.25"}}));
  EXPECT_EQ(footnote, kOutsideDesirable);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
