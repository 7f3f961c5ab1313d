// The Word report command over a small project window: its trees and report workbooks built by
// the test, a layout file of one table, the document read back from its package.
#include "report_fixture.h"
#include "file_test.h"
#include "word_report_command.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_wait_dialog.h"
#include "table_tree.h"
#include "workbook.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using report_test::All;
using report_test::Package;

namespace {

const std::string kDisplacementLayout =
    "MAST DISPLACEMENTS\r\n"
    "1,2,1\r\n"
    "Elevation{1},Sway{2}\r\n"
    "ft;m,in;mm\r\n"
    "\\ql,\\qr\r\n"
    "0.0,0.00\r\n"
    "END\r\n";

class WordReportCommandTest : public report_test::ReportTest {
protected:
  void SetUp() override {
    folder.write("outtbls.txt", kDisplacementLayout);
    win.prjName = "Mast 1";
    win.PrjWorkspace = platform::FromPath(folder.path());
    win.PrjTowerType = 1;
    win.txtPrjTitle = " North Ridge ";
    // The input tree: its two groups without tables and one load case.
    TableTree& input = win.tvTables;
    input.Add("TOWER STRUCTURE", "TOWER STRUCTURE");
    input.Add("APPURTENANCES", "APPURTENANCES");
    TreeNode& inputCases = input.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
    input.Add(&inputCases, tvwChild, {}, "1-\"A\"").SetTag(1);
    // The results tree: two load cases of one table each.
    TableTree& results = win.tvLoadsRep;
    results.Add("DATA INPUT", "DATA INPUT").SetTag(0);
    TreeNode& cases = results.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
    cases.SetTag(-1);
    for (std::int16_t n = 1; n <= 2; ++n) {
      TreeNode& lc = results.Add(&cases, tvwChild, {}, std::to_string(n) + "-\"" + char('A' + n - 1) + "\"");
      lc.SetTag(n);
      results.Add(&lc, tvwChild, {}, "MAST DISPLACEMENTS").SetTag(n);
    }
    win.RepLCTitles = {"WIND  0 DEG", "ICE"};
    win.RepLCNOfItrs = {0, 30, 31};
    win.bvLCTbls.resize(1);
    win.bvLCRepTbls.resize(3);
    for (std::int16_t n = 1; n <= 2; ++n) {
      Workbook& book = win.bvLCRepTbls[static_cast<std::size_t>(n - 1)];
      book.SetNumSheets(1);
      book.SetSheetName(1, "LOAD_C" + std::to_string(n) + "*MAST DISPLACEMENTS");
      book.SetFixedRows(1);
      book.SetTextRC(2, 1, "10");
      book.SetTextRC(2, 2, std::to_string(n));
      book.SetMaxRow(2);
    }
  }
  void view(std::size_t button) {
    for (ViewButton& b : win.btnSelTblView) b.Tag = "0";
    win.btnSelTblView[button - 1].Tag = "1";
  }
  void run() { GenerateTORVALEERWordReport(win, command); }
  // The project's document as the file system names it, and as the program does.
  std::filesystem::path documentFile(const char* suffix) const {
    return folder.path() / ("Mast 1" + std::string(suffix));
  }
  std::string document(const char* suffix) const { return platform::FromPath(documentFile(suffix)); }
  std::vector<std::string> blocks(const char* suffix) const {
    const Package package(documentFile(suffix));
    return report_test::BodyBlocks(package.xml("word/document.xml").child("w:body"));
  }

  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ScriptedWaitDialog wait;
  std::vector<std::string> opened;
  WordReportCommand command{{report, platform::FromPath(folder.path())}, wait, [this](const std::string& p) { opened.push_back(p); }};
};

bool Has(const std::vector<std::string>& blocks, const std::string& text) {
  return std::find(blocks.begin(), blocks.end(), text) != blocks.end();
}

}  // namespace

