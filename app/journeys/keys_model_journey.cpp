// Random grid keys against a model of our own: in each edition one table of a new project takes a
// seeded run of arrows, Home, End, PageUp, PageDown, Tab, Shift+Tab, Enter, the arrows, Home and End
// with Ctrl, typed numbers ended by Enter, Tab or Escape, Delete, F2 (a blank row inserted), clicks
// on cells, on the heading band and below the rows (the table's new row), a visit to another table
// and, now and then, a new project whose table the keys go on in. The model says where the cursor
// is, what the typed columns hold and how many rows there are; after every step it is checked
// against the grid, its highlight (the current cell alone), the workbook's selection, the status
// bar and the table, and the heading rows against the ones shown at the start.
// KEYS_MODEL_SEEDS names other seeds (comma separated), KEYS_MODEL_STEPS the number of steps (300
// by default), KEYS_MODEL_PRINT prints each step.
#include "cable_network.h"
#include "guyed_mast.h"

#include "main_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Edition {
  const char* title;
  const char* table;
  const char* other;       // the table the tree visit goes to
  std::set<int> typed;     // the columns that take the typed numbers, from 1
};

// What the user should see: the current cell (data row from 1, column from 1), and the typed
// columns' values of every data row (0 for an empty cell).
struct Model {
  int rows = 1, cols = 1, row = 1, col = 1;
  std::vector<std::vector<std::optional<double>>> cells;
  void InsertRow(int at, int width) {
    cells.insert(cells.begin() + (at - 1), std::vector<std::optional<double>>(width + 1));
    ++rows;
  }
};

std::vector<unsigned> Seeds() {
  std::vector<unsigned> seeds = {172, 173};
  if (const char* env = std::getenv("KEYS_MODEL_SEEDS"); env && *env) {
    seeds.clear();
    std::stringstream in(env);
    for (std::string s; std::getline(in, s, ',');) seeds.push_back(static_cast<unsigned>(std::stoul(s)));
  }
  return seeds;
}

int Steps() {
  const char* env = std::getenv("KEYS_MODEL_STEPS");
  return env && *env ? std::atoi(env) : 300;
}

class KeysRun {
public:
  KeysRun(Journey& j, frmPelmora& win, const Edition& e, unsigned seed) : j_(j), win_(&win), e_(e), random_(seed) {}

  // A new project of the edition from File > New, its table shown and typed into from now on.
  void NewProject(int n) {
    const QString name = QString("Project %1").arg(n);
    const bool network = std::string(e_.title) == "QUARVENTILOS";
    j_.WhenNewProjectDialogs(network ? std::nullopt : std::optional<std::string>("G"), name, network ? 0 : 1, 0);
    j_.RunMenu("mnuFileNew");
    ASSERT_TRUE(j_.StepsDone()) << ::testing::PrintToString(j_.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&] { return j_.Active() && j_.Active()->prjName == name.toStdString(); }));
    win_ = j_.Active();
    m_ = Model{};
    visible_.clear();
    Start();
  }

  void Start() {
    ASSERT_NE(j_.PickNode(*win_, e_.table), nullptr);
    grid_ = j_.ShownGrid(*win_);
    ASSERT_NE(grid_, nullptr);
    fixed_ = grid_->Book().FixedRows();
    for (int c = 0; c < grid_->model()->columnCount(); ++c)
      if (!grid_->isColumnHidden(c)) visible_.push_back(c + 1);
    headings_ = Headings();
    m_.rows = grid_->model()->rowCount() - fixed_;
    m_.cols = static_cast<int>(visible_.size());
    m_.cells.assign(m_.rows, std::vector<std::optional<double>>(width() + 1));
    Click(1, 1);
    Check("start");
  }

  void Step(int n) {
    SCOPED_TRACE("step " + std::to_string(n));
    const int kind = Pick(18);
    std::string what;
    switch (kind) {
      case 16: what = CtrlMove(); break;
      case 17: what = CtrlMove(); break;
      case 0: what = "Up"; Key(Qt::Key_Up); m_.row = std::max(1, m_.row - 1); break;
      case 1: what = "Down"; Key(Qt::Key_Down); Down(); break;
      case 2: what = "Left"; Key(Qt::Key_Left); m_.col = std::max(1, m_.col - 1); break;
      case 3: what = "Right"; Key(Qt::Key_Right); if (!PastTheEnd()) m_.col = std::min(m_.cols, m_.col + 1); break;
      case 4: what = "Home"; Key(Qt::Key_Home); m_.col = 1; break;
      case 5: what = "End"; Key(Qt::Key_End); m_.col = m_.cols; break;
      case 6: what = "PageUp"; Key(Qt::Key_PageUp); m_.row = 1; break;
      case 7: what = "PageDown"; Key(Qt::Key_PageDown); m_.row = m_.rows; break;
      case 8: what = "Tab"; Key(Qt::Key_Tab); if (!PastTheEnd()) Next(); break;
      case 9: what = "Shift+Tab"; Key(Qt::Key_Backtab, Qt::ShiftModifier); Previous(); break;
      case 10: what = "Enter"; Key(Qt::Key_Return); Down(); break;
      case 11: case 12: what = TypeNumber(); break;
      case 13: {
        const int row = 1 + Pick(m_.rows), col = 1 + Pick(m_.cols);
        what = "click on " + std::to_string(row) + "," + std::to_string(col);
        Click(row, col);
        break;
      }
      case 14: {
        const int col = 1 + Pick(m_.cols);
        if (Pick(2)) {
          what = "click on the heading over " + std::to_string(col);
          HeadingClick(col);
        } else {
          what = "click below the rows";
          BelowClick();
        }
        break;
      }
      default: what = Other(); break;
    }
    if (std::getenv("KEYS_MODEL_PRINT")) {
      const QWidget* f = QApplication::focusWidget();
      std::printf("step %d: %s (focus %s)\n", n, what.c_str(), f ? f->metaObject()->className() : "none");
    }
    Check("step " + std::to_string(n) + ": " + what);
  }

