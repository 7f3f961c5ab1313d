#include "tx_line_units.h"

#include "file_test.h"
#include "refdb/database_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

TEST(ParseTxLineName, SplitsTypeLettersAndSize) {
  struct Case {
    const char* name;
    const char* letters;
    double size;
    bool imperial;
  };
  const Case cases[] = {{"QRS4-50A", "QRS", 450, false}, {"EW132", "EW", 132, false},
                        {"1/2", "", 2, false},            {"EW", "EW ", 0, false},
                        {"QRI4", "QR", 4, true},          {"WR-90", "WR-", 90, false}};
  for (const auto& c : cases) {
    std::string letters;
    double size = -1;
    bool imperial = true;
    General::ParseTxLineName(c.name, letters, size, imperial);
    EXPECT_EQ(letters, c.letters) << c.name;
    EXPECT_EQ(size, c.size) << c.name;
    EXPECT_EQ(imperial, c.imperial) << c.name;
  }
}

TEST(getTxLineNameComp, KeepsTheNameUpToTheEndOfItsFirstNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"QRS4-50A", "QRS4"}, {"QRS4.5-50", "QRS4.5"}, {"EW132", "EW132"}, {"1/2 QRS", "1"},
      {"HELIAX", "HELIAX"}, {"", ""},           {"LDF 7 A", "LDF 7"}, {"A1.2.3B4", "A1.2.3"}};
  for (const auto& [name, want] : cases) EXPECT_EQ(General::getTxLineNameComp(name), want) << name;
}

struct TxLineUnits : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tx_line_units_" + std::to_string(std::random_device{}()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  void lines(std::vector<refdb::TxLineEntry> entries, char units) const {
    std::ofstream(dir / refdb::txLineFileName(units), std::ios::binary)
        << refdb::encodeTxLineDatabase(entries);
  }
  std::string conv(const char* name, const char* from, const char* to) const {
    return General::ConvTxLineNameUnits(platform::FromPath(dir), name, from, to);
  }
};

TEST_F(TxLineUnits, ScalesTheSizeOfNamesOutsideTheCatalogue) {
  lines({{"HJ", 7, 1, 1, 1, 0, "HJ7-50A"}}, 'I');
  lines({{"HJ", 7, 1, 1, 1, 0, "HJ7-50A"}}, 'M');
  EXPECT_EQ(conv("QRS4", "I", "M"), "QRS101.5228");
  EXPECT_EQ(conv("QRS4", "M", "I"), "QRS0.1576001");
  EXPECT_EQ(conv("WR90", "I", "M"), "WR90");
  EXPECT_EQ(conv("WR-90", "I", "M"), "WR-2284.263");
  EXPECT_EQ(conv("QRI4", "I", "M"), "QRI4");
  EXPECT_EQ(conv("QRS4#2", "I", "M"), "QRS4#2");
  EXPECT_EQ(conv("QRS4", "m", "M"), "QRS4");
}

TEST_F(TxLineUnits, KeepsNamesOfTheSourceCatalogue) {
  lines({{"QR", 4, 1, 1, 1, 0, "QRS4-50A"}, {"HJ", 7, 1, 1, 1, 0, "HJ7X"}}, 'I');
  EXPECT_EQ(conv("QRS4-50A", "I", "M"), "QRS4-50A");
  EXPECT_EQ(conv("QRS4", "I", "M"), "QRS4");
  // Only a "-" after the given name, or the whole name, counts as found.
  EXPECT_EQ(conv("HJ7", "I", "M"), "HJ177.6649");
  // The metric catalogue is missing: the name is converted by its size.
  EXPECT_EQ(conv("QRS4-50A", "M", "I"), "QRS17.73001");
}

// A name without a size keeps its text (an import's "ERR" stays "ERR"); a converted size that the
// target catalogue has a name for gives that name: 22.20811 mm / 25.3807 is 0.8749999 as a float,
// the catalogue's CX0.875.
TEST_F(TxLineUnits, ANameWithoutSizeStaysAndAConvertedSizeTakesTheTargetCataloguesName) {
  lines({{"CX", 0.875f, 1.09f, 1.09f, 0.33f, 0, "CX0.875"}}, 'I');
  lines({{"CX", 22.20811f, 27.7f, 27.7f, 0.49f, 0, "CX0.875"}}, 'M');
  EXPECT_EQ(conv("ERR", "M", "I"), "ERR");
  EXPECT_EQ(conv("ERR", "I", "M"), "ERR");
  EXPECT_EQ(conv("CX22.20811", "M", "I"), "CX0.875");
  // A size no target name has is written as converted.
  EXPECT_EQ(conv("CX25", "M", "I"), "CX0.9850004");
}

}  // namespace
