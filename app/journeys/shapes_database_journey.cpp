// The shapes database from the material picker: in a metric project's MATERIAL TYPES table the
// picker beside the grid shows its drop-down arrows because the delivered MaterialI.db is in the
// user folder; the ANGLE arrow opens the shape list of the delivered angles, largest first, and a
// double click on one fills the row's code and its dimensions in millimetres.
#include "guyed_mast.h"

#include "material_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QWidget* ShownMaterialPicker() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("dlgMaterialTypesView") && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

TEST(ShapesDatabaseJourney, TheAngleArrowFillsARowFromTheDelivered) {
  Journey j;
  ASSERT_TRUE(std::filesystem::exists(j.userFolder() / "MaterialI.db"));
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Shapes M", 1, 1);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, "M");
  j.PickNode(win, "MATERIAL TYPES");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const QModelIndex cell = grid->model()->index(row - 1, 0);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_TRUE(Journey::WaitUntil([] { return ShownMaterialPicker() != nullptr; }));
  QToolButton* angles = ShownMaterialPicker()->findChild<QToolButton*>("arrow1");
  ASSERT_NE(angles, nullptr);
  EXPECT_TRUE(angles->isVisible());

  QStringList listed;
  j.WhenModal<dlgMaterialListView>(
      [&](dlgMaterialListView& list) {
        QTreeWidget* shapes = list.lstMaterial();
        for (int r = 0; r < shapes->topLevelItemCount(); ++r) listed << shapes->topLevelItem(r)->text(0);
        EXPECT_EQ(shapes->header()->sortIndicatorSection(), 1);
        EXPECT_EQ(shapes->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        const QList<QTreeWidgetItem*> found = shapes->findItems("L63.45x63.45x4.76", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->text(1), "63.45175");
        shapes->scrollToItem(found[0]);
        const QPoint at = shapes->visualItemRect(found[0]).center();
        QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(shapes->viewport(), Qt::LeftButton, {}, at);
      },
      "the angles listed; L63.45x63.45x4.76 double-clicked");
  QTest::mouseClick(angles, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
  ASSERT_GT(listed.size(), 3);
  EXPECT_EQ(listed.front(), "L203.05x203.05x12.69");  // the tallest first
  EXPECT_TRUE(listed.contains("L50.76x50.76x6.35"));

  const Workbook& book = win.bkGenTbls;
  EXPECT_EQ(book.TextRC(row, 1), "L");
  EXPECT_EQ(book.NumberRC(row, 5), 63.45175);
  EXPECT_EQ(book.NumberRC(row, 6), 63.45175);
  EXPECT_EQ(book.NumberRC(row, 7), 4.758881);
  EXPECT_EQ(book.NumberRC(row, 8), 0);
}
