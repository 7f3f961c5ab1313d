// The wind-loading record by standard and tower type, the exposure choices forced for U poles and
// conversions to the G group, and the exposure-factor tables, read back from the written file.
#include "load_case_fixture.h"

#include "ladrixc/ladrixc.h"
#include "wind_and_exposure_writers.h"

namespace save_test {
namespace {

using g_structures::WindLoading;

struct Wind : LoadCaseWindow {
  // Load case 1 with "WIND LOADING" columns k = 10 k (column 6 a text where given) and
  // "LOAD FACTORS" columns k = 100 + k.
  void Fill(const Given& column6 = 60.0) {
    LoadCases(1);
    // Column 6 is singled out because it may receive a text such as "R1500"; Exposure::Fill, whose
    // type is a number, passes no such list.
    Table(1, "WIND LOADING", 11, {6});
    Table(1, "LOAD FACTORS", 7);
    std::vector<Given> wind;
    // The values name their source: a field that reads 70 came from column 7 of this sheet, and
    // 105 from column 5 of "LOAD FACTORS".
    for (int k = 1; k <= 11; ++k) wind.emplace_back(10.0 * k);
    // Index 5 is column 6; the default of 60 keeps the pattern.
    wind[5] = column6;
    Put(1, "WIND LOADING", 1, wind);
    std::vector<Given> factors;
    for (int k = 1; k <= 7; ++k) factors.emplace_back(100.0 + k);
    Put(1, "LOAD FACTORS", 1, factors);
    win.LCGustOption[0] = 1;
  }
  // The library returns 0 even where no wind record was stored, as the tests of left-out rows rely
  // on. A missing record therefore shows as a wind_speed of 0, not as a failed call.
  WindLoading Written() {
    WindLoading w{};
    EXPECT_EQ(WindLoadingAt(1, &w), 0);
    return w;
  }
};

// The fields after the first five: what each standard's layout puts there.
struct Expect {
  // The cases below fill these fields by position, so a changed order here would silently shift
  // their expected values.
  std::int16_t exp_type, std_type;
  std::int32_t antenna_load;
  float wind, dead, ice, topo, risk, guy, temp, conv, gh;
  std::int16_t ghflag;
};

TEST_F(Wind, ColumnsByStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    Expect want;
  };
  // Shared by U poles and the two G group cases: exposure type and temperature come from "WIND
  // LOADING" columns 6 and 7, the rest from "LOAD FACTORS".
  const Expect kWithFactors{60, 0, 105, 101, 102, 103, 0, 0, 104, 70, 106, 107, 1};
  const Case cases[] = {
      {"U", 1, {60, 70, 80, 90, 100, 110, 0, 0, 0, 0, 0, 0, 0}},
      {"U", 2, {60, 70, 80, 90, 100, 110, 0, 0, 0, 0, 0, 0, 0}},
      {"C", 2, {60, 70, 80, 90, 100, 110, 0, 0, 0, 0, 0, 0, 0}},
      {"A", 2, {60, 80, 70, 90, 100, 110, 0, 0, 0, 0, 0, 0, 0}},
      {"I", 2, {80, 80, 105, 101, 102, 103, 90, 70, 104, 60, 106, 107, 1}},
      {"U", 3, kWithFactors},
      {"G", 1, kWithFactors},
      {"H", 3, kWithFactors},
      {"A1170", 2, {60, 107, 105, 101, 102, 103, 0, 0, 104, 70, 106, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + std::to_string(c.towerType));
    // The load case sheets and their lists are rebuilt by Fill, so the last case's must go first.
    win.bvLCTbls.clear();
    win.LCTitles.clear();
    win.LCGustOption.clear();
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    Fill();
    WriteAll(true, true);
    const WindLoading w = Written();
    // Columns 1 and 5 go to the same fields in each layout, so they need no place in Expect.
    EXPECT_EQ(w.wind_azimuth, 10);
    EXPECT_EQ(w.ice_density, 50);
    EXPECT_EQ(w.exp_type, c.want.exp_type);
    EXPECT_EQ(w.standard_type, c.want.std_type);
    EXPECT_EQ(w.antenna_load, c.want.antenna_load);
    // Exact comparison is fine here, since these whole numbers have exact float values. One vector
    // shows the nine fields together when a case fails.
    EXPECT_EQ((std::vector<float>{w.wind_load_factor, w.dead_load_factor, w.ice_load_factor, w.topo_factor, w.riskf,
                                  w.guyf, w.tempr, w.conv, w.gh}),
              (std::vector<float>{c.want.wind, c.want.dead, c.want.ice, c.want.topo, c.want.risk, c.want.guy,
                                  c.want.temp, c.want.conv, c.want.gh}));
    EXPECT_EQ(w.ghflag, c.want.ghflag);
    DeleteObj();
  }
}

TEST_F(Wind, RoughTerrainFormOfC12AndC18) {
  struct Case {
    const char* standard;
    Given column6;
    std::int16_t exp_type;
    std::int32_t terrain, Xr;
  };
  // After the R, the first digit is the exposure type and the rest is Xr: "R1500" gives 1 and 500,
  // "R1" gives 1 and 0. The R also sets terrain to 2; without it terrain is 1, whether the type is
  // the text "2" or the number 3.
  const Case cases[] = {{"C12", std::string("R1500"), 1, 2, 500},
                        {"C12", std::string("R1"), 1, 2, 0},
                        {"C18", std::string("2"), 2, 1, 0},
                        {"C18", 3.0, 3, 1, 0}};
  for (const auto& c : cases) {
    win.bvLCTbls.clear();
    win.LCTitles.clear();
    win.LCGustOption.clear();
    win.prjStandard = c.standard;
    win.PrjTowerType = 2;
    Fill(c.column6);
    WriteAll(true, true);
    const WindLoading w = Written();
    EXPECT_EQ((std::vector<std::int32_t>{w.exp_type, w.terrain, w.Xr}),
              (std::vector<std::int32_t>{c.exp_type, c.terrain, c.Xr}))
        << c.standard;
    EXPECT_EQ(w.tempr, 70);
    EXPECT_EQ(w.standard_type, 0);
    DeleteObj();
  }
}

TEST_F(Wind, DesignTemperatureOnlyWithoutIce) {
  win.prjStandard = "U";
  win.PrjTowerType = 2;
  win.PrjDesignTemp = -20;
  Fill();
  // Sets column 4 of the first data row from 40 to 0, which takes the ice out of the load case.
  LC(1).SetNumberSRC(2, kHeadRows + 1, 4, 0);
  WriteAll(true, true);
  EXPECT_EQ(Written().tempr, -20);
}

TEST_F(Wind, ExposureChoicesForcedForUPolesAndConversionsToTheGGroup) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    const char* target;
    double exposure;
    std::int16_t formula, value;
  };
  // Type 4 ends as 3 and 2 for a U pole or a U conversion to G or C18, but as 0 and 0 for C
  // converted to H, where type 3 gives 3 and 2. U lattices left alone or converted to C keep the
  // user's choice.
  const Case cases[] = {{"U", 3, "", 4, 3, 2},   {"U", 3, "", 3, 3, 2},  {"U", 3, "", 1, 0, 0},
                        {"U", 1, "G", 4, 3, 2},  {"U", 1, "C18", 4, 3, 2}, {"C", 2, "H", 4, 0, 0},
                        {"C", 2, "H", 3, 3, 2},  {"U", 1, "", 4, 1, 1},   {"U", 1, "C", 4, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " " + c.target + " " + std::to_string(c.exposure));
    win.bvLCTbls.clear();
    win.LCTitles.clear();
    win.LCGustOption.clear();
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    win.ConvTargetStd = c.target;
    // Set to 1 and 1, a pair that no forced case produces, so an untouched choice can be told from
    // a forced one. It is set again in each pass because the writer overwrites it.
    win.LCExpFormulaType[1] = 1;
    win.LCExpValue[1] = 1;
    Fill(c.exposure);
    WriteAll(true, true);
    const WindLoading w = Written();
    EXPECT_EQ((std::vector<int>{w.exp_formula, w.exp_value}), (std::vector<int>{c.formula, c.value}));
    // The forced choice is also stored back in the window, where the exposure tables, written
    // later, pick it up.
    EXPECT_EQ((std::vector<int>{win.LCExpFormulaType[1], win.LCExpValue[1]}), (std::vector<int>{c.formula, c.value}));
    DeleteObj();
  }
}

