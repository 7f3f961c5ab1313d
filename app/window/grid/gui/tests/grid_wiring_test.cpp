#include "grid_wiring.h"

#include "grid_fixture.h"
#include "reported_errors.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The program's host: the grid controls answered by the views on screen.
class ViewGridHost : public ScriptedGridHost {
public:
  GridViews* views = nullptr;
  void SetGridFocus(Workbook& grid) override { views->SetGridFocus(grid); }
  void EndInCellEdit(Workbook& grid) override { views->EndInCellEdit(grid); }
  void CopySelection(Workbook& grid) override { views->CopySelection(grid); }
  void StartInCellEdit(Workbook& grid) override { views->StartInCellEdit(grid); }
  bool CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect) override {
    return views->CellRect(grid, row, col, rect);
  }
  // The note of the checked cell, which the end of an edit shows, fails while this is set.
  std::string noteFails;
  void ShowCellNote(Workbook&) override {
    if (!noteFails.empty()) throw std::runtime_error(noteFails);
  }
};

struct GridOnScreen : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ViewGridHost host;
  std::unique_ptr<GridViews> views;
  std::unique_ptr<WorkbookView> view;

  void SetUp() override {
    win.TblInfoList = {Table("GUY GEOMETRY", {1, 2, 2, 2, 3}, {"", "0.00", "0.000", "0.000", "0"})};
    host.commentGrid = &win.bkGenTbls;
    GridWindow::AddSheet(win.bkGenTbls, "GUY GEOMETRY", 6);
    views = std::make_unique<GridViews>(win, host);
    host.views = views.get();
    view = std::make_unique<WorkbookView>(win.bkGenTbls);
    views->Wire(*view);
    view->resize(600, 300);
    view->show();
    view->activateWindow();
    view->setFocus();
    QApplication::processEvents();
  }
  void TearDown() override {
    view.reset();
    QApplication::processEvents();
  }

  QModelIndex cell(int row, int col) const { return view->model()->index(row - 1, col - 1); }
  // Keys typed at the cell as the user types them: the first opens the editor, the rest go to it,
  // Enter ends the edit.
  void Type(int row, int col, const std::string& keys) {
    view->setCurrentIndex(cell(row, col));
    for (char ch : keys) {
      QWidget* target = view->indexWidget(cell(row, col));
      QTest::keyClicks(target ? target : view.get(), QString(QChar(ch)));
    }
    if (QWidget* editor = view->indexWidget(cell(row, col))) QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string Note(int row, int col) const {
    const CellValidation* v = win.bkGenTbls.ValidationRC(row, col);
    return v ? v->Text : std::string();
  }
};

TEST_F(GridOnScreen, TypedValueIsCheckedColouredAndNoted) {
  const std::string complaint = "ERROR: Elevation above the mast  ";
  host.checkVerdict = false;
  host.checkMessage = complaint;
  Type(3, 3, "12.5");
  ASSERT_EQ(host.checks.size(), 1u);
  EXPECT_EQ(std::get<double>(host.checks[0].value), 12.5);
  EXPECT_EQ(win.bkGenTbls.NumberRC(3, 3), 12.5);
  EXPECT_EQ(win.bkGenTbls.FormatRC(3, 3).Font.Color, 255);
  EXPECT_EQ(Note(3, 3), complaint);
  EXPECT_EQ(Note(3, 4), complaint);  // the partner of the pair
  EXPECT_EQ(win.bkGenTbls.FormatRC(3, 3).Alignment, 4);
  EXPECT_FALSE(win.Flags.WasSaved);
  EXPECT_TRUE(win.GenTblsHasFocus) << "the in-cell editor keeps the grid's focus";
}


// What the end of an edit cannot finish is reported under the grid's handler; the value stays
// entered and the next edit is handled as ever.
TEST_F(GridOnScreen, AFailingEndOfEditIsReportedUnderItsHandler) {
  ReportedErrors errors;
  std::vector<std::string>& reported = errors.list;
  host.noteFails = "the note's sheet is gone";
  Type(3, 3, "12.5");
  EXPECT_EQ(reported, std::vector<std::string>{"frmPelmora.bkGenTbls_EndEdit: the note's sheet is gone"});
  EXPECT_EQ(win.bkGenTbls.NumberRC(3, 3), 12.5);
  host.noteFails.clear();
  Type(4, 3, "7");
  EXPECT_EQ(win.bkGenTbls.NumberRC(4, 3), 7);
  EXPECT_EQ(host.checks.size(), 2u);
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(GridOnScreen, TextEntryAndRefusedNumber) {
  Type(3, 1, "ab12");
  EXPECT_EQ(win.bkGenTbls.ValueRC(3, 1), CellValue(std::string("AB12")));
  Type(4, 1, "12");
  EXPECT_EQ(win.bkGenTbls.ValueRC(4, 1), CellValue(std::string("12"))) << "digits of a text column stay text";

  // Typed as it was typed, and refused once: no number is made of the digits in it.
  Type(3, 2, "1-2");
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Invalid Number");
  EXPECT_EQ(win.bkGenTbls.ValueRC(3, 2), CellValue{});
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell(3, 2)));
  ASSERT_NE(editor, nullptr) << "the refused text stays in its editor for correction";
  EXPECT_EQ(editor->text(), "1-2");
  editor->setText("12");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(win.bkGenTbls.ValueRC(3, 2), CellValue{12.0});
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

