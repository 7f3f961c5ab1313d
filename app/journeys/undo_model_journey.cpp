// Undo and Redo checked against a model, in each edition: two new projects driven by steps drawn
// from a seed (a cell typed, cleared, pasted into, picked from its list or with the material
// picker, a blank row inserted, a row deleted, a guy repeated, another table or load case clicked
// in the tree, a load-case command, Ctrl+Z, Ctrl+Y, Check Data, a save and reopen, the other
// project's tab), while the journey works out from its own steps what each table of each project
// then holds, and keeps each table's states and its place among them. After every step every
// table of both projects holds the model's current state, the table on screen is the model's, and
// Undo and Redo are offered exactly when the model has a state to go back or forward to. Only what
// Check Data changes is read back from the program, since its sort is the program's own.
// UNDO_MODEL_SEEDS gives other seeds ("1 2 3"), UNDO_MODEL_STEPS the steps of each (300 by
// default); a divergence prints the seed, the step and the steps before.
#include "cable_network.h"
#include "guyed_mast.h"
#include "project_windows.h"

#include "project_manager_view.h"
#include "material_list_view.h"
#include "pelmora_view.h"
#include "repeat_views.h"
#include "workbook_view.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A table's data rows, up to the last row holding anything: each cell's value as text (a number
// as its shortest text, a text trimmed), or as the user sees it in the grid.
using State = std::vector<QStringList>;

// A number as its file keeps it, to single precision: 1.6 typed and 1.6 read back from a project's
// file are one value to the user.
QString NumberText(double d) { return QString::number(static_cast<float>(d), 'g', 7); }

QString ValueText(const CellValue& v) {
  if (const double* d = std::get_if<double>(&v)) return NumberText(*d);
  if (const std::string* t = std::get_if<std::string>(&v)) return QString::fromStdString(*t).trimmed();
  return {};
}

bool Filled(const QStringList& row) {
  return std::any_of(row.begin(), row.end(), [](const QString& t) { return !t.isEmpty(); });
}

void TrimBlankRows(State& rows) {
  while (!rows.empty() && !Filled(rows.back())) rows.pop_back();
}

State Read(const Workbook& book, bool asShown = true) {
  State rows;
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    QStringList row;
    for (std::int32_t c = 1; c <= book.MaxCol(); ++c)
      row.push_back(asShown ? QString::fromStdString(book.FormattedTextRC(r, c)).trimmed() : ValueText(book.ValueRC(r, c)));
    rows.push_back(row);
  }
  TrimBlankRows(rows);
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
  // A step's change: a new state, unless the table reads as before (a blank row inserted or
  // deleted below the last).
  void change(State state) {
    TrimBlankRows(state);
    if (state == current()) return;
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
  bool below = false;      // shown in the split pane, below its load case's first table
  bool fixedRows = false;  // takes no row inserted (a load case's single-row tables)
  int listCol = 0;         // a column whose cell has a list of codes
  bool picker = false;     // column 1 brings up the material picker
  bool guys = false;       // the guyed mast's guys, which Repeat Guy copies
  // How the project's file keeps the table: columns it keeps as numbers besides those the table
  // takes numbers in; whether it is a part of the load case's wind record, which keeps one row
  // and is written only with a row of the load case's LOAD FACTORS, and whether the file gives a
  // record of zeros for a load case whose record was not written.
  std::vector<int> numbersInFile = {};
  bool windRecord = false, recordKept = false;
  std::vector<std::pair<int, QString>> zeroReadsAs = {};  // a stored 0 the file's reader shows so
  int keyCol = 0;  // the column that names a record: of rows naming one, the last is kept
  // A table whose rows share their records with this one's by the number in its column
  // partnerKeyCol: a number it has and this table has not comes back as a row of zeros here.
  QString partner = {};
  int partnerKeyCol = 0;
};

struct Edition {
  const char* title;
  // A new project of that name at the first start, and with Project > New once one is open.
  frmPelmora* (*first)(Journey&, const QString& name);
  frmPelmora* (*another)(Journey&, const QString& name);
  std::vector<Edited> tables;
};

// The model's name of a table: its sheet's, "LOAD_C" + load case + "*" + title for a load case's.
std::string KeyOf(const QString& title, int loadCase) {
  return (loadCase == 0 ? QString() : QString("LOAD_C%1*").arg(loadCase)).toStdString() + title.toStdString();
}
int LoadCaseOf(const std::string& key) {
  return key.starts_with("LOAD_C") ? std::atoi(key.c_str() + 6) : 0;
}
QString TitleOf(const std::string& key) {
  const std::size_t star = key.find('*');
  return QString::fromStdString(star == std::string::npos ? key : key.substr(star + 1));
}
// The node of load case n as the tree names it: 1-"A", 2-"B".
QString LoadCaseNode(int n) { return QString("%1-\"%2\"").arg(n).arg(QChar('A' + n - 1)); }

enum class Kind {
  Type, Clear, Paste, InsertRow, DeleteRow, Table, LoadCase, Undo, Redo, Check, LoadCaseCommand, SaveAndReopen,
  OtherProject, RepeatGuy, List, Picker
};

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

// At most this many load cases: the commands' steps stay quick.
constexpr int kMostLoadCases = 4;

// One open project as the model has it.
struct Project {
  QString name;
  frmPelmora* win = nullptr;
  int loadCases = 0;
  std::map<std::string, History> tables;
  std::string shown;
};