TEST_F(Wind, AnEmptyOrIgnoredRowWritesNoRecord) {
  // Standard G: the "LOAD FACTORS" row decides, even when "WIND LOADING" is filled.
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  Fill();
  // The "WIND LOADING" row keeps its values, so the missing record can come only from the empty
  // factors row.
  ClearRows(save::LoadCaseSheet(1, "LOAD FACTORS"), &LC(1));
  WriteAll(true, true);
  EXPECT_EQ(Written().wind_speed, 0);
  EXPECT_EQ(wait.value(), 2);  // the wind step all the same, and the extra loadings' step
  DeleteObj();

  // An ignored row is left out of a loading file, and a project save cannot mark it (the wind
  // record has no comment field): neither stores it as the load case's active wind.
  win.bvLCTbls.clear();
  win.LCTitles.clear();
  win.LCGustOption.clear();
  win.prjStandard = "U";
  win.PrjTowerType = 2;
  Fill();
  Put(1, "WIND LOADING", 1, {}, "kept", true);
  WriteAll(false, false);
  EXPECT_EQ(Written().wind_speed, 0);
  DeleteObj();
  WriteAll(true, true);
  EXPECT_EQ(Written().wind_speed, 0);
}

TEST_F(Wind, AzimuthRelativeToTheTrueAzimuthOnlyInALoadingFile) {
  win.prjStandard = "U";
  win.PrjTowerType = 2;
  win.PrjTrueAzim = 45;
  Fill();
  LC(1).SetNumberSRC(2, kHeadRows + 1, 1, 30);
  WriteAll(false, false);
  // 30 - 45 is -15, which is brought back into the circle as 345. The project save below keeps the
  // 30 as entered.
  EXPECT_EQ(Written().wind_azimuth, 345);
  DeleteObj();
  WriteAll(true, true);
  EXPECT_EQ(Written().wind_azimuth, 30);
}

