#include "command_gate_filter.h"

#include "command_gate.h"
#include "process.h"
#include "qt_prompter.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A window with a text box, shown.
struct Window {
  explicit Window(QWidget* owner = nullptr, Qt::WindowFlags flags = Qt::Window) : frame(owner, flags) {
    auto* column = new QVBoxLayout(&frame);
    box = new QLineEdit(&frame);
    column->addWidget(box);
    frame.show();
  }
  QWidget frame;
  QLineEdit* box;
};

TEST(CommandGateFilter, WhileACommandRunsOnlyTheDialogOnTopAndItsOwnWindowsTakeInput) {
  CommandGateFilter::Install();
  Window main;
  QTest::keyClicks(main.box, "ab");
  ASSERT_EQ(main.box->text(), "ab");  // no command: the keys arrive
  auto running = std::make_unique<CommandGate::Hold>();
  QTest::keyClicks(main.box, "cd");
  QTest::mouseDClick(main.box, Qt::LeftButton);
  EXPECT_EQ(main.box->text(), "ab");
  EXPECT_FALSE(main.box->hasSelectedText());

  // A question the command asks, and a notes window that question opened beside it.
  QDialog question;
  auto* answer = new QLineEdit(&question);
  question.setWindowModality(Qt::ApplicationModal);
  question.show();
  Window notes(&question);
  ASSERT_EQ(QApplication::activeModalWidget(), &question);
  QTest::keyClicks(answer, "yes");
  QTest::keyClicks(notes.box, "n");
  QTest::keyClicks(main.box, "ef");
  EXPECT_EQ(answer->text(), "yes");
  EXPECT_EQ(notes.box->text(), "n");
  EXPECT_EQ(main.box->text(), "ab");

  // The answer's completion list pops up over the question: the keys typed on into the box
  // arrive, and the main window still takes none.
  QCompleter completion(QStringList{"yes please", "yesterday"}, &question);
  answer->setCompleter(&completion);
  answer->clear();
  QTest::keyClick(answer, 'y');
  ASSERT_TRUE(completion.popup()->isVisible());
  ASSERT_EQ(QApplication::activePopupWidget(), completion.popup());
  QTest::keyClicks(answer, "es");
  EXPECT_EQ(answer->text(), "yes");
  QTest::keyClicks(main.box, "x");
  EXPECT_EQ(main.box->text(), "ab");
  completion.popup()->hide();
  question.hide();
  notes.frame.hide();

  // A timer's action waits, and starts from the event loop once the command is over.
  bool started = false;
  CommandGate::WhenIdle("tmrAutoSave_Timer", [&] { started = true; });
  running.reset();
  EXPECT_FALSE(started);
  QApplication::processEvents();
  EXPECT_TRUE(started);
  QTest::keyClicks(main.box, "gh");
  EXPECT_EQ(main.box->text(), "abgh");
}

}  // namespace

namespace {

TEST(CommandGateFilter, WhatARunningCommandRefusesIsToldAndAWindowSystemCloseIsRefused) {
  CommandGateFilter::Install();
  int told = 0;
  CommandGate::SetRefusalTeller([&told] { ++told; });
  Window main;
  auto running = std::make_unique<CommandGate::Hold>();
  // A key press and a click are told, once each; their releases are not.
  QTest::keyClick(main.box, Qt::Key_A);
  EXPECT_EQ(told, 1);
  QTest::mouseClick(main.box, Qt::LeftButton);
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(main.box->text().isEmpty());
  // The refused command itself tells, as the gate refuses it.
  EXPECT_FALSE(CommandGate::Run("mnuFileNew_Click", [] { ADD_FAILURE() << "a command ran inside another"; }));
  EXPECT_EQ(told, 3);

  // The window system's close is refused and the window stays; the program's own close is not.
  QCloseEvent asked;
  QSpontaneKeyEvent::setSpontaneous(&asked);
  qApp->notify(&main.frame, &asked);  // as the window system sends it: spontaneous
  EXPECT_FALSE(asked.isAccepted());
  EXPECT_EQ(told, 4);
  EXPECT_TRUE(main.frame.isVisible());
  main.frame.close();
  EXPECT_FALSE(main.frame.isVisible());
  EXPECT_EQ(told, 4);
  running.reset();

  // A pause of long work takes no input, with no command running too: a key that comes in it is
  // refused and told.
  main.frame.show();
  QCoreApplication::postEvent(main.box, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, "x"));
  CommandGateFilter::Pause();
  EXPECT_TRUE(main.box->text().isEmpty());
  EXPECT_EQ(told, 5);
  CommandGate::SetRefusalTeller(nullptr);
}

