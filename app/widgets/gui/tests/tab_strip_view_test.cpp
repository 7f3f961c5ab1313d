#include "tab_strip_view.h"

#include "command_gate.h"
#include "system_colours.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SystemColour;

// Three project windows in the strip's client, the last one active, drawn without icons.
void OpenThree(jcMDITabsView& view) {
  for (const char* title : {"One", "Two", "Three"}) {
    auto* w = new QWidget;
    w->setWindowTitle(title);
    view.mdiArea()->addSubWindow(w)->show();
  }
  view.mdiArea()->setActiveSubWindow(view.mdiArea()->subWindowList().back());
  view.tabs().setDrawIcons(false);
  QApplication::processEvents();
}

// A 400 x 200 client window with three project windows, the last one active.
struct StripView : ::testing::Test {
  StripView() {
    view.resize(400, 200);
    view.show();
    OpenThree(view);
    colours = SystemColoursFrom(view.palette());
  }
  void drawStyle(int style) {
    view.tabs().setStyle(style);
    view.tabs().RedrawNow();
  }
  ColourValue at(int x, int y) const { return FromQRgb(view.windowImage().pixel(x, y)); }
  ColourValue sys(ColourValue ole) const { return TranslateColor(ole, colours); }
  // Tab-surface x as the window shows it: the row is copied in 2 pixels from the left.
  TabRect rect(int i) const { return view.tabs().m_aTabRects[i - 1]; }

  jcMDITabsView view;
  SystemColours colours;
};

TEST_F(StripView, Style4) {
  drawStyle(4);
  const ColourValue band = RGB(138, 168, 228), shadow = sys(ButtonShadow);
  // the three-pixel frame, its middle line in the active tab's colour
  EXPECT_EQ(at(0, 100), shadow);
  EXPECT_EQ(at(1, 100), band);
  EXPECT_EQ(at(2, 100), shadow);
  EXPECT_EQ(at(397, 100), sys(Highlight3D));
  EXPECT_EQ(at(398, 100), band);
  EXPECT_EQ(at(399, 100), shadow);
  // the first tab's slanted edge starts at x = 3 of the tab row (L = 18)
  ASSERT_EQ(rect(1).left, 18);
  EXPECT_EQ(at(3 + 2, 21), shadow);
  EXPECT_EQ(at(4 + 2, 21), shadow);
  // the active tab opens into the band: its bottom row is the tab colour, the others' shadow
  const TabRect a = rect(3), first = rect(1);
  EXPECT_EQ(at(a.left + 10 + 2, 22), band);
  EXPECT_EQ(at(first.left + 10 + 2, 22), shadow);
  EXPECT_EQ(at(a.left + 10 + 2, 23), band);
  // the active caption is measured bold
  CMemoryDC probe(colours);
  probe.setWidth(1);
  FontSpec bold = view.tabs().Font();
  bold.Bold = true;
  probe.setFont(bold);
  EXPECT_EQ(a.right - a.left, probe.TextWidth("Three") + 12);
  // buttons
  EXPECT_EQ(view.tabs().m_rcClose, (TabRect{383, 5, 397, 20}));
  EXPECT_EQ(view.tabs().m_lButtonsWidth, 47);
  EXPECT_EQ(at(383 + 3, 5 + 3), sys(WindowText));  // the close cross
}

TEST_F(StripView, Style5) {
  drawStyle(5);
  const TabRect a = rect(3);
  EXPECT_EQ(at(1, 100), sys(Highlight3D));                 // band colour with an active child
  EXPECT_EQ(at(a.left - 15 + 2, a.bottom - 2), RGB(127, 157, 185));  // active outline
  EXPECT_EQ(at(a.left + 5 + 2, a.bottom - 4), 0xFFFFFF);   // active tab filled white
  EXPECT_EQ(at(3 + 2, 21), sys(ButtonShadow));             // first tab slanted, not active
  EXPECT_EQ(at(200, 0), sys(ButtonShadow));                // top border over the whole width
}

TEST_F(StripView, Style2) {
  drawStyle(2);
  const TabRect a = rect(3), first = rect(1);
  EXPECT_EQ(first.left, 2);
  EXPECT_EQ(a.left, rect(2).right - 2);  // the active tab widened by two pixels each side
  EXPECT_EQ(at(0, 100), sys(Highlight3D));
  EXPECT_EQ(at(399, 100), sys(DarkShadow3D));
  EXPECT_EQ(at(a.left + 5, a.top - 2), sys(Highlight3D));  // lifted top edge
  EXPECT_EQ(at(first.left, first.top + 5), sys(Highlight3D));  // inactive tab's left edge
}

