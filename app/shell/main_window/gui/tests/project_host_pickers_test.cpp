// The picture pickers of a project window's grids as the main window opens it, driven with the
// real widgets: each opens on its own column and on no other (also on the cell the window opens
// on), keeps the grid's focus, stays one window while the cursor stays in its column, enters a
// double-clicked code through the grid's end-of-edit handling, and closes when the cursor leaves
// the column, with the setting off, with its project window and when another window is activated;
// it keeps its place in the main window wherever that stands, clear of the grid's headings.
#include "project_host_program.h"

#include "graphics_editor_view.h"
#include "sheet_names.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace {

struct PickersOnScreen : ::testing::Test {
  void SetUp() override {
    win = p.Open(p.WriteProject("Mast 1", 50));
    ASSERT_NE(win, nullptr);
  }
  // The table's node clicked (of load case 1 for a load-case table) and its grid given the focus.
  WorkbookView* Show(const QString& table, bool loadCase) {
    frmPelmoraView* v = p.host.View(*win);
    const auto items = v->Tree()->findItems(table, Qt::MatchExactly | Qt::MatchRecursive);
    const auto node = std::find_if(items.begin(), items.end(), [&](QTreeWidgetItem* i) {
      return !loadCase || (i->parent() && i->parent()->text(0).startsWith("1-"));
    });
    if (node == items.end()) return nullptr;
    emit v->Tree()->itemClicked(*node, 0);
    WorkbookView* grid = v->Grid(loadCase ? win->bkLCTbls : win->bkGenTbls);
    grid->activateWindow();
    grid->setFocus();
    QApplication::processEvents();
    return grid;
  }
  // Deletions queued by the closes done.
  static void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void Click(WorkbookView* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row - 1, col - 1)).center());
    QApplication::processEvents();
  }
  static bool IsPicker(const QWidget* w) {
    return qobject_cast<const QDialog*>(w) && w->isVisible() &&
           QStringList{"Panel Types", "Material Types", "Antenna Types"}.contains(w->windowTitle());
  }
  // The pickers on screen, by caption.
  static std::vector<std::string> Open() {
    std::vector<std::string> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (IsPicker(w)) open.push_back(w->windowTitle().toStdString());
    return open;
  }
  static QDialog* Picker(const QString& caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (IsPicker(w) && w->windowTitle() == caption) return static_cast<QDialog*>(w);
    return nullptr;
  }
  // LATTICE PANEL GEOMETRY shown and the cursor moved onto its first PANEL TYPE cell: the picker
  // on screen then.
  QDialog* PanelTypePicker() {
    grid = Show("LATTICE PANEL GEOMETRY", false);
    if (!grid) return nullptr;
    row = win->bkGenTbls.FixedRows() + 1;
    Click(grid, row, 3);
    Click(grid, row, 1);
    return Picker("Panel Types");
  }
  // The picker leaves the main window's toolbars and the grid's column names in view: at most
  // the table's title row lies under it.
  void ExpectHeadingsInView(const QDialog& picker, const WorkbookView& grid) {
    const QWidget* area = p.view.centralWidget();
    ASSERT_NE(area, nullptr);
    EXPECT_GE(picker.frameGeometry().top(), area->mapToGlobal(QPoint(0, 0)).y()) << "over the toolbars";
    const QTableView* headings = grid.HeadingView();
    ASSERT_TRUE(headings && headings->isVisible());
    const QPoint titleRowEnd(0, headings->rowViewportPosition(0) + headings->rowHeight(0));
    EXPECT_LE(picker.frameGeometry().bottom(), headings->viewport()->mapToGlobal(titleRowEnd).y())
        << "over the column names: picker " << picker.frameGeometry().y() << "..." << picker.frameGeometry().bottom()
        << ", headings from " << headings->mapToGlobal(QPoint(0, 0)).y();
  }
  // The picture of a control index.
  static QLabel* Picture(QDialog* picker, int index) {
    return picker->findChild<QLabel*>(QString("picture%1").arg(index));
  }

  Program p;
  frmPelmora* win = nullptr;
  WorkbookView* grid = nullptr;  // the grid and first data row PanelTypePicker used
  int row = 0;
};