// Typing while a window opens is held and given to it once the command has ended, in the order
// typed and before anything typed after; a key asking for a command is refused as ever. Typing not
// kept for a window, typing after a key that brought a box up, and typing whose window no longer
// has the keyboard are refused, told once.
TEST(CommandGateFilter, TypingWhileAWindowOpensIsGivenToItOnceTheCommandHasEnded) {
  CommandGateFilter::Install();
  int told = 0;
  CommandGate::SetRefusalTeller([&told] { ++told; });
  Window main, other;
  // The window the command opens: the keys are given to its box once it has the keyboard.
  const auto opening = [&](bool keep, const std::function<void()>& typed) {
    told = 0;
    QApplication::setActiveWindow(&main.frame);
    main.box->setFocus();
    auto running = std::make_unique<CommandGate::Hold>();
    {
      CommandGateFilter::TypeAhead typing;
      typed();
      if (keep) typing.KeepFor(&main.frame);
    }
    EXPECT_EQ(main.box->text(), "") << "nothing is given while the command runs";
    running.reset();
  };

  // "12", Backspace, "3" held; Ctrl, Ctrl+A and F2 refused at once, each told; "4" given after the
  // command goes last.
  opening(true, [&] {
    QTest::keyClicks(main.box, "12");
    QTest::keyClick(main.box, Qt::Key_Backspace);
    QTest::keyClick(main.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(main.box, Qt::Key_F2);
    QTest::keyClick(main.box, Qt::Key_3);
  });
  EXPECT_EQ(told, 3);
  QTest::keyClick(main.box, Qt::Key_4);
  EXPECT_EQ(main.box->text(), "134");
  QCoreApplication::processEvents();  // the posted giving finds nothing left
  EXPECT_EQ(main.box->text(), "134");
  EXPECT_EQ(told, 3);

  // Given from the event loop when nothing is typed after the command.
  main.box->clear();
  opening(true, [&] { QTest::keyClicks(main.box, "ab"); });
  QTRY_COMPARE(main.box->text(), QStringLiteral("ab"));
  EXPECT_EQ(told, 0);

  // No window has the keyboard when the command ends (the window manager not yet round to the new
  // one): the keys wait, and a key typed meanwhile goes behind them; they come once it has it.
  main.box->clear();
  opening(true, [&] {
    QTest::keyClicks(main.box, "ab");
    QApplication::setActiveWindow(nullptr);
  });
  QTest::keyClick(main.box, Qt::Key_C);
  QCoreApplication::processEvents();
  EXPECT_EQ(main.box->text(), "");
  QApplication::setActiveWindow(&main.frame);
  main.box->setFocus();
  QTRY_COMPARE(main.box->text(), QStringLiteral("abc"));
  EXPECT_EQ(told, 0);

  // Not kept: no window opened.
  main.box->clear();
  opening(false, [&] { QTest::keyClicks(main.box, "ab"); });
  QCoreApplication::processEvents();
  EXPECT_EQ(main.box->text(), "");
  EXPECT_EQ(told, 1);

  // The keyboard is in another window by then.
  opening(true, [&] {
    QTest::keyClicks(main.box, "ab");
    QApplication::setActiveWindow(&other.frame);
    other.box->setFocus();
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(main.box->text(), "");
  EXPECT_EQ(other.box->text(), "");
  EXPECT_EQ(told, 1);

  // Enter brings a box up: the "2" typed after it was not meant for the box, nor given after it.
  int boxes = 0;
  QObject::connect(main.box, &QLineEdit::returnPressed, main.box, [&] {
    ++boxes;
    QDialog box;
    box.setModal(true);
    QTimer::singleShot(0, &box, &QDialog::accept);
    box.exec();
  });
  opening(true, [&] {
    QTest::keyClick(main.box, Qt::Key_1);
    QTest::keyClick(main.box, Qt::Key_Return);
    QTest::keyClick(main.box, Qt::Key_2);
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(main.box->text(), "1");
  EXPECT_EQ(told, 1);
  CommandGate::SetRefusalTeller(nullptr);
}

TEST(CommandGateFilter, WhileAnOutsideProgramRunsTheTimersTickAndNoWindowTakesInput) {
  CommandGateFilter::Install();
  int told = 0;
  CommandGate::SetRefusalTeller([&told] { ++told; });
  Window main;
  QDialog question;
  auto* answer = new QLineEdit(&question);
  question.setWindowModality(Qt::ApplicationModal);
  question.show();
  auto running = std::make_unique<CommandGate::Hold>();
  QTest::keyClicks(answer, "a");
  ASSERT_EQ(answer->text(), "a");  // the question on top takes its keys

  // While the program runs even the question on top takes none; what is given is told.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (++ticks != 3) return;
    QTest::keyClicks(answer, "b");
    QTest::keyClicks(main.box, "c");
  });
  timer.start(10);
  EXPECT_EQ(platform::RunAndWait("sleep", {"0.3"}), 0);
  timer.stop();
  EXPECT_GE(ticks, 10) << "the timer did not tick while the program ran";
  EXPECT_EQ(answer->text(), "a");
  EXPECT_TRUE(main.box->text().isEmpty());
  EXPECT_EQ(told, 2);
  QTest::keyClicks(answer, "d");
  EXPECT_EQ(answer->text(), "ad");
  running.reset();
  CommandGate::SetRefusalTeller(nullptr);
}

}  // namespace

namespace {

// A user at the screen: Enter on the dialog on top whenever one is up. One that takes no key is
// closed by the test after half a second, counted, so that no case hangs.
struct User {
  User() {
    QObject::connect(&look, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QTest::keyClick(box, Qt::Key_Return);
      if (!box->isVisible()) ++answered;
      else if (++unanswered % 50 == 0) {
        ++closed;
        box->reject();
      }
    });
    look.start(10);
  }
  QTimer look;
  int answered = 0, unanswered = 0, closed = 0;
};

// A message, a question and an input box that an event brings up while the wait for a program
// pauses (as a cell editor's end does when the progress window takes the focus): the message is held
// and shows once the pause is over, the question and the input box are answered where they come up,
// and the program is waited for to its end.
TEST(CommandGateFilter, ABoxInsidePauseIsHeldTillItEndsOrAnsweredThereAndTheProgramIsReaped) {
  CommandGateFilter::Install();
  Window main;
  QtPrompter prompter("TORVALEER", &main.frame);
  struct Case {
    const char* what;
    std::function<std::string(Prompter&)> box;
    std::string answer;
    int answeredInside;  // answered before the box's call returned: none for a held message
  };
  const Case cases[] = {
      {"message", [](Prompter& p) { p.tell("Invalid Number"); return std::string("told"); }, "told", 0},
      {"question",
       [](Prompter& p) {
         return std::string(p.ask("Save?", PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes ? "Yes"
                                                                                                           : "not Yes");
       },
       "Yes", 1},
      {"input", [](Prompter& p) { return p.input("Name", {}, "Mast A").value_or("cancelled"); }, "Mast A", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    User user;
    CommandGate::Hold running;
    std::string answer;
    int answeredInside = -1;
    QTimer::singleShot(50, [&] {
      answer = c.box(prompter);
      answeredInside = user.answered;
    });
    EXPECT_EQ(platform::RunAndWait("sleep", {"0.3"}), 0);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(answeredInside, c.answeredInside);
    EXPECT_EQ(user.answered, 1) << "the box took no key";
    EXPECT_EQ(user.closed, 0);
  }
}

}  // namespace
