// The 3-D editor's satellite windows through their ways in, on the real main window offscreen:
// the profile and the plan window from the right-click menu, the plan-view elevations typed and
// confirmed, the magnifier opened by its button and closed by the next tool, no way in to the tower
// wizard, the OpenGL view and its properties; closing the project closes them all.
#include "guyed_mast.h"

#include "canvas_widget.h"
#include "editor_satellites.h"
#include "graphics_editor_view.h"
#include "opengl_view_window.h"
#include "property_grid_view.h"
#include "satellite_dialogs_view.h"
#include "tool_windows_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

int NotWhite(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

// A right click on the editor's plan canvas, then a click on the menu's item.
void ChooseFromRightClickMenu(frm3DGraphicsView& editor, const char* item) {
  CanvasWidget* plan = editor.convas(2);
  QTest::mouseClick(plan, Qt::RightButton, {}, QPoint(plan->width() / 3, plan->height() / 3));
  QMenu* menu = editor.rightClickMenu();
  ASSERT_TRUE(Journey::WaitUntil([&] { return menu->isVisible(); })) << item;
  QAction* action = menu->findChild<QAction*>(item);
  ASSERT_NE(action, nullptr) << item;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  EXPECT_TRUE(Journey::WaitUntil([&] { return !menu->isVisible(); })) << item;
}

TEST(GraphicsEditorWindowsJourney, EachWayInShowsItsWindow) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, "Mast W");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = {
      {"MICROWAVE PARABOLIC ANTENNAS", {}, {{1, "HP"}, {2, "15"}, {3, "90"}, {4, "6"}, {5, "3"}, {6, "180"}}},
  };
  TypeRows(j, *made, rows);
  QTest::mouseClick(Journey::ToolbarButton(j.view(), "3-D Editor"), Qt::LeftButton);
  QPointer<frm3DGraphicsView> editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  ASSERT_TRUE(editor);
  EditorSatellites& satellites = editor->satellites();

  // The profile and the plan window show the editor's pictures.
  ChooseFromRightClickMenu(*editor, "mnuProfileWindow");
  QPointer<frm3DToolWindowView> profile = satellites.toolWindow(1);
  ASSERT_TRUE(profile);
  EXPECT_TRUE(profile->isVisible());
  ASSERT_TRUE(Journey::WaitUntil([&] { return NotWhite(profile->convas()->canvas().image()) > 100; }));
  ChooseFromRightClickMenu(*editor, "mnuPlanWindow");
  QPointer<frm3DToolWindowView> plan = satellites.toolWindow(2);
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->isVisible());
  EXPECT_GT(NotWhite(plan->convas()->canvas().image()), 100);

  // Plan View Elevations: typed and confirmed, the editor's range.
  ChooseFromRightClickMenu(*editor, "mnuPlanViewElev");
  auto* elevations = editor->findChild<dlgPlanViewElevView*>();
  ASSERT_NE(elevations, nullptr);
  EXPECT_TRUE(elevations->isVisible());
  elevations->bottom()->selectAll();
  QTest::keyClicks(elevations->bottom(), "10");
  elevations->top()->selectAll();
  QTest::keyClicks(elevations->top(), "20");
  QTest::mouseClick(elevations->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor->findChild<QLineEdit*>("txtMinElev")->text() == "10"; }));
  EXPECT_EQ(editor->findChild<QLineEdit*>("txtMaxElev")->text(), "20");

  // The magnifier opens on its button and the next tool closes it.
  QToolBar* side = editor->sideBar();
  QTest::mouseClick(side->widgetForAction(side->findChild<QAction*>("magnify")), Qt::LeftButton);
  QPointer<dlgMagCoordsView> magnifier = satellites.magnifier();
  ASSERT_TRUE(magnifier);
  EXPECT_TRUE(magnifier->isVisible());
  QTest::mouseClick(side->widgetForAction(side->findChild<QAction*>("pointer")), Qt::LeftButton);
  EXPECT_TRUE(Journey::WaitUntil([&] { return magnifier.isNull(); }));

  // The Properties tab shows no wizard button.
  QPushButton* wizardButton = editor->tabs()->widget(0)->findChild<QPushButton*>("cmdWizard");
  ASSERT_NE(wizardButton, nullptr);
  EXPECT_FALSE(wizardButton->isVisible());

  // The OpenGL view and its Properties from its own right-click menu.
  ChooseFromRightClickMenu(*editor, "mnuOpenGLView");
  QPointer<OpenGLViewWindow> gl = satellites.openGLView();
  ASSERT_TRUE(gl);
  EXPECT_TRUE(gl->isVisible());
  EXPECT_EQ(gl->windowTitle(), "OpenGL View");
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20), gl->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(gl, &rightClick);
  QMenu* glMenu = gl->contextMenu();
  ASSERT_TRUE(Journey::WaitUntil([&] { return glMenu->isVisible(); }));
  QTest::mouseClick(glMenu, Qt::LeftButton, {}, glMenu->actionGeometry(glMenu->actions().front()).center());
  QPointer<dlgOpenGLPSView> sheet = gl->properties();
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_NE(sheet->sheet()->rowItem("Colors", "Mast"), nullptr);
  EXPECT_NE(sheet->sheet()->rowItem("Hide & Show", "Microwave Antennas "), nullptr);

  // The project closed: the editor and every window of it go.
  j.prompter.answerQuestion(PromptAnswer::No);
  j.RunMenu("mnuWindowClose");
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull() && profile.isNull() && plan.isNull() && gl.isNull(); }));
}

}  // namespace

// The 3-D editor, opened from the toolbar, fits the screen with its frame, and its buttons under the
// property grid show whole on it: Apply Changes, then with it pressed the frame's Apply; so does every
// other window on the screen then.
TEST(GraphicsEditorWindowsJourney, TheEditorRealInputFitsTheScreenWithItsButtonsWhole) {
  Journey j;
  ASSERT_NE(TypedGuyedMast(j, "Mast S"), nullptr);
  QTest::mouseClick(Journey::ToolbarButton(j.view(), "3-D Editor"), Qt::LeftButton);
  QPointer<frm3DGraphicsView> editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(Journey::WaitUntil([&] { return Journey::OnScreen(editor); }));
  const QRect screen = editor->QWidget::screen()->availableGeometry();
  // The window manager's frame is known once it has framed the window.
  EXPECT_TRUE(Journey::WaitUntil([&] { return screen.contains(editor->frameGeometry()); }, 3000))
      << "a frame of " << editor->frameGeometry().width() << " x " << editor->frameGeometry().height() << " at "
      << editor->frameGeometry().y() << " on a screen of " << screen.width() << " x " << screen.height();
  const auto shownWhole = [&](const char* name) {
    auto* button = editor->findChild<QPushButton*>(name);
    if (!button || !button->isVisible()) return false;
    const QRect inWindow(button->mapTo(editor.data(), QPoint(0, 0)), button->size());
    return editor->rect().contains(inWindow) && screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())) &&
           !button->visibleRegion().isEmpty() && button->visibleRegion().boundingRect() == button->rect();
  };
  EXPECT_TRUE(shownWhole("cmdApply"));
  auto* apply = editor->findChild<QPushButton*>("cmdApply");
  ASSERT_NE(apply, nullptr);
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_TRUE(Journey::WaitUntil([&] { return shownWhole("cmdApplyChanges"); }, 2000));
  // The main window beneath fits as well.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->windowTitle().toStdString();
    }
  }
}
