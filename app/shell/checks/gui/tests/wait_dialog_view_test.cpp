#include "wait_dialog_view.h"

#include "check_progress.h"
#include "command_gate.h"
#include "command_gate_filter.h"
#include "keyboard_return.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// The paints of a control, and what it showed at the last one.
class Paints : public QObject {
public:
  Paints(QWidget* control, std::function<QString()> shown) : shown_(std::move(shown)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      last = shown_();
    }
    return false;
  }
  int count = 0;
  QString last;

private:
  std::function<QString()> shown_;
};

TEST(dlgWaitView, OpensWithTheDesignValues) {
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  dlgWaitView dlg(&owner);
  EXPECT_EQ(dlg.window(), nullptr);
  dlg.show();
  ASSERT_NE(dlg.window(), nullptr);
  EXPECT_EQ(dlg.window()->windowTitle(), "Progress Status");
  EXPECT_EQ(dlg.window()->size(), QSize(294, 72));
  EXPECT_EQ(dlg.window()->parentWidget(), &owner);
  EXPECT_FALSE(dlg.window()->isModal());
  EXPECT_EQ(dlg.window()->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Please wait...");
  // Its design's size, not the nearest whole point below it.
  EXPECT_EQ(dlg.lWaitMessage()->font().family(), "MS Sans Serif");
  EXPECT_DOUBLE_EQ(dlg.lWaitMessage()->font().pointSizeF(), 9.75);
  EXPECT_FALSE(dlg.lblSecondRow()->isVisible());
  EXPECT_TRUE(dlg.prbWait()->isVisible());
  EXPECT_EQ(dlg.prbWait()->minimum(), 0);
  EXPECT_EQ(dlg.prbWait()->maximum(), 1000);
  EXPECT_EQ(dlg.prbWait()->value(), 0);
  EXPECT_EQ(dlg.prbWait()->geometry(), QRect(8, 50, 273, 15));
}

TEST(dlgWaitView, ShowsWhatTheCallerRepaints) {
  dlgWaitView dlg;
  dlg.show();
  QDialog* first = dlg.window();
  dlg.setMessage("Checking Data...");
  dlg.setSecondRowVisible(true);
  dlg.setRange(10, 50);
  dlg.step(10);
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Please wait...");  // nothing changes before a repaint
  dlg.refresh();
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Checking Data...");
  EXPECT_TRUE(dlg.lblSecondRow()->isVisible());
  EXPECT_EQ(dlg.prbWait()->minimum(), 10);
  EXPECT_EQ(dlg.prbWait()->maximum(), 50);
  EXPECT_EQ(dlg.prbWait()->value(), 20);
  dlg.setValue(900);  // beyond the range: drawn full, by the time the events run
  dlg.refresh();
  EXPECT_TRUE(QTest::qWaitFor([&dlg] { return dlg.prbWait()->value() == 50; }, 1000)) << dlg.prbWait()->value();
  dlg.show();  // a second opening keeps the one window
  EXPECT_EQ(dlg.window(), first);
  dlg.window()->reject();  // Escape
  dlg.refresh();
  EXPECT_TRUE(dlg.window()->isVisible());
}

TEST(dlgWaitView, SecondRowTellsTheCallersStage) {
  dlgWaitView dlg;
  dlg.show();
  EXPECT_EQ(dlg.lblSecondRow()->text(), "This process can take a few minutes ....");
  const int designWidth = dlg.lblSecondRow()->width();
  dlg.setSecondRowVisible(true);
  dlg.setSecondRow("Generating 12 wind and ice LCs for Serviceability Limit States...");
  dlg.refresh();
  EXPECT_EQ(dlg.lblSecondRow()->text(), "Generating 12 wind and ice LCs for Serviceability Limit States...");
  EXPECT_GE(dlg.lblSecondRow()->width(), dlg.lblSecondRow()->sizeHint().width());
  EXPECT_GE(dlg.lblSecondRow()->width(), designWidth);
  dlg.unload();
  dlg.show();  // the next opening has the design text again
  EXPECT_EQ(dlg.lblSecondRow()->text(), "This process can take a few minutes ....");
}

TEST(dlgWaitView, EveryOpeningStartsAfresh) {
  dlgWaitView dlg;
  dlg.show();
  dlg.setBarVisible(false);
  dlg.setSecondRowVisible(true);
  dlg.setValue(dlg.max());
  dlg.refresh();
  EXPECT_FALSE(dlg.prbWait()->isVisible());
  dlg.unload();
  EXPECT_EQ(dlg.window(), nullptr);
  dlg.refresh();  // closed: nothing to draw
  dlg.show();
  EXPECT_TRUE(dlg.prbWait()->isVisible());
  EXPECT_FALSE(dlg.lblSecondRow()->isVisible());
  EXPECT_EQ(dlg.prbWait()->value(), 0);
  EXPECT_EQ(dlg.prbWait()->maximum(), 1000);
}

// A window with the keyboard in its box, under the progress windows of a test.
struct KeyboardOwner : ::testing::Test {
  QWidget owner;
  QLineEdit* cell = new QLineEdit(&owner);
  void SetUp() override {
    KeyboardReturn::Install();
    owner.resize(400, 500);
    owner.show();
    owner.activateWindow();
    cell->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &owner);
  }
};