class UndoModel {
public:
  UndoModel(Journey& j, const Edition& e, unsigned long seed) : j_(j), e_(e), edition_(e.title), seed_(seed) {
    // Questions get yes or no from the step's own draw (a Delete Row or a deletion the user means,
    // yes); names and files are cancelled.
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
  }
  ~UndoModel() {
    j_.prompter.onPrompt = nullptr;
    QApplication::setKeyboardInputInterval(keyboardInterval_);
  }

  // The two projects made, each with a load case added to its first where the edition edits load
  // cases; false when one could not be made.
  bool Start() {
    for (const char* name : {"Model A", "Model B"}) {
      frmPelmora* win = (projects_.empty() ? e_.first : e_.another)(j_, name);
      if (!win) return false;
      Project p{name, win, 0, {}, {}};
      if (editsLoadCases()) j_.RunMenu("mnuToolsAddLC");
      p.loadCases = win->PrjNOfLC;
      projects_.push_back(std::move(p));
      active_ = projects_.size() - 1;
      Project& made = projects_.back();
      // Every table of the project, as a new project's stand, read once; a new load case's tables
      // start as the first load case's of a project just made.
      for (const std::string& key : sheetsOf(made)) {
        made.tables[key] = {{readTable(made, key)}};
        if (LoadCaseOf(key) == 1 && !fresh_.contains(TitleOf(key))) fresh_[TitleOf(key)] = made.tables[key].current();
      }
      show(firstTable());
    }
    return true;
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

  Project& project() { return projects_[active_]; }
  frmPelmora& win() { return *project().win; }
  bool editsLoadCases() const {
    return std::any_of(e_.tables.begin(), e_.tables.end(), [](const Edited& t) { return t.perLoadCase; });
  }
  const Edited* edited(const QString& title) const {
    for (const Edited& t : e_.tables)
      if (t.title == title) return &t;
    return nullptr;
  }
  const Edited* edited(const std::string& key) const { return edited(TitleOf(key)); }
  const Edited* firstWhere(bool (*has)(const Edited&)) const {
    for (const Edited& t : e_.tables)
      if (has(t)) return &t;
    return nullptr;
  }
  // A load case's first table, which the load-case commands show.
  const Edited& loadCasesFirst() const { return *firstWhere([](const Edited& t) { return t.perLoadCase; }); }
  std::string firstTable() const { return KeyOf(e_.tables.front().title, 0); }
  const Edited& shownTable() { return *edited(project().shown); }
  History& shownHistory() { return project().tables[project().shown]; }

  // The grid of the table the model has on screen.
  WorkbookView* grid() {
    return shownTable().below ? j_.ViewOf(win())->Grid(win().bkLCSplit) : j_.ShownGrid(win());
  }

  // The sheets of the project's tables: the project-wide workbook's and each load case's, after
  // the first sheet of each, which holds none.
  static std::vector<std::string> sheetsOf(const Project& p) {
    std::vector<std::string> keys;
    const auto add = [&](const Workbook& book) {
      Workbook probe;
      probe.Attach(book.Handle());
      for (std::int32_t s = 2; s <= probe.NumSheets(); ++s) keys.push_back(probe.SheetName(s));
    };
    add(p.win->bvGenTbls);
    for (const Workbook& book : p.win->bvLCTbls) add(book);
    return keys;
  }

  // A table of the project, whether or not it is on screen.
  State readTable(Project& p, const std::string& key) {
    const int n = LoadCaseOf(key);
    if (n > static_cast<int>(p.win->bvLCTbls.size())) {
      ADD_FAILURE() << p.name.toStdString() << " has no load case " << n;
      return {};
    }
    Workbook probe;
    probe.Attach((n == 0 ? p.win->bvGenTbls : p.win->bvLCTbls[static_cast<std::size_t>(n - 1)]).Handle());
    for (std::int32_t s = 1; s <= probe.NumSheets(); ++s)
      if (probe.SheetName(s) == key) {
        probe.SetSheet(s);
        return Read(probe, false);
      }
    ADD_FAILURE() << p.name.toStdString() << " has no sheet " << key;
    return {};
  }

  // The node clicked in the tree; a table shown below another gets the cursor with a click on it.
  void show(const std::string& key) {
    const Edited& t = *edited(key);
    const int n = LoadCaseOf(key);
    j_.PickNode(win(), t.title, n == 0 ? QString() : LoadCaseNode(n));
    QCoreApplication::processEvents();
    project().shown = key;
    if (t.below) click(Journey::FirstDataRow(*grid()), t.cols.front());
  }

  // The cursor in the table's grid, as the user puts it there before a key meant for the table.
  void intoTheTable() {
    WorkbookView* g = grid();
    if (QApplication::focusWidget() == g) return;
    note("click into " + project().shown);
    const QModelIndex at = g->currentIndex();
    click(at.isValid() ? at.row() + 1 : Journey::FirstDataRow(*g), at.isValid() ? at.column() + 1 : 1);
  }

  // The row the step acts on: one of the table's rows or the one below its last, logged with what
  // the step does there.
  int rowFor(int rows, const std::string& what) {
    const int first = Journey::FirstDataRow(*grid());
    const int below = std::min(rows, grid()->Book().MaxRow() - first);
    const int row = first + static_cast<int>(pick(static_cast<std::size_t>(std::min(below, 4) + 1)));
    log(what + " at row " + std::to_string(row));
    return row;
  }
  // The cell the step acts on: a row as above, a column it types into.
  std::pair<int, int> cell(const std::string& what) {
    const std::vector<int>& cols = shownTable().cols;
    const int col = cols[pick(cols.size())];
    const int row = rowFor(static_cast<int>(shownHistory().current().size()), what + " col " + std::to_string(col));
    return {row, col};
  }
  // The row's place among the model's rows.
  int index(int row) { return row - Journey::FirstDataRow(*grid()); }

  // The rows with the cells written from the column on: a row past the last is made for them.
  State with(State rows, int row, int col, const QStringList& values) {
    const int width = grid()->Book().MaxCol();
    const auto r = static_cast<std::size_t>(index(row));
    while (rows.size() <= r) rows.push_back(QStringList(QVector<QString>(width)));
    for (int k = 0; k < values.size() && col + k <= width; ++k) rows[r][col - 1 + k] = values[k];
    return rows;
  }
  void write(int row, int col, const QStringList& values) {
    shownHistory().change(with(shownHistory().current(), row, col, values));
  }

  void click(int row, int col) { Journey::ClickCell(*grid(), row, col); }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    Journey::Press(key, modifiers);
    backToTheMainWindow();
  }
  // The keyboard comes back to the main window once a progress window or a check has gone.
  void backToTheMainWindow() {
    if (!j_.view().isActiveWindow()) {
      j_.view().activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&j_.view()));
    }
  }

  QString number() {
    static const char* const kNumbers[] = {"1", "2", "3", "5", "8", "10", "12", "20", "25", "40"};
    return kNumbers[pick(std::size(kNumbers))];
  }

  // The kinds of step the edition's tables have, by weight.
  std::vector<std::pair<Kind, int>> weights() const {
    const auto has = [this](bool (*p)(const Edited&)) { return firstWhere(p) != nullptr; };
    const bool guys = has([](const Edited& t) { return t.guys; });
    return {{Kind::Type, 22},
            {Kind::Clear, 7},
            {Kind::Paste, 7},
            {Kind::InsertRow, 5},
            {Kind::DeleteRow, 5},
            {Kind::Table, 8},
            {Kind::LoadCase, editsLoadCases() ? 4 : 0},
            {Kind::Undo, 18},
            {Kind::Redo, 10},
            {Kind::Check, 3},
            {Kind::LoadCaseCommand, editsLoadCases() ? 4 : 0},
            {Kind::SaveAndReopen, 2},
            {Kind::OtherProject, 3},
            {Kind::RepeatGuy, guys ? 3 : 0},
            {Kind::List, has([](const Edited& t) { return t.listCol > 0; }) ? 3 : 0},
            {Kind::Picker, has([](const Edited& t) { return t.picker; }) ? 2 : 0}};
  }

  void take() {
    const auto kinds = weights();
    int total = 0;
    for (const auto& [kind, weight] : kinds) total += weight;
    int drawn = static_cast<int>(pick(static_cast<std::size_t>(total)));
    Kind kind = Kind::Type;
    for (const auto& [k, weight] : kinds)
      if ((drawn -= weight) < 0) {
        kind = k;
        break;
      }
    switch (kind) {
      case Kind::Type: typed(); break;
      case Kind::Clear: {
        const auto [row, col] = cell("Delete");
        click(row, col);
        press(Qt::Key_Delete);
        write(row, col, {QString()});
        break;
      }
      case Kind::Paste: pasted(); break;
      case Kind::InsertRow: {
        const int row = rowFor(static_cast<int>(shownHistory().current().size()), "F2 (Insert Blank Row)");
        click(row, shownTable().cols.front());
        press(Qt::Key_F2);
        State next = shownHistory().current();
        if (!shownTable().fixedRows && static_cast<std::size_t>(index(row)) < next.size())
          next.insert(next.begin() + index(row), QStringList(QVector<QString>(grid()->Book().MaxCol())));
        shownHistory().change(std::move(next));
        break;
      }
      case Kind::DeleteRow: {
        const int row = rowFor(static_cast<int>(shownHistory().current().size()), "Ctrl+F12 (Delete Row)");
        click(row, shownTable().cols.front());
        // The user means it: the question is answered yes.
        confirm_ = true;
        press(Qt::Key_F12, Qt::ControlModifier);
        confirm_ = false;
        State next = shownHistory().current();
        if (static_cast<std::size_t>(index(row)) < next.size()) next.erase(next.begin() + index(row));
        shownHistory().change(std::move(next));
        break;
      }
      case Kind::Table:
      case Kind::LoadCase: {
        // Another load case's table, or any other table of the tree.
        const std::string now = project().shown;
        std::vector<std::string> to;
        for (const auto& [key, h] : project().tables) {
          if (key == now || !edited(key)) continue;
          if (kind == Kind::LoadCase ? TitleOf(key) == TitleOf(now) && LoadCaseOf(key) > 0 : TitleOf(key) != TitleOf(now))
            to.push_back(key);
        }
        if (to.empty()) {
          log("no other load case");
          break;
        }
        const std::string key = to[pick(to.size())];
        log("click " + key + " in the tree");
        show(key);
        break;
      }
      case Kind::Undo:
      case Kind::Redo: {
        const bool undo = kind == Kind::Undo;
        intoTheTable();
        log(std::string(undo ? "Ctrl+Z" : "Ctrl+Y") + (j_.Offered(undo ? "mnuEditUnDo" : "mnuEditReDo") ? "" : " (not offered)"));
        press(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        History& h = shownHistory();
        if (undo && h.at > 0) --h.at;
        if (!undo && h.at + 1 < h.states.size()) ++h.at;
        break;
      }
      case Kind::Check: {
        log("F5 (Check Data)");
        press(Qt::Key_F5);
        // The check may change any table, and show another.
        for (auto& [key, h] : project().tables) h.change(readTable(project(), key));
        project().shown = screenKey();
        // A table the model does not edit (one the check found wrong): the user goes back to the
        // first table.
        if (!edited(project().shown) || !project().tables.contains(project().shown)) {
          note("the check shows " + project().shown);
          show(firstTable());
        }
        break;
      }
      case Kind::LoadCaseCommand: loadCaseCommand(); break;
      case Kind::SaveAndReopen: saveAndReopen(); break;
      case Kind::OtherProject: {
        active_ = 1 - active_;
        log("the tab of " + project().name.toStdString());
        PressTab(j_, project().name.toStdString());
        Journey::WaitUntil([&] { return j_.Active() == project().win; });
        // The window shows its table again; a table below its load case's first gives the
        // cursor back to that first table's pane.
        if (shownTable().below) project().shown = KeyOf(loadCasesFirst().title, LoadCaseOf(project().shown));
        break;
      }
      case Kind::RepeatGuy: repeatGuy(); break;
      case Kind::List: pickedFromTheList(); break;
      case Kind::Picker: pickedWithThePicker(); break;
    }
    // An entry the grid refused stays open: the user gives it up.
    if (QLineEdit* editor = Journey::OpenEditor(*grid())) {
      note("Escape on the refused \"" + editor->text().toStdString() + "\"");
      QTest::keyClick(editor, Qt::Key_Escape);
    }
    // What the step left for the event loop (a write's check whether the table changed after all)
    // runs before the user looks at the menu.
    QCoreApplication::processEvents();
  }

  void typed() {
    const QString text = number();
    const auto [row, col] = cell("type \"" + text.toStdString() + "\" Enter");
    Journey::TypeIntoCell(*grid(), row, col, text);
    // A value the grid refused leaves the cell as it was.
    if (!Journey::OpenEditor(*grid())) write(row, col, {text});
  }

  void pasted() {
    // Mostly as a grid's copy leaves it, the row ending with a line break; now and then a text
    // without one, as a value copied anywhere else, which pastes the same. Two values go where the
    // next column is one the journey types into too.
    QStringList values{number()};
    const bool line = pick(5) > 0;
    const std::vector<int>& cols = shownTable().cols;
    const int col = cols[pick(cols.size())];
    if (pick(2) == 0 && std::find(cols.begin(), cols.end(), col + 1) != cols.end()) values.push_back(number());
    const QString text = values.join('\t') + (line ? "\r\n" : "");
    QGuiApplication::clipboard()->setText(text);
    const int row = rowFor(static_cast<int>(shownHistory().current().size()),
                           "paste \"" + QString(text).replace('\t', "\\t").replace("\r\n", "\\r\\n").toStdString() +
                               "\" col " + std::to_string(col));
    click(row, col);
    press(Qt::Key_V, Qt::ControlModifier);
    write(row, col, values);
  }

  // A guy repeated with the grid's pop-up menu: 1 to 3 copies of a guy row below the last row,
  // their guy and attachment azimuths stepped from the row's.
  void repeatGuy() {
    const Edited* t = firstWhere([](const Edited& e) { return e.guys; });
    if (TitleOf(project().shown) != t->title) show(KeyOf(t->title, 0));
    const State& now = shownHistory().current();
    std::vector<int> guys;
    for (std::size_t r = 0; r < now.size(); ++r)
      if (Filled(now[r])) guys.push_back(static_cast<int>(r));
    if (guys.empty()) {
      log("no guy to repeat");
      return;
    }
    const int at = guys[pick(guys.size())];
    const int count = 1 + static_cast<int>(pick(3)), guyStep = 10 * static_cast<int>(pick(4)),
              attachStep = 5 * static_cast<int>(pick(3));
    const int first = Journey::FirstDataRow(*grid());
    log("Repeat Guy on row " + std::to_string(first + at) + ": " + std::to_string(count) + " copies, azimuths +" +
        std::to_string(guyStep) + " and +" + std::to_string(attachStep));
    // The rows below the guys: the blank last row goes, any other blank row stays above the copies.
    const int rows = grid()->Book().MaxRow() - first + 1;
    State next = now;
    const int width = grid()->Book().MaxCol();
    const auto blank = QStringList(QVector<QString>(width));
    const bool lastBlank = static_cast<int>(now.size()) < rows;
    while (static_cast<int>(next.size()) < rows - (lastBlank ? 1 : 0)) next.push_back(blank);
    constexpr int kGuyAzimuth = 2, kAttachAzimuth = 8;
    float a = now[at][kGuyAzimuth - 1].toFloat(), b = now[at][kAttachAzimuth - 1].toFloat();
    for (int i = 0; i < count; ++i) {
      QStringList copy = now[at];
      copy[width - 1] = QString();  // the comment column is not copied
      a += static_cast<float>(guyStep);
      b += static_cast<float>(attachStep);
      copy[kGuyAzimuth - 1] = NumberText(a);
      copy[kAttachAzimuth - 1] = NumberText(b);
      next.push_back(copy);
    }
    j_.WhenModal<dlgRepGuyView>(
        [&](dlgRepGuyView& dlg) {
          Journey::TypeOver(*dlg.box(dlgRepGuy::txtCount), QString::number(count));
          Journey::TypeOver(*dlg.box(dlgRepGuy::txtGuyAzi), QString::number(guyStep));
          Journey::TypeOver(*dlg.box(dlgRepGuy::txtAttAzi), QString::number(attachStep));
          QTest::mouseClick(dlg.OKButton(), Qt::LeftButton);
        },
        "Repeat Guy's copies and steps, OK");
    click(first + at, 1);
    Journey::ChooseInNextPopup("Repeat Guy...");
    press(Qt::Key_Menu);
    EXPECT_TRUE(j_.StepsDone()) << ::testing::PrintToString(j_.StepsLeft());
    backToTheMainWindow();
    shownHistory().change(std::move(next));
  }

  // A code picked from the cell's list, clicked in the list the cell's button brings up.
  void pickedFromTheList() {
    const Edited* t = firstWhere([](const Edited& e) { return e.listCol > 0; });
    if (TitleOf(project().shown) != t->title) show(KeyOf(t->title, 0));
    const int row = rowFor(static_cast<int>(shownHistory().current().size()), "the list of col " + std::to_string(t->listCol));
    click(row, t->cols.front());
    j_.ClickListButton(*grid(), row, t->listCol);
    auto* list = j_.ViewOf(win())->findChild<QTreeWidget*>("lstCommonF1List");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Journey::WaitUntil([&] { return list->isVisible(); }, 2000));
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(pick(static_cast<std::size_t>(list->topLevelItemCount()))));
    // The list is built anew once picked: its items go. The user double-clicks the code: the
    // first click picks it and the list goes; the second lands on what was below the list, and
    // the list keeps it from there.
    const QString code = item->text(0);
    note("\"" + code.toStdString() + "\" double-clicked");
    const QPoint at = list->viewport()->mapToGlobal(list->visualItemRect(item).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->viewport()->mapFromGlobal(at));
    QWidget* below = QApplication::widgetAt(at);
    if (!below) below = grid()->viewport();
    // The platform's second click: its press comes as the double click, then the release.
    QTest::mouseDClick(below, Qt::LeftButton, {}, below->mapFromGlobal(at));
    QTest::mouseRelease(below, Qt::LeftButton, {}, below->mapFromGlobal(at));
    write(row, t->listCol, {code});
  }

  // The material picker of a section's shape cell: one of the first angles double-clicked in the
  // list its arrow brings up; the picker enters the angle's code and the shape's four sizes as the
  // list shows them.
  void pickedWithThePicker() {
    const Edited* t = firstWhere([](const Edited& e) { return e.picker; });
    if (TitleOf(project().shown) != t->title) show(KeyOf(t->title, 0));
    const int row = rowFor(static_cast<int>(shownHistory().current().size()), "the material picker");
    click(row, 2);
    click(row, 1);
    QWidget* picker = nullptr;
    ASSERT_TRUE(Journey::WaitUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("dlgMaterialTypesView") && w->isVisible()) picker = w;
      return picker != nullptr;
    }));
    // The angles' arrow: the shapes database the program delivers holds angles.
    QToolButton* arrow = picker->findChild<QToolButton*>("arrow1");
    ASSERT_NE(arrow, nullptr);
    QStringList values{"L"};
    j_.WhenModal<dlgMaterialListView>(
        [&](dlgMaterialListView& list) {
          QTreeWidget* shapes = list.lstMaterial();
          if (shapes->topLevelItemCount() == 0) {
            note("no shape listed: Escape");
            values.clear();
            QTest::keyClick(&list, Qt::Key_Escape);
            return;
          }
          QTreeWidgetItem* shape = shapes->topLevelItem(static_cast<int>(pick(static_cast<std::size_t>(std::min(shapes->topLevelItemCount(), 5)))));
          note(shape->text(0).toStdString() + " double-clicked");
          for (int k = 1; k <= 4; ++k) values.push_back(NumberText(shape->text(k).toDouble()));
          shapes->scrollToItem(shape);
          const QPoint at = shapes->visualItemRect(shape).center();
          QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, at);
          QTest::mouseDClick(shapes->viewport(), Qt::LeftButton, {}, at);
        },
        "a shape double-clicked");
    QTest::mouseClick(arrow, Qt::LeftButton);
    ASSERT_TRUE(j_.StepsDone());
    backToTheMainWindow();
    if (values.isEmpty()) return;
    // One step: the code and the sizes are the picker's one change.
    shownHistory().change(with(with(shownHistory().current(), row, 1, {values[0]}), row, 5, values.mid(1)));
  }

  // A load case's first table clicked, then a load-case command from the Tools menu; the model's
  // load cases follow: a deleted one's tables and histories go and the later ones move down, an
  // inserted one moves the later ones up, a copy's tables start as the copied ones stand, a new
  // one's as a new load case's, each with no history.
  void loadCaseCommand() {
    Project& p = project();
    const int n = 1 + static_cast<int>(pick(static_cast<std::size_t>(p.loadCases)));
    struct Command {
      const char* menu;
      const char* what;
    };
    static const Command kCommands[] = {{"mnuToolsDelLC", "Delete Current"},  {"mnuToolsInsLC", "Insert New"},
                                        {"mnuToolsCopyInsLC", "Copy and Insert"}, {"mnuToolCopyLC", "Copy and Append"},
                                        {"mnuToolsAddLC", "Add New"}};
    const Command& c = kCommands[pick(std::size(kCommands))];
    const bool deletes = std::string_view(c.menu) == "mnuToolsDelLC";
    if (deletes ? p.loadCases < 2 : p.loadCases >= kMostLoadCases) {
      log(std::string(c.what) + " left: " + std::to_string(p.loadCases) + " load cases");
      return;
    }
    show(KeyOf(loadCasesFirst().title, n));
    log(std::string("Tools > ") + c.what + " on load case " + std::to_string(n));
    confirm_ = true;
    j_.RunMenu(c.menu);
    confirm_ = false;
    backToTheMainWindow();

    // The tables by load case, as the command leaves them.
    using Case = std::map<QString, History>;
    std::vector<Case> order(static_cast<std::size_t>(p.loadCases));
    for (auto& [key, h] : p.tables)
      if (const int k = LoadCaseOf(key); k > 0) order[static_cast<std::size_t>(k - 1)][TitleOf(key)] = std::move(h);
    // A copy's tables as the copied ones stand, a new load case's as a new one's: no history.
    const auto copyOf = [](const Case& from) {
      Case tables;
      for (const auto& [title, h] : from) tables[title] = {{h.current()}};
      return tables;
    };
    Case fresh;
    for (const auto& [title, state] : fresh_) fresh[title] = {{state}};
    const auto at = [&](int k) { return order.begin() + (k - 1); };
    const std::string menu = c.menu;
    int shownCase = n;
    if (menu == "mnuToolsDelLC") {
      order.erase(at(n));
      shownCase = std::min(n, static_cast<int>(order.size()));
    } else if (menu == "mnuToolsInsLC") {
      order.insert(at(n), fresh);
    } else if (menu == "mnuToolsCopyInsLC") {
      order.insert(at(n), copyOf(*at(n)));
    } else if (menu == "mnuToolCopyLC") {
      order.push_back(copyOf(*at(n)));
    } else {
      order.push_back(fresh);
    }
    std::erase_if(p.tables, [](const auto& entry) { return LoadCaseOf(entry.first) > 0; });
    p.loadCases = static_cast<int>(order.size());
    for (int k = 1; k <= p.loadCases; ++k)
      for (auto& [title, h] : order[static_cast<std::size_t>(k - 1)]) p.tables[KeyOf(title, k)] = std::move(h);
    p.shown = KeyOf(loadCasesFirst().title, shownCase);
  }

  // Ctrl+S, the window closed with the Window menu and the project opened again from the project
  // manager: its tables as saved, with no history, and its first table clicked.
  void saveAndReopen() {
    Project& p = project();
    log("Ctrl+S, close " + p.name.toStdString() + " and open it again");
    intoTheTable();
    confirm_ = true;
    press(Qt::Key_S, Qt::ControlModifier);
    confirm_ = false;
    frmPelmora* closing = p.win;
    const std::size_t mark = j_.Mark();
    j_.RunMenu("mnuWindowClose");
    ASSERT_TRUE(Journey::WaitUntil([&] { return j_.Active() != closing; })) << "the window stayed open";
    for (const std::string& told : j_.ToldSince(mark))
      EXPECT_FALSE(told.starts_with("Would you like to save the project?")) << "Ctrl+S saved nothing";
    const QString name = p.name;
    j_.WhenModal<dlgProjectManagerView>(
        [name](dlgProjectManagerView& manager) {
          QTreeWidget* list = manager.list();
          const auto found = list->findItems(name, Qt::MatchExactly);
          ASSERT_FALSE(found.isEmpty()) << name.toStdString() << " is not in the project list";
          list->scrollToItem(found.front());
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
          QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
        },
        "the project manager: " + name.toStdString() + " opened");
    j_.RunMenu("mnuFileOpen");
    ASSERT_TRUE(j_.StepsDone()) << ::testing::PrintToString(j_.StepsLeft());
    ASSERT_TRUE(Journey::WaitUntil([&] { return ActiveName(j_) == name.toStdString(); })) << "not opened again";
    p.win = j_.Active();
    std::map<std::string, History> kept;
    for (const auto& [key, h] : p.tables) {
      // A table the journey never edits comes back as the file gives it: the model knows the file's
      // rules of the tables it edits.
      if (!edited(key)) {
        kept[key] = {{readTable(p, key)}};
        continue;
      }
      State rows = saved(p, key, h.current());
      // The file keeps some tables sorted: the order of the rows is the program's own, as a
      // check's is, the rows are the model's.
      State read = readTable(p, key), sortedRows = rows;
      std::sort(read.begin(), read.end());
      std::sort(sortedRows.begin(), sortedRows.end());
      kept[key] = {{read == sortedRows ? readTable(p, key) : rows}};
    }
    p.tables = std::move(kept);
    show(firstTable());
  }

  // Whether the load case's wind record goes into the file: its LOAD FACTORS has a first row.
  static bool recordWritten(const Project& p, const std::string& key) {
    const State& factors = p.tables.at(KeyOf("LOAD FACTORS", LoadCaseOf(key))).current();
    return !factors.empty() && Filled(factors.front());
  }

  // A table as its file keeps it: a row is a record of numbers and texts, a number left blank
  // comes back as 0, a blank row is no record.
  State saved(const Project& p, const std::string& key, State rows) const {
    const Edited& t = *edited(key);
    const std::string title = t.title.toStdString();
    const auto def = std::find_if(p.win->TblInfoList.begin(), p.win->TblInfoList.end(),
                                  [&](const TblInfo& i) { return i.Title == title; });
    if (def == p.win->TblInfoList.end()) {
      ADD_FAILURE() << "no definition of " << title;
      return rows;
    }
    // A load case's wind record is its first row's, whatever the rows below hold, and it is written
    // only with a row of the load case's LOAD FACTORS; where it was not, the file gives a record of
    // zeros, or none, and the tables stay as a new load case's.
    if (t.windRecord) {
      rows.resize(std::min<std::size_t>(rows.size(), 1));
      if (!recordWritten(p, key)) {
        if (!t.recordKept) return fresh_.at(t.title);
        rows.clear();
      } else if (!rows.empty()) {
        // The record's comment is the LOAD FACTORS row's, and both tables show it.
        rows.front().back() = p.tables.at(KeyOf("LOAD FACTORS", LoadCaseOf(key))).current().front().back();
      }
    }
    // The column of a row's pictures holds no value of the file's.
    if (def->HasAttachCol)
      for (QStringList& row : rows)
        if (def->NumCols < row.size()) row[def->NumCols] = QString();
    std::erase_if(rows, [](const QStringList& row) { return !Filled(row); });
    if (!t.partner.isEmpty()) {
      const auto keyOf = [](const QString& text) { return text.isEmpty() ? QString("0") : text; };
      for (const QStringList& other : p.tables.at(KeyOf(t.partner, 0)).current()) {
        if (!Filled(other)) continue;
        const QString key = keyOf(other[t.partnerKeyCol - 1]);
        if (std::none_of(rows.begin(), rows.end(), [&](const QStringList& row) { return keyOf(row[t.keyCol - 1]) == key; })) {
          QStringList zeros(QVector<QString>(def->NumCols + (def->HasAttachCol ? 2 : 1)));
          zeros[t.keyCol - 1] = key;
          rows.push_back(zeros);
        }
      }
    }
    if (t.windRecord && rows.empty() && (t.recordKept || recordWritten(p, key)))
      rows.push_back(QStringList(QVector<QString>(def->NumCols + (def->HasAttachCol ? 2 : 1))));
    for (QStringList& row : rows)
      for (int c = 1; c <= row.size(); ++c) {
        const bool number = (c <= static_cast<int>(def->ColKinds.size()) && def->ColKinds[c - 1] != kTextCol) ||
                            std::find(t.numbersInFile.begin(), t.numbersInFile.end(), c) != t.numbersInFile.end();
        if (number && row[c - 1].isEmpty()) row[c - 1] = "0";
      }
    for (QStringList& row : rows)
      for (const auto& [c, shown] : t.zeroReadsAs)
        if (row[c - 1] == "0") row[c - 1] = shown;
    if (t.keyCol > 0)
      for (std::size_t r = 0; r < rows.size();) {
        const QString key = rows[r][t.keyCol - 1];
        const bool later = std::any_of(rows.begin() + static_cast<std::ptrdiff_t>(r) + 1, rows.end(),
                                       [&](const QStringList& other) { return other[t.keyCol - 1] == key; });
        if (later) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(r));
        else ++r;
      }
    return rows;
  }

  // The table on screen by the model's key: the one the model had when its grid still shows it,
  // else the main pane's.
  std::string screenKey() {
    if (WorkbookView* g = grid(); g && g->isVisible() && g->Book().SheetName(g->Book().Sheet()) == project().shown)
      return project().shown;
    const Workbook& main = j_.ShownGrid(win())->Book();
    return main.SheetName(main.Sheet());
  }

  bool agrees() {
    std::string wrong;
    for (Project& p : projects_) {
      if (p.win->PrjNOfLC != p.loadCases) {
        wrong = p.name.toStdString() + " has " + std::to_string(p.win->PrjNOfLC) + " load cases, the model " +
                std::to_string(p.loadCases);
        break;
      }
      std::vector<std::string> sheets = sheetsOf(p), keys;
      for (const auto& [key, h] : p.tables) keys.push_back(key);
      std::sort(sheets.begin(), sheets.end());
      if (sheets != keys) {
        wrong = p.name.toStdString() + "'s tables are not the model's";
        break;
      }
      for (const auto& [key, h] : p.tables) {
        const State table = readTable(p, key);
        if (table == h.current()) continue;
        wrong = p.name.toStdString() + "'s " + key + ":\n" + Shown(table) + "the model's state " + std::to_string(h.at + 1) +
                " of " + std::to_string(h.states.size()) + ":\n" + Shown(h.current());
        break;
      }
      if (!wrong.empty()) break;
    }
    const History& h = shownHistory();
    if (!wrong.empty()) {
    } else if (j_.Active() != project().win) {
      wrong = "the project in front is not " + project().name.toStdString();
    } else if (const std::string key = screenKey(); key != project().shown) {
      wrong = "the grid shows " + key + ", the model " + project().shown;
    } else if (j_.Offered("mnuEditUnDo") != (h.at > 0)) {
      wrong = std::string("Undo ") + (h.at > 0 ? "not offered" : "offered") + " at state " + std::to_string(h.at + 1) +
              " of " + std::to_string(h.states.size());
    } else if (j_.Offered("mnuEditReDo") != (h.at + 1 < h.states.size())) {
      wrong = std::string("Redo ") + (h.at + 1 < h.states.size() ? "not offered" : "offered") + " at state " +
              std::to_string(h.at + 1) + " of " + std::to_string(h.states.size());
    }
    if (wrong.empty()) return true;
    std::string steps;
    for (const std::string& line : taken_) steps += "  " + line + "\n";
    ADD_FAILURE() << edition_ << ", seed " << seed_ << ", step " << step_ << " (" << project().name.toStdString() << ", "
                  << project().shown << "): " << wrong << "\nthe steps (UNDO_MODEL_SEEDS=" << seed_
                  << " UNDO_MODEL_STEPS=" << step_ << " replays them):\n" << steps;
    return false;
  }

  Journey& j_;
  const Edition& e_;
  const char* edition_;
  const unsigned long seed_;
  std::vector<Project> projects_;
  std::size_t active_ = 0;
  std::map<QString, State> fresh_;
  std::mt19937 rng_;
  int step_ = 0;
  std::vector<std::string> taken_;
  bool confirm_ = false;
  const int keyboardInterval_ = QApplication::keyboardInputInterval();
};

