// The frame of the report fills with the options the calculated-loads fill leaves unused: an input
// group, project-wide tables, load cases whose tables are skipped, maxima, and the conversion of
// every workbook at the end; steps recorded in the order they ran.
#include "report_fill.h"
#include "report_fixture.h"

#include "scripted_wait_dialog.h"

#include <algorithm>
#include <stdexcept>

namespace {

using namespace loads_test;

struct ReportFrame : LoadsReport {
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {refsFolder(), refsFolder()}};
  std::vector<std::string> steps;

  // A mast-like report of three load cases whose second is skipped, with maxima.
  ReportFill MastLike() {
    ReportFill fill{.RepType = 2, .LoadCases = 3};
    fill.TreeOfInput = [this] { steps.push_back("tree input"); };
    fill.TreeOfLoadCase = [this](std::int16_t n) { steps.push_back("tree " + std::to_string(n)); };
    fill.HasMaxima = [this] {
      steps.push_back("maxima?");
      return true;
    };
    fill.TreeOfMaxima = [this](std::int16_t m) { steps.push_back("tree maxima " + std::to_string(m)); };
    fill.ReadProjectWide = [this] {
      steps.push_back("project-wide");
      // A row appended leaves a spare row under it.
      win->bvRepTbls.SetSheet(2);
      win->bvRepTbls.SetMaxRow(win->bvRepTbls.FixedRows() + 2);
    };
    fill.LoadCaseTitle = [](std::int16_t n) { return "  CASE   " + std::to_string(n) + " "; };
    fill.ReadsLoadCase = [](std::int16_t n) { return n != 2; };
    for (const char* name : {"a", "b"})
      fill.LoadCaseReaders.push_back(
          [this, name](std::int16_t n) { steps.push_back(std::string("read ") + name + " " + std::to_string(n)); });
    fill.MaximaReaders.push_back([this](std::int16_t m) { steps.push_back("maxima " + std::to_string(m)); });
    fill.MaximaWaitText = " Maximums... ";
    fill.ConvertingLoadCase = "Converting loading - ";
    return fill;
  }
};

}  // namespace

TEST_F(ReportFrame, TreeFirstThenTablesThenMaxima) {
  Window("G", 2, 0);
  ShowReportWait(wait, "Report Results ");
  ASSERT_TRUE(FillReport(*win, context, MastLike()));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  EXPECT_EQ(steps, (std::vector<std::string>{"tree input", "tree 1", "tree 2", "tree 3", "maxima?", "tree maxima 4",
                                             "project-wide", "read a 1", "read b 1", "read a 3", "read b 3",
                                             "maxima 4"}));
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", "CASE 2", "CASE 3", "Maximum Results"}));
  ASSERT_EQ(win->bvLCRepTbls.size(), 4u);
  for (const Workbook& book : win->bvLCRepTbls) EXPECT_GT(book.NumSheets(), 1);

  // A skipped load case takes no bar units; the maxima show the value after the last load case read.
  const std::string opening = "Generating \"Report Results \"";
  EXPECT_EQ(WaitTexts(wait), (std::vector<std::string>{opening, opening + "Loading - 1", opening + "Loading - 2",
                                                   opening + "Loading - 3", opening + " Maximums... "}));
  EXPECT_EQ(wait.max(), 12 * 3 + 1);
  EXPECT_EQ(wait.value(), wait.max());
  std::vector<std::int32_t> values;
  for (const auto& s : wait.repaints())
    if (values.empty() || values.back() != s.value) values.push_back(s.value);
  EXPECT_EQ(values, (std::vector<std::int32_t>{0, 1, 13, 25, 37}));

  // The project-wide sheet loses the spare row under its row.
  win->bvRepTbls.SetSheet(2);
  EXPECT_EQ(win->bvRepTbls.MaxRow(), win->bvRepTbls.FixedRows() + 1);
}

