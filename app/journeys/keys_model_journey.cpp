// Random grid keys against a model of our own. In each edition a table of a new project (which
// one follows from the seed) takes a seeded run of the arrows, Home, End, PageUp, PageDown, Tab and
// Enter, each with and without Shift and Ctrl; numbers typed and ended by Enter, Tab or Escape;
// letters typed into the comment cell, however it became current; Delete, F2 (a blank row
// inserted), Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+Y and F5 (Check Data); clicks on cells, on the
// heading band and below the rows (the table's new row); the split pane and back; a visit to
// another table; and now and then a new project, the last one closed, whose table the keys go on
// in. The model says where the cursor is, which cells the selection holds, what the typed columns
// and the comments hold and how many rows there are; after every step it is checked against the
// grid, its highlight, the workbook's selection, the status bar and the table, and the heading rows
// against the ones shown at the start. Undo and Redo are checked against the table's states the
// model kept, the cursor they restore read back.
// KEYS_MODEL_SEEDS names other seeds (comma separated), KEYS_MODEL_STEPS the number of steps (2000
// by default), KEYS_MODEL_PRINT prints each step.
#include "cable_network.h"
#include "guyed_mast.h"

#include "command_gate.h"

#include "comment_view.h"
#include "main_view.h"
#include "pelmora_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Table {
  const char* title;
  const char* other;   // the table the tree visit goes to
  std::set<int> typed; // the columns that take the typed numbers, from 1
};

struct Edition {
  const char* title;
  std::vector<Table> tables;  // one of them by seed
};

// The values the model keeps of one row: the typed columns' numbers and the comment.
struct Row {
  std::vector<std::optional<double>> values;
  std::string comment;
  bool Filled() const {
    return !comment.empty() || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
  bool operator==(const Row&) const = default;
};

// The table's rows without the blank ones at its end: what the user tells apart.
std::vector<Row> Trimmed(std::vector<Row> rows) {
  while (!rows.empty() && !rows.back().Filled()) rows.pop_back();
  return rows;
}

// What the user should see: the current cell (data row from 1, column of the visible ones from 1),
// the selection's other corner, and the rows.
struct Model {
  int rows = 1, cols = 1, row = 1, col = 1, anchorRow = 1, anchorCol = 1;
  std::vector<Row> cells;
  void Alone() { anchorRow = row, anchorCol = col; }
};

std::vector<unsigned> Seeds() {
  std::vector<unsigned> seeds = {179, 180};
  if (const char* env = std::getenv("KEYS_MODEL_SEEDS"); env && *env) {
    seeds.clear();
    std::stringstream in(env);
    for (std::string s; std::getline(in, s, ',');) seeds.push_back(static_cast<unsigned>(std::stoul(s)));
  }
  return seeds;
}

int Steps() {
  const char* env = std::getenv("KEYS_MODEL_STEPS");
  return env && *env ? std::atoi(env) : 2000;
}

class KeysRun {
public:
  KeysRun(Journey& j, frmPelmora& win, const Edition& e, const Table& t, unsigned seed)
      : j_(j), win_(&win), e_(e), t_(t), random_(seed) {}