// Ctrl+Z or Ctrl+Y reaching the grid (the Edit menu had nothing to undo or redo) starts no edit
// and takes no key typed after it.
TEST_F(GridOnScreen, CtrlZAndCtrlYOnTheGridKeepTheNextKeys) {
  struct Case {
    Qt::Key control;
    int row, col;
    const char* typed;
    double want;
  };
  const Case cases[] = {{Qt::Key_Y, 3, 2, "170", 170}, {Qt::Key_Z, 4, 2, "-5", -5}, {Qt::Key_Y, 5, 2, "1", 1}};
  for (const Case& c : cases) {
    view->setCurrentIndex(cell(c.row, c.col));
    QTest::keyClick(view.get(), c.control, Qt::ControlModifier);
    EXPECT_EQ(view->indexWidget(cell(c.row, c.col)), nullptr) << "the control key opened an editor";
    Type(c.row, c.col, c.typed);
    EXPECT_EQ(win.bkGenTbls.ValueRC(c.row, c.col), CellValue{c.want}) << c.typed;
  }
}

TEST_F(GridOnScreen, CtrlCCopiesTheSelection) {
  win.bkGenTbls.SetNumberRC(3, 2, 1.5);
  win.bkGenTbls.SetNumberRC(4, 3, 2);
  win.bkGenTbls.SetSelection(3, 2, 4, 3);
  QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1.5\t\r\n\t2\r\n");
  EXPECT_EQ(view->indexWidget(cell(3, 2)), nullptr) << "no editor opened";
}

// A cursor the program moves gets the selection handling once its event is done; a cell the user
// selects has had it already and gets no second one.
TEST_F(GridOnScreen, ProgramMovedCursorGetsTheSelectionHandlingOnce) {
  QApplication::processEvents();
  host.selChanges.clear();
  win.bkGenTbls.SetRow(5);
  win.bkGenTbls.SetCol(2);
  EXPECT_TRUE(host.selChanges.empty()) << "not while the program is still moving it";
  QApplication::processEvents();
  ASSERT_EQ(host.selChanges.size(), 1u);
  EXPECT_EQ(host.selChanges[0], &win.bkGenTbls);

  host.selChanges.clear();
  view->setCurrentIndex(cell(4, 3));
  const std::size_t byTheUser = host.selChanges.size();
  ASSERT_GT(byTheUser, 0u);
  QApplication::processEvents();
  EXPECT_EQ(host.selChanges.size(), byTheUser);
}

TEST_F(GridOnScreen, MouseOverTheLoadCaseGridEmptiesItsToolTip) {
  win.bvLCTbls.resize(1);
  win.bkLCTbls.Attach(win.bvLCTbls[0].Handle());
  GridWindow::AddSheet(win.bkLCTbls, "LOAD_C1*GUY GEOMETRY", 6);
  WorkbookView lc(win.bkLCTbls);
  views->Wire(lc);
  lc.show();
  lc.setToolTip("left over");
  view->setToolTip("kept");
  for (QWidget* over : {lc.viewport(), view->viewport()}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), over->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(over, &move);
  }
  EXPECT_TRUE(lc.toolTip().isEmpty());
  EXPECT_EQ(view->toolTip(), "kept");
}

TEST_F(GridOnScreen, LoadCaseCommentIsEditedInPlace) {
  win.bvLCTbls.resize(1);
  win.bkLCTbls.Attach(win.bvLCTbls[0].Handle());
  GridWindow::AddSheet(win.bkLCTbls, "LOAD_C1*GUY GEOMETRY", 6);
  view->clearFocus();  // the focus goes to the load-case grid alone
  ASSERT_FALSE(win.GenTblsHasFocus);
  WorkbookView lc(win.bkLCTbls);
  views->Wire(lc);
  lc.show();
  lc.activateWindow();
  lc.setFocus();
  QApplication::processEvents();
  const QModelIndex comment = lc.model()->index(2, 5);
  lc.setCurrentIndex(comment);
  QTest::keyClicks(&lc, "x");  // typing on the grid itself is kept from the comment column
  EXPECT_EQ(lc.indexWidget(comment), nullptr);
  lc.edit(comment);  // as a double click does
  QWidget* editor = lc.indexWidget(comment);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "ok 1");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(win.bkLCTbls.TextRC(3, 6), "ok 1");
  EXPECT_EQ(win.bkLCTbls.FormatRC(3, 6).Font.Color, WorkbookColor::Comment);
  EXPECT_TRUE(host.checks.empty());
}

}  // namespace
