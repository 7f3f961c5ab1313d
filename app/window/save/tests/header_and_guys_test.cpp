// The project header read back from the file, the azimuths relative to the true azimuth and the
// guy tables with their intermediate guys.
#include "save_fixture.h"

#include "guy_tables.h"
#include "ladrixc/ladrixc.h"
#include "project_header.h"
#include "true_azimuth.h"

#include <cmath>

namespace save_test {
namespace {

struct Header : SaveWindow {};

TEST_F(Header, StandardIValuesOneBasedAndTheExposureDefault) {
  win.prjStandard = "I";
  win.PrjCyclon = 1;
  win.PrjTerrain = 0;
  win.PrjWindZ = 2;
  win.PrjReliability = 1;
  win.PrjExpCateg = "";
  win.txtPrjTitle = "   Mast 7 ";
  Create(5, 2);
  modCreatePlmFile::PrjParameters(win, false);
  // The blank category is replaced in the window itself, not only in the file.
  EXPECT_EQ(win.PrjExpCateg, "C");
  Reopen();
  std::int16_t cyclone = 0, terrain = 0, zone = 0, reliability = 0;
  ASSERT_EQ(ReadISLocParm(&cyclone, &terrain, &zone, &reliability), 0);
  // Terrain 0, zone 2 and reliability 1 are read back one higher, as 1, 3 and 2; the cyclone value
  // 1 is passed on as it is.
  EXPECT_EQ((std::vector<int>{cyclone, terrain, zone, reliability}), (std::vector<int>{1, 1, 3, 2}));
  g_structures::ExpCategory exp{};
  ASSERT_EQ(ReadExposureCategory(&exp), 0);
  EXPECT_EQ(exp.letter, 'C');
  std::int32_t version = 0;
  ASSERT_EQ(ReadFileVersion(&version), 0);
  EXPECT_EQ(version, 700);  // at the readers' highest version gate
  char title[81] = {};
  ASSERT_EQ(ReadProjectTitle(title), 0);
  EXPECT_STREQ(title, "Mast 7");
}

TEST_F(Header, LengthsInFeetOnlyWhenConverting) {
  win.prjStandard = "G";
  win.prjUnits = "M";
  win.PrjH = 10;
  win.PrjElevAtBase = 10;
  win.prjTopoWindDir = 2;
  for (const bool convert : {true, false}) {
    Create(2, 2);
    modCreatePlmFile::PrjParameters(win, convert);
    Reopen();
    float h = 0;
    ASSERT_EQ(ReadH(&h), 0);
    // With conversion 10 m becomes 10 x 3.2808 = 32.808 ft; without it the number is written
    // untouched.
    EXPECT_FLOAT_EQ(h, convert ? 32.808f : 10.0f);
    g_structures::SupportedOn on{};
    ASSERT_EQ(ReadSupportedOn(&on), 0);
    EXPECT_FLOAT_EQ(on.elevationAtBase, convert ? 32.808f : 10.0f);
    std::int32_t method = 0, dir = 0;
    float l = 0, x = 0;
    ASSERT_EQ(ReadTopoParam222H(&method, &l, &x, &dir), 0);
    // Direction 2 in the window is 1 in the file, in both passes, since it is a choice and not a
    // length.
    EXPECT_EQ(dir, 1);
    DeleteObj();
  }
}

TEST_F(Header, SupportedOnByStandardAndTowerType) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    bool written;
  };
  const Case cases[] = {{"U", 3, true},  {"U", 2, false}, {"U", 4, false}, {"C", 3, false}, {"A", 2, false},
                        {"I", 2, false}, {"G", 2, true},  {"H", 1, true},  {"C12", 2, true}, {"C18", 3, true},
                        {"A1170", 2, true}};
  win.PrjSupportAt = 2;
  for (const auto& c : cases) {
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    Create(1, c.towerType);
    modCreatePlmFile::PrjParameters(win, false);
    Reopen();
    g_structures::SupportedOn on{};
    // The result is not asserted because half the cases expect no record. The structure starts
    // zeroed, so without a record supportCode cannot equal '2'.
    ReadSupportedOn(&on);
    EXPECT_EQ(on.supportCode == '2', c.written) << c.standard << " " << c.towerType;
    DeleteObj();
  }
}

