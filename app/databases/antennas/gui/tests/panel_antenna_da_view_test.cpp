/*
 * Exercises the data editor for antennas and mounts, the centre point dialog and the browser that
 * opens the editor, all through real widgets. Entry text is written to a file, read into the model
 * and loaded by the form, and the view is then built on that form; input goes in through the view
 * and results are read back from the form's grid, the canvas or the clipboard of the scripted
 * services. Menus and modal windows block their caller, so the code that answers them is armed on
 * a timer beforehand.
 */
#include "antenna_fixture.h"
#include "antenna_readers.h"
#include "app_cntr_dialog.h"
#include "app_cntr_view.h"
#include "entry_drawing_view.h"
#include "file_test.h"
#include "image_canvas.h"
#include "panel_antenna_da.h"
#include "panel_antenna_da_view.h"
#include "panel_antennas.h"
#include "panel_antennas_view.h"
#include "scripted_editor.h"
#include "tower_model.h"
#include "workbook_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct EditorView : AntennaFolder {
  // canvas, services and model come before form and view, which are built on them, so they are
  // destroyed after both.
  ImageCanvas canvas{320, 320};
  ScriptedEditorServices services{canvas};
  TowerModel model{prompter};
  std::unique_ptr<frmPanelAntennaDA> form;
  std::unique_ptr<frmPanelAntennaDAView> view;

  // The editor on screen, on the members of an entry file (none: a new entry).
  frmPanelAntennaDAView& open(std::int32_t kind, const std::string& members = {}) {
    // Without members no file is written or read, and noMembers and mountname below are set to
    // agree with that.
    if (!members.empty()) {
      const std::string path = entry("UserAntennasDB/G/E.txt", "User,Panel\n" + members);
      std::string marker, type;
      float weight = 0;
      modDataToColeection::readAntennaFileToDA(model, path, "I", 0, 0xFF0000, true, marker, type, weight);
    }
    // Assigning a new form destroys the old one, on which an earlier view is still built. A test
    // that opens the editor again therefore resets view first and form second.
    form = std::make_unique<frmPanelAntennaDA>(prompter, model, services);
    // Kind 1 is an antenna with ten grid columns, kind 2 a mount with twelve. Both dbType and
    // noMembers are in place before Form_Load runs.
    form->dbType = kind;
    form->noMembers = members.empty();
    form->Form_Load();
    form->mountpath = platform::FromPath(dir / "UserAntennasDB/G");
    form->mountname = members.empty() ? "" : "E";
    view = std::make_unique<frmPanelAntennaDAView>(*form, canvas, nullptr);
    view->show();
    return *view;
  }
  // Rows and columns are counted from 1 in these helpers, as in F1Book, and from 0 in the Qt
  // model: heading(1) reads section 0, and clickCell(2, 11) clicks index (1, 10).
  QString heading(int col) const { return view->grid()->model()->headerData(col - 1, Qt::Horizontal).toString(); }
  void clickCell(int row, int col) const {
    WorkbookView* g = view->grid();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
  }
  // Red pixels left or right of the drawing's middle.
  int redPixels(bool west) const {
    int red = 0;
    const QImage& image = canvas.image();
    // The image is split at half its width: if it is 320 wide, west is columns 0 to 159 and east
    // 160 to 319. Only pure red counts, not a blended shade.
    for (int y = 0; y < image.height(); ++y)
      for (int x = west ? 0 : image.width() / 2; x < (west ? image.width() / 2 : image.width()); ++x)
        red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red;
  }
  // The pixel of the surface under a point of the drawing.
  QPoint pixelOf(float x, float y) const {
    // Offset from the scale's origin times pixels per unit. With ScaleLeft -5, ScaleWidth 10 and
    // 320 pixels, x = -2 gives 3 * 320 / 10 = 96. A negative ScaleHeight works too, since both
    // signs then cancel.
    return {static_cast<int>((x - canvas.ScaleLeft) * canvas.pixelWidth() / canvas.ScaleWidth),
            static_cast<int>((y - canvas.ScaleTop) * canvas.pixelHeight() / canvas.ScaleHeight)};
  }
};