  // A new project of the edition from File > New, the one before closed: its table shown and typed
  // into from now on.
  void NewProject(int n) {
    const QString name = QString("Project %1").arg(n);
    const bool network = std::string(e_.title) == "QUARVENTILOS";
    j_.AnswerNext(PromptAnswer::No);  // the closed project is not saved
    j_.RunMenu("mnuWindowClose");
    ASSERT_TRUE(Journey::WaitUntil([&] { return j_.Active() == nullptr; })) << "the project stayed open";
    j_.WhenNewProjectDialogs(network ? std::nullopt : std::optional<std::string>("G"), name, network ? 0 : 1, 0);
    j_.RunMenu("mnuFileNew");
    ASSERT_TRUE(j_.StepsDone()) << ::testing::PrintToString(j_.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&] { return j_.Active() && j_.Active()->prjName == name.toStdString(); }));
    win_ = j_.Active();
    m_ = Model{};
    visible_.clear();
    split_ = false;
    Start();
  }

  void Start() {
    ASSERT_NE(j_.PickNode(*win_, t_.title), nullptr);
    grid_ = j_.ShownGrid(*win_);
    ASSERT_NE(grid_, nullptr);
    fixed_ = grid_->Book().FixedRows();
    for (int c = 0; c < grid_->model()->columnCount(); ++c)
      if (!grid_->isColumnHidden(c)) visible_.push_back(c + 1);
    headings_ = Headings();
    m_.rows = grid_->model()->rowCount() - fixed_;
    m_.cols = static_cast<int>(visible_.size());
    m_.cells.assign(m_.rows, BlankRow());
    states_ = {Trimmed(m_.cells)};
    at_ = 0;
    Click(1, 1);
    Check("start");
  }

  void Step(int n) {
    SCOPED_TRACE("step " + std::to_string(n));
    std::string what;
    const int kind = Pick(20);
    if (kind < 8) what = Move();
    else if (kind < 11) what = TypeNumber();
    else if (kind == 11) what = TypeComment();
    else if (kind == 12) what = Edit();
    else if (kind == 13) what = UndoOrRedo();
    else if (kind == 14) what = CheckData();
    else if (kind == 15) {
      const int row = 1 + Pick(m_.rows), col = 1 + Pick(m_.cols);
      what = (Click(row, col) ? "click on " : "(not in view) ") + std::to_string(row) + "," + std::to_string(col);
    } else if (kind == 16) {
      const int col = 1 + Pick(m_.cols);
      what = "click on the heading over " + std::to_string(col);
      HeadingClick(col);
    } else if (kind == 17) {
      what = BelowClick();
    } else if (kind == 18) {
      what = OtherPane();
    } else {
      what = Other();
    }
    if (std::getenv("KEYS_MODEL_PRINT")) {
      const QWidget* f = QApplication::focusWidget();
      std::printf("step %d: %s (focus %s)\n", n, what.c_str(), f ? f->metaObject()->className() : "none");
    }
    Check("step " + std::to_string(n) + ": " + what);
  }

