// A monkey: the program of each edition with a new project open, driven by random keys, clicks,
// cell edits, table choices and menu commands from a fixed seed. Any crash, assertion or sanitizer
// report ends the test program; every step is printed as it is taken, so that a failure shows the
// seed and the steps that led to it. The steps are a function of the seed alone: a seed replays its
// failure. MONKEY_SEED gives another seed, MONKEY_SECONDS the time each edition runs (20 s by
// default) and MONKEY_STEPS a number of steps instead. The outside programs are the stand-in, which
// takes its time, so that the runs go through the wait for them: there the monkey gives keys,
// clicks and commands too, and at its end it says how many runs reached the wait. Before half of
// its runs the monkey goes back to the project as it saved it at its start, data that pass the
// check; the other runs take the data as the steps before left them.
#include "cable_network.h"
#include "drawing_runs.h"
#include "file_test.h"
#include "qt_text.h"
#include "guyed_mast.h"
#include "surveyed_mast.h"

#include "main_view.h"
#include "pelmora_view.h"
#include "process.h"
#include "project_manager_view.h"
#include "run_programs.h"
#include "workbook_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<unsigned long> EnvNumber(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  return std::strtoul(text, nullptr, 10);
}

// Commands that end the program, leave the window without a project or hand a file to the
// desktop are not the monkey's.
bool Offered(const QString& name) {
  static const QStringList kLeftOut = {"mnuFileExit", "mnuWindowClose", "mnuWindowCloseAll", "mnuHelpHelp",
                                       "mnuHelpOnWeb", "mnuUpdCheck", "mnuFileSend", "mnuHelpRepError",
                                       "mnuDBLocAntenna", "mnuDBLocAntennaMounts", "mnuSwitchWorkspace"};
  return name.startsWith("mnu") && !kLeftOut.contains(name);
}

// The answers a question's buttons give.
std::vector<PromptAnswer> AnswersOf(PromptButtons buttons) {
  using A = PromptAnswer;
  switch (buttons) {
    case PromptButtons::Ok: return {A::Ok};
    case PromptButtons::OkCancel: return {A::Ok, A::Cancel};
    case PromptButtons::AbortRetryIgnore: return {A::Abort, A::Retry, A::Ignore};
    case PromptButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case PromptButtons::YesNo: return {A::Yes, A::No};
    case PromptButtons::RetryCancel: return {A::Retry, A::Cancel};
  }
  return {A::Ok};
}