TEST_F(ReportFrame, AMetricProjectConvertsEveryWorkbookOnceAllIsRead) {
  Window("G", 2, 0);
  win->prjUnits = "M";
  ShowReportWait(wait, "Report Results ");
  ASSERT_TRUE(FillReport(*win, context, MastLike()));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const std::vector<std::string> texts = WaitTexts(wait);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 5, texts.end()),
            (std::vector<std::string>{"Converting input data ...", "Converting loading - 1", "Converting loading - 2",
                                      "Converting loading - 3", "Converting loading - 4"}));
}

// Added to the mast report: its tree and workbooks stay; without maxima the frame makes none.
TEST_F(ReportFrame, AddedToAMastReportKeepsItsTreeAndWorkbooks) {
  Window("G", 2, 0);
  ASSERT_TRUE(FillReport(*win, context, MastLike()));
  const std::int32_t nodes = win->tvLoadsRep.Count();
  std::vector<WorkbookHandle> books;
  for (const Workbook& book : win->bvLCRepTbls) books.push_back(book.Handle());

  ReportFill guys = MastLike();
  guys.AddToMast = true;
  guys.TreeOfInput = {};
  guys.HasMaxima = {};
  steps.clear();
  ASSERT_TRUE(FillReport(*win, context, guys));
  EXPECT_EQ(win->tvLoadsRep.Count(), nodes);
  ASSERT_EQ(win->bvLCRepTbls.size(), books.size());
  for (std::size_t k = 0; k < books.size(); ++k) EXPECT_EQ(win->bvLCRepTbls[k].Handle(), books[k]);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "maxima 4"), 0);
  EXPECT_EQ(win->RepLCTitles, (std::vector<std::string>{"CASE 1", "CASE 2", "CASE 3", ""}));
}

// Each report trims only its own sheets: the mast report's, trimmed at its end, keep every row when
// the guyed-mast report adds its sheets and trims them.
TEST_F(ReportFrame, AddedToAMastReportTrimsOnlyTheSheetsItAdds) {
  Window("G", 2, 0);
  ASSERT_TRUE(FillReport(*win, context, MastLike()));
  const auto setRows = [](Workbook& book, std::int32_t sheet, std::int32_t rows) {
    book.SetSheet(sheet);
    book.SetMaxRow(book.FixedRows() + rows);
  };
  const auto rowsOf = [](Workbook& book, std::int32_t sheet) {
    book.SetSheet(sheet);
    return book.MaxRow() - book.FixedRows();
  };
  Workbook& project = win->bvRepTbls;
  Workbook& first = win->bvLCRepTbls[0];
  setRows(project, 2, 2);  // two rows, the spare one gone
  setRows(first, 2, 3);
  const std::int32_t mastProjectSheets = project.NumSheets(), mastCaseSheets = first.NumSheets();

  ReportFill guys = MastLike();
  guys.RepType = 1;
  guys.AddToMast = true;
  guys.TreeOfInput = {};
  guys.HasMaxima = {};
  guys.ReadProjectWide = [&] { setRows(project, project.NumSheets(), 3); };
  guys.LoadCaseReaders = {[&](std::int16_t n) {
    if (n == 1) setRows(first, first.NumSheets(), 2);
  }};
  ASSERT_TRUE(FillReport(*win, context, guys));
  ASSERT_GT(project.NumSheets(), mastProjectSheets);
  ASSERT_GT(first.NumSheets(), mastCaseSheets);
  EXPECT_EQ(rowsOf(project, 2), 2);
  EXPECT_EQ(rowsOf(first, 2), 3);
  EXPECT_EQ(rowsOf(project, project.NumSheets()), 2);
  EXPECT_EQ(rowsOf(first, first.NumSheets()), 1);
}

TEST_F(ReportFrame, AnErrorOfItsOwnStepsIsToldByItsDescriptionAlone) {
  Window("G", 2, 0);
  ReportFill fill = MastLike();
  fill.LoadCaseTitle = [](std::int16_t n) -> std::string {
    if (n == 3) throw std::runtime_error("The title cannot be read");
    return "T";
  };
  EXPECT_FALSE(FillReport(*win, context, fill));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The title cannot be read"});
  // What was read before the error stays.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "read b 1"), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "maxima 4"), 0);
}