// A metric mast: the shapes database lists metric shapes.
frmPelmora* FirstMast(Journey& j, const QString& name) {
  return j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), name, 1, 1);
}
frmPelmora* FirstSite(Journey& j, const QString& name) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), name, 1, 0);
}
frmPelmora* FirstNetwork(Journey& j, const QString& name) { return NewNetwork(j, name); }
// Project > New in the workspace open, the dialogs answered as at the first start.
template <int TowerType, bool Standard, int Units>
frmPelmora* Another(Journey& j, const QString& name) {
  j.WhenNewProjectDialogs(Standard ? std::optional<std::string>("G") : std::nullopt, name, TowerType, Units);
  j.RunMenu("mnuFileNew");
  if (!j.StepsDone()) ADD_FAILURE() << ::testing::PrintToString(j.StepsLeft());
  Journey::WaitUntil([&] { return ActiveName(j) == name.toStdString(); });
  return ActiveName(j) == name.toStdString() ? j.Active() : nullptr;
}

const Edition kMast{
    "TORVALEER",
    FirstMast,
    Another<1, true, 1>,
    {{.title = "GUY GEOMETRY", .cols = {1, 2, 4, 5, 6}, .guys = true},
     {.title = "DISCRETE APPURTENANCES", .cols = {1, 3, 4, 5}, .numbersInFile = {2}},
     {.title = "LATTICE PANEL GEOMETRY", .cols = {2, 3, 4, 5, 6}},
     // A material's type and its properties are one record of the file.
     {.title = "MATERIAL TYPES", .cols = {2, 3, 4, 5, 6, 7}, .picker = true, .keyCol = 2,
      .partner = "MATERIAL PROPERTIES", .partnerKeyCol = 1},
     {.title = "WIND LOADING", .cols = {1, 2}, .perLoadCase = true, .fixedRows = true, .windRecord = true,
      .recordKept = true},
     {.title = "LOAD FACTORS", .cols = {1, 2, 3}, .perLoadCase = true, .below = true, .fixedRows = true,
      .windRecord = true, .recordKept = true, .zeroReadsAs = {{4, "1"}, {6, "0.01"}}}}};
