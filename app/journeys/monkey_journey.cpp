// A monkey: the program of each edition with a new project open, driven by random keys, clicks,
// cell edits, table choices and menu commands from a fixed seed for a bounded time. Any crash,
// assertion or sanitizer report ends the test program; every step is printed as it is taken, so
// that a failure shows the seed and the steps that led to it. MONKEY_SEED gives another seed and
// MONKEY_SECONDS the time each edition runs (20 s by default).
#include "journey.h"

#include "main_view.h"
#include "pelmora_view.h"
#include "workbook_view.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Commands that end the program, leave the window without a project or hand a file to the
// desktop are not the monkey's.
bool Offered(const QString& name) {
  static const QStringList kLeftOut = {"mnuFileExit", "mnuWindowClose", "mnuWindowCloseAll", "mnuHelpHelp",
                                       "mnuHelpOnWeb", "mnuUpdCheck", "mnuFileSend", "mnuHelpRepError",
                                       "mnuDBLocAntenna", "mnuDBLocAntennaMounts", "mnuSwitchWorkspace"};
  return name.startsWith("mnu") && !kLeftOut.contains(name);
}

class Monkey {
public:
  Monkey(Journey& j, unsigned long seed, const char* edition) : j_(j), rng_(seed), edition_(edition) {
    // Questions get one of their buttons' answers; names and files are cancelled, so that no file
    // is written outside the journey's folders.
    j_.prompter.onPrompt = [this](const ScriptedPrompter::Prompt& p) {
      if (p.kind == ScriptedPrompter::Kind::Tell) return;
      if (p.kind != ScriptedPrompter::Kind::Ask) return j_.prompter.answerText(std::nullopt);
      static const std::array kAnswers = {PromptAnswer::Ok,    PromptAnswer::Cancel, PromptAnswer::Yes,
                                          PromptAnswer::No,    PromptAnswer::Retry,  PromptAnswer::Ignore,
                                          PromptAnswer::Abort};
      j_.prompter.answerQuestion(kAnswers[pick(kAnswers.size())]);
    };
    for (const QString& name : j_.view().ActionNames())
      if (Offered(name)) commands_.push_back(name);
  }
  ~Monkey() { j_.prompter.onPrompt = nullptr; }

  // Steps until the time is up and no dialog is left open. A timer queues each step, and the step
  // runs once the timer's event is done: a timer is not fired again inside its own event, so the
  // steps go on inside the dialogs that a step opened and waits in.
  void Run(int seconds) {
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    bool queued = false;
    int depth = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (queued) return;
      queued = true;
      QTimer::singleShot(0, &j_.view(), [&] {
        queued = false;
        ++depth;
        // Dialogs within dialogs: past a few, only closing them.
        if (clock.elapsed() < seconds * 1000 && depth < 6) step();
        else closeOne();
        --depth;
      });
    });
    timer.start(2);
    Journey::WaitUntil([&] { return clock.elapsed() >= seconds * 1000 && !open(); }, seconds * 1000 + 60000);
    timer.stop();
    std::printf("[%s] %d steps\n", edition_, steps_);
  }

private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }

  void log(const QString& what) {
    std::printf("[%s] %d: %s\n", edition_, ++steps_, what.toLocal8Bit().constData());
    std::fflush(stdout);
  }

  static QWidget* open() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
  }

  // The dialog or menu on top is closed as its Escape closes it.
  void closeOne() {
    QWidget* top = open();
    if (!top) return;
    log(QString("close %1 \"%2\"").arg(top->metaObject()->className(), top->windowTitle()));
    if (auto* dialog = qobject_cast<QDialog*>(top)) return dialog->reject();
    top->close();
  }

  void step() {
    if (QWidget* top = open()) return inside(*top);
    frmPelmora* win = j_.Active();
    WorkbookView* grid = win ? j_.ShownGrid(*win) : nullptr;
    const std::size_t what = pick(100);
    if (what < 8 && !commands_.empty()) return command();
    if (what < 16 && win) return table(*win);
    if (what < 40 && grid && grid->isVisible()) return click(*grid, chance(10));
    if (what < 70) return type(focused());
    return key(focused());
  }

  QWidget* focused() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w : &j_.view();
  }

  // In a dialog or a menu: mostly keys and clicks on its buttons, sometimes Escape.
  void inside(QWidget& top) {
    if (qobject_cast<QMenu*>(&top) || chance(30)) return closeOne();
    if (chance(40)) return type(focused());
    if (chance(50)) return key(focused());
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : top.findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
    if (buttons.isEmpty()) return closeOne();
    QAbstractButton* b = buttons[static_cast<qsizetype>(pick(static_cast<std::size_t>(buttons.size())))];
    log(QString("click \"%1\" (%2) in %3").arg(b->text(), b->objectName(), top.metaObject()->className()));
    QTest::mouseClick(b, Qt::LeftButton);
  }

  void command() {
    const QString& name = commands_[pick(commands_.size())];
    QAction* item = j_.view().action(name);
    if (!item || !item->isEnabled() || !item->isVisible() || item->menu()) return;
    log("menu " + name);
    item->trigger();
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
  std::mt19937 rng_;
  const char* edition_;
  std::vector<QString> commands_;
  int steps_ = 0;
};

struct Edition {
  const char* title;
  std::optional<std::string> standard;
  int towerType;
};

void RunMonkey(const Edition& e) {
  const unsigned long seed = EnvNumber("MONKEY_SEED", 20261219);
  const int seconds = static_cast<int>(EnvNumber("MONKEY_SECONDS", 20));
  std::printf("[%s] seed %lu, %d s (MONKEY_SEED=%lu MONKEY_SECONDS=%d replays it)\n", e.title, seed, seconds, seed,
              seconds);
  // Whatever a command hands to the desktop finds no program to start.
  const std::filesystem::path noPrograms = std::filesystem::temp_directory_path() / "monkey_no_programs";
  std::filesystem::create_directories(noPrograms);
  setenv("PATH", noPrograms.c_str(), 1);
  Journey j(e.title);
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Work", e.standard, "Monkey", e.towerType, 0);
  ASSERT_NE(made, nullptr);
  Monkey monkey(j, seed, e.title);
  monkey.Run(seconds);
}

}  // namespace

TEST(MonkeyJourney, GuyedMastEdition) { RunMonkey({"TORVALEER", std::string("G"), 1}); }
TEST(MonkeyJourney, InspectionEdition) { RunMonkey({"BREVANTHOLE 3", std::string("G"), 1}); }
TEST(MonkeyJourney, CableNetworkEdition) { RunMonkey({"QUARVENTILOS", std::nullopt, 0}); }