// The pop-up menu that a blocking call is about to open: the action of that caption chosen in it
// (none: the menu closed); filled with the captions of its enabled items once it was open.
std::shared_ptr<QStringList> ChooseInPopup(const QString& caption) {
  // The list is shared because the timer's function runs after this one has returned; the caller
  // and the function each hold it.
  auto enabled = std::make_shared<QStringList>();
  // The timer fires inside the event loop of the menu, so this has to be armed right before the
  // call that opens it. If events are processed earlier, no popup is found and the list stays
  // empty.
  QTimer::singleShot(0, [enabled, caption] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isEnabled() && !a->isSeparator()) enabled->push_back(a->text());
      // A disabled action can be picked here too, but trigger() then does nothing; the returned
      // list tells whether it was enabled.
      if (a->text() == caption) chosen = a;
    }
    // Closed before the action runs, since the action may itself open a modal window, as "Add"
    // does in the browser.
    menu->close();
    if (chosen) chosen->trigger();
  });
  return enabled;
}

// The text a cell shows.
QString Shown(const WorkbookView* grid, int row, int col) {
  // Reads what the grid displays through its model, where form->F1Book gives the text the form
  // holds.
  return grid->model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString();
}

// Letters typed into a cell as a user types them: the first key opens the cell's editor.
void TypeKeys(WorkbookView& grid, const QString& text) {
  for (const QChar c : text) {
    // Looked up anew for each letter: the first goes to the grid, which opens the editor, and the
    // rest must go to that editor. Hidden line edits are passed over, as they may belong to a cell
    // already closed.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    QTest::keyClick(editor ? static_cast<QWidget*>(editor) : &grid, c.toLatin1());
  }
}

// The two lines differ only in the leading number and in the tenth field, 90 or 270, which puts
// the first pipe east of the axis and the second west.
const std::string kTwoPipes = "1,PIPE,2.375,2.375,0.154,0,490,0,24,90,0,90,48\n"
                              "2,PIPE,2.375,2.375,0.154,0,490,0,24,270,0,90,48\n";

