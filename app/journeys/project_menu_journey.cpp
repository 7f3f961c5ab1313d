// Project menu commands of a guyed mast as a new user meets them: Change Polar to Offset turns an
// appurtenance's position into face and leg offsets and back, and the supporting building's drawing
// comes beside the tree with its table and goes with another table.
#include "guyed_mast.h"

#include "pelmora_view.h"
#include "support_building_view.h"
#include "twips_per_pixel.h"

#include <QAction>
#include <QApplication>
#include <QTreeWidget>

namespace {

QString Caption(Journey& j, const char* item) {
  const QAction* action = j.view().action(item);
  return action ? action->text() : QString();
}

dlgSupportBuildingView* BuildingShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = dynamic_cast<dlgSupportBuildingView*>(w); v && v->isVisible()) return v;
  return nullptr;
}

}  // namespace

// A 3-legged mast 4 ft wide (true azimuth 0) with an appurtenance 4 ft out at azimuth 60, the
// middle of face 1. Offsets worked by hand: the face normal is 60, so the face offset is
// R cos(60 - 60) - w / (2 sqrt 3) = 4 - 4 / 3.4641 = 2.8453 -> 2.85; along the face
// l = R sin 0 - w/2 = -2 from the lower leg and m = -l - w = -2 from the upper one; with |m| = |l| the
// upper leg (azimuth 120) is taken, offset -2.
TEST(ProjectMenuJourney, ChangePolarToOffsetConvertsARowAndBack) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast P");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  std::vector<TypedRow> rows = {
      {"LATTICE MAST GEOMETRY", {}, {{1, "A"}, {2, "3"}, {3, "1"}, {4, "0"}, {5, "20"}, {6, "4"}, {7, "4"}, {8, "10"}}},
      {"DISCRETE APPURTENANCES", {}, {{1, "18"}, {3, "4"}, {4, "4"}, {5, "60"}}},
  };
  TypeRows(j, win, rows);
  ASSERT_EQ(Caption(j, "mnuFileAppOffset"), "Change Polar to Offset");
  j.RunMenu("mnuFileAppOffset");
  EXPECT_EQ(Caption(j, "mnuFileAppOffset"), "Change Offset to Polar");
  ASSERT_TRUE(j.TreeTexts(win).contains("DISCRETE APPURTENANCES OFFSET"));
  EXPECT_FALSE(win.Flags.WasSaved) << "the project counts as changed";

  j.PickNode(win, "DISCRETE APPURTENANCES OFFSET");
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  int row = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, row, 1), "18.00");
  EXPECT_EQ(Journey::CellText(*grid, row, 4), "60.0");   // face azimuth
  EXPECT_EQ(Journey::CellText(*grid, row, 5), "2.85");   // face offset
  EXPECT_EQ(Journey::CellText(*grid, row, 6), "120.0");  // leg azimuth
  EXPECT_EQ(Journey::CellText(*grid, row, 7), "-2.00");  // leg offset

  j.RunMenu("mnuFileAppOffset");
  EXPECT_EQ(Caption(j, "mnuFileAppOffset"), "Change Polar to Offset");
  j.PickNode(win, "DISCRETE APPURTENANCES");
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  row = Journey::FirstDataRow(*grid);
  EXPECT_EQ(Journey::CellText(*grid, row, 4), "4.00");
  EXPECT_EQ(Journey::CellText(*grid, row, 5), "60.0");
}

// Standard H has the supporting building table.
TEST(ProjectMenuJourney, TheSupportingBuildingDrawingComesWithItsTable) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("H"), "Mast S", 1, 0);
  ASSERT_NE(made, nullptr);
  const std::size_t mark = j.Mark();
  j.PickNode(*made, "SUPPORTING BUILDING", "1-\"A\"");
  ASSERT_TRUE(Journey::WaitUntil([] { return BuildingShown() != nullptr; })) << "the drawing did not come";
  dlgSupportBuildingView* shown = BuildingShown();
  ASSERT_NE(shown->picDiagram()->pixmap().isNull(), true);
  // Beside the tree: its left edge at the splitter bar's right edge.
  frmPelmoraView* view = j.ViewOf(*made);
  const int barRight = (view->picSplitRect().Left + view->picSplitRect().Width) / kTwipsPerPixel;
  EXPECT_EQ(shown->x(), view->mapToGlobal(QPoint(barRight, 0)).x());
  j.PickNode(*made, "WIND LOADING", "1-\"A\"");
  EXPECT_TRUE(Journey::WaitUntil([] { return BuildingShown() == nullptr; })) << "the drawing stayed";
  EXPECT_TRUE(j.ToldSince(mark).empty()) << ::testing::PrintToString(j.ToldSince(mark));
}
