#include "load_case_azimuths.h"

#include "load_case_fixture.h"

#include <gtest/gtest.h>

namespace {

using WindAzimuth = LoadCases;
using ExtraLoads = LoadCases;
using DefaultTitle = LoadCases;

TEST_F(WindAzimuth, IncrementsWrapAsTheRulesSay) {
  struct Case {
    double start;
    float inc;
    double want;
  };
  const Case cases[] = {{355, 10, 5},     {360, 0, 360},   {180, -540, 0}, {370.6f, 0, 11},
                        {350, 20, 10},    {340, 20, 360},  {0, -30, 330},  {0, -360, 0},
                        {10, 0.5f, 10.5}, {-725, 0, 355},  {720.5, 0, 0}};
  build(1);
  for (const Case& c : cases) {
    book(1).SetNumberSRC(2, kDataRow, 1, c.start);
    ChangeWindAzi(win, 1, c.inc);
    EXPECT_DOUBLE_EQ(book(1).NumberSRC(2, kDataRow, 1), c.want) << c.start << " + " << c.inc;
  }
  EXPECT_EQ(book(1).TextSRC(2, kDataRow + 1, 1), "");  // the blank last row is not the data row
}

TEST_F(WindAzimuth, LoadCasesOutsideTheProjectAreLeftAlone) {
  build(2);
  win.PrjNOfLC = 1;  // the second workbook is not a load case of the project
  ChangeWindAzi(win, 2, 15);
  ChangeWindAzi(win, 0, 15);
  EXPECT_EQ(number(2, "WIND LOADING", kDataRow, 1), 20);
}

TEST_F(WindAzimuth, TheCableNetworkEditionTurnsItsEnvironmentalLoads) {
  FixedCatalogue cable(2);
  frmPelmora w(prompter, cable);
  Workbook& b = w.bvLCTbls.emplace_back();
  addLoadCaseSheet(b, "LOAD_C1*ENVIRONMENTAL LOADS", 6, 1);
  b.SetNumberRC(kDataRow, 1, 90);
  w.PrjNOfLC = 1;
  ChangeWindAzi(w, 1, 45);
  EXPECT_EQ(b.NumberRC(kDataRow, 1), 135);
}

TEST_F(ExtraLoads, FactorsComeFromTheStandardsTable) {
  struct Case {
    const char* standard;
    double f1, f2;
  };
  // LOAD FACTORS holds 1.3 and 1.4, columns 9 and 10 of WIND LOADING 1.1 and 1.2.
  const Case cases[] = {{"G", 1.3, 1.4}, {"A1170", 1.3, 1.4}, {"H", 1.3, 1.4}, {"C12", 1.3, 1.4},
                        {"C18", 1.3, 1.4}, {"U", 1.1, 1.2},   {"C", 1.1, 1.2}, {"A", 1.1, 1.2}};
  build(1);
  Workbook& b = book(1);
  for (const Case& c : cases) {
    b.SetSheet(FindTblInWBook(b, "EXTRA LOADINGS"));
    for (std::int32_t r = kDataRow; r < kDataRow + 3; ++r) {
      b.SetNumberRC(r, 5, 100);
      for (std::int32_t col = 6; col <= 9; ++col) b.SetNumberRC(r, col, col - 5);
    }
    win.prjStandard = c.standard;
    ChangeExtraLoadAzi(win, 1, 300, true);
    for (std::int32_t r = kDataRow; r < kDataRow + 3; ++r) {
      EXPECT_DOUBLE_EQ(number(1, "EXTRA LOADINGS", r, 5), 40) << c.standard;  // 100 + 300
      EXPECT_DOUBLE_EQ(book(1).NumberRC(r, 6), 1 * c.f1) << c.standard;
      EXPECT_DOUBLE_EQ(book(1).NumberRC(r, 7), 2 * c.f2) << c.standard;
      EXPECT_DOUBLE_EQ(book(1).NumberRC(r, 8), 3 * c.f2) << c.standard;
      EXPECT_DOUBLE_EQ(book(1).NumberRC(r, 9), 4 * c.f1) << c.standard;
    }
  }
}

TEST_F(ExtraLoads, BlankRowsStayBlankAndOthersAreRewrittenAsNumbers) {
  build(1);
  Workbook& b = book(1);
  b.SetSheet(FindTblInWBook(b, "EXTRA LOADINGS"));
  b.ClearRange(kDataRow + 1, 1, kDataRow + 1, b.MaxCol(), ClearWhat::All);
  b.SetTextRC(kDataRow + 2, 7, "");  // a blank value cell in a row with data
  ChangeExtraLoadAzi(win, 1, 0, false);
  for (std::int32_t c = 1; c <= b.MaxCol(); ++c) EXPECT_EQ(b.TextRC(kDataRow + 1, c), "") << c;
  EXPECT_EQ(b.ValueRC(kDataRow + 2, 7), CellValue{0.0});
  EXPECT_EQ(b.NumberRC(kDataRow, 5), 100);
  EXPECT_EQ(b.NumberRC(kDataRow, 9), 4);
  EXPECT_EQ(b.TextRC(kDataRow + 3, 5), "");  // the blank last row
  ChangeExtraLoadAzi(win, 2, 10, true);      // no such load case
  EXPECT_EQ(b.NumberRC(kDataRow, 5), 100);
}

TEST_F(DefaultTitle, BuiltFromTheWindData) {
  struct Case {
    const char* units;
    double azimuth, speed, pressure, ice;
    const char* want;
  };
  const Case cases[] = {
      {"I", 45, 90, 0, 0, "BARE  - 90 mph  WIND FROM AZI 45"},
      {"M", 0, 0, 850, 25, "ICED 25 mm  - 850 Pa  WIND FROM AZI 0"},
      {"I", 120, -1, 0, 0.5, "ICED 0.5 in  - 0 psf  WIND FROM AZI 120"},
      {"I", 44.6, 0, 0, 0, "BARE  - 0 mph  WIND FROM AZI 45"},
      {"M", 359.4, 30, 20, 0, "BARE  - 30 m/s  WIND FROM AZI 359"},
  };
  build(1);
  for (const Case& c : cases) {
    win.prjUnits = c.units;
    Workbook& b = book(1);
    b.SetSheet(2);
    const double values[] = {c.azimuth, c.speed, c.pressure, c.ice};
    for (std::int32_t col = 1; col <= 4; ++col) b.SetNumberRC(kDataRow, col, values[col - 1]);
    SetDefaultLCTitle(win, 1);
    EXPECT_EQ(win.LCTitles[0], c.want) << c.want;
  }
}

TEST_F(DefaultTitle, PressureAndIceTakeTheSelectionsFormat) {
  build(1);
  Workbook& b = book(1);
  b.SetSheet(2);
  b.SetNumberRC(kDataRow, 1, 30);
  b.SetNumberRC(kDataRow, 2, 0);
  b.SetNumberRC(kDataRow, 3, 849.7);
  b.SetNumberRC(kDataRow, 4, 25.25);
  b.SetSelection(1, 12, 1, 12);
  b.SetNumberFormat("0");
  SetDefaultLCTitle(win, 1);
  EXPECT_EQ(win.LCTitles[0], "ICED 25 in  - 850 psf  WIND FROM AZI 30");
}

TEST_F(DefaultTitle, ASpeedThatIsNoNumberLeavesTheTitle) {
  build(2);
  book(1).SetTextSRC(2, kDataRow, 2, "FAST");
  SetDefaultLCTitle(win, 1);
  EXPECT_EQ(win.LCTitles[0], "TITLE 1");
  SetDefaultLCTitle(win, 3);
  SetDefaultLCTitle(win, 0);
  EXPECT_EQ(win.LCTitles[1], "TITLE 2");
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
