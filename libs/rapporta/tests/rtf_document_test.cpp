// The report file on a project written with the loading-file library: its head byte for byte,
// the refusals before anything is written, and the store left as the report found it.

#include "ladrixc/ladrixc.h"
#include "report_project.h"
#include "rtf_document.h"
#include "style_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Opening words shared by the table rows in the header and the footer; kSides adds invisible left
// and right borders to each cell.
const std::string kRow = "\\trowd\\trgaph0\\trhdr\\trrh0\\trleft0\\trpaddl110\\trpaddfl3\\trpaddr110\\trpaddfr3";
const std::string kSides = "\\clbrdrl\\brdrs\\brdrnone \\clbrdrr\\brdrs\\brdrnone ";

}  // namespace

// Follows the whole call order: open, document properties, content, close. The head is compared as
// one exact string, so any change to fonts, styles, margins or page rows has to be repeated in the
// expected text below.
TEST_F(ReportFile, HeadAndCloseByteForByte) {
  ASSERT_EQ(modRTF::OpenRTFfile(state, 1), 0);
  // Set before AddRTFDocProp, which writes the font table: Courier New must appear there as \f3,
  // the font used by style 2.
  state.TableDataFont.Name = "Courier New";
  ASSERT_EQ(modRTF::AddRTFDocProp(state), 0);
  ASSERT_EQ(modRTF::AddParagraphToRTFfile(state, "Report", "Head2", 2, 28), 0);
  ASSERT_EQ(modRTF::AddParBreaks(state, 2), 0);
  // A negative count is not an error; the call still returns 0.
  EXPECT_EQ(modRTF::AddParBreaks(state, -1), 0);
  ASSERT_EQ(modRTF::AddPageBreak(state), 0);
  EXPECT_FALSE(fs::exists(fs::path(refs.text()) / "Site 7.rtf"));  // written beside it until closed
  ASSERT_EQ(modRTF::CloseRTFfile(state), 0);

  // Builds one expected stylesheet entry. Only a style with a border rule also carries the tab
  // stops, which here are the footer and header styles 5 and 6.
  auto style = [](int n, const char* name, int font, const std::string& rule = {}) {
    return "{\\s" + std::to_string(n) + "\\ql" + kCommon + rule + (rule.empty() ? "" : kTabs) + "\\f" +
           std::to_string(font) + " " + name + ";}\r\n";
  };
  // The title cut to 78 characters before its braces and backslash are escaped; the client cleaned.
  const std::string title = std::string(40, 'T') + "\\{x\\}\\\\y" + std::string(33, 'Z');
  // Unescaped, the title has 40 + 5 + 33 = 78 characters, the five being {x}\y; the backslashes
  // added afterwards do not count towards the cut. The footer is a row of two cells, with right
  // edges at 8000 and 10656 and a visible line on top.
  const std::string footer = "{\\footer" + kRow + "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrnone " + kSides +
                             "\\cellx8000" + "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrnone " + kSides +
                             "\\cellx10656" + "\\pard\\plain\\intbl {\\pard\\plain \\f1 " + title + "}\\ql\\s5\\cell" +
                             "\\pard\\plain\\intbl {\\pard\\plain \\f1 { Page }  {\\field{\\*\\fldinst { PAGE }}} of "
                             "{\\field{\\*\\fldinst { NUMPAGES }}}}\\qr\\s5\\cell\\row}\r\n";
  // Mirrors the footer with the same cell edges, but the visible line is at the bottom and the
  // cells use style 6.
  const std::string header = "{\\header \\pard\\plain " + kRow + "\\clbrdrt\\brdrs\\brdrnone \\clbrdrb\\brdrs\\brdrw10 " +
                             kSides + "\\cellx8000" + "\\clbrdrt\\brdrs\\brdrnone \\clbrdrb\\brdrs\\brdrw10 " + kSides +
                             "\\cellx10656" + "\\pard\\plain\\intbl {\\pard\\plain \\f1 ACME \\{West\\} \\\\ Tower Co" +
                             "}\\ql\\s6\\cell" + "\\pard\\plain\\intbl {\\pard\\plain \\f1  {\\field{\\*\\fldinst {  DATE }}}}"
                             "\\qr\\s6\\cell\\row}\r\n";
  const std::string want =
      "{\\rtf1\r\n"
      "\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1033\\margl900\\margr700\\margb550\\margt700\\footery300"
      "\\headery250\r\n"
      "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\fprq2\\fcharset0 Times New Roman;}"
      "{\\f2\\fprq2\\fcharset0 Times New Roman;}{\\f3\\fprq2\\fcharset0 Courier New;}"
      "{\\f4\\fprq2\\fcharset0 Times New Roman;}}\r\n"
      "{\\stylesheet \r\n" +
      style(0, "MyNormal", 0) + style(1, "Head2", 2) + style(2, "TableData", 3) + style(3, "TableHeading", 1) +
      style(4, "FreeText", 4) + style(5, "MyFooter", 0, "\\brdrt\\brdrs\\brdrw10") +
      style(6, "MyHeader", 0, "\\brdrb\\brdrs\\brdrw10") + "}\r\n" + footer + header + "\\viewkind1\\uc1\r\n";
  const std::string text = report();
  // This has to stop the test on a mismatch: with a report shorter than the head, the substr below
  // would throw.
  ASSERT_EQ(text.substr(0, want.size()), want);
  // A paragraph, two breaks, a page break and the closing brace follow.
  const std::string tail = text.substr(want.size());
  EXPECT_NE(tail.find("Report"), std::string::npos);
  EXPECT_TRUE(tail.ends_with("\\par\r\n\\par\r\n\\page\r\n}\r\n")) << tail;
  // Closing gives the finished file its final name and has it opened once, under its full path.
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(refs.dir().path() / "Site 7.rtf")});
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(fs::exists(fs::path(refs.text()) / "Site 7.rtf.part"));
}

