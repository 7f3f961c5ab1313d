// The Word reports of a typed guyed mast, run with the stand-in programs: "Report Loads" in the
// calculated-loads view writes the loads document with the input tables and the ticked results,
// says where and opens it, and writes it anew at every press; "Report Results" in the analysis view
// writes the analysis document with each loading condition's iterations. As LibreOffice Writer lays
// them out, every ticked table is there, no heading word breaks and the header shows the logo.
#include "guyed_mast.h"
#include "file_test.h"
#include "guyed_output.h"

#include "package_reader.h"
#include "pelmora_view.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"
#include "rendered_test/rendered_pages.h"

#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using report_test::BodyBlocks;
using report_test::CellTexts;
using report_test::Package;

namespace {

// The loads of two load cases at the panel points: per row a code and six loads; and load case 1's
// loads distributed on the mast between elevations 5 and 6: eight reals a row.
void WritePanelLoads(const fs::path& to) {
  ladrix_test::RecordFileBuilder file;
  file.project(kGuyedOutputStandard, 1, 'I', false);
  const std::int32_t cases[] = {file.addLoadCase("WIND 0 DEG"), file.addLoadCase("ICE")};
  file.addLoadCase("LAST");
  for (int n = 0; n < 2; ++n) {
    ladrix_test::Bytes row;
    row.i32(1);
    for (int k = 1; k <= 6; ++k) row.f32(static_cast<float>(10 * (n + 1) + k));
    ladrix_test::writeLoadingOutput(file, cases[n], ladrix_test::LoadingOutput::PanelPoints, {row.str()});
  }
  std::vector<std::string> mast;
  for (float from : {5.0F, 6.0F}) {
    ladrix_test::Bytes row;
    for (int k = 0; k < 8; ++k) row.f32(from + static_cast<float>(k));
    mast.push_back(row.str());
  }
  ladrix_test::writeLoadingOutput(file, cases[0], ladrix_test::LoadingOutput::MastDistributed, {mast[0], mast[1]});
  file.writeTo(to.string());
}

// Every word of the heading rows of the document's tables.
std::set<std::string> HeadingWords(const Package& package) {
  std::set<std::string> words;
  for (pugi::xml_node row : report_test::All(package.xml("word/document.xml").child("w:body"), "w:tr")) {
    if (!row.child("w:trPr").child("w:tblHeader")) continue;
    for (pugi::xml_node t : report_test::All(row, "w:t")) {
      std::istringstream in(t.text().get());
      for (std::string w; in >> w;) words.insert(w);
    }
  }
  return words;
}

// The document as LibreOffice Writer lays it out: every heading word whole on its page, every
// title there, and the logo of the header on every page.
void ReadsRightInWriter(const fs::path& document, const fs::path& work, const std::vector<std::string>& titles) {
  if (!rendered_test::ToolsInstalled()) return;
  std::string why;
  const auto pages = rendered_test::RenderedPages::Render(document, work, why);
  ASSERT_TRUE(pages) << why;
  const std::set<std::string> words = HeadingWords(Package(document));
  EXPECT_FALSE(words.empty());
  for (const std::string& word : words) EXPECT_TRUE(pages->HasWord(word)) << document.filename() << ": " << word;
  for (const std::string& title : titles) EXPECT_GT(pages->PageOf(title), 0) << document.filename() << ": " << title;
  for (int page = 1; page <= pages->PageCount(); ++page)
    EXPECT_EQ(pages->ListedImagesPerPage()[static_cast<std::size_t>(page - 1)], 1) << "the logo on page " << page;
}

// The table node of that text under the load case's node ticked with the mouse and the space bar.
void Tick(QTreeWidget& tree, int loadCase, const QString& table) {
  QTreeWidgetItem* conditions = tree.findItems("LOADING CONDITIONS", Qt::MatchExactly).value(0);
  ASSERT_NE(conditions, nullptr);
  ASSERT_LT(loadCase - 1, conditions->childCount());
  QTreeWidgetItem* lc = conditions->child(loadCase - 1);
  QTreeWidgetItem* item = nullptr;
  for (int k = 0; k < lc->childCount(); ++k)
    if (lc->child(k)->text(0) == table) item = lc->child(k);
  ASSERT_NE(item, nullptr) << table.toStdString();
  tree.scrollToItem(item);
  // An item is as wide as its column, which may reach beyond the pane.
  const QPoint at = tree.visualItemRect(item).intersected(tree.viewport()->rect()).center();
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(tree.currentItem(), item);
  QTest::keyClick(tree.viewport(), Qt::Key_Space);
  ASSERT_EQ(item->checkState(0), Qt::Checked);
}

// A document's body: its paragraphs' texts and "<table>" for each table, and its tables' cells.
struct Body {
  explicit Body(const fs::path& document) : package(document) {
    const pugi::xml_node body = package.xml("word/document.xml").child("w:body");
    blocks = BodyBlocks(body);
    tables = report_test::All(body, "w:tbl");
  }
  // Where the paragraph of that text stands from a block on; blocks.size() when it does not.
  std::size_t find(const std::string& text, std::size_t from = 0) const {
    for (std::size_t b = from; b < blocks.size(); ++b)
      if (blocks[b] == text) return b;
    return blocks.size();
  }
  // The paragraphs of those texts, each found after the one before: their blocks, blocks.size()
  // from the first one missing on.
  std::vector<std::size_t> inOrder(const std::vector<std::string>& texts) const {
    std::vector<std::size_t> at;
    for (const std::string& text : texts) at.push_back(find(text, at.empty() ? 0 : at.back()));
    return at;
  }
  bool found(std::size_t block) const { return block < blocks.size(); }
  // The cells of the table right after the paragraph at that block.
  std::vector<std::vector<std::string>> tableAfter(std::size_t paragraph) const {
    if (paragraph + 1 >= blocks.size() || blocks[paragraph + 1] != "<table>") return {};
    const auto before =
        std::count(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(paragraph), std::string("<table>"));
    return CellTexts(tables.at(static_cast<std::size_t>(before)));
  }
  Package package;
  std::vector<std::string> blocks;
  std::vector<pugi::xml_node> tables;
};

// The numbers of a row's last cells.
std::vector<double> LastNumbers(const std::vector<std::string>& row, std::size_t count) {
  std::vector<double> numbers;
  for (std::size_t c = row.size() - std::min(count, row.size()); c < row.size(); ++c)
    numbers.push_back(std::stod(row[c]));
  return numbers;
}


}  // namespace

