// The program folder's outtbls.txt as built: the entries written by hand read back with the counts
// the report relies on, and every entry of the file readable in both unit systems.
#include "build_paths.h"
#include "out_table_layout.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using modReportTables::OutTblLayout;
using modReportTables::ReadOutTblConfig;

int16_t readDelivered(ScriptedPrompter& prompter, std::string_view key, OutTblLayout& layout,
                      std::string_view standard = "G", std::string_view units = "I") {
  return ReadOutTblConfig(prompter, PROGRAM_DATA_DIR, key, standard, units, layout);
}

// The title lines of the file: the first line, and each line after an entry's format and footer.
std::vector<std::string> titleLines() {
  // Binary mode keeps the carriage returns that the loop below checks for; a text-mode read drops
  // them on Windows.
  std::ifstream in(std::string(PROGRAM_DATA_DIR) + "/outtbls.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> titles;
  for (size_t l = 0; l + 1 < lines.size();) {
    titles.push_back(lines[l]);
    int heads = 0, columns = 0, units = 0;
    // A count that cannot be read stays 0, so the walk goes on and the failure names the title.
    EXPECT_EQ(std::sscanf(lines[l + 1].c_str(), "%d,%d,%d", &heads, &columns, &units), 3) << lines[l];
    // Two lines for the title and counts, then the heading rows, the unit rows, the alignments and
    // the formats. Counts of 2,3,1 give 2 + 2 + 1 + 2 = 7 lines; the column count adds none.
    l += 2 + static_cast<size_t>(heads + units + 2);
    while (l < lines.size() && lines[l].starts_with("/@")) ++l;
  }
  return titles;
}

}  // namespace

TEST(DeliveredLayouts, TheEntriesWrittenByHandReadAsTheReportNeedsThem) {
  struct Case {
    // The key is what the report asks for, the title the line it must land on: the origin prefix
    // falls away, and MAST LOADING DISTRIBUTED lands on MAST LOADING, while the same key with TVQ
    // keeps its last word.
    const char* key;
    const char* title;
    int heads, columns;
  };
  const Case cases[] = {
      {"TVQ EXPOSURE FACTORS", "EXPOSURE FACTORS", 2, 3},
      {"MST MAST GEOMETRY", "MAST GEOMETRY", 2, 7},
      {"POL ANTENNA ROTATIONS", "ANTENNA ROTATIONS", 1, 7},
      {"FORCES IN MAST LEGS x3", "FORCES IN MAST LEGS x3", 2, 5},
      {"FORCES IN MAST LEGS x4", "FORCES IN MAST LEGS x4", 2, 6},
      {"FORCES IN MAST DIAGONALS x3", "FORCES IN MAST DIAGONALS x3", 2, 5},
      {"FORCES IN MAST DIAGONALS x4", "FORCES IN MAST DIAGONALS x4", 2, 6},
      {"FORCES IN MAST HORIZONTALS x3", "FORCES IN MAST HORIZONTALS x3", 2, 5},
      {"FORCES IN MAST HORIZONTALS x4", "FORCES IN MAST HORIZONTALS x4", 2, 6},
      {"FORCES IN HORIZONTAL BRACING x3", "FORCES IN HORIZONTAL BRACING x3", 2, 5},
      {"FORCES IN HORIZONTAL BRACING x4", "FORCES IN HORIZONTAL BRACING x4", 2, 6},
      {"MAST LOADING DISTRIBUTED", "MAST LOADING", 2, 9},
      {"TVQ MAST LOADING CONCENTRATED", "MAST LOADING CONCENTRATED", 2, 9},
      {"TVQ MAST LOADING DISTRIBUTED", "MAST LOADING DISTRIBUTED", 2, 9},
      {"TORVALE LOADING CONCENTRATED", "TORVALE LOADING", 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ScriptedPrompter prompter;
    OutTblLayout layout;
    ASSERT_EQ(readDelivered(prompter, c.key, layout), 0);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(layout.title, c.title);
    EXPECT_EQ(layout.HeaderRowCount, c.heads);
    EXPECT_EQ(layout.ColCount, c.columns);
  }
  // LOAD FACTORS takes the load case's gust option into heading cell [3][7].
  ScriptedPrompter prompter;
  OutTblLayout factors;
  ASSERT_EQ(readDelivered(prompter, "LOAD FACTORS", factors), 0);
  // Rows and cells count from 1 behind an empty slot 0, so cell [3][7] needs four rows and eight
  // cells. The assertion ends the test before header[3] could be read out of range.
  ASSERT_GE(factors.header.size(), 4u);
  EXPECT_GE(factors.header[3].size(), 8u);
  // Factors have no unit: every cell of the unit row is empty, the last one too.
  ASSERT_EQ(factors.units.size(), 2u);
  for (std::size_t c = 1; c < factors.units[1].size(); ++c) EXPECT_EQ(factors.units[1][c], "") << c;
  // The worked entry's variants and units.
  OutTblLayout exposure;
  ASSERT_EQ(readDelivered(prompter, "TVQ EXPOSURE FACTORS", exposure, "C12", "M"), 0);
  EXPECT_EQ(exposure.header[1][2], "Ce");
  EXPECT_EQ(exposure.units[1][3], "kPa");
  EXPECT_EQ(exposure.footer, "Pressures include the gust factor.\r\n");
}

TEST(DeliveredLayouts, EveryEntryIsFoundByItsTitleAndReadsInBothUnitSystems) {
  const std::vector<std::string> titles = titleLines();
  // Without titles the loop below would pass having checked nothing.
  ASSERT_FALSE(titles.empty());
  std::set<std::string> seen;
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    // Lookups ignore case and fold some loading titles, as TORVALE LOADING CONCENTRATED to TORVALE
    // LOADING. Titles are compared in that form, since two that differ only in case would answer
    // to one key.
    std::string key = modReportTables::OutTblKey(title);
    for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(seen.insert(key).second) << "a second entry of the title";
    for (const char* units : {"I", "M"}) {
      ScriptedPrompter prompter;
      OutTblLayout layout;
      // An expectation rather than an assertion, so one unreadable entry does not hide those after
      // it.
      EXPECT_EQ(readDelivered(prompter, title, layout, "G", units), 0);
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    }
  }
}

