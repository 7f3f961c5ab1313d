// The list button of the antenna tables' name cells: the search box narrows the names of both
// databases and writes the chosen one into the cell; Esc leaves the cell as it was. The list button
// of an antenna's pipe cell shows the mount's drawing, where a mounting pipe set places the antenna.
// The grid pop-up adds rows to the database through the category picker.
#include "guyed_mast.h"

#include "antenna_db_file.h"
#include "antenna_search_view.h"
#include "app_cntr_view.h"
#include "entry_drawing_view.h"
#include "group_picker_view.h"
#include "group_tree_widget.h"
#include "panel_antenna_da_view.h"
#include "panel_antennas_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The name cell filled through its search box, which takes a typed name with Enter.
void PickName(Journey& j, WorkbookView& grid, int row, const QString& name) {
  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) {
        QTest::keyClicks(box.edit(), name);
        QTest::keyClick(box.edit(), Qt::Key_Return);
      },
      "the search box: " + name.toStdString());
  j.ClickListButton(grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
}

// The pixel of the drawing under a point of the drawing's plane: the surface is as wide as the
// width box says, centred on the origin, y up.
QPoint PixelOf(const frmPanelAntennaDAView& editor, double x, double y) {
  const double width = editor.drawUnitsBox()->text().toDouble();
  const QWidget& d = *editor.drawing();
  return {static_cast<int>((x / width + 0.5) * d.width()), static_cast<int>((0.5 - y / width) * d.height())};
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
  j.ClickListButton(*grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_TRUE(narrowed.contains("Ex Panel 8")) << narrowed.join(" | ").toStdString();
  EXPECT_EQ(Journey::CellText(*grid, row, 3), "Ex Panel 8");

  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) {
        QTest::keyClicks(box.edit(), "Other");
        QTest::keyClick(box.edit(), Qt::Key_Escape);
      },
      "the search box: left with Esc");
  j.ClickListButton(*grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(Journey::CellText(*grid, row, 3), "Ex Panel 8");

  // "Expand to full view": the browser opens on the cell's name, and its choice goes into the cell.
  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) { QTest::mouseClick(box.expandPicture(), Qt::LeftButton); },
      "the search box: expanded");
  QString found;
  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        found = browser.findBox()->currentText();
        Journey::ClickItem(*browser.tree(), "Whips");
        QListWidgetItem* whip = browser.list()->findItems("Ex Whip 10", Qt::MatchExactly).value(0);
        ASSERT_NE(whip, nullptr);
        const QPoint at = browser.list()->visualItemRect(whip).center();
        QTest::mouseClick(browser.list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(browser.list()->viewport(), Qt::LeftButton, {}, at);
      },
      "the antenna browser: another entry chosen");
  j.ClickListButton(*grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(found, "Ex Panel 8");
  EXPECT_EQ(Journey::CellText(*grid, row, 3), "Ex Whip 10");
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

TEST(AntennaPickersJourney, APipeSetInTheMountsDrawingPlacesTheAntenna) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast P");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  // The program's side arm, 5 ft east of the axis at 100 ft; its first mounting pipe stands 3 ft
  // north of the arm's origin, from 2 ft below it to 4 ft above, a 2.375 in pipe.
  TypedRow mount{"ANTENNA MOUNTS", {}, {{1, "1"}, {2, "100"}, {4, "5"}, {5, "90"}}};
  TypeRow(j, win, mount);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  // The mounts' search box lists the mount database.
  QStringList mounts;
  j.WhenModal<dlgAntennaSearchView>(
      [&](dlgAntennaSearchView& box) {
        QTest::keyClicks(box.edit(), "ex");
        for (int k = 0; k < box.list()->count(); ++k) mounts << box.list()->item(k)->text();
        QTest::keyClick(box.edit(), Qt::Key_Escape);
      },
      "the mounts' search box");
  j.ClickListButton(*grid, row, 3);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(mounts, (QStringList{"Ex Pipe Mnt", "Ex Side Arm"}));
  PickName(j, *grid, row, "Ex Side Arm");
  TypedRow antenna{"ANTENNAS", {}, {{1, "1"}, {2, "101"}, {9, "1"}}};
  TypeRow(j, win, antenna);
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  PickName(j, *grid, row, "Ex Panel 8");

  const std::size_t mark = j.Mark();
  j.WhenModal<frmPanelAntennaDAView>(
      [&](frmPanelAntennaDAView& editor) {
        EXPECT_EQ(editor.cancelButton()->text(), "Set");
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
        EXPECT_TRUE(editor.isVisible()) << "no pipe clicked yet";
        // In the front view the first mounting pipe stands on the arm's axis, the second 3 ft east.
        QTest::mouseClick(editor.drawing(), Qt::LeftButton, {}, PixelOf(editor, 0, 3));
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
      },
      "the side arm's drawing: a mounting pipe clicked and set");
  j.ClickListButton(*grid, row, 10);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(j.ToldSince(mark), (std::vector<std::string>{"Antenna can be connected to a Mounting Pipe only. Please "
                                                         "select a Mounting Pipe and then click 'Set' button again"}));
  EXPECT_EQ(Journey::CellText(*grid, row, 10), "1");
  // The pipe's axis, half its section south of the pipe's place, carried 5 ft east.
  const double east = 5, north = 3 - 2.375 / 12 / 2;
  const double azimuth = std::atan2(east, north) * 180 / std::numbers::pi;
  EXPECT_NEAR(Journey::CellText(*grid, row, 4).toDouble(), std::hypot(east, north), 0.005);
  EXPECT_NEAR(Journey::CellText(*grid, row, 5).toDouble(), azimuth, 0.05);
}