// The dialog takes the keyboard while it shows; once closed, the key the user types next must reach
// the box they typed in before, not wait for a window manager to give it back.
TEST_F(KeyboardOwner, ClosingHandsTheKeyboardBackToTheWindowThatHadIt) {
  dlgWaitView dlg(&owner);
  dlg.show();
  dlg.setMessage("Undo...");
  dlg.refresh();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), dlg.window());
  dlg.unload();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  EXPECT_EQ(QApplication::focusWidget(), cell);
}

// While a window opens, its typing held, the progress window is shown without the keyboard; a
// platform that gives it the keyboard all the same has it given back by no one when it closes,
// so the window under it is not activated again at each one that comes and goes.
TEST_F(KeyboardOwner, ShownWithoutTheKeyboardItGivesNoneBack) {
  int activations = 0;
  struct Activations : QObject {
    int& n;
    explicit Activations(int& count) : n(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::WindowActivate) ++n;
      return false;
    }
  } seen(activations);
  owner.installEventFilter(&seen);
  {
    CommandGateFilter::TypeAhead typing;
    for (int k = 0; k < 2; ++k) {
      dlgWaitView dlg(&owner);
      dlg.show();
      dlg.refresh();
      QApplication::processEvents();
      dlg.unload();
      QApplication::processEvents();
    }
  }
  EXPECT_EQ(activations, 0);
  EXPECT_NE(QApplication::activeWindow(), &owner);
}

// In the pauses of the work under the progress window, the windows behind it are drawn where they
// changed, not where only the activation moved as the progress window came and went: a table whose
// cells stay as they were is not drawn again; one whose cell changed is.
TEST_F(KeyboardOwner, RefreshesDrawNoWindowBehindThatStayedTheSame) {
  CommandGateFilter gate;
  qApp->installEventFilter(&gate);
  QStandardItemModel cells(20, 5);
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 5; ++c) cells.setItem(r, c, new QStandardItem(QString::number(r * 5 + c)));
  auto* table = new QTableView(&owner);
  table->setModel(&cells);
  table->setGeometry(0, 40, 400, 460);
  table->show();
  Paints drawn(table->viewport(), [&cells] { return cells.item(0, 0)->text(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return drawn.count > 0; }));
  QApplication::processEvents();
  const int before = drawn.count;

  // The progress window of one stage, closed, and the next stage's, each drawn a few times.
  dlgWaitView dlg(&owner);
  for (const char* stage : {"Loading Project...", "Checking Data..."}) {
    dlg.show();
    for (int k = 0; k < 3; ++k) {
      std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
      dlg.setMessage(stage + std::string(k, '.'));
      dlg.refresh();
    }
    if (std::string(stage) == "Loading Project...") dlg.unload();
  }
  EXPECT_EQ(drawn.count, before) << "an unchanged table was drawn again";

  cells.item(0, 0)->setText("changed");
  std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
  dlg.setMessage("Checking Data... done");
  dlg.refresh();
  EXPECT_EQ(drawn.last, "changed") << "a changed table was not drawn in the pause";
  dlg.unload();
}