TEST(WordReportJourney, TheReportButtonsWriteTheLoadsAndTheAnalysisDocuments) {
  Journey j("TORVALEER", {"pelmo", "Kavelinq"});
  const fs::path workspace = j.root() / "Masts";
  frmPelmora* made = CheckedGuyedMast(j, workspace, "Mast W");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  frmPelmoraView* shown = j.ViewOf(win);
  ASSERT_NE(shown, nullptr);
  const fs::path prepared = j.root() / "prepared";
  fs::create_directories(prepared);
  WritePanelLoads(prepared / "loads.PLM");
  WriteGuyedOutput(prepared / "guyed.TVQ");
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&](const std::string& path) { opened.push_back(path); };

  ASSERT_EQ(RunWithStandIn(j, "mnuRunPelmora", "errlog\nend\noutput\nLOADS OF MAST W\nend\ncopy " +
                                                  (prepared / "loads.PLM").string() + "\t" +
                                                  (workspace / "Mast W.PLM").string() + "\n"),
            std::vector<std::string>{"Process Completed."});
  QTest::mouseClick(Journey::ButtonOf(*shown, "Calculated Loads"), Qt::LeftButton);
  QTreeWidget& tree = *shown->ReportTree();
  ASSERT_TRUE(tree.isVisible());
  Tick(tree, 1, "LOADS AT PANEL POINTS");
  // The mast's loads ticked as a group: its distributed loads go in.
  Tick(tree, 1, "MAST LOADING");

  // The loads document: the project, the input tables with the typed rows, per loading condition
  // its title and the ticked tables.
  const fs::path loads = workspace / "Mast W_loads.docx";
  const std::string written = "The report was written to " + platform::FromPath(loads) + ".";
  std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Loads"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{written});
  EXPECT_EQ(opened, std::vector<std::string>{platform::FromPath(loads)});
  {
    const Body body(loads);
    const std::vector<std::size_t> at =
        body.inOrder({"Project Information", "Data Input", "Tower Structure", "LATTICE PANEL GEOMETRY",
                      "MATERIAL PROPERTIES", "Appurtenances", "Guy Information", "GUY GEOMETRY",
                      "Calculated Loads", "Loading Condition 1-\"A\"", "WIND 0 DEG", "MAST LOADING",
                      "LOADS AT PANEL POINTS", "Loading Condition 2-\"B\"", "ICE"});
    ASSERT_TRUE(body.found(at.back())) << "the parts of the loads document in their order";
    const std::size_t geometry = at[3], materials = at[4], guys = at[7], mast = at[11], panel = at[12], lc2 = at[13];
    const auto guyRows = body.tableAfter(guys);
    ASSERT_FALSE(guyRows.empty());
    EXPECT_EQ(std::stod(guyRows.back().front()), 20) << "the typed guy's elevation";
    // The typed panels, which the tree shows under the mast geometry's heading.
    const auto sections = body.tableAfter(geometry);
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.back().front(), "A");
    EXPECT_FALSE(body.found(body.find("LOADS AT PANEL POINTS", lc2))) << "load case 2's table is not ticked";
    // The typed material row, and the loads the loading program left.
    const auto typed = body.tableAfter(materials);
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(LastNumbers(typed.back(), 6), (std::vector<double>{1, 29000, 490, 65, 50, 0.0000065}));
    const auto loadsAt = body.tableAfter(panel);
    ASSERT_FALSE(loadsAt.empty());
    EXPECT_EQ(LastNumbers(loadsAt.back(), 6), (std::vector<double>{11, 12, 13, 14, 15, 16}));
    // The mast's loads distributed from elevation 5 to 6.
    const auto mastRows = body.tableAfter(mast);
    ASSERT_GE(mastRows.size(), 2u);
    EXPECT_EQ(std::stod(mastRows[mastRows.size() - 2][1]), 5);
    EXPECT_EQ(std::stod(mastRows.back()[1]), 6);
  }
  ReadsRightInWriter(loads, j.root(), {"MAST LOADING", "LOADS AT PANEL POINTS"});

  // Again with the ticks as they were: the document written anew from the project as it is.
  const auto written1 = fs::last_write_time(loads) - std::chrono::hours(1);
  fs::last_write_time(loads, written1);
  mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Loads"));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{written});
  EXPECT_EQ(opened, std::vector<std::string>(2, platform::FromPath(loads)));
  EXPECT_NE(fs::last_write_time(loads), written1);

  // A tick more: load case 2's table in it too.
  Tick(tree, 2, "LOADS AT PANEL POINTS");
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Loads"));
  EXPECT_EQ(opened, std::vector<std::string>(3, platform::FromPath(loads)));
  {
    const Body body(loads);
    const std::size_t panel = body.find("LOADS AT PANEL POINTS", body.find("Loading Condition 2-\"B\""));
    const auto loadsAt = body.tableAfter(panel);
    ASSERT_FALSE(loadsAt.empty());
    EXPECT_EQ(LastNumbers(loadsAt.back(), 6), (std::vector<double>{21, 22, 23, 24, 25, 26}));
  }

  // The analysis document, after the question of no table ticked: each loading condition's
  // iterations in its heading, the warning in place of the tables of the one that did not settle.
  ASSERT_EQ(RunWithStandIn(j, "mnuRunAnalysis", "errlog\nend\noutput\nANALYSIS OF MAST W\nend\ncopy " +
                                                   (prepared / "guyed.TVQ").string() + "\t" +
                                                   (workspace / "Mast W.TVQ").string() + "\n"),
            std::vector<std::string>{"Process Completed."});
  QTest::mouseClick(Journey::ButtonOf(*shown, "Analysis Results"), Qt::LeftButton);
  j.AnswerNext(PromptAnswer::Yes);
  mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Report Results"));
  const fs::path analysis = workspace / "Mast W_analysis.docx";
  EXPECT_EQ(j.ToldSince(mark), (std::vector<std::string>{
                                   "No Tables Selected. Use the check box beside a table name to include it in the "
                                   "final report.\r\n\r\nWould you like to continue?",
                                   "The report was written to " + platform::FromPath(analysis) + "."}));
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened.back(), platform::FromPath(analysis));
  {
    const Body body(analysis);
    const std::string blanks(28, ' ');
    const std::vector<std::size_t> at = body.inOrder(
        {"Project Information", "Results Of Analysis", "Loading Condition 1-\"A\"" + blanks + "12 Iterations",
         "WIND 0 DEG", "Loading Condition 2-\"B\"" + blanks + "31 Iterations", "ICE", "WARNING",
         "MAST displacements DO NOT match GUY displacements within the specified TOLERANCE."});
    ASSERT_TRUE(body.found(at.back())) << "the parts of the analysis document in their order";
    EXPECT_EQ(body.find("WARNING"), at[6]) << "no warning for the loading condition that settled";
  }
  ReadsRightInWriter(analysis, j.root(), {"Results Of Analysis", "WARNING"});
}