// The window opens on its first table's first data cell, a panel type cell: no picker covers the
// new window by itself; the user's own move into the cell brings it.
TEST_F(PickersOnScreen, AWindowOpenedOnThePanelTypeColumnShowsItsPickerOnlyOnTheUsersMove) {
  Workbook& book = win->bkGenTbls;
  ASSERT_EQ(General::GetTitleFromSheetName(book.SheetName(book.Sheet())), "LATTICE PANEL GEOMETRY");
  ASSERT_EQ(book.Col(), 1);
  QApplication::processEvents();
  WorkbookView* shown = p.host.View(*win)->Grid(book);
  EXPECT_EQ(QApplication::focusWidget(), shown);
  EXPECT_EQ(Open(), std::vector<std::string>{});
  Click(shown, book.FixedRows() + 1, 3);
  Click(shown, book.FixedRows() + 1, 1);
  EXPECT_EQ(Open(), std::vector<std::string>{"Panel Types"});
}

// Each picker opens on its own column, behind the main window's focus, and goes when the cursor
// moves to another column; a column of another table opens none.
TEST_F(PickersOnScreen, APickerOpensOnItsColumnAndClosesOnAnother) {
  struct Case {
    const char* table;
    bool loadCase;
    int column;
    const char* picker;  // none: no picker on that column
  };
  const Case cases[] = {
      {"LATTICE PANEL GEOMETRY", false, 1, "Panel Types"},
      {"MATERIAL TYPES", false, 1, "Material Types"},
      {"MICROWAVE PARABOLIC ANTENNAS", false, 1, "Antenna Types"},
      {"LATTICE ELEMENTS", false, 2, "Panel Types"},
      {"EXTRA LOADINGS", true, 1, nullptr},
      {"GUY GEOMETRY", false, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    WorkbookView* shown = Show(c.table, c.loadCase);
    ASSERT_NE(shown, nullptr);
    const int row = shown->Book().FixedRows() + 1;
    Click(shown, row, 3);
    EXPECT_TRUE(Open().empty());
    Click(shown, row, c.column);
    if (c.picker) EXPECT_EQ(Open(), std::vector<std::string>{c.picker});
    else EXPECT_TRUE(Open().empty());
    EXPECT_EQ(QApplication::focusWidget(), shown) << "the grid keeps the focus";
    Click(shown, row, 3);
    EXPECT_TRUE(Open().empty()) << "closed on column 3";
  }
  for (const std::string& t : p.Told()) ADD_FAILURE() << "told: " << t;
}

// A double click on a picture enters its code into the active cell through the end-of-edit
// handling; the picker stays one window while the cursor moves down its column, and is loaded
// afresh after it closed.
TEST_F(PickersOnScreen, APickLandsInTheCellThroughTheEndOfEdit) {
  QPointer<QDialog> picker = PanelTypePicker();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(win->Flags.WasSaved);
  // Picture 7 stands sixth and enters "D".
  QTest::mouseDClick(Picture(picker, 7), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(win->bkGenTbls.TextRC(row, 1), "D");
  EXPECT_FALSE(win->Flags.WasSaved) << "the project is changed as by a typed entry";
  EXPECT_EQ(grid->model()->index(row - 1, 0).data().toString(), "D") << "the grid on screen shows it";

  p.services.ProjectCommands.at("mnuEditAppendBlankRow")(*win);
  ASSERT_GE(win->bkGenTbls.MaxRow(), row + 1);
  Click(grid, row + 1, 1);
  ASSERT_EQ(win->bkGenTbls.Row(), row + 1);
  EXPECT_EQ(Picker("Panel Types"), picker.data()) << "the same window, not loaded again";
  EXPECT_EQ(Picture(picker, 7)->frameShadow(), QFrame::Raised) << "its highlight kept";
  QTest::mouseDClick(Picture(picker, 3), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(win->bkGenTbls.TextRC(row + 1, 1), "X");
  EXPECT_EQ(win->bkGenTbls.TextRC(row, 1), "D");

  Click(grid, row, 3);
  Settle();
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(picker.isNull()) << "unloaded, not hidden";
  Click(grid, row, 1);
  ASSERT_NE(Picker("Panel Types"), nullptr);
  EXPECT_EQ(Picture(Picker("Panel Types"), 7)->frameShape(), QFrame::NoFrame) << "no picture highlighted";
  for (const std::string& t : p.Told()) ADD_FAILURE() << "told: " << t;
}

// A picker writes into the active project window: a second window activated takes the pickers
// of the first along, and the pick of its own lands in its own grid.
TEST_F(PickersOnScreen, AnotherWindowActivatedClosesThePickersOfTheFirst) {
  QPointer<QDialog> first = PanelTypePicker();
  ASSERT_NE(first, nullptr);
  frmPelmora* second = p.Open(p.WriteProject("Mast 2", 60));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, win);
  Settle();
  EXPECT_TRUE(first.isNull());
  // The second window opened on its own panel type cell, whose picker comes with the user's move.
  EXPECT_TRUE(Open().empty());
  WorkbookView* secondGrid = p.host.View(*second)->Grid(second->bkGenTbls);
  ASSERT_NE(secondGrid, nullptr);
  Click(secondGrid, row, 3);
  Click(secondGrid, row, 1);
  QDialog* own = Picker("Panel Types");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Open().size(), 1u);
  QTest::mouseDClick(Picture(own, 4), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(second->bkGenTbls.TextRC(row, 1), "S");
  EXPECT_EQ(win->bkGenTbls.TextRC(row, 1), "");
}

// With the pop-up setting off no picker opens; closing the project window closes its pickers.
TEST_F(PickersOnScreen, SettingOffOpensNoneAndTheWindowsCloseTakesThemAlong) {
  p.main.env.ShowPopUpDlgs = false;
  EXPECT_EQ(PanelTypePicker(), nullptr);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(Open().empty());
  p.main.env.ShowPopUpDlgs = true;
  Click(grid, row, 3);
  Click(grid, row, 1);
  QPointer<QDialog> picker = Picker("Panel Types");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(p.host.UnloadProjectWindow(*win));
  Settle();
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(picker.isNull());
}

// The 3-D editor brought to the front closes the pickers that stood over the project window.
TEST_F(PickersOnScreen, TheEditorInFrontClosesThePickers) {
  QPointer<QDialog> picker = PanelTypePicker();
  ASSERT_NE(picker, nullptr);
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  Settle();
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(picker.isNull());
}

// A picker brought up while the editor is open (the project window's grid got the keyboard back)
// goes once the editor comes to the front with the keyboard again.
TEST_F(PickersOnScreen, TheEditorTakingTheKeyboardClosesAPickerShownMeanwhile) {
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  Settle();
  QWidget* editor = p.host.EditorView();
  ASSERT_NE(editor, nullptr);
  QPointer<QDialog> picker = PanelTypePicker();
  ASSERT_NE(picker, nullptr) << "the grid's column shows its picker";
  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
  Settle();
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(picker.isNull());
}

// The View menu's pop-up switch turned off closes the pickers on screen at once.
TEST_F(PickersOnScreen, PopUpsSwitchedOffCloseThePickersOnScreen) {
  QPointer<QDialog> picker = PanelTypePicker();
  ASSERT_NE(picker, nullptr);
  p.view.ClosePopUpPickers();
  Settle();
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(picker.isNull());
}

}  // namespace

// A picker keeps its place in the main window wherever the main window stands on the screen, and
// leaves the toolbars and the grid's column names in view.
TEST_F(PickersOnScreen, APickerSitsAtItsPlaceInTheMainWindow) {
  std::vector<QPoint> offsets;
  for (const QPoint at : {QPoint(0, 0), QPoint(420, 260)}) {
    SCOPED_TRACE(at.x());
    p.view.move(at);
    QApplication::processEvents();
    if (grid) Click(grid, row, 3);
    Settle();
    QDialog* picker = PanelTypePicker();
    ASSERT_NE(picker, nullptr);
    offsets.push_back(picker->geometry().topLeft() - p.view.frameGeometry().topLeft());
    ExpectHeadingsInView(*picker, *grid);
  }
  ASSERT_EQ(offsets.size(), 2u);
  EXPECT_EQ(offsets[0], offsets[1]) << "the picker stayed at its screen place";
  EXPECT_EQ(offsets[0].x(), 2130 / 15) << "the form's left, 2130 twips of 15 a pixel";

  // The material picker is placed with its arrows, which make it taller than the room above the
  // headings: it stays below the main window's toolbars and leaves the column names in view.
  WorkbookView* materials = Show("MATERIAL TYPES", false);
  ASSERT_NE(materials, nullptr);
  const int first = materials->Book().FixedRows() + 1;
  Click(materials, first, 3);
  Click(materials, first, 1);
  Settle();
  QDialog* picker = Picker("Material Types");
  ASSERT_NE(picker, nullptr);
  const QWidget* arrow = picker->findChild<QWidget*>("arrow1");
  ASSERT_TRUE(arrow && arrow->isVisible()) << "the shapes database is in the user folder";
  ExpectHeadingsInView(*picker, *materials);
}