private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  int width() const { return *e_.typed.rbegin(); }
  int Column() const { return visible_[m_.col - 1]; }  // the sheet's column of the model's

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { Journey::Press(key, modifiers); }

  // Tab and Shift+Tab run on over the row's end into the next or previous row, and stop at the
  // table's last and first cells.
  void Next() {
    if (m_.col < m_.cols) ++m_.col;
    else if (m_.row < m_.rows) m_.col = 1, ++m_.row;
  }
  bool RowFilled(int row) const {
    for (const auto& v : m_.cells[row - 1])
      if (v) return true;
    return false;
  }
  // Down or Enter on the last row appends a row below a filled one (and goes to its first cell),
  // and stays on an empty one.
  void Down() {
    if (m_.row < m_.rows) ++m_.row;
    else if (RowFilled(m_.row)) Append();
  }
  void Append() {
    ++m_.rows;
    m_.cells.emplace_back(width() + 1);
    m_.row = m_.rows, m_.col = 1;
  }
  // Tab or Right in the last cell of the last row: the same as Down there.
  bool PastTheEnd() {
    if (m_.row != m_.rows || Column() != grid_->model()->columnCount()) return false;
    if (RowFilled(m_.row)) Append();
    return true;
  }
  void Previous() {
    if (m_.col > 1) --m_.col;
    else if (m_.row > 1) m_.col = m_.cols, --m_.row;
  }

  // A number typed into the current cell, then Enter, Tab or Escape; Delete or F2 there instead.
  std::string TypeNumber() {
    const int how = Pick(5);
    const bool typedColumn = e_.typed.count(Column()) > 0;
    if (how == 3) {
      if (!typedColumn) return "(Delete left out of a column not typed)";
      Key(Qt::Key_Delete);
      m_.cells[m_.row - 1][Column()].reset();
      return "Delete";
    }
    if (how == 4) {
      Key(Qt::Key_F2);
      m_.InsertRow(m_.row, width());
      return "F2";
    }
    if (!typedColumn) return "(no typing in a column not typed)";
    const int value = 1 + Pick(9);
    QTest::keyClick(grid_, static_cast<char>('0' + value));
    QLineEdit* editor = Journey::OpenEditor(*grid_);
    EXPECT_NE(editor, nullptr) << "the digit opened no editor";
    if (!editor) return "digit";
    const Qt::Key end = how == 0 ? Qt::Key_Return : how == 1 ? Qt::Key_Tab : Qt::Key_Escape;
    QTest::keyClick(editor, end);
    Journey::WaitUntil([&] { return Journey::OpenEditor(*grid_) == nullptr; }, 2000);
    QCoreApplication::processEvents();
    if (end == Qt::Key_Escape) return std::to_string(value) + " then Escape";
    m_.cells[m_.row - 1][Column()] = value;
    // Entered with Enter, the cursor goes down where there is a row to go to.
    if (end == Qt::Key_Return) m_.row = std::min(m_.rows, m_.row + 1);
    else Next();
    return std::to_string(value) + (end == Qt::Key_Return ? " then Enter" : " then Tab");
  }

  void Click(int row, int col) {
    Journey::ClickCell(*grid_, fixed_ + row, visible_[col - 1]);
    m_.row = row, m_.col = col;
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
  }
  // A click below the rows is one on the table's new row, in the column under the pointer: a row
  // appended below a filled last row, an empty last row taken as it is.
  void BelowClick() {
    const int col = 1 + Pick(m_.cols);
    const QModelIndex lastCell = grid_->model()->index(grid_->model()->rowCount() - 1, visible_[col - 1] - 1);
    grid_->scrollTo(lastCell);
    const QRect last = grid_->visualRect(lastCell);
    const QPoint below(last.center().x(), last.bottom() + last.height());
    if (below.y() >= grid_->viewport()->height()) return;
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, below);
    QCoreApplication::processEvents();
    if (RowFilled(m_.rows)) {
      ++m_.rows;
      m_.cells.emplace_back(width() + 1);
    }
    m_.row = m_.rows, m_.col = col;
  }
  // A move with Ctrl held: Ctrl+Home and Ctrl+End go to the table's first and last cells, the
  // arrows move as without it but never append a row.
  std::string CtrlMove() {
    switch (Pick(6)) {
      case 0: Key(Qt::Key_Home, Qt::ControlModifier); m_.row = 1, m_.col = 1; return "Ctrl+Home";
      case 1: Key(Qt::Key_End, Qt::ControlModifier); m_.row = m_.rows, m_.col = m_.cols; return "Ctrl+End";
      case 2: Key(Qt::Key_Up, Qt::ControlModifier); m_.row = std::max(1, m_.row - 1); return "Ctrl+Up";
      case 3: Key(Qt::Key_Down, Qt::ControlModifier); m_.row = std::min(m_.rows, m_.row + 1); return "Ctrl+Down";
      case 4: Key(Qt::Key_Left, Qt::ControlModifier); m_.col = std::max(1, m_.col - 1); return "Ctrl+Left";
      default: Key(Qt::Key_Right, Qt::ControlModifier); m_.col = std::min(m_.cols, m_.col + 1); return "Ctrl+Right";
    }
  }
  // Another table and back, then a click on a cell: the values wait for the table's return.
  std::string Other() {
    j_.PickNode(*win_, e_.other);
    j_.PickNode(*win_, e_.table);
    grid_ = j_.ShownGrid(*win_);
    const int row = 1 + Pick(m_.rows), col = 1 + Pick(m_.cols);
    Click(row, col);
    return std::string("tree: ") + e_.other + " and back, click on " + std::to_string(row) + "," + std::to_string(col);
  }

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
    ASSERT_EQ(Headings(), headings_);
    ASSERT_EQ(grid_->model()->rowCount() - fixed_, m_.rows);
    const QModelIndex current = grid_->currentIndex();
    ASSERT_EQ(current, grid_->model()->index(fixed_ + m_.row - 1, Column() - 1));
    // The status bar follows a move the program made once the event that made it is done.
    const QString status = QString("Row=%1;  Col=%2").arg(m_.row).arg(Column());
    Journey::WaitUntil([&] { return j_.view().statusBar()->currentMessage() == status; }, 2000);
    ASSERT_EQ(j_.view().statusBar()->currentMessage(), status);
    ASSERT_EQ(grid_->selectionModel()->selectedIndexes(), QModelIndexList{current})
        << "the highlight is not the current cell alone";
    ASSERT_EQ(grid_->Book().SelectionCount(), 1);
    ASSERT_EQ(grid_->Book().GetSelection(1), (CellRange{fixed_ + m_.row, Column(), fixed_ + m_.row, Column()}));
    const Workbook& book = grid_->Book();
    for (int r = 1; r <= m_.rows; ++r)
      for (const int c : e_.typed) {
        const CellValue v = book.ValueRC(fixed_ + r, c);
        const double* number = std::get_if<double>(&v);
        const std::optional<double>& want = m_.cells[r - 1][c];
        ASSERT_EQ(number ? std::optional<double>(*number) : std::nullopt, want) << "row " << r << " column " << c;
      }
  }

  Journey& j_;
  frmPelmora* win_;
  const Edition& e_;
  std::mt19937 random_;
  WorkbookView* grid_ = nullptr;
  int fixed_ = 0;
  std::vector<int> visible_;
  std::vector<std::string> headings_;
  Model m_;
};

