/*
 * Builds small projects row by row, exports them with CreateInputF and compares the file's bytes,
 * once also reading it back with LoadDATFile. add() picks the table by its index in the project's
 * table list, and read() opens the file in binary so that the line ends are compared too. The last
 * two tests make the export fail, first through a missing folder and then through each file call
 * in turn.
 */
#include "dat_writer.h"

#include "add_record.h"
#include "dat_reader.h"
#include "failing_calls.h"
#include "file_test.h"
#include "small_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A failed ASSERT returns from this helper only, so the test that called it runs on.
void add(SmallProject& p, Workbook& book, std::int32_t lc, std::size_t record, std::vector<CellValue> values,
         const std::string& comment = {}) {
  ASSERT_EQ(AddRecordToTbl(p.win, book, lc, values, comment, p.win.TblInfoList[record], false, false, 0, 0), 0);
}

std::string read(const std::string& path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CreateInputF, WritesTheTablesLineByLine) {
  SmallProject p("writer", "U", 2);
  p.win.PrjOMFormat = 1;
  add(p, p.win.bvGenTbls, 0, 0, {1.5, 2.0, std::string("'QUOTED")}, "row note");
  // The blank first cell stands in a number column, so the line comes out as 0,7,B.
  add(p, p.win.bvGenTbls, 0, 0, {std::monostate{}, 7.0, std::string("B")});
  add(p, p.win.bvGenTbls, 0, 6, {1.0, 1.0});  // SUPPRESS PRINTING - LOADING CALCULATIONS ends the project part
  for (std::int16_t n = 1; n <= 2; ++n) p.services.AddLoadCaseToPrj(p.win, n, "U", 2, "I");
  // Set after the load cases are made, since each AddLoadCaseToPrj appends an empty title. The
  // blank first title is written as No Title, although that case has no filled table.
  p.win.LCTitles = {"  ", "Wind 90"};
  add(p, p.win.bvLCTbls[1], 2, 7, {90.0, 100.0, 0.0, 0.0, 0.0});
  add(p, p.win.bvLCTbls[1], 2, 9, {1.0, 2.0});  // INITIAL DISPLACEMENTS: not written for U and C
  const std::string path = platform::FromPath(p.dir / "out.DAT");
  std::string failure;
  ASSERT_TRUE(CreateInputF(p.win, p.wait, "Mast title", path, failure));
  EXPECT_EQ(failure, "");
  EXPECT_EQ(read(path),
            "Mast title\r\n"
            "U,1\r\n"
            "TEST TABLE\r\n"
            "1.5,2,QUOTED    /row note\r\n"
            "0,7,B\r\n"
            "No Title\r\n"
            "Wind 90\r\n"
            "WIND LOADING\r\n"
            "90,100,0,0,0\r\n");
  // The apostrophe went from the sheet as well.
  EXPECT_EQ(p.general("TEST TABLE").front(), "1.5|2|QUOTED|row note");
  EXPECT_FALSE(p.wait.isOpen());
}

TEST(CreateInputF, SuppressPrintingIsRenamedForUAndC) {
  SmallProject p("suppress", "C", 1);
  add(p, p.win.bvGenTbls, 0, 1, {3.0, 4.0});
  p.services.AddLoadCaseToPrj(p.win, 1, "C", 1, "I");
  p.win.LCTitles = {"Case"};
  Workbook& lc = p.win.bvLCTbls[0];
  General::AddTblSheet(p.prompter, lc, p.win.TblInfoList[6], 1, "C", 0, 0);
  add(p, lc, 1, 6, {1.0, 0.0});
  const std::string path = platform::FromPath(p.dir / "out.DAT");
  std::string failure;
  ASSERT_TRUE(CreateInputF(p.win, p.wait, "T", path, failure));
  EXPECT_EQ(read(path), "T\r\nC,0\r\nWHOLE TABLE\r\n3,4\r\nCase\r\nSUPPRESS PRINTING\r\n1,0\r\n");
  SmallProject back("suppress_back", "C", 1);
  std::string title;
  bool result = false;
  // The reader's load cases get their sheets from this list, so without the record the shortened
  // title SUPPRESS PRINTING would have no sheet to land in.
  back.services.loadCaseTables.push_back(back.win.TblInfoList[6]);
  LoadDATFile(back.win, back.services, back.wait, path, title, "C", "I", 0, result);
  EXPECT_EQ(back.loadCase(1, "SUPPRESS PRINTING - LOADING CALCULATIONS"), (std::vector<std::string>{"1|0|"}));
}

TEST(CreateInputF, AFileThatCannotBeWrittenFailsNamingTheFile) {
  SmallProject p("unwritable");
  const std::string path = (p.dir / "no" / "such" / "out.DAT").string();
  std::string failure;
  EXPECT_FALSE(CreateInputF(p.win, p.wait, "T", path, failure));
  EXPECT_EQ(failure.rfind("The file " + path + " was not saved: ", 0), 0u) << failure;
  EXPECT_FALSE(p.wait.isOpen());
}

// An export over an earlier one, with each of its file calls failing in turn as a full or failing
// disk fails them: the earlier file stays byte for byte, nothing is left beside it, and the failure
// names the file and the cause.
TEST(CreateInputF, EveryFailingFileCallKeepsTheEarlierExport) {
  SmallProject p("failing");
  add(p, p.win.bvGenTbls, 0, 1, {3.0, 4.0});
  const std::filesystem::path path = p.dir / "out.DAT";
  const std::string earlier = "Earlier\r\nU,0\r\n";
  bool written = false;
  std::string failure;
  // The three steps belong to each failing call: put the earlier file back, export over it, judge
  // the outcome.
  const std::int64_t calls = platform_test::EveryCallFailing(
      [&] { std::ofstream(path, std::ios::binary) << earlier; },
      [&] { written = CreateInputF(p.win, p.wait, "T", platform::FromPath(path), failure); },
      [&](const platform_test::FailedCall& f) {
        // f.told marks a failure the export has to report. Otherwise the export succeeds in spite
        // of the failed call, and the new file must be complete.
        EXPECT_EQ(written, !f.told);
        if (f.told) {
          EXPECT_EQ(read(platform::FromPath(path)), earlier);
          EXPECT_EQ(failure.rfind("The file " + platform::FromPath(path) + " was not saved: " + f.cause, 0), 0u) << failure;
        } else {
          EXPECT_EQ(read(platform::FromPath(path)), "T\r\nU,0\r\nWHOLE TABLE\r\n3,4\r\n");
          EXPECT_EQ(failure, "");
        }
        // One entry means out.DAT alone: the file written beside it is gone whether the export
        // failed or not.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.dir), {}), 1);
        EXPECT_FALSE(p.wait.isOpen());
      });
  EXPECT_GE(calls, 4) << "the write, close, fsync and rename are checked calls";
}

}  // namespace
