// Undo and Redo checked against a model, in each edition: a new project driven by steps drawn from
// a seed (a cell typed, cleared or pasted into, a blank row inserted, a row deleted, another table
// or load case clicked in the tree, Ctrl+Z, Ctrl+Y, Check Data), while the journey keeps each
// table's states as the user saw them and its place among them. After every step the table on
// screen is the model's current state, and Undo and Redo are offered exactly when the model has a
// state to go back or forward to. UNDO_MODEL_SEEDS gives other seeds ("1 2 3"), UNDO_MODEL_STEPS
// the steps of each (300 by default); a divergence prints the seed, the step and the steps before.
#include "cable_network.h"
#include "guyed_mast.h"

#include "pelmora_view.h"
#include "workbook_view.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A table's data rows as the user sees them: the cells' texts, up to the last row holding any.
using State = std::vector<QStringList>;

State Read(const Workbook& book) {
  State rows;
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    QStringList row;
    for (std::int32_t c = 1; c <= book.MaxCol(); ++c)
      row.push_back(QString::fromStdString(book.FormattedTextRC(r, c)).trimmed());
    rows.push_back(row);
  }
  const auto filled = [](const QStringList& row) {
    return std::any_of(row.begin(), row.end(), [](const QString& t) { return !t.isEmpty(); });
  };
  while (!rows.empty() && !filled(rows.back())) rows.pop_back();
  return rows;
}

std::string Shown(const State& state) {
  std::string text;
  for (const QStringList& row : state) text += "  | " + row.join(" | ").toStdString() + "\n";
  return text.empty() ? "  (no rows)\n" : text;
}

// The states of one table the user went through, oldest first, and the one on screen; at most as
// many as the undo keeps.
struct History {
  std::vector<State> states;
  std::size_t at = 0;

  const State& current() const { return states[at]; }
  void push(State state) {
    states.resize(at + 1);
    states.push_back(std::move(state));
    if (states.size() > static_cast<std::size_t>(clsUndoBuffer::kMaxSnapshots)) states.erase(states.begin());
    at = states.size() - 1;
  }
};

// A table of the tree the journey edits, with the columns it types into; a load case's table is
// edited in each load case.
struct Edited {
  QString title;
  std::vector<int> cols;
  bool perLoadCase = false;
  bool below = false;  // shown in the split pane, below its load case's first table
};

struct Edition {
  const char* title;
  frmPelmora* (*make)(Journey&);
  std::vector<Edited> tables;
};

// A node of the tree: a table, in a load case when under names one; the model's key of it and the
// sheet it shows.
struct Node {
  QString title, under;
  const Edited* table;
  std::string key, sheet;
  int loadCase = 0;
};

Node NodeOf(const Edited& table, const QString& under = {}) {
  Node n{table.title, under, &table, {}, {}};
  n.key = (under.isEmpty() ? table.title : under + " " + table.title).toStdString();
  n.loadCase = under.section('-', 0, 0).toInt();
  n.sheet = (n.loadCase == 0 ? QString() : QString("LOAD_C%1*").arg(n.loadCase)).toStdString() + table.title.toStdString();
  return n;
}

enum class Kind { Type, Clear, Paste, InsertRow, DeleteRow, Table, LoadCase, Undo, Redo, Check };

std::vector<unsigned long> Seeds() {
  std::vector<unsigned long> seeds;
  if (const char* text = std::getenv("UNDO_MODEL_SEEDS")) {
    std::istringstream in(text);
    for (unsigned long s; in >> s;) seeds.push_back(s);
  }
  if (seeds.empty()) seeds = {20261229, 7};
  return seeds;
}

int Steps() {
  const char* text = std::getenv("UNDO_MODEL_STEPS");
  return text && *text ? std::atoi(text) : 300;
}