TEST(TrueAzimuth, RelativeToTheTrueAzimuthInALoadingFile) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  win.PrjTrueAzim = 30;
  struct Case {
    float in, want;
  };
  // The true azimuth is taken from the size of the angle and the sign put back afterwards. 10 - 30
  // = -20 becomes 340, so -10 gives -340 and not 320. Nothing is reduced at the top: 400 - 30
  // stays 370.
  const Case cases[] = {{10, 340}, {45, 15}, {30, 0}, {-10, -340}, {400, 370}};
  for (const auto& c : cases) {
    EXPECT_EQ(AdjusttoPelmoraAzim(win, c.in, false), c.want) << c.in;
    // With the last argument true the azimuth comes back unchanged.
    EXPECT_EQ(AdjusttoPelmoraAzim(win, c.in, true), c.in) << c.in;
  }
  const float z = AdjusttoPelmoraAzim(win, -30, false);
  EXPECT_EQ(z, 0.0f);
  // The sign is put back even on zero, so -30 gives -0.0. That compares equal to 0.0, so the sign
  // bit needs a check of its own.
  EXPECT_TRUE(std::signbit(z));
}

struct Guys : SaveWindow {
  Workbook lc1;
  void SetUp() override {
    AddRealTable("GUY GEOMETRY", 9);
    AddRealTable("GUY GEOMETRY CALCULATED", 9);
    // Guy puts the text "EHS" in the third cell, so that column of the first table is marked as
    // text.
    win.TblInfoList[0].ColKinds[2] = kTextCol;
    win.PrjTowerType = 1;
    win.PrjTrueAzim = 30;
  }
  void Guy(std::int32_t r, double elevation, double azimuth, bool ignored = false) {
    PutRow("GUY GEOMETRY", r, {elevation, azimuth, std::string("EHS"), 0.5, elevation, 100.0, 0.1, 10.0, 1000.0}, "",
           ignored);
  }
  // Elevations in file order are enough to tell the guys apart, because each test gives its guys
  // different ones.
  std::vector<float> Written(bool calculated = false) {
    std::vector<float> out;
    const std::int32_t n = calculated ? GuyGeometryCalcSize() : GuyGeometrySize();
    for (std::int32_t i = 0; i < n; ++i) {
      g_structures::Guy g{};
      calculated ? GuyGeometryCalcAt(i, &g) : GuyGeometryAt(i, &g);
      out.push_back(g.elevation);
    }
    return out;
  }
};

TEST_F(Guys, FixedPointsOfAGuyedMastFromLoadCaseOne) {
  Guy(1, 100, 10);
  Guy(2, 200, 45);
  win.PrjNOfLC = 2;
  win.bvLCTbls.resize(2);
  AddRealTable("MAST RESTRAINTS AT SUPPORT", 7, &win.bvLCTbls[0]);
  AddRealTable("MAST RESTRAINTS AT SUPPORT", 7, &win.bvLCTbls[1]);
  // Elevations 0, 100 and 150 land in rows 1, 3 and 4. Only 150 yields an intermediate guy: 100
  // already has a guy on the sheet, and the base at 0 yields none.
  for (double e : {0.0, 100.0, 150.0}) PutRow("MAST RESTRAINTS AT SUPPORT", static_cast<std::int32_t>(e / 50 + 1), {e}, "", false, &win.bvLCTbls[0]);
  PutRow("MAST RESTRAINTS AT SUPPORT", 1, {170.0}, "", false, &win.bvLCTbls[1]);  // later load cases play no part

  IntermediateGuys guys;
  Create(1, 1, true, false);
  save::WriteGuyTables(Run(false, false), guys);
  // Guys are counted from index 1 in this list, so a size of 2 means one intermediate guy, and the
  // size of 1 after a project save means none.
  ASSERT_EQ(guys.guys.size(), 2u);
  EXPECT_FALSE(guys.selfSupporting);
  Reopen();
  ASSERT_EQ(ReadGuyGeometry(), 0);
  // The intermediate guy first, then the sheet's rows as entered.
  EXPECT_EQ(Written(), (std::vector<float>{150, 100, 200}));
  g_structures::Guy g{};
  GuyGeometryAt(0, &g);
  EXPECT_FLOAT_EQ(g.diameter, 0.1875f);
  // Exactly two characters are taken, so the comparison does not depend on a terminator in the
  // record.
  EXPECT_EQ(std::string(g.guytype, 2), "BS");
  GuyGeometryAt(1, &g);
  EXPECT_FLOAT_EQ(g.guyazimuth, 340);     // 10 relative to 30
  EXPECT_FLOAT_EQ(g.attachedazimuth, 340);
}

