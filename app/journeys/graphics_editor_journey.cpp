// The 3-D editor from the toolbar: the typed guyed mast with a ladder and a dish shown in the
// "Graphics" window, a pan drag on the profile, the dish selected in the plan and shown in the
// property grid, and the editor closed with its project window; the "Add" tab's ladder panel
// with the project's materials, and a ladder's width typed into the grid.
#include "guyed_mast.h"

#include "add_panels_view.h"
#include "canvas_widget.h"
#include "editor_steps.h"
#include "graphics_editor.h"
#include "graphics_editor_view.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The pixels other than white in the picture's rows from top to bottom, within columns of x.
int Drawn(const QImage& image, int x0, int x1, int top, int bottom) {
  int n = 0;
  for (int x = x0; x <= x1; ++x)
    for (int y = top; y <= bottom; ++y) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(GraphicsEditorJourney, TheToolbarOpensTheTowerAndAPanDragMovesIt) {
  Journey j;
  QToolButton* editorButton = Journey::ToolbarButton(j.view(), "3-D Editor");
  ASSERT_NE(editorButton, nullptr);
  EXPECT_FALSE(editorButton->isEnabled());
  frmPelmora* made = TypedGuyedMast(j, "Mast G");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = {
      {"DISCRETE APPURTENANCES", {}, {{2, "0"}}},  // material 0: drawn as its axis
      {"LADDER GEOMETRY", {}, {{1, "2"}, {2, "16"}, {3, "18"}, {4, "12"}, {5, "1.5"}, {6, "60"}, {7, "1.5"}, {8, "60"}}},
      {"MICROWAVE PARABOLIC ANTENNAS", {}, {{1, "STD"}, {2, "15"}, {3, "90"}, {4, "4"}, {5, "3"}, {6, "180"}}},
  };
  TypeRows(j, *made, rows);
  ASSERT_TRUE(editorButton->isEnabled());
  const size_t told = j.prompter.texts().size();
  QTest::mouseClick(editorButton, Qt::LeftButton);

  QPointer<frm3DGraphicsView> editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->windowTitle(), "Graphics");
  EXPECT_EQ(j.prompter.texts().size(), told) << j.prompter.texts().back();
  CanvasWidget* profile = editor->convas(1);
  // The mast, 0 to 20 and 4 wide, stands on x = 0 from the profile's bottom edge to its top (the
  // highest point): its legs lie within the columns about the middle in the lowest and the
  // highest tenth.
  const QImage& shown = profile->canvas().image();
  const int mid = shown.width() / 2, h = shown.height(), legs = int(2.5 * shown.width() / profile->canvas().ScaleWidth);
  EXPECT_GT(Drawn(shown, mid - legs, mid + legs, h - h / 10, h - 2), h / 10);
  EXPECT_GT(Drawn(shown, mid - legs, mid + legs, 1, h / 10), h / 10);

  auto* side = editor->findChild<QToolBar*>("tlbSide");
  ASSERT_NE(side, nullptr);
  QAction* pan = side->findChild<QAction*>("pan");
  ASSERT_NE(pan, nullptr);
  QTest::mouseClick(side->widgetForAction(pan), Qt::LeftButton);
  ASSERT_EQ(editor->findChild<QToolBar*>("tlbSide")->actions().at(1)->isChecked(), true);
  const QImage before = profile->canvas().image();
  const QPoint from(profile->width() / 2, profile->height() / 2), to = from + QPoint(-30, 0);
  QTest::mousePress(profile, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, profile->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(profile, &move);
  QTest::mouseRelease(profile, Qt::LeftButton, {}, to);
  // The drawing moved with the cursor: away from the ruler at the left edge, each pixel now
  // stands 30 columns left of where it stood.
  const QImage after = profile->canvas().image();
  int same = 0, moved = 0, all = 0;
  for (int x = 90; x + 1 < before.width(); ++x)
    for (int y = 1; y + 1 < before.height(); ++y) {
      if (before.pixel(x, y) == qRgb(255, 255, 255)) continue;
      ++all;
      same += after.pixel(x, y) == before.pixel(x, y);
      moved += after.pixel(x - 30, y) == before.pixel(x, y);
    }
  ASSERT_GT(all, 100);
  EXPECT_GT(moved, all * 9 / 10);  // the lines fall on the pixels again, give or take one
  EXPECT_LT(same, all / 2);

  // "Select single object", then a click on the dish (3 south of the axis) in the plan view, a few
  // pixels into its bowl, which opens east of that point: it is drawn red and the property grid
  // shows it.
  CanvasWidget* plan = editor->convas(2);
  const QPoint dish = plan->pixelPoint(0, -3).toPoint() + QPoint(3, 0);
  const QImage unselected = plan->canvas().image();
  QToolBar* selection = editor->selectionBar();
  QTest::mouseClick(selection->widgetForAction(selection->findChild<QAction*>("selectsingle")), Qt::LeftButton);
  QTest::mouseClick(plan, Qt::LeftButton, {}, dish);
  const QImage selected = plan->canvas().image();
  int turnedRed = 0;
  for (int x = std::max(0, dish.x() - 60); x < std::min(selected.width(), dish.x() + 60); ++x)
    for (int y = std::max(0, dish.y() - 60); y < std::min(selected.height(), dish.y() + 60); ++y)
      turnedRed += selected.pixel(x, y) == qRgb(255, 0, 0) && unselected.pixel(x, y) != qRgb(255, 0, 0);
  EXPECT_GT(turnedRed, 50);
  PropertyGridView* grid = editor->propertyGrid();
  ASSERT_TRUE(grid->isVisible());
  QTreeWidgetItem* type = grid->rowItem("Key1", "Apprt. Type");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->text(1), "Microwave Antenna");
  EXPECT_FALSE(type->isHidden());
  EXPECT_EQ(grid->rowItem("Key2", "Type")->text(1), "STD");
  EXPECT_EQ(editor->findChild<QLabel*>("lblSelObj")->text(), "1 of 1");
  // The local origin stands on the "3D Rotation" tab.
  QTabBar* tabBar = editor->tabs()->tabBar();
  QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(2).center());
  EXPECT_TRUE(editor->locOriginGrid()->isVisible());
  EXPECT_NE(editor->locOriginGrid()->rowItem("Key1", "North"), nullptr);
  QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());

  // The editor covers the work area and opened with the keyboard: its close box's key leaves it
  // without a window manager's frame, and the toolbar opens it again.
  ASSERT_TRUE(Journey::WaitUntil([&] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
  // The key as the window system hands it to the window with the keyboard.
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
  QTest::mouseClick(editorButton, Qt::LeftButton);
  editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->isVisible());

  j.prompter.answerQuestion(PromptAnswer::No);  // not saved
  j.RunMenu("mnuWindowClose");
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
}

