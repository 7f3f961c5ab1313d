// The table layouts of the Word report read from small layout files written by the tests: the
// worked entry in both standards and unit systems, heading variants in either order, the title
// match, footers, the end of the file and the unreadable entries.
#include "out_table_layout.h"

#include "file_test.h"
#include "scripted_prompter.h"
#include "worked_layout.h"

#include <ladrix_test/temp_dir.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using modReportTables::OutTblLayout;
using modReportTables::ReadOutTblConfig;
using modReportTables::TextRows;
using modReportTables::Texts;

// The worked entry, then the start of another.
const std::string kExposure = "SOMETHING BEFORE\r\n" + report_test::kExposureLayout + "NEXT TABLE\r\n";

struct LayoutFile : ::testing::Test {
  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  OutTblLayout layout;

  int16_t read(const std::string& file, std::string_view key, std::string_view standard = "G",
               std::string_view units = "I") {
    folder.write("outtbls.txt", file);
    return ReadOutTblConfig(prompter, platform::FromPath(folder.path()), key, standard, units, layout);
  }
  std::vector<std::string> toldSince(std::size_t before) const {
    const std::vector<std::string> all = prompter.texts();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
};

}  // namespace

TEST_F(LayoutFile, TheWorkedEntryInEachStandardAndUnitSystem) {
  ASSERT_EQ(read(kExposure, "TVQ EXPOSURE FACTORS"), 0);
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_EQ(layout.title, "EXPOSURE FACTORS");
  EXPECT_EQ(layout.HeaderRowCount, 2);
  EXPECT_EQ(layout.ColCount, 3);
  EXPECT_EQ(layout.UnitRowCount, 1);
  EXPECT_EQ(layout.header, (TextRows{{"", "", "", ""}, {"", "Elevation", "Kz", "Wind"}, {"", "/mv", "/mv", "Pressure"}}));
  EXPECT_EQ(layout.headerNumbers[1], (std::vector<int32_t>{0, 10, 8, 12}));
  EXPECT_EQ(layout.units, (TextRows{{"", "", "", ""}, {"", "ft", "", "psf"}}));
  EXPECT_EQ(layout.alignments, (std::vector<int32_t>{0, 2, 2, 1}));
  EXPECT_EQ(layout.formats, (Texts{"", "0.0", "0.000", "0.00"}));
  EXPECT_EQ(layout.footer, "Pressures include the gust factor.\r\n");

  ASSERT_EQ(read(kExposure, "TVQ EXPOSURE FACTORS", "C12", "M"), 0);
  EXPECT_EQ(layout.header[1][2], "Ce");
  EXPECT_EQ(layout.units[1], (Texts{"", "m", "", "kPa"}));
}

TEST_F(LayoutFile, HeadingVariantsInEitherOrderAndWithCommonText) {
  struct Case {
    const char* cell;
    const char* standard;
    const char* heading;
  };
  const Case cases[] = {
      {"/222GKz{8}/C13Ce{8}", "G", "Kz"},       {"/222GKz{8}/C13Ce{8}", "H", "Kz"},
      {"/222GKz{8}/C13Ce{8}", "C12", "Ce"},     {"/C13Ce{8}/222GKz{8}", "G", "Kz"},
      {"/C13Ce{8}/222GKz{8}", "C12", "Ce"},     {"Wind /222GKz{8}/C13Ce{8}", "G", "Wind Kz"},
      {"Wind /222GKz{8}/C13Ce{8}", "C12", "Wind Ce"},
      // A standard without variants keeps the text up to the first brace, marks included.
      {"/222GKz{8}/C13Ce{8}", "U", "/222GKz"},
  };
  for (const Case& c : cases) {
    const std::string file = std::string("T\r\n1,1,1\r\n") + c.cell + "\r\n%\r\n\\ql\r\n0\r\nEND\r\n";
    ASSERT_EQ(read(file, "T", c.standard), 0) << c.cell;
    EXPECT_EQ(layout.header[1][1], c.heading) << c.cell << " in " << c.standard;
    EXPECT_EQ(layout.headerNumbers[1][1], 8) << c.cell;
    EXPECT_EQ(layout.units[1][1], "%") << "a unit cell without its metric part serves both";
  }
}

// The title line is found in upper case and with runs of blanks single; the mast and Torvale
// loading tables are found under their groups; footer lines after the first stand as they are, and
// an entry that ends with the file is read.
TEST_F(LayoutFile, TitleMatchFootersAndTheEndOfTheFile) {
  const std::string file =
      "mast  loading\r\n"
      "1,2,1\r\n"
      "Elev{1},Load{2}\r\n"
      "ft;m,kip;kN\r\n"
      "\\ql,\\qr\r\n"
      "0.0,,\r\n"  // the second column unformatted
      "/@Note 1\r\n"
      "/@Note  2\r\n";
  for (const char* key : {"MAST LOADING DISTRIBUTED", "MAST  LOADING CONCENTRATED", "Mast Loading"}) {
    ASSERT_EQ(read(file, key, "G", "M"), 0) << key;
    EXPECT_EQ(layout.title, "mast loading");
    EXPECT_EQ(layout.units[1], (Texts{"", "m", "kN"}));
    EXPECT_EQ(layout.formats, (Texts{"", "0.0", ""}));
    EXPECT_EQ(layout.footer, "Note 1\r\nNote  2\r\n");
  }
  EXPECT_EQ(modReportTables::OutTblKey("TVQ MAST LOADING DISTRIBUTED"), "MAST LOADING DISTRIBUTED");
  EXPECT_EQ(modReportTables::OutTblKey("TORVALE LOADING CONCENTRATED"), "TORVALE LOADING");
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(LayoutFile, MissingFilesKeysAndUnreadableEntries) {
  EXPECT_EQ(ReadOutTblConfig(prompter, platform::FromPath(folder.path()), "T", "G", "I", layout), -1);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"File " + platform::FromPath(folder.path() / "outtbls.txt") + " not found."});

  std::size_t before = prompter.texts().size();
  EXPECT_EQ(read(kExposure, "WIND LOADING"), -2);
  EXPECT_TRUE(toldSince(before).empty());

  struct Case {
    const char* why;
    std::string file;
    const char* units = "I";
  };
  const Case cases[] = {
      {"a count that is not a number", "T\r\nx,1,1\r\nA{1}\r\nft\r\n\\ql\r\n0\r\n"},
      {"a heading without its braces", "T\r\n1,1,1\r\nA\r\nft\r\n\\ql\r\n0\r\n"},
      {"a heading number that is not a number", "T\r\n1,1,1\r\nA{x}\r\nft\r\n\\ql\r\n0\r\n"},
      {"a line of fewer cells", "T\r\n1,2,1\r\nA{1},B{2}\r\nft\r\n\\ql,\\ql\r\n0,0\r\n"},
      {"a metric unit missing in a metric project", "T\r\n1,1,1\r\nA{1}\r\nft;\r\n\\ql\r\n0\r\n", "M"},
  };
  for (const Case& c : cases) {
    before = prompter.texts().size();
    EXPECT_EQ(read(c.file, "t", "G", c.units), -1) << c.why;
    EXPECT_EQ(toldSince(before), std::vector<std::string>{"Error: Can't find configuration information for: t"}) << c.why;
  }
}
