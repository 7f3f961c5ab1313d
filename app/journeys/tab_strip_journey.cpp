// The main window's tab strip over the open projects, driven with the mouse: a tab for each window
// as it opens, a press activating its window, a drag reordering the tabs, a caption change on its
// tab, the scroll buttons (held, they repeat) reaching the tabs that do not fit, and the close
// button closing the active window with the save question a close asks.
#include "guyed_mast.h"
#include "project_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

// The strip's client area starts 3 pixels in from its left edge; a strip x is a client x plus 2 and
// a row x a strip x plus the scroll offset; a strip y is measured from the top of the strip.
QPoint OfStrip(int x, int y) { return {x + 1, y}; }
QPoint OfRow(const jcMDITabs& t, int x, int y) { return OfStrip(x - t.m_lScrollOffset, y); }
QPoint Middle(const TabRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Where the strip shows the tab of that caption; a failure and the strip's corner when none.
QPoint TabAt(jcMDITabsView& strip, const std::string& caption) {
  jcMDITabs& t = strip.tabs();
  for (std::size_t i = 0; i < t.m_colTabs.size() && i < t.m_aTabRects.size(); ++i)
    if (t.GetCaption(t.m_colTabs[i]) == caption) {
      const QPoint m = Middle(t.m_aTabRects[i]);
      return OfRow(t, m.x(), m.y());
    }
  ADD_FAILURE() << "no tab " << caption;
  return {};
}

QPoint ButtonAt(const TabRect& r) {
  const QPoint m = Middle(r);
  return OfStrip(m.x(), m.y());
}

std::vector<std::string> Captions(jcMDITabsView& strip) {
  std::vector<std::string> captions;
  for (WindowHandle w : strip.tabs().m_colTabs) captions.push_back(strip.tabs().GetCaption(w));
  return captions;
}

// The strip as the user sees it: drawn again once the events that changed the windows have run.
bool ShowsTabs(jcMDITabsView& strip, const std::vector<std::string>& captions) {
  return Journey::WaitUntil([&] { return Captions(strip) == captions; }, 5000);
}

// The pointer moved over the strip with no button held, as the platform hands the move over.
void Hover(QWidget* strip, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &move);
}

std::string Active(Journey& j) { return j.Active() ? j.Active()->prjName : std::string(); }

// The main window made that wide, and kept so while the window manager's answers to its earlier
// sizes come in: on a loaded desktop a late one widened it again in the middle of a test. True once
// the strip has stayed narrower than the width through three looks 150 ms apart.
bool NarrowedTo(QWidget& window, QWidget& strip, int width) {
  window.resize(width, window.height());
  int steady = 0, last = -1;
  for (int look = 0; look < 40 && steady < 3; ++look) {
    QTest::qWait(150);
    if (window.width() != width) window.resize(width, window.height());
    steady = strip.width() < width && strip.width() == last ? steady + 1 : 0;
    last = strip.width();
  }
  return steady == 3;
}

}  // namespace

