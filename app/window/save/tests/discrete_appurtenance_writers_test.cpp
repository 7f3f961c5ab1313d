// Discrete appurtenances: end and centre points by standard group, which rows reach the file in
// a project save and a loading file, outrigger members; dishes and reflectors.
#include "save_fixture.h"

#include "discrete_appurtenance_writers.h"
#include "dish_and_reflector_writers.h"
#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "line_and_mount_readers.h"
#include "table_sections.h"
#include "vb_rules.h"
#include "table_rows.h"

namespace save_test {
namespace {

struct Mountings : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddLatticePanel();
    AddTable("DISCRETE APPURTENANCES OFFSET", Kinds(11, {{2, kTextCol}}));
    AddTable("DISCRETE APPURTENANCES", Kinds(9, {{2, kTextCol}}));
  }
  std::int32_t ChainRows() {
    EXPECT_EQ(ReadOtherMountings(), 0);
    return OtherMountingsSize();
  }
};

// The end-point row of the example: elevation 100, radius 5, azimuth 90, plan 0, tilt 90, length 10.
save::DiscreteMember Upright() {
  save::DiscreteMember m;
  m.entered = {.radius = 5, .elevation = 100, .azimuth = 90, .planOrientation = 0, .tilt = 90};
  m.length = 10;
  m.material = "12";
  m.materialId = 12;
  return m;
}

TEST_F(Mountings, EndAndCentrePointsByStandardGroup) {
  struct Case {
    const char* standard;
    std::int16_t towerType;
    std::int32_t pass;
    float elevation, centreElevation, centreDistance;
  };
  const Case cases[] = {
      {"G", 1, 1, 100, 105, 5},   // the end as entered, the centre half a length up
      {"G", 1, 2, 100, 100, 5},   // as entered twice
      {"U", 3, 1, 100, 105, 5},   // a pole takes the newer layout
      {"U", 1, 1, 105, 0, 0},     // the centre only, no centre values
      {"U", 1, 2, 100, 0, 0},
  };
  win.PrjOMFormat = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + " pass " + std::to_string(c.pass));
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    const save::OtherMountingRow r = save::MemberRow(Run(true, true), Upright(), c.pass);
    EXPECT_NEAR(r.elevation, c.elevation, 1e-4);
    EXPECT_NEAR(r.centreElevation, c.centreElevation, 1e-4);
    EXPECT_NEAR(r.centreDistance, c.centreDistance, 1e-4);
    EXPECT_NEAR(r.distance, 5, 1e-4);
    EXPECT_EQ(r.selector, c.pass);
    if (c.centreElevation != 0) {
      EXPECT_NEAR(r.centreAzimuth, 90, 1e-4);
    }
  }
  // Centre format: the centre stays as entered, the end goes half a length down.
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  win.PrjOMFormat = 0;
  const save::OtherMountingRow r = save::MemberRow(Run(true, true), Upright(), 1);
  EXPECT_NEAR(r.elevation, 95, 1e-4);
  EXPECT_NEAR(r.centreElevation, 100, 1e-4);
}

TEST_F(Mountings, AzimuthsRelativeOnlyInALoadingFile) {
  win.PrjTrueAzim = 30;
  const auto saved = save::MemberRow(Run(true, true), Upright(), 2);
  const auto exported = save::MemberRow(Run(false, false), Upright(), 2);
  EXPECT_FLOAT_EQ(saved.azimuth, 90);
  EXPECT_FLOAT_EQ(exported.azimuth, 60);
  EXPECT_FLOAT_EQ(exported.centreAzimuth, 60);
  EXPECT_FLOAT_EQ(exported.horOrient, 330);
}