TEST_F(EditorView, ANewAntennaEntryShowsTenColumnsOneRowAndSaveAndCancel) {
  frmPanelAntennaDAView& v = open(1);
  EXPECT_EQ(v.windowTitle(), "Antenna");
  EXPECT_EQ(v.grid()->model()->columnCount(), 10);
  EXPECT_EQ(v.grid()->model()->rowCount(), 1);
  EXPECT_EQ(heading(1), "Elevation(ft)");
  EXPECT_EQ(heading(10), "Vertical");
  EXPECT_EQ(v.saveButton()->text(), "Save");
  EXPECT_TRUE(v.cancelButton()->isVisible());
  // The element type caption heads columns that exist only in a mount's grid.
  EXPECT_FALSE(v.label("lblElementTypeId")->isVisible());
  EXPECT_EQ(v.label("lblMat")->text(), "Material (in)");
  EXPECT_EQ(v.pointLocation()->currentText(), "Centre Point");
  QTest::mouseClick(v.cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(v.isVisible());
}

// Each heading, bold as the current column's is, fits its column in both unit systems, and every
// column is in sight without scrolling sideways.
TEST_F(EditorView, EveryHeadingFitsItsColumnAndAllColumnsAreInSight) {
  for (const std::int32_t kind : {1, 2}) {
    frmPanelAntennaDAView& v = open(kind);
    WorkbookView* g = v.grid();
    QFont bold = g->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The editor opens in feet, so metric is clicked first and feet second; each click then really
    // changes the units.
    for (const int units : {1, 0}) {
      // Clicked 6 pixels from the left edge at half height, so the hit does not depend on how wide
      // the layout makes the widget.
      QTest::mouseClick(v.units(units), Qt::LeftButton, {}, QPoint(6, v.units(units)->height() / 2));
      // Lets pending layout work finish before widths are measured.
      QApplication::processEvents();
      // A heading must leave more than 6 pixels over: one 60 pixels wide needs a column of at
      // least 67.
      for (int c = 1; c <= g->model()->columnCount(); ++c)
        EXPECT_LT(metrics.horizontalAdvance(heading(c)) + 6, g->columnWidth(c - 1))
            << "kind " << kind << " units " << units << " " << heading(c).toStdString();
      // The header's length is the sum of its column widths; while it is no more than the
      // viewport's width, nothing has to be scrolled sideways.
      EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << "kind " << kind;
    }
    view.reset();
    form.reset();
  }
}

// Each group caption stands over the columns it heads, for both kinds of grid.
TEST_F(EditorView, TheGroupCaptionsStandOverTheirColumns) {
  struct Span { const char* caption; int first, last; };
  // first and last are the 1-based columns a caption spans; 11 and 12 exist for kind 2 only.
  const Span spans[] = {{"lblMat", 2, 5}, {"lblLoc", 7, 8}, {"lblOrientation", 9, 10}, {"lblElementTypeId", 11, 12}};
  for (const std::int32_t kind : {1, 2}) {
    frmPanelAntennaDAView& v = open(kind);
    QApplication::processEvents();
    WorkbookView* g = v.grid();
    // Gives a column's left edge in screen coordinates, since captions and grid cells are placed
    // relative to different widgets.
    const auto columnX = [g](int col) {
      return g->viewport()->mapToGlobal(QPoint(g->columnViewportPosition(col - 1), 0)).x();
    };
    for (const Span& s : spans) {
      QLabel* caption = v.label(s.caption);
      ASSERT_NE(caption, nullptr) << s.caption;
      if (!caption->isVisible()) continue;  // the antenna grid has no element columns
      // Only the caption's middle is tested, from the left edge of the first column up to the
      // right edge of the last, so a caption may be wider than its columns.
      const int middle = caption->mapToGlobal(caption->rect().center()).x();
      EXPECT_GE(middle, columnX(s.first)) << "kind " << kind << " " << s.caption;
      EXPECT_LT(middle, columnX(s.last) + g->columnWidth(s.last - 1)) << "kind " << kind << " " << s.caption;
    }
    view.reset();
    form.reset();
  }
}

// The unit-weight and drawing-width boxes, clicked into, take the number typed in place of theirs.
TEST_F(EditorView, ANumberBoxClickedIntoTakesTheTypedNumber) {
  frmPanelAntennaDAView& v = open(1);
  v.activateWindow();
  // Keyboard focus depends on the window being active, so the test stops here if it never becomes
  // so.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  struct Case { QLineEdit* box; const char* starts; const char* typed; };
  for (const Case c : {Case{v.unitWeightBox(), "0", "490"}, Case{v.drawUnitsBox(), "10", "25"}}) {
    EXPECT_EQ(c.box->text(), c.starts);
    QTest::mouseClick(c.box, Qt::LeftButton, {}, c.box->rect().center());
    // Whatever the click posted has to run before the keys arrive. The typed number must replace
    // the old one: "0" becomes "490", not "0490".
    QApplication::processEvents();
    QTest::keyClicks(c.box, c.typed);
    EXPECT_EQ(c.box->text(), c.typed);
  }
  EXPECT_EQ(form->txtAntWt, "490");
}

TEST_F(EditorView, TypedRowsGrowWithTabAndTakeCapitals) {
  frmPanelAntennaDAView& v = open(1);
  WorkbookView* g = v.grid();
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  clickCell(1, 2);
  TypeKeys(*g, "pipe");
  // While a cell is being edited the focus is in its editor, not in the grid, so Return is sent to
  // the focus widget.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The editor commits once the key's event is done.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->F1Book.TextRC(1, 2) == "PIPE"; }, 2000))
      << form->F1Book.TextRC(1, 2);
  // Column 10 is the last one. Tab from it in the last row appends a row and moves to its first
  // cell, which is index (1, 0) in the model.
  clickCell(1, 10);
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(g->model()->rowCount(), 2);
  EXPECT_EQ(g->currentIndex().row(), 1);
  EXPECT_EQ(g->currentIndex().column(), 0);
  // In the new, empty row Down adds nothing.
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(g->model()->rowCount(), 2);
}

TEST_F(EditorView, AMountsTypeColumnOffersItsList) {
  frmPanelAntennaDAView& v = open(2, kTwoPipes);
  EXPECT_EQ(v.windowTitle(), "Antenna Mount");
  EXPECT_EQ(v.grid()->model()->columnCount(), 12);
  EXPECT_EQ(heading(11), "Type");
  EXPECT_TRUE(v.label("lblElementTypeId")->isVisible());
  clickCell(2, 11);
  QListWidget* list = v.elementList();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->count(), 2);
  // Index (1, 10) is the cell clicked as row 2, column 11.
  const QRect cell = v.grid()->visualRect(v.grid()->model()->index(1, 10));
  EXPECT_EQ(list->geometry().topLeft(), cell.topLeft()) << "over the current cell";
  QListWidgetItem* mounting = list->item(0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(mounting).center());
  EXPECT_EQ(form->F1Book.TextRC(2, 11), "Mounting Pipe");
  // Moving to another column takes the list away again.
  clickCell(2, 10);
  EXPECT_FALSE(list->isVisible());
}

