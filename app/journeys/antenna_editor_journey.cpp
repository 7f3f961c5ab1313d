// The entry commands of the antenna browser from the Tools menu: a program entry viewed in the data
// editor (its members in the grid and on the drawing, Exit alone), exported into the user
// database, where the copy is the user's and opens with Save and Cancel; a new entry typed and
// saved, which the browser then shows; a mount's editor with its element columns.
#include "journey.h"

#include "antenna_db_file.h"
#include "entry_drawing_view.h"
#include "group_tree_widget.h"
#include "panel_antenna_da_view.h"
#include "panel_antennas_view.h"
#include "project_manager_view.h"
#include "workbook_view.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

namespace fs = std::filesystem;

// A right click on the list's item of that text; the menu then opens and blocks.
void RightClickEntry(frmPanelAntennasView& browser, const QString& name) {
  // The two helpers below and this one act as a user would, by mouse and keys. The right click
  // brings up a menu that holds the caller until it closes, so the caller names its choice with
  // ChooseInNextPopup first.
  QListWidget& list = *browser.list();
  // No match gives null here. The assertion then leaves this helper alone: the test is marked
  // failed but its caller runs on.
  QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).value(0);
  ASSERT_NE(item, nullptr) << name.toStdString();
  const QPoint at = list.visualItemRect(item).center();
  // QTest's click sends press and release but no context menu request, so that event follows by
  // hand at the same point, with its global position worked out from the viewport.
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
  QApplication::sendEvent(list.viewport(), &menu);
}

// Enter goes to whichever widget holds the keyboard after the typing, which need not be the line
// edit inside the box.
void Find(frmPanelAntennasView& browser, const QString& name) {
  Journey::TypeOver(*browser.findBox()->lineEdit(), name);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Pixels of the drawing that are neither white nor the frame's black: the members' and the origin's.
int DrawnPixels(EntryDrawingView& drawing) {
  const QImage image = drawing.grab().toImage();
  int drawn = 0;
  // The two outermost pixels on each side are left out to skip the frame; inside them whatever is
  // not pure white counts, one per pixel. An image of four pixels or fewer in width or height
  // gives 0.
  for (int y = 2; y < image.height() - 2; ++y)
    for (int x = 2; x < image.width() - 2; ++x) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
  return drawn;
}

QString Heading(const WorkbookView& grid, int col) {
  // Columns are counted from 1 here and from 0 in Qt's model, so column 11 reads section 10.
  return grid.model()->headerData(col - 1, Qt::Horizontal).toString();
}

}  // namespace

