// The 3-D editor's changes reaching the project: on a checked guyed mast with a ladder, the ladder
// selected in the profile, deleted, and Apply pressed: the project window's "LADDER GEOMETRY"
// grid loses the row and the table tree's icon follows; a ladder added on the "Add" tab reaches
// the table and goes again; a ladder without a safety rail, shown and applied, adds no material
// type and the mast still passes Check Data.
#include "guyed_mast.h"

#include "add_panels_view.h"
#include "canvas_widget.h"
#include "editor_steps.h"
#include "graphics_editor_view.h"
#include "pelmora_view.h"
#include "table_flags.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The icon of the project-wide table's node in the window's tree.
std::string Icon(frmPelmora& win, const QString& title) {
  const std::int32_t node = GetNodeIDByTbl(win, title.toStdString(), 0);
  return node == 0 ? std::string() : win.tvTables.Item(node).Image;
}

// The picture the tree on screen shows for the table's node.
QImage ShownIcon(Journey& j, frmPelmora& win, const QString& title) {
  const auto items = j.ViewOf(win)->Tree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
  return items.isEmpty() ? QImage() : items.front()->icon(0).pixmap(16, 16).toImage();
}

// The picture of the icon on screen for a status ("grey", "green"): that of a table node showing it.
QImage ShownStatus(Journey& j, frmPelmora& win, const std::string& status) {
  for (QTreeWidgetItem* item : j.ViewOf(win)->Tree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
    if (item->text(0) != "LADDER GEOMETRY" && Icon(win, item->text(0)) == status)
      return item->icon(0).pixmap(16, 16).toImage();
  return QImage();
}

// Apply down, then the frame's Apply: what the user was told.
std::vector<std::string> ApplyAll(Journey& j, frm3DGraphicsView& editor) {
  auto* toggle = editor.findChild<QPushButton*>("cmdApply");
  if (!toggle->isChecked()) QTest::mouseClick(toggle, Qt::LeftButton);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(editor.findChild<QPushButton*>("cmdApplyChanges"), Qt::LeftButton);
  return j.ToldSince(mark);
}

// The ladder 1.5 out at 60 degrees with rails and rungs of the mast's one section and no safety
// rail, typed into the mast's table.
void TypeLadder(Journey& j, frmPelmora& win) {
  std::vector<TypedRow> ladder = {
      {"LADDER GEOMETRY", {}, {{1, "2"}, {2, "16"}, {3, "18"}, {4, "12"}, {5, "1.5"}, {6, "60"}, {7, "1.5"}, {8, "60"}, {10, "1"}, {11, "1"}}}};
  TypeRows(j, win, ladder);
}

// The ladder picked at elevation 9 in the editor's profile: the one selected object.
void PickLadder(frm3DGraphicsView& editor) {
  QToolBar* selection = editor.selectionBar();
  QTest::mouseClick(selection->widgetForAction(selection->findChild<QAction*>("selectsingle")), Qt::LeftButton);
  CanvasWidget* profile = editor.convas(1);
  QTest::mouseClick(profile, Qt::LeftButton, {}, profile->pixelPoint(1.5f * 0.866f, 9).toPoint());
}

TEST(EditorWriteBackJourney, ALadderDeletedInTheEditorLeavesTheTableOnApply) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast W");
  ASSERT_NE(made, nullptr);
  TypeLadder(j, *made);
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  ASSERT_TRUE(editor);
  PickLadder(*editor);
  ASSERT_EQ(editor->findChild<QLabel*>("lblSelObj")->text(), "1 of 1");
  EXPECT_EQ(editor->propertyGrid()->rowItem("Key1", "Apprt. Type")->text(1), "Ladder Geometry");

  // Apply with nothing changed writes the row again: the tree shows the checked table.
  std::vector<std::string> told = ApplyAll(j, *editor);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "All changes are applied.");
  EXPECT_EQ(Icon(*made, "LADDER GEOMETRY"), "green");
  EXPECT_EQ(ShownIcon(j, *made, "LADDER GEOMETRY"), ShownStatus(j, *made, "green"));

  j.AnswerNext(PromptAnswer::Yes);
  QTest::mouseClick(editor->findChild<QPushButton*>("cmdDelete"), Qt::LeftButton);
  EXPECT_EQ(j.prompter.prompts().back().text, "Do you want to delete all selected items?");
  EXPECT_TRUE(editor->findChild<QLabel*>("lblSelObj")->text().isEmpty());
  told = ApplyAll(j, *editor);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "All changes are applied.");
  // The table holds no row now: its node turned grey, and its grid shows the empty row.
  EXPECT_EQ(Icon(*made, "LADDER GEOMETRY"), "grey");
  const QImage grey = ShownStatus(j, *made, "grey");
  EXPECT_FALSE(grey.isNull());
  EXPECT_EQ(ShownIcon(j, *made, "LADDER GEOMETRY"), grey);
  j.PickNode(*made, "LADDER GEOMETRY");
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  for (int col = 1; col <= 8; ++col) EXPECT_TRUE(Journey::CellText(*grid, first, col).isEmpty()) << col;

  editor->close();
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
}