TEST_F(EditorView, TheCurrentRowsMemberTurnsRedAndAClickPicksAnother) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  ASSERT_EQ(form->F1Book.MaxRow(), 2);
  clickCell(1, 1);
  EXPECT_GT(redPixels(false), 0) << "the first pipe, east";
  EXPECT_EQ(redPixels(true), 0);
  // The second pipe stands 2 ft west of the axis.
  QTest::mouseClick(v.drawing(), Qt::LeftButton, {}, pixelOf(-2, 2));
  // The form's row and the grid's index must move together; row 2 of F1Book is row 1 of the model.
  EXPECT_EQ(form->F1Book.Row(), 2);
  EXPECT_EQ(v.grid()->currentIndex().row(), 1);
  EXPECT_GT(redPixels(true), 0);
  EXPECT_EQ(redPixels(false), 0);
}

TEST_F(EditorView, ARightClickOnTheDrawingOffersSetAsCenter) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  form->cmbPntLoc_Click(1);
  // Armed before the mouse press, because the call that opens the menu does not return until the
  // menu is closed.
  const auto items = ChooseInPopup("Set As Center");
  QTest::mousePress(v.drawing(), Qt::RightButton, {}, pixelOf(0, 1));
  QTest::mouseRelease(v.drawing(), Qt::RightButton, {}, pixelOf(0, 1));
  EXPECT_EQ(*items, QStringList{"Set As Center"});
  // The point clicked at height 1 becomes the new zero, so an elevation of 0 turns into -1. The
  // tolerance covers rounding to whole pixels: with 10 ft over 320 pixels, one pixel is about 0.03
  // ft.
  EXPECT_NEAR(form->F1Book.NumberRC(1, 1), -1, 0.05) << "the elevations lowered by the point's";
}

TEST_F(EditorView, TheGridsEditMenuRunsTheRowCommands) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  WorkbookView* g = v.grid();
  const QPoint at = g->visualRect(g->model()->index(0, 2)).center();
  const auto items = ChooseInPopup("Copy and Insert Row");
  // The event is sent straight to the viewport, with the position in both viewport and screen
  // coordinates. sendEvent returns once the menu has closed and the command has run.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
  QApplication::sendEvent(g->viewport(), &menu);
  EXPECT_TRUE(items->contains("Clear Table"));
  EXPECT_TRUE(items->contains("Append Blank Row"));
  EXPECT_EQ(form->F1Book.MaxRow(), 3);
  // The copy makes rows 1 and 2 alike, and the second pipe ends up in row 3.
  EXPECT_EQ(form->F1Book.TextRC(2, 8), form->F1Book.TextRC(1, 8));
  EXPECT_EQ(g->model()->rowCount(), 3);
}

TEST_F(EditorView, CtrlCAndCtrlVCopyAndPasteRows) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  WorkbookView* g = v.grid();
  clickCell(2, 1);
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  // With a single cell current, the copied text is that cell as formatted plus a line end.
  EXPECT_EQ(services.clipboard.text, form->F1Book.FormattedTextRC(2, 1) + "\r\n");
  // Tabs part cells and line ends part rows. Pasted at row 2, column 1, "7" and "SR" overwrite row
  // 2, while "8" and "PL" need a row 3, so the grid grows from two rows to three.
  services.clipboard.text = "7\tSR\r\n8\tPL\r\n";
  clickCell(2, 1);
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g->model()->rowCount(), 3);
  EXPECT_EQ(Shown(g, 3, 2), "PL");
  EXPECT_EQ(form->F1Book.TextRC(2, 1), "7");
}