// The dialogs nest: the browser's step is still running when its menu choices open the editors.
// The steps for the browser and the three editors are therefore all set up before the menu is run,
// the editors' in the order View, Modify, Add.
TEST(AntennaEditorJourney, ViewExportAndModifyAnEntry) {
  Journey j;
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());
  const fs::path copy = j.userFolder() / "UserAntennasDB" / "Panels" / "Ex Panel 8.txt";

  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        Find(browser, "Ex Panel 8");
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        // The returned list can be read once the menu has been shown, so it is compared after the
        // right click, not before.
        const auto viewItems = Journey::ChooseInNextPopup("View");
        RightClickEntry(browser, "Ex Panel 8");
        EXPECT_EQ(*viewItems, (QStringList{"View", "Export to User DB"}));

        Journey::ChooseInNextPopup("Export to User DB");
        RightClickEntry(browser, "Ex Panel 8");
        // The export keeps the entry's group: the copy lies in a Panels folder of the user
        // database, which is why that group can be clicked in the tree further down.
        EXPECT_TRUE(fs::exists(copy));

        // The find box emptied, else the browser looks for the name again in the database chosen.
        Journey::TypeOver(*browser.findBox()->lineEdit(), {});
        Journey::ClickOption(browser.option(0));
        ASSERT_TRUE(browser.option(0)->isChecked());
        Journey::ClickItem(*browser.tree(), "Panels");
        ASSERT_NE(browser.list()->findItems("Ex Panel 8", Qt::MatchExactly).value(0), nullptr);
        const auto userItems = Journey::ChooseInNextPopup("Modify");
        RightClickEntry(browser, "Ex Panel 8");
        EXPECT_EQ(*userItems, (QStringList{"Add", "Modify", "Delete"}));
        // Modify was left with Cancel, so the selection must have stayed where it was. After the
        // saved Add below it must have moved to the new entry instead.
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        EXPECT_EQ(browser.list()->currentItem()->text(), "Ex Panel 8") << "the same entry again";

        Journey::ChooseInNextPopup("Add");
        // The entry clicked serves to open the menu; the new one is saved beside it, in the same
        // group.
        RightClickEntry(browser, "Ex Panel 8");
        ASSERT_NE(browser.list()->currentItem(), nullptr);
        EXPECT_EQ(browser.list()->currentItem()->text(), "My Mast Pipe") << "the saved entry, selected";
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the antenna browser: View, Export, Modify and Add");
  j.WhenModal<frmPanelAntennaDAView>(
      [](frmPanelAntennaDAView& editor) {
        EXPECT_EQ(editor.windowTitle(), "Antenna");
        EXPECT_EQ(editor.nameBox()->text(), "Ex Panel 8");
        EXPECT_EQ(editor.typeBox()->text(), "Panel Antenna");
        EXPECT_EQ(editor.grid()->model()->rowCount(), 3);
        // Model indexes count from 0: this is the first member's second column, the cell CellText
        // would call 1, 2.
        EXPECT_EQ(editor.grid()->model()->index(0, 1).data().toString(), "PL");
        EXPECT_EQ(Heading(*editor.grid(), 1), "Elevation(ft)");
        // The orientations' caption over the two orientation columns.
        const WorkbookView& grid = *editor.grid();
        // Label and grid each have their own coordinates, so both are turned into screen positions
        // before they are compared. With the ninth column starting at 400 and both columns 60
        // wide, the label's middle has to lie from 400 to 519.
        const int middle = editor.label("lblOrientation")->mapToGlobal(editor.label("lblOrientation")->rect().center()).x();
        const int from = grid.viewport()->mapToGlobal(QPoint(grid.columnViewportPosition(8), 0)).x();
        EXPECT_GE(middle, from);
        EXPECT_LT(middle, from + grid.columnWidth(8) + grid.columnWidth(9));
        EXPECT_GT(DrawnPixels(*editor.drawing()), 100) << "the members on the drawing";
        EXPECT_EQ(editor.saveButton()->text(), "Exit");
        EXPECT_FALSE(editor.cancelButton()->isVisible());
        // The same button is Exit for a program entry and Save for a user's one, so this click
        // just closes the editor.
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
      },
      "the program entry viewed, left with Exit");
  j.WhenModal<frmPanelAntennaDAView>(
      [](frmPanelAntennaDAView& editor) {
        EXPECT_EQ(editor.saveButton()->text(), "Save");
        EXPECT_TRUE(editor.cancelButton()->isVisible());
        EXPECT_EQ(editor.grid()->model()->rowCount(), 3);
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
      },
      "the user's copy modified, left with Cancel");
  j.WhenModal<frmPanelAntennaDAView>(
      [](frmPanelAntennaDAView& editor) {
        EXPECT_EQ(editor.grid()->model()->rowCount(), 1);
        // The refused underscore also raises a message, the second one in the list of texts
        // compared at the end.
        QTest::keyClicks(editor.nameBox(), "My Mast_Pipe");
        EXPECT_EQ(editor.nameBox()->text(), "My MastPipe") << "no underscore in a name";
        editor.nameBox()->clear();
        QTest::keyClicks(editor.nameBox(), "My Mast Pipe");
        // The box shows the new entry's weight 0; clicked into, it takes the number typed.
        EXPECT_EQ(editor.unitWeightBox()->text(), "0");
        // A real click, with the events it leaves pending worked off, comes before the typing. The
        // keys must replace the 0 shown: 490, not 0490 or 4900.
        QTest::mouseClick(editor.unitWeightBox(), Qt::LeftButton, {}, editor.unitWeightBox()->rect().center());
        QApplication::processEvents();
        QTest::keyClicks(editor.unitWeightBox(), "490");
        EXPECT_EQ(editor.unitWeightBox()->text(), "490");
        QTest::keyClick(editor.pointLocation(), Qt::Key_Down);
        EXPECT_EQ(editor.pointLocation()->currentText(), "End Point");
        // One text per input column, in grid order. The lower-case type must show as PIPE once
        // entered.
        const char* cells[] = {"0", "pipe", "2", "2", "0.1", "4", "0", "0", "0", "90"};
        for (int c = 1; c <= 10; ++c) Journey::TypeIntoCell(*editor.grid(), 1, c, cells[c - 1]);
        EXPECT_EQ(Journey::CellText(*editor.grid(), 1, 2), "PIPE");
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
      },
      "a new entry typed and saved");
  j.RunMenu("mnuAntennaDB");
  ASSERT_TRUE(j.StepsDone(30000)) << ::testing::PrintToString(j.StepsLeft());
  // The whole list is compared, so an extra message from viewing, cancelling or saving would fail
  // here too.
  EXPECT_EQ(j.prompter.texts(), (std::vector<std::string>{"Antenna was successfully exported to User Database.",
                                                          "Antenna name can't contain any of the following characters: "
                                                          "\r\n\\ / : * ?  < > | _ ~"}));
  const auto saved = AntennaDBFile::ReadLines(j.userFolder() / "UserAntennasDB" / "Panels" / "My Mast Pipe.txt");
  // The first line is the entry's heading, the members start on the second; the size is asserted
  // before that line is read.
  ASSERT_GE(saved.size(), 2u);
  // The 490 from the weight box is stored in the member's own row among the cell values, and the 4
  // typed into the sixth column is not stored as typed.
  EXPECT_EQ(AntennaDBFile::SplitAt(saved[1].text(), ','), (AntennaDBFile::Fields{"1", "PIPE", "2", "2", "0.1", "0", "490", "0", "0", "0", "0", "90", "48"}));
  const auto lines = AntennaDBFile::ReadLines(copy);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(AntennaDBFile::SplitAt(lines[0].text(), ','), (AntennaDBFile::Fields{"User", "Panel Antenna"})) << "the copy is the user's";

  // A mount: its grid has the element columns.
  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        Find(browser, "Ex Side Arm");
        Journey::ChooseInNextPopup("View");
        RightClickEntry(browser, "Ex Side Arm");
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the mounts' browser: View");
  j.WhenModal<frmPanelAntennaDAView>(
      [](frmPanelAntennaDAView& editor) {
        EXPECT_EQ(editor.windowTitle(), "Antenna Mount");
        EXPECT_EQ(Heading(*editor.grid(), 11), "Type");
        // Second member, eleventh column: the one whose heading was just read.
        EXPECT_EQ(editor.grid()->model()->index(1, 10).data().toString(), "Mounting Pipe");
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
      },
      "the mount viewed");
  j.RunMenu("mnuAntennaMountsDB");
  ASSERT_TRUE(j.StepsDone(30000)) << ::testing::PrintToString(j.StepsLeft());
}

