// The editor's satellite windows through their ways in on the real editor window, offscreen.
#include "antenna_dish_gl.h"
#include "editor_satellites.h"
#include "graphics_editor_view.h"
#include "opengl_view_window.h"
#include "satellite_dialogs_view.h"
#include "tool_windows_view.h"

#include "canvas_widget.h"
#include "editor_fixture.h"
#include "property_grid_view.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <GL/gl.h>

#include <gtest/gtest.h>

namespace {

// Opens a real editor window over the scene's project and closes it at the end of the test. A test
// that closes the window itself must set view to null, or the destructor would use a dead pointer.
struct Satellites : Scene {
  Satellites() : Scene(2, false) {
    view = new frm3DGraphicsView(editor, nullptr);
    view->open();
    // Waits until the window is really on screen, as the tests send it mouse events and read its
    // drawn pictures.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
  }
  ~Satellites() {
    if (view) view->close();
    QApplication::processEvents();
  }
  QAction* menuItem(const char* name) const { return view->rightClickMenu()->findChild<QAction*>(name); }
  EditorSatellites& satellites() const { return view->satellites(); }
  frm3DGraphicsView* view = nullptr;
};

int NotWhite(const QImage& image) {
  int n = 0;
  // The mask drops the alpha byte, so a pixel counts as white by its red, green and blue alone.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

// A window that belongs to its owner: over the owner's window, not over every window of the desktop,
// so it goes behind with its owner when another window comes in front.
void ExpectAWindowOf(const QWidget& window, const QWidget& owner, Qt::WindowType type) {
  // The trace adds the window's name to a failure, since several tests share these checks.
  SCOPED_TRACE(window.objectName().toStdString());
  EXPECT_EQ(window.parentWidget(), &owner);
  EXPECT_EQ(window.windowType(), type);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  // A widget has no window handle before its native window exists. The next line uses the handle,
  // so a null one ends this helper here, though not the test that called it.
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->transientParent(), owner.windowHandle());
}

TEST(EditorSatellites, TheMenuEndsWithTheWaysInToTheWindows) {
  Satellites s;
  const QList<QAction*> actions = s.view->rightClickMenu()->actions();
  ASSERT_GE(actions.size(), 4);
  QStringList last;
  // Just the last four captions are compared, so entries added higher up leave this test alone.
  // The size check above keeps the start index from going negative.
  for (qsizetype k = actions.size() - 4; k < actions.size(); ++k) last << actions[k]->text();
  EXPECT_EQ(last, (QStringList{"Profile Window", "Plan Window", "Plan View Elevations...", "OpenGL View"}));
  // The wizard's button is there but kept hidden.
  EXPECT_FALSE(s.satellites().wizardButton()->isVisibleTo(s.view->tabs()->widget(0)));
}

TEST(EditorSatellites, AToolWindowShowsTheEditorsCanvasAndHandsItsMouseToTheEditor) {
  Satellites s;
  s.menuItem("mnuProfileWindow")->trigger();
  frm3DToolWindowView* profile = s.satellites().toolWindow(1);
  ASSERT_NE(profile, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));
  EXPECT_EQ(profile->windowTitle(), " ");
  EXPECT_EQ(profile->objectName(), "frm3DProfile");
  // Lets the waiting resize and paint events run before the picture is counted.
  QApplication::processEvents();
  EXPECT_GT(NotWhite(profile->convas()->canvas().image()), 100);

  // A wider window: the canvas follows, the origin marker (tagged "NO") keeps its size, and the
  // editor's views are drawn again.
  QWidget* marker = profile->originMarker();
  const QSize markerSize = marker->size();
  // The cache key of a QImage changes when its pixels are changed, so a different key after the
  // resize shows that the editor drew its profile again.
  const qint64 drawn = s.view->convas(1)->canvas().image().cacheKey();
  profile->resize(profile->width() * 2, profile->height());
  QApplication::processEvents();
  EXPECT_EQ(profile->convas()->width(), profile->width());
  EXPECT_EQ(marker->size(), markerSize);
  EXPECT_NE(s.view->convas(1)->canvas().image().cacheKey(), drawn);