TEST_F(EditorView, TheWidthBoxAndTheWheelSetTheSurface) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  QLineEdit* width = v.drawUnitsBox();
  EXPECT_EQ(width->text(), "10");
  width->selectAll();
  // The box filters key by key: "-" and "x" are dropped while "2" and "0" stay.
  QTest::keyClicks(width, "-2x0");
  EXPECT_EQ(width->text(), "20") << "no minus, no letters";
  QTest::keyClick(width, Qt::Key_Return);
  EXPECT_FLOAT_EQ(canvas.ScaleWidth, 20);
  // An angle delta of -120 is one wheel notch towards the user, which widens the visible part of
  // the drawing.
  QWheelEvent notch(QPointF(100, 100), v.drawing()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton,
                    {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(v.drawing(), &notch);
  EXPECT_GT(canvas.ScaleWidth, 20);
  EXPECT_NEAR(width->text().toDouble(), canvas.ScaleWidth, 0.005);
  // At most two decimals: "21.55" gives 5 - 2 = 3. Without a point indexOf returns -1, so "22"
  // gives 2 + 1 = 3 and passes as well.
  EXPECT_LE(width->text().size() - width->text().indexOf('.'), 3);
}

TEST_F(EditorView, UnitsChangeTheHeadingsAndLabels) {
  frmPanelAntennaDAView& v = open(1, kTwoPipes);
  const QString elevation = QString::fromStdString(form->F1Book.TextRC(1, 1));
  QTest::mouseClick(v.units(1), Qt::LeftButton, {}, QPoint(6, v.units(1)->height() / 2));
  EXPECT_EQ(heading(1), "Elevation(m)");
  EXPECT_EQ(v.label("lblUW")->text(), "(kg/m3)");
  EXPECT_EQ(v.label("lblDrawUnits")->text(), "(m)");
  EXPECT_EQ(QString::fromStdString(form->F1Book.TextRC(1, 1)), elevation);
}

TEST(CentrePointDialogView, AMetricDialogShowsMetresThreeTimesAndTakesMinusOnlyAcross) {
  dlgAppCntr dlg;
  dlg.Form_Load();
  // The unit is set after Form_Load and before the view is built, and the view labels all three
  // boxes from it.
  dlg.unit = "M";
  dlgAppCntrView view(dlg, nullptr);
  view.show();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(view.unitLabel(k)->text(), "(m)") << k;
    EXPECT_EQ(view.box(k)->text(), "0") << k;
  }
  for (int k = 0; k < 3; ++k) {
    // Each box starts with "0", which has to go before new text is typed.
    view.box(k)->clear();
    QTest::keyClicks(view.box(k), "-1.5");
  }
  // The same keys went into every box; the vertical one drops just the minus and keeps "1.5".
  EXPECT_EQ(dlg.txtVert, "1.5");
  EXPECT_EQ(dlg.txtHorNrth, "-1.5");
  EXPECT_EQ(dlg.txtHorEst, "-1.5");
  QTest::mouseClick(view.applyButton(), Qt::LeftButton);
  EXPECT_TRUE(dlg.hidden);
  EXPECT_FALSE(view.isVisible());
}

// The browser's list menus open the editor over the browser.
struct BrowserWithEditor : AntennaFolder {
  ImageCanvas canvas{393, 393};
  // Base classes are constructed before a struct's own members, so dir can be used in this
  // initializer.
  AntennaDataEditorDialogs editors{DatabaseFolders{platform::FromPath(dir), platform::FromPath(dir)}};
  std::unique_ptr<frmPanelAntennas> form;
  std::unique_ptr<frmPanelAntennasView> view;

  frmPanelAntennasView& open() {
    form = std::make_unique<frmPanelAntennas>(prompter, folders, canvas, "TORVALEER", editors);
    form->Form_Load();
    view = std::make_unique<frmPanelAntennasView>(*form, canvas, nullptr);
    // The form needs editors when it is built and the view needs the form, so the owner can only
    // be filled in once the view exists.
    editors.owner = view.get();
    view->show();
    QTest::mouseClick(view->option(0), Qt::LeftButton, {}, QPoint(6, view->option(0)->height() / 2));
    return *view;
  }
};

TEST_F(BrowserWithEditor, AnEmptyUserListOffersAddWhichOpensANewEntry) {
  frmPanelAntennasView& v = open();
  ASSERT_EQ(v.list()->count(), 0);
  QString title;
  int columns = 0;
  // This timer repeats because the editor is not open yet when it first fires; it ticks on inside
  // the nested event loops until the editor is the active modal window.
  QTimer editorUp;
  QObject::connect(&editorUp, &QTimer::timeout, [&] {
    auto* editor = qobject_cast<frmPanelAntennaDAView*>(QApplication::activeModalWidget());
    if (!editor) return;
    editorUp.stop();
    // Read now, because Cancel closes the editor and the code after sendEvent can no longer reach
    // it.
    title = editor->windowTitle();
    columns = editor->grid()->model()->columnCount();
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
  });
  editorUp.start(10);
  const auto items = ChooseInPopup("Add");
  const QPoint at(10, 10);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, v.list()->viewport()->mapToGlobal(at));
  // Blocks until the menu and then the editor have closed, so both timers had to be started above.
  // If no editor came up, title would still be empty and columns 0.
  QApplication::sendEvent(v.list()->viewport(), &menu);
  EXPECT_EQ(*items, QStringList{"Add"});
  EXPECT_EQ(title, "Antenna");
  EXPECT_EQ(columns, 10);
  EXPECT_TRUE(v.isVisible()) << "the browser stays";
}

}  // namespace