TEST_F(Guys, AProjectSaveKeepsAzimuthsAndAddsNoGuys) {
  Guy(1, 100, 10);
  Guy(2, 200, 45, true);
  IntermediateGuys guys;
  Create(1, 1);
  save::WriteGuyTables(Run(true, true), guys);
  EXPECT_EQ(guys.guys.size(), 1u);
  Reopen();
  ASSERT_EQ(ReadGuyGeometry(), 0);
  ASSERT_EQ(Written(), (std::vector<float>{100, 200}));  // the ignored row is kept
  g_structures::Guy g{};
  GuyGeometryAt(0, &g);
  // The true azimuth is 30 here too, yet a project save keeps the 10 that was entered, so that the
  // sheet can be read back as it was.
  EXPECT_FLOAT_EQ(g.guyazimuth, 10);
  GuyGeometryAt(1, &g);
  // An ignored row is written as a comment row, which is how its mark survives in the file.
  EXPECT_EQ(g.comment.isComment[0], 'Y');
}

TEST_F(Guys, SelfSupportingTowerWithGuysGetsGuysBetweenThem) {
  AddTable("LATTICE PANEL GEOMETRY", {kTextCol, kIntegerCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kRealCol});
  PutRow("LATTICE PANEL GEOMETRY", 1, {std::string("X"), 3.0, 1.0, 0.0, 250.0, 5.0, 5.0, 10.0});
  Guy(1, 200, 0);
  Guy(2, 100, 0);
  win.lblTwrType = kSelfSupportingLattice;
  GuyRows list;
  addDummyGuysSSTwr(win, list);
  std::vector<float> elevations;
  for (std::size_t i = 1; i < list.size(); ++i) elevations.push_back(float{list[i].elevation});  // a copy: the record is packed
  ASSERT_EQ(elevations.size(), 4u);
  // Each gap is cut in three, from the top down: 200 to 100 gives 166.667 and 133.333, and 100
  // down to the base gives 66.667 and 33.333.
  const float want[] = {166.667f, 133.333f, 66.667f, 33.333f};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(elevations[i], want[i], 1e-3) << i;
}

TEST_F(Guys, ARefusedGuyRowStopsTheLoadingFileButNotTheCalculatedTable) {
  Guy(1, 100, 10);
  Guy(2, 150, 10);
  Guy(3, 200, 10);
  for (std::int32_t r = 1; r <= 3; ++r)
    PutRow("GUY GEOMETRY CALCULATED", r, {100.0 * r, 0.0, std::string("EHS"), 0.5, 1.0, 1.0, 1.0, 1.0, 1.0});
  // A non-zero result from the row writer is a refusal; rows 1 and 2 are accepted, so the error
  // must come from the third.
  auto refuseThird = [](const save::RowCells& c) { return c.Position() == 3 ? -105 : 0; };
  Create(1, 1);
  auto run = Run(false, false);
  try {
    save::RunRowLoop(run, win.bvGenTbls, "GUY GEOMETRY", save::ProjectTableLoop(), refuseThird);
    ADD_FAILURE() << "no error";
  } catch (const save::WriterError& e) {
    // The error names the row by its position, as text.
    EXPECT_EQ(e.source(), "3");
    EXPECT_EQ(e.table(), "GUY GEOMETRY");
  }
  auto calculated = save::ProjectTableLoop();
  // With testResult off the loop does not act on the writer's result, so the refused third row
  // still counts as written.
  calculated.testResult = false;
  EXPECT_EQ(save::RunRowLoop(run, win.bvGenTbls, "GUY GEOMETRY CALCULATED", calculated, refuseThird).written, 3);
}

}  // namespace
}  // namespace save_test
