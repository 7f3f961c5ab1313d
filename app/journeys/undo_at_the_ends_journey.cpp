// Undo at the ends of a table's buffer, and Undo in the table the cursor is in: an edit made after
// an Undo back to a table's first state is offered and taken back, typed or pasted, in a project
// just opened; a load case's LOAD FACTORS, shown below its WIND LOADING, takes back its own edits;
// a step back or forward keeps a row's pictures and its comment's look; a picture attached to a row
// at the table's first state is taken back and put back.
#include "cable_network.h"
#include "guyed_mast.h"

#include "cell_marker.h"
#include "comment_view.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "project_images_index.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Ctrl+Z or Ctrl+Y to the widget that has the keyboard, as the user presses it.
void Control(Qt::Key key) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr) << "no widget takes the key";
  QTest::keyClick(focused, key, Qt::ControlModifier);
  QCoreApplication::processEvents();
  if (QWidget* window = focused->window(); !window->isActiveWindow()) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
}

// What one way of changing a cell does to it: types the text or pastes it over the cell clicked.
using Change = void (*)(WorkbookView& grid, int row, int col, const QString& text);

void Typed(WorkbookView& grid, int row, int col, const QString& text) { Journey::TypeIntoCell(grid, row, col, text); }

void Pasted(WorkbookView& grid, int row, int col, const QString& text) {
  QGuiApplication::clipboard()->setText(text + "\r\n");
  Journey::ClickCell(grid, row, col);
  Control(Qt::Key_V);
}

// In a table of a project just opened, with no older states: the first value changed, Ctrl+Z (the
// cell as it was, nothing more to undo), a second value changed: Undo is offered and takes it back;
// Redo puts it back and is then not offered; Undo is.
void EditAfterUndoToTheFirstState(Journey& j, frmPelmora& win, const QString& table, int col, Change change) {
  SCOPED_TRACE(table.toStdString() + " column " + std::to_string(col));
  j.PickNode(win, table);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const QString before = Journey::CellText(*grid, row, col);
  ASSERT_FALSE(j.Offered("mnuEditUnDo")) << "a project just opened has nothing to undo";
  change(*grid, row, col, "90");
  ASSERT_EQ(Journey::CellText(*grid, row, col).toDouble(), 90);
  ASSERT_TRUE(j.Offered("mnuEditUnDo"));
  Control(Qt::Key_Z);
  ASSERT_EQ(Journey::CellText(*grid, row, col), before) << "the first Undo";
  EXPECT_FALSE(j.Offered("mnuEditUnDo")) << "the table is at its first state";
  EXPECT_TRUE(j.Offered("mnuEditReDo"));

  change(*grid, row, col, "7");
  ASSERT_EQ(Journey::CellText(*grid, row, col).toDouble(), 7);
  EXPECT_TRUE(j.Offered("mnuEditUnDo")) << "the 7 can be taken back";
  EXPECT_FALSE(j.Offered("mnuEditReDo")) << "the 7 replaced what was undone";
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*grid, row, col), before) << "the Undo of the 7";
  EXPECT_FALSE(j.Offered("mnuEditUnDo"));
  ASSERT_TRUE(j.Offered("mnuEditReDo"));
  Control(Qt::Key_Y);
  EXPECT_EQ(Journey::CellText(*grid, row, col).toDouble(), 7) << "the Redo of the 7";
  EXPECT_FALSE(j.Offered("mnuEditReDo")) << "at the top of the buffer";
  EXPECT_TRUE(j.Offered("mnuEditUnDo"));
  // Back at the first state once more, the same value typed again over it is a change too.
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*grid, row, col), before);
}

// A new guyed mast whose LATTICE PANEL GEOMETRY has one row typed: the table's grid and the row.
std::pair<WorkbookView*, int> MastWithALatticeRow(Journey& j, const QString& name) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", name);
  if (!made || !j.PickNode(*made, "LATTICE PANEL GEOMETRY")) return {nullptr, 0};
  WorkbookView* grid = j.ShownGrid(*made);
  if (!grid) return {nullptr, 0};
  const int row = Journey::FirstDataRow(*grid);
  const std::pair<int, QString> typed[] = {{1, "A"}, {2, "3"}, {3, "1"}, {4, "0"}, {5, "20"}};
  for (const auto& [col, text] : typed) Journey::TypeIntoCell(*grid, row, col, text);
  return {grid, row};
}

}  // namespace

// A table changed in a project just opened, and how.
struct FirstStateCase {
  const char* table;
  int col;
  Change change;
};

