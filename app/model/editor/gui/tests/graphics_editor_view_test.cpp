/*
 * Drives the real editor window with mouse, wheel and key events and checks both what it shows and
 * what reaches the form's logic. Window supplies the project and the opened view, and AddTab
 * extends it with a guyed tower, a scripted shape picker and the "Add" tab in front. Many checks
 * count pixels of one exact colour in the canvas pictures, so they cover the drawing as well as
 * the state. Canvas index 1 is the profile and 2 the plan. A test that closes the window must
 * clear the view pointer, as the destructor closes whatever it still points to.
 */
#include "graphics_editor_view.h"

#include "add_panels_view.h"
#include "canvas_widget.h"
#include "editor_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QPointer>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// The window over the scene's project, open as the program opens it.
struct Window : Scene {
  // Construction sets up the project alone; opening is a separate step, so a derived fixture can
  // change the project and prepare the view first.
  Window() : Scene(2, false) {}
  frm3DGraphicsView* view = nullptr;
  void openWindow() {
    view = new frm3DGraphicsView(editor, nullptr);
    view->open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
  }
  ~Window() {
    if (view) view->close();
    QApplication::processEvents();
  }
  CanvasWidget* profile() const { return view->convas(1); }
  // Turns a point in model units into a pixel of the profile, so a test can aim at an elevation
  // whatever size the window has.
  QPoint pixelOf(float x, float y) const { return profile()->pixelPoint(x, y).toPoint(); }
  // A left-button drag over a widget: press, a move with the button held, release.
  static void drag(QWidget* over, QPoint from, QPoint to) {
    // The button is still down when this returns. That lets a test look at what shows during the
    // drag; the test then sends the release itself.
    QTest::mousePress(over, Qt::LeftButton, {}, from);
    // Built by hand so that the left button is reported as held, while the event itself stands for
    // no button change, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, to, over->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(over, &move);
  }
  // Keys go to the control that has the focus, or to the window.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // Shortcuts have to work from inside a text box too, so the key goes to the focused control
    // first and has to find its own way up to the window.
    QWidget* focus = view->focusWidget();
    QTest::keyClick(focus ? focus : view, key, modifiers);
  }
};

}  // namespace

