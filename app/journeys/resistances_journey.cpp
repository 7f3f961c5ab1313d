// Calculate Resistances from the main toolbar: a guyed mast with its materials typed, the
// "Resistances" button clicked, the messages window telling the run is complete, the calculated
// table filled, the results file written in the workspace, a member cell showing its details and
// Apply copying the table over its input table.
#include "guyed_mast.h"

#include "find_tables.h"
#include "pelmora_view.h"
#include "resis_progress_view.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The column whose heading holds the word: the table's headings are lines of blank-separated
// words, one a column. 0 when none does.
std::int32_t HeadedColumn(const Workbook& book, std::int32_t sheet, const std::string& word) {
  for (std::int32_t r = 1; r <= book.FixedRows(); ++r) {
    std::istringstream heading(book.TextSRC(sheet, r, 1));
    std::string w;
    for (std::int32_t c = 1; heading >> w; ++c)
      if (w == word) return c;
  }
  return 0;
}

TEST(ResistancesJourney, TheButtonFillsTheCalculatedTable) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast R");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  std::vector<TypedRow> materials = {
      {"LATTICE MAST MATERIALS", {}, {{1, "0"}, {2, "20"}, {3, "1"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}}},
      {"MATERIAL TYPES", {}, {{1, "SR2"}, {2, "1"}, {3, "1"}, {5, "2"}}},
      {"MATERIAL PROPERTIES", {}, {{1, "1"}, {2, "29000"}, {3, "490"}, {4, "65"}, {5, "50"}}},
      {"DISCRETE APPURTENANCES", {}, {{2, "1"}}},  // the antenna's mount of material 1
  };
  TypeRows(j, win, materials);
  QToolButton* button = Journey::ToolbarButton(j.view(), "Resistances");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);

  auto* dialog = j.view().findChild<dlgResisProgressView*>();
  ASSERT_NE(dialog, nullptr) << "the data check failed or the run ended early";
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Resistances Calculations");
  EXPECT_TRUE(dialog->completeLabel()->isVisible());
  EXPECT_EQ(dialog->completeLabel()->text(), "Resistances calculations are completed.");

  const Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  ASSERT_GT(sheet, 0);
  const std::int32_t first = book.FixedRows() + 1;
  EXPECT_EQ(book.TextSRC(sheet, first, 1), "0");
  EXPECT_EQ(book.TextSRC(sheet, first + 1, 1), "10");
  EXPECT_GT(book.NumberSRC(sheet, first, 3), 0);  // the leg's compression
  EXPECT_TRUE(std::filesystem::exists(j.root() / "Masts" / "Mast R_resistances.csv"));
  // The columns headed for the leg hold the leg's resistances of the results file (its first member
  // line: the leg of the lowest panel, Cr and Tr last).
  std::ifstream results(j.root() / "Masts" / "Mast R_resistances.csv");
  std::string line;
  std::getline(results, line);
  std::getline(results, line);
  ASSERT_NE(line.find("\"Leg\""), std::string::npos) << line;
  const std::size_t lastComma = line.rfind(',');
  const double legTension = std::stod(line.substr(lastComma + 1));
  const std::size_t cut = line.rfind(',', lastComma - 1);
  const double legCompression = std::stod(line.substr(cut + 1, lastComma - cut - 1));
  EXPECT_NEAR(book.NumberSRC(sheet, first, HeadedColumn(book, sheet, "COMPR")), legCompression, 1e-3);
  EXPECT_NEAR(book.NumberSRC(sheet, first, HeadedColumn(book, sheet, "TENSION")), legTension, 1e-3);
  EXPECT_GT(HeadedColumn(book, sheet, "SHEAR"), 0);

  // A click on the leg's compression shows the leg's details; Apply copies the table.
  j.PickNode(win, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const std::size_t before = j.prompter.texts().size();
  const QModelIndex cell = grid->model()->index(Journey::FirstDataRow(*grid) - 1, 2);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_EQ(j.prompter.texts().size(), before + 1);
  // The 2 in bar of the leg: its area is pi.
  EXPECT_NE(j.prompter.texts().back().find("Area = 3.141592"), std::string::npos) << j.prompter.texts().back();

  QPushButton* apply = nullptr;
  for (QPushButton* b : j.ViewOf(win)->findChildren<QPushButton*>())
    if (b->text() == "Apply" && b->isVisible()) apply = b;
  ASSERT_NE(apply, nullptr);
  j.AnswerNext(PromptAnswer::Ok);
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_EQ(j.prompter.texts().back(), "Data was successfully copied");
  const std::int32_t input = FindTblInWBook(book, "FACTORED LEG AND FACE SHEAR RESISTANCE");
  ASSERT_GT(input, 0);
  EXPECT_EQ(book.TextSRC(input, book.FixedRows() + 2, 1), "10");

  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
  EXPECT_TRUE(Journey::WaitUntil([&] { return j.view().findChild<dlgResisProgressView*>() == nullptr; }));
}