// The data check steps the bar at every table, thousands of times in a second: the window is
// drawn a few times an interval's worth, not once a step, yet ends showing the last step, draws a
// new message at once and still tells the user of a key it refuses.
TEST(dlgWaitView, ProgressPaintsAtABoundedRate) {
  CommandGateFilter gate;
  qApp->installEventFilter(&gate);
  int refused = 0;
  CommandGate::SetRefusalTeller([&refused] { ++refused; });
  QWidget owner;
  owner.show();
  dlgWaitView dlg(&owner);
  dlg.show();
  dlg.setMessage("Checking Data...");
  Paints bar(dlg.prbWait(), [&dlg] { return QString::number(dlg.prbWait()->value()); });
  Paints message(dlg.lWaitMessage(), [&dlg] { return dlg.lWaitMessage()->text(); });
  QCoreApplication::postEvent(&owner, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));

  constexpr int kSteps = 10'050;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kSteps; ++k) StepProgress(dlg);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const auto bound = static_cast<int>(elapsed / dlgWaitView::kPaintInterval) + 3;
  EXPECT_GE(bar.count, 1);
  EXPECT_LE(bar.count, bound) << "in " << std::chrono::duration<double, std::milli>(elapsed).count() << " ms";
  EXPECT_LT(bar.count, kSteps / 100);
  EXPECT_EQ(message.last, "Checking Data...");
  EXPECT_EQ(refused, 1);
  // The last step is in the bar and on the screen when the events next run.
  const QString last = QString::number(dlg.value());
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar.last == last; }, 1000)) << bar.last.toStdString();
  EXPECT_EQ(QString::number(dlg.prbWait()->value()), last);

  // A bar that stays where it is is not drawn again, however long the work under it.
  std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
  dlg.refresh();
  const int paints = bar.count;
  for (int k = 0; k < 3; ++k) {
    std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
    dlg.refresh();
  }
  EXPECT_EQ(bar.count, paints);
  // A new message after a drawing that long ago is drawn at once.
  dlg.setMessage("Saving...");
  dlg.refresh();
  EXPECT_EQ(message.last, "Saving...");
  // Texts set table by table are drawn at most once an interval, as the bar is; the last one at
  // the first refresh after the interval, though the bar has not moved.
  const int texts = message.count;
  const auto retitled = std::chrono::steady_clock::now();
  for (int k = 0; k < 2'000; ++k) {
    dlg.setMessage(k % 2 == 0 ? "Checking A" : "Checking B");
    dlg.refresh();
  }
  const auto spent = std::chrono::steady_clock::now() - retitled;
  // Each drawing may be followed by the one the controls' change queued, when the events run.
  EXPECT_LE(message.count - texts, 2 * (static_cast<int>(spent / dlgWaitView::kPaintInterval) + 2));
  std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
  dlg.refresh();
  EXPECT_EQ(message.last, "Checking B");
  // A bar that moved under a drawn text is drawn once, alone.
  const int moved = bar.count, drawnTexts = message.count;
  std::this_thread::sleep_for(dlgWaitView::kPaintInterval);
  dlg.setValue(dlg.value() > dlg.max() / 2 ? dlg.min() : dlg.max());
  dlg.refresh();
  EXPECT_EQ(bar.count, moved + 1);
  EXPECT_EQ(bar.last, QString::number(dlg.value()));
  QApplication::processEvents();
  EXPECT_EQ(bar.count, moved + 1);
  EXPECT_EQ(message.count, drawnTexts);
  CommandGate::SetRefusalTeller({});
}

}  // namespace