TEST_F(StripView, Style3) {
  drawStyle(3);
  jcMDITabs& t = view.tabs();
  const TabRect a = rect(3);
  EXPECT_EQ(rect(1).left, 4);
  EXPECT_EQ(at(0, 100), sys(t.m_lClrBorder));
  EXPECT_EQ(at(a.left + 2, a.top + 5), sys(t.m_lClrBorder));  // active tab's left line
  const ColourValue s3 = AlphaBlend(t.m_lClrBack, 0xE0E0E0, 20, colours);
  EXPECT_EQ(at(a.right + 1 + 2, a.top + 2), AlphaBlend(ButtonShadow, s3, 45, colours));  // its shadow
}

TEST_F(StripView, Styles0And1) {
  for (int style : {0, 1}) {
    drawStyle(style);
    jcMDITabs& t = view.tabs();
    const TabRect a = rect(3), first = rect(1);
    EXPECT_EQ(at(a.left + 2, a.top + 5), style == 0 ? sys(Highlight3D) : sys(ButtonShadow)) << style;
    EXPECT_EQ(at(first.right + 2, first.top + 5), sys(t.m_lClrSeparator)) << style;
    EXPECT_EQ(at(0, 100), sys(t.m_lClrBorderLight)) << style;
  }
}

TEST_F(StripView, ACaptionChangeShowsOnItsTab) {
  drawStyle(4);
  const int before = rect(1).right - rect(1).left;
  view.mdiArea()->subWindowList().front()->setWindowTitle("One, with a caption made longer");
  QApplication::processEvents();
  EXPECT_GT(rect(1).right - rect(1).left, before + 50);
}

// While a command runs, a press on a tab activates nothing and the close button closes nothing:
// the holder is told each time.
TEST_F(StripView, PressesWaitForTheRunningCommand) {
  drawStyle(4);
  int refused = 0;
  view.Refused = [&] { ++refused; };
  QMdiSubWindow* first = view.mdiArea()->subWindowList().front();
  const TabRect r = rect(1);
  const QPoint onFirst((r.left + r.right) / 2 - view.tabs().m_lScrollOffset + 1, (r.top + r.bottom) / 2);
  const TabRect& close = view.tabs().m_rcClose;
  const QPoint onClose((close.left + close.right) / 2 + 1, (close.top + close.bottom) / 2);
  {
    CommandGate::Hold running;
    QTest::mouseClick(&view, Qt::LeftButton, {}, onFirst);
    EXPECT_NE(view.mdiArea()->currentSubWindow(), first);
    QTest::mouseClick(&view, Qt::LeftButton, {}, onClose);
    EXPECT_EQ(view.mdiArea()->subWindowList().size(), 3);
    EXPECT_GE(refused, 2);
  }
  QTest::mouseClick(&view, Qt::LeftButton, {}, onFirst);
  EXPECT_EQ(view.mdiArea()->currentSubWindow(), first);
  QTest::mouseClick(&view, Qt::LeftButton, {}, onClose);
  QApplication::processEvents();
  EXPECT_EQ(view.mdiArea()->subWindowList().size(), 2);
}

TEST_F(StripView, NoWindowsShowTheWorkspace) {
  drawStyle(4);
  for (QMdiSubWindow* w : view.mdiArea()->subWindowList()) delete w;
  view.tabs().RedrawNow();
  EXPECT_TRUE(view.tabs().m_colTabs.empty());
  EXPECT_EQ(at(200, 10), sys(AppWorkspace));
  EXPECT_EQ(at(1, 100), sys(AppWorkspace));
  EXPECT_EQ(view.tabs().m_hWndLastActive, 0u);
}

TEST_F(StripView, AboutShowsTheHoldersWindowModeless) {
  view.tabs().About();  // a holder without an About window: nothing to show
  EXPECT_TRUE(view.findChildren<QDialog*>().empty());
  int made = 0;
  view.AboutWindow = [&]() -> QWidget* {
    ++made;
    auto* about = new QDialog(&view);
    about->setWindowTitle("About TORVALEER");
    return about;
  };
  view.tabs().About();
  QApplication::processEvents();
  ASSERT_EQ(made, 1);
  QWidget* about = view.findChild<QDialog*>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the strip goes on being used
  EXPECT_EQ(QApplication::activeWindow(), about);
  view.tabs().About();  // open already: the same window comes forward
  EXPECT_EQ(made, 1);
  EXPECT_EQ(view.findChildren<QDialog*>().size(), 1);
  about->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.findChildren<QDialog*>().empty());
  view.tabs().About();
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(view.findChild<QDialog*>()->isVisible());
}