// With no table checked the command asks first; No leaves everything as it was, Yes in the loads
// view gives the project block, the input groups and per loading condition its title, without
// its calculated loads. The document is reopened as it is until the check marks change.
TEST_F(WordReportCommandTest, TheLoadsDocumentWrittenAnewAtEachCommand) {
  view(2);
  prompter.answerQuestion(PromptAnswer::No);
  run();
  EXPECT_EQ(prompter.texts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(documentFile("_loads.docx")));
  EXPECT_TRUE(opened.empty());

  prompter.answerQuestion(PromptAnswer::Yes);
  run();
  ASSERT_EQ(opened, std::vector<std::string>{document("_loads.docx")});
  EXPECT_EQ(prompter.texts().back(), "The report was written to " + document("_loads.docx") + ".");
  std::vector<std::string> text = blocks("_loads.docx");
  for (const char* heading : {"Project Information", "Data Input", "Tower Structure", "Appurtenances",
                              "Calculated Loads", "Loading Condition 1-\"A\"", "Loading Condition 2-\"B\"", "WIND 0 DEG"})
    EXPECT_TRUE(Has(text, heading)) << heading;
  EXPECT_EQ(std::count(text.begin(), text.end(), "<table>"), 1) << "the project information only: no parameters of U";
  EXPECT_FALSE(wait.isOpen());

  // The marks as they were, another title in the window: the document shows the project as it is.
  win.RepLCTitles[0] = "WIND 90 DEG";
  prompter.answerQuestion(PromptAnswer::Yes);
  run();
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(Has(blocks("_loads.docx"), "WIND 90 DEG"));
  // A mark more: the checked table in it.
  win.tvLoadsRep.Item("LOADING CONDITIONS").Child()->Child()->Checked = true;
  run();
  text = blocks("_loads.docx");
  EXPECT_EQ(std::count(text.begin(), text.end(), "<table>"), 2);
  EXPECT_EQ(opened.size(), 3u);
}

// A results tree that a run left empty: both documents are written with what they have, the
// loading conditions and the analysis input left out, and opened; no error.
TEST_F(WordReportCommandTest, AnEmptyResultsTreeStillGivesBothDocuments) {
  win.tvLoadsRep.Clear();
  for (const std::size_t button : {2u, 3u}) {
    view(button);
    prompter.answerQuestion(PromptAnswer::Yes);
    run();
  }
  // The two questions of no table ticked, each answered by the document's place.
  EXPECT_EQ(prompter.texts().size(), 4u) << prompter.texts().back();
  ASSERT_EQ(opened, (std::vector<std::string>{document("_loads.docx"), document("_analysis.docx")}));
  EXPECT_TRUE(Has(blocks("_loads.docx"), "Calculated Loads"));
  const std::vector<std::string> analysis = blocks("_analysis.docx");
  EXPECT_TRUE(Has(analysis, "Results Of Analysis"));
  EXPECT_FALSE(Has(analysis, "Data Input"));
}

// The loads document holds every input table of the structure, also those the tree nests under a
// heading that is a table itself (the panels under the mast geometry) and under a heading without
// a sheet (the connections); such a heading asks for no layout of its own.
TEST_F(WordReportCommandTest, TheLoadsDocumentHoldsTheNestedInputTables) {
  const char* const kTables[] = {"LATTICE MAST GEOMETRY", "LATTICE PANEL GEOMETRY", "WELD LINES"};
  std::string layouts = kDisplacementLayout;
  for (const char* title : kTables)
    layouts += std::string(title) + "\r\n1,2,1\r\nA{1},B{2}\r\nft;m,in;mm\r\n\\ql,\\qr\r\n0.0,0.00\r\nEND\r\n";
  folder.write("outtbls.txt", layouts);
  win.bvGenTbls.SetNumSheets(3);
  for (int k = 0; k < 3; ++k) {
    win.bvGenTbls.SetSheet(k + 1);
    win.bvGenTbls.SetSheetName(k + 1, kTables[k]);
    win.bvGenTbls.SetFixedRows(1);
    win.bvGenTbls.SetTextRC(2, 1, std::to_string(10 * (k + 1)));
    win.bvGenTbls.SetTextRC(2, 2, "1");
    win.bvGenTbls.SetMaxRow(2);
  }
  TableTree& input = win.tvTables;
  TreeNode& structure = input.Item("TOWER STRUCTURE");
  TreeNode& geometry = input.Add(&structure, tvwChild, "LATTICE MAST GEOMETRY", "LATTICE MAST GEOMETRY");
  input.Add(&geometry, tvwChild, {}, "LATTICE PANEL GEOMETRY").SetTag(0);
  TreeNode& connections = input.Add(&structure, tvwChild, "COMPONENTS & CONNECTIONS", "COMPONENTS & CONNECTIONS");
  input.Add(&connections, tvwChild, {}, "WELD LINES").SetTag(0);
  view(2);
  prompter.answerQuestion(PromptAnswer::Yes);
  run();
  EXPECT_EQ(prompter.texts().size(), 2u) << prompter.texts().back();
  const std::vector<std::string> text = blocks("_loads.docx");
  for (const char* title : kTables) EXPECT_TRUE(Has(text, title)) << title;
  EXPECT_EQ(std::count(text.begin(), text.end(), "<table>"), 4) << "the project information and the three tables";
}