  s.menuItem("mnuPlanWindow")->trigger();
  frm3DToolWindowView* plan = s.satellites().toolWindow(2);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->objectName(), "frm3DPlan");
  // Its north arrow turned as the editor's (the two drawn apart may differ in an edge pixel), also
  // after a turn of the view.
  auto differing = [](const QImage& a, const QImage& b) {
    // Grey values are compared in four bands of 64, so small differences in edge smoothing mostly
    // drop out: 130 and 190 both fall in band 2 and count as equal, while 60 and 70 fall in bands
    // 0 and 1 and count as different.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += qGray(a.pixel(x, y)) / 64 != qGray(b.pixel(x, y)) / 64;
    return n;
  };
  const ImageCanvas& editorsArrow = dynamic_cast<ImageCanvas&>(s.view->picNorthRot());
  // Kept as a value: QImage shares its data until one side is drawn on, so this copy still holds
  // the unturned arrow after the canvas is drawn again.
  const QImage upright = plan->northArrow().image();
  // The pixel loops take their bounds from the first image alone, so unequal sizes have to end the
  // test here.
  ASSERT_EQ(upright.size(), editorsArrow.image().size());
  EXPECT_GT(NotWhite(upright), 100);
  EXPECT_LT(differing(upright, editorsArrow.image()), 30);
  // The new angle alone draws nothing; the arrow and the tower are each redrawn by their own call
  // before the plan window is looked at.
  s.editor.ViewAngle = 0.5;
  s.editor.redrawNorth(s.editor.ViewAngle);
  s.editor.DrawTower();
  QApplication::processEvents();
  EXPECT_LT(differing(plan->northArrow().image(), editorsArrow.image()), 30);
  // The arrow must also differ from its upright picture. Without this check, two arrows that both
  // failed to turn would pass the line above.
  EXPECT_GT(differing(plan->northArrow().image(), upright), 100);
  // "Zoom In" and a double click on the plan window zoom the editor's plan view.
  QTest::mouseClick(s.view->sideBar()->widgetForAction(s.view->sideBar()->findChild<QAction*>("zoomin")),
                    Qt::LeftButton);
  // Both zooms are read after the tool is chosen and before the double click, so the click is the
  // one thing that can change them. Index 1 is the profile and 2 the plan.
  const float profileZoom = s.editor.ViewZoom[1], planZoom = s.editor.ViewZoom[2];
  QTest::mouseDClick(plan->convas(), Qt::LeftButton, {}, plan->convas()->rect().center());
  EXPECT_EQ(s.editor.ViewZoom[1], profileZoom);
  EXPECT_NE(s.editor.ViewZoom[2], planZoom);
}

TEST(EditorSatellites, TheMagnifyButtonOpensTheMagnifierAndAnyOtherToolClosesIt) {
  Satellites s;
  QToolBar* side = s.view->sideBar();
  QTest::mouseClick(side->widgetForAction(side->findChild<QAction*>("magnify")), Qt::LeftButton);
  // A guarded pointer, because the test later waits for the magnifier to be destroyed and reads
  // that from the pointer turning null.
  QPointer<dlgMagCoordsView> magnifier = s.satellites().magnifier();
  ASSERT_TRUE(magnifier);
  EXPECT_TRUE(magnifier->isVisible());
  EXPECT_TRUE(magnifier->windowFlags() & Qt::FramelessWindowHint);
  ExpectAWindowOf(*magnifier, *s.view, Qt::Tool);
  // The editor's logic holds a plain pointer to the magnifier's logic, so it has to be null again
  // once the window is gone, as the last line checks.
  EXPECT_EQ(s.editor.Magnifier, &magnifier->logic());
  EXPECT_EQ(magnifier->picture()->size(), QSize(192, 192));
  QTest::mousePress(magnifier->option(2), Qt::LeftButton);
  EXPECT_EQ(magnifier->logic().N, 24);
  // The offscreen platform lets no program read the screen.
  EXPECT_TRUE(magnifier->picture()->grab().toImage().pixel(2, 2) == qRgb(255, 255, 255) ||
              QGuiApplication::platformName() == "xcb");
  QTest::mouseClick(side->widgetForAction(side->findChild<QAction*>("pan")), Qt::LeftButton);
  // The window may be destroyed a little after the click, so the test runs the event loop for up
  // to two seconds until the pointer is null.
  EXPECT_TRUE(QTest::qWaitFor([&] { return magnifier.isNull(); }, 2000));
  EXPECT_EQ(s.editor.Magnifier, nullptr);
}

