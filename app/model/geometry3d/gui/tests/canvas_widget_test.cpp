#include "canvas_widget.h"
#include "qt_colour_chooser.h"
#include "qt_pointer_screen.h"

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Event {
  char kind;
  int32_t button, shift;
  float x, y;
};

// A 200 x 100 canvas showing x from -10 to 10 and y from 10 down to 0, its events recorded.
struct Shown {
  QWidget window;
  QtPointerScreen screen;
  CanvasWidget* canvas = new CanvasWidget(&window, &screen);
  std::vector<Event> events;
  int resizes = 0;

  Shown() {
    window.resize(300, 200);
    canvas->setGeometry(50, 40, 200, 100);
    ImageCanvas& c = canvas->canvas();
    c.ScaleLeft = -10, c.ScaleTop = 10, c.ScaleWidth = 20, c.ScaleHeight = -10;
    auto record = [this](char kind) {
      return [this, kind](int32_t b, int32_t s, float x, float y) { events.push_back({kind, b, s, x, y}); };
    };
    canvas->mouseDown = record('d');
    canvas->mouseMove = record('m');
    canvas->mouseUp = record('u');
    canvas->doubleClick = [this] { events.push_back({'2', 0, 0, 0, 0}); };
    canvas->resized = [this] { ++resizes; };
    screen.add(1, canvas);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST(CanvasWidget, EventsInUserUnitsAndADoubleClickWithoutASecondPress) {
  Shown s;
  EXPECT_EQ(s.canvas->canvas().pixelWidth(), 200);
  QTest::mousePress(s.canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 25));
  QTest::mouseRelease(s.canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(50, 25));
  // A double click as the platform sends it: press, release, the double click, release.
  QTest::mousePress(s.canvas, Qt::RightButton, {}, QPoint(150, 75));
  QTest::mouseRelease(s.canvas, Qt::RightButton, {}, QPoint(150, 75));
  QTest::mouseDClick(s.canvas, Qt::RightButton, {}, QPoint(150, 75));
  QTest::mouseRelease(s.canvas, Qt::RightButton, {}, QPoint(150, 75));
  ASSERT_GE(s.events.size(), 3u);
  const Event& down = s.events[0];
  EXPECT_EQ(down.kind, 'd');
  EXPECT_EQ(down.button, 1);
  EXPECT_EQ(down.shift, 2);
  EXPECT_FLOAT_EQ(down.x, -5);
  EXPECT_FLOAT_EQ(down.y, 7.5f);
  EXPECT_EQ(s.events[1].kind, 'u');
  std::string kinds;
  for (const auto& e : s.events) kinds += e.kind;
  EXPECT_EQ(kinds, "dudu2u");
  EXPECT_EQ(s.events[2].button, 2);
  EXPECT_FLOAT_EQ(s.events[2].x, 5);
  EXPECT_FLOAT_EQ(s.events[2].y, 2.5f);
}

TEST(CanvasWidget, ResizeKeepsTheScaleAndRedrawsOnce) {
  Shown s;
  s.resizes = 0;
  s.canvas->canvas().setPixel(3, 3, 0x0000FF);
  s.canvas->resize(100, 50);
  EXPECT_EQ(s.resizes, 1);
  EXPECT_EQ(s.canvas->canvas().pixelWidth(), 100);
  EXPECT_EQ(s.canvas->canvas().pixel(3, 3), 0xFFFFFF);
  EXPECT_FLOAT_EQ(s.canvas->canvas().ScaleWidth, 20);
  const QPointF p = s.canvas->pixelPoint(0, 5);
  EXPECT_DOUBLE_EQ(p.x(), 50);
  EXPECT_DOUBLE_EQ(p.y(), 25);
  s.canvas->resize(100, 50);
  EXPECT_EQ(s.resizes, 1);
}

TEST(PointerScreen, ConfinementHoldsThePositionsAtTheCanvasEdge) {
  Shown s;
  const ScreenRect r = s.screen.windowRect(1);
  const QPoint origin = s.canvas->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(r.left, origin.x());
  EXPECT_EQ(r.right, origin.x() + 200);
  QTest::mouseMove(s.canvas, QPoint(20, 30));
  EXPECT_EQ(s.screen.cursorPosition().x, origin.x() + 20);
  EXPECT_EQ(s.screen.cursorPosition().y, origin.y() + 30);
  EXPECT_TRUE(modMouseOver::isMouseOverWindow(s.screen, 1));

  modDrawSelRect::clipCursorToControl(s.screen, 1);
  EXPECT_EQ(QWidget::mouseGrabber(), s.canvas);
  EXPECT_EQ(s.screen.clamp(origin + QPoint(260, -5)), origin + QPoint(199, 0));
  s.events.clear();
  QTest::mouseMove(s.canvas, QPoint(230, 130));  // inside the window, right of and below the canvas
  ASSERT_FALSE(s.events.empty());
  EXPECT_NEAR(s.events.back().x, 9.9, 1e-4);
  EXPECT_NEAR(s.events.back().y, 0.1, 1e-4);
  modDrawSelRect::releaseCursorClip(s.screen);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(s.screen.clamp(origin + QPoint(260, -5)), origin + QPoint(260, -5));
  QTest::mouseMove(s.canvas, QPoint(230, 130));
  EXPECT_FALSE(modMouseOver::isMouseOverWindow(s.screen, 1));
}

TEST(ColourChooser, SystemColoursAndTheDialogsAnswer) {
  QtColourChooser chooser;
  EXPECT_EQ(chooser.translate(0x123456), 0x123456);
  EXPECT_EQ(chooser.translate(int32_t(0x80000005)), colourOf(QApplication::palette().color(QPalette::Base).rgb()));
  EXPECT_EQ(chooser.translate(int32_t(0x800000FF)), std::nullopt);
  EXPECT_EQ(chooser.translate(int32_t(0x80FFFFFF)), std::nullopt);

  std::array<int32_t, 16> custom{};
  custom[3] = 0x00FF00;
  auto answer = [](bool accept) {
    QTimer::singleShot(0, [accept] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->currentColor(), QColor(0x56, 0x34, 0x12));
      dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
      if (accept) dialog->accept();
      else dialog->reject();
    });
  };
  answer(true);
  EXPECT_EQ(chooser.choose(0, 0x123456, false, custom), 0x302010);
  EXPECT_EQ(custom[3], 0x00FF00);
  answer(false);
  EXPECT_EQ(chooser.choose(0, 0x123456, false, custom), std::nullopt);
}

}  // namespace
