// Plan bracing on an inspection tower: the type picked from the picker beside the PLAN BRACING
// table's type column goes into the cell, and the loading file written for the loads program
// carries the members of that type's configuration as other-mounting rows.
#include "journey.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "project_host.h"
#include "run_host.h"
#include "vb_rules.h"
#include "workbook_view.h"

#include <QTest>

#include <fstream>

namespace fs = std::filesystem;

namespace {

QWidget* ShownPicker(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return w;
  return nullptr;
}

QWidget* Picture(QWidget& picker, int index) { return picker.findChild<QWidget*>(QString("picture%1").arg(index)); }

// The configuration the journey's program folder holds in place of the delivered one: one
// member of type 1 across the face from leg to leg.
void WriteConfiguration(const fs::path& programFolder) {
  const fs::path file = programFolder / "planbracing3.plb";
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << "BRACE\r\nO\r\nNode, X, Y, Z\r\na, -FW/2, 0, EL\r\nb, FW/2, 0, EL\r\n"
                                           "ELEMENTS\r\n1, 1, 2, 1\r\n";
}

}  // namespace

TEST(PlanBracingJourney, APickedTypeReachesTheLoadingFileAsMembers) {
  Journey j("BREVANTHOLE 3", {"pelmo"});
  WriteConfiguration(j.root() / "program");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 9", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;

  // A three-legged panel 5 wide from 0 to 200.
  ASSERT_NE(j.PickNode(win, "LATTICE PANEL GEOMETRY"), nullptr) << j.TreeTexts(win).join("|").toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  int row = Journey::FirstDataRow(*grid);
  int col = 1;
  for (const char* text : {"X", "3", "2", "0", "200", "5", "5", "10"}) Journey::TypeIntoCell(*grid, row, col++, text);

  // The section of the bracing members.
  ASSERT_NE(j.PickNode(win, "MATERIAL TYPES"), nullptr);
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  row = Journey::FirstDataRow(*grid);
  col = 1;
  for (const char* text : {"SR", "4", "1", "0", "1", "1"}) Journey::TypeIntoCell(*grid, row, col++, text);

  ASSERT_NE(j.PickNode(win, "PLAN BRACING"), nullptr);
  grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  row = Journey::FirstDataRow(*grid);
  const QModelIndex typeCell = grid->model()->index(row - 1, 0);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(typeCell).center());
  QWidget* picker = nullptr;
  ASSERT_TRUE(Journey::WaitUntil([&] { return (picker = ShownPicker("Plan Bracing Types")) != nullptr; }));
  // The tower has three legs: the three-leg frame's pictures alone.
  ASSERT_NE(Picture(*picker, 5), nullptr);
  EXPECT_FALSE(Picture(*picker, 1)->isVisible());
  ASSERT_TRUE(Picture(*picker, 5)->isVisible());
  QTest::mouseDClick(Picture(*picker, 5), Qt::LeftButton);
  EXPECT_EQ(Journey::CellText(*grid, row, 1).trimmed(), "O");

  // Elevation 50 and a material for the members of type 1 only.
  Journey::TypeIntoCell(*grid, row, 2, "50");
  Journey::TypeIntoCell(*grid, row, 5, "4");
  // Moving off the type column puts the picker away.
  EXPECT_TRUE(Journey::WaitUntil([&] { return ShownPicker("Plan Bracing Types") == nullptr; }));

  const fs::path file = j.root() / "Inspections" / "Site 9.PLM";
  PlmWriteOptions options;
  options.ShowProgress = false;
  const std::size_t mark = j.Mark();
  ASSERT_EQ(j.program().Projects().CreatePLMF(win, platform::FromPath(file), options), 0) << ::testing::PrintToString(j.ToldSince(mark));
  EXPECT_TRUE(j.ToldSince(mark).empty());

  const std::string user = j.userFolder().native() + "/", program = (j.root() / "program").native() + "/";
  ASSERT_EQ(createCLadrix(file.string().c_str(), user.c_str(), program.c_str(), "I", 1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadPlm(), 0);
  ASSERT_EQ(ReadOtherMountings(), 0);
  ASSERT_EQ(OtherMountingsSize(), 1);
  g_structures::Mount m{};
  ASSERT_EQ(OtherMountingsAt(0, &m), 0);
  EXPECT_EQ(VB::Trim(m.materialtype), "4");
  EXPECT_FLOAT_EQ(m.elevation, 50);
  EXPECT_FLOAT_EQ(m.Length, 5);
  EXPECT_EQ(m.groupid, -9000 - row);
  DeleteObj();
}
