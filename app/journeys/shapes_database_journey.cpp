// The shapes database: in a metric project's MATERIAL TYPES table the material picker beside the
// grid shows its drop-down arrows because the delivered MaterialI.db is in the user folder; the
// ANGLE arrow opens the shape list of the delivered angles, largest first, and a double click on one
// fills the row's code and its dimensions in millimetres. A shape added in the editor of the Tools
// menu and saved is listed by the picker and shown by the editor's builder.
#include "guyed_mast.h"

#include "add_edit_shape_view.h"
#include "find_dlg_view.h"
#include "material_db_builder_view.h"
#include "material_db_editor_view.h"
#include "material_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "vb_rules.h"
#include "workbook_view.h"

namespace {

// Goes by the class name at run time and passes over hidden windows, so a picker that was built
// but is not on screen counts as absent. Null means not shown yet, which lets the tests poll this
// function until the picker comes up.
QWidget* ShownMaterialPicker() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("dlgMaterialTypesView") && w->isVisible()) return w;
  return nullptr;
}

// The caption must match in full, with the mnemonic sign and the dots, as in "&Replace...". Hidden
// buttons are found too, so a caller can check that one is not visible. With no match the test is
// marked failed and null returned.
QPushButton* ButtonOf(QWidget& window, const QString& caption) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

}  // namespace

