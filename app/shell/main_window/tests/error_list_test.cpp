/*
 * Drives the error strip's two log loaders and its double-click handler against real files in a
 * scratch folder and a project window held in memory. A host that records calls and a scripted
 * prompter take the place of the shell, so a test can read back what was shown, clicked, scrolled
 * or told. The loading tests write a log, load it and read the strip's grid. The navigation tests
 * skip the file, put one row of numbers in the grid and double-click it.
 */
#include "error_list.h"

#include "check_error_logs.h"
#include "file_test.h"
#include "fixed_catalogue.h"
#include "scratch_folder.h"
#include "scripted_prompter.h"
#include "table_tree.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct RecordingHost : ErrorListHost {
  void SetStripVisible(bool v) override { visible = v; }
  void SetStripTitle(std::string_view t) override { title = t; }
  void ShowProjectWindow(frmPelmora& w) override { shown = &w; }
  void ScrollToCursor(frmPelmora&, Workbook& g) override { scrolled = &g; }
  // Two nodes of the test tree share the text "DISCRETE APPURTENANCES", so the index is kept with
  // it: "@3" would be load case 1's node, "@5" is load case 3's.
  void ClickNodeExtern(frmPelmora&, TreeNode& n) override { clicked = n.Text + "@" + std::to_string(n.Index()); }
  bool visible = false;
  std::string title, clicked;
  frmPelmora* shown = nullptr;
  Workbook* scrolled = nullptr;
};

struct ErrorList : ::testing::Test {
  void SetUp() override { dir = ScratchFolder("errlist"); }
  void TearDown() override { fs::remove_all(dir); }
  // The stream is a temporary, so the file is flushed and closed before its path is returned.
  // Binary mode keeps the CR LF pairs and the record bytes as given.
  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return platform::FromPath(dir / name);
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> v;
    for (std::int32_t r = 1; r <= strip.bkError.MaxRow(); ++r) v.push_back(strip.bkError.TextRC(r, 1));
    return v;
  }
  // Load case 3 with its nodes; project-wide "TOWER GEOMETRY" on sheet 1, "GUY GEOMETRY" on 2.
  void project() {
    // Sheet 2 gets three fixed rows, which makes row 4 its first data row.
    win.bvGenTbls.SetNumSheets(2);
    win.bvGenTbls.SetSheetName(1, "TOWER GEOMETRY");
    win.bvGenTbls.SetSheetName(2, "GUY GEOMETRY");
    win.bvGenTbls.SetSheet(2);
    win.bvGenTbls.SetFixedRows(3);
    win.bvGenTbls.SetMaxRow(8);
    // The resize must come before the reference below is taken, since a later one could move the
    // workbooks and leave it dangling. Load case 3 is index 2.
    win.bvLCTbls.resize(3);
    Workbook& lc3 = win.bvLCTbls[2];
    lc3.SetNumSheets(2);
    lc3.SetSheetName(1, "LOAD_C3*WIND LOADING");
    lc3.SetSheetName(2, "LOAD_C3*DISCRETE APPURTENANCES");
    lc3.SetSheet(2);
    lc3.SetFixedRows(2);
    lc3.SetMaxRow(9);
    lc3.SetMaxCol(6);
    win.bkLCTbls.Attach(lc3.Handle());
    win.tvTables.Add("g", "GUY GEOMETRY");
    win.tvTables.Add("l1", "1-\"A\"");
    win.tvTables.Add("d1", "DISCRETE APPURTENANCES");
    win.tvTables.Add("l3", "3-\"C\"");
    win.tvTables.Add("d3", "DISCRETE APPURTENANCES");
  }
  // Columns 2 to 5 of the strip hold load case, sheet, row and column; column 1, the message, is
  // left alone. The row is also selected, because the double-click works from the selection.
  void row(std::int32_t lc, std::int32_t sheet, std::int32_t r, std::int32_t c) {
    strip.bkError.SetMaxRow(1);
    for (std::int32_t k = 0; k < 4; ++k) strip.bkError.SetNumberRC(1, 2 + k, std::array{lc, sheet, r, c}[k]);
    strip.bkError.SetSelection(1, 1, 1, 1);
  }

  fs::path dir;
  RecordingHost host;
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  // win and strip are constructed from members above them, and members are built in declaration
  // order, so host, prompter and catalogue must stay first.
  frmPelmora win{prompter, catalogue};
  ErrorListStrip strip{host, prompter};
};

TEST_F(ErrorList, BinaryLogRoundTripAndTitleOnly) {
  const std::string title(80, 'T');
  // The comma operator loads the file first and then hands messages() to the comparison. A log
  // with nothing after its 80-character title leaves one blank row, not none.
  EXPECT_EQ((strip.LoadErrorsBin(write("t.LOG", title)), messages()), std::vector<std::string>{""});

  std::ostringstream log;
  log << title;
  WriteErrBinLog(log, 3, 2, 5, 4, "Bad value");
  WriteErrBinLog(log, 0, 1, 0, 0, "Missing table");
  strip.LoadErrorsBin(write("b.LOG", log.str() + "short"));  // a torn last record is not read
  ASSERT_EQ(strip.bkError.MaxRow(), 2);
  // The message comes back at its full width of 160: the 9 characters of "Bad value" and 151
  // blanks.
  EXPECT_EQ(strip.bkError.TextRC(1, 1), "Bad value" + std::string(160 - 9, ' '));
  EXPECT_EQ(strip.bkError.NumberRC(1, 2), 3);
  EXPECT_EQ(strip.bkError.NumberRC(1, 5), 4);
  EXPECT_EQ(strip.bkError.NumberRC(2, 3), 1);
  // A log that can't be opened leaves the rows of the previous load in place.
  strip.LoadErrorsBin((dir / "missing").string());
  EXPECT_EQ(strip.bkError.MaxRow(), 2);
}