// The number after "Cr = " on the details' "Governing Resistances" line.
double GoverningCr(const std::string& details) {
  const std::size_t at = details.find("Governing Resistances");
  const std::size_t cr = at == std::string::npos ? at : details.find("Cr = ", at);
  return cr == std::string::npos ? -1 : std::stod(details.substr(cr + 5));
}

// A metric mast: the table shows kilonewtons, and the details of a calculated cell, in a box with
// the program's title, show the same kilonewtons.
TEST(ResistancesJourney, MetricDetailsShowTheTablesKilonewtons) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast M", 1, 1);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, "M");
  std::vector<TypedRow> rows = GuyedMastRows();
  for (TypedRow& row : rows)  // a 6 m mast of 3 m panels, 1.2 m wide
    if (row.node == "LATTICE MAST GEOMETRY")
      row.cells = {{1, "A"}, {2, "3"}, {3, "1"}, {4, "0"}, {5, "6"}, {6, "1.2"}, {7, "1.2"}, {8, "3"}};
  rows.push_back({"LATTICE MAST MATERIALS", {}, {{1, "0"}, {2, "6"}, {3, "1"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"},
                                                {8, "0"}, {9, "0"}}});
  rows.push_back({"MATERIAL TYPES", {}, {{1, "SR50"}, {2, "1"}, {3, "1"}, {5, "50"}}});  // a 50 mm bar
  rows.push_back({"MATERIAL PROPERTIES", {}, {{1, "1"}, {2, "200"}, {3, "7850"}, {4, "450"}, {5, "350"}}});
  rows.push_back({"DISCRETE APPURTENANCES", {}, {{2, "1"}}});
  for (TypedRow& row : rows)
    if (row.node == "GUY GEOMETRY") {
      row.cells[0].second = "6";
      row.cells[3].second = "12.7";  // the 1/2 in strand, in mm
    }
  for (TypedRow& row : rows)
    if (row.node == "DISCRETE APPURTENANCES" && row.cells[0].first == 1) row.cells[0].second = "5";
  TypeRows(j, win, rows);
  QToolButton* button = Journey::ToolbarButton(j.view(), "Resistances");
  ASSERT_NE(button, nullptr);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  auto* dialog = j.view().findChild<dlgResisProgressView*>();
  if (!dialog) {
    const Workbook& lines = j.view().errorStrip()->bkError;
    for (std::int32_t r = 1; r <= lines.MaxRow(); ++r) ADD_FAILURE() << lines.TextRC(r, 1) << " | " << lines.TextRC(r, 2);
    for (const std::string& t : j.ToldSince(mark)) ADD_FAILURE() << t;
  }
  ASSERT_NE(dialog, nullptr) << "the data check failed or the run ended early";
  EXPECT_TRUE(dialog->completeLabel()->isVisible());
  // Nothing told after the run: the closing check passes silently.
  EXPECT_TRUE(j.ToldSince(mark).empty()) << j.ToldSince(mark).front();

  const Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  ASSERT_GT(sheet, 0);
  const std::int32_t first = book.FixedRows() + 1;
  EXPECT_EQ(book.TextSRC(sheet, first + 1, 1), "3");  // metres
  const double tableCr = book.NumberSRC(sheet, first, HeadedColumn(book, sheet, "COMPR"));
  ASSERT_GT(tableCr, 0);

  j.PickNode(win, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const QModelIndex cell = grid->model()->index(Journey::FirstDataRow(*grid) - 1, HeadedColumn(book, sheet, "COMPR") - 1);
  grid->scrollTo(cell);
  const std::size_t before = j.prompter.prompts().size();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_EQ(j.prompter.prompts().size(), before + 1);
  const ScriptedPrompter::Prompt& box = j.prompter.prompts().back();
  EXPECT_EQ(box.title, "TORVALEER");
  // The details round to three decimals; a second kip factor would differ by about 0.08 %.
  EXPECT_NEAR(GoverningCr(box.text), tableCr, 0.0005 + 1e-6 * tableCr) << box.text;
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
}

// The members named "MT1", as the table's codes offer them, are computed from material type 1.
TEST(ResistancesJourney, MaterialTypePrefixedMembersAreComputed) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast MT");
  ASSERT_NE(made, nullptr);
  const std::size_t mark = j.Mark();
  QToolButton* button = Journey::ToolbarButton(j.view(), "Resistances");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  for (const std::string& told : j.ToldSince(mark))
    EXPECT_EQ(told.find("Can't"), std::string::npos) << told;
  auto* dialog = j.view().findChild<dlgResisProgressView*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->completeLabel()->isVisible());
  const Workbook& book = made->bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED");
  ASSERT_GT(sheet, 0);
  EXPECT_GT(book.NumberSRC(sheet, book.FixedRows() + 1, 3), 0);
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
}

}  // namespace
