// The gates of ReadPlm (tables an older file does not hold stay unread) and ReadPlmOutputTbl on a loading
// file with results, all through the flat functions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"

using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;
using ladrix_test::RecordFileBuilder;

namespace {

class WholeFileRead : public ::testing::Test {
protected:
  void TearDown() override {
    // A failed ASSERT leaves a test before its own DeleteObj, so the store is emptied here too;
    // otherwise the next create would return 1 and keep the old object.
    while (DeleteObj() == 0) {
    }
  }
  int32_t create(int16_t standard = 7, int16_t structureType = 1) {
    const std::string folder = refs.text();
    return createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 0, standard, structureType, 0, "I", 0);
  }
  // Takes no version or project type to vary: the call is the same for every gate, so a difference
  // in what ReadPlm loads has to come from the file.
  int32_t open() {
    const std::string folder = refs.text();
    return createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 1, 0, 0, 0, "I", 0);
  }
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  // Initialised from dir, so it must stay declared after it: members are built in the order of
  // declaration.
  std::string path = dir.file("gates.krx");
};

// A table that a version gate may leave unread: one row written, its list's size after ReadPlm.
struct GatedTable {
  const char* name;
  // Captures nothing and works on the process-wide store, so an object must exist when it is
  // called. It returns the flat function's code, 0 on success.
  std::function<int32_t()> write;
  std::function<int32_t()> size;
};

// Read from version 302 on for project type 0, and from 103 on for type 1. Each entry writes a
// single row, so a size of 1 means read and 0 means skipped.
const std::vector<GatedTable> kOffsetTables = {
    {"ladders", [] { return WriteLadderOffset(1, 10, 0.4f, 0.3f, 0, 1, 90, 1, 0, 0, 0, 0); }, [] { return LaddersOffSize(); }},
    {"lines", [] { return WriteTxLineOffset("LDF5", 10, 0.1f, 2, 0, 0, 1, 90, 1, 0, 1); }, [] { return TxLinesOffSize(); }},
    {"other mountings", [] { return WriteOtherMountingOffset(20, 0, 1, 2, 0, 1, 90, 1, 0, 0, 1, 0, "#PA"); },
     [] { return OtherMountingsOffSize(); }},
    {"microwave antennas", [] { return WriteAntennaOffset("HP", 30, 45, 4, 0, 1, 90, 1, 0); },
     [] { return MicrowaveAntennasOffSize(); }},
    {"passive reflectors", [] { return WritePassiveReflectorOffset(40, "PR", 1, 2, 3, 4, 5, 6, 7, 8, 9); },
     [] { return PassiveReflectorsOffSize(); }},
};

// Tested for project type 1 only, where reading starts at version 211.
const std::vector<GatedTable> kLaterInspectionTables = {
    {"guy spread", [] { return WriteGuySpreadAtTR("G1", 50, 1, 2, 3, 4); }, [] { return GuySpreadAtTRSize(); }},
    {"IP2 part 1", [] { return WriteReadingFromIP2Part1("G1", "A", 1, 2, 3, 4); }, [] { return ReadingFromIP2Part1Size(); }},
    {"IP2 part 2", [] { return WriteReadingFromIP2Part2("G1", "A", 1, 2, 3, 4, 5); }, [] { return ReadingFromIP2Part2Size(); }},
    {"IP2 on anchor", [] { return WriteReadingFromIP2OnAC("G1", "A", 1, 50, "L", 2, 3, 4); },
     [] { return ReadingFromIP2OnACSize(); }},
};

struct Gate {
  int16_t projectType;
  int32_t version;
  const std::vector<GatedTable>* tables;
  // Whether ReadPlm is expected to load the tables at this version.
  bool read;
};

}  // namespace

TEST_F(WholeFileRead, VersionGatesLeaveTheTablesOfNewerFilesUnread) {
  // Each pair straddles a boundary: the last version that leaves the tables unread, then the first
  // that reads them, such as 301 and 302.
  const Gate gates[] = {{0, 301, &kOffsetTables, false},         {0, 302, &kOffsetTables, true},
                        {1, 102, &kOffsetTables, false},         {1, 103, &kOffsetTables, true},
                        {1, 210, &kLaterInspectionTables, false}, {1, 211, &kLaterInspectionTables, true}};
  for (const Gate& g : gates) {
    SCOPED_TRACE("type " + std::to_string(g.projectType) + " version " + std::to_string(g.version));
    ASSERT_EQ(create(), 0);
    SetDataValidate(1);
    ASSERT_EQ(WriteFileVersion(g.version), 0);
    ASSERT_EQ(WriteProjType(g.projectType), 0);
    // The writes succeed on both sides of a gate, even at version 301; only reading depends on the
    // version.
    for (const GatedTable& t : *g.tables) ASSERT_EQ(t.write(), 0) << t.name;
    // A table every version reads, beside them.
    ASSERT_EQ(WriteHillInform(1, 2, 3, 4, 5, 6), 0);
    // The object must go before open, since a create call with one present returns 1 and keeps it.
    // The sizes checked below then come from the file alone.
    ASSERT_EQ(DeleteObj(), 0);

    ASSERT_EQ(open(), 0);
    ASSERT_EQ(ReadPlm(), 0);
    for (const GatedTable& t : *g.tables) EXPECT_EQ(t.size(), g.read ? 1 : 0) << t.name;
    // Shows that ReadPlm did get through the file, so a size of 0 above is the gate's doing and
    // not a failed read.
    EXPECT_EQ(HillInfoSize(), 1);
    ASSERT_EQ(DeleteObj(), 0);
  }
}