TEST(EditorSatellites, PlanViewElevationsConfirmedBecomeTheEditorsRange) {
  Satellites s;
  // Cancel has to come first: its pass expects the range still at -99999 to 99999, which the
  // confirmed pass overwrites with 10 and 20. Each pass opens a new dialog, so the boxes start at
  // 0 and 1 both times.
  for (bool confirm : {false, true}) {
    s.menuItem("mnuPlanViewElev")->trigger();
    auto* dialog = s.view->findChild<dlgPlanViewElevView*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Plan View Elavations");
    ExpectAWindowOf(*dialog, *s.view, Qt::Dialog);
    EXPECT_EQ(dialog->bottom()->text(), "0");
    EXPECT_EQ(dialog->top()->text(), "1");
    dialog->bottom()->setText("10");
    dialog->top()->setText("20");
    QTest::mouseClick(dialog->findChild<QPushButton*>(confirm ? "OKButton" : "CancelButton"), Qt::LeftButton);
    // Deferred deletions are delivered explicitly, as a plain processEvents call may leave them
    // waiting and findChild would still find the old dialog.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.view->findChild<dlgPlanViewElevView*>(), nullptr);
    EXPECT_EQ(s.editor.txtMinElev, confirm ? "10" : "-99999");
    EXPECT_EQ(s.view->findChild<QLineEdit*>("txtMaxElev")->text(), confirm ? "20" : "99999");
  }
}

TEST(EditorSatellites, TheWizardWalksToItsFinish) {
  Satellites s;
  s.view->tabs()->setCurrentIndex(0);
  QPointer<dlgTowerWizardView> wizard = s.satellites().showWizard();
  ASSERT_TRUE(wizard);
  EXPECT_FALSE(wizard->isModal());
  // The wizard moves on by its own timer, so the caption is waited for rather than read at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->windowTitle() == "Installation Wizard (Step 1 of 6)"; }, 2000));
  EXPECT_FALSE(wizard->button("cmdBack")->isVisible());
  EXPECT_TRUE(wizard->step(0)->isVisible());
  // Five clicks lead from step 1 to step 6. Waiting for each caption keeps the next click from
  // arriving before the wizard has finished the step, and the assertion stops at the first one
  // that never comes.
  for (int k = 2; k <= 6; ++k) {
    QTest::mouseClick(wizard->button("cmdNext"), Qt::LeftButton);
    const QString caption = QString("Installation Wizard (Step %1 of 6)").arg(k);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->windowTitle() == caption; }, 2000)) << k;
  }
  EXPECT_EQ(wizard->button("cmdNext")->text(), "Finish");
  EXPECT_EQ(wizard->bar()->value(), wizard->bar()->maximum());
  // Steps are indexed from 0, so index 5 is the one the caption calls step 6.
  EXPECT_TRUE(wizard->step(5)->isVisible());
  QTest::mouseClick(wizard->button("cmdNext"), Qt::LeftButton);
  // Finish unloads the logic; showState then closes the dialog, and closing it deletes it, which
  // clears the pointer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 2000));
}