TEST(AntennaPickersJourney, AppurtenanceRowsAddedToTheAntennaDbAreAnEntryTheBrowserShows) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast R");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  // A group of the user's antenna database, made earlier.
  std::filesystem::create_directories(j.userFolder() / "UserAntennasDB" / "Rows");
  TypedRow pipe{"MATERIAL TYPES", {}, {{1, "PIPE"}, {2, "1"}, {3, "1"}, {4, "0"}, {5, "2.375"}, {6, "2.375"}, {7, "0.154"}}};
  TypeRow(j, win, pipe);
  j.PickNode(win, "DISCRETE APPURTENANCES");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  // Two vertical pipes of material 1: 4 ft from 10 ft, 1 ft east; 2 ft from 12 ft, 1 ft west.
  const char* rows[2][9] = {{"10", "1", "4", "1", "90", "0", "90", "0", "0"},
                            {"12", "1", "2", "1", "270", "0", "90", "0", "0"}};
  for (int r = 0; r < 2; ++r) {
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (int c = 1; c <= 9; ++c) Journey::TypeIntoCell(*grid, first + r, c, rows[r][c - 1]);
  }
  const auto cellAt = [&](int row, int col) {
    return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
  };
  // Both rows, columns 1 to 9, selected with the keys from the first cell.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellAt(first, 1));
  QCoreApplication::processEvents();
  for (int k = 1; k < 9; ++k) QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
  QCoreApplication::processEvents();

  j.WhenModal<frmAntennaDBListView>(
      [](frmAntennaDBListView& picker) {
        QTreeWidget& tree = *picker.tree();
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        QTreeWidgetItem* group = tree.topLevelItem(0)->child(0);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->text(0), "Rows");
        const QPoint at = tree.visualItemRect(group).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
      },
      "the category picker: the group chosen");
  j.WhenModal<dlgAppCntrView>([](dlgAppCntrView& centre) { QTest::mouseClick(centre.applyButton(), Qt::LeftButton); },
                              "the centre point: the project's origin");
  QStringList pasted;
  j.WhenModal<frmPanelAntennaDAView>(
      [&](frmPanelAntennaDAView& editor) {
        for (int r = 1; r <= editor.grid()->model()->rowCount(); ++r) pasted << Journey::CellText(*editor.grid(), r, 2);
        QTest::keyClicks(editor.nameBox(), "Two Pipes");
        QTest::keyClicks(editor.unitWeightBox(), "490");
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
      },
      "the editor with the rows pasted, saved");
  const std::size_t mark = j.Mark();
  Journey::ChooseInNextPopup("Add to Antenna DB");
  const QPoint at = cellAt(first, 2);
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid->viewport(), &menu);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(pasted, (QStringList{"PIPE", "PIPE"}));
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
  const auto lines = AntennaDBFile::ReadLines(j.userFolder() / "UserAntennasDB" / "Rows" / "Two Pipes.txt");
  // The rows in the file's inches: the pipes' end points at 10 and 12 ft, 1 ft out, 4 and 2 ft long.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0][0], "User");
  EXPECT_EQ(AntennaDBFile::SplitAt(lines[1].text(), ','), (AntennaDBFile::Fields{"1", "PIPE", "2.375", "2.375", "0.154", "0", "490", "120", "12", "90", "0",
                                             "90", "48"}));
  EXPECT_EQ(AntennaDBFile::SplitAt(lines[2].text(), ','), (AntennaDBFile::Fields{"2", "PIPE", "2.375", "2.375", "0.154", "0", "490", "144", "12", "270", "0",
                                             "90", "24"}));

  QStringList listed;
  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        Journey::ClickOption(browser.option(0));
        Journey::ClickItem(*browser.tree(), "Rows");
        for (int k = 0; k < browser.list()->count(); ++k) listed << browser.list()->item(k)->text();
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the antenna browser: the user's group");
  j.RunMenu("mnuAntennaDB");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(listed, QStringList{"Two Pipes"});
}