TEST_F(WholeFileRead, TwoCountedCasesAndTheHiddenStaticCaseGiveThreeSetsOfLists) {
  ASSERT_EQ(createCLadrix(path.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 0, 7, 1, 1, "I", 0), 0);
  SetDataValidate(1);
  ASSERT_EQ(WriteFileVersion(700), 0);
  ASSERT_EQ(WriteProjType(0), 0);
  for (const char* title : {"ONE", "TWO", "&STATIC&"}) {
    ASSERT_EQ(WriteLoadingTitle(title), 0);
    int32_t lc = 0;
    // The count just after a title is the number of the case that title began: 1, 2, then 3 for
    // "&STATIC&". It serves as both the row count and the first value of each row, so case 2 gets
    // rows starting (2, 0) and (2, 1).
    ASSERT_EQ(ReadNumberOfLoadingC(&lc), 0);
    // Load case lc holds lc rows.
    for (int32_t k = 0; k < lc; ++k) {
      ASSERT_EQ(WriteConcLoads(static_cast<float>(lc), static_cast<float>(k), 0, 0, 0, 0, 0, 0), 0);
      WriteComment("");
    }
  }
  ASSERT_EQ(DeleteObj(), 0);

  ASSERT_EQ(open(), 0);
  ASSERT_EQ(ReadPlm(), 0);
  for (int32_t lc = 1; lc <= 3; ++lc) {
    ASSERT_EQ(ExtraLoadingCSize(lc), lc) << lc;
    g_structures::ExtraLoading row{};
    // Load cases count from 1 and rows from 0, so lc - 1 is the last row. For case 3 that is row
    // 2, holding 3 and 2.
    ASSERT_EQ(ExtraLoadingCAt(lc, lc - 1, &row), 0);
    EXPECT_EQ(float{row.values[0]}, static_cast<float>(lc));
    EXPECT_EQ(float{row.values[1]}, static_cast<float>(lc - 1));
  }
  // One past the static case, the highest there is: a case out of range answers -2, not an empty
  // size of 0.
  EXPECT_EQ(ExtraLoadingCSize(4), -2);
}

namespace {

// A loading file with results: count load cases, each block holding two rows of loads due to ladders,
// and under standards 2 and 7 two special-factor rows; the values tell the load case and row.
std::string loadingFile(int16_t standard, int count) {
  RecordFileBuilder b;
  b.project(standard, 1, 'I', false);
  for (int lc = 1; lc <= count; ++lc) {
    const int32_t block = b.addLoadCase("lc");
    std::vector<Bytes> rows;
    for (int k = 0; k < 2; ++k) {
      Bytes row;
      // Hundreds give the load case, tens the row and units the column: case 2, row 1, column 7 is
      // 217. The digits stay apart only while rows and columns number ten or fewer.
      for (int c = 0; c < 8; ++c) row.f32(static_cast<float>(100 * lc + 10 * k + c));
      rows.push_back(row);
    }
    ladrix_test::writeLoadingOutput(b, block, LoadingOutput::DueToLadders, {rows[0], rows[1]});
    // The same rows go in a second time as special factors, so row 1 of case 2 begins with 210 in
    // both tables. Every case gets them, the last one included.
    for (const Bytes& row : rows) b.appendToChain(block + 5, 0, row);
  }
  return b.bytes();
}

}  // namespace

TEST_F(WholeFileRead, OutputTablesOfEveryCaseButTheLast) {
  const std::string bytes = loadingFile(1, 3);
  ladrix_test::TempDir files;
  const std::string file = files.write("loads.plm", bytes);
  ASSERT_EQ(createCLadrix(file.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  // Called without ReadPlm before it, so the results have to load on their own.
  ASSERT_EQ(ReadPlmOutputTbl(), 0);
  for (int32_t lc = 1; lc <= 2; ++lc) {
    ASSERT_EQ(DueToLaddersSize(lc), 2) << lc;
    g_structures::DueToLadders row{};
    // Index 1 is the second row: for case 2 its eight values run from 210 to 217.
    ASSERT_EQ(DueToLaddersAt(lc, 1, &row), 0);
    EXPECT_EQ(float{row.value1}, static_cast<float>(100 * lc + 10));
    EXPECT_EQ(float{row.value8}, static_cast<float>(100 * lc + 17));
  }
  // The last counted case is the static case: it has no results to read.
  EXPECT_EQ(DueToLaddersSize(3), 0);
}

TEST_F(WholeFileRead, ReadingTheOutputTablesAgainKeepsTheSpecialFactorsOnce) {
  for (int16_t standard : {2, 7}) {
    SCOPED_TRACE(standard);
    ladrix_test::TempDir files;
    const std::string file = files.write("loads.plm", loadingFile(standard, 3));
    ASSERT_EQ(createCLadrix(file.c_str(), refs.text().c_str(), refs.text().c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
    ASSERT_EQ(ReadPlm(), 0);
    // ReadPlm loads the special factors of the static case as well, so the 0 expected after
    // ReadPlmOutputTbl is a real change.
    EXPECT_EQ(SpecialFactorSize(3), 2);
    // ReadPlm has already filled these lists, so adding without emptying would show 4 rows in the
    // first pass and 6 in the second.
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_EQ(ReadPlmOutputTbl(), 0);
      for (int32_t lc = 1; lc <= 2; ++lc) {
        ASSERT_EQ(SpecialFactorSize(lc), 2) << lc;
        g_structures::SpecialFactor row{};
        ASSERT_EQ(SpecialFactorAt(lc, 1, &row), 0);
        EXPECT_EQ(float{row.values[0]}, static_cast<float>(100 * lc + 10));
      }
      // Emptied with the results: the static case has none.
      EXPECT_EQ(SpecialFactorSize(3), 0);
    }
    // Needed before the next standard's turn: with this object still there, createCLadrix would
    // return 1 and the ASSERT on it would fail.
    ASSERT_EQ(DeleteObj(), 0);
  }
}