TEST(GraphicsEditorJourney, TheLadderPanelOffersTheMaterialsAndAWidthTypedInTheGridRedrawsTheLadder) {
  Journey j;
  // The checked mast has a material type and an appurtenance of type "#MT1".
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast L");
  ASSERT_NE(made, nullptr);
  std::vector<TypedRow> rows = {
      {"LADDER GEOMETRY", {}, {{1, "2"}, {2, "16"}, {3, "18"}, {4, "12"}, {5, "1.5"}, {6, "60"}, {7, "1.5"},
                               {8, "60"}, {10, "1"}, {11, "1"}, {12, "1"}}},
  };
  TypeRows(j, *made, rows);
  const size_t told = j.prompter.texts().size();
  QTest::mouseClick(Journey::ToolbarButton(j.view(), "3-D Editor"), Qt::LeftButton);
  QPointer<frm3DGraphicsView> editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  ASSERT_TRUE(editor);
  EXPECT_EQ(j.prompter.texts().size(), told) << "the editor loads without a word";

  // The "Add" tab shows the material panel first; the item box switches to the ladder's.
  QTabBar* tabs = editor->tabs()->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  ASSERT_EQ(editor->tabs()->currentIndex(), 1);
  AddPanelsView* add = editor->addPanels();
  ASSERT_TRUE(add->isVisible());
  EXPECT_TRUE(add->element("frmMatType")->isVisible());
  QComboBox* items = add->itemBox();
  EXPECT_EQ(items->count(), 8);
  items->setFocus();
  while (items->currentText() != "Ladder" && items->currentIndex() + 1 < items->count())
    QTest::keyClick(items, Qt::Key_Down);
  ASSERT_EQ(items->currentText(), "Ladder");
  EXPECT_TRUE(add->element("frmLadder")->isVisible());
  EXPECT_TRUE(add->element("frmElevations")->isVisible());
  EXPECT_FALSE(add->element("frmMatType")->isVisible());
  for (const char* name : {"cmbRailMat", "cmbRungMat", "cmbSRailMat"}) {
    auto* list = add->findChild<QComboBox*>(name);
    ASSERT_NE(list, nullptr) << name;
    EXPECT_TRUE(list->isVisible()) << name;
    ASSERT_EQ(list->count(), 1) << name;
    EXPECT_EQ(list->currentIndex(), 0) << name;
    EXPECT_TRUE(list->currentText().startsWith("1- ")) << name;
  }

  // Back on the properties: the ladder picked in the plan, its width typed into the grid.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  QToolBar* selection = editor->selectionBar();
  QTest::mouseClick(selection->widgetForAction(selection->findChild<QAction*>("selectsingle")), Qt::LeftButton);
  CanvasWidget* plan = editor->convas(2);
  const QPoint ladder = plan->pixelPoint(float(1.5 * std::sin(M_PI / 3)), float(1.5 * std::cos(M_PI / 3))).toPoint();
  QTest::mouseClick(plan, Qt::LeftButton, {}, ladder);
  PropertyGridView* grid = editor->propertyGrid();
  QTreeWidgetItem* type = grid->rowItem("Key1", "Apprt. Type");
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(type->text(1), "Ladder Geometry");
  const QImage before = plan->canvas().image();
  TypeIntoPropertyRow(*grid, "Key2", "Width(in)", "48");
  ASSERT_EQ(editor->form().model().colLadders.Count(), 1);
  EXPECT_FLOAT_EQ(editor->form().model().colLadders.item(1)->rugwidth, 48);
  EXPECT_EQ(grid->rowItem("Key2", "Width(in)")->text(1), "48");
  // The ladder, drawn selected, now spans 4 ft across instead of 1.5: more of it in the plan.
  const QImage after = plan->canvas().image();
  const int reach = int(std::lround(3 * plan->width() / std::fabs(plan->canvas().ScaleWidth)));
  auto red = [&](const QImage& image) {
    int n = 0;
    for (int x = std::max(0, ladder.x() - reach); x < std::min(image.width(), ladder.x() + reach); ++x)
      for (int y = std::max(0, ladder.y() - reach); y < std::min(image.height(), ladder.y() + reach); ++y)
        n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
  };
  EXPECT_GT(red(before), 0);
  EXPECT_GT(red(after), red(before) * 3 / 2);
  EXPECT_EQ(j.prompter.texts().size(), told);

  j.prompter.answerQuestion(PromptAnswer::No);  // not saved
  j.RunMenu("mnuWindowClose");
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
}

}  // namespace