class UndoModel {
public:
  UndoModel(Journey& j, frmPelmora& win, const Edition& e, unsigned long seed)
      : j_(j), win_(win), edition_(e.title), seed_(seed) {
    frmPelmoraView* view = j_.ViewOf(win_);
    for (const Edited& t : e.tables) {
      if (!t.perLoadCase) {
        nodes_.push_back(NodeOf(t));
        continue;
      }
      for (QTreeWidgetItemIterator it(view->Tree()); *it; ++it)
        if ((*it)->text(0) == t.title && (*it)->parent() && (*it)->parent()->text(0).contains('"'))
          nodes_.push_back(NodeOf(t, (*it)->parent()->text(0)));
    }
    // Questions get yes or no from the step's own draw (a Delete Row the user means, yes); names and
    // files are cancelled.
    j_.prompter.onPrompt = [this](const ScriptedPrompter::Prompt& p) {
      if (p.kind == ScriptedPrompter::Kind::Tell) return;
      if (p.kind != ScriptedPrompter::Kind::Ask) return j_.prompter.answerText(std::nullopt);
      const bool yes = confirm_ || pick(2) == 0;
      using A = PromptAnswer;
      A answer = A::Ok;
      switch (p.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: answer = yes ? A::Yes : A::No; break;
        case PromptButtons::OkCancel: answer = yes ? A::Ok : A::Cancel; break;
        case PromptButtons::RetryCancel: answer = A::Cancel; break;
        case PromptButtons::AbortRetryIgnore: answer = A::Ignore; break;
        case PromptButtons::Ok: break;
      }
      note("asked \"" + p.text + "\": " + (yes ? "yes" : "no"));
      j_.prompter.answerQuestion(answer);
    };
    QApplication::setKeyboardInputInterval(INT_MAX);
    for (const Node& n : nodes_) histories_[n.key] = {{readTable(n)}};
    shown_ = nodes_.front().key;
    show(nodes_.front());
  }
  ~UndoModel() {
    j_.prompter.onPrompt = nullptr;
    QApplication::setKeyboardInputInterval(keyboardInterval_);
  }

  // The steps; false at the first divergence, which has been reported.
  bool Run(int steps) {
    if (!agrees()) return false;
    for (step_ = 1; step_ <= steps; ++step_) {
      // The step's draws follow from the seed, the edition and the step's number alone.
      std::vector<unsigned> from(edition_, edition_ + std::strlen(edition_));
      from.insert(from.end(), {static_cast<unsigned>(seed_), static_cast<unsigned>(step_)});
      std::seed_seq sequence(from.begin(), from.end());
      rng_.seed(sequence);
      take();
      if (::testing::Test::HasFatalFailure() || !agrees()) return false;
    }
    return true;
  }

private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  void log(const std::string& what) {
    const std::string line = std::to_string(step_) + ": " + what;
    std::printf("[%s seed %lu] %s\n", edition_, seed_, line.c_str());
    std::fflush(stdout);
    taken_.push_back(line);
  }
  void note(const std::string& what) { log("- " + what); }

  // The grid of the table the model has on screen.
  WorkbookView* grid() {
    return shownNode().table->below ? j_.ViewOf(win_)->Grid(win_.bkLCSplit) : j_.ShownGrid(win_);
  }

  // A table of the tree, whether or not it is on screen.
  State readTable(const Node& n) {
    Workbook probe;
    probe.Attach((n.loadCase == 0 ? win_.bvGenTbls : win_.bvLCTbls[static_cast<std::size_t>(n.loadCase - 1)]).Handle());
    for (std::int32_t s = 1; s <= probe.NumSheets(); ++s)
      if (probe.SheetName(s) == n.sheet) {
        probe.SetSheet(s);
        return Read(probe);
      }
    ADD_FAILURE() << "no sheet " << n.sheet;
    return {};
  }

  // The node clicked in the tree; a table shown below another gets the cursor with a click on it.
  void show(const Node& n) {
    j_.PickNode(win_, n.title, n.under);
    QCoreApplication::processEvents();
    shown_ = n.key;
    if (n.table->below) click(Journey::FirstDataRow(*grid()), n.table->cols.front());
  }