const Edition kInspection{"BREVANTHOLE 3",
                          FirstSite,
                          Another<1, true, 0>,
                          {{.title = "TRANSIT LOCATION", .cols = {2, 3, 4, 5}, .listCol = 6},
                           {.title = "TRANSIT READINGS", .cols = {2, 3, 4, 5}},
                           {.title = "GUY GEOMETRY", .cols = {1, 2, 4, 5, 6}}}};
const Edition kNetwork{
    "QUARVENTILOS",
    FirstNetwork,
    Another<0, false, 0>,
    {{.title = "NETWORK NODES", .cols = {1, 2, 3, 4}},
     {.title = "CABLE ELEMENTS", .cols = {1, 2, 3, 5, 6}},
     {.title = "ENVIRONMENTAL LOADS", .cols = {2, 6}, .perLoadCase = true, .windRecord = true},
     {.title = "LOAD FACTORS", .cols = {1, 2, 3}, .perLoadCase = true, .below = true, .fixedRows = true,
      .windRecord = true, .zeroReadsAs = {{4, "1"}, {5, "0.01"}}},
     {.title = "EXTRA LOADS ON NODES", .cols = {1, 2, 3}, .perLoadCase = true}}};

void RunModel(const Edition& e) {
  for (const unsigned long seed : Seeds()) {
    QElapsedTimer clock;
    clock.start();
    Journey j(e.title);
    // A window tall enough for the split pane to show a data row below the headings.
    j.view().resize(1280, 1024);
    UndoModel model(j, e, seed);
    ASSERT_TRUE(model.Start());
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
  WorkbookView* grid = NewGuyedMastTable(j, "GUY GEOMETRY", "Mast U");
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
  WorkbookView* grid = NewGuyedMastTable(j, "LATTICE PANEL GEOMETRY", "Mast U");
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

// A guy's diameter of 1.6 saved and read back holds the file's single-precision 1.6; 1.6 typed over
// it again is no change the user can see, and Undo is not offered for it. 1.7 typed then is.
TEST(UndoModelJourney, AValueReadBackFromTheFileAndTypedAgainIsNoChange) {
  Journey j;
  WorkbookView* grid = NewGuyedMastTable(j, "GUY GEOMETRY", "Mast U");
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  constexpr int kDiameter = 4;
  Journey::TypeIntoCell(*grid, row, kDiameter, "1.6");
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Mast U");
  ASSERT_NE(again, nullptr);
  j.PickNode(*again, "GUY GEOMETRY");
  grid = j.ShownGrid(*again);
  ASSERT_NE(grid, nullptr);
  // The file's 1.6 is the single nearest it, which the workbook holds as it is.
  ASSERT_EQ(grid->Book().ValueRC(row, kDiameter), CellValue{static_cast<double>(1.6f)});
  ASSERT_FALSE(j.Offered("mnuEditUnDo"));
  Journey::TypeIntoCell(*grid, row, kDiameter, "1.6");
  // Undo goes out once the write's check has run from the event loop.
  EXPECT_TRUE(Journey::WaitUntil([&] { return !j.Offered("mnuEditUnDo"); }, 2000)) << "1.6 typed over the file's 1.6";
  Journey::TypeIntoCell(*grid, row, kDiameter, "1.7");
  EXPECT_TRUE(j.Offered("mnuEditUnDo")) << "1.7 typed over it";
}