// A guyed-mast load case of 31 iterations gets its count and the warning in place of its tables;
// one of 30 gets its checked table.
TEST_F(WordReportCommandTest, TheAnalysisDocumentOfAGuyedMast) {
  view(3);
  for (TreeNode* lc = win.tvLoadsRep.Item("LOADING CONDITIONS").Child(); lc; lc = lc->Next()) lc->Child()->Checked = true;
  run();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The report was written to " + document("_analysis.docx") + "."});
  ASSERT_EQ(opened, std::vector<std::string>{document("_analysis.docx")});
  const std::vector<std::string> text = blocks("_analysis.docx");
  const std::string blanks(28, ' ');
  EXPECT_TRUE(Has(text, "Results Of Analysis"));
  EXPECT_TRUE(Has(text, "Loading Condition 1-\"A\"" + blanks + "30 Iterations"));
  EXPECT_TRUE(Has(text, "Loading Condition 2-\"B\"" + blanks + "31 Iterations"));
  EXPECT_EQ(std::count(text.begin(), text.end(), "<table>"), 2) << "project information and load case 1's table";
  const auto second = std::find(text.begin(), text.end(), "Loading Condition 2-\"B\"" + blanks + "31 Iterations");
  ASSERT_NE(second, text.end());
  EXPECT_EQ(std::count(second, text.end(), "<table>"), 0);
}

// Without the layout file the command says so and makes nothing.
TEST_F(WordReportCommandTest, NoLayoutFileNoDocument) {
  std::filesystem::remove(folder.file("outtbls.txt"));
  view(2);
  win.tvLoadsRep.Item("LOADING CONDITIONS").Child()->Child()->Checked = true;
  run();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Report can't be generated due to missing configuration file."});
  EXPECT_FALSE(std::filesystem::exists(documentFile("_loads.docx")));
  EXPECT_TRUE(opened.empty());
}

// A self-supporting tower: no iteration text; the maxima from the report workbook after the last
// load case, their torsion resistors from the group numbered after it; a checked table under a
// loading group goes in as ticked.
TEST_F(WordReportCommandTest, MaximaTorsionResistorsAndGroups) {
  view(3);
  win.PrjTowerType = 2;
  TableTree& tree = win.tvLoadsRep;
  TreeNode& lc1 = *tree.Item("LOADING CONDITIONS").Child();
  TreeNode& loading = tree.Add(&lc1, tvwChild, {}, "MAST LOADING");
  loading.SetTag(1);
  TreeNode& grouped = tree.Add(&loading, tvwChild, {}, "MAST DISPLACEMENTS");
  grouped.SetTag(1);
  grouped.Checked = loading.Checked = true;
  TreeNode& maxima = tree.Add("MAXIMUM RESULTS", "MAXIMUM RESULTS");
  maxima.SetTag(3);
  tree.Add(&maxima, tvwChild, {}, "MAST DISPLACEMENTS").SetTag(3);
  maxima.Child()->Checked = true;
  TreeNode& resistors = tree.Add(&maxima, tvwChild, "3TORSION RESISTORS", "TORSION RESISTORS");
  resistors.SetTag(3);
  TreeNode& at120 = tree.Add(&resistors, tvwChild, {}, " AT 120.00 FT");
  at120.SetTag(3);
  TreeNode& effect = tree.Add(&at120, tvwChild, {}, "MAST DISPLACEMENTS");
  effect.Tag = "3 @120";
  effect.Checked = true;
  Workbook& maxBook = win.bvLCRepTbls[2];
  maxBook.SetNumSheets(2);
  for (std::int32_t s = 1; s <= 2; ++s) {
    maxBook.SetSheetName(s, s == 1 ? "LOAD_C3*MAST DISPLACEMENTS" : "MAST DISPLACEMENTS @120");
    maxBook.SetSheet(s);
    maxBook.SetFixedRows(1);
    maxBook.SetTextRC(2, 1, s == 1 ? "30" : "120");
    maxBook.SetTextRC(2, 2, "9");
    maxBook.SetMaxRow(2);
  }
  // The loading group's table alone ticked: the group's own tick does not count.
  loading.Checked = false;
  run();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The report was written to " + document("_analysis.docx") + "."});
  const std::vector<std::string> text = blocks("_analysis.docx");
  EXPECT_TRUE(Has(text, "Loading Condition 1-\"A\""));
  EXPECT_TRUE(Has(text, "Maximum Results"));
  EXPECT_TRUE(Has(text, "Torsion Resistor  At 120.00 Ft Elevation"));
  // The project information, load case 1's table under its loading group, the maxima's table and
  // the resistor's.
  EXPECT_EQ(std::count(text.begin(), text.end(), "<table>"), 4);
  const Package package(documentFile("_analysis.docx"));
  const std::vector<pugi::xml_node> tables = All(package.xml("word/document.xml").child("w:body"), "w:tbl");
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(report_test::CellTexts(tables[1]).back().back(), "1.00");
  EXPECT_EQ(report_test::CellTexts(tables[2]).back().front(), "30.0");
  EXPECT_EQ(report_test::CellTexts(tables[3]).back().front(), "120.0");
}