  // The cursor in the table's grid, as the user puts it there before a key meant for the table.
  void intoTheTable() {
    WorkbookView* g = grid();
    if (QApplication::focusWidget() == g) return;
    note("click into " + shown_);
    const QModelIndex at = g->currentIndex();
    click(at.isValid() ? at.row() + 1 : Journey::FirstDataRow(*g), at.isValid() ? at.column() + 1 : 1);
  }

  const Node& shownNode() const {
    for (const Node& n : nodes_)
      if (n.key == shown_) return n;
    return nodes_.front();
  }

  // The cell the step acts on, logged with what it does there: a row of the table or the one below
  // its last, a column it types into.
  std::pair<int, int> cell(const std::string& what) {
    const Node& n = shownNode();
    const int rows = static_cast<int>(histories_[shown_].current().size());
    const int first = Journey::FirstDataRow(*grid());
    const int below = std::min(rows, grid()->Book().MaxRow() - first);
    const int row = first + static_cast<int>(pick(static_cast<std::size_t>(std::min(below, 4) + 1)));
    const int col = n.table->cols[pick(n.table->cols.size())];
    log(what + " at row " + std::to_string(row) + " col " + std::to_string(col));
    return {row, col};
  }

  // A key pressed on a cell the user clicked.
  void keyAt(const std::string& what, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    const auto [row, col] = cell(what);
    click(row, col);
    press(key, modifiers);
  }