struct Exposure : LoadCaseWindow {
  // Load case 1 of the standard with exposure type e in its "WIND LOADING" row and the two
  // tables given, each row of eleven values 1 + row / 10, 2 + row / 10, ...
  void Fill(const char* standard, std::int16_t towerType, double e, const std::string& first,
            const std::string& second) {
    win.prjStandard = standard;
    win.PrjTowerType = towerType;
    LoadCases(1);
    Table(1, "WIND LOADING", 11);
    Table(1, "LOAD FACTORS", 7);
    // The type e goes into columns 6 to 8 because standards differ in which of them they read it
    // from.
    Put(1, "WIND LOADING", 1, {0.0, 90.0, 0.0, 0.5, 0.0, e, e, e, 1.0, 1.0, 1.0});
    Put(1, "LOAD FACTORS", 1, {1.0, 1.0, 1.0, 1.0, 1.0, 0.01, 1.0});
    // Both tables get the same numbers, so a record shows which layout it went through by how many
    // values are filled, not by the values themselves.
    for (const auto& title : {first, second}) {
      Table(1, title, 11);
      for (int r = 1; r <= 2; ++r) {
        std::vector<Given> row;
        for (int k = 1; k <= 11; ++k) row.emplace_back(k + r / 10.0);
        Put(1, title, r, row);
      }
    }
  }
  // The record expected from sheet row r: the first values cells, then zeros up to size. Row(1, 4,
  // 11) is 1.1, 2.1, 3.1, 4.1 and seven zeros. The numbers are formed as in Fill and then cast to
  // float, because the vectors are compared exactly. values must not exceed size.
  static std::vector<float> Row(int r, int values, int size) {
    std::vector<float> out(static_cast<std::size_t>(size), 0.0f);
    for (int k = 1; k <= values; ++k) out[static_cast<std::size_t>(k - 1)] = static_cast<float>(k + r / 10.0);
    return out;
  }
  std::vector<std::vector<float>> Rows() {
    std::vector<std::vector<float>> out;
    for (std::int32_t i = 0; i < ExposureFactorSize(1); ++i) {
      g_structures::ExposureFactor e{};
      ExposureFactorAt(1, i, &e);
      out.emplace_back(e.values, e.values + 11);
    }
    return out;
  }
  // The six-value records form a list of their own in the library, apart from those that Rows
  // reads.
  std::vector<std::vector<float>> GRows() {
    std::vector<std::vector<float>> out;
    for (std::int32_t i = 0; i < ExposureFactorGSize(1); ++i) {
      g_structures::ExposureFactorG e{};
      ExposureFactorGAt(1, i, &e);
      out.emplace_back(e.values, e.values + 6);
    }
    return out;
  }
};