// The strip inside a main window, as the program holds it, drawn in style 4 with its drawings
// counted: the main window's activation reaches the strip too.
struct HeldStrip : ::testing::Test {
  HeldStrip() {
    frame.resize(400, 200);
    view->resize(400, 200);
    frame.show();
    OpenThree(*view);
    view->tabs().setStyle(4);
    QApplication::processEvents();
    const std::function<void()> draw = view->tabs().Painter;
    view->tabs().Painter = [this, draw] {
      ++draws;
      draw();
    };
  }
  QMdiSubWindow* window(int i) const { return view->mdiArea()->subWindowList()[i - 1]; }
  int width(int i) const { return view->tabs().m_aTabRects[i - 1].right - view->tabs().m_aTabRects[i - 1].left; }
  // Whether the image shows the active tab at row x: its bottom row opens into the band there.
  bool activeAt(const QImage& image, int x) const {
    return FromQRgb(image.pixel(x + 2 - view->tabs().m_lScrollOffset, 22)) == RGB(138, 168, 228);
  }
  // Whether the strip shows tab i as the active one.
  bool shows(int i) const { return activeAt(view->windowImage(), view->tabs().m_aTabRects[i - 1].left + 10); }

  QWidget frame;
  jcMDITabsView* view = new jcMDITabsView(&frame);
  int draws = 0;
};

// What the user does in one go (the active window renamed, the main window deactivated and
// activated again, the strip widened, a property set) draws the strip once, when the events next
// run, and that drawing shows every change.
TEST_F(HeldStrip, ABurstOfRequestsDrawsOnceWhenTheEventsRun) {
  const int narrow = width(3);
  ASSERT_TRUE(view->tabs().m_bFrameActive);
  window(3)->setWindowTitle("Three, with a caption made longer");
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&frame);
  view->resize(500, 200);
  view->tabs().setShowFocusRect(true);
  EXPECT_EQ(draws, 0);
  const QImage before = view->windowImage();
  QApplication::processEvents();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(view->windowImage().width(), 500);
  const TabRect& wide = view->tabs().m_aTabRects[2];
  EXPECT_GT(width(3), narrow + 50);
  EXPECT_TRUE(activeAt(view->windowImage(), wide.right - 5)) << "the image lacks the longer caption";
  EXPECT_FALSE(activeAt(before, wide.right - 5)) << "drawn before the events ran";
  EXPECT_TRUE(view->tabs().m_bFrameActive);
}

// A drawing that comes before the events pays what was asked before it, and only that: another
// window activated, a paint of the strip and RedrawNow draw at once; a request after the drawing
// is drawn when the events run.
TEST_F(HeldStrip, ADrawingBeforeTheEventsPaysTheRequestsBeforeIt) {
  struct Case {
    const char* name;
    std::function<void(HeldStrip&)> drawFirst;
    int active;  // the tab the image shows active once drawn
  };
  const Case cases[] = {{"an activation", [](HeldStrip& f) { f.view->mdiArea()->setActiveSubWindow(f.window(2)); }, 2},
                        {"a paint", [](HeldStrip& f) { f.view->repaint(); }, 3},
                        {"RedrawNow", [](HeldStrip& f) { f.view->tabs().RedrawNow(); }, 3}};
  for (const Case& c : cases) {
    window(1)->setWindowTitle("One");
    view->mdiArea()->setActiveSubWindow(window(3));
    QApplication::processEvents();
    draws = 0;
    const int before = width(1);
    window(1)->setWindowTitle(QString("One, after ") + c.name);
    c.drawFirst(*this);
    EXPECT_EQ(draws, 1) << c.name;
    EXPECT_GT(width(1), before) << c.name << ": the caption asked before was not drawn";
    EXPECT_TRUE(shows(c.active)) << c.name;
    QApplication::processEvents();
    EXPECT_EQ(draws, 1) << c.name << ": drawn again for the requests it paid";
    const int paid = width(1);
    window(1)->setWindowTitle(QString("One, after ") + c.name + ", and once more with a longer caption");
    QApplication::processEvents();
    EXPECT_EQ(draws, 2) << c.name;
    EXPECT_GT(width(1), paid + 50) << c.name << ": the later request was lost";
  }
}

}  // namespace