const char* NameOf(PromptAnswer answer) {
  static const char* const kNames[] = {"Ok", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
  return kNames[static_cast<int>(answer)];
}

// The answer that leaves things as they are: No where the question offers it, else Cancel, else
// Ignore.
PromptAnswer Declined(PromptButtons buttons) {
  const std::vector<PromptAnswer> answers = AnswersOf(buttons);
  for (const PromptAnswer a : {PromptAnswer::No, PromptAnswer::Cancel, PromptAnswer::Ignore})
    if (std::find(answers.begin(), answers.end(), a) != answers.end()) return a;
  return answers.front();
}

// Each step and each answer draws from a generator of its own, seeded from the seed and its place
// in the run: a prompt more or less, or a step that draws more numbers, changes no other choice.
enum class Stream : unsigned { Step = 1, Answer = 2, Wait = 3 };
std::mt19937 Generator(unsigned long seed, Stream stream, int step, int nth = 0) {
  std::seed_seq s{static_cast<unsigned>(seed), static_cast<unsigned>(seed >> 16 >> 16), static_cast<unsigned>(stream),
                  static_cast<unsigned>(step), static_cast<unsigned>(nth)};
  return std::mt19937(s);
}

// How long a run goes on: a number of steps, a time, or both (the first reached ends it).
struct Budget {
  std::optional<int> steps;
  std::optional<int> seconds;
};

// The project the monkey starts from, as it was saved then: where it is and a copy of its files.
struct Checked {
  std::filesystem::path workspace, copy;
  QString name;
};

class Monkey {
public:
  // The runs are the commands of the edition that start an outside program and wait for it.
  Monkey(Journey& j, unsigned long seed, const char* edition, std::vector<QString> runs, Checked checked)
      : j_(j), seed_(seed), edition_(edition), runCommands_(std::move(runs)), checked_(std::move(checked)) {
    // Questions get one of their buttons' answers; names and files are cancelled, so that no file
    // is written outside the journey's folders.
    j_.prompter.onPrompt = [this](const ScriptedPrompter::Prompt& p) {
      if (p.kind == ScriptedPrompter::Kind::Tell) return;
      if (p.kind != ScriptedPrompter::Kind::Ask) {
        note("cancel");
        return j_.prompter.answerText(std::nullopt);
      }
      if (restoring_) {
        note(QString("answer ") + NameOf(Declined(p.buttons)));
        return j_.prompter.answerQuestion(Declined(p.buttons));
      }
      const std::vector<PromptAnswer> answers = AnswersOf(p.buttons);
      // Prompts between steps (a timer's) answer from the last step's place.
      const int step = running_.empty() ? steps_ : running_.back().number;
      int& nth = running_.empty() ? answersBetween_ : running_.back().answers;
      std::mt19937 g = Generator(seed_, Stream::Answer, step, ++nth);
      const PromptAnswer a = answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(g)];
      note(QString("answer ") + NameOf(a));
      j_.prompter.answerQuestion(a);
    };
    // In the order of their names, as the main window keeps them.
    for (const QString& name : j_.view().ActionNames())
      if (Offered(name)) commands_.push_back(name);
    // The pace of the monkey's keys is not a user's: a typed search (a tree's, a menu's) never
    // times out, so that what a key does depends on the keys before it, not on the time between.
    QApplication::setKeyboardInputInterval(INT_MAX);
    platform::SetWaitPump([this] {
      inTheWait();
      programPump_();
    });
  }
  ~Monkey() {
    platform::SetWaitPump(programPump_);
    j_.prompter.onPrompt = nullptr;
    QApplication::setKeyboardInputInterval(keyboardInterval_);
  }

  // Steps until the budget is spent, then closes whatever dialog is left open. A timer queues each
  // step and goes on firing inside the dialogs a step opens and waits in, so that the steps go on
  // there. A step is taken only from an event loop (the window's, a dialog's or a menu's) once the
  // events that the step before left queued have run: never inside a command that pumps events
  // while it works (its wait dialog's refresh), where a user's input is held back too and where
  // how many steps fit would depend on the machine's speed.
  void Run(const Budget& budget) {
    budget_ = budget;
    clock_.start();
    QEventLoop done;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      if (queued_ || !mayStep()) return;
      if (over() && running_.empty() && !open()) return done.quit();
      queued_ = true;
      settleThenStep(kSettlingRounds);
    });
    driver.start(1);
    done.exec();
    driver.stop();
    std::printf("[%s] %d steps\n", edition_, steps_);
    std::printf("monkey: %d runs, %d reached the wait\n", runs_, reached_);
  }