// Rows pasted into a new entry's empty grid are drawn at once, before any cell is touched.
TEST(AntennaEditorJourney, PastedRowsAreDrawnAtOnce) {
  Journey j;
  j.WhenModal<dlgProjectManagerView>([](dlgProjectManagerView& manager) { manager.close(); },
                                     "the first start's project manager, closed");
  ASSERT_TRUE(j.StepsDone());
  j.WhenModal<frmPanelAntennasView>(
      [&](frmPanelAntennasView& browser) {
        // The export is there to give the user database a group and an entry, since Add is reached
        // by a right click on an entry.
        Find(browser, "Ex Panel 8");
        Journey::ChooseInNextPopup("Export to User DB");
        RightClickEntry(browser, "Ex Panel 8");
        Journey::TypeOver(*browser.findBox()->lineEdit(), {});
        Journey::ClickOption(browser.option(0));
        Journey::ClickItem(*browser.tree(), "Panels");
        Journey::ChooseInNextPopup("Add");
        RightClickEntry(browser, "Ex Panel 8");
        QTest::keyClick(&browser, Qt::Key_Escape);
      },
      "the antenna browser: a user group, Add");
  j.WhenModal<frmPanelAntennaDAView>(
      [](frmPanelAntennaDAView& editor) {
        // An empty entry must leave the drawing blank, so that the pixels counted after the paste
        // can come from the pasted rows alone.
        EXPECT_EQ(DrawnPixels(*editor.drawing()), 0) << "a new entry, nothing drawn";
        // Tabs part the ten cells and a line end closes each row. The last line end must not start
        // a third row, hence the count of 2 below.
        QApplication::clipboard()->setText("0\tPIPE\t2\t2\t0.1\t4\t0\t0\t0\t90\r\n"
                                           "0\tPIPE\t2\t2\t0.1\t4\t3\t90\t0\t90\r\n");
        WorkbookView& grid = *editor.grid();
        // The click makes the first cell current, so the paste starts there; the grid has to grow
        // past a new entry's single row to hold both members.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 0)).center());
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid.model()->rowCount(), 2);
        EXPECT_EQ(Journey::CellText(grid, 2, 2), "PIPE");
        EXPECT_GT(DrawnPixels(*editor.drawing()), 100) << "the pasted members on the drawing";
        QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
      },
      "a new entry: two members pasted");
  j.RunMenu("mnuAntennaDB");
  ASSERT_TRUE(j.StepsDone(30000)) << ::testing::PrintToString(j.StepsLeft());
}
