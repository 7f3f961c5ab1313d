// The list button of the antenna tables' name cells: the search box narrows the names of both
// databases and writes the chosen one into the cell; Esc leaves the cell as it was. The grid pop-up
// adds rows to the database through the category picker.
#include "guyed_mast.h"

#include "antenna_search_view.h"
#include "group_picker_view.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// A click on the cell, then on the list button it brings up beside it.
void ClickListButton(Journey& j, WorkbookView& grid, int row, int col) {
  const QModelIndex cell = grid.model()->index(row - 1, col - 1);
  grid.scrollTo(cell);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
  QCoreApplication::processEvents();
  auto* button = j.view().findChild<QToolButton*>("cmdListButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(Journey::WaitUntil([&] { return button->isVisible(); }, 2000));
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

TEST(AntennaPickersJourney, SearchBoxWritesTheChosenNameIntoTheCell) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast A");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "ANTENNAS");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  Journey::TypeIntoCell(*grid, row, 1, "1");

  QStringList narrowed;
  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) {
        QTest::keyClicks(box.edit(), "expanel8");
        for (int k = 0; k < box.list()->count(); ++k) narrowed << box.list()->item(k)->text();
        box.edit()->clear();
        QTest::keyClicks(box.edit(), "Ex Panel 8");
        QTest::keyClick(box.edit(), Qt::Key_Return);
      },
      "the search box: a name typed and accepted");
  ClickListButton(j, *grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_TRUE(narrowed.contains("Ex Panel 8")) << narrowed.join(" | ").toStdString();
  EXPECT_EQ(Journey::CellText(*grid, row, 3), "Ex Panel 8");

  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) {
        QTest::keyClicks(box.edit(), "Other");
        QTest::keyClick(box.edit(), Qt::Key_Escape);
      },
      "the search box: left with Esc");
  ClickListButton(j, *grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(Journey::CellText(*grid, row, 3), "Ex Panel 8");
}

TEST(AntennaPickersJourney, AddToAntennaDbWithoutAGroupSaysSo) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast D");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "DISCRETE APPURTENANCES");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const QPoint at = grid->visualRect(grid->model()->index(Journey::FirstDataRow(*grid) - 1, 0)).center();
  j.WhenModal<frmAntennaDBListView>([](frmAntennaDBListView& picker) { picker.close(); },
                                    "the category picker, closed without a group");
  const std::size_t mark = j.Mark();
  Journey::ChooseInNextPopup("Add to Antenna DB");
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &menu);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  const auto told = j.ToldSince(mark);
  EXPECT_NE(std::find(told.begin(), told.end(), "Antenna DB group has not been selected."), told.end())
      << ::testing::PrintToString(told);
}
