#include "gif_control.h"

#include "memory_dc.h"

#include "../../tests/gif_fixtures.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The two-frame GIF: a 2 x 1 screen on blue, frame 0 red at (0, 0).
const ColourValue kGifBlue = 0xFF0000, kRed = 0x0000FF;

TEST(GifControl, StoredPropertiesRoundTrip) {
  ctlGIF placed;
  std::vector<std::string> changes;
  placed.PropertyChanged = [&](const char* name) { changes.emplace_back(name); };
  placed.setAppearance(0);
  placed.setAutoSize(true);
  placed.setBackStyle(0);
  placed.setBorderStyle(0);
  placed.setBackColor(0x123456);
  placed.setAnimate(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"Appearance", "AutoSize", "BackStyle", "BorderStyle", "BackColor",
                                               "Animate"}));
  PropertyBag bag;
  placed.WriteProperties(bag);
  for (const char* key : {"AutoSize", "BackStyle", "BorderStyle", "BackColor", "Animate"})
    EXPECT_TRUE(bag.contains(key)) << key;
  EXPECT_FALSE(bag.contains("Appearance")) << "flat is the default, not stored";

  ctlGIF loaded;
  ASSERT_TRUE(loaded.LoadGIF(gif_fixture::TwoFrames()));
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.Appearance(), 0);
  EXPECT_TRUE(loaded.AutoSize());
  EXPECT_EQ(loaded.BackStyle(), 0);
  EXPECT_EQ(loaded.BorderStyle(), 0);
  EXPECT_EQ(loaded.BackColor(), 0x123456);
  EXPECT_TRUE(loaded.Animate());
  EXPECT_GT(loaded.timerInterval(), 0);
  QTest::qWait(150);  // past the first frame's 100 ms
  EXPECT_EQ(loaded.picture().pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "reading starts no animation";

  // A control newly placed (3-D, no border) stores what differs from the defaults; one read
  // from an empty bag writes nothing back.
  PropertyBag fresh;
  ctlGIF().WriteProperties(fresh);
  EXPECT_EQ(fresh.readInt("Appearance", 0), 1);
  EXPECT_EQ(fresh.readInt("BorderStyle", 1), 0);
  EXPECT_FALSE(fresh.contains("BackStyle") || fresh.contains("BackColor") || fresh.contains("AutoSize"));
  ctlGIF defaults;
  defaults.ReadProperties(PropertyBag());
  EXPECT_EQ(defaults.BorderStyle(), 1);
  EXPECT_EQ(defaults.BackColor(), SystemColour::ButtonFace);
  PropertyBag empty;
  defaults.WriteProperties(empty);
  for (const char* key : {"Appearance", "AutoSize", "BackStyle", "BorderStyle", "BackColor", "Animate"})
    EXPECT_FALSE(empty.contains(key)) << key;
}

TEST(GifControl, AutoSizeFitsTheInsideToTheGif) {
  struct Case {
    int16_t border, appearance;
    QSize outer;
  };
  const Case cases[] = {{0, 1, {2, 1}}, {1, 0, {4, 3}}, {1, 1, {6, 5}}};
  for (const Case& c : cases) {
    ctlGIF control;
    control.resize(40, 30);
    control.setBorderStyle(c.border);
    control.setAppearance(c.appearance);
    control.setAutoSize(true);  // nothing loaded: no size to take
    EXPECT_EQ(control.size(), QSize(40, 30));
    ASSERT_TRUE(control.LoadGIF(gif_fixture::TwoFrames()));
    EXPECT_EQ(control.size(), c.outer) << c.border << c.appearance;
    EXPECT_EQ(control.contentsRect().size(), QSize(2, 1)) << c.border << c.appearance;
  }
  ctlGIF later;
  later.resize(40, 30);
  later.setBorderStyle(0);
  ASSERT_TRUE(later.LoadGIF(gif_fixture::TwoFrames()));
  EXPECT_EQ(later.size(), QSize(40, 30));
  later.setAutoSize(true);
  EXPECT_EQ(later.size(), QSize(2, 1));
}

// A green window holding the control at (10, 10), read back as pixels.
struct OnWindow {
  OnWindow() {
    window.resize(60, 40);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(0, 255, 0));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    control->setGeometry(10, 10, 8, 4);
    control->setBorderStyle(0);
    window.show();
  }
  ColourValue at(int x, int y) {
    QApplication::processEvents();
    return FromQRgb(window.grab().toImage().pixel(10 + x, 10 + y));
  }
  QWidget window;
  ctlGIF* control = new ctlGIF(&window);
};

TEST(GifControl, BackStyleOpaqueOrSeeThrough) {
  const ColourValue green = 0x00FF00, yellow = 0x00FFFF;
  {
    OnWindow w;
    w.control->setBackColor(yellow);
    ASSERT_TRUE(w.control->LoadGIF(gif_fixture::TwoFrames()));
    EXPECT_EQ(w.at(0, 0), kRed);
    EXPECT_EQ(w.at(1, 0), yellow) << "the picture is cleared in the back colour";
    EXPECT_EQ(w.at(5, 2), yellow) << "beyond the picture, the control's back";
  }
  {
    OnWindow w;
    w.control->setBackStyle(0);
    ASSERT_TRUE(w.control->LoadGIF(gif_fixture::TwoFrames()));
    EXPECT_EQ(w.control->GIF.BackColor(), kGifBlue);
    EXPECT_EQ(w.at(0, 0), kRed);
    EXPECT_EQ(w.at(1, 0), green) << "the GIF's back colour is see-through";
    EXPECT_EQ(w.at(5, 2), green);
    w.control->setBackColor(yellow);
    EXPECT_EQ(w.at(1, 0), green) << "a back colour changes nothing";
    int16_t index = 0;
    w.control->ShowFrame(index);  // frame 0 disposed to the back, frame 1 red at (1, 0)
    EXPECT_EQ(w.at(0, 0), green);
    EXPECT_EQ(w.at(1, 0), kRed);
  }
}

TEST(GifControl, MouseEventsFromInsideTheBorder) {
  ctlGIF control;
  control.resize(30, 20);
  control.setAppearance(0);
  control.setBorderStyle(1);  // one pixel all round
  control.show();
  std::vector<std::string> events;
  const auto record = [&](const char* name) {
    return [&events, name](int16_t button, int16_t shift, float x, float y) {
      events.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                       std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
  };
  control.MouseDown = record("down");
  control.MouseUp = record("up");
  control.MouseMove = record("move");
  control.Click = [&] { events.emplace_back("click"); };
  control.DblClick = [&] { events.emplace_back("dblclick"); };

  QTest::mousePress(&control, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(5, 4));
  QTest::mouseMove(&control, QPoint(7, 6));
  QTest::mouseRelease(&control, Qt::RightButton, Qt::NoModifier, QPoint(7, 6));
  EXPECT_EQ(events, (std::vector<std::string>{"down 2 3 4,3", "move 2 0 6,5", "up 2 0 6,5", "click"}));
  events.clear();
  QTest::mouseClick(&control, Qt::LeftButton, Qt::AltModifier, QPoint(3, 3));
  QTest::mouseDClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QTest::mouseRelease(&control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 4 2,2", "up 1 4 2,2", "click", "dblclick", "up 1 0 2,2"}));
  events.clear();
  QTest::mousePress(&control, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QTest::mouseRelease(&control, Qt::LeftButton, Qt::NoModifier, QPoint(50, 3));
  EXPECT_EQ(events.back(), "up 1 0 49,2") << "released outside: no click";
}

}  // namespace