struct JustOpened {
  const char* program;
  std::optional<std::string> standard;
  int towerType;
  std::vector<FirstStateCase> cases;
};

TEST(UndoAtTheEndsJourney, AnEditAfterAnUndoToTheFirstStateIsTakenBackInAProjectJustOpened) {
  const JustOpened editions[] = {
      {"TORVALEER", std::string("G"), 1, {{"GUY GEOMETRY", 1, Typed}, {"LATTICE MAST GEOMETRY", 5, Typed}}},
      {"QUARVENTILOS", std::nullopt, 0, {{"NETWORK NODES", 2, Typed}, {"NETWORK NODES", 3, Pasted}}},
  };
  for (const JustOpened& edition : editions) {
    SCOPED_TRACE(edition.program);
    Journey j(edition.program);
    ASSERT_NE(j.NewProjectAtFirstStart(j.root() / "Projects", edition.standard, "Ends", edition.towerType, 0), nullptr);
    j.RunMenu("mnuFileSave");
    frmPelmora* opened = j.CloseAndOpenAgain("Ends");
    ASSERT_NE(opened, nullptr);
    for (const FirstStateCase& c : edition.cases) EditAfterUndoToTheFirstState(j, *opened, c.table, c.col, c.change);
  }
}

// A load case's LOAD FACTORS node shows its WIND LOADING above and the LOAD FACTORS below. An edit
// in each; Ctrl+Z with the cursor in LOAD FACTORS takes back its own edit and leaves the wind's,
// Ctrl+Z in WIND LOADING then the wind's; Ctrl+Y in LOAD FACTORS puts its edit back.
TEST(UndoAtTheEndsJourney, LoadFactorsBelowItsWindLoadingTakesBackItsOwnEdits) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast F");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "LOAD FACTORS", "1-\"A\"");
  frmPelmoraView* view = j.ViewOf(win);
  WorkbookView* wind = view->Grid(win.bkLCTbls);
  WorkbookView* factors = view->Grid(win.bkLCSplit);
  ASSERT_NE(wind, nullptr);
  ASSERT_NE(factors, nullptr);
  ASSERT_TRUE(factors->isVisible());
  ASSERT_EQ(win.bkLCSplit.SheetName(win.bkLCSplit.Sheet()), "LOAD_C1*LOAD FACTORS");
  const int windRow = Journey::FirstDataRow(*wind), factorRow = Journey::FirstDataRow(*factors);
  const QString windBefore = Journey::CellText(*wind, windRow, 2);
  const QString factorBefore = Journey::CellText(*factors, factorRow, 1);

  Journey::TypeIntoCell(*wind, windRow, 2, "95");
  Journey::TypeIntoCell(*factors, factorRow, 1, "1.3");
  ASSERT_EQ(Journey::CellText(*factors, factorRow, 1).toDouble(), 1.3);
  ASSERT_TRUE(j.Offered("mnuEditUnDo")) << "the load factor typed can be taken back";
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*factors, factorRow, 1), factorBefore) << "LOAD FACTORS' own Undo";
  EXPECT_EQ(Journey::CellText(*wind, windRow, 2).toDouble(), 95) << "WIND LOADING keeps its edit";
  EXPECT_FALSE(j.Offered("mnuEditUnDo")) << "LOAD FACTORS has nothing more to undo";

  Journey::ClickCell(*wind, windRow, 3);
  ASSERT_TRUE(j.Offered("mnuEditUnDo")) << "the cursor in WIND LOADING: its edit can be taken back";
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*wind, windRow, 2), windBefore) << "WIND LOADING's Undo";
  EXPECT_EQ(Journey::CellText(*factors, factorRow, 1), factorBefore);

  Journey::ClickCell(*factors, factorRow, 2);
  ASSERT_TRUE(j.Offered("mnuEditReDo"));
  Control(Qt::Key_Y);
  EXPECT_EQ(Journey::CellText(*factors, factorRow, 1).toDouble(), 1.3) << "LOAD FACTORS' Redo";
  EXPECT_EQ(Journey::CellText(*wind, windRow, 2), windBefore) << "the wind's edit stays undone";
}