  void click(int row, int col) { Journey::ClickCell(*grid(), row, col); }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    Journey::Press(key, modifiers);
    // The keyboard comes back to the main window once a progress window or a check has gone.
    if (!j_.view().isActiveWindow()) {
      j_.view().activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&j_.view()));
    }
  }

  QString number() {
    static const char* const kNumbers[] = {"1", "2", "3", "5", "8", "10", "12", "20", "25", "40"};
    return kNumbers[pick(std::size(kNumbers))];
  }

  void take() {
    static const std::pair<Kind, int> kWeights[] = {
        {Kind::Type, 24}, {Kind::Clear, 8}, {Kind::Paste, 8},  {Kind::InsertRow, 5}, {Kind::DeleteRow, 5},
        {Kind::Table, 8}, {Kind::LoadCase, 5}, {Kind::Undo, 20}, {Kind::Redo, 12},   {Kind::Check, 4}};
    int total = 0;
    for (const auto& [kind, weight] : kWeights) total += weight;
    int drawn = static_cast<int>(pick(static_cast<std::size_t>(total)));
    Kind kind = Kind::Type;
    for (const auto& [k, weight] : kWeights)
      if ((drawn -= weight) < 0) {
        kind = k;
        break;
      }
    switch (kind) {
      case Kind::Type: {
        const QString text = number();
        const auto [row, col] = cell("type \"" + text.toStdString() + "\" Enter");
        Journey::TypeIntoCell(*grid(), row, col, text);
        break;
      }
      case Kind::Clear:
        keyAt("Delete", Qt::Key_Delete);
        break;
      case Kind::Paste: {
        // Mostly as a grid's copy leaves it, the row ending with a line break; now and then a text
        // without one, which pastes nothing.
        const QString text = (pick(2) == 0 ? number() : number() + "\t" + number()) + (pick(5) > 0 ? "\r\n" : "");
        QGuiApplication::clipboard()->setText(text);
        keyAt("paste \"" + QString(text).replace('\t', "\\t").replace("\r\n", "\\r\\n").toStdString() + "\"",
              Qt::Key_V, Qt::ControlModifier);
        break;
      }
      case Kind::InsertRow:
        keyAt("F2 (Insert Blank Row)", Qt::Key_F2);
        break;
      case Kind::DeleteRow:
        // The user means it: the question is answered yes.
        confirm_ = true;
        keyAt("Ctrl+F12 (Delete Row)", Qt::Key_F12, Qt::ControlModifier);
        confirm_ = false;
        break;
      case Kind::Table:
      case Kind::LoadCase: {
        // Another load case's table, or any other table of the tree.
        std::vector<const Node*> to;
        const Node& now = shownNode();
        for (const Node& n : nodes_) {
          if (&n == &now) continue;
          if (kind == Kind::LoadCase ? n.title == now.title && !n.under.isEmpty() : n.title != now.title) to.push_back(&n);
        }
        if (to.empty()) {
          log("no other load case");
          break;
        }
        const Node& n = *to[pick(to.size())];
        log("click " + n.key + " in the tree");
        show(n);
        break;
      }
      case Kind::Undo:
        intoTheTable();
        log(std::string("Ctrl+Z") + (j_.Offered("mnuEditUnDo") ? "" : " (not offered)"));
        press(Qt::Key_Z, Qt::ControlModifier);
        break;
      case Kind::Redo:
        intoTheTable();
        log(std::string("Ctrl+Y") + (j_.Offered("mnuEditReDo") ? "" : " (not offered)"));
        press(Qt::Key_Y, Qt::ControlModifier);
        break;
      case Kind::Check:
        log("F5 (Check Data)");
        press(Qt::Key_F5);
        break;
    }
    // An entry the grid refused stays open: the user gives it up.
    if (QLineEdit* editor = Journey::OpenEditor(*grid())) {
      note("Escape on the refused \"" + editor->text().toStdString() + "\"");
      QTest::keyClick(editor, Qt::Key_Escape);
    }
    follow(kind);
  }

  // The model follows the step: a change the user made is a new state; an undo or redo moves when
  // there is a state to move to.
  void follow(Kind kind) {
    History& h = histories_[shown_];
    switch (kind) {
      case Kind::Undo:
        if (h.at > 0) --h.at;
        return;
      case Kind::Redo:
        if (h.at + 1 < h.states.size()) ++h.at;
        return;
      case Kind::Table:
      case Kind::LoadCase:
        return;
      case Kind::Check:
        // The check may change any table, and show another.
        for (const Node& n : nodes_) changed(histories_[n.key], readTable(n));
        shown_ = screenKey();
        return;
      default:
        changed(h, readTable(shownNode()));
    }
  }

  // A table that reads differently now has a new state; one that reads the same has none (a blank
  // row inserted or deleted below the last, a check that wrote what was there).
  static void changed(History& h, State now) {
    if (now != h.current()) h.push(std::move(now));
  }

  // The table on screen by the model's key: the one the model had when its grid still shows it,
  // else the main pane's.
  std::string screenKey() {
    if (WorkbookView* g = grid(); g && g->isVisible() && g->Book().SheetName(g->Book().Sheet()) == shownNode().sheet)
      return shown_;
    const Workbook& main = j_.ShownGrid(win_)->Book();
    const std::string sheet = main.SheetName(main.Sheet());
    for (const Node& n : nodes_)
      if (n.sheet == sheet && !n.table->below) return n.key;
    return sheet;
  }

  bool agrees() {
    WorkbookView* g = grid();
    const std::string key = g ? screenKey() : std::string();
    std::string wrong;
    if (key != shown_) {
      wrong = "the grid shows " + key + ", the model " + shown_;
    } else {
      const History& h = histories_[shown_];
      const State screen = Read(g->Book());
      if (screen != h.current())
        wrong = "the table on screen:\n" + Shown(screen) + "the model's state " + std::to_string(h.at + 1) + " of " +
                std::to_string(h.states.size()) + ":\n" + Shown(h.current());
      else if (j_.Offered("mnuEditUnDo") != (h.at > 0))
        wrong = std::string("Undo ") + (h.at > 0 ? "not offered" : "offered") + " at state " + std::to_string(h.at + 1) +
                " of " + std::to_string(h.states.size());
      else if (j_.Offered("mnuEditReDo") != (h.at + 1 < h.states.size()))
        wrong = std::string("Redo ") + (h.at + 1 < h.states.size() ? "not offered" : "offered") + " at state " +
                std::to_string(h.at + 1) + " of " + std::to_string(h.states.size());
    }
    if (wrong.empty()) return true;
    std::string steps;
    for (const std::string& line : taken_) steps += "  " + line + "\n";
    ADD_FAILURE() << edition_ << ", seed " << seed_ << ", step " << step_ << " (" << shown_ << "): " << wrong
                  << "\nthe steps (UNDO_MODEL_SEEDS=" << seed_ << " UNDO_MODEL_STEPS=" << step_
                  << " replays them):\n" << steps;
    return false;
  }

  Journey& j_;
  frmPelmora& win_;
  const char* edition_;
  const unsigned long seed_;
  std::vector<Node> nodes_;
  std::map<std::string, History> histories_;
  std::string shown_;
  std::mt19937 rng_;
  int step_ = 0;
  std::vector<std::string> taken_;
  bool confirm_ = false;
  const int keyboardInterval_ = QApplication::keyboardInputInterval();
};