TEST(ShapesDatabaseJourney, TheAngleArrowFillsARowFromTheDelivered) {
  Journey j;
  ASSERT_TRUE(std::filesystem::exists(j.userFolder() / "MaterialI.db"));
  // The last argument sets the units: 1 gives the metric project that the check of prjUnits
  // confirms, and the other test passes 0.
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Shapes M", 1, 1);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, "M");
  j.PickNode(win, "MATERIAL TYPES");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  // Table rows and columns count from 1 and the model's from 0, so the first data row is row - 1
  // and column 0 is the table's column 1.
  const QModelIndex cell = grid->model()->index(row - 1, 0);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_TRUE(Journey::WaitUntil([] { return ShownMaterialPicker() != nullptr; }));
  QToolButton* angles = ShownMaterialPicker()->findChild<QToolButton*>("arrow1");
  ASSERT_NE(angles, nullptr);
  EXPECT_TRUE(angles->isVisible());

  // Declared outside the step because the names are gathered while the list is open and compared
  // after it has closed.
  QStringList listed;
  // The step has to be set before the arrow is clicked: the list is modal and holds up that click
  // until the step closes it.
  j.WhenModal<dlgMaterialListView>(
      [&](dlgMaterialListView& list) {
        QTreeWidget* shapes = list.lstMaterial();
        for (int r = 0; r < shapes->topLevelItemCount(); ++r) listed << shapes->topLevelItem(r)->text(0);
        EXPECT_EQ(shapes->header()->sortIndicatorSection(), 1);
        EXPECT_EQ(shapes->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        const QList<QTreeWidgetItem*> found = shapes->findItems("L63.45x63.45x4.76", Qt::MatchExactly);
        // A failed ASSERT here leaves only this lambda, not the test; the name must occur exactly
        // once, since the click goes to the first match.
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->text(1), "63.45175");
        // Scrolling comes first because the item's rectangle is in viewport coordinates, and a
        // click at a point outside the viewport would miss the row.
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
  // The name carries rounded sizes, 63.45 and 4.76, while the row takes the full figures, 63.45175
  // and 4.758881. Columns 5 and 6 hold the two equal legs and column 7 the thickness.
  EXPECT_EQ(book.NumberRC(row, 5), 63.45175);
  EXPECT_EQ(book.NumberRC(row, 6), 63.45175);
  EXPECT_EQ(book.NumberRC(row, 7), 4.758881);
  EXPECT_EQ(book.NumberRC(row, 8), 0);
}

// Tools > Databases > Structural Shapes: a pipe added in the TUBE sheet with the add dialog, its SI
// name converted, Save All; the material picker's TUBE arrow then lists it.
TEST(ShapesDatabaseJourney, AShapeAddedInTheEditorIsListedByThePicker) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Shapes I", 1, 0);
  ASSERT_NE(made, nullptr);
  // The editor's whole session runs inside this step. The add, find and builder dialogs open from
  // the editor, so each gets its own step just before the button that opens it is clicked.
  j.WhenModal<frmMaterialDBView>(
      [&](frmMaterialDBView& editor) {
        EXPECT_EQ(editor.windowTitle(), "Structural Shapes Database Editor");
        QTest::mouseClick(editor.findChild<QWidget*>("pbMaterialTypes7"), Qt::LeftButton);  // TUBE
        EXPECT_EQ(editor.Form().BookI.SheetName(editor.Form().BookI.Sheet()), "TUBE");
        j.WhenModal<dlgAddEditMaterialDBView>(
            [&](dlgAddEditMaterialDBView& add) {
              EXPECT_EQ(add.windowTitle(), "Add New Shape");
              // Typed in mixed case on purpose: the sheet must hold it as PIPE3x0.25, with capital
              // letters and a small x.
              QTest::keyClicks(add.txtImpName(), "pipe3X0.25");
              QTest::mouseClick(add.findChild<QPushButton*>("CmdImpToMet"), Qt::LeftButton);
              EXPECT_EQ(add.txtMetName()->text(), "PIPE76.2x6.35");  // 3 in and 1/4 in at 25.4 mm an inch
              for (int k : {2, 3}) {
                QTest::mouseClick(add.box(k), Qt::LeftButton);
                QTest::keyClicks(add.box(k), "3");
              }
              QTest::mouseClick(add.box(4), Qt::LeftButton);
              QTest::keyClicks(add.box(4), "0.257");  // a third decimal is refused
              EXPECT_EQ(add.box(4)->text(), "0.25");
              QTest::mouseClick(add.findChild<QPushButton*>("OK"), Qt::LeftButton);
            },
            "the add dialog: PIPE3x0.25 typed, converted, its dimensions, Add");
        QTest::mouseClick(ButtonOf(editor, "Add"), Qt::LeftButton);
        const Workbook& b = editor.Form().BookI;
        // The new shape is expected in the last row; the row number is kept to check later where
        // Find lands.
        const std::int32_t row = b.MaxRow();
        EXPECT_EQ(b.TextRC(row, 1), "PIPE3x0.25");
        EXPECT_EQ(b.NumberRC(row, 5), 0.25);
        // Saving has to come before the builder is opened, which is expected to show the saved
        // pipe, and before Exit, which must close without a question.
        QTest::mouseClick(ButtonOf(editor, "Save All"), Qt::LeftButton);
        j.WhenModal<FindDlgView>(
            [&](FindDlgView& find) {
              EXPECT_FALSE(ButtonOf(find, "&Replace...")->isVisible());
              QTest::keyClicks(find.findChild<QLineEdit*>("txtFindWh"), "0.25");
              QTest::mouseClick(ButtonOf(find, "Find Next"), Qt::LeftButton);
              QTest::mouseClick(ButtonOf(find, "Close"), Qt::LeftButton);
            },
            "Find: 0.25, Find Next, Close");
        QTest::mouseClick(ButtonOf(editor, "Find..."), Qt::LeftButton);
        EXPECT_EQ(editor.Form().BookI.Row(), row);  // the pipe's thickness
        // The name in column 1 of the same row also contains 0.25, so landing in column 5 shows
        // that Find stopped at the thickness and not at the name.
        EXPECT_EQ(editor.Form().BookI.Col(), 5);
        j.WhenModal<dlgCreateMaterialDBDirectlyView>(
            [&](dlgCreateMaterialDBDirectlyView& builder) {
              EXPECT_EQ(builder.windowTitle(), "Dialog Caption");
              QTest::mouseClick(builder.findChild<QWidget*>("pbMaterialTypes7"), Qt::LeftButton);
              const Workbook& sheet = builder.Booki()->Book();
              EXPECT_EQ(sheet.SheetName(sheet.Sheet()), "TUBE");
              EXPECT_EQ(VB::Trim(sheet.TextRC(sheet.MaxRow(), 1)), "PIPE3x0.25");  // as saved
              EXPECT_TRUE(ButtonOf(builder, "Save All")->isEnabled());
              QTest::keyClick(&builder, Qt::Key_Escape);
              EXPECT_FALSE(builder.isVisible());
            },
            "the builder: the saved pipe on its TUBE sheet, Esc");
        QTest::mouseClick(ButtonOf(editor, "Builder..."), Qt::LeftButton);
        EXPECT_TRUE(j.StepsLeft().empty());  // the builder was shown and closed with Esc
        QTest::mouseClick(ButtonOf(editor, "Exit"), Qt::LeftButton);  // saved: closes unasked
      },
      "the editor: a pipe added and saved");
  // Taken before the menu runs and compared after the editor has closed: an unchanged mark shows
  // that nothing was asked on the way.
  const std::size_t asked = j.Mark();
  // Returns only once the editor is closed, so all the nested steps have run by the next line.
  j.RunMenu("mnuMatDB");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.Mark(), asked);

  j.PickNode(*made, "MATERIAL TYPES");
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const QModelIndex cell = grid->model()->index(Journey::FirstDataRow(*grid) - 1, 0);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  ASSERT_TRUE(Journey::WaitUntil([] { return ShownMaterialPicker() != nullptr; }));
  QStringList listed;
  j.WhenModal<dlgMaterialListView>(
      [&](dlgMaterialListView& list) {
        for (int r = 0; r < list.lstMaterial()->topLevelItemCount(); ++r) listed << list.lstMaterial()->topLevelItem(r)->text(0);
        // Closed without a choice, as only the listing matters here.
        list.close();
      },
      "the pipes listed, closed");
  QTest::mouseClick(ShownMaterialPicker()->findChild<QToolButton*>("arrow7"), Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
  EXPECT_TRUE(listed.contains("PIPE3x0.25")) << listed.join(",").toStdString();
  // A pipe this test did not add must still be listed, so saving the new one has not replaced the
  // rest of the sheet.
  EXPECT_TRUE(listed.contains("PIPE8x0.5"));
}
