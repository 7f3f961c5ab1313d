/*
 * Checks the pair of log files a project check leaves in the edition folder, byte for byte. Start
 * either replaces both files with fresh headers or, for a silent check, deletes them; the write
 * calls then append a block to the text log and a fixed-size record to the binary one. The tests
 * read the files after the logs are closed, by Close or by the destructor, so that buffered output
 * has reached the disk.
 */
#include "check_error_logs.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "temp_folder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// With the date fixed, the first line of the text log is always "3/7/2026", month first and
// without leading zeros.
struct FixedClock : Clock {
  LocalTime now() const override { return LocalTime{.year = 2026, .month = 3, .day = 7}; }
};

// The record as the binary log holds it, built from the format's description byte by byte.
std::string RecordBytes(std::int32_t lc, std::int32_t sheet, std::int32_t row, std::int32_t col,
                        const std::string& msg) {
  // Four 32-bit numbers, low byte first, and 160 message characters make 176 bytes; 28 is stored
  // as 1C 00 00 00.
  std::string out;
  for (std::int32_t v : {lc, sheet, row, col})
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  out += msg.substr(0, 160);
  // The size is capped before the subtraction because it is unsigned: for a message of 200
  // characters, 160 - 200 would wrap to a huge count instead of giving no padding.
  out.append(160 - std::min<std::size_t>(msg.size(), 160), ' ');
  return out;
}

class CheckLogsTest : public ::testing::Test {
protected:
  CheckLogsTest() : win(prompter, catalogue) {
    win.prjName = "Mast: North";
    win.txtPrjTitle = "Site 12";
  }
  CheckLogPaths paths() const { return CheckLogFiles(edition()); }
  std::string edition() const { return folder.str(); }

  // The window is built from the prompter and the catalogue, so both must stay declared before it;
  // members are constructed in this order and destroyed in reverse.
  TempFolder folder;
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win;
  FixedClock clock;
};

TEST_F(CheckLogsTest, OnePairInTheEditionFolder) {
  EXPECT_EQ(paths().Text, folder.path() / "KRXERR.LOG");
  EXPECT_EQ(paths().Binary, folder.path() / "KRXBINERR.LOG");
  EXPECT_THROW(CheckLogFiles(" "), VB::Error);
}

// The inner block ends the life of the logs without a call to Close, so this also shows that the
// destructor finishes the files. The binary header is the title padded to 80 bytes, 7 + 73 here,
// with no line end.
TEST_F(CheckLogsTest, CleanReportingCheckLeavesHeaderAndTitleOnly) {
  {
    CheckErrorLogs logs;
    logs.Start(edition(), win, true, clock);
    EXPECT_TRUE(logs.IsOpen());
  }
  EXPECT_EQ(ReadBytes(paths().Text), "3/7/2026\r\nProject: Mast: North\r\nTitle: Site 12\r\n");
  EXPECT_EQ(ReadBytes(paths().Binary), "Site 12" + std::string(73, ' '));
}

TEST_F(CheckLogsTest, EmptyTitleIsEightyBlanksAndLongTitleIsCut) {
  for (const auto& [title, want] : {std::pair<std::string, std::string>{"", std::string(80, ' ')},
                                    {std::string(90, 'T'), std::string(80, 'T')}}) {
    win.txtPrjTitle = title;
    CheckErrorLogs logs;
    logs.Start(edition(), win, true, clock);
    logs.Close();
    EXPECT_EQ(ReadBytes(paths().Binary), want);
    EXPECT_EQ(ReadBytes(paths().Text), "3/7/2026\r\nProject: Mast: North\r\nTitle: " + title + "\r\n");
  }
}

// After a silent Start the write calls and Close must do nothing; a write that opened its file on
// demand would bring back a log that was just deleted.
TEST_F(CheckLogsTest, SilentCheckDeletesBothAndCreatesNone) {
  WriteBytes(paths().Text, "old");
  WriteBytes(paths().Binary, "old");
  CheckErrorLogs logs;
  logs.Start(edition(), win, false, clock);
  EXPECT_FALSE(logs.IsOpen());
  logs.WriteErrTxtLog("", "Table Name: X", "Row: 1", "Col: 1", "ERROR: y  ");
  logs.WriteErrBinLog(0, 2, 3, 1, "ERROR: y  ");
  logs.Close();
  EXPECT_FALSE(std::filesystem::exists(paths().Text));
  EXPECT_FALSE(std::filesystem::exists(paths().Binary));
}