TEST(TabStripJourney, TabsActivateReorderScrollAndClose) {
  Journey j;
  jcMDITabsView* strip = j.view().tabStrip();
  ASSERT_NE(strip, nullptr);
  jcMDITabs& tabs = strip->tabs();

  // A tab for each window as it opens, at the end of the row; the last one opened is active, its
  // caption bold and its bottom open into the band round the windows, drawn in its colour.
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast A"), nullptr);
  ASSERT_TRUE(ShowsTabs(*strip, {"Mast A"})) << ::testing::PrintToString(Captions(*strip));
  ASSERT_NE(NewMast(j, "Mast B"), nullptr);
  ASSERT_NE(NewMast(j, "Mast C"), nullptr);
  ASSERT_TRUE(ShowsTabs(*strip, {"Mast A", "Mast B", "Mast C"})) << ::testing::PrintToString(Captions(*strip));
  const ColourValue band = RGB(138, 168, 228);
  const QImage& shown = strip->windowImage();
  EXPECT_EQ(FromQRgb(shown.pixel(1, shown.height() / 2)), band);
  const TabRect& c = tabs.m_aTabRects[2];
  EXPECT_EQ(FromQRgb(shown.pixel(OfRow(tabs, c.left + 10, c.bottom - 1))), band);
  // The project windows fill the area inside the strip's frame, with no frame of their own.
  QMdiArea* area = j.view().mdiArea();
  for (QMdiSubWindow* sub : area->subWindowList()) {
    EXPECT_EQ(sub->geometry(), area->viewport()->rect()) << sub->windowTitle().toStdString();
    EXPECT_EQ(sub->widget()->geometry(), sub->rect()) << sub->windowTitle().toStdString();
  }

  // A press on a tab activates its window, the pointer held by the strip until the release.
  QTest::mousePress(strip, Qt::LeftButton, {}, TabAt(*strip, "Mast A"));
  EXPECT_EQ(Active(j), "Mast A");
  EXPECT_EQ(QWidget::mouseGrabber(), strip);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, TabAt(*strip, "Mast A"));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(Active(j), "Mast A");

  // A tab dragged onto the last one takes its place; its window stays active.
  const QPoint from = TabAt(*strip, "Mast A"), onto = TabAt(*strip, "Mast C");
  QTest::mousePress(strip, Qt::LeftButton, {}, from);
  QTest::mouseMove(strip, onto);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, onto);
  EXPECT_EQ(Captions(*strip), (std::vector<std::string>{"Mast B", "Mast C", "Mast A"}));
  EXPECT_EQ(Active(j), "Mast A");

  // A caption change shows on its tab: Mast B saved under a long name, its tab widened.
  QTest::mouseClick(strip, Qt::LeftButton, {}, TabAt(*strip, "Mast B"));
  ASSERT_EQ(Active(j), "Mast B");
  const std::string longName = "Mast B on the north ridge above the river crossing";
  const int narrow = tabs.m_aTabRects[0].right - tabs.m_aTabRects[0].left;
  j.AnswerNextText(longName);
  j.RunMenu("mnuFileSaveAs");
  ASSERT_TRUE(ShowsTabs(*strip, {longName, "Mast C", "Mast A"})) << ::testing::PrintToString(Captions(*strip));
  EXPECT_TRUE(Journey::WaitUntil([&] { return tabs.m_aTabRects[0].right - tabs.m_aTabRects[0].left > narrow + 100; }))
      << "the tab kept its width";

  EXPECT_EQ(j.view().windowTitle(), "TORVALEER") << "the main window's caption took the project's";
  // More tabs than fit: the strip made narrow, the last tab lies beyond the buttons.
  ASSERT_TRUE(NarrowedTo(j.view(), *strip, 420)) << strip->width();
  tabs.RedrawNow();
  const int room = strip->width() - 49;  // the buttons' place at the strip's right end
  ASSERT_GT(tabs.m_aTabRects.back().right - tabs.m_lScrollOffset, room) << "the tabs fit";
  ASSERT_EQ(tabs.m_lScrollOffset, 0);

  // The scroll-right button held: it goes on scrolling with no further event until the last tab
  // is in view, and the tab then shown takes a press.
  Hover(strip, ButtonAt(tabs.m_rcScrollRight));
  QTest::mousePress(strip, Qt::LeftButton, {}, ButtonAt(tabs.m_rcScrollRight));
  EXPECT_EQ(tabs.m_lScrollOffset, 33);
  EXPECT_TRUE(Journey::WaitUntil([&] { return tabs.m_lScrollOffset >= 66; }, 2000)) << "the held button did not repeat";
  EXPECT_TRUE(Journey::WaitUntil([&] { return !tabs.CanScrollRight(); }, 5000)) << tabs.m_lScrollOffset;
  QTest::mouseRelease(strip, Qt::LeftButton, {}, ButtonAt(tabs.m_rcScrollRight));
  const int reached = tabs.m_lScrollOffset;
  QTest::qWait(200);
  EXPECT_EQ(tabs.m_lScrollOffset, reached) << "the released button went on scrolling";
  EXPECT_LE(tabs.m_aTabRects.back().right - tabs.m_lScrollOffset, tabs.m_rcScrollLeft.left);
  QTest::mouseClick(strip, Qt::LeftButton, {}, TabAt(*strip, "Mast A"));
  EXPECT_EQ(Active(j), "Mast A");

  // The scroll-left button held takes the row back to its start.
  ASSERT_GT(tabs.m_lScrollOffset, 0);
  Hover(strip, ButtonAt(tabs.m_rcScrollLeft));
  QTest::mousePress(strip, Qt::LeftButton, {}, ButtonAt(tabs.m_rcScrollLeft));
  EXPECT_TRUE(Journey::WaitUntil([&] { return tabs.m_lScrollOffset == 0; }, 5000)) << tabs.m_lScrollOffset;
  QTest::mouseRelease(strip, Qt::LeftButton, {}, ButtonAt(tabs.m_rcScrollLeft));
  QTest::mouseClick(strip, Qt::LeftButton, {}, TabAt(*strip, longName));
  EXPECT_EQ(Active(j), longName);
  j.view().resize(800, j.view().height());

  // The close button closes the active window as a close does: a changed project asks to be
  // saved; Cancel keeps it, No closes it and its tab goes.
  frmPelmora* changed = j.Active();
  ASSERT_NE(changed, nullptr);
  j.PickNode(*changed, "GUY GEOMETRY");
  WorkbookView* guys = j.ShownGrid(*changed);
  ASSERT_NE(guys, nullptr);
  Journey::TypeIntoCell(*guys, Journey::FirstDataRow(*guys), 1, "30");
  tabs.RedrawNow();
  const std::string question = "Would you like to save the project?\rProject: " + longName;
  const struct {
    PromptAnswer answer;
    std::vector<std::string> left;
  } closes[] = {{PromptAnswer::Cancel, {longName, "Mast C", "Mast A"}}, {PromptAnswer::No, {"Mast C", "Mast A"}}};
  for (const auto& close : closes) {
    const std::size_t mark = j.Mark();
    j.AnswerNext(close.answer);
    QTest::mouseClick(strip, Qt::LeftButton, {}, ButtonAt(tabs.m_rcClose));
    const std::vector<std::string> told = j.ToldSince(mark);
    EXPECT_EQ(std::count(told.begin(), told.end(), question), 1) << ::testing::PrintToString(told);
    EXPECT_TRUE(ShowsTabs(*strip, close.left)) << ::testing::PrintToString(Captions(*strip));
  }
  EXPECT_TRUE(Active(j) == "Mast C" || Active(j) == "Mast A") << Active(j);
}