namespace {

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  // The whole value is compared, alpha included, so the colour passed in has to be opaque, as qRgb
  // makes it. Blended edge pixels are not counted.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

QRgb Rgb(int32_t colour) { return rgbOf(colour); }

TEST(GraphicsWindow, LayoutAndTheTowerInTheProfilesPixels) {
  Window w;
  w.openWindow();
  frm3DGraphicsView& v = *w.view;
  EXPECT_EQ(v.windowTitle(), "Graphics");
  const QRect area = v.QWidget::screen()->availableGeometry();
  // The work area with the frame round the window.
  EXPECT_EQ(v.frameGeometry().size(), area.size());
  // Equal limits mean that the user can't resize the window.
  EXPECT_EQ(v.minimumSize(), v.maximumSize());
  // The next lines read widgets 0 to 2, so a wrong count ends the test here.
  ASSERT_EQ(v.splitter()->count(), 3);
  EXPECT_EQ(v.splitter()->widget(0), w.profile());
  EXPECT_EQ(v.splitter()->widget(1), v.convas(2));
  EXPECT_EQ(v.splitter()->widget(2), v.tabs());
  // At 96 dots an inch, 3975 twips are 3975 * 96 / 1440 = 265 pixels; two pixels either way are
  // allowed.
  EXPECT_NEAR(v.tabs()->width(), 3975 * v.logicalDpiX() / 1440, 2);
  QStringList tabs;
  for (int i = 0; i < v.tabs()->count(); ++i) tabs << v.tabs()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Properties", "Add", "3D Rotation"}));
  EXPECT_EQ(v.tabs()->currentIndex(), 0);
  // The canvases' pictures took their sizes before the load placed the scales on them.
  EXPECT_EQ(w.profile()->canvas().pixelWidth(), w.profile()->width());
  EXPECT_EQ(w.profile()->canvas().pixelHeight(), w.profile()->height());
  EXPECT_TRUE(w.editor.FormReady);
  // A low bound rather than an exact count, since the number of tower pixels depends on the size
  // of the screen.
  EXPECT_GT(CountColour(w.profile()->canvas().image(), Rgb(kTower)), 50);
  // The appurtenances lie along north: lines in the plan, points in the profile.
  EXPECT_GT(CountColour(v.convas(2)->canvas().image(), Rgb(kApps)), 30);
  EXPECT_TRUE(v.originMarker(1)->isVisible() && v.originMarker(2)->isVisible());
  // The origin marker stands on the model's origin: x = 0 in the profile's middle at its bottom.
  const QPoint origin = v.originMarker(1)->geometry().center();
  // Half the width is a whole-number division and the marker's centre is rounded as well, hence
  // the two pixels of slack.
  EXPECT_NEAR(origin.x(), w.profile()->width() / 2, 2);
  EXPECT_NEAR(origin.y(), w.profile()->height(), 2);
  // Tool tips as the buttons have them; the two pointers pressed.
  EXPECT_EQ(v.sideBar()->actions().at(4)->toolTip(), "Zoom In/Out selected area");
  EXPECT_EQ(v.selectionBar()->actions().at(1)->toolTip(), "Pan selected objects");
  // The first action in each bar is its pointer, so both bars start with no tool chosen.
  EXPECT_TRUE(v.sideBar()->actions().front()->isChecked());
  EXPECT_TRUE(v.selectionBar()->actions().front()->isChecked());
}

// The menu as captions, one line an item, submenus indented, separators as "-".
void MenuTree(const QMenu& menu, const QString& indent, QStringList& out) {
  // Calls itself for each submenu with two more spaces, so "Tower" under "Colors" becomes "
  // Tower". A checkable entry gets its mark after the caption, which lets a single list comparison
  // cover order, nesting and ticks.
  for (QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      out << indent + "-";
      continue;
    }
    out << indent + a->text() + (a->isCheckable() ? (a->isChecked() ? " [x]" : " [ ]") : "");
    if (a->menu()) MenuTree(*a->menu(), indent + "  ", out);
  }
}

