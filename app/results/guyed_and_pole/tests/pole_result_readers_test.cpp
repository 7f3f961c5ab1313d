// The pole tables of a pole analysis output written from the records' byte layouts.
#include "pole_result_readers.h"

#include "guyed_report_fixture.h"
#include "pelmora.h"
#include "result_reader_frame.h"
#include "table_reader.h"

#include "torvix/g_structures.h"

#include <cstring>

namespace {

using namespace guyed_test;
using namespace guyed_report;
using torvix_test::TvqWriter;

std::string valuesFrom(float first, int n, std::string_view labels = {}) {
  Bytes b;
  for (int k = 0; k < n; ++k) b.f32(first + static_cast<float>(k));
  return b.raw(labels.data(), labels.size()).str();
}
// A flange record: V1, V2 to V6 from `from`, the side marker.
std::string flange(float v1, float from, float side) {
  Bytes b;
  b.f32(v1);
  for (int k = 0; k < 5; ++k) b.f32(from + static_cast<float>(k));
  return b.f32(side).str();
}

struct PoleTables : GuyedReport {
  std::int32_t block = 0;
  void SetUp() override {
    block = w.addLoadCase("A");
    w.addLoadCase("B");
  }
  void openPole() {
    open(true);
    window(3, 3);
  }
};

TEST_F(PoleTables, ShellStressesComeInPairs) {
  w.closedRun(TvqWriter::caseWord(block, 240), {valuesFrom(10, 9), valuesFrom(20, 9), valuesFrom(30, 9)});
  openPole();
  EXPECT_TRUE(ReadShellStressesTbl(*win, 1, false));
  EXPECT_TRUE(ReadShellStressesTbl(*win, 1, true));  // no ratios: nothing
  EXPECT_TRUE(prompter.texts().empty());
  // An odd count ends with a heading and one row; the second of a pair hides its value 1.
  EXPECT_EQ(rows(1, "SHELL STRESSES", 3),
            (std::vector<Row>{row({"10", "-", "-"}, "grey"), row({"-", "11", "12"}, "white"),
                              row({"-", "21", "22"}, "white"), row({"30", "-", "-"}, "grey"),
                              row({"-", "31", "32"}, "white")}));
  EXPECT_EQ(Sheet(1, "SHELL STRESS RATIOS").rows(), 1);

  // A failed first record leaves the second without heading; the third opens the next pair.
  window(3, 1);
  static constexpr CellOf kTwoValues[] = {Single(0), Single(4)};
  const ResultTable shells = TableOf<torvix::g_structures::ShellStress>("SHELL STRESSES", kTwoValues, Layout::Pairs);
  struct Rows final : loader::RowSource {
    std::int32_t Size() const override { return 3; }
    std::int32_t At(std::int32_t i, void* record) const override {
      if (i == 0) return -1;
      const std::string r = valuesFrom(static_cast<float>(10 * (i + 1)), 9);
      std::memcpy(record, r.data(), r.size());
      return 0;
    }
  };
  EXPECT_TRUE(ReadResultTable(*win, shells, Rows(), 1));
  EXPECT_EQ(rows(1, "SHELL STRESSES", 2),
            (std::vector<Row>{row({"-", "21"}, "white"), row({"30", "-"}, "grey"), row({"-", "31"}, "white")}));
}

TEST_F(PoleTables, FlangeGroupsPlaceTheirHeadingByTheSideMarker) {
  w.closedRun(TvqWriter::caseWord(block, 256),
              {flange(-1, 10, 1), flange(5, 20, 2), flange(5, 30, 1), flange(7, 40, 1)});
  openPole();
  EXPECT_TRUE(ReadFlangeStressTbl(*win, 1, false));
  EXPECT_TRUE(prompter.texts().empty());
  // V1 -1.0 opens no group; side 2.0 puts the row above its heading; an equal V1 adds a row only.
  EXPECT_EQ(rows(1, "FLANGE STRESSES", 2),
            (std::vector<Row>{row({"-", "10"}, "white"), row({"-", "20"}, "white"), row({"5", "-"}, "grey"),
                              row({"-", "30"}, "white"), row({"7", "-"}, "grey"), row({"-", "40"}, "white")}));

  // A definition with fewer columns than the reader sets: false on the first record.
  window(3, 1);
  for (TblInfo& t : win->TblInfoList)
    if (t.Title == "FLANGE STRESSES") t.NumCols = 5;
  EXPECT_FALSE(ReadFlangeStressTbl(*win, 1, false));
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Subscript out of range: the table has no column 6 (FLANGE STRESSES)"});
  EXPECT_EQ(Sheet(1, "FLANGE STRESSES").rows(), 1);
}

TEST_F(PoleTables, MaximaWithTheirLabels) {
  // The maxima flange rows keep their side marker after the labels in the file.
  const auto maxFlange = [](float v1, float from, std::string_view labels, float side) {
    return valuesFrom(v1, 1) + valuesFrom(from, 5) + std::string(labels) + valuesFrom(side, 1);
  };
  w.closedRun(496, {maxFlange(5, 20, "AB  CDEF", 1)});
  w.closedRun(512, {valuesFrom(1, 7, "GHIJKLMNOP"), valuesFrom(11, 7, "QRSTUVWXYZ")});
  openPole();
  for (const bool isWind : {false, true}) EXPECT_TRUE(ReadMaxPoleFoundationTbl(*win, 3, isWind));
  EXPECT_TRUE(ReadFlangeStressTbl(*win, 3, true));
  EXPECT_TRUE(ReadFlangeBoltForcesTbl(*win, 3, true));
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(Sheet(3, "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)").rows(), 1);
  EXPECT_EQ(Sheet(3, "MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)").rows(), 1);
  // V1, V2, L1, V3, V4, L2, V5, L3, V6, L4: a label of two blanks stays in its place.
  EXPECT_EQ(rows(3, "MAXIMUM FLANGE STRESSES", 10),
            (std::vector<Row>{row({"5", "-", "-", "-", "-", "-", "-", "-", "-", "-"}, "grey"),
                              row({"-", "20", "AB", "21", "22", "-", "23", "CD", "24", "EF"}, "white")}));
  // Bolt rows banded: V1, V2, L1, V3, V4, L2 ...
  EXPECT_EQ(rows(3, "MAXIMUM FLANGE BOLT FORCES", 6),
            (std::vector<Row>{row({"1", "2", "GH", "3", "4", "IJ"}, "white"),
                              row({"11", "12", "QR", "13", "14", "ST"}, "grey")}));
}

}  // namespace