private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  int width() const { return *t_.typed.rbegin(); }
  Row BlankRow() const { return Row{std::vector<std::optional<double>>(width() + 1), {}}; }
  int Column() const { return visible_[m_.col - 1]; }  // the sheet's column of the model's
  bool InComment() const { return Column() == grid_->Book().MaxCol(); }
  bool Alone() const { return m_.row == m_.anchorRow && m_.col == m_.anchorCol; }

  // A key typed once the user sees the table in front again: a window that closed hands the
  // keyboard back on a desktop when its window manager gets round to it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    WaitForTheKeyboard();
    Journey::Press(key, modifiers);
  }
  void WaitForTheKeyboard() const {
    Journey::WaitUntil([this] { return QApplication::focusWidget() == grid_ || grid_->isAncestorOf(QApplication::focusWidget()); }, 5000);
  }

  // A change of the table's values: one more state to take back when the user can tell it apart.
  void Changed() {
    const std::vector<Row> now = Trimmed(m_.cells);
    if (now == states_[at_]) return;
    states_.resize(at_ + 1);
    states_.push_back(now);
    // The table's undo keeps twenty states.
    if (states_.size() > 20) states_.erase(states_.begin());
    at_ = states_.size() - 1;
  }

  // ---- the cursor ----

  // Tab and Shift+Tab run on over the row's end into the next or previous row, and stop at the
  // table's last and first cells.
  void Next() {
    if (m_.col < m_.cols) ++m_.col;
    else if (m_.row < m_.rows) m_.col = 1, ++m_.row;
  }
  void Previous() {
    if (m_.col > 1) --m_.col;
    else if (m_.row > 1) m_.col = m_.cols, --m_.row;
  }
  // Down or Enter on the last row appends a row below a filled one (and goes to its first cell),
  // and stays on an empty one.
  void Down() {
    if (m_.row < m_.rows) ++m_.row;
    else if (m_.cells[m_.row - 1].Filled()) Append();
  }
  void Append() {
    ++m_.rows;
    m_.cells.push_back(BlankRow());
    m_.row = m_.rows, m_.col = 1;
  }
  // Tab or Right in the last cell of the last row: the same as Down there.
  bool PastTheEnd() {
    if (m_.row != m_.rows || Column() != grid_->model()->columnCount()) return false;
    if (m_.cells[m_.row - 1].Filled()) Append();
    return true;
  }
  // A page up or down from the current cell, as the grid turns it: by the rows its view shows.
  int PageRow(bool down) const {
    const QModelIndex current = grid_->currentIndex();
    const QRect cell = grid_->visualRect(current);
    const int r = grid_->rowAt(down ? cell.top() + grid_->viewport()->height() : cell.bottom() - grid_->viewport()->height());
    if (r < 0) return down ? m_.rows : 1;
    return std::clamp(r + 1 - fixed_, 1, m_.rows);
  }

  // A key that moves, with or without Shift and Ctrl. Without Shift the cell it lands on is the
  // selection; with it the selection runs from where it started. Only the plain keys append a row.
  // Tab and Enter select the cell they land on, with Shift too.
  std::string Move() {
    const Model before = m_;
    const std::string name = PressMoveKey();
    // A key that does not move (at the table's edge) leaves the selection as it was.
    if (m_.row == before.row && m_.col == before.col) {
      m_.anchorRow = before.anchorRow, m_.anchorCol = before.anchorCol;
      return name + " (no move)";
    }
    return name;
  }
  std::string PressMoveKey() {
    const int which = Pick(8), held = Pick(4);
    const bool shift = held & 1, ctrl = held & 2;
    const Qt::KeyboardModifiers modifiers =
        (shift ? Qt::ShiftModifier : Qt::NoModifier) | (ctrl ? Qt::ControlModifier : Qt::NoModifier);
    const std::string name = std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "");
    const bool plain = !shift && !ctrl;
    switch (which) {
      case 0: Key(Qt::Key_Up, modifiers); m_.row = std::max(1, m_.row - 1); break;
      case 1:
        Key(Qt::Key_Down, modifiers);
        if (plain) Down();
        else m_.row = std::min(m_.rows, m_.row + 1);
        break;
      case 2: Key(Qt::Key_Left, modifiers); m_.col = std::max(1, m_.col - 1); break;
      case 3:
        Key(Qt::Key_Right, modifiers);
        if (!plain || !PastTheEnd()) m_.col = std::min(m_.cols, m_.col + 1);
        break;
      case 4:
        Key(Qt::Key_Home, modifiers);
        m_.col = 1;
        if (ctrl) m_.row = 1;
        break;
      case 5:
        Key(Qt::Key_End, modifiers);
        m_.col = m_.cols;
        if (ctrl) m_.row = m_.rows;
        break;
      case 6: {
        const bool down = Pick(2);
        const int to = PageRow(down);
        Key(down ? Qt::Key_PageDown : Qt::Key_PageUp, modifiers);
        m_.row = to;
        if (!shift) m_.Alone();
        return name + (down ? "PageDown" : "PageUp");
      }
      default:
        // Tab with Ctrl is the window's: Tab goes with Shift only. Enter selects the cell it moves
        // to, with Shift too.
        if (Pick(2) && !ctrl) {
          if (shift) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            Previous();
          } else {
            Key(Qt::Key_Tab);
            if (!PastTheEnd()) Next();
          }
          m_.Alone();
          return shift ? "Shift+Tab" : "Tab";
        }
        Key(Qt::Key_Return, modifiers);
        if (shift) m_.row = std::max(1, m_.row - 1);
        else if (ctrl) m_.row = std::min(m_.rows, m_.row + 1);
        else Down();
        m_.Alone();
        return name + "Enter";
    }
    if (!shift) m_.Alone();
    static const char* const kNames[] = {"Up", "Down", "Left", "Right", "Home", "End"};
    return name + kNames[which];
  }

  // ---- typing ----

  // A number typed into the current cell, then Enter, Tab or Escape.
  std::string TypeNumber() {
    if (!t_.typed.count(Column())) return "(no typing in a column not typed)";
    const int how = Pick(3), value = 1 + Pick(9);
    WaitForTheKeyboard();
    QTest::keyClick(grid_, static_cast<char>('0' + value));
    QLineEdit* editor = Journey::OpenEditor(*grid_);
    EXPECT_NE(editor, nullptr) << "the digit opened no editor";
    if (!editor) return "digit";
    const Qt::Key end = how == 0 ? Qt::Key_Return : how == 1 ? Qt::Key_Tab : Qt::Key_Escape;
    QTest::keyClick(editor, end);
    Journey::WaitUntil([&] { return Journey::OpenEditor(*grid_) == nullptr; }, 2000);
    QCoreApplication::processEvents();
    // The edit starts on the current cell alone.
    m_.Alone();
    if (end == Qt::Key_Escape) return std::to_string(value) + " then Escape";
    m_.cells[m_.row - 1].values[Column()] = value;
    Changed();
    // Entered with Enter, the cursor goes down where there is a row to go to.
    if (end == Qt::Key_Return) m_.row = std::min(m_.rows, m_.row + 1);
    else Next();
    m_.Alone();
    return std::to_string(value) + (end == Qt::Key_Return ? " then Enter" : " then Tab");
  }

  // A letter typed into the comment cell opens the comment window with it, however the cell became
  // current; OK there enters the comment.
  std::string TypeComment() {
    if (!InComment()) return "(no comment typed outside the comment column)";
    // The comment window takes 79 characters.
    if (m_.cells[m_.row - 1].comment.size() > 70) return "(the comment is long enough)";
    const char letter = static_cast<char>('a' + Pick(26));
    QString opened;
    j_.WhenModal<dlgCommentView>(
        [&](dlgCommentView& dlg) {
          opened = dlg.txtComment()->toPlainText();
          QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
        },
        "the comment window of the letter typed");
    WaitForTheKeyboard();
    QTest::keyClick(grid_, letter);
    EXPECT_TRUE(j_.StepsDone()) << "no comment window for the letter typed";
    std::string& comment = m_.cells[m_.row - 1].comment;
    EXPECT_EQ(opened.toStdString(), comment + letter) << "the comment window did not take the letter";
    comment += letter;
    m_.Alone();
    Changed();
    return std::string("comment letter ") + letter;
  }

  // ---- edits of the selection ----

  // The selected block of the typed columns and comments cleared, as Delete and Cut clear it.
  void ClearSelected() {
    const int r1 = std::min(m_.row, m_.anchorRow), r2 = std::max(m_.row, m_.anchorRow);
    const int c1 = visible_[std::min(m_.col, m_.anchorCol) - 1], c2 = visible_[std::max(m_.col, m_.anchorCol) - 1];
    for (int r = r1; r <= r2; ++r) {
      Row& row = m_.cells[r - 1];
      for (const int c : t_.typed)
        if (c >= c1 && c <= c2) row.values[c].reset();
      if (grid_->Book().MaxCol() >= c1 && grid_->Book().MaxCol() <= c2) row.comment.clear();
    }
    Changed();
  }

  std::string Edit() {
    switch (Pick(5)) {
      case 0:
        Key(Qt::Key_Delete);
        ClearSelected();
        return "Delete";
      case 1:
        Key(Qt::Key_C, Qt::ControlModifier);
        return "Ctrl+C";
      case 2:
        Key(Qt::Key_X, Qt::ControlModifier);
        ClearSelected();
        return "Ctrl+X";
      case 3: {
        // One number pasted into the current cell alone, of a column that takes numbers.
        if (!Alone() || !t_.typed.count(Column())) return "(no paste but of one number into a number cell)";
        const int value = 1 + Pick(9);
        QApplication::clipboard()->setText(QString::number(value) + "\r\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        m_.cells[m_.row - 1].values[Column()] = value;
        Changed();
        return "Ctrl+V " + std::to_string(value);
      }
      default:
        if (!Alone()) return "(F2 left out with a block selected)";
        Key(Qt::Key_F2);
        m_.cells.insert(m_.cells.begin() + (m_.row - 1), BlankRow());
        ++m_.rows;
        Changed();
        return "F2";
    }
  }

  // Undo or Redo: the table's state before or after the last change the user can tell apart; the
  // cursor is one cell of the table, where the change left it.
  std::string UndoOrRedo() {
    const bool undo = Pick(2);
    Key(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    const std::size_t before = at_;
    if (undo && at_ > 0) --at_;
    if (!undo && at_ + 1 < states_.size()) ++at_;
    // With nothing to take back or redo the keys change nothing, the selection neither.
    if (at_ == before) return undo ? "Ctrl+Z (nothing to undo)" : "Ctrl+Y (nothing to redo)";
    ReadBack();
    EXPECT_EQ(Trimmed(m_.cells), states_[at_]) << (undo ? "Undo" : "Redo") << " gave another state of the table";
    return undo ? "Ctrl+Z" : "Ctrl+Y";
  }

  // Check Data takes the table's blank rows away, but for one row of a table left empty; the
  // cursor in a row gone goes up to the last one left. What it changes is one more state to take
  // back.
  std::string CheckData() {
    Key(Qt::Key_F5);
    EXPECT_TRUE(Journey::WaitUntil([] { return !CommandGate::Busy(); })) << "Check Data did not end";
    grid_ = ShownGridOfPane();
    std::vector<Row> kept;
    std::copy_if(m_.cells.begin(), m_.cells.end(), std::back_inserter(kept), [](const Row& r) { return r.Filled(); });
    if (kept.empty()) kept.push_back(BlankRow());
    m_.cells = kept;
    m_.rows = static_cast<int>(kept.size());
    // The grid's cursor stays, cut to the rows left: a selection wholly in rows gone leaves the
    // current cell alone.
    const bool gone = m_.row > m_.rows && m_.anchorRow > m_.rows;
    m_.row = std::min(m_.row, m_.rows);
    m_.anchorRow = std::min(m_.anchorRow, m_.rows);
    if (gone) m_.Alone();
    // Its table's own rules may sort the rows or give a cell the value it stands for when empty.
    EXPECT_EQ(grid_->Book().MaxRow() - fixed_, m_.rows) << "Check Data left another number of rows";
    ReadValues();
    Changed();
    if (!grid_->hasFocus()) Click(m_.row, m_.col);
    return "F5";
  }

  // Where the grid's cursor is, read back: the current cell alone selected.
  void FollowCursor() {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return ADD_FAILURE() << "no cell current";
    m_.row = current.row() + 1 - fixed_;
    m_.col = static_cast<int>(std::find(visible_.begin(), visible_.end(), current.column() + 1) - visible_.begin()) + 1;
    m_.Alone();
  }

  // What the table holds and where the cursor is, read back from the grid.
  void ReadBack() {
    ReadValues();
    FollowCursor();
  }
  void ReadValues() {
    QCoreApplication::processEvents();
    const Workbook& book = grid_->Book();
    m_.rows = book.MaxRow() - fixed_;
    m_.cells.assign(m_.rows, BlankRow());
    for (int r = 1; r <= m_.rows; ++r) {
      for (const int c : t_.typed) {
        const CellValue v = book.ValueRC(fixed_ + r, c);
        if (const double* number = std::get_if<double>(&v)) m_.cells[r - 1].values[c] = *number;
      }
      m_.cells[r - 1].comment = book.TextRC(fixed_ + r, book.MaxCol());
    }
  }

  // ---- the mouse ----

  // A click on the cell, where the grid shows it: a pane too low to show a row below its headings
  // takes none (false). The model follows the cell the click made current.
  bool Click(int row, int col) {
    const QModelIndex cell = grid_->model()->index(fixed_ + row - 1, visible_[col - 1] - 1);
    grid_->scrollTo(cell);
    QCoreApplication::processEvents();
    const QPoint at = grid_->visualRect(cell).center();
    const int band = grid_->HeadingView()->isVisible() ? grid_->HeadingView()->height() : 0;
    if (!grid_->viewport()->rect().contains(at) || at.y() < band) return false;
    Journey::ClickCell(*grid_, fixed_ + row, visible_[col - 1]);
    // A pane laid out anew as it takes the keyboard may show another cell under the pointer.
    FollowCursor();
    return true;
  }
  void HeadingClick(int col) {
    const QTableView* band = grid_->HeadingView();
    grid_->scrollTo(grid_->model()->index(fixed_, visible_[col - 1] - 1));
    QCoreApplication::processEvents();
    const int r = fixed_ - 1;
    const QPoint at(band->columnViewportPosition(visible_[col - 1] - 1) + band->columnWidth(visible_[col - 1] - 1) / 2,
                    band->rowViewportPosition(r) + band->rowHeight(r) / 2);
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    m_.row = 1, m_.col = col;
    m_.Alone();
  }
  // A click below the rows is one on the table's new row, in the column under the pointer: a row
  // appended below a filled last row, an empty last row taken as it is.
  std::string BelowClick() {
    const int col = 1 + Pick(m_.cols);
    const QModelIndex lastCell = grid_->model()->index(grid_->model()->rowCount() - 1, visible_[col - 1] - 1);
    grid_->scrollTo(lastCell);
    QCoreApplication::processEvents();
    const QRect last = grid_->visualRect(lastCell);
    const QPoint below(last.center().x(), last.bottom() + last.height());
    if (below.y() >= grid_->viewport()->height()) return "(no room below the rows)";
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, below);
    QCoreApplication::processEvents();
    if (m_.cells.back().Filled()) {
      ++m_.rows;
      m_.cells.push_back(BlankRow());
    }
    m_.row = m_.rows, m_.col = col;
    m_.Alone();
    return "click below the rows under " + std::to_string(col);
  }

  // The grid of the pane the keys go to: the split pane's below, or the main pane's.
  WorkbookView* ShownGridOfPane() {
    if (!split_) return j_.ShownGrid(*win_);
    frmPelmoraView* view = j_.ViewOf(*win_);
    return view ? view->Grid(win_->bkGenSplit) : nullptr;
  }
  // The split pane opened, the same table shown in it and a cell of it clicked; or the main
  // pane's grid clicked again. The other pane's cursor is its own.
  std::string OtherPane() {
    if (!split_) {
      j_.RunMenu("mnuSplitViewHor");
      split_ = true;
      WorkbookView* below = ShownGridOfPane();
      if (!below || !below->isVisible() || below->Book().SheetName(below->Book().Sheet()) != grid_->Book().SheetName(grid_->Book().Sheet())) {
        // The split pane shows another table: the keys stay in the main pane.
        split_ = false;
        j_.RunMenu("mnuSplitViewNone");
        return "(the split pane shows another table)";
      }
      grid_ = below;
    } else {
      split_ = false;
      grid_ = j_.ShownGrid(*win_);
    }
    const int row = 1 + Pick(m_.rows), col = 1 + Pick(m_.cols);
    if (!Click(row, col)) {
      // No cell of this pane in view to click: the keys stay in the other one.
      split_ = !split_;
      grid_ = ShownGridOfPane();
      return "(no cell of the other pane in view)";
    }
    return std::string(split_ ? "split pane" : "main pane") + ", click on " + std::to_string(row) + "," +
           std::to_string(col);
  }
  // Another table and back, then a click on a cell: the values wait for the table's return.
  std::string Other() {
    if (split_) {
      j_.RunMenu("mnuSplitViewNone");
      split_ = false;
    }
    j_.PickNode(*win_, t_.other);
    j_.PickNode(*win_, t_.title);
    grid_ = j_.ShownGrid(*win_);
    // The table comes back with the grid's cursor where it was left.
    FollowCursor();
    const int row = 1 + Pick(m_.rows), col = 1 + Pick(m_.cols);
    const bool clicked = Click(row, col);
    return std::string("tree: ") + t_.other + " and back, " + (clicked ? "click on " : "(not in view) ") +
           std::to_string(row) + "," + std::to_string(col);
  }

  // ---- the checks ----

  std::vector<std::string> Headings() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= fixed_; ++r) {
      std::string line;
      for (int c = 1; c <= grid_->model()->columnCount(); ++c) line += Journey::CellText(*grid_, r, c).toStdString() + "|";
      rows.push_back(line);
    }
    return rows;
  }

  void Check(const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_NE(grid_, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(Headings(), headings_);
    ASSERT_EQ(grid_->model()->rowCount() - fixed_, m_.rows);
    const QModelIndex current = grid_->currentIndex();
    ASSERT_EQ(current, grid_->model()->index(fixed_ + m_.row - 1, Column() - 1));
    // The status bar follows a move the program made once the event that made it is done.
    const QString status = QString("Row=%1;  Col=%2").arg(m_.row).arg(Column());
    Journey::WaitUntil([&] { return j_.view().statusBar()->currentMessage() == status; }, 5000);
    ASSERT_EQ(j_.view().statusBar()->currentMessage(), status);
    // The highlight is the selection the model predicts, which the workbook holds too.
    const CellRange want{fixed_ + std::min(m_.row, m_.anchorRow), visible_[std::min(m_.col, m_.anchorCol) - 1],
                         fixed_ + std::max(m_.row, m_.anchorRow), visible_[std::max(m_.col, m_.anchorCol) - 1]};
    const Workbook& book = grid_->Book();
    ASSERT_EQ(book.SelectionCount(), 1);
    ASSERT_EQ(book.GetSelection(1), want);
    std::set<std::pair<int, int>> shown, predicted;
    for (const QModelIndex& i : grid_->selectionModel()->selectedIndexes()) shown.insert({i.row() + 1, i.column() + 1});
    for (int r = want.Row1; r <= want.Row2; ++r)
      for (int c = want.Col1; c <= want.Col2; ++c) predicted.insert({r, c});
    ASSERT_EQ(shown, predicted) << "the highlight is not the selection";
    for (int r = 1; r <= m_.rows; ++r) {
      for (const int c : t_.typed) {
        const CellValue v = book.ValueRC(fixed_ + r, c);
        const double* number = std::get_if<double>(&v);
        const std::optional<double>& value = m_.cells[r - 1].values[c];
        ASSERT_EQ(number ? std::optional<double>(*number) : std::nullopt, value) << "row " << r << " column " << c;
      }
      ASSERT_EQ(book.TextRC(fixed_ + r, book.MaxCol()), m_.cells[r - 1].comment) << "the comment of row " << r;
    }
  }

  Journey& j_;
  frmPelmora* win_;
  const Edition& e_;
  const Table& t_;
  std::mt19937 random_;
  WorkbookView* grid_ = nullptr;
  bool split_ = false;
  int fixed_ = 0;
  std::vector<int> visible_;
  std::vector<std::string> headings_;
  Model m_;
  // The table's states the user can tell apart, and the one shown.
  std::vector<std::vector<Row>> states_;
  std::size_t at_ = 0;
};

