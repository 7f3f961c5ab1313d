// The inspection edition's field formulas: the inputs of a guy typed into the [5_1] sheet are
// calculated when the selection moves, and rows pasted into the sheet are each calculated.
#include "journey.h"

#include "find_tables.h"
#include "table_info.h"
#include "pelmora.h"
#include "workbook_view.h"

#include <QTest>

#include <cstdio>

namespace {

constexpr const char* kTable = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";

void ClickCell(WorkbookView& grid, int row, int col, Qt::KeyboardModifiers keys = {}) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys, grid.visualRect(grid.model()->index(row - 1, col - 1)).center());
  QCoreApplication::processEvents();
}

}  // namespace

TEST(InspectionFormulasJourney, TypedAndPastedGuyRowsAreCalculated) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 11", 1, 0);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_NE(j.PickNode(win, kTable), nullptr) << j.TreeTexts(win).join("|").toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, kTable);
  ASSERT_GT(sheet, 0);
  const auto result = [&](int r) { return win.bvGenTbls.NumberSRC(sheet, r, 7); };

  // Guy L = 500, R = 400, w = 1 with an average tension of 10.
  for (const auto& [col, text] : {std::pair{1, "G1"}, std::pair{2, "100"}, std::pair{3, "500"},
                                  std::pair{4, "400"}, std::pair{5, "1"}, std::pair{6, "10"}})
    Journey::TypeIntoCell(*grid, row, col, text);
  ClickCell(*grid, row, 1);
  EXPECT_EQ(win.bvGenTbls.TextSRC(sheet, row, 7), "") << "column 1 calculates nothing";
  ClickCell(*grid, row, 3);
  EXPECT_EQ(result(row), 9.852030247619016);
  EXPECT_EQ(Journey::CellText(*grid, row, 7).toStdString().substr(0, 5), "9.852");

  // A second guy, then both rows copied and pasted below.
  j.RunMenu("mnuEditAppendBlankRow");
  for (const auto& [col, text] : {std::pair{1, "G2"}, std::pair{2, "100"}, std::pair{3, "500"},
                                  std::pair{4, "400"}, std::pair{5, "1"}, std::pair{6, "20"}})
    Journey::TypeIntoCell(*grid, row + 1, col, text);
  ClickCell(*grid, row + 1, 3);
  const double second = result(row + 1);
  EXPECT_GT(second, result(row));
  j.RunMenu("mnuEditAppendBlankRow");
  j.RunMenu("mnuEditAppendBlankRow");
  ClickCell(*grid, row, 1);
  ClickCell(*grid, row + 1, 6, Qt::ShiftModifier);
  j.RunMenu("mnuEditCopy");
  ClickCell(*grid, row + 2, 1);
  j.RunMenu("mnuEditPaste");
  EXPECT_EQ(result(row + 2), 9.852030247619016);
  EXPECT_EQ(result(row + 3), second);
}

TEST(InspectionFormulasJourney, AMetricRowComesBackInMetricUnits) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site 12", 1, 1);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, "M");
  ASSERT_NE(j.PickNode(win, kTable), nullptr);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  const TblInfo* info = nullptr;
  for (const auto& t : win.TblInfoList)
    if (t.Title == kTable) info = &t;
  ASSERT_NE(info, nullptr);
  // Columns 2 to 7 are real columns with units: factors 1 to 6 turn metric into imperial.
  ASSERT_EQ(info->ConvFactors.size(), 6u);
  const int row = Journey::FirstDataRow(*grid);
  const double imperial[] = {500, 400, 1, 10};
  for (int k = 0; k < 4; ++k) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10f", imperial[k] / info->ConvFactors[size_t(k + 1)]);
    Journey::TypeIntoCell(*grid, row, k + 3, text);
  }
  ClickCell(*grid, row, 4);
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, kTable);
  EXPECT_NEAR(win.bvGenTbls.NumberSRC(sheet, row, 7), 9.852030247619016 / info->ConvFactors[5], 1e-6);
}