// A ladder without a safety rail, shown in the property list and applied: the project keeps its
// one material type and still passes Check Data.
TEST(EditorWriteBackJourney, ALadderWithoutASafetyRailAddsNoMaterialOnApply) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast R");
  ASSERT_NE(made, nullptr);
  TypeLadder(j, *made);
  const std::vector<std::string> passed{"Data check is complete"};
  std::size_t mark = j.Mark();
  j.RunMenu("mnuCheckData");
  ASSERT_EQ(j.ToldSince(mark), passed);
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  ASSERT_TRUE(editor);
  PickLadder(*editor);
  ASSERT_EQ(editor->findChild<QLabel*>("lblSelObj")->text(), "1 of 1");
  // The empty rail shows as no material.
  EXPECT_EQ(editor->propertyGrid()->rowItem("Key8", "ID")->text(1), "0");
  const std::vector<std::string> told = ApplyAll(j, *editor);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "All changes are applied.");
  editor->close();
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));

  j.PickNode(*made, "MATERIAL TYPES");
  WorkbookView* types = j.ShownGrid(*made);
  ASSERT_NE(types, nullptr);
  const int first = Journey::FirstDataRow(*types);
  EXPECT_EQ(Journey::CellText(*types, first, 1).trimmed(), "ANGLE");
  EXPECT_TRUE(Journey::CellText(*types, first + 1, 1).trimmed().isEmpty())
      << Journey::CellText(*types, first + 1, 1).toStdString();
  mark = j.Mark();
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(j.ToldSince(mark), passed);
}

// The whole way of a new ladder: added on the "Add" tab from 0 to 10, Done, Apply: the project
// window's grid shows its row and the tree its checked table; deleted and applied again: gone.
TEST(EditorWriteBackJourney, ALadderAddedInTheEditorReachesTheTableAndGoesAgain) {
  Journey j;
  frmPelmora* made = CheckedGuyedMast(j, j.root() / "Masts", "Mast N");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Icon(*made, "LADDER GEOMETRY"), "grey");
  QPointer<frm3DGraphicsView> editor = OpenEditor(j);
  ASSERT_TRUE(editor);

  QTabBar* tabs = editor->tabs()->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  AddPanelsView* add = editor->addPanels();
  QComboBox* items = add->itemBox();
  items->setFocus();
  while (items->currentText() != "Ladder" && items->currentIndex() + 1 < items->count())
    QTest::keyClick(items, Qt::Key_Down);
  ASSERT_EQ(items->currentText(), "Ladder");
  auto type = [&](const char* name, const char* text) {
    auto* box = add->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
  };
  // Both elevations 0: Done says so and makes nothing.
  type("txtBotElev", "0");
  type("txtTopElev", "0");
  QTest::mouseClick(add->doneButton(), Qt::LeftButton);
  EXPECT_EQ(j.prompter.texts().back(), "Please input Bottom and Top elevations.");
  type("txtTopElev", "10");
  type("txtRungWidth", "18");
  type("txtRungDist", "12");
  QTest::mouseClick(add->doneButton(), Qt::LeftButton);
  EXPECT_EQ(j.prompter.texts().back(), "New Ladder successfully added.");
  EXPECT_EQ(editor->findChild<QLabel*>("lblSelObj")->text(), "1 of 1");

  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  std::vector<std::string> told = ApplyAll(j, *editor);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "All changes are applied.");
  const std::string checked = Icon(*made, "LADDER GEOMETRY");
  EXPECT_NE(checked, "grey");
  EXPECT_EQ(ShownIcon(j, *made, "LADDER GEOMETRY"), ShownStatus(j, *made, checked));
  j.PickNode(*made, "LADDER GEOMETRY");
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int first = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, first, 1), "0.00");
  EXPECT_EQ(Journey::CellText(*grid, first, 2), "10.00");
  EXPECT_EQ(Journey::CellText(*grid, first, 3), "18.0");

  // The new ladder is still selected: Delete, Apply, and the row is gone.
  j.AnswerNext(PromptAnswer::Yes);
  QTest::mouseClick(editor->findChild<QPushButton*>("cmdDelete"), Qt::LeftButton);
  told = ApplyAll(j, *editor);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), "All changes are applied.");
  EXPECT_EQ(Icon(*made, "LADDER GEOMETRY"), "grey");
  EXPECT_EQ(ShownIcon(j, *made, "LADDER GEOMETRY"), ShownStatus(j, *made, "grey"));
  EXPECT_TRUE(Journey::CellText(*grid, first, 1).isEmpty());
  EXPECT_TRUE(Journey::CellText(*grid, first, 2).isEmpty());

  editor->close();
  EXPECT_TRUE(Journey::WaitUntil([&] { return editor.isNull(); }));
}

}  // namespace