TEST_F(CheckLogsTest, ErrorsAppendBlocksAndRecordsInOrder) {
  // The 200 characters stay whole in the text log, while the binary record keeps the first 160.
  const std::string longMsg = "ERROR: " + std::string(193, 'x');  // 200 characters
  {
    CheckErrorLogs logs;
    logs.Start(edition(), win, true, clock);
    // a cell of a project-wide table
    logs.WriteErrTxtLog("", "Table Name: GUY GEOMETRY", "Row: 3", "Col: 2", "ERROR: Bad  ");
    logs.WriteErrBinLog(0, 4, 5, 2, "ERROR: Bad  ");
    // load case 28, a message longer than a record holds
    logs.WriteErrTxtLog(LoadCaseText(28), "Table Name: WIND LOADING", "Row: 1", "Col: 3", longMsg);
    logs.WriteErrBinLog(28, 2, 3, 3, longMsg);
    // the whole table: the table text alone, row and column 0
    logs.WriteErrTxtLog("   ", "Table Name: LATTICE MAST MATERIALS", "", "",
                        "ERROR: Mandatory Table! No Data!");
    logs.WriteErrBinLog(0, 6, 0, 0, "ERROR: Mandatory Table! No Data!");
  }
  EXPECT_EQ(ReadBytes(paths().Text),
            "3/7/2026\r\nProject: Mast: North\r\nTitle: Site 12\r\n"
            " \r\nTable Name: GUY GEOMETRYRow: 3Col: 2\r\nERROR: Bad  \r\n"
            " \r\nLoad Case: AB\r\nTable Name: WIND LOADINGRow: 1Col: 3\r\n" + longMsg + "\r\n"
            " \r\nTable Name: LATTICE MAST MATERIALS\r\nERROR: Mandatory Table! No Data!\r\n");
  const std::string bin = ReadBytes(paths().Binary);
  // An 80-byte header and three records of 176 bytes put the records at offsets 80, 256 and 432.
  ASSERT_EQ(bin.size(), 80u + 3 * 176u);
  EXPECT_EQ(bin.substr(80, 176), RecordBytes(0, 4, 5, 2, "ERROR: Bad  "));
  EXPECT_EQ(bin.substr(256, 176), RecordBytes(28, 2, 3, 3, longMsg.substr(0, 160)));
  EXPECT_EQ(bin.substr(432, 176), RecordBytes(0, 6, 0, 0, "ERROR: Mandatory Table! No Data!"));
}

TEST_F(CheckLogsTest, EveryCheckReplacesTheSharedPair) {
  frmPelmora other(prompter, catalogue);
  other.prjName = "Other";
  other.txtPrjTitle = "Other site";
  CheckErrorLogs logs;
  logs.Start(edition(), other, true, clock);
  logs.WriteErrBinLog(0, 2, 3, 1, "ERROR: other  ");
  logs.WriteErrBinLog(0, 2, 4, 1, "ERROR: other  ");
  logs.Close();
  logs.Start(edition(), win, true, clock);
  logs.WriteErrBinLog(0, 2, 3, 1, "ERROR: mine  ");
  logs.Close();
  const std::string bin = ReadBytes(paths().Binary);
  // One record after the header proves that the second Start emptied the file; appending to the
  // first check's log would have left its two records in place.
  ASSERT_EQ(bin.size(), 80u + 176u);
  EXPECT_EQ(bin.substr(0, 7), "Site 12");
  EXPECT_NE(ReadBytes(paths().Text).find("Project: Mast: North"), std::string::npos);
  // A silent check of the other project leaves no log behind.
  logs.Start(edition(), other, false, clock);
  EXPECT_FALSE(std::filesystem::exists(paths().Binary));
  EXPECT_FALSE(std::filesystem::exists(paths().Text));
}

TEST_F(CheckLogsTest, UnwritableFolderIsAnAccessError) {
  CheckErrorLogs logs;
  // The error is caught by hand because its number matters as well as its type: 75 is Visual
  // Basic's path/file access error.
  try {
    logs.Start((folder.path() / "missing").string(), win, true, clock);
    FAIL() << "no error";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 75);
  }
  EXPECT_FALSE(logs.IsOpen());
}

TEST(CheckLogWriters, LoadCaseLettersAndPadding) {
  EXPECT_EQ(LoadCaseText(1), "Load Case: A");
  EXPECT_EQ(LoadCaseText(27), "Load Case: AA");
  EXPECT_EQ(PadOrCut("ab", 4), "ab  ");
  EXPECT_EQ(PadOrCut("abcdef", 4), "abcd");
  std::ostringstream failed;
  // A stream in a bad state drops output without throwing by default, so the writers have to test
  // the state themselves to raise the error.
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(WriteErrTxtLog(failed, "", "T", "", "", "m"), VB::Error);
  EXPECT_THROW(WriteErrBinLog(failed, 0, 0, 0, 0, "m"), VB::Error);
}

}  // namespace