frmPelmora* Mast(Journey& j) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast M");
  if (made) j.RunMenu("mnuToolsAddLC");
  return made;
}
frmPelmora* Inspection(Journey& j) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site M", 1, 0);
}
frmPelmora* Network(Journey& j) {
  frmPelmora* made = NewNetwork(j, "Net M");
  if (made) j.RunMenu("mnuToolsAddLC");
  return made;
}

const Edition kMast{"TORVALEER",
                    Mast,
                    {{"GUY GEOMETRY", {1, 2, 4, 5, 6}},
                     {"DISCRETE APPURTENANCES", {1, 3, 4, 5}},
                     {"LATTICE PANEL GEOMETRY", {2, 3, 4, 5, 6}},
                     {"WIND LOADING", {1, 2}, true},
                     {"LOAD FACTORS", {1, 2, 3}, true, true}}};
const Edition kInspection{"BREVANTHOLE 3",
                          Inspection,
                          {{"TRANSIT LOCATION", {2, 3, 4, 5}},
                           {"TRANSIT READINGS", {2, 3, 4, 5}},
                           {"GUY GEOMETRY", {1, 2, 4, 5, 6}}}};
const Edition kNetwork{"QUARVENTILOS",
                       Network,
                       {{"NETWORK NODES", {1, 2, 3, 4}},
                        {"CABLE ELEMENTS", {1, 2, 3, 5, 6}},
                        {"ENVIRONMENTAL LOADS", {2, 6}, true},
                        {"LOAD FACTORS", {1, 2, 3}, true, true},
                        {"EXTRA LOADS ON NODES", {1, 2, 3}, true}}};

void RunModel(const Edition& e) {
  for (const unsigned long seed : Seeds()) {
    QElapsedTimer clock;
    clock.start();
    Journey j(e.title);
    // A window tall enough for the split pane to show a data row below the headings.
    j.view().resize(1280, 1024);
    frmPelmora* made = e.make(j);
    ASSERT_NE(made, nullptr);
    UndoModel model(j, *made, e, seed);
    const bool agreed = model.Run(Steps());
    std::printf("[%s seed %lu] %lld ms\n", e.title, seed, static_cast<long long>(clock.elapsed()));
    if (!agreed) return;
  }
}

}  // namespace

TEST(UndoModelJourney, GuyedMastEdition) { RunModel(kMast); }
TEST(UndoModelJourney, InspectionEdition) { RunModel(kInspection); }
TEST(UndoModelJourney, CableNetworkEdition) { RunModel(kNetwork); }