TEST(GraphicsWindow, RightClickMenuCaptionsAndMarks) {
  Window w;
  w.openWindow();
  QTest::mouseMove(w.profile(), QPoint(40, 40));
  // The menu is expected on the press of the right button, before any release.
  QTest::mousePress(w.profile(), Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_TRUE(w.view->rightClickMenu()->isVisible());
  // Closed before it is read, as an open popup would keep taking the mouse; its actions stay
  // readable.
  w.view->rightClickMenu()->close();
  QStringList tree;
  MenuTree(*w.view->rightClickMenu(), "", tree);
  const QStringList expected = {"Colors",
                                "  Tower",
                                "  Discrete Appurtenances",
                                "  Transmission Lines",
                                "  Ladders",
                                "  Microwave Antennas",
                                "  Guy Cables",
                                "Show/Hide",
                                "  Components Material",
                                "    Tower [ ]",
                                "    Discrete Appurtenances [ ]",
                                "    Transmession Lines [ ]",
                                "    Ladders [ ]",
                                "    Microwave Antennas [ ]",
                                "  Components",
                                "    Discrete Appurtenances [x]",
                                "    Transmission Lines [x]",
                                "    Ladders [x]",
                                "    Microwave Antennas [x]",
                                "    Guy Cables [x]",
                                "    -",
                                "    ALL Components [x]",
                                "-",
                                "Draw Mode",
                                "  Wireframe [x]",
                                "  Filled [ ]",
                                "Projection",
                                "  Orthographic [x]",
                                "  Perspective [ ]",
                                "-",
                                "Drag Indicator",
                                "  to Mouse Point [ ]",
                                "  to Object Location [x]",
                                "-",
                                "Profile Window",
                                "Plan Window",
                                "Plan View Elevations...",
                                "OpenGL View"};
  EXPECT_EQ(tree, expected);

  // Entry 13 is the one for all components and entries 1 to 5 the single ones. Unticking it has to
  // clear the five marks, hide the objects in the model and take their colour out of the plan down
  // to the last pixel.
  auto* all = w.view->rightClickMenu()->findChild<QAction*>("mnuShowCompApp(13)");
  ASSERT_NE(all, nullptr);
  all->trigger();
  for (int k = 1; k <= 5; ++k)
    EXPECT_FALSE(w.view->rightClickMenu()->findChild<QAction*>(QString("mnuShowCompApp(%1)").arg(k))->isChecked());
  EXPECT_TRUE(w.editor.model().colDiscreteApp.item(1)->isHidden);
  EXPECT_EQ(CountColour(w.view->convas(2)->canvas().image(), Rgb(kApps)), 0);

  // Switching to perspective brings up the camera frame, and its three boxes must already hold the
  // starting position.
  w.view->rightClickMenu()->findChild<QAction*>("mnu3DProjection(2)")->trigger();
  EXPECT_TRUE(w.view->cameraFrame()->isVisible());
  QStringList camera;
  for (int k = 0; k < 3; ++k) camera << w.view->findChild<QLineEdit*>(QString("txtLocation(%1)").arg(k))->text();
  EXPECT_EQ(camera, (QStringList{"0", "-300", "0"}));
  // Triggered twice on purpose: a plain checkable action would lose its mark the second time,
  // while this pair has to work as a choice in which one entry stays marked.
  w.view->rightClickMenu()->findChild<QAction*>("mnuPanPoint(1)")->trigger();
  w.view->rightClickMenu()->findChild<QAction*>("mnuPanPoint(1)")->trigger();
  EXPECT_TRUE(w.view->rightClickMenu()->findChild<QAction*>("mnuPanPoint(1)")->isChecked());
  EXPECT_FALSE(w.view->rightClickMenu()->findChild<QAction*>("mnuPanPoint(2)")->isChecked());
}

TEST(GraphicsWindow, ZoomRectangleAndElevationBandOverTheCanvas) {
  Window w;
  w.openWindow();
  frm3DGraphicsView& v = *w.view;
  v.sideBar()->findChild<QAction*>("zoomrect")->trigger();
  EXPECT_TRUE(v.selectionBar()->actions().front()->isChecked());
  // The hot spot tells the cursors apart here, since each tool brings a cursor with its own.
  EXPECT_EQ(w.profile()->cursor().hotSpot(), QPoint(6, 6));
  // Read before the drag, as the zoom is checked as a ratio to this width.
  const float width = w.profile()->canvas().ScaleWidth;
  w.drag(w.profile(), QPoint(30, 40), QPoint(90, 100));
  // Checked while the button is still down. The drag from (30, 40) to (90, 100) has to show a
  // rectangle 60 pixels each way, starting at the point of the press.
  EXPECT_TRUE(v.selectRect(1)->isVisible());
  EXPECT_NEAR(v.selectRect(1)->geometry().left(), 30, 1);
  EXPECT_NEAR(v.selectRect(1)->geometry().width(), 60, 1);
  EXPECT_NEAR(v.selectRect(1)->geometry().height(), 60, 1);
  QTest::mouseRelease(w.profile(), Qt::LeftButton, {}, QPoint(90, 100));
  EXPECT_FALSE(v.selectRect(1)->isVisible());
  // The drag zooms in by one tenth: a view 100 units wide shows 90 afterwards. The tolerance is a
  // thousandth of the old width.
  EXPECT_NEAR(w.profile()->canvas().ScaleWidth, width * 0.9f, 1e-3 * width);

  v.sideBar()->findChild<QAction*>("selelev")->trigger();
  // Both ends are worked out from elevations, 30 and 10, so the labels can be checked in model
  // units. The drag also goes 40 pixels sideways to give the band a width.
  const QPoint from = w.pixelOf(0, 30), to = w.pixelOf(0, 10);
  w.drag(w.profile(), from, to + QPoint(40, 0));
  QTest::mouseRelease(w.profile(), Qt::LeftButton, {}, to + QPoint(40, 0));
  EXPECT_TRUE(v.elevationLabel(1)->isVisible() && v.elevationLabel(2)->isVisible());
  // A pixel covers a stretch of elevation, so the label can miss 30 by the rounding to a whole
  // pixel.
  EXPECT_NEAR(v.elevationLabel(1)->text().toDouble(), 30, 0.5);
  EXPECT_NEAR(v.elevationLabel(2)->text().toDouble(), 10, 0.5);
  // QRect::right() is the last pixel inside the rectangle: with left 100 and width 50 it is 149.
  // Adding 1 gives the edge, which has to meet the end of the drag.
  EXPECT_EQ(v.elevationLabel(2)->geometry().right() + 1, to.x() + 40);
  ASSERT_TRUE(v.closeBox()->isVisible());
  // The box stands on the upper edge of the band, just outside its right side; bottom() needs the
  // same 1 added as right() above.
  EXPECT_NEAR(v.closeBox()->geometry().bottom() + 1, from.y(), 1);
  EXPECT_NEAR(v.closeBox()->x(), to.x() + 40, 1);
  EXPECT_EQ(v.findChild<QLineEdit*>("txtMaxElev")->text(), v.elevationLabel(1)->text());
  // The redraw left the overlays up.
  EXPECT_TRUE(v.selectRect(1)->isVisible());
  // The close box clears the whole selection: its rectangle, its labels and the limits, which go
  // back to the open range.
  QTest::mouseClick(v.closeBox(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_FALSE(v.closeBox()->isVisible() || v.selectRect(1)->isVisible() || v.elevationLabel(1)->isVisible());
  EXPECT_EQ(v.findChild<QLineEdit*>("txtMinElev")->text(), "-99999");
}

TEST(GraphicsWindow, WheelOverACanvasAndKeysOverTheWholeWindow) {
  Window w;
  w.openWindow();
  frm3DGraphicsView& v = *w.view;
  // The wheel as the window gets it from the control under the pointer, which leaves it.
  auto wheel = [&v](QWidget* over, QPoint at, int delta) {
    // The position is given in the window's own coordinates and on the screen, so the window has
    // to find out for itself which control lies under the pointer.
    const QPoint global = over->mapToGlobal(at);
    QWheelEvent event(v.mapFromGlobal(global), global, {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &event);
  };
  const float width = v.convas(2)->canvas().ScaleWidth;
  // Over the tab page the wheel must not zoom the plan, even though the window receives the event.
  wheel(v.tabs()->widget(0), QPoint(20, 20), 120);
  EXPECT_FLOAT_EQ(v.convas(2)->canvas().ScaleWidth, width);
  QTest::mouseMove(v.convas(2), QPoint(50, 60));
  wheel(v.convas(2), QPoint(50, 60), 120);
  // A delta of 120 is one notch of an ordinary wheel and narrows the view by one hundredth: 100
  // units become 99. The profile's zoom, checked next, stays at 1.
  EXPECT_NEAR(v.convas(2)->canvas().ScaleWidth, width * 0.99f, 1e-4 * width);
  EXPECT_FLOAT_EQ(w.editor.ViewZoom[1], 1);

  // Ctrl+E shows the elevation boxes; Ctrl+F draws filled with the focus in a box, the marks left.
  w.key(Qt::Key_E, Qt::ControlModifier);
  ASSERT_TRUE(v.elevationFrame()->isVisible());
  QLineEdit* box = v.findChild<QLineEdit*>("txtMinElev");
  // With the focus here, key() sends the shortcut to the text box, which has to let it through to
  // the window.
  box->setFocus();
  w.key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(w.editor.IsFilled);
  EXPECT_TRUE(v.rightClickMenu()->findChild<QAction*>("mnuModelFill(1)")->isChecked());
  // A typed band applies when the box loses the focus.
  box->selectAll();
  QTest::keyClicks(box, "20");
  // Moving the focus to the other box is what applies the typed value; typing alone isn't expected
  // to.
  v.findChild<QLineEdit*>("txtMaxElev")->setFocus();
  EXPECT_EQ(w.editor.txtMinElev, "20");
  // An empty list shows that the valid number raised no message.
  EXPECT_EQ(w.prompter.texts(), std::vector<std::string>{});

  // Of the two appurtenances in the plan's window (at 5 and 30) only the one at 30 is left.
  const int one = CountColour(v.convas(2)->canvas().image(), Rgb(kApps));
  EXPECT_GT(one, 20);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "0");
  v.findChild<QLineEdit*>("txtMaxElev")->setFocus();
  // With the lower limit back at 0, both appurtenances are drawn. If one takes 25 pixels, anything
  // from 46 to 54 passes.
  EXPECT_NEAR(CountColour(v.convas(2)->canvas().image(), Rgb(kApps)), 2 * one, 4);
}

// Closed by the window system or by the close box's key Alt+F4, which still works where no window
// manager gives the work-area-sized window a frame.
TEST(GraphicsWindow, ClosingUnloadsTheForm) {
  // Each pass builds its own window and project, because closing unloads the form for good.
  for (const bool byKey : {false, true}) {
    Window w;
    w.openWindow();
    w.view->sideBar()->findChild<QAction*>("pan")->trigger();
    EXPECT_EQ(w.profile()->cursor().hotSpot(), QPoint(10, 8));
    // The view may be deleted while the events run, so the checks after them go through a guarded
    // pointer and not through w.view.
    QPointer<frm3DGraphicsView> view = w.view;
    if (byKey) {
      w.view->activateWindow();
      // A key press needs an active window, and without one the test can't go on.
      ASSERT_TRUE(QTest::qWaitForWindowActive(w.view));
      w.key(Qt::Key_F4, Qt::AltModifier);
    } else {
      w.view->close();
    }
    QApplication::processEvents();
    EXPECT_TRUE(view.isNull() || !view->isVisible()) << "by key " << byKey;
    // If the window is still open the failure has been recorded, and w.view is left set so that
    // the destructor closes it. Otherwise the pointer is cleared on the next line, as it may no
    // longer be valid.
    if (!view.isNull() && view->isVisible()) continue;
    w.view = nullptr;
    // The editor's logic outlives its window, so it must let go of the canvases that went with it,
    // and asking for the unloaded model has to throw.
    EXPECT_EQ(w.editor.canvases, nullptr);
    EXPECT_FALSE(w.editor.FormReady);
    EXPECT_THROW(w.editor.model(), std::exception);
  }
}

}  // namespace

namespace {

TEST(GraphicsWindow, ASelectedObjectTurnsRedAndMovesWithItsIndicator) {
  Window w;
  w.openWindow();
  frm3DGraphicsView& v = *w.view;
  CanvasWidget* plan = v.convas(2);
  const QRgb red = qRgb(255, 0, 0);
  // The origin's mark is red as well, so the selection is judged by how much red is added to this
  // count.
  const int redBefore = CountColour(plan->canvas().image(), red);
  v.selectionBar()->findChild<QAction*>("selectsingle")->trigger();
  EXPECT_EQ(plan->cursor().hotSpot(), QPoint(11, 10));
  // The click is aimed at a model point in the plan and turned into pixels by the canvas itself,
  // so it hits the object at any window size.
  const QPoint at = plan->pixelPoint(0, 4).toPoint();
  QTest::mouseClick(plan, Qt::LeftButton, {}, at);
  // The rest of the test moves the selected object, so it stops here unless exactly one was
  // caught.
  ASSERT_EQ(w.editor.SelObjects.size(), 1u);
  EXPECT_GT(CountColour(plan->canvas().image(), red), redBefore + 20);
  ASSERT_TRUE(v.selectionNavigator()->isVisible());
  EXPECT_EQ(v.findChild<QLabel*>("lblSelObj")->text(), "1 of 1");
  EXPECT_FALSE(v.findChild<QPushButton*>("btnNextObj")->isEnabled());

  // Both bars have an action named "pan". This one belongs to the selection bar and moves the
  // selected objects, whereas the one in the side bar moves the view.
  v.selectionBar()->findChild<QAction*>("pan")->trigger();
  w.drag(plan, at, at + QPoint(20, 0));
  // The distance label and its line exist just for the time of the drag, so they are checked
  // before the release and must be gone after it.
  EXPECT_TRUE(v.rulerLabel(2)->isVisible());
  EXPECT_TRUE(v.rulerLabel(2)->text().startsWith("Dist: "));
  EXPECT_TRUE(v.rulerLine(2)->isVisible());
  // The line runs from the tower axis.
  const QPoint axis = plan->pixelPoint(0, 0).toPoint();
  // One pixel is added on each side because the end of the line is rounded, and a level line has
  // hardly any height for a point to fall in.
  EXPECT_TRUE(v.rulerLine(2)->geometry().adjusted(-1, -1, 1, 1).contains(axis));
  QTest::mouseRelease(plan, Qt::LeftButton, {}, at + QPoint(20, 0));
  EXPECT_FALSE(v.rulerLabel(2)->isVisible() || v.rulerLine(2)->isVisible());
  // Ctrl+U: nothing selected, the picture's red back to the origin's mark.
  w.key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(w.editor.SelObjects.empty());
  // The count has to match exactly, so no trace of the red object may stay in the picture.
  EXPECT_EQ(CountColour(plan->canvas().image(), red), redBefore);
}

// The "Add" tab of the window over a guyed mast in feet, entered as the user enters it.
struct AddTab : Window {
  ScriptedShapeList* list = nullptr;
  AddTab() {
    // Set before the window is opened, so that the form loads for a guyed tower.
    win.PrjTowerType = 1;
    auto shapes = std::make_shared<ScriptedShapeList>();
    // A plain pointer for the test to script answers and read the requests. The view shares
    // ownership of the list, so the pointer must not be used after the view has gone.
    list = shapes.get();
    view = new frm3DGraphicsView(editor, nullptr);
    // The scripted picker goes in before the window opens, so no test reaches the real one.
    view->setShapeList(shapes);
    view->open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    QTabBar* bar = view->tabs()->tabBar();
    // The tab is clicked, not set by index, so the form goes through the same steps as for a user.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  }
  AddPanelsView& add() const { return *view->addPanels(); }
  template <class W>
  W* child(const char* name) const {
    W* found = add().findChild<W*>(name);
    // A function that returns a value can't use an ASSERT macro, so a missing control is reported
    // by name and null is returned to the caller.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

TEST(GraphicsWindow, TheAddTabPlacesThePanelsAtFifteenTwipsAPixel) {
  AddTab t;
  ASSERT_TRUE(t.add().isVisible());
  for (const char* name : {"cbAddApp", "frmMatType", "frmNumofElem", "frmMatDimensions"}) {
    const PanelPlace& p = t.editor.place(name);
    QWidget* shown = t.add().element(name);
    EXPECT_TRUE(shown->isVisible()) << name;
    // Fifteen twips a pixel, whatever the screen's own resolution. The division drops the
    // remainder: a left edge of 130 twips lands on pixel 8.
    EXPECT_EQ(shown->geometry(), QRect(p.Left / 15, p.Top / 15, p.Width / 15, p.Height / 15)) << name;
  }
  EXPECT_FALSE(t.add().element("frmLadder")->isVisible());
  EXPECT_EQ(t.child<QLineEdit>("txtNoElem")->text(), "1");
  EXPECT_EQ(t.child<QGroupBox>("frmMatDimensions")->title(), "Material Dimensions(in)");
  for (int i = 1; i <= 8; ++i) {
    auto* picture = t.child<QLabel>(QString("pbMaterialTypes(%1)").arg(i).toUtf8().constData());
    EXPECT_FALSE(picture->pixmap().isNull()) << i;
    // Each drawing puts something other than white on its picture.
    const QImage image = picture->pixmap().toImage();
    // If every pixel were white the count would equal width times height, so one coloured pixel is
    // enough to pass.
    EXPECT_LT(CountColour(image, qRgb(255, 255, 255)), image.width() * image.height()) << i;
  }
}

TEST(GraphicsWindow, TheAddTabsFieldsFilterKeysAndItsButtonsReachTheForm) {
  AddTab t;
  QLineEdit* count = t.child<QLineEdit>("txtNoElem");
  // Selecting the old text first makes the typed keys replace it.
  count->selectAll();
  QTest::keyClicks(count, "3.5");
  // The field takes whole numbers, so the point is dropped and the digits on either side of it
  // join up.
  EXPECT_EQ(count->text(), "35");
  EXPECT_EQ(t.editor.txtNoElem.Text, "35");
  QLineEdit* height = t.child<QLineEdit>("txtheight");
  height->selectAll();
  QTest::keyClicks(height, "-12.3456");
  // The minus sign is refused, and so is the fourth digit after the point.
  EXPECT_EQ(height->text(), "12.345");

  // A shape picture opens the picker for its shape and shows what was picked.
  t.list->answer = {true, "L2x2x1/4", {2, 2, 0.25f, 0}};
  // The scripted answer carries a name and four sizes. The first, 2, has to arrive in the height
  // box and the third, 0.25, in the web box, and the option under the picture gets marked.
  QTest::mouseClick(t.child<QLabel>("pbMaterialTypes(1)"), Qt::LeftButton);
  EXPECT_EQ(t.list->shapes, std::vector<std::string>{"ANGLE"});
  EXPECT_EQ(height->text(), "2");
  EXPECT_EQ(t.child<QLineEdit>("txtWeb")->text(), "0.25");
  EXPECT_TRUE(t.child<QAbstractButton>("optMatType(1)")->isChecked());
  // A double click (a click, then the second press) is one click: the picker opens once.
  t.list->answer = {};
  QTest::mouseClick(t.child<QLabel>("pbMaterialTypes(2)"), Qt::LeftButton);
  QTest::mouseDClick(t.child<QLabel>("pbMaterialTypes(2)"), Qt::LeftButton);
  // The list keeps each request, so a picker opened twice would show as a second "WIDEFLANGE".
  EXPECT_EQ(t.list->shapes, (std::vector<std::string>{"ANGLE", "WIDEFLANGE"}));
  // So is a double click on the option under a picture, as the system delivers it: press, release,
  // the double-click press, release.
  QAbstractButton* option = t.child<QAbstractButton>("optMatType(3)");
  const QPoint at = option->rect().center();
  QTest::mouseClick(option, Qt::LeftButton, {}, at);
  // The double-click press is sent by hand to follow the exact order of a real double click. An
  // option button would otherwise take the second press and release as a click of its own and open
  // the picker again.
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), option->mapToGlobal(QPointF(at)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(option, &second);
  QTest::mouseRelease(option, Qt::LeftButton, {}, at);
  EXPECT_EQ(t.list->shapes, (std::vector<std::string>{"ANGLE", "WIDEFLANGE", "T"}));

  // The ladder: unchecking the rungs hides their fields; its button goes to the material panel.
  QComboBox* items = t.add().itemBox();
  // The entry is reached with the Down key, as a user would reach it, so the form gets each change
  // of selection on the way. The loop ends only at "Ladder", which therefore has to be in the list
  // below the starting entry.
  items->setFocus();
  while (items->currentText() != "Ladder") QTest::keyClick(items, Qt::Key_Down);
  ASSERT_TRUE(t.add().element("frmLadder")->isVisible());
  QLineEdit* width = t.child<QLineEdit>("txtRungWidth");
  EXPECT_TRUE(width->isVisible());
  QTest::mouseClick(t.child<QCheckBox>("chkLdrComp(1)"), Qt::LeftButton);
  EXPECT_FALSE(width->isVisible());
  // The label has to go with its box.
  EXPECT_FALSE(t.add().element("lblRungWidth")->isVisible());
  EXPECT_EQ(t.child<QComboBox>("cmbRailMat")->count(), 1);
  // A type added while the properties were in front is offered on the way back.
  QTabBar* bar = t.view->tabs()->tabBar();
  // The type is added while another tab is in front, so the list can pick it up only on the way
  // back. It then holds two entries, and the chosen one is still the first.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  auto type = std::make_shared<clsMaterialTypes>();
  type->MatId = 20;
  t.editor.model().colMaterialTypes.Add(type, "20");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(t.child<QComboBox>("cmbRailMat")->count(), 2);
  EXPECT_EQ(t.child<QComboBox>("cmbRailMat")->currentIndex(), 0);
  QTest::mouseClick(t.child<QPushButton>("cmdNewMat(1)"), Qt::LeftButton);
  EXPECT_EQ(items->currentText(), "Material");
  EXPECT_EQ(t.editor.PrevAddAppIndex, 5);
  EXPECT_TRUE(t.add().element("frmMatType")->isVisible());
}

}  // namespace

namespace {

// The buttons under the property grid: the Apply toggle shows its frame and list, whose ticks
// reach the form; Save model follows the selection; Delete takes the selected appurtenance away.
TEST(GraphicsWindow, DeleteApplyAndSaveModelButtons) {
  Window w;
  w.openWindow();
  frm3DGraphicsView& v = *w.view;
  auto* apply = v.findChild<QPushButton*>("cmdApply");
  auto* frame = v.findChild<QWidget*>("frmApplyChanges");
  auto* list = v.findChild<QListWidget*>("lvApplyChanges");
  auto* save = v.findChild<QPushButton*>("cmdSaveModel");
  // All four controls are used through plain pointers below, so a missing one ends the test here.
  ASSERT_TRUE(apply && frame && list && save);
  EXPECT_EQ(apply->toolTip(), "Apply changes to TORVALEER tables");
  EXPECT_FALSE(frame->isVisible());
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_TRUE(apply->isChecked());
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(list->count(), 4);  // a self-supporting tower
  EXPECT_EQ(list->item(3)->text(), "Microwave Antennas");
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  list->item(0)->setCheckState(Qt::Unchecked);
  // A row's tick has to reach the entry with the same index in the form's own list, which is where
  // the logic looks it up.
  EXPECT_FALSE(w.editor.lvApplyChanges[0].checked);
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_FALSE(frame->isVisible());

  EXPECT_FALSE(save->isEnabled());
  // The marks are set straight in the model, past the window. The form therefore has to gather its
  // selection again and the window has to refresh before the button can follow.
  for (const auto& app : w.editor.model().colDiscreteApp) app->Selected = true;
  w.editor.reloadSelection();
  v.showState();
  EXPECT_TRUE(save->isEnabled());
  // These two lose their marks again and so must survive the deletion, which is why two objects
  // are left in the end.
  w.editor.model().colDiscreteApp.item(1)->Selected = false;
  w.editor.model().colDiscreteApp.item(2)->Selected = false;
  // The answer has to be ready before the click, because Delete asks for confirmation while the
  // click is still being handled.
  w.prompter.answerQuestion(PromptAnswer::Yes);
  QTest::mouseClick(v.findChild<QPushButton*>("cmdDelete"), Qt::LeftButton);
  EXPECT_EQ(w.editor.model().colDiscreteApp.Count(), 2);
  EXPECT_TRUE(w.editor.SelObjects.empty());
  // With the selected objects gone the selection is empty, so the button is disabled again without
  // a call to showState here.
  EXPECT_FALSE(save->isEnabled());
}

}  // namespace