TEST_F(Mountings, ProjectSaveWithOffsetRowsWritesBothAndEmptiesThePolarTable) {
  PutRow("DISCRETE APPURTENANCES OFFSET", 1, {10.0, std::string("4"), 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 3.0});
  PutRow("DISCRETE APPURTENANCES", 1, {12.0, std::string("#PA3 TOP"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 7.0}, "kept");
  PutRow("DISCRETE APPURTENANCES", 2, {14.0, std::string("5"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 8.0}, "", true);
  Create(2, 1);
  save::SaveState state;
  save::WriteDiscreteAppurtenanceTables(Run(true, true), state);
  EXPECT_TRUE(EmptyTbl(win.bvGenTbls, Sheet("DISCRETE APPURTENANCES")));
  EXPECT_EQ(Rows("DISCRETE APPURTENANCES OFFSET"), 1);
  Reopen();
  ASSERT_EQ(ReadOtherMountingsOff(), 0);
  EXPECT_EQ(OtherMountingsOffSize(), 1);
  ASSERT_TRUE(ReadOtherMountTbl(win, "DISCRETE APPURTENANCES"));
  ASSERT_EQ(Rows("DISCRETE APPURTENANCES"), 2);  // selector 2: the rows as entered
  EXPECT_EQ(Text("DISCRETE APPURTENANCES", 1, 2), "#PA3");
  EXPECT_EQ(loader_test::Number(Cell("DISCRETE APPURTENANCES", 1, 5)), 10);
  EXPECT_EQ(loader_test::Number(Cell("DISCRETE APPURTENANCES", 1, 9)), 7);
  EXPECT_EQ(CommentOf("DISCRETE APPURTENANCES", 1), "kept");
  EXPECT_TRUE(IsCommentRow("DISCRETE APPURTENANCES", 2));
}

TEST_F(Mountings, LoadingFileRebuildsThePolarRowsAndPutsTheTableBack) {
  PutRow("DISCRETE APPURTENANCES OFFSET", 1, {10.0, std::string("4"), 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 3.0});
  PutRow("DISCRETE APPURTENANCES", 1, {12.0, std::string("5"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 7.0});
  PutRow("DISCRETE APPURTENANCES", 2, {13.0, std::string("5"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 7.0});
  Create(2, 1, true, false);
  save::SaveState state;
  save::WriteDiscreteAppurtenanceTables(Run(false, true), state);
  EXPECT_EQ(Rows("DISCRETE APPURTENANCES"), 2);
  EXPECT_EQ(loader_test::Number(Cell("DISCRETE APPURTENANCES", 2, 1)), 13);
  Reopen();
  ASSERT_EQ(ChainRows(), 1);  // the one converted row
  g_structures::Mount m{};
  ASSERT_EQ(OtherMountingsAt(0, &m), 0);
  EXPECT_FLOAT_EQ(m.elevation, 10);
  EXPECT_EQ(m.groupid, 3);
}

TEST_F(Mountings, ExternalMountMembersFollowInPassOneOnly) {
  save::SaveState state;
  save::ExternalMountDA member;
  member.elevation = 50;
  member.length = 2;
  member.distance = 3;
  member.source = 88;
  member.material = "6";
  state.externalMounts.ExternalMountDAs = {member, member};
  state.externalMounts.ExternalMountDALinks.resize(2);
  Create(2, 1, true, false);
  save::WriteDiscreteAppurtenanceTables(Run(false, true), state);
  Reopen();
  // With the second chain empty the reader gives the first: the two members.
  ASSERT_EQ(ChainRows(), 2);
  g_structures::Mount m{};
  ASSERT_EQ(OtherMountingsAt(1, &m), 0);
  EXPECT_EQ(m.omflag, 88);
  // With a sheet row the second chain has that row alone.
  PutRow("DISCRETE APPURTENANCES", 1, {12.0, std::string("5"), 2.0, 4.0, 10.0, 30.0, 5.0, 0.0, 7.0});
  DeleteObj();
  Create(2, 1, true, false);
  save::WriteDiscreteAppurtenanceTables(Run(false, true), state);
  Reopen();
  EXPECT_EQ(ChainRows(), 1);
}

// An inspection project's loading file: the outrigger rows at a level of six guys make two
// members per guy; a level of four guys, an ignored row and an empty row make none.
TEST_F(Mountings, OutriggerMembersOfSixGuys) {
  win.PrjType = 1;
  AddRealTable("GUY GEOMETRY", 12);
  for (std::int32_t g = 1; g <= 10; ++g)
    PutRow("GUY GEOMETRY", g, {g <= 6 ? 100.0 : 60.0, 0.0, 0.0, 0.0, 0.0, 0.0, 10.0});
  AddRealTable("DESCRIPTION OF OUTRIGGER", 5);
  PutRow("DESCRIPTION OF OUTRIGGER", 1, {100.0, 110.0, 90.0, 4.0, 5.0});
  PutRow("DESCRIPTION OF OUTRIGGER", 2, {60.0, 70.0, 50.0, 4.0, 5.0});
  // data row 3 stays empty
  PutRow("DESCRIPTION OF OUTRIGGER", 4, {100.0, 110.0, 90.0, 4.0, 5.0}, "", true);
  Create(2, 1, true, false);
  save::SaveState state;
  save::WriteDiscreteAppurtenanceTables(Run(false, false), state);
  Reopen();
  EXPECT_EQ(ChainRows(), 12);
  ASSERT_EQ(prompter.texts().size(), 1u);  // the level of four guys is told
  EXPECT_NE(prompter.texts()[0].find("There are 4 guys"), std::string::npos);

  // A project save writes no outrigger members.
  const std::size_t told = prompter.texts().size();
  DeleteObj();
  Create(2, 1);
  save::WriteDiscreteAppurtenanceTables(Run(true, true), state);
  Reopen();
  EXPECT_EQ(ChainRows(), 0);
  EXPECT_EQ(prompter.texts().size(), told);
}

// The plan bracing members of an inspection lattice tower's loading file, from a configuration of
// the test's program folder: a horizontal of type 1 and one of type 2 from leg to leg.
TEST_F(Mountings, PlanBracingMembersOnlyInAnInspectionLatticeLoadingFile) {
  dir.write("planbracing3.plb", "BRACE\r\nO\r\nNode, X, Y, Z\r\na, 0, 0, EL\r\nb, FW, 0, EL\r\nELEMENTS\r\n"
                                "1, 1, 2, 1\r\n2, 2, 1, 2\r\n\r\n");
  AddTable("PLAN BRACING", Kinds(11, {{1, kTextCol}}));
  struct Case {
    const char* what;
    bool writeComm;
    std::int32_t prjType;
    std::int16_t towerType;
    double col5, col6;
    std::int32_t rows;
    bool told = false;  // that the row gave no member
  };
  const Case cases[] = {
      {"export of an inspection tower", false, 1, 1, -4, 0, 1},
      {"both kinds of member", false, 1, 1, 4, 9, 2},
      {"a project save", true, 1, 1, 4, 9, 0},
      {"not an inspection project", false, 0, 1, 4, 9, 0},
      {"a pole", false, 1, 3, 4, 9, 0},
      {"no materials", false, 1, 1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = prompter.texts().size();
    win.PrjType = c.prjType;
    win.PrjTowerType = c.towerType;
    PutRow("PLAN BRACING", 1, {std::string("O"), 50.0, 0.0, 0.0, c.col5, c.col6, 0.0, 0.0, 0.0, 0.0});
    DeleteObj();
    Create(2, 1, true, c.writeComm);
    save::SaveRun run = Run(c.writeComm, true);
    run.programFolder = platform::FromPath(dir.path());
    save::SaveState state;
    save::WriteAppurtenanceSection(run, state);
    Reopen();
    ASSERT_EQ(ChainRows(), c.rows);
    const std::vector<std::string> texts = prompter.texts();
    const std::vector<std::string> told(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end());
    EXPECT_EQ(told, c.told ? std::vector<std::string>{"PLAN BRACING row 1 gave no members to the loading file: "
                                                       "the type has no members with a material in columns 5 to 10."}
                           : std::vector<std::string>{});
    if (c.rows == 0) continue;
    g_structures::Mount m{};
    ASSERT_EQ(OtherMountingsAt(0, &m), 0);
    // The store keeps the material by its reference text: the absolute value.
    EXPECT_EQ(VB::Trim(m.materialtype), "4");
    EXPECT_FLOAT_EQ(m.elevation, 50);
    EXPECT_FLOAT_EQ(m.Length, 5);  // the panel's face width
    EXPECT_FLOAT_EQ(m.distance, 2.5f);
    EXPECT_FLOAT_EQ(m.hororient, 90);
    EXPECT_EQ(m.numofElem, 1);
    EXPECT_EQ(m.groupid, -9000 - (kHeadRows + 1));  // the sheet row of data row 1
    if (c.rows == 2) {
      ASSERT_EQ(OtherMountingsAt(1, &m), 0);
      EXPECT_EQ(VB::Trim(m.materialtype), "9");
      EXPECT_FLOAT_EQ(m.hororient, 270);
    }
  }
  EXPECT_EQ(prompter.prompts().size(), 1u);  // only the row without materials was told
}

struct Dishes : SaveWindow {
  void SetUp() override {
    win.prjStandard = "G";
    win.PrjTowerType = 1;
    AddTable("MICROWAVE PARABOLIC ANTENNAS OFFSET", Kinds(9, {{1, kTextCol}}));
    AddTable("MICROWAVE PARABOLIC ANTENNAS", Kinds(7, {{1, kTextCol}}));
    AddTable("PASSIVE REFLECTORS OFFSET", Kinds(11, {{2, kTextCol}}));
    AddTable("PASSIVE REFLECTORS", Kinds(9, {{2, kTextCol}}));
  }
};

TEST_F(Dishes, TypeFieldAndArgumentOrder) {
  EXPECT_EQ(save::DishType("  HPX4 "), "HPX4  ");
  EXPECT_EQ(save::DishType("ABCDEFGHI"), "ABCDEF");
  PutRow("MICROWAVE PARABOLIC ANTENNAS", 1, {std::string("HP6"), 50.0, 45.0, 6.0, 2.0, 90.0, 0.5});
  win.PrjTrueAzim = 30;
  for (const bool save : {true, false}) {
    SCOPED_TRACE(save);
    Create(2, 1, true, save);
    save::WriteDishAndReflectorTables(Run(save, true));
    Reopen();
    ASSERT_EQ(ReadMicrowaveAntennas(), 0);
    ASSERT_EQ(MicrowaveAntennasSize(), 1);
    g_structures::Antenna a{};
    ASSERT_EQ(MicrowaveAntennasAt(0, &a), 0);
    EXPECT_FLOAT_EQ(a.antennaazim, save ? 45 : 15);
    EXPECT_FLOAT_EQ(a.polarazimuth, save ? 90 : 60);
    EXPECT_FLOAT_EQ(a.antennaSize, 6);
    EXPECT_FLOAT_EQ(a.polarradius, 2);
    EXPECT_FLOAT_EQ(a.shielding, 0.5f);
    EXPECT_STREQ(a.AntennaType, "HP6   ");
    DeleteObj();
  }
}

TEST_F(Dishes, PoleOffsetRowsAndReflectorsEmptiedAfterASave) {
  win.PrjTowerType = 3;
  PutRow("MICROWAVE PARABOLIC ANTENNAS OFFSET", 1, {std::string("HP6"), 50.0, 45.0, 6.0, 30.0, 1.0, 0.25});
  PutRow("PASSIVE REFLECTORS OFFSET", 1, {20.0, std::string("A"), 1.0, 2.0, 30.0, 1.0, 7.0, 8.0, 9.0});
  PutRow("PASSIVE REFLECTORS", 1, {20.0, std::string("A"), 1.0, 2.0, 3.0, 130.0, 10.0, 8.0, 9.0});
  Create(2, 3);
  save::WriteDishAndReflectorTables(Run(true, true));
  EXPECT_TRUE(EmptyTbl(win.bvGenTbls, Sheet("PASSIVE REFLECTORS")));
  Reopen();
  ASSERT_EQ(ReadMicrowaveAntennasOff(), 0);
  g_structures::AntennaOffset off{};
  ASSERT_EQ(MicrowaveAntennasOffAt(0, &off), 0);
  EXPECT_EQ(off.legazim, 0);
  EXPECT_EQ(off.legoffset, 0);
  EXPECT_FLOAT_EQ(off.shielding, 0.25f);
  ASSERT_EQ(ReadPassiveReflectors(), 0);
  EXPECT_EQ(PassiveReflectorsSize(), 1);  // written as it stood
  ASSERT_EQ(ReadPassiveReflectorsOff(), 0);
  g_structures::PassiveReflectorOffset r{};
  ASSERT_EQ(PassiveReflectorsOffAt(0, &r), 0);
  EXPECT_EQ(r.value7, 0);
  EXPECT_FLOAT_EQ(r.value9, 7);
}

}  // namespace
}  // namespace save_test