TEST_F(ErrorList, LoadsLogShowsEverySecondLine) {
  strip.LoadErrPelmora(write("ERR.LOG", "first\r\n\r\n   \r\nW_WIND too high\r\ncode\r\nE_NO GUY\r\n"
                                        "x\r\nw_lower\r\nplain1\r\nplain2\r\nodd last\r\n"));
  // Of the lines that hold text, the second, fourth, sixth and eighth become rows; the ninth has
  // no partner and gives none. The prefixes are matched by case, so "w_lower" gets no "WARNING: ".
  EXPECT_EQ(messages(), (std::vector<std::string>{"WARNING: :W_WIND too high", "ERROR: :E_NO GUY", "w_lower",
                                                  "plain2"}));
  EXPECT_EQ(strip.bkError.NumberRC(2, 2), 0);
  strip.bkError.SetSelection(1, 1, 1, 1);
  strip.ErrorDoubleClick();  // an ERR.LOG row leads nowhere
  // No project window is set in this test, so the absence of "Project Closed" shows that such a
  // row is dropped before that check.
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(host.shown, nullptr);
}

// The strip's grid is laid out again at each change of its rows: a log of many lines is laid
// out once for all of them, whichever loader reads it.
TEST_F(ErrorList, ALongLogIsLaidOutOnce) {
  struct Changes : WorkbookObserver {
    void CellsChanged(std::int32_t, const CellRange&) override { ++cells; }
    void LayoutChanged() override { ++layouts; }
    void CursorChanged() override {}
    int cells = 0, layouts = 0;
  };
  constexpr int kLines = 500;
  std::ostringstream bin, text;
  bin << std::string(80, 'T');
  for (int k = 1; k <= kLines; ++k) {
    // The load case carries k, so the last row proves that the records kept their order. The text
    // log gets two lines for each k and so ends with the same number of rows.
    WriteErrBinLog(bin, k, 2, k + 3, 4, "Bad value " + std::to_string(k));
    text << "program\r\nE_LINE " << k << "\r\n";
  }
  struct Case {
    std::string log;
    void (ErrorListStrip::*load)(const std::string&);
    std::string lastLine;
    double lastLoadCase;
  };
  const std::string lastBin = "Bad value " + std::to_string(kLines);
  for (const Case& c : {Case{bin.str(), &ErrorListStrip::LoadErrorsBin, lastBin + std::string(160 - lastBin.size(), ' '), kLines},
                        Case{text.str(), &ErrorListStrip::LoadErrPelmora, "ERROR: :E_LINE " + std::to_string(kLines), 0}}) {
    SCOPED_TRACE(c.lastLine);
    ErrorListStrip fresh{host, prompter};
    Changes changes;
    fresh.bkError.SetObserver(&changes);
    (fresh.*c.load)(write("log", c.log));
    EXPECT_EQ(changes.layouts, 1);
    // One notice for the whole block of cells, or none besides the layout notice, is accepted; one
    // for each row is not.
    EXPECT_LE(changes.cells, 1);
    ASSERT_EQ(fresh.bkError.MaxRow(), kLines);
    EXPECT_EQ(fresh.bkError.TextRC(kLines, 1), c.lastLine);
    EXPECT_EQ(fresh.bkError.NumberRC(kLines, 2), c.lastLoadCase);
    // changes is destroyed before fresh, so it is detached first; otherwise the strip's grid would
    // be left pointing at a dead observer.
    fresh.bkError.SetObserver(nullptr);
  }
}

TEST_F(ErrorList, DoubleClickGoesToTheCell) {
  project();
  strip.SetErrListForm(&win);
  row(3, 2, 5, 4);
  strip.ErrorDoubleClick();
  EXPECT_EQ(host.shown, &win);
  EXPECT_EQ(win.tclMain.Tab, 1);
  EXPECT_EQ(host.clicked, "DISCRETE APPURTENANCES@5");  // the node under load case 3
  EXPECT_EQ(win.bkLCTbls.Sheet(), 2);
  EXPECT_EQ(win.bkLCTbls.GetSelection(1), (CellRange{5, 4, 5, 4}));
  EXPECT_EQ(host.scrolled, &win.bkLCTbls);

  row(0, 2, 0, 0);  // no row, no column: the first data cell
  strip.ErrorDoubleClick();
  EXPECT_EQ(win.tclMain.Tab, 0);
  EXPECT_EQ(host.clicked, "GUY GEOMETRY@1");
  EXPECT_EQ(win.bkGenTbls.GetSelection(1), (CellRange{4, 1, 4, 1}));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(ErrorList, StaleMessagesAreRefusedWithAMessage) {
  project();
  row(3, 2, 5, 4);
  strip.ErrorDoubleClick();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Project Closed"});

  strip.SetErrListForm(&win);
  struct Case { std::int32_t lc, sheet; };
  // In turn: a load case past the three, a sheet past load case 3's two, a sheet past the
  // project-wide two, and a load case that exists but was given no sheet names and no node.
  for (const Case c : {Case{5, 1}, Case{3, 7}, Case{0, 3}, Case{2, 1}}) {
    SCOPED_TRACE(std::to_string(c.lc) + "/" + std::to_string(c.sheet));
    const auto before = prompter.prompts().size();
    host.clicked.clear();
    row(c.lc, c.sheet, 4, 1);
    strip.ErrorDoubleClick();
    EXPECT_EQ(prompter.prompts().size(), before + 1);
    EXPECT_EQ(host.clicked, "");
  }
}

}  // namespace
