// Print suppression, extra loadings with the guy forces, the member tables and supporting
// building, supports, restraints with their generated rows and special factors, read back from
// the written file; the fill of a loading file's empty load-case tables.
#include "load_case_fixture.h"

#include "ladrixc/ladrixc.h"
#include "load_case_tables.h"
#include "vb_rules.h"

#include <cstring>

namespace save_test {
namespace {

using Floats = std::vector<float>;

// Each flag record is read back through its own library function, so the tests pass the reader in
// and share one helper.
struct Suppression : LoadCaseWindow {
  // The record is zeroed before the read, so flags a reader leaves alone come back as 0. The
  // return code is checked here, and only load case 1 is ever asked for.
  std::vector<std::int32_t> Flags(std::int32_t (*at)(std::int32_t, g_structures::SuppressPrinting*)) {
    g_structures::SuppressPrinting s{};
    EXPECT_EQ(at(1, &s), 0);
    return {s.flags, s.flags + 8};
  }
  // Only the first of the eight cells varies. The other seven stay at 1, so a rounding test looks
  // at flag 0 and a whole-record test can fill with 1 and compare all eight.
  void Fill(const char* title, double first) {
    Table(1, title, 8);
    Put(1, title, 1, {first, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
  }
};

// Halves round to even: 0.5 gives 0 and 1.5 gives 2. The pair rules out both rounding up, which
// would give 1 and 2, and cutting off, which would give 0 and 1. The third table is filled with 1
// so that a 0 shows it was left out.
TEST_F(Suppression, PoleTablesOnlyAndRoundedFlags) {
  win.PrjTowerType = 3;
  LoadCases(1);
  Fill("SUPPRESS PRINTING - LOADING CALCULATIONS", 0.5);
  Fill("SUPPRESS PRINTING - ANALYSIS", 1.5);
  Fill("SUPPRESS PRINTING - SELF SUPPORTING", 1);
  WriteAll(true, true);
  EXPECT_EQ(Flags(&SuppressPrintingAt)[0], 0);
  EXPECT_EQ(Flags(&TorvaleSuppressPrintingAt)[0], 2);
  EXPECT_EQ(Flags(&MastSuppressPrintingAt)[0], 0);  // never read for a pole
}

// A guy list of size 1 counts as empty, since that is the size left after the last load case, so
// size 2 is the smallest list with a guy in it. The second write changes both the list and the
// kind of save.
TEST_F(Suppression, IntermediateGuysClearTheGuyedFlagsOfALoadingFile) {
  win.PrjTowerType = 1;
  LoadCases(1);
  Fill("SUPPRESS PRINTING - GUYED", 1);
  state.guys.guys.resize(2);
  WriteAll(false, false);
  EXPECT_EQ(Flags(&TorvaleSuppressPrintingAt), std::vector<std::int32_t>(8, 0));
  // The readers take no file handle and answer from what the library holds, so that is dropped
  // before another file is written in the same test.
  DeleteObj();
  state.guys.guys.resize(1);
  WriteAll(true, true);
  EXPECT_EQ(Flags(&TorvaleSuppressPrintingAt), std::vector<std::int32_t>(8, 1));
}

// A load case has one set of flags, so a later row replaces an earlier one: row 1 gives 1, row 2
// gives 3, and 3 is read back.
TEST_F(Suppression, BlankTablesGiveNothingFilledOnesEveryRow) {
  win.PrjTowerType = 2;
  LoadCases(1);
  // This table gets headings and no data row. Nothing reads its flags; its being passed over shows
  // only in the progress count at the end.
  Table(1, "SUPPRESS PRINTING - SELF SUPPORTING", 8);
  Fill("SUPPRESS PRINTING - LOADING CALCULATIONS", 1);
  // An ignored second row of a loading file is written too, and its flags are the load case's.
  Put(1, "SUPPRESS PRINTING - LOADING CALCULATIONS", 2, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}, "", true);
  WriteAll(false, false);
  EXPECT_EQ(Flags(&SuppressPrintingAt)[0], 3);
  // The blank table made no progress step: the wind step, the filled table and the extra
  // loadings made one each.
  EXPECT_EQ(wait.value(), 3);
}

struct Extra : LoadCaseWindow {
  static constexpr const char* kTitle = "EXTRA LOADINGS";
  void SetUp() override {
    LoadCases(1);
    // The last argument lists the text columns; the kind in column 1 is the only one here.
    Table(1, kTitle, 9, {1});
  }
  // A load row: kind, elevation e, then 1, azimuths 10 and 20, then e + 1 to e + 4.
  void Load(std::int32_t r, const char* kind, double e, std::string_view comment = "", bool ignored = false) {
    // The last four values follow from the elevation, so a value read back can be traced to its
    // row: elevation 20 gives 21 to 24.
    Put(1, kTitle, r, {std::string(kind), e, 1.0, 10.0, 20.0, e + 1, e + 2, e + 3, e + 4}, comment, ignored);
  }
  static Floats Values(const g_structures::ExtraLoading& l) { return {l.values, l.values + 8}; }
  // Load cases count from 1 but the loads within one count from 0. The record is zeroed for each
  // read, so a failed read would show up as elevation 0 rather than repeat the load before it.
  std::vector<float> Elevations(bool distributed) {
    std::vector<float> out;
    const std::int32_t n = distributed ? ExtraLoadingDSize(1) : ExtraLoadingCSize(1);
    for (std::int32_t i = 0; i < n; ++i) {
      g_structures::ExtraLoading l{};
      distributed ? ExtraLoadingDAt(1, i, &l) : ExtraLoadingCAt(1, i, &l);
      out.push_back(l.values[0]);
    }
    return out;
  }
};

// Pairing goes by position: a "D" takes the next row as its second end whatever that row's kind,
// and the row so taken is not read again as a load of its own.
TEST_F(Extra, KindsPairAndOrder) {
  struct Case {
    std::vector<const char*> kinds;
    Floats distributed, concentrated;
  };
  // Row r stands at elevation 10 r; a distributed load reads back as its two ends.
  const Case cases[] = {
      {{"D", "D", "C", "C"}, {10, 20}, {30, 40}},
      {{"C", "D", "D", "C"}, {20, 30}, {10, 40}},
      {{"D", "C"}, {10, 20}, {}},           // a "D" above a "C" takes it as its second end
      {{"C", "", "c", "D"}, {}, {10, 30}},  // a "D" on the last row writes nothing; blanks pass
      {{"dist", "x", "Conc"}, {10, 20}, {30}},
      {{" d", "  D ", "   c"}, {10, 20}, {30}},  // leading blanks are passed over
  };
  for (const auto& c : cases) {
    // All cases share one sheet, so rows of a longer case would otherwise remain below a shorter
    // one.
    ClearRows(save::LoadCaseSheet(1, kTitle), &LC(1));
    for (std::size_t i = 0; i < c.kinds.size(); ++i)
      Load(static_cast<std::int32_t>(i + 1), c.kinds[i], 10.0 * static_cast<double>(i + 1));
    // The sheet has to end at the last load row for the fourth case: its "D" at elevation 40 then
    // has no row below to pair with and is dropped.
    LC(1).SetMaxRow(kHeadRows + static_cast<std::int32_t>(c.kinds.size()));  // no spare row below
    WriteAll(true, true);
    EXPECT_EQ(Elevations(true), c.distributed) << c.kinds.size();
    EXPECT_EQ(Elevations(false), c.concentrated) << c.kinds.size();
    DeleteObj();
  }
}

// A loading file puts the end at 20 before the one at 10 and takes the true azimuth 5 off both
// azimuths, so 10 and 20 become 5 and 15. A project save keeps the sheet order and the azimuths as
// entered.
TEST_F(Extra, HigherEndFirstOnlyInALoadingFile) {
  win.PrjTrueAzim = 5;
  Load(1, "D", 10, "a");
  Load(2, "D", 20, "b");
  WriteAll(false, false);
  EXPECT_EQ(Elevations(true), (Floats{20, 10}));
  g_structures::ExtraLoading l{};
  ASSERT_EQ(ExtraLoadingDAt(1, 0, &l), 0);
  EXPECT_EQ(Values(l), (Floats{20, 1, 5, 15, 21, 22, 23, 24}));  // azimuths from the true azimuth
  DeleteObj();

  WriteAll(true, true);
  EXPECT_EQ(Elevations(true), (Floats{10, 20}));
  ASSERT_EQ(ExtraLoadingDAt(1, 1, &l), 0);
  EXPECT_EQ(Values(l), (Floats{20, 1, 10, 20, 21, 22, 23, 24}));
  EXPECT_EQ(VB::RTrim(l.comment.text), "a$b");  // both ends carry the record's comment
  DeleteObj();

  // Equal elevations keep the sheet order.
  ClearRows(save::LoadCaseSheet(1, kTitle), &LC(1));
  Load(1, "D", 10);
  // The elevations tie, so the third cell tells the ends apart: 1 in the first row, 2 here.
  // Reading back 1 at index 0 shows that the first row still leads.
  Put(1, kTitle, 2, {std::string("D"), 10.0, 2.0});
  WriteAll(false, false);
  ASSERT_EQ(ExtraLoadingDAt(1, 0, &l), 0);
  EXPECT_EQ(l.values[1], 1);
}

// In a loading file the ignored first end takes its second end with it. Row 2 must not start a new
// pair with row 3, which is why the load at 30 still has to come back as concentrated. A project
// save keeps the pair and marks it as a comment.
TEST_F(Extra, AnIgnoredFirstEndLeavesOutTheLoad) {
  Load(1, "D", 10, "", true);
  Load(2, "D", 20);
  Load(3, "C", 30);
  WriteAll(false, false);
  EXPECT_EQ(Elevations(true), Floats{});
  EXPECT_EQ(Elevations(false), (Floats{30}));
  DeleteObj();
  WriteAll(true, true);
  EXPECT_EQ(Elevations(true), (Floats{10, 20}));
  g_structures::ExtraLoading l{};
  ASSERT_EQ(ExtraLoadingDAt(1, 0, &l), 0);
  EXPECT_EQ(l.comment.isComment[0], 'Y');
  ASSERT_EQ(ExtraLoadingCAt(1, 0, &l), 0);
  EXPECT_EQ(VB::RTrim(l.comment.text), "");
}

TEST_F(Extra, GuyForcesComeFirstInLoadingFilesAndAreGoneAfterTheLastLoadCase) {
  LoadCases(1);  // load case 2, without a table
  // Sets are indexed by load case and entries by force, both from 1, so slot 0 is unused and two
  // load cases need three sets.
  win.GuyLoadingRecs.resize(3);
  for (std::int16_t n = 1; n <= 2; ++n) {
    GuyConcLoadSet& set = win.GuyLoadingRecs[static_cast<std::size_t>(n)];
    set.count = n;
    // The first value names its origin, 100 times the load case plus the entry: 101 for load case
    // 1, then 201 and 202 for load case 2.
    for (std::int16_t k = 1; k <= n; ++k) set.entries[static_cast<std::size_t>(k)].values = {100.0f * n + k, 0, 7, 180};
  }
  Load(1, "C", 30);
  WriteAll(false, false);
  EXPECT_EQ(Elevations(false), (Floats{101, 30}));
  // Written unchanged: no azimuth is adjusted.
  g_structures::ExtraLoading l{};
  ASSERT_EQ(ExtraLoadingCAt(1, 0, &l), 0);
  EXPECT_EQ(Values(l), (Floats{101, 0, 7, 180, 0, 0, 0, 0}));
  EXPECT_EQ(ExtraLoadingCSize(2), 2);
  EXPECT_EQ(win.GuyLoadingRecs.size(), 1u);
  DeleteObj();

  // A project save writes none, and empties them too.
  win.GuyLoadingRecs.resize(2);
  win.GuyLoadingRecs[1].count = 1;
  WriteAll(true, true);
  EXPECT_EQ(Elevations(false), (Floats{30}));
  EXPECT_EQ(win.GuyLoadingRecs.size(), 1u);
}

struct Members : LoadCaseWindow {
  void SetUp() override {
    LoadCases(1);
    Table(1, "MEMBER TEMPERATURE CHANGE", 5, {1});
    Table(1, "MEMBER FIT", 5, {1});
    Table(1, "SUPPORTING BUILDING", 6);
  }
  std::vector<std::string> Texts(bool fit) {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < (fit ? MemberFitSize(1) : MemberTempChangeSize(1)); ++i) {
      g_structures::Member m{};
      fit ? MemberFitAt(1, i, &m) : MemberTempChangeAt(1, i, &m);
      // The member text is taken as at most two characters, so the length is bounded instead of
      // relying on a terminating null.
      out.emplace_back(m.member, strnlen(m.member, 2));
    }
    return out;
  }
  float Azimuth(bool fit) {
    g_structures::Member m{};
    EXPECT_EQ(fit ? MemberFitAt(1, 0, &m) : MemberTempChangeAt(1, 0, &m), 0);
    // The third number is the azimuth: it comes from sheet column 4, because column 1 holds the
    // member text.
    return m.values[2];
  }
};

// Only the temperature table of a loading file is turned by the true azimuth: 30 less 10 gives 20,
// while the fit table keeps 30. Member text is padded or cut to two characters, and the blank row
// between the two leaves no record.
TEST_F(Members, TextOfTwoAndTheTemperatureAzimuth) {
  win.PrjTrueAzim = 10;
  for (const char* title : {"MEMBER TEMPERATURE CHANGE", "MEMBER FIT"}) {
    Put(1, title, 1, {std::string("L"), 1.0, 2.0, 30.0, 4.0});
    Put(1, title, 3, {std::string("DIA"), 1.0, 2.0, 30.0, 4.0});  // after a blank row
  }
  WriteAll(false, false);
  EXPECT_EQ(Texts(false), (std::vector<std::string>{"L ", "DI"}));
  EXPECT_EQ(Texts(true), (std::vector<std::string>{"L ", "DI"}));
  EXPECT_EQ(Azimuth(false), 20);
  EXPECT_EQ(Azimuth(true), 30);
  DeleteObj();
  WriteAll(true, true);
  EXPECT_EQ(Azimuth(false), 30);
}

// A load case holds one supporting building, so both rows are written and the second replaces the
// first.
TEST_F(Members, TheLastSupportingBuildingRowHolds) {
  Put(1, "SUPPORTING BUILDING", 1, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, "no comment record");
  Put(1, "SUPPORTING BUILDING", 2, {7.0, 8.0, 9.0, 10.0, 11.0, 12.0});
  WriteAll(true, true);
  Floats v(6);
  ASSERT_EQ(ReadSupportingBuilding(1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 0);
  EXPECT_EQ(v, (Floats{7, 8, 9, 10, 11, 12}));
}

struct Supports : LoadCaseWindow {};

TEST_F(Supports, CodesKeepTheirFirstCharacter) {
  LoadCases(1);
  Table(1, "SUPPORT CONDITIONS", 4, {2, 3, 4});
  Put(1, "SUPPORT CONDITIONS", 1, {5.0, std::string("Fixed"), std::string("P"), Given{}}, "base");
  WriteAll(true, true);
  ASSERT_EQ(SupportCondSize(1), 1);
  g_structures::SupportCond s{};
  ASSERT_EQ(SupportCondAt(1, 0, &s), 0);
  EXPECT_EQ(s.value, 5);
  EXPECT_EQ((std::vector<char>{s.code1[0], s.code2[0]}), (std::vector<char>{'F', 'P'}));
  // This only makes sure that the empty third cell does not repeat the second code; what is stored
  // for it is left open.
  EXPECT_NE(s.code3[0], 'P');
  EXPECT_EQ(VB::RTrim(s.comment.text), "base");
}

TEST_F(Supports, GuyDisplacementRestraintsRoundHalvesToEven) {
  LoadCases(1);
  Table(1, "GUY DISPLACEMENT RESTRAINTS", 7);
  // Column 1 stays a real number, and 1.25 is exact as a float, so it can be compared for
  // equality. The other six become whole numbers: 0.5 and -0.5 give 0, 1.5 and 2.5 both give 2,
  // and -1.5 gives -2.
  Put(1, "GUY DISPLACEMENT RESTRAINTS", 1, {1.25, 0.5, 1.5, 2.5, -0.5, -1.5, 3.0});
  WriteAll(false, false);
  g_structures::GuyDispRestraints g{};
  ASSERT_EQ(GuyDispRestraintsAt(1, 0, &g), 0);
  EXPECT_EQ(g.value, 1.25f);
  EXPECT_EQ((std::vector<std::int32_t>{g.values, g.values + 6}), (std::vector<std::int32_t>{0, 2, 2, 0, -2, 3}));
}

// The generated rows are a base row at elevation 0 with all six restraints set, then one row for
// each guy at its elevation with none set, in list order. Rows from a load case's own sheet follow
// them, even at an elevation already generated: 50 appears twice in load case 2.
TEST_F(Supports, GeneratedRestraintsForThreeGuysOverTwoLoadCases) {
  win.PrjTowerType = 1;
  LoadCases(2);
  Table(2, "MAST RESTRAINTS AT SUPPORT", 7);
  Put(2, "MAST RESTRAINTS AT SUPPORT", 1, {50.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0});
  // The next test leaves this flag alone and expects no guy rows from its list.
  state.guys.selfSupporting = true;
  for (float e : {150.0f, 100.0f, 50.0f}) {
    g_structures::Guy g{};
    g.elevation = e;
    state.guys.guys.push_back(g);
  }
  WriteAll(false, false);
  auto rows = [](std::int32_t lc) {
    std::vector<Floats> out;
    for (std::int32_t i = 0; i < MastRestraintsAtSupportSize(lc); ++i) {
      g_structures::InitDispMastRestr r{};
      MastRestraintsAtSupportAt(lc, i, &r);
      out.emplace_back(r.values, r.values + 7);
    }
    return out;
  };
  const std::vector<Floats> generated{
      {0, 1, 1, 1, 1, 1, 1}, {150, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0}, {50, 0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(rows(1), generated);  // no sheet: the generated rows all the same
  auto second = generated;
  second.push_back({50, 1, 1, 0, 0, 1, 1});
  EXPECT_EQ(rows(2), second);
  EXPECT_EQ(state.guys.guys.size(), 1u);  // emptied at the last load case
}

TEST_F(Supports, FixedPointsOfAGuyedMastGiveOnlyTheBaseRow) {
  win.PrjTowerType = 1;
  LoadCases(1);
  state.guys.guys.resize(3);
  WriteAll(false, false);
  EXPECT_EQ(MastRestraintsAtSupportSize(1), 1);
}

TEST_F(Supports, SpecialFactorAzimuthsFromTheTrueAzimuth) {
  win.PrjTrueAzim = 10;
  LoadCases(1);
  // The title has two blanks between its words. It is part of the sheet's name, so it must be
  // spelled this way in each call.
  Table(1, "SPECIAL  FACTORS", 8);
  // The true azimuth 10 is taken off the size of the angle, the result is brought into 0 to 360,
  // and the sign is put back. So 5 gives 355, -30 gives -20, and -5 gives -355 rather than -15.
  const double in[][2] = {{30, 5}, {-30, -5}, {10, 0}};
  for (int r = 0; r < 3; ++r) Put(1, "SPECIAL  FACTORS", r + 1, {7.0, in[r][0], in[r][1], 4.0, 5.0, 6.0, 7.0, 8.0});
  auto azimuths = [] {
    std::vector<Floats> out;
    for (std::int32_t i = 0; i < SpecialFactorSize(1); ++i) {
      g_structures::SpecialFactor s{};
      SpecialFactorAt(1, i, &s);
      // The columns on either side of the two azimuths must come through unchanged.
      EXPECT_EQ(s.values[0], 7);
      EXPECT_EQ(s.values[3], 4);
      out.push_back({s.values[1], s.values[2]});
    }
    return out;
  };
  WriteAll(false, false);
  EXPECT_EQ(azimuths(), (std::vector<Floats>{{20, 355}, {-20, -355}, {0, 350}}));
  DeleteObj();
  WriteAll(true, true);
  EXPECT_EQ(azimuths(), (std::vector<Floats>{{30, 5}, {-30, -5}, {10, 0}}));
}

struct Fill : LoadCaseWindow {};

// Load case 1 has empty tables and takes the project-wide rows; load case 2 has an extra loading
// of its own and keeps it. The fill must be undone after the write, or the project would hold rows
// that were never entered.
TEST_F(Fill, EmptyTablesTakeTheProjectWideOnesForTheWriteOnly) {
  win.prjStandard = "U";
  win.PrjTowerType = 2;
  LoadCases(2);
  AddTable("EXTRA LOADINGS", {kTextCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
  // The 99 in column 5 is there to be replaced: load case 1 must read back 15, its own wind
  // azimuth.
  PutRow("EXTRA LOADINGS", 1, {std::string("C"), 40.0, 1.0, 10.0, 99.0, 1.0, 2.0, 3.0, 4.0});
  AddRealTable("EXPOSURE FACTORS WIND (DIRECT)", 4);
  PutRow("EXPOSURE FACTORS WIND (DIRECT)", 1, {1.0, 2.0, 3.0, 4.0});
  // Slot 0 holds the project-wide exposure settings and slot n those of load case n. Load case 1
  // is written with 3 and 2, yet its own slot must read 0 and 0 afterwards.
  win.LCExpFormulaType[0] = 3;
  win.LCExpValue[0] = 2;
  for (std::int32_t n = 1; n <= 2; ++n) {
    Table(n, "WIND LOADING", 11);
    // The wind azimuth differs by load case, 15 and 30, so an azimuth taken from the wrong one
    // would show.
    Put(n, "WIND LOADING", 1, {15.0 * n, 90.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
    Table(n, "EXTRA LOADINGS", 9, {1});
    Table(n, "EXPOSURE FACTORS WIND (DIRECT)", 4);
  }
  Put(2, "EXTRA LOADINGS", 1, {std::string("C"), 70.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});  // its own

  WriteSection(false, false);
  g_structures::ExtraLoading l{};
  ASSERT_EQ(ExtraLoadingCSize(1), 1);
  ASSERT_EQ(ExtraLoadingCAt(1, 0, &l), 0);
  EXPECT_EQ(l.values[0], 40);
  EXPECT_EQ(l.values[3], 15);  // column 5: the load case's wind azimuth
  ASSERT_EQ(ExtraLoadingCAt(2, 0, &l), 0);
  EXPECT_EQ(l.values[0], 70);
  g_structures::WindLoading w{};
  ASSERT_EQ(WindLoadingAt(1, &w), 0);
  EXPECT_EQ((std::vector<int>{w.exp_formula, w.exp_value}), (std::vector<int>{3, 2}));

  // The project is as it was.
  EXPECT_EQ(Rows(save::LoadCaseSheet(1, "EXTRA LOADINGS"), &LC(1)), 0);
  EXPECT_EQ(Rows(save::LoadCaseSheet(1, "EXPOSURE FACTORS WIND (DIRECT)"), &LC(1)), 0);
  EXPECT_EQ((std::vector<int>{win.LCExpFormulaType[1], win.LCExpValue[1]}), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace save_test