void RunEdition(const Edition& e) {
  for (const unsigned seed : Seeds()) {
    SCOPED_TRACE(std::string(e.title) + " seed " + std::to_string(seed));
    Journey j(e.title);
    const bool network = std::string(e.title) == "QUARVENTILOS";
    frmPelmora* made = network ? NewNetwork(j, "Net K")
                               : j.NewProjectAtFirstStart(j.root() / "Towers", std::string("G"), "Mast K", 1, 0);
    ASSERT_NE(made, nullptr);
    KeysRun run(j, *made, e, seed);
    run.Start();
    if (::testing::Test::HasFatalFailure()) return;
    for (int n = 1; n <= Steps(); ++n) {
      // Now and then the keys go on in a project just made.
      if (n % 120 == 0) run.NewProject(n);
      else run.Step(n);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace

TEST(KeysModel, GuyedMastEdition) { RunEdition({"TORVALEER", "LATTICE MAST GEOMETRY", "GUY GEOMETRY", {2, 3, 4}}); }
TEST(KeysModel, InspectionEdition) { RunEdition({"BREVANTHOLE 3", "LATTICE PANEL GEOMETRY", "GUY GEOMETRY", {2, 3}}); }
TEST(KeysModel, CableNetworkEdition) { RunEdition({"QUARVENTILOS", "NETWORK NODES", "CABLE ELEMENTS", {1, 2, 3, 4}}); }