namespace {

// A new mast's table picked in the tree: its grid, or none.
WorkbookView* NewMastsTable(Journey& j, const QString& title) {
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast U");
  if (!made) return nullptr;
  j.PickNode(*made, title);
  return j.ShownGrid(*made);
}

// What the user does to GUY GEOMETRY after the step back, with the cursor on the blank row below
// its guy; whether the table then reads as before.
struct AfterTheStepBack {
  const char* what;
  std::function<void(Journey&, WorkbookView&, int row)> act;
  bool readsTheSame;
};

void RedoAfter(const AfterTheStepBack& c) {
  SCOPED_TRACE(c.what);
  Journey j;
  WorkbookView* grid = NewMastsTable(j, "GUY GEOMETRY");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  Journey::TypeIntoCell(*grid, row, 1, "20");
  Journey::TypeIntoCell(*grid, row, 5, "5");
  Journey::Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Journey::CellText(*grid, row, 5), "");
  Journey::Press(Qt::Key_F2, Qt::ControlModifier);  // Append Blank Row
  ASSERT_GT(grid->Book().MaxRow(), row) << "no blank row below the guy";
  EXPECT_TRUE(j.Offered("mnuEditReDo")) << "after the blank row appended";
  Journey::ClickCell(*grid, row + 1, 1);
  c.act(j, *grid, row);
  ASSERT_EQ(Journey::CellText(*grid, row, 5), "") << "the 5 came back before the Redo";
  EXPECT_EQ(j.Offered("mnuEditReDo"), c.readsTheSame);
  if (!c.readsTheSame) return;
  Journey::Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Journey::CellText(*grid, row, 5).toDouble(), 5);
  EXPECT_FALSE(j.Offered("mnuEditReDo"));
}

}  // namespace

// A guy at 20 with 5 typed beside it and undone, and a blank row appended below it: that row
// deleted, a blank row inserted above it, or the data checked (which drops it), the table reads as
// before and Ctrl+Y brings the 5 back. A value typed into another cell is a change: nothing is
// redone over it.
TEST(UndoModelJourney, AChangeThatReadsTheSameKeepsTheRedo) {
  const AfterTheStepBack cases[] = {
      {"Ctrl+F12 on the blank row",
       [](Journey& j, WorkbookView&, int) {
         j.AnswerNext(PromptAnswer::Yes);  // the row is to go
         Journey::Press(Qt::Key_F12, Qt::ControlModifier);
       },
       true},
      {"F2 on the blank row", [](Journey&, WorkbookView&, int) { Journey::Press(Qt::Key_F2); }, true},
      {"F5", [](Journey&, WorkbookView&, int) { Journey::Press(Qt::Key_F5); }, true},
      {"7 typed into the azimuth",
       [](Journey&, WorkbookView& grid, int row) { Journey::TypeIntoCell(grid, row, 2, "7"); }, false},
  };
  for (const AfterTheStepBack& c : cases) RedoAfter(c);
}

// Two panels at bottom elevations 20 and 0 with a blank row inserted between them: Check Data drops
// the blank row and sorts the panels, one step. Ctrl+Z brings back the blank row and the order
// together, then the table before the blank row; Ctrl+Y goes forward over the same two states.
TEST(UndoModelJourney, ACheckThatDropsABlankRowAndSortsIsOneStep) {
  Journey j;
  WorkbookView* grid = NewMastsTable(j, "LATTICE PANEL GEOMETRY");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  constexpr int kBottom = 4;
  Journey::TypeIntoCell(*grid, row, kBottom, "20");
  Journey::Press(Qt::Key_F2, Qt::ControlModifier);  // Append Blank Row
  Journey::TypeIntoCell(*grid, row + 1, kBottom, "0");
  Journey::ClickCell(*grid, row + 1, kBottom);
  Journey::Press(Qt::Key_F2);  // Insert Blank Row
  const auto bottoms = [&] {
    QStringList shown;
    for (const QStringList& r : Read(grid->Book())) shown.push_back(r[kBottom - 1]);
    return shown.join(" ").toStdString();
  };
  ASSERT_EQ(bottoms(), "20.00  0.00");
  Journey::Press(Qt::Key_F5);
  ASSERT_EQ(bottoms(), "0.00 20.00");
  struct Step {
    Qt::Key key;
    const char *shown, *what;
  };
  const Step steps[] = {{Qt::Key_Z, "20.00  0.00", "the check taken back"},
                        {Qt::Key_Z, "20.00 0.00", "the blank row taken back"},
                        {Qt::Key_Y, "20.00  0.00", "the blank row again"},
                        {Qt::Key_Y, "0.00 20.00", "the check again"}};
  for (const Step& step : steps) {
    Journey::Press(step.key, Qt::ControlModifier);
    EXPECT_EQ(bottoms(), step.shown) << step.what;
  }
  EXPECT_FALSE(j.Offered("mnuEditReDo"));
}