TEST(EditorSatellites, TheOpenGLViewsPropertiesKeepTheColourChosen) {
  Satellites s;
  s.menuItem("mnuOpenGLView")->trigger();
  OpenGLViewWindow* gl = s.satellites().openGLView();
  ASSERT_NE(gl, nullptr);
  EXPECT_EQ(gl->windowTitle(), "OpenGL View");
  EXPECT_TRUE(gl->isVisible());
  ExpectAWindowOf(*gl, *s.view, Qt::Tool);
  // Offscreen no context can be made: the window says why instead of drawing.
  EXPECT_EQ(gl->scene() == nullptr, !OpenGLUnavailable().isEmpty());
  if (!gl->scene()) {
    EXPECT_NE(gl->findChild<QLabel*>("lblNoOpenGL"), nullptr);
  }
  // The first round chooses red and closes the sheet; the second opens a new sheet and finds the
  // colour in its row. The value is checked after both closes, so closing a sheet in which nothing
  // was changed must keep it.
  for (int round = 0; round < 2; ++round) {
    gl->contextMenu()->findChild<QAction*>("mnuProperties")->trigger();
    QPointer<dlgOpenGLPSView> sheet = gl->properties();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), "Properties");
    ExpectAWindowOf(*sheet, *gl, Qt::Dialog);
    QTreeWidgetItem* mast = sheet->sheet()->rowItem("Colors", "Mast");
    ASSERT_NE(mast, nullptr);
    if (round == 0) {
      sheet->sheet()->editRow("Colors", "Mast");
      // The colour dialog is a child of the sheet and is open while the test goes on, so it can be
      // found and answered from here.
      auto* chooser = sheet->findChild<QColorDialog*>();
      ASSERT_NE(chooser, nullptr);
      chooser->setCurrentColor(Qt::red);
      chooser->accept();
      QApplication::processEvents();
      EXPECT_EQ(s.editor.GLView.GLColorMast, 0);  // kept at the close
    } else {
      // Opened again: red.
      EXPECT_EQ(mast->icon(1).pixmap(16, 12).toImage().pixel(8, 6), qRgb(255, 0, 0));
    }
    sheet->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    // Red is the lowest byte of these colours, so pure red is 0x0000FF, or 255.
    EXPECT_EQ(s.editor.GLView.GLColorMast, 255);
  }
  // The editor closed with the sheet open: the view and its sheet go together.
  gl->showProperties();
  QPointer<OpenGLViewWindow> view = gl;
  s.view->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
  // The window is already closed, so the fixture's destructor must not touch it again.
  s.view = nullptr;
}

// A real render of a dish with Mesa, where a context can be made.
TEST(EditorSatellites, AHighPerformanceDishRendersWithMesa) {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  // A machine without OpenGL skips the test instead of failing it.
  if (!context.create()) GTEST_SKIP() << "no OpenGL context can be made on the platform " << qPrintable(QGuiApplication::platformName());
  if (!context.makeCurrent(&surface)) GTEST_SKIP() << "the OpenGL context cannot be made current offscreen";
  // The dish is drawn into a buffer of its own, because an offscreen surface has no picture to
  // read back. The depth attachment is needed for hidden parts to be sorted out by depth.
  QOpenGLFramebufferObject target(64, 64, QOpenGLFramebufferObject::Depth);
  ASSERT_TRUE(target.bind());
  glViewport(0, 0, 64, 64);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Eight units across 64 pixels give 8 pixels a unit, with the origin in the middle of the
  // picture.
  glOrtho(-4, 4, -4, 4, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The depth of the matrix stack is noted before and after the drawing: each matrix the dish
  // pushes has to be popped, or whatever is drawn next would be displaced.
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  QtGLCalls calls;
  calls.Color(0x0000FF);  // red
  glRotatef(90, 1, 0, 0);  // seen from the side the dish opens to
  clsAntenna::drawAntenna(calls, "HP", 6);
  GLint after = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
  EXPECT_EQ(after, depth);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  const QImage image = target.toImage();
  // The limits leave room for blended edge pixels. A white background pixel has green at 255 and
  // so is never counted as red.
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 50;
  EXPECT_GT(red, 200);
  target.release();
  context.doneCurrent();
}

}  // namespace
