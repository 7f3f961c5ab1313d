// The guy editor's sheets and files: what a sheet writes, byte by byte, what a file reads back as, and
// both files loaded and saved together.

#include "guy_db_sheet.h"

#include "database_files.h"
#include "file_test.h"
#include "guy_database_file.h"
#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "refused_files.h"
#include "scripted_prompter.h"
#include "tx_line_file.h"
#include "tx_line_names.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Guy = std::array<const char*, 8>;

// Cells go in through SetEntryRC as text, and an entry such as "0.25" reads back through NumberRC
// as 0.25. The grid counts rows and columns from 1, the containers from 0, hence the two
// subtractions.
void fill(Workbook& grid, const std::vector<Guy>& rows) {
  grid.SetMaxRow(static_cast<std::int32_t>(rows.size()));
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r)
    for (std::int32_t c = 1; c <= 8; ++c) grid.SetEntryRC(r, c, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
}

// Joins column 1 from top to bottom with a semicolon after each row, so one comparison checks the
// order and the row count together. A blank type leaves a bare semicolon.
std::string guyTypes(const Workbook& grid) {
  std::string t;
  for (std::int32_t r = 1; r <= grid.MaxRow(); ++r) t += grid.TextRC(r, 1) + ";";
  return t;
}

struct GuySheets : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  Workbook grid;
  GuySheets() { grid.SetMaxCol(8); }
  // A file that cannot be read comes back as "missing", which keeps it apart from one that is
  // there but holds nothing and comes back as "".
  std::string bytes(const char* name) const { return platform::ReadWholeFile(dir.file(name), General::kGuyDatabase).bytes.value_or("missing"); }
};

TEST_F(GuySheets, ASheetIsWrittenSortedOneRecordARowBlankRowsToo) {
  fill(grid, {{"EHS", "0.5", "26.9", "0.517", "0.15", "2.5", "3.5", "1.2E-5"},
              {"", "", "", "", "", "", "", ""},
              {"EHS", "0.25", "6.65", "0.121", "0.0356", "29000", "24000", "1.2E-5"},
              {"BB", "0.5", "9", "1", "1", "1", "1", "-1E-6"}});
  ASSERT_TRUE(WriteGuyDBFile(grid, platform::FromPath(dir.path() / "guyinfoI.db"), 0));
  EXPECT_EQ(guyTypes(grid), "BB;EHS;EHS;;") << "the grid shows the order written, the blank row last";
  EXPECT_EQ(grid.NumberRC(2, 2), 0.25);
  const std::string file = bytes("guyinfoI.db");
  // A header of 40 bytes and four records of 40: 40 + 4 * 40 = 200. With state 0 passed in, the
  // header is all zeros.
  ASSERT_EQ(file.size(), 200u);
  EXPECT_EQ(file.substr(0, 40), std::string(40, '\0'));
  const auto records = refdb::decodeGuyRecords(file);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(std::string(records[0].Db_Guy_type, 6), "BB    ");
  // The unary plus makes a plain value of the field, so the macro's reference parameters do not
  // bind to the field inside the record.
  EXPECT_FLOAT_EQ(+records[0].Db_Guy_thexp, -1e-6f);
  EXPECT_EQ(+records[2].Db_Guy_emod, 2);         // 2.5 to the even neighbour
  EXPECT_EQ(+records[2].Db_Guy_prestr_emod, 4);  // 3.5 likewise
  EXPECT_EQ(std::string(records[3].Db_Guy_type, 6), "      ");  // the blank row
  EXPECT_EQ(+records[3].Db_Guy_diam, 0);
  // The last six bytes of a record are blanks. The header shifts the records by 40, so for k = 0
  // these are bytes 74 to 79 of the file.
  for (std::size_t k = 0; k < records.size(); ++k) EXPECT_EQ(file.substr(40 * (k + 1) + 34, 6), "      ");
}

TEST_F(GuySheets, AFileReadsBackRoundedAsItsColumnsShowIt) {
  std::vector<refdb::GuyEntry> guys = {{"EHSLONG", 0.123456f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.23456e-5f},
                                       {"BB", 0.5f, 9, 1, 1, 1, 1, 0}};
  std::string file = refdb::encodeGuyDatabase(guys);
  const std::int32_t header = 7;
  // The state is the first four bytes of the header; 7 is patched in here and must come back
  // through the reader's state argument.
  std::memcpy(file.data(), &header, sizeof header);
  dir.write("guyinfoI.db", file);
  std::int32_t state = 0;
  ReadGuyDBFile(grid, platform::FromPath(dir.path() / "guyinfoI.db"), state, prompter);
  EXPECT_EQ(state, 7);
  ASSERT_EQ(grid.MaxRow(), 2);
  EXPECT_EQ(guyTypes(grid), "BB;EHSLON;");  // sorted; the type field holds six characters
  // Diameters are kept to four decimals, 0.123456 becoming 0.1235, and the expansion coefficient
  // to four significant digits. The exact comparison would fail on a float merely widened to
  // double.
  EXPECT_EQ(grid.NumberRC(2, 2), 0.1235);
  EXPECT_EQ(grid.NumberRC(2, 8), 1.235e-5);
  EXPECT_EQ(grid.FormattedTextRC(2, 6), "29000");
  EXPECT_TRUE(prompter.prompts().empty());

  // No cap on the records: a thousand guys go and come back.
  Workbook many;
  many.SetMaxCol(8);
  many.SetMaxRow(1000);
  // Types G0 to G9 get a hundred rows each. G9 holds the diameters 9, 19 and so on up to 999, and
  // sorts into rows 901 to 1000.
  for (std::int32_t r = 1; r <= 1000; ++r) {
    many.SetTextRC(r, 1, "G" + std::to_string(r % 10));
    many.SetNumberRC(r, 2, r);
  }
  ASSERT_TRUE(WriteGuyDBFile(many, platform::FromPath(dir.path() / "guyinfoM.db"), 0));
  Workbook back;
  back.SetMaxCol(8);
  ReadGuyDBFile(back, platform::FromPath(dir.path() / "guyinfoM.db"), state, prompter);
  EXPECT_EQ(back.MaxRow(), 1000);
  EXPECT_EQ(back.NumberRC(1000, 2), 999);  // the last of type G9, sorted by diameter

  // An empty sheet makes an empty file, which changes nothing when read.
  Workbook empty;
  // State 5 is not stored: without rows not even the header is written, and the thousand records
  // already in the file are gone. The read below therefore leaves both state 3 and the two rows
  // loaded earlier.
  ASSERT_TRUE(WriteGuyDBFile(empty, platform::FromPath(dir.path() / "guyinfoM.db"), 5));
  EXPECT_EQ(bytes("guyinfoM.db"), "");
  state = 3;
  ReadGuyDBFile(grid, platform::FromPath(dir.path() / "guyinfoM.db"), state, prompter);
  EXPECT_EQ(state, 3);
  EXPECT_EQ(grid.MaxRow(), 2);
}