// The split view of two tables: GUY GEOMETRY above, LATTICE PANEL GEOMETRY chosen in the tree for
// the pane below, an edit in each. Ctrl+Z with the cursor back in the pane above takes back the
// guy's edit, whatever the tree shows; Ctrl+Z in the pane below then the lattice's.
TEST(UndoAtTheEndsJourney, EachPaneOfASplitViewTakesBackItsOwnTablesEdit) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast S");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  j.PickNode(win, "GUY GEOMETRY");
  j.RunMenu("mnuSplitViewHor");
  frmPelmoraView* view = j.ViewOf(win);
  WorkbookView* above = view->Grid(win.bkGenTbls);
  WorkbookView* below = view->Grid(win.bkGenSplit);
  ASSERT_NE(above, nullptr);
  ASSERT_NE(below, nullptr);
  ASSERT_TRUE(below->isVisible());
  const int row = Journey::FirstDataRow(*above);
  const QString guyBefore = Journey::CellText(*above, row, 1);
  Journey::TypeIntoCell(*above, row, 1, "40");

  const int belowRow = Journey::FirstDataRow(*below);
  Journey::ClickCell(*below, belowRow, 1);
  j.PickNode(win, "LATTICE PANEL GEOMETRY");
  ASSERT_EQ(win.bkGenSplit.SheetName(win.bkGenSplit.Sheet()), "LATTICE PANEL GEOMETRY");
  ASSERT_EQ(win.bkGenTbls.SheetName(win.bkGenTbls.Sheet()), "GUY GEOMETRY");
  const QString latticeBefore = Journey::CellText(*below, belowRow, 5);
  Journey::TypeIntoCell(*below, belowRow, 5, "30");

  Journey::ClickCell(*above, row, 2);
  ASSERT_TRUE(j.Offered("mnuEditUnDo")) << "the guy's edit can be taken back from the pane above";
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*above, row, 1), guyBefore) << "the pane above's Undo";
  EXPECT_EQ(Journey::CellText(*below, belowRow, 5).toDouble(), 30) << "the lattice keeps its edit";

  Journey::ClickCell(*below, belowRow, 1);
  ASSERT_TRUE(j.Offered("mnuEditUnDo"));
  Control(Qt::Key_Z);
  EXPECT_EQ(Journey::CellText(*below, belowRow, 5), latticeBefore) << "the pane below's Undo";
}


