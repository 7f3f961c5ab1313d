// The program folder's reporttbl.txt: every table of the inspection report finds its layout with as
// many columns as its builder fills.
#include "build_paths.h"
#include "report_messages.h"
#include "report_table_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

struct Table {
  int16_t id;
  int16_t columns;
  const char* title;
};

const Table kTables[] = {
    {1, 7, "Verticality and Straightness"},
    {2, 5, "Tower Twist"},
    {3, 8, "Measured Guy Tensions"},
    {4, 5, "Measured Guy Tensions - Average by Guy Level"},
    {5, 7, "Measured Turnbuckle Gap"},
    {50, 6, "Transit Location"},
    {51, 6, "Transit Readings"},
    {52, 11, "Guy Assemblies"},
    {53, 5, "Guy Tension Readings (Swing)"},
    {54, 5, "Guy Tension Readings (Pulse)"},
    {55, 5, "Guy Tension Readings (Tangent Intercept)"},
    {56, 4, "Guy Tension Readings (Direct Reading)"},
};

class ReportTableFile : public ::testing::Test {
protected:
  void SetUp() override {
    modCommon::SetMessageSink([this](const ReportMessage& m) { messages.push_back(m.text); });
  }
  void TearDown() override { modCommon::SetMessageSink({}); }
  std::vector<std::string> messages;
};

std::string headingsOf(const TableLayout& t) {
  std::string all;
  for (int32_t r = 1; r <= t.Headings.RowUpper(); ++r)
    for (int32_t c = 1; c <= t.Headings.ColumnUpper(); ++c) all += t.Headings(r, c) + "|";
  return all;
}

}  // namespace

TEST_F(ReportTableFile, EveryTableParsesWithItsBuildersColumns) {
  for (const char* units : {"I", "M"}) {
    for (const auto& table : kTables) {
      TableLayout t;
      ASSERT_FALSE(GetTableInfo(PROGRAM_DATA_DIR, units, table.id, t, 0, 0)) << table.id;
      EXPECT_EQ(t.ColumnCount, table.columns) << table.id;
      EXPECT_EQ(t.TableTitle, table.title) << table.id;
      ASSERT_EQ(t.Headings.ColumnUpper(), table.columns) << table.id;
      EXPECT_EQ(t.UnitTexts.RowUpper(), 1) << table.id;
      // The unit and data rows take the last heading row's edges: one per column, rising, on the page.
      const int32_t last = t.HeaderRowCount;
      int32_t previous = 0;
      for (int32_t c = 1; c <= table.columns; ++c) {
        EXPECT_GT(t.RightEdges(last, c), previous) << table.id << " column " << c;
        previous = t.RightEdges(last, c);
        EXPECT_FALSE(t.Headings(last, c).empty()) << table.id << " column " << c;
        for (int32_t r = 1; r <= last; ++r) EXPECT_LE(t.RightEdges(r, c), 10640) << table.id;
      }
    }
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReportTableFile, GuyTensionTablesNameTheirTemperatures) {
  TableLayout t;
  ASSERT_FALSE(GetTableInfo(PROGRAM_DATA_DIR, "M", 3, t, 0, 0));
  EXPECT_EQ(t.Headings(1, 4), "Reading Temperature");
  EXPECT_EQ(t.UnitTexts(1, 4), "\xB0" "C");
  const std::string headings = headingsOf(t);
  EXPECT_NE(headings.find("at X\xB0" "C"), std::string::npos) << headings;
  EXPECT_NE(headings.find("Y\xB0"), std::string::npos) << headings;

  // All readings at one temperature: the temperature column goes, the table keeps its width.
  ASSERT_FALSE(GetTableInfo(PROGRAM_DATA_DIR, "M", 3, t, 1, 4));
  EXPECT_EQ(t.Headings.ColumnUpper(), 7);
  EXPECT_EQ(headingsOf(t).find("Reading Temperature"), std::string::npos);
  EXPECT_EQ(t.RightEdges(1, 7), 10640);

  ASSERT_FALSE(GetTableInfo(PROGRAM_DATA_DIR, "I", 4, t, 0, 0));
  EXPECT_NE(headingsOf(t).find("at X\xB0" "C"), std::string::npos);
  EXPECT_NE(t.TableTitle.find("Tensions"), std::string::npos);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReportTableFile, IsWindows1252Text) {
  std::ifstream in(std::string(PROGRAM_DATA_DIR) + "/reporttbl.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find('\xB0'), std::string::npos);
  for (unsigned char b : bytes) EXPECT_TRUE(b < 0x80 || b == 0xB0) << int(b);
}
