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