// The pictures of a table row are its pictures cell's note, not a value: a row of LATTICE PANEL
// GEOMETRY opened with a picture list from the project's pictures index and with a typed comment,
// then 12 typed into its BOTTOM ELEV. Ctrl+Z and Ctrl+Y give the row back its picture list with
// its hatch and the comment its italic; saved and opened again, the row keeps its pictures.
TEST(UndoAtTheEndsJourney, UndoAndRedoKeepARowsPicturesAndItsCommentsLook) {
  Journey j;
  WorkbookView* grid = nullptr;
  int row = 0;
  std::tie(grid, row) = MastWithALatticeRow(j, "Mast P");
  ASSERT_NE(grid, nullptr);
  frmPelmora* made = j.Active();
  const int comment = grid->Book().MaxCol(), pictures = comment - 1;
  constexpr int kBottomElev = 4;
  Journey::ClickCell(*grid, row, comment);
  j.WhenModal<dlgCommentView>(
      [](dlgCommentView& dlg) {
        QTest::keyClicks(dlg.txtComment(), "ew paint");
        QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
      },
      "the comment window");
  QTest::keyClicks(QApplication::focusWidget(), "N");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  j.RunMenu("mnuFileSave");
  const std::string workspace = made->PrjWorkspace, name = made->prjName;

  // The attachments window's list for the row, in the index beside the closed project.
  j.RunMenu("mnuWindowClose");
  ASSERT_TRUE(Journey::WaitUntil([&] { return j.Active() == nullptr; }));
  const auto index = ProjectImages::IndexPath(workspace, name);
  ASSERT_TRUE(index);
  std::filesystem::create_directories(index->parent_path());
  std::ofstream(*index, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<structure><LATTICE_PANEL_GEOMETRY><"
      << ProjectImages::RowElementName(row) << ">mast.jpg;base.png;</" << ProjectImages::RowElementName(row)
      << "></LATTICE_PANEL_GEOMETRY></structure>\n";
  frmPelmora* opened = j.OpenFromManager("Mast P");
  ASSERT_NE(opened, nullptr);

  const auto expectRowLook = [&](const char* when) {
    SCOPED_TRACE(when);
    j.PickNode(*opened, "LATTICE PANEL GEOMETRY");
    grid = j.ShownGrid(*opened);
    ASSERT_NE(grid, nullptr);
    const CellValidation* note = grid->Book().ValidationRC(row, pictures);
    ASSERT_NE(note, nullptr) << "the row's picture list";
    EXPECT_EQ(note->Text, "mast.jpg;base.png;");
    EXPECT_EQ(grid->Book().FormatRC(row, pictures).Fill.Pattern, General::kAttachedTextPattern) << "the hatch";
    EXPECT_EQ(Journey::CellText(*grid, row, comment), "New paint");
    EXPECT_TRUE(grid->model()->index(row - 1, comment - 1).data(Qt::FontRole).value<QFont>().italic()) << "the comment";
  };
  expectRowLook("opened with its pictures");
  const QString before = Journey::CellText(*grid, row, kBottomElev);
  Journey::TypeIntoCell(*grid, row, kBottomElev, "12");
  ASSERT_EQ(Journey::CellText(*grid, row, kBottomElev).toDouble(), 12);
  Control(Qt::Key_Z);
  ASSERT_EQ(Journey::CellText(*grid, row, kBottomElev), before);
  expectRowLook("after Ctrl+Z");
  Control(Qt::Key_Y);
  ASSERT_EQ(Journey::CellText(*grid, row, kBottomElev).toDouble(), 12);
  expectRowLook("after Ctrl+Y");

  j.RunMenu("mnuFileSave");
  opened = j.CloseAndOpenAgain("Mast P");
  ASSERT_NE(opened, nullptr);
  expectRowLook("saved and opened again");
}

// A row's pictures are its table's data though no value changes: a project with one row of LATTICE
// PANEL GEOMETRY, saved and opened again, so that the table is at its first state; a picture
// attached to the row through its pictures cell is offered for Undo; Ctrl+Z leaves the row without
// a picture list or hatch, Ctrl+Y gives both back.
TEST(UndoAtTheEndsJourney, APictureAttachedAtTheFirstStateIsTakenBack) {
  Journey j;
  WorkbookView* grid = nullptr;
  int row = 0;
  std::tie(grid, row) = MastWithALatticeRow(j, "Mast Q");
  ASSERT_NE(grid, nullptr);
  const int pictures = grid->Book().MaxCol() - 1;
  j.RunMenu("mnuFileSave");
  frmPelmora* win = j.CloseAndOpenAgain("Mast Q");
  ASSERT_NE(win, nullptr);
  std::filesystem::create_directories(j.root() / "photos");
  QImage photo(80, 60, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  ASSERT_TRUE(photo.save(QString::fromStdString((j.root() / "photos" / "base.png").string()), "PNG"));
  j.PickNode(*win, "LATTICE PANEL GEOMETRY");
  grid = j.ShownGrid(*win);
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(j.Offered("mnuEditUnDo")) << "a table just opened has nothing to take back";

  j.WhenModal<frmPicViewView>(
      [&](frmPicViewView& dialog) {
        QPushButton* add = Journey::ButtonOf(dialog, "&Add");
        ASSERT_NE(add, nullptr);
        j.WhenModal<QFileDialog>([&](QFileDialog& files) { Journey::ChooseFile(files, j.root() / "photos", "base.png"); },
                                 "the Add dialog");
        QTest::mouseClick(add, Qt::LeftButton);
        ASSERT_EQ(dialog.findChild<QListWidget*>("lvPic")->count(), 1);
        QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton);
      },
      "the row's attachments window");
  Journey::ClickCell(*grid, row, pictures);
  const QPoint cell = grid->visualRect(grid->model()->index(row - 1, pictures - 1)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  const auto listed = [&] {
    const CellValidation* note = grid->Book().ValidationRC(row, pictures);
    return note ? note->Text : std::string();
  };
  const std::string attached = listed();
  ASSERT_NE(attached.find("base"), std::string::npos) << attached;
  ASSERT_EQ(grid->Book().FormatRC(row, pictures).Fill.Pattern, General::kAttachedTextPattern);

  ASSERT_TRUE(j.Offered("mnuEditUnDo"));
  Journey::ClickCell(*grid, row, 1);
  Control(Qt::Key_Z);
  EXPECT_EQ(listed(), "");
  EXPECT_NE(grid->Book().FormatRC(row, pictures).Fill.Pattern, General::kAttachedTextPattern) << "the hatch";
  EXPECT_FALSE(j.Offered("mnuEditUnDo"));
  ASSERT_TRUE(j.Offered("mnuEditReDo"));
  Control(Qt::Key_Y);
  EXPECT_EQ(listed(), attached);
  EXPECT_EQ(grid->Book().FormatRC(row, pictures).Fill.Pattern, General::kAttachedTextPattern) << "the hatch";
}