void RunEdition(const Edition& e) {
  for (const unsigned seed : Seeds()) {
    const Table& t = e.tables[seed % e.tables.size()];
    SCOPED_TRACE(std::string(e.title) + " " + t.title + " seed " + std::to_string(seed));
    Journey j(e.title);
    const bool network = std::string(e.title) == "QUARVENTILOS";
    frmPelmora* made = network ? NewNetwork(j, "Net Kø")
                               : j.NewProjectAtFirstStart(j.root() / "Towers Ø", std::string("G"), "Mast Kø", 1, 0);
    ASSERT_NE(made, nullptr);
    KeysRun run(j, *made, e, t, seed);
    run.Start();
    if (::testing::Test::HasFatalFailure()) return;
    for (int n = 1; n <= Steps(); ++n) {
      // Now and then the keys go on in a project just made.
      if (n % 400 == 0) run.NewProject(n);
      else run.Step(n);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace

TEST(KeysModel, GuyedMastEdition) {
  RunEdition({"TORVALEER",
              {{"LATTICE PANEL GEOMETRY", "GUY GEOMETRY", {2, 3, 5}},
               {"GUY GEOMETRY", "LATTICE PANEL GEOMETRY", {1, 2, 4}},
               {"LATTICE MAST GEOMETRY", "GUY GEOMETRY", {2, 3, 4}}}});
}
TEST(KeysModel, InspectionEdition) {
  RunEdition({"BREVANTHOLE 3",
              {{"LATTICE PANEL GEOMETRY", "GUY GEOMETRY", {2, 3}},
               {"GUY GEOMETRY", "LATTICE PANEL GEOMETRY", {1, 2, 4}},
               {"TRANSIT LOCATION", "GUY GEOMETRY", {2, 3, 4}}}});
}
TEST(KeysModel, CableNetworkEdition) {
  RunEdition({"QUARVENTILOS",
              {{"NETWORK NODES", "CABLE ELEMENTS", {1, 2, 3, 4}}, {"CABLE ELEMENTS", "NETWORK NODES", {1, 2, 3}}}});
}