// A pipe, or a file far larger than any database, in the place of the guy and the line databases:
// the sheets say which file and why, the lookups find nothing, all at once and the sheet as it was.
TEST_F(GuySheets, WhatIsNoDatabaseIsRefusedAtOnce) {
  const std::string guys = platform::FromPath(dir.path() / "guyinfoI.db"), lines = platform::FromPath(dir.path() / "TxlineI.db");
  fill(grid, {{"EHS", "0.5", "26.9", "0.517", "0.15", "2.5", "3.5", "1.2E-5"}});
  // Runs both sheet readers and both lookups on whatever now stands at the two paths. The prompter
  // keeps its earlier messages, so only the latest is compared after each read. The lookups take
  // no prompter and report by their result alone.
  const auto expectRefused = [&](const std::string& guysWhy, const std::string& linesWhy) {
    const auto started = std::chrono::steady_clock::now();
    std::int32_t state = 7, mark = 7;
    ReadGuyDBFile(grid, guys, state, prompter);
    EXPECT_EQ(prompter.texts().back(), "File " + guys + " " + guysWhy);
    ReadTxLineFile(grid, lines, mark, prompter);
    EXPECT_EQ(prompter.texts().back(), "Database source " + lines + " " + linesWhy + ".");
    std::vector<g_structures::GuyDBRecord> records;
    EXPECT_FALSE(General::ReadGuyDatabase(platform::FromPath(dir.path()), "guyinfoI.db", records));
    std::vector<std::string> names;
    EXPECT_FALSE(General::ReadTxLineDBNames(platform::FromPath(dir.path()), "I", names));
    // One second covers all four calls; waiting for a writer on the pipe or reading two gigabytes
    // through would overrun it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(state + mark, 14);
    EXPECT_EQ(guyTypes(grid), "EHS;");
  };
  {
    // The inner block ends the pipes' lifetime before the sparse files take over the same paths.
    platform_test::UnwrittenPipe guysPipe(platform::ToPath(guys)), linesPipe(platform::ToPath(lines));
    expectRefused("is not a regular file", "is not a regular file");
    EXPECT_FALSE(guysPipe.waitedOn());
    EXPECT_FALSE(linesPipe.waitedOn());
  }
  // The shift is done in uintmax_t because 2 << 30 is 2147483648, one more than a 32-bit int can
  // hold.
  platform_test::MakeSparseFile(platform::ToPath(guys), std::uintmax_t{2} << 30);
  platform_test::MakeSparseFile(platform::ToPath(lines), std::uintmax_t{2} << 30);
  expectRefused("is larger than any guy database file (16 MB)",
                "is larger than any transmission line database file (16 MB)");
}

TEST_F(GuySheets, BothFilesLoadAndSaveWithTheirStates) {
  dir.write("guyinfoI.db", refdb::encodeGuyDatabase(std::vector<refdb::GuyEntry>{{"EHS", 0.25f, 6.65f}}));
  grid.SetNumSheets(2);
  std::int32_t imperial = 9, metric = 9;
  LoadGuyDBFiles(grid, platform::FromPath(dir.path()), imperial, metric, prompter);
  // Only the imperial file exists, so exactly one message is due. The assertion also guards the
  // index into prompts() below.
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"File " + platform::FromPath(dir.path() / "guyinfoM.db") + " is not found"});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(imperial, 0);
  EXPECT_EQ(metric, 0);
  EXPECT_EQ(grid.Sheet(), 1);
  EXPECT_EQ(grid.TextRC(1, 1), "EHS");
  EXPECT_TRUE(grid.BlankSRC(2, 1, 1));

  imperial = metric = 2;
  // Saving has to visit both sheets, so the metric one is selected first to show that the
  // selection is put back afterwards.
  grid.SetSheet(2);
  ASSERT_TRUE(SaveGuyDBFiles(grid, platform::FromPath(dir.path()), imperial, metric));
  EXPECT_EQ(grid.Sheet(), 2);
  EXPECT_EQ(imperial, 0);
  EXPECT_EQ(metric, 0);
  EXPECT_EQ(bytes("guyinfoM.db"), "");
  EXPECT_EQ(bytes("guyinfoI.db").size(), 80u);

  // A folder that cannot take the files: told by the result, the states stay.
  imperial = metric = 2;
  EXPECT_FALSE(SaveGuyDBFiles(grid, platform::FromPath(dir.path() / "no such folder"), imperial, metric));
  EXPECT_EQ(imperial, 2);
}

}  // namespace
