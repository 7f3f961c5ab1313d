#include "command_gate_filter.h"

#include "command_gate.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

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