namespace {

// A loading condition's heading, not its line in the table of contents (which ends in a tab and
// the page).
bool isConditionHeading(const std::string& block) {
  return block.starts_with("Loading Condition ") && block.find('\t') == std::string::npos;
}

// Looks at the document on disk as each loading condition begins: how many loading conditions the
// last save holds.
class SaveWatch : public ScriptedWaitDialog {
public:
  explicit SaveWatch(std::filesystem::path path) : path_(std::move(path)) {}
  std::map<std::string, long> saved;

protected:
  void repaint(const State& s) override {
    ScriptedWaitDialog::repaint(s);
    const std::string prefix = "Writing Loading Condition ";
    if (!s.message.starts_with(prefix)) return;
    std::set<std::string> conditions;
    if (std::filesystem::exists(path_)) {
      const Package package(path_);
      for (const std::string& b : report_test::BodyBlocks(package.xml("word/document.xml").child("w:body")))
        if (isConditionHeading(b)) conditions.insert(b);
    }
    saved[s.message.substr(prefix.size())] = static_cast<long>(conditions.size());
  }

private:
  std::filesystem::path path_;
};

}  // namespace

// A long report is saved after every eleventh loading condition, so that a failure later keeps what
// was written; the finished document holds them all.
TEST_F(WordReportCommandTest, ALongReportIsSavedAfterTheEleventhAndTheTwentySecondLoadingCondition) {
  const int count = 25;
  TreeNode& cases = win.tvLoadsRep.Item("LOADING CONDITIONS");
  for (std::int16_t n = 3; n <= count; ++n) win.tvLoadsRep.Add(&cases, tvwChild, {}, std::to_string(n) + "-\"C\"").SetTag(n);
  win.RepLCTitles.resize(count, "WIND");
  win.bvLCRepTbls.resize(count + 1);
  win.tvLoadsRep.Item("LOADING CONDITIONS").Child()->Child()->Checked = true;
  view(2);
  SaveWatch watch(documentFile("_loads.docx"));
  WordReportCommand watched{{report, platform::FromPath(folder.path())}, watch, [this](const std::string& p) { opened.push_back(p); }};
  GenerateTORVALEERWordReport(win, watched);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The report was written to " + document("_loads.docx") + "."});
  ASSERT_EQ(watch.saved.size(), static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    const int expected = n <= 11 ? 0 : n <= 22 ? 11 : 22;
    EXPECT_EQ(watch.saved[std::to_string(n) + "-\"" + (n <= 2 ? std::string(1, char('A' + n - 1)) : "C") + "\""], expected)
        << "as condition " << n << " begins";
  }
  const std::vector<std::string> text = blocks("_loads.docx");
  const std::set<std::string> conditions(text.begin(), text.end());
  EXPECT_EQ(std::count_if(conditions.begin(), conditions.end(),
                          isConditionHeading),
            count);
}