TEST_F(ReportFile, AnOldReportIsReplacedAndAnEmptyNameIsInspectionReport) {
  // The old text is longer than the new report, so writing over it in place would leave a tail
  // that the exact comparison below detects.
  std::ofstream(fs::path(refs.text()) / "InspectionReport.rtf") << "old report that is longer than the new head";
  state.ReportFileName.clear();
  // Without the document properties the file holds just the opening line and the closing brace.
  // The default name is also written back into the state.
  ASSERT_EQ(modRTF::OpenRTFfile(state, 1), 0);
  EXPECT_EQ(state.ReportFileName, "InspectionReport");
  ASSERT_EQ(modRTF::CloseRTFfile(state), 0);
  // Binary reading keeps the CR LF pairs, so the comparison covers the line ends too.
  std::ifstream in(fs::path(refs.text()) / "InspectionReport.rtf", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\\rtf1\r\n}\r\n");
}

// Covers a missing workspace, a missing project path, two report names that contain a path
// separator, and a project file that does not exist. Each gives -1 and exactly one message.
TEST_F(ReportFile, RefusalsWriteNothing) {
  struct Case {
    std::string workspace, project, name, message;
  } const cases[] = {
      {"", projectText, "Site 7", "Location of the data file is not specified.\r\nReport generator can't continue."},
      {folderText, "", "Site 7", "Location of the data file is not specified.\r\nReport generator can't continue."},
      {folderText, projectText, "../Site 7",
       "The report file name ../Site 7 is not a file name of the workspace.\r\nReport generator can't continue."},
      {folderText, projectText, "a\\b",
       "The report file name a\\b is not a file name of the workspace.\r\nReport generator can't continue."},
      {folderText, platform::FromPath(refs.dir().path() / "missing.BRV"), "Site 7",
       "The project file " + platform::FromPath(refs.dir().path() / "missing.BRV") +
           " could not be read.\r\nReport generator can't continue."},
  };
  for (const auto& c : cases) {
    messages.clear();
    // A new state for each case keeps an earlier refusal from affecting the next one. The
    // application path is always filled in, so the cause lies in the fields the case sets.
    ReportState s;
    s.WorkspaceDirectory = c.workspace;
    s.BRVProjectFilePath = c.project;
    s.BrevantholeAppPath = folderText;
    s.ReportFileName = c.name;
    EXPECT_EQ(modRTF::OpenRTFfile(s, 1), -1) << c.name;
    EXPECT_EQ(texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(modRTF::WriteStrToRTF(s, "x"), -1);  // nothing is open to write to
  }
  // Neither the report nor its .part file may exist, so a refusal comes before any file is
  // created.
  EXPECT_FALSE(fs::exists(fs::path(refs.text()) / "Site 7.rtf"));
  EXPECT_FALSE(fs::exists(fs::path(refs.text()) / "Site 7.rtf.part"));
}

// The loading-file library holds its open project outside the report state. Opening a report must
// therefore refuse with one message when a project is already open, and must not replace or close
// it.
TEST_F(ReportFile, AStoreAlreadyOpenIsLeftAlone) {
  const std::string other = refs.file("other.BRV");
  const std::string folder = refs.text();
  ASSERT_EQ(createCLadrix(other.c_str(), folder.c_str(), folder.c_str(), "I", 0, 0, 0, 0, "I", 0), 0);
  SetDataValidate(1);
  ASSERT_EQ(WriteProjectTitle("Other project"), 0);
  EXPECT_EQ(modRTF::OpenRTFfile(state, 1), -1);
  EXPECT_EQ(texts().size(), 1u);
  // The store still answers for the other project.
  char title[81] = {};
  ASSERT_EQ(ReadProjectTitle(title), 0);
  // Only the 13 characters of the title are compared; whatever follows them in the buffer is
  // ignored.
  EXPECT_EQ(std::string(title).substr(0, 13), "Other project");
}