// The scroll buttons as a desktop hands the mouse over: the pointer comes to rest on a button and
// clicks it again and again without a move in between, each click one step of 33 pixels; then the
// button held with the pointer still goes on scrolling by itself.
TEST(TabStripJourney, ScrollButtonsRealInputStepOncePerClickAndRepeatWhileHeldStill) {
  Journey j;
  jcMDITabsView* strip = j.view().tabStrip();
  ASSERT_NE(strip, nullptr);
  jcMDITabs& tabs = strip->tabs();
  ASSERT_NE(NewGuyedMast(j, j.root() / "Masts", "Mast A"), nullptr);
  for (const char* name : {"Mast B with a long name", "Mast C with a long name", "Mast D with a long name"})
    ASSERT_NE(NewMast(j, name), nullptr);
  // More tabs than fit: the strip made narrow.
  ASSERT_TRUE(NarrowedTo(j.view(), *strip, 420)) << strip->width();
  tabs.RedrawNow();
  const int start = tabs.m_lScrollOffset;
  // Room for at least four steps: the last tab ends more than 4 x 33 pixels beyond the buttons.
  ASSERT_GT(tabs.m_aTabRects.back().right - start - (strip->width() - 49), 4 * 33);

  const QPoint right = ButtonAt(tabs.m_rcScrollRight);
  Hover(strip, right);
  for (int click = 1; click <= 3; ++click) {
    QTest::mouseClick(strip, Qt::LeftButton, {}, right);
    EXPECT_EQ(tabs.m_lScrollOffset, start + 33 * click) << "click " << click;
  }
  QTest::qWait(200);
  EXPECT_EQ(tabs.m_lScrollOffset, start + 3 * 33) << "a released button went on scrolling";
  QTest::mousePress(strip, Qt::LeftButton, {}, right);
  EXPECT_EQ(tabs.m_lScrollOffset, start + 4 * 33);
  EXPECT_TRUE(Journey::WaitUntil([&] { return tabs.m_lScrollOffset > start + 4 * 33 || !tabs.CanScrollRight(); }, 2000))
      << "the held button did not repeat";
  QTest::mouseRelease(strip, Qt::LeftButton, {}, right);
}
