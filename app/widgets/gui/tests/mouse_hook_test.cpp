#include "mouse_hook.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QWheelEvent>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct FormWheels : MouseWheelTarget {
  void MouseWheel(int32_t& keys, int32_t& rotation, int32_t& x, int32_t& y) override {
    calls.push_back({keys, rotation, x, y});
  }
  std::vector<std::array<int32_t, 4>> calls;
};

// Counts the wheel events that reach its own handling.
class Combo : public QComboBox {
public:
  using QComboBox::QComboBox;
  int wheels = 0;

protected:
  void wheelEvent(QWheelEvent* e) override {
    ++wheels;
    QComboBox::wheelEvent(e);
  }
};

// A hooked form 300 x 200 with a hooked combo of three entries at (10, 10), the second chosen.
struct HookedCombo : ::testing::Test {
  HookedCombo() {
    form.resize(300, 200);
    combo = new Combo(&form);
    combo->addItems({"A", "B", "C"});
    combo->setGeometry(10, 10, 100, 25);
    combo->setCurrentIndex(1);
    form.show();
    QApplication::processEvents();
    mMouseHook::HookWindow(&form, &wheels);
    mMouseHook::HookWindow(combo);
  }
  // The wheel turned towards the user with Ctrl held, handed to the control that has it, the
  // pointer at pos on the form.
  void wheelAt(QWidget& to, QPoint pos) {
    const QPointF global = form.mapToGlobal(QPointF(pos));
    QWheelEvent e(to.mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&to, &e);
  }
  std::array<int32_t, 4> call(QPoint pos) const {
    const QPoint g = form.mapToGlobal(pos);
    return {8, -120, g.x(), g.y()};
  }

  QWidget form;
  Combo* combo = nullptr;
  FormWheels wheels;
};

TEST_F(HookedCombo, WheelOverTheParentIsTheFormsAndTheComboKeepsItsChoice) {
  wheelAt(*combo, {200, 150});
  EXPECT_EQ(wheels.calls, (std::vector<std::array<int32_t, 4>>{call({200, 150})}));
  EXPECT_EQ(combo->wheels, 0);
  EXPECT_EQ(combo->currentIndex(), 1);

  wheelAt(*combo, {50, 20});  // over the combo itself: it scrolls as before
  EXPECT_EQ(combo->wheels, 1);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(wheels.calls.size(), 1u);

  mMouseHook::UnHookWindow(combo);  // unhooked, the combo takes the wheel over the form
  wheelAt(*combo, {200, 150});
  EXPECT_EQ(combo->wheels, 2);
  EXPECT_EQ(wheels.calls.size(), 1u);
}

TEST_F(HookedCombo, ParentThatIsNoFormSwallowsTheWheel) {
  auto* frame = new QFrame(&form);
  frame->setGeometry(0, 50, 300, 150);
  auto* inner = new Combo(frame);
  inner->addItems({"A", "B"});
  inner->setGeometry(10, 10, 100, 25);
  frame->show();
  QApplication::processEvents();
  mMouseHook::HookWindow(inner);
  wheelAt(*inner, {200, 150});  // over the frame, not the combo
  EXPECT_EQ(inner->wheels, 0);
  EXPECT_EQ(inner->currentIndex(), 0);
  EXPECT_TRUE(wheels.calls.empty());  // the form is not the combo's parent
}

}  // namespace
