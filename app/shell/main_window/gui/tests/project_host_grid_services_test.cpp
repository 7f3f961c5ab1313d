// What the program's grid host gives the grid editing of a real project window: a heading click
// shows the column's notes in the footer under the toolbars, the comment dialog's spelling check
// offers corrections from the system's dictionary, a scroll puts the picture mark over the
// pictures column, and Check Data looks the inspection guys up in the guy geometry.
#include "project_host_program.h"

#include "qt_text.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "vb_rules.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace {

QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QDialog* VisibleDialog(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title) return d;
  return nullptr;
}

QPushButton* Button(QWidget& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

struct GridServices : ::testing::Test {
  void SetUp() override {
    win = p.Open(p.WriteProject("Mast 1", 50));
    ASSERT_NE(win, nullptr);
    view = p.host.View(*win);
  }
  // Shows a project-wide table from its tree node and gives the grid the focus.
  WorkbookView* Show(const std::string& title) {
    const auto items = view->Tree()->findItems(ToQString(title), Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_FALSE(items.isEmpty()) << title;
    if (items.isEmpty()) return nullptr;
    emit view->Tree()->itemClicked(items.front(), 0);
    WorkbookView* grid = view->Grid(win->bkGenTbls);
    grid->activateWindow();
    grid->setFocus();
    QApplication::processEvents();
    return grid;
  }
  const TblInfo* Record(const std::string& title) const {
    const std::int16_t k = General::FindTblIndex(title, win->TblInfoList,
                                                 static_cast<std::int16_t>(win->TblInfoList.size() - 1), -1);
    return k < 0 ? nullptr : &win->TblInfoList[k];
  }

  Program p;
  frmPelmora* win = nullptr;
  frmPelmoraView* view = nullptr;
};

// The first project-wide table of the tree whose catalogue record keeps column notes.
const TblInfo* AnnotatedTable(frmPelmora& win, QTreeWidget& tree) {
  for (const TblInfo& info : win.TblInfoList)
    if (!info.ColNotes.empty() && FindTblInWBook(win.bvGenTbls, info.Title) > 0 &&
        !tree.findItems(ToQString(info.Title), Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
      return &info;
  return nullptr;
}

TEST_F(GridServices, AHeadingClickShowsTheColumnsNotesInTheFooter) {
  const TblInfo* table = AnnotatedTable(*win, *view->Tree());
  ASSERT_NE(table, nullptr) << "the catalogue keeps notes for some table";
  const ColNote& note = table->ColNotes.front();
  const std::int16_t noted = note.CoveredCol;
  std::int16_t plain = 0;
  for (std::int16_t c = 1; c <= table->NumCols && plain == 0; ++c)
    if (std::none_of(table->ColNotes.begin(), table->ColNotes.end(), [c](const ColNote& n) { return n.CoveredCol == c; }))
      plain = c;
  ASSERT_GT(plain, 0) << table->Title << " has a column without notes";

  WorkbookView* grid = Show(table->Title);
  ASSERT_NE(grid, nullptr);
  Workbook& book = win->bkGenTbls;
  const int fixed = book.FixedRows();
  ASSERT_GT(fixed, 0);
  auto* band = grid->findChild<QTableView*>("headingRows");
  ASSERT_NE(band, nullptr);
  // A heading cell of the column's own, in a heading row where no heading line runs over it.
  const auto clickHeading = [&](int col) {
    grid->scrollTo(grid->model()->index(fixed, col - 1));
    QApplication::processEvents();
    for (int r = fixed - 1; r >= 0; --r) {
      const QModelIndex cell = band->model()->index(r, col - 1);
      const QPoint at = band->visualRect(cell).center();
      if (band->indexAt(at) != cell || band->columnSpan(r, col - 1) > 1) continue;
      QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, at);
      QApplication::processEvents();
      return;
    }
    ADD_FAILURE() << "no heading cell of column " << col << " alone";
  };

  clickHeading(noted);
  auto* footer = TopLevel("frmFooter");
  ASSERT_NE(footer, nullptr) << "the footer shows the notes of column " << noted;
  const QString shown = footer->findChild<QLabel*>("rtxtFooter")->text();
  for (const std::string& line : note.Lines)
    EXPECT_TRUE(line.empty() || shown.contains(ToQString(line))) << line;
  EXPECT_EQ(footer->parentWidget(), &p.view) << "owned by the main window";
  EXPECT_EQ(footer->frameGeometry().top(), p.view.centralWidget()->mapToGlobal(QPoint(0, 0)).y())
      << "right under the toolbar strip";
  // The selection moved to the first data cell of the column, and the grid kept the focus.
  EXPECT_EQ(book.Row(), fixed + 1);
  EXPECT_EQ(book.Col(), noted);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(fixed, noted - 1));
  EXPECT_TRUE(grid->hasFocus());

  clickHeading(plain);
  QApplication::processEvents();
  EXPECT_EQ(TopLevel("frmFooter"), nullptr) << "a column without notes closes the footer";
  EXPECT_EQ(book.Col(), plain);
  for (const std::string& t : p.Told()) ADD_FAILURE() << "told: " << t;
}

// The comment dialog's spelling button checks the comment against the system's en_US dictionary;
// a misspelt word is offered its corrections, and the one taken lands in the cell.
TEST_F(GridServices, AMisspeltCommentWordIsOfferedItsCorrection) {
  WorkbookView* grid = Show("GUY GEOMETRY");
  ASSERT_NE(grid, nullptr);
  const std::int32_t row = win->bkGenTbls.FixedRows() + 1, last = win->bkGenTbls.MaxCol();
  QStringList offered;
  bool spellEnabled = false;
  QTimer comment, spelling;
  // Modal one over the other: each timer answers its own dialog.
  QObject::connect(&comment, &QTimer::timeout, [&] {
    QDialog* d = VisibleDialog("Comment");
    if (!d) return;
    comment.stop();
    d->findChild<QPlainTextEdit*>()->setPlainText("recieved 2 guys");
    auto* spell = qobject_cast<QPushButton*>(d->findChildren<QPushButton*>().back());
    spellEnabled = spell->isEnabled();
    if (spellEnabled) spell->click();
    Button(*d, "OK")->click();
  });
  QObject::connect(&spelling, &QTimer::timeout, [&] {
    QDialog* d = VisibleDialog("Spelling");
    if (!d) return;
    auto* list = d->findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
    const auto picked = list->findItems("received", Qt::MatchExactly);
    if (!picked.isEmpty()) list->setCurrentItem(picked.front());
    Button(*d, "&Change")->click();
  });
  comment.start(20);
  spelling.start(20);
  DoubleClickCell(*grid, grid->model()->index(row - 1, last - 1));
  QTest::qWait(100);
  ASSERT_TRUE(spellEnabled) << "the program opens the installed dictionary";
  EXPECT_TRUE(offered.contains("received")) << offered.join(", ").toStdString();
  EXPECT_EQ(win->bkGenTbls.TextRC(row, last), "received 2 guys");
  const auto told = p.Told();
  EXPECT_NE(std::find(told.begin(), told.end(), "The spelling check is complete."), told.end());
}

// A scroll of a table with a pictures column puts the mark over that column, in the heading row
// just above the top row in view.
TEST_F(GridServices, AScrollPutsThePictureMarkOverThePicturesColumn) {
  ASSERT_TRUE(CommonFunctions::TblHasComments("GUY GEOMETRY", win->TblInfoList));
  Workbook& book = win->bkGenTbls;
  WorkbookView* grid = Show("GUY GEOMETRY");
  ASSERT_NE(grid, nullptr);
  book.SetMaxRow(book.FixedRows() + 80);  // rows enough to scroll
  QApplication::processEvents();
  auto* mark = view->findChild<QLabel*>("picImageColor");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->isVisible());

  grid->verticalScrollBar()->setValue(5);
  QApplication::processEvents();
  const std::int32_t top = book.TopRow();
  ASSERT_GT(top, book.FixedRows() + 1);
  ASSERT_TRUE(mark->isVisible());
  const QRect pictures = grid->visualRect(grid->model()->index(top - 2, book.MaxCol() - 2));
  const QPoint cellCentre = grid->mapTo(view, grid->viewport()->mapTo(grid, pictures.center()));
  EXPECT_NEAR(mark->geometry().center().x(), cellCentre.x(), 2) << "centred over the pictures column";
  const int cellBottom = grid->mapTo(view, grid->viewport()->mapTo(grid, pictures.bottomLeft())).y();
  EXPECT_NEAR(mark->geometry().bottom(), cellBottom - 4, 2) << "60 twips above the cell's bottom";

  // The tree bar dragged wider moves the grid: the mark goes with its column.
  view->SetTreeWidth(view->Layout().picSplit.Rect.Left + 1500);
  QApplication::processEvents();
  const QPoint moved = grid->mapTo(view, grid->viewport()->mapTo(grid, pictures.center()));
  ASSERT_GT(moved.x(), cellCentre.x());
  EXPECT_NEAR(mark->geometry().center().x(), moved.x(), 2) << "the mark follows the grid";

  // A load-case table has no pictures column: its scroll hides the mark.
  const auto items = view->Tree()->findItems("WIND LOADING", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(items.isEmpty());
  emit view->Tree()->itemClicked(items.front(), 0);
  WorkbookView* lc = view->Grid(win->bkLCTbls);
  win->bkLCTbls.SetMaxRow(win->bkLCTbls.FixedRows() + 80);
  QApplication::processEvents();
  lc->verticalScrollBar()->setValue(3);
  QApplication::processEvents();
  EXPECT_FALSE(mark->isVisible());
}

// Check Data in the inspection edition: a guy assembly whose azimuth the guy geometry lacks is
// reported with the rule's message; one whose azimuth is there is not.
TEST(InspectionGridServices, CheckDataReportsAGuyAzimuthTheGuyGeometryLacks) {
  Program p({}, {}, "BREVANTHOLE 3");
  frmPelmora* win = p.Open(p.WriteProject("Mast 1", 50));
  ASSERT_NE(win, nullptr);
  Workbook& book = win->bvGenTbls;
  const std::int32_t guys = FindTblInWBook(book, "GUY GEOMETRY");
  ASSERT_GT(guys, 2);
  book.SetSheet(guys);
  book.SetNumberRC(book.FixedRows() + 1, 2, 120);
  const std::int32_t sheet = FindTblInWBook(book, "GUY ASSEMBLIES");
  ASSERT_GT(sheet, 0);
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1;
  struct Guy {
    const char* id;
    double azimuth;
  };
  const Guy assemblies[] = {{"G1", 120}, {"G2", 240}};
  if (book.MaxRow() < first + 1) book.SetMaxRow(first + 1);
  for (std::int32_t k = 0; k < 2; ++k) {
    book.SetTextRC(first + k, 1, assemblies[k].id);
    book.SetNumberRC(first + k, 2, assemblies[k].azimuth);
    book.SetNumberRC(first + k, 3, 50);
    book.SetTextRC(first + k, 4, "N");
  }

  p.main.ExecMenuCommand("mnuCheckData");
  ASSERT_EQ(p.view.errorStrip()->ErrListForm(), win);
  const Workbook& errors = p.view.errorStrip()->ErrorGrid();
  const std::string message = "ERROR: The Guy Azimuth is not defined in the Guy Geometry table.";
  // Each row: the message, then the load case, the sheet, the row and the column it was found at.
  std::vector<std::array<std::int32_t, 4>> reported;
  std::vector<std::string> all;
  for (std::int32_t r = 1; r <= errors.MaxRow(); ++r) {
    all.push_back(VB::Trim(errors.TextRC(r, 1)));
    if (all.back().rfind(message, 0) != 0) continue;
    reported.push_back({});
    for (std::int32_t c = 2; c <= 5; ++c) reported.back()[c - 2] = static_cast<std::int32_t>(errors.NumberRC(r, c));
  }
  ASSERT_EQ(reported.size(), 1u) << testing::PrintToString(all);
  const std::array<std::int32_t, 4> at{0, sheet, first + 1, 2};
  EXPECT_EQ(reported[0], at) << "the azimuth of G2";
}

}  // namespace
