// The drawing window offscreen over a project of one cable with results of two loading conditions:
// both canvases drawn, the selector, the mouse-mode bar and the wheel over one canvas.
#include "quarvent_draw_view.h"

#include "canvas_pixels.h"
#include "canvas_widget.h"
#include "file_test.h"
#include "fixed_catalogue.h"
#include "hand_over_files.h"
#include "image_canvas.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "virudud/virudud.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace virudud::g_structures;

void Table(Workbook& book, std::string_view title, const std::vector<std::vector<double>>& rows) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(1);
  book.SetMaxCol(4);
  book.SetMaxRow(static_cast<std::int32_t>(rows.size()) + 1);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      book.SetNumberRC(static_cast<std::int32_t>(r) + 2, static_cast<std::int32_t>(c) + 1, rows[r][c]);
}

// Node 1 at the origin, node 2 at X 0, Y 10, Z 100, one cable; loading condition c moves node 2 to
// Y 10 c, Z 100 - 20 c.
struct Window {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  ladrix_test::TempDir workspace;
  frmQuarventDraw form{prompter};
  frmQuarventDrawView* view = nullptr;

  explicit Window(bool withResults = true) {
    win.prjName = "Net";
    win.PrjWorkspace = platform::FromPath(workspace.path());
    win.bvGenTbls.SetNumSheets(1);
    Table(win.bvGenTbls, "NETWORK NODES", {{1, 0, 0, 0}, {2, 0, 10, 100}});
    Table(win.bvGenTbls, "CABLE ELEMENTS", {{1, 1, 2}});
    if (withResults) results();
    form.CurrForm = &win;
    view = new frmQuarventDrawView(form, nullptr);
    view->open();
  }
  ~Window() { delete view; }
  void results() {
    const std::string path = ProjectRunFile(win, ".BCA");
    {
      CVirudud input(platform::SystemText(path).c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
      input.WriteLoadingTitle("Dead load");
      input.WriteLoadingTitle("Wind");
      input.Close();
    }
    CVirudud f(platform::SystemText(path).c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    f.ReadQuarvent();
    for (int c = 1; c <= 2; ++c) {
      NetworkNodeFinal a{}, b{};
      a.node = 1;
      b.node = 2, b.y = 10.f * c, b.z = 100.f - 20.f * c;
      f.WriteNetworkNodesFinal(c, a);
      f.WriteNetworkNodesFinal(c, b);
    }
    f.WriteOutputQuarvent();
  }
  bool blackAt(int32_t k, float x, float z) const { return BlackNear(*view->convas(k), x, z); }
};

TEST(QuarventDrawWindow, BothCanvasesShowTheCableInBlack) {
  Window w;
  EXPECT_TRUE(w.prompter.prompts().empty());
  // The middle of the cable as entered on the left, as in loading condition 1 on the right.
  EXPECT_TRUE(w.blackAt(1, 5, 50));
  EXPECT_TRUE(w.blackAt(2, 5, 40));
  EXPECT_FALSE(w.blackAt(2, 5, 50));
  EXPECT_EQ(w.view->loadings()->count(), 2);
  EXPECT_EQ(w.view->loadings()->currentText(), "1");
  EXPECT_EQ(w.view->loadingTitle()->text(), "Dead load");
  // The strip of the results lies over the right canvas.
  EXPECT_GE(w.view->resultsStrip()->mapTo(w.view, QPoint(0, 0)).x(), w.view->convas(2)->mapTo(w.view, QPoint(0, 0)).x());

  // Loading condition 2 redraws the right canvas only.
  QTest::keyClick(w.view->loadings(), Qt::Key_Down);
  EXPECT_EQ(w.view->loadingTitle()->text(), "Wind");
  EXPECT_TRUE(w.blackAt(2, 10, 30));
  EXPECT_FALSE(w.blackAt(2, 5, 40));
  EXPECT_TRUE(w.blackAt(1, 5, 50));
}

TEST(QuarventDrawWindow, WithoutResultsTheSelectorIsOff) {
  Window w(false);
  EXPECT_EQ(w.prompter.prompts().size(), 1u);
  EXPECT_FALSE(w.view->loadings()->isEnabled());
  EXPECT_EQ(w.view->loadings()->count(), 0);
  EXPECT_TRUE(w.blackAt(1, 5, 50));
  const QImage& right = w.view->convas(2)->canvas().image();
  EXPECT_EQ(right.convertToFormat(QImage::Format_RGB32), [&] {
    QImage white(right.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }());
}

TEST(QuarventDrawWindow, TheModeBarSetsTheCursorAndTheWheelZoomsTheCanvasUnderIt) {
  Window w;
  frmQuarventDrawView& v = *w.view;
  v.sideBar()->findChild<QAction*>("zoomin")->trigger();
  EXPECT_EQ(w.form.MouseMode, 2);
  EXPECT_EQ(v.convas(1)->cursor().hotSpot(), QPoint(6, 6));
  v.sideBar()->findChild<QAction*>("pan")->trigger();
  EXPECT_EQ(v.convas(2)->cursor().hotSpot(), QPoint(10, 8));
  EXPECT_TRUE(v.sideBar()->findChild<QAction*>("pan")->isChecked());
  v.sideBar()->findChild<QAction*>("magnify")->trigger();
  EXPECT_EQ(v.convas(2)->cursor().shape(), Qt::ArrowCursor);

  const float left = v.convas(1)->canvas().ScaleWidth, right = v.convas(2)->canvas().ScaleWidth;
  QTest::mouseMove(v.convas(2), QPoint(50, 60));
  EXPECT_TRUE(v.coordinates()->text().startsWith("X = "));
  const QPoint global = v.convas(2)->mapToGlobal(QPoint(50, 60));
  QWheelEvent event(v.mapFromGlobal(global), global, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&v, &event);
  EXPECT_NEAR(v.convas(2)->canvas().ScaleWidth, right * 1.01f, 1e-4 * right);
  EXPECT_FLOAT_EQ(v.convas(1)->canvas().ScaleWidth, left);
}

// The window covers the work area: where no window manager frames it, its close box's key Alt+F4,
// as the window system hands it over, is the way out, and it unloads the form as a close does.
TEST(QuarventDrawWindow, AltF4ClosesTheWindowAndUnloadsTheForm) {
  Window w;
  w.view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.view));
  ASSERT_NE(w.form.canvases, nullptr);
  QPointer<frmQuarventDrawView> view = w.view;
  QTest::keyClick(w.view->windowHandle(), Qt::Key_F4, Qt::AltModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
  EXPECT_EQ(w.form.canvases, nullptr);
  if (view.isNull()) w.view = nullptr;
}

}  // namespace