private:
  // The rounds of queued events a step waits for: what the step before left queued, and what
  // that queued in its turn.
  static constexpr int kSettlingRounds = 3;
  // Dialogs within dialogs: past a few, only closing them.
  static constexpr std::size_t kMaxDepth = 6;

  // A step under way, innermost last: the event loop it runs in and what was on top then.
  struct Running {
    int number;
    int loopLevel;
    QPointer<QWidget> top;
    std::mt19937 rng;
    int answers = 0;
    int waits = 0;
    bool logged = false;
  };

  static int LoopLevel() { return QThread::currentThread()->loopLevel(); }

  // Outside any step, or in a dialog or menu that a step opened and waits in (an event loop
  // deeper than the step's, with another window on top).
  bool mayStep() const {
    if (restoring_) return false;
    if (running_.empty()) return true;
    const Running& r = running_.back();
    QWidget* top = open();
    return LoopLevel() > r.loopLevel && top && top != r.top.data();
  }

  bool over() const {
    return (budget_.steps && steps_ >= *budget_.steps) ||
           (budget_.seconds && clock_.elapsed() >= static_cast<qint64>(*budget_.seconds) * 1000);
  }

  void settleThenStep(int rounds) {
    QMetaObject::invokeMethod(
        &j_.view(),
        [this, rounds] {
          if (rounds > 0) return settleThenStep(rounds - 1);
          queued_ = false;
          if (mayStep() && !(over() && running_.empty() && !open())) step();
        },
        Qt::QueuedConnection);
  }

  // In the wait for a program that the stand-in began (its record of what it was given is there,
  // and taken away): the run marked as reached and, inside a step, a few keys, clicks and commands
  // given, as many for each program whatever the machine's speed. The pause refuses them.
  void inTheWait() {
    // The drawing program runs in the program folder, the others in the user folder.
    std::error_code ec;
    const std::filesystem::path programs = j_.program().Places().ProgramDir;
    bool seen = std::filesystem::remove(j_.userFolder() / "STANDIN.SEEN", ec);
    seen = std::filesystem::remove(programs / "STANDIN.SEEN", ec) || seen;
    if (!seen) return;
    runReached_ = true;
    if (running_.empty()) return;
    // By place: a dialog that a command opens here may take steps of its own meanwhile.
    const std::size_t at = running_.size() - 1;
    const std::mt19937 stepRng = running_[at].rng;
    running_[at].rng = Generator(seed_, Stream::Wait, running_[at].number, ++running_[at].waits);
    inWait_ = true;
    for (std::size_t n = 1 + pick(3); n > 0; --n) {
      frmPelmora* win = j_.Active();
      WorkbookView* grid = win ? j_.ShownGrid(*win) : nullptr;
      const std::size_t what = pick(4);
      if (what == 0 && !commands_.empty()) command();
      else if (what == 1 && grid && grid->isVisible()) click(*grid, chance(10));
      else if (what == 2) type(keyTarget(j_.view()));
      else key(keyTarget(j_.view()));
    }
    inWait_ = false;
    running_[at].rng = stepRng;
  }

  void step() {
    const bool closing = over() || running_.size() + 1 >= kMaxDepth;
    const int number = ++steps_;
    running_.push_back({number, LoopLevel(), open(), Generator(seed_, Stream::Step, number)});
    if (closing) closeOne();
    else if (QWidget* top = open()) inside(*top);
    else outside();
    if (!running_.back().logged) log("nothing to do");
    running_.pop_back();
  }

  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(running_.back().rng);
  }
  bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }

  void log(const QString& what) {
    running_.back().logged = true;
    std::printf("[%s] %d: %s%s\n", edition_, running_.back().number, inWait_ ? "- in the wait: " : "",
                what.toLocal8Bit().constData());
    std::fflush(stdout);
  }
  // A line of the step under way (or of the last one) that is no step of its own.
  void note(const QString& what) {
    std::printf("[%s] %d: - %s\n", edition_, running_.empty() ? steps_ : running_.back().number,
                what.toLocal8Bit().constData());
    std::fflush(stdout);
  }

  static QWidget* open() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
  }

  // The dialog or menu on top is closed with its Escape; one that Escape leaves open (a dialog that
  // a step of its own must end) is rejected or closed.
  void closeOne() {
    QPointer<QWidget> top = open();
    if (!top) return;
    log(QString("close %1 \"%2\"").arg(top->metaObject()->className(), top->windowTitle()));
    QTest::keyClick(keyTarget(*top), Qt::Key_Escape);
    if (!top || open() != top) return;
    if (auto* dialog = qobject_cast<QDialog*>(top.data())) return dialog->reject();
    top->close();
  }

  void outside() {
    frmPelmora* win = j_.Active();
    WorkbookView* grid = win ? j_.ShownGrid(*win) : nullptr;
    const std::size_t what = pick(100);
    if (what < 3) {
      if (chance(50)) restore();
      const QString& run = runCommands_[pick(runCommands_.size())];
      return j_.view().action(run) ? command(run) : press(run);
    }
    if (what < 8 && !commands_.empty()) return command();
    if (what < 16 && win) return table(*win);
    if (what < 40 && grid && grid->isVisible()) return click(*grid, chance(10));
    QWidget* to = keyTarget(chooseWindow());
    if (what < 70) return type(to);
    return key(to);
  }

  // The main window mostly, now and then another window the program shows beside it, as their
  // order on the screen may be any: by class and title, then by when the monkey first saw them.
  QWidget& chooseWindow() {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                   windows_.end());
    std::vector<QWidget*> fresh;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (w == &j_.view() || type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen) continue;
      if (std::find(windows_.begin(), windows_.end(), w) == windows_.end()) fresh.push_back(w);
    }
    const auto key = [](const QWidget* w) {
      return std::make_pair(QString(w->metaObject()->className()), w->windowTitle() + '\n' + w->objectName());
    };
    std::stable_sort(fresh.begin(), fresh.end(), [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
    windows_.insert(windows_.end(), fresh.begin(), fresh.end());
    std::vector<QWidget*> shown;
    for (const QPointer<QWidget>& w : windows_)
      if (w->isVisible() && w->isEnabled()) shown.push_back(w);
    if (shown.empty() || !chance(20)) return j_.view();
    return *shown[pick(shown.size())];
  }

  // The widget the window gives its keys to, whether or not the window is the active one: which
  // window is active is the window system's to say.
  static QWidget* keyTarget(QWidget& window) {
    QWidget* w = window.focusWidget();
    return w && w->isVisible() && w->isEnabled() ? w : &window;
  }

  // In a dialog or a menu: mostly keys and clicks on its buttons, sometimes Escape.
  void inside(QWidget& top) {
    if (qobject_cast<QMenu*>(&top) || chance(30)) return closeOne();
    if (chance(40)) return type(keyTarget(top));
    if (chance(50)) return key(keyTarget(top));
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : top.findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    if (buttons.isEmpty()) return closeOne();
    QAbstractButton* b = buttons[static_cast<qsizetype>(pick(static_cast<std::size_t>(buttons.size())))];
    log(QString("click \"%1\" (%2) in %3").arg(b->text(), b->objectName(), top.metaObject()->className()));
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // Back to the project as the monkey saved it at its start, as a user gets it back: every project
  // closed without saving, its workspace put back and the project opened from the manager. The
  // questions on the way are declined, and no step is taken meanwhile.
  void restore() {
    log("back to the project as saved at the start");
    restoring_ = true;
    restoreProject();
    restoring_ = false;
  }
  void restoreProject() {
    // A cell left open, with the keyboard or not, would be entered or refused before the close:
    // it is dropped first.
    for (QWidget* window : QApplication::topLevelWidgets())
      for (WorkbookView* grid : window->findChildren<WorkbookView*>()) Journey::CancelEdit(*grid);
    QAction* close = j_.view().action("mnuWindowCloseAll");
    if (close && close->isEnabled() && close->isVisible()) close->trigger();
    if (!Journey::WaitUntil([this] { return j_.Active() == nullptr; }, 5000)) return note("a project stayed open");
    // The workspace as it was: what the runs wrote there since (a report's pictures) would change
    // the questions of the next run.
    for (const auto& entry : std::filesystem::directory_iterator(checked_.workspace)) std::filesystem::remove_all(entry);
    std::filesystem::copy(checked_.copy, checked_.workspace, std::filesystem::copy_options::recursive);
    QAction* open = j_.view().action("mnuFileOpen");
    if (!open || !open->isEnabled() || !open->isVisible()) return note("no File Open");
    const QString workspace = QString::fromStdString(checked_.workspace.filename().string());
    j_.WhenModal<dlgProjectManagerView>(
        [this, workspace](dlgProjectManagerView& manager) {
          QTreeWidget* list = manager.list();
          // The manager shows the workspace it showed last: the monkey may have picked another.
          if (list->findItems(checked_.name, Qt::MatchExactly).isEmpty() &&
              !manager.tree()->findItems(workspace, Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
            Journey::ClickItem(*manager.tree(), workspace);
          const QList<QTreeWidgetItem*> found = list->findItems(checked_.name, Qt::MatchExactly);
          if (found.isEmpty()) {
            note("the project is not in the manager's list");
            return static_cast<QDialog&>(manager).reject();
          }
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
          QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
        },
        "the monkey's project opened again");
    open->trigger();
    EXPECT_TRUE(j_.StepsDone()) << "File Open showed no project manager";
    if (!Journey::WaitUntil([this] { return j_.Active() != nullptr; }, 5000)) note("no project opened");
  }

  void command() { command(commands_[pick(commands_.size())]); }
  void command(const QString& name) {
    QAction* item = j_.view().action(name);
    if (!item || !item->isEnabled() || !item->isVisible() || item->menu()) return log("menu " + name + ", not offered");
    log("menu " + name);
    const bool run = std::find(runCommands_.begin(), runCommands_.end(), name) != runCommands_.end() && !inWait_;
    counted([item] { item->trigger(); }, run);
  }
  // A run from a toolbar button of that caption.
  void press(const QString& caption) {
    QToolButton* button = Journey::ToolbarButton(j_.view(), caption);
    if (!button || !button->isEnabled()) return log("button " + caption + ", not offered");
    log("button " + caption);
    counted([button] { QTest::mouseClick(button, Qt::LeftButton); }, true);
  }
  // The command given; a run counted, and whether it reached the wait.
  void counted(const std::function<void()>& give, bool run) {
    if (run) runReached_ = false;
    give();
    if (!run) return;
    ++runs_;
    reached_ += runReached_;
  }

  void table(frmPelmora& win) {
    frmPelmoraView* v = j_.ViewOf(win);
    if (!v) return;
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(v->Tree()); *it; ++it) nodes.push_back(*it);
    if (nodes.isEmpty()) return;
    QTreeWidgetItem* node = nodes[static_cast<qsizetype>(pick(static_cast<std::size_t>(nodes.size())))];
    log("table " + node->text(0));
    j_.PickNode(win, node->text(0));
  }

  void click(WorkbookView& grid, bool twice) {
    const int rows = grid.model()->rowCount(), cols = grid.model()->columnCount();
    if (rows < 1 || cols < 1) return;
    // Now and then below the last row or beside the last column.
    const int row = static_cast<int>(pick(static_cast<std::size_t>(rows) + 2));
    const int col = static_cast<int>(pick(static_cast<std::size_t>(cols) + 1));
    const QModelIndex cell = grid.model()->index(std::min(row, rows - 1), std::min(col, cols - 1));
    QPoint at = grid.visualRect(cell).center();
    if (row >= rows) at.ry() += grid.rowHeight(rows - 1) * (row - rows + 1);
    if (col >= cols) at.rx() += grid.columnWidth(cols - 1);
    const bool right = chance(5);
    log(QString("%1 at row %2 col %3").arg(right ? "right click" : twice ? "double click" : "click").arg(row + 1).arg(col + 1));
    if (right) return QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  }

  void type(QWidget* to) {
    static const char kChars[] = "0123456789.-eE abcxyzGT#,/";
    QString text;
    for (std::size_t n = 1 + pick(5); n > 0; --n) text += QChar(kChars[pick(sizeof kChars - 1)]);
    log(QString("type \"%1\" into %2 %3").arg(text, to->metaObject()->className(), to->objectName()));
    QTest::keyClicks(to, text);
  }

  void key(QWidget* to) {
    struct Key {
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      const char* name;
    };
    static const Key kKeys[] = {
        {Qt::Key_Tab, {}, "Tab"},           {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, {}, "Enter"},      {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter"},
        {Qt::Key_Escape, {}, "Escape"},     {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Up, {}, "Up"},             {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},       {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},           {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_F2, {}, "F2"},             {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"}, {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"}, {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"}};
    const Key& k = kKeys[pick(std::size(kKeys))];
    log(QString("%1 into %2 %3").arg(k.name, to->metaObject()->className(), to->objectName()));
    QTest::keyClick(to, k.key, k.mods);
  }

  Journey& j_;
  const unsigned long seed_;
  const char* edition_;
  const std::vector<QString> runCommands_;
  const Checked checked_;
  const int keyboardInterval_ = QApplication::keyboardInputInterval();
  std::vector<QString> commands_;
  std::vector<QPointer<QWidget>> windows_;
  std::vector<Running> running_;
  Budget budget_;
  QElapsedTimer clock_;
  bool queued_ = false;
  int steps_ = 0;
  int answersBetween_ = 0;
  const std::function<void()> programPump_ = platform::WaitPump();
  bool inWait_ = false, runReached_ = false, restoring_ = false;
  int runs_ = 0, reached_ = 0;
};

struct Walked {
  const char* test;  // the test's name
  const char* title;
  // The project the monkey starts from, made from the first start: data that pass the check, so
  // that runs reach their programs. Its window, or none.
  frmPelmora* (*made)(Journey&);
  // The edition's commands that start an outside program and wait for it: menu items by their
  // names, toolbar buttons by their captions.
  std::vector<const char*> runs;
};

frmPelmora* CheckedMast(Journey& j) { return CheckedGuyedMast(j, j.root() / "Work", "Monkey"); }
frmPelmora* SurveyedMast(Journey& j) {
  OpenSurveyedMast(j, "Monkey", true);
  frmPelmora* win = j.Active();
  frmPelmoraView* view = win ? j.ViewOf(*win) : nullptr;
  if (!view) return nullptr;
  // Its guy tensions balanced by the analysis: the inspection results run the analysis program too.
  for (QCheckBox* box : view->findChildren<QCheckBox*>())
    if (box->text() == "Balance Guy Tensions" && box->isVisible()) {
      j.AnswerNext(PromptAnswer::Yes);  // the results run now
      Journey::ClickOption(box);
      EXPECT_EQ(j.prompter.unusedAnswers(), 0u) << "the tick offered no inspection results";
      EXPECT_EQ(win->PrjIsBalanceGuyTension, 1);
    }
  return win;
}
frmPelmora* OneCable(Journey& j) {
  frmPelmora* made = NewNetwork(j, "Monkey");
  if (made) TypeOneCableNetwork(j, *made);
  return made;
}

// Calculate Loads, Analyze Tower, Loads + Analyze; the inspection report with its drawing run, the
// inspection results and the pulse chart with their analyses of the guys; Analyze Network.
const Walked kEditions[] = {
    {"GuyedMastEdition", "TORVALEER", CheckedMast, {"mnuRunPelmora", "mnuRunAnalysis", "mnuRunLoadAnalysis"}},
    {"InspectionEdition", "BREVANTHOLE 3", SurveyedMast, {"mnuInspRepDoc", "Inspection Results", "Pulse Chart"}},
    {"CableNetworkEdition", "QUARVENTILOS", OneCable, {"mnuRunAnalysis"}}};

constexpr unsigned long kSuiteSeed = 20261219;

// Every outside program a run may ask for, whatever the standard and tower type the monkey leaves.
std::vector<std::string> StandInNames() {
  std::set<std::string> names{"Tensavilo", std::string(DrawingProgramOf(DrawingCommand::DrawTower))};
  for (const std::string_view standard : {"I", "A", "A1170", "C", "U", "C12", "C18", "G", "H"})
    for (std::int16_t towerType = 1; towerType <= 3; ++towerType) {
      names.insert(LoadsProgramFor(standard, towerType).Program);
      names.insert(AnalysisProgramFor(standard, towerType).Program);
    }
  return {names.begin(), names.end()};
}

// What the stand-in does in every run: takes its time, then leaves an empty log and an output.
constexpr const char* kStandInScript = "sleep 300\nerrlog\nend\noutput\nMONKEY RUN\nend\n";

void RunMonkey(const Walked& e) {
  const unsigned long seed = EnvNumber("MONKEY_SEED").value_or(kSuiteSeed);
  Budget budget;
  if (auto steps = EnvNumber("MONKEY_STEPS")) budget.steps = static_cast<int>(*steps);
  if (auto seconds = EnvNumber("MONKEY_SECONDS")) budget.seconds = static_cast<int>(*seconds);
  if (!budget.steps && !budget.seconds) budget.seconds = 20;
  std::printf("[%s] seed %lu (MONKEY_SEED=%lu MONKEY_STEPS=<the failing step> replays it)\n", e.title, seed, seed);
  // Whatever a command hands to the desktop finds no program to start.
  const std::filesystem::path noPrograms = std::filesystem::temp_directory_path() / "monkey_no_programs";
  std::filesystem::create_directories(noPrograms);
  setenv("PATH", noPrograms.c_str(), 1);
  Journey j(e.title, StandInNames());
  j.ScriptStandIn(kStandInScript);
  std::ofstream(std::filesystem::path(j.program().Places().ProgramDir) / "STANDIN.TXT", std::ios::binary)
      << kStandInScript;
  frmPelmora* made = e.made(j);
  ASSERT_NE(made, nullptr);
  // Saved, and a copy of its files kept to go back to.
  j.RunMenu("mnuFileSave");
  const Checked checked{platform::ToPath(made->PrjWorkspace), j.root() / "checked", ToQString(made->prjName)};
  std::filesystem::copy(checked.workspace, checked.copy, std::filesystem::copy_options::recursive);
  Monkey monkey(j, seed, e.title, {e.runs.begin(), e.runs.end()}, checked);
  monkey.Run(budget);
}

// The lines a run printed for its steps and their answers. What it gave inside a wait is left out:
// whether a loaded machine lets the wait look at a running program before it ends is a matter of
// time, those inputs draw from a stream of their own, and the wait refuses them all.
QStringList StepLines(const QByteArray& output, const char* title) {
  const QRegularExpression line("^\\[" + QRegularExpression::escape(title) + "\\] \\d+: (?!- in the wait: )");
  QStringList lines;
  for (const QByteArray& l : output.split('\n'))
    if (line.match(QString::fromLocal8Bit(l)).hasMatch()) lines.push_back(QString::fromLocal8Bit(l));
  return lines;
}

}  // namespace

TEST(MonkeyJourney, GuyedMastEdition) { RunMonkey(kEditions[0]); }
TEST(MonkeyJourney, InspectionEdition) { RunMonkey(kEditions[1]); }
TEST(MonkeyJourney, CableNetworkEdition) { RunMonkey(kEditions[2]); }

// One seed run twice side by side, each in a program of its own, takes the same steps and gets
// the same answers: MONKEY_STEPS of them (200 by default) in each edition.
TEST(MonkeyReplay, OneSeedTakesTheSameStepsTwice) {
  const int steps = static_cast<int>(EnvNumber("MONKEY_STEPS").value_or(200));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("MONKEY_SECONDS");
  env.insert("MONKEY_STEPS", QString::number(steps));
  env.insert("MONKEY_SEED", QString::number(EnvNumber("MONKEY_SEED").value_or(kSuiteSeed)));
  // Into files: a pipe that nobody reads while the other run is waited for would hold its run up.
  QTemporaryDir logs;
  ASSERT_TRUE(logs.isValid());
  for (const Walked& e : kEditions) {
    std::array<QProcess, 2> runs;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      runs[i].setProcessEnvironment(env);
      runs[i].setProcessChannelMode(QProcess::MergedChannels);
      runs[i].setStandardOutputFile(logs.filePath(QString("%1-%2.log").arg(e.test).arg(i)));
      runs[i].start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=MonkeyJourney.") + e.test});
    }
    std::array<QByteArray, 2> outputs;
    std::array<QStringList, 2> lines;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      runs[i].waitForFinished(-1);
      QFile log(logs.filePath(QString("%1-%2.log").arg(e.test).arg(i)));
      if (log.open(QIODevice::ReadOnly)) outputs[i] = log.readAll();
      lines[i] = StepLines(outputs[i], e.title);
    }
    // A seed that finds a fault replays it too; the fault fails the test all the same.
    for (std::size_t i = 0; i < runs.size(); ++i)
      EXPECT_TRUE(runs[i].exitStatus() == QProcess::NormalExit && runs[i].exitCode() == 0)
          << e.title << " run " << i + 1 << ":\n" << outputs[i].right(4000).toStdString();
    // Each step printed once, at least, and with the answers beside them.
    EXPECT_GE(lines[0].size(), steps) << e.title;
    const auto [first, second] = std::mismatch(lines[0].begin(), lines[0].end(), lines[1].begin(), lines[1].end());
    EXPECT_TRUE(first == lines[0].end() && second == lines[1].end())
        << e.title << " drifts at line " << (first - lines[0].begin()) + 1 << ": "
        << (first == lines[0].end() ? QString("(end)") : *first).toStdString() << " against "
        << (second == lines[1].end() ? QString("(end)") : *second).toStdString();
  }
}