TEST_F(Exposure, BelowTheThresholdNothingIsWritten) {
  // Both tables are filled, so it is exposure type 2 that keeps them out of the file.
  Fill("C", 2, 2, "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)");
  WriteAll(true, true);
  EXPECT_EQ(ExposureFactorSize(1), 0);
  EXPECT_EQ(ExposureFactorGSize(1), 0);
}

TEST_F(Exposure, TypeTablesOfStandardUAndA) {
  Fill("U", 1, 7, "EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)");
  WriteAll(true, true);
  // The second table's rows follow the first's in one table, with two trailing zeros.
  auto second = [](int r) {
    // Four of the eleven cells reach the record and the remaining seven places are zero.
    auto v = Row(r, 4, 11);
    return v;
  };
  EXPECT_EQ(Rows(), (std::vector<std::vector<float>>{Row(1, 11, 11), Row(2, 11, 11), second(1), second(2)}));
  DeleteObj();

  win.bvLCTbls.clear();
  win.LCTitles.clear();
  win.LCGustOption.clear();
  Fill("A", 2, 3, "EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)");
  WriteAll(true, true);
  // Guards the index below; only the first record is compared, with six values from its row.
  ASSERT_GE(Rows().size(), 2u);
  EXPECT_EQ(Rows()[0], Row(1, 6, 11));
}

TEST_F(Exposure, GGroupByFormulaWithTheIceLayout) {
  win.LCExpFormulaType[1] = 1;  // exponential
  Fill("G", 1, 3, "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", "EXPOSURE FACTORS ICE (Kiz)");
  WriteAll(true, true);
  EXPECT_EQ(Rows(), (std::vector<std::vector<float>>{Row(1, 5, 11), Row(2, 5, 11)}));
  // The four ice cells go to places 1, 2, 5 and 6, with zeros between: row 1 becomes 1.1, 2.1, 0,
  // 0, 3.1, 4.1.
  const auto ice = [](int r) {
    const auto v = Row(r, 4, 4);
    return std::vector<float>{v[0], v[1], 0, 0, v[2], v[3]};
  };
  EXPECT_EQ(GRows(), (std::vector<std::vector<float>>{ice(1), ice(2)}));
}

TEST_F(Exposure, UConvertedToGWritesItsSecondTableAsTheDirectTable) {
  win.ConvTargetStd = "G";
  Fill("U", 1, 4, "EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)");
  // The steps are called one by one instead of through WriteAll, so the formula can be checked
  // between them. The file gets code 2, as for G projects, while the window still says U.
  Create(2, 1);
  state.lastLoadCase = 1;
  ASSERT_EQ(WriteLoadingTitle("LC 1"), 0);
  // Must come before the exposure tables: it changes the formula type to 3, and that type decides
  // how many values of each row they write.
  save::WriteWindLoadingRec(Run(true, true), state, 1, LC(1));
  EXPECT_EQ(win.LCExpFormulaType[1], 3);
  save::WriteExposureTables(Run(true, true), state, 1, LC(1), false);
  Reopen();
  // The direct formula passes four values of the first table; the second goes the same way.
  EXPECT_EQ(Rows(), (std::vector<std::vector<float>>{Row(1, 4, 11), Row(2, 4, 11), Row(1, 4, 11), Row(2, 4, 11)}));
  // The second table went into the common list, not into the separate one that a G project uses
  // for its ice factors.
  EXPECT_EQ(ExposureFactorGSize(1), 0);
}

}  // namespace
}  // namespace save_test
