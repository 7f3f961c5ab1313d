/*
 * Checks the tower, panel and member section readers by feeding them small in-memory export texts
 * and comparing what they leave in the import, the model and the errors text. The reading order
 * matters: the panel reader fills the mast geometry, and the member reader then attaches materials
 * to those panels. Tower data failures are shown through the prompter, while panel and member
 * failures are appended to the errors text with the offending line.
 */
#include "lattice_sections.h"

#include "scripted_prompter.h"
#include "tower_model.h"
#include "tstower_input.h"

#include <gtest/gtest.h>

namespace {

using namespace modImportTsTowerFile;
using tstower_test::InputFile;

// The order of the fields matters: model is built on prompter and import on model, so each must be
// declared after the one it uses. The errors text carries over from one read to the next within a
// test.
struct Readers : ::testing::Test {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  TsTowerImport import{model};
  std::string errors;

  // A new TsTowerInput is opened over the whole text for each call, so a reader starts at the top
  // and has to find its own head. Only import, with its model, and errors link successive reads.
  void Read(const InputFile& input, void (*reader)(TsTowerInput&, TsTowerImport&, std::string&)) {
    TsTowerInput file(input.Text());
    reader(file, import, errors);
  }
  // The arguments are section, panel, height, top and bottom, with the bracing texts last so that
  // they can default; PanelFields wants those texts before the dimensions.
  static std::vector<std::string> Panel(int s, int j, double height, double top, double bottom,
                                        const char* bracing = "X", const char* subdivision = "(None)") {
    return InputFile::PanelFields(s, j, bracing, subdivision, height, top, bottom, 1.2, 1.5, 12, false);
  }
  static std::vector<std::string> Member(int s, int j, const char* kind, const char* size,
                                         const char* shape = "AmericanEqualAngles") {
    return InputFile::MemberFields(s, j, 1, kind, shape, size);
  }
  // Two panels of one section, and the members head with a leg of the first panel.
  static InputFile TwoPanels() {
    // The text is left open inside the members section, so a test that appends fields adds further
    // member records there.
    InputFile input;
    input.Head("PANELS DATA")
        .Fields(Panel(1, 1, 1.5, 1.5, 0))
        .Fields(Panel(1, 2, 1.5, 3, 1.5))
        .Head("MEMBERS DATA")
        .Fields(Member(1, 1, "Leg", "L50x50x5"));
    return input;
  }
};

TEST_F(Readers, TowerDataGivesTheLegAndGuyLevelCounts) {
  Read(InputFile().TowerData(40, 2.5, 1.8, 1.2, 4, 3, 2), &ReadTowerDataSection);
  EXPECT_EQ(import.TowerLegCount, 4);
  EXPECT_EQ(import.GuyLevelCount, 2);
  EXPECT_TRUE(import.towerDataRead);
  // Leading numbers, halves to the even neighbour.
  Read(InputFile().Head("TOWER DATA").Fields({"1", "1", "1", "1", "1", "2.5 legs", "x", "1", "", "0"}),
       &ReadTowerDataSection);
  // "2.5 legs" is read as 2.5 and rounds to 2, not 3; the 4 of the first read is replaced.
  EXPECT_EQ(import.TowerLegCount, 2);
  EXPECT_EQ(import.GuyLevelCount, 0);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(Readers, TowerDataThatCannotBeReadIsShownAndLeavesTheCounts) {
  import.TowerLegCount = 3;
  Read(InputFile().Head("PANELS DATA"), &ReadTowerDataSection);
  // Only eight fields: the sixth holds a readable 4, yet the leg count stays 3, so a record that
  // breaks off must not be stored in part.
  Read(InputFile().Head("TOWER DATA").Fields({"1", "1", "1", "1", "1", "4", "Square", "1"}), &ReadTowerDataSection);
  EXPECT_EQ(import.TowerLegCount, 3);
  EXPECT_FALSE(import.towerDataRead);
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Error 62 (Input past end of file) in procedure ReadTowerDataSection of Module modImportTsTowerFile",
                "Error 9 (Subscript out of range) in procedure ReadTowerDataSection of Module modImportTsTowerFile"}));
  EXPECT_EQ(errors, "");
}

TEST_F(Readers, PanelsStackFromTheFirstBottomAndTheLastLineIsRead) {
  import.TowerLegCount = 3;
  InputFile input;
  // Only the first record's bottom counts: the others begin where the one below ends.
  input.Head("PANELS DATA")
      .Fields(Panel(1, 1, 1.5, 11.5, 10, "K", "3-Subdiv."))
      .Fields(Panel(1, 2, 1.5, 13, 99, "Inverted K", "3-subdiv."))
      .Fields(Panel(2, 1, 2, 15, 0, "Single", "2-Subdiv."));
  std::string text = input.Text();
  // Takes off the closing CR and LF, two characters, so the input ends directly after the last
  // field.
  text.resize(text.size() - 2);  // the last record without a line end
  TsTowerInput file(text);
  ReadPanelDataSection(file, import, errors);
  EXPECT_EQ(errors, "");
  ASSERT_EQ(model.colMastGeometry.Count(), 3);
  struct Want {
    const char* type;
    float bottom, top;
    std::int16_t subdivisions;
  };
  // The bottoms run 10, 11.5, 13, each the top of the panel below; the 99 and 0 in the records are
  // ignored. The subdivision count is one less than the number in the text, 3 giving 2 and 2
  // giving 1, but the small s of "3-subdiv." is not matched and gives 0.
  const Want want[] = {{"A", 10, 11.5f, 2}, {"V", 11.5f, 13, 0}, {"Z", 13, 15, 1}};
  for (int i = 0; i < 3; ++i) {
    const clsMastGeometry& g = *model.colMastGeometry.item(i + 1);
    EXPECT_EQ(g.panelType(), want[i].type) << i;
    EXPECT_EQ(g.bottomelevation, want[i].bottom) << i;
    EXPECT_EQ(g.topelevation, want[i].top) << i;
    EXPECT_EQ(g.numofsubdivision, want[i].subdivisions) << i;
    EXPECT_EQ(g.numoflegs, 3) << i;
    EXPECT_EQ(g.fwTop, 1.2f) << i;
    EXPECT_EQ(g.fwbottom, 1.5f) << i;
  }
  EXPECT_EQ(model.colMastGeometry.item(3)->panelheight, 2);
}

TEST_F(Readers, APanelRecordThatCannotBeReadEndsTheSectionWithItsLine) {
  std::vector<std::string> shortRecord = Panel(1, 2, 1.5, 3, 1.5);
  shortRecord.resize(11);
  std::vector<std::string> wordy = Panel(1, 2, 1.5, 3, 1.5);
  // A number with text after it is refused here, unlike the leg count of the tower data, where the
  // leading number is taken.
  wordy[8] = "3 m";
  for (const auto& bad : {shortRecord, wordy}) {
    model.colMastGeometry = {};
    // Text already present must survive, since the reader appends its message.
    errors = "earlier\r\n";
    Read(InputFile().Head("PANELS DATA").Fields(Panel(1, 1, 1.5, 1.5, 0)).Fields(bad).Fields(Panel(1, 3, 1.5, 4.5, 3))
             .Head("MEMBERS DATA"),
         &ReadPanelDataSection);
    EXPECT_EQ(errors, "earlier\r\nError : can't parse data from the Panel Data section: " +
                          tstower_test::Record(bad) + "\r\n");
    // Only the panel before the bad record is kept; the good third record is not read.
    EXPECT_EQ(model.colMastGeometry.Count(), 1);
  }
  errors.clear();
  // Without its head the reader runs to the end of the text and reports the last line it met.
  Read(InputFile().Head("TOWER DATA").Line("last"), &ReadPanelDataSection);
  EXPECT_EQ(errors, "Error : can't parse data from the Panel Data section: last\r\n");
  EXPECT_TRUE(prompter.texts().empty());
}

// Panels as the export numbers them: within each section, so that single-panel sections follow
// each other with the same panel number.
TEST_F(Readers, MembersGoToThePanelOfTheirSectionAndPanelNumbers) {
  InputFile input;
  input.Head("PANELS DATA")
      .Fields(Panel(1, 1, 1.5, 1.5, 0))
      .Fields(Panel(2, 1, 1.5, 3, 1.5))
      .Fields(Panel(3, 1, 1.5, 4.5, 3))
      .Head("MEMBERS DATA")
      .Fields(Member(1, 1, "Leg", "L50x50x5"))
      .Fields(Member(1, 1, "Diag", "L40x40x4"))
      .Fields(Member(1, 1, "Horiz", "(NONE)"))
      .Fields(Member(2, 1, "Leg", "SR 30", "SOLID ROUND"))
      .Fields(Member(2, 1, " secbracing ", "L40x40x4"))
      .Fields(Member(2, 1, "Brace", "L30x30x3"))
      .Fields(Member(3, 1, "Leg", "PIPE 60x4", "Pipes"))
      .Fields(Member(3, 1, "SecHoriz", "L50x50x5"));
  Read(input, &ReadPanelDataSection);
  Read(input, &ReadMemberDataSection);
  EXPECT_EQ(errors, "");
  ASSERT_EQ(model.colMastMaterials.Count(), 3);
  struct Want {
    float bottom, top;
    std::int16_t leg, diagonal, horizontal, subdiagonal, subhorizontal;
  };
  // L50, L40, SR30, the brace's L30 (no column takes it), PIPE60.
  const Want want[] = {{0, 1.5f, 1, 2, 0, 0, 0}, {1.5f, 3, 3, 0, 0, 2, 0}, {3, 4.5f, 5, 0, 0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    const clsMastMaterials& m = *model.colMastMaterials.item(i + 1);
    EXPECT_EQ(m.bottomelevation, want[i].bottom) << i;
    EXPECT_EQ(m.topelevation, want[i].top) << i;
    EXPECT_EQ(m.legmaterialID, want[i].leg) << i;
    EXPECT_EQ(m.diagmaterialID, want[i].diagonal) << i;
    EXPECT_EQ(m.horizmaterialID, want[i].horizontal) << i;
    EXPECT_EQ(m.subdiagmaterialID, want[i].subdiagonal) << i;
    EXPECT_EQ(m.subhorizmaterialID, want[i].subhorizontal) << i;
    // The "Brace" record still registers its L30 as type 4, although no field of the panel's entry
    // receives that id.
    EXPECT_EQ(m.bracematerialID, 0) << i;
  }
  ASSERT_EQ(model.colMaterialTypes.Count(), 5);
  EXPECT_EQ(model.colMaterialTypes.item(4)->horizontal, 30);
  EXPECT_EQ(model.colMaterialTypes.item(5)->materialname, "PIPE");
}

// A kind is read trimmed, its runs of blanks made one and in capitals: the kinds of letters alone
// are compared as they stand, the others cleaned first; each case is one panel with the one type.
TEST_F(Readers, AMemberKindIsReadCleanedAndInCapitals) {
  // The order must match the array of ids built in the loop below, which is indexed by these
  // values.
  enum Column { None, Leg, Diagonal, Horizontal, SubDiagonal, SubHorizontal };
  const std::pair<const char*, Column> cases[] = {
      {"Leg", Leg},           {"LEG", Leg},               {"lEg", Leg},
      {" Leg ", Leg},         {"leg  ", Leg},             {"Diag", Diagonal},
      {"horiz", Horizontal},  {"SecBracing", SubDiagonal}, {"SECHORIZ", SubHorizontal},
      {"Sec  Horiz", None},   {"Legs", None},             {"", None},
      {"L\xE9G", None},       {"L@G", None},              {"Le g", None}};
  for (const auto& [kind, column] : cases) {
    // Emptying the collections makes the one size of each case type 1 again, the id the check
    // expects.
    InitializeCollections(model);
    InputFile input;
    input.Head("PANELS DATA").Fields(Panel(1, 1, 1.5, 1.5, 0)).Head("MEMBERS DATA").Fields(Member(1, 1, kind, "L50x50x5"));
    Read(input, &ReadPanelDataSection);
    Read(input, &ReadMemberDataSection);
    // Even an unknown kind leaves its panel an entry, with all five ids 0, and no error is
    // reported.
    ASSERT_EQ(model.colMastMaterials.Count(), 1) << kind;
    const clsMastMaterials& m = *model.colMastMaterials.item(1);
    // The leading 0 stands in the place of None and is not checked, as the loop starts at Leg.
    const std::int16_t filled[] = {0, m.legmaterialID, m.diagmaterialID, m.horizmaterialID, m.subdiagmaterialID,
                                   m.subhorizmaterialID};
    for (int c = Leg; c <= SubHorizontal; ++c) EXPECT_EQ(filled[c], c == column ? 1 : 0) << "[" << kind << "] " << c;
  }
  EXPECT_EQ(errors, "");
}

TEST_F(Readers, AHeadOrFewerGroupsLeaveTheLaterPanelsWithoutAnEntry) {
  InputFile input = TwoPanels();
  input.Fields(Member(1, 1, "Leg", "L60x60x6"))  // a later record of a kind overrides
      .Head("GUY DATA")
      .Fields(Member(1, 2, "Leg", "L50x50x5"));
  Read(input, &ReadPanelDataSection);
  Read(input, &ReadMemberDataSection);
  EXPECT_EQ(errors, "");
  // The record for panel 2 stands after the guy head and is therefore not read, so that panel gets
  // no entry. L50 was type 1 and the overriding L60 is type 2.
  ASSERT_EQ(model.colMastMaterials.Count(), 1);
  EXPECT_EQ(model.colMastMaterials.item(1)->legmaterialID, 2);

  // The head alone, as the export writes a project without materials.
  InitializeCollections(model);
  InputFile empty;
  empty.Head("PANELS DATA").Fields(Panel(1, 1, 1.5, 1.5, 0)).Head("MEMBERS DATA").Head("GUY DATA");
  empty.Fields(Member(1, 1, "Leg", "L50x50x5"));
  Read(empty, &ReadPanelDataSection);
  Read(empty, &ReadMemberDataSection);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(model.colMastMaterials.Count(), 0);
  EXPECT_EQ(model.colMaterialTypes.Count(), 0);
}

TEST_F(Readers, AMemberRecordThatCannotBeReadDropsItsPanelsEntry) {
  std::vector<std::string> halfPanel = Member(1, 2, "Leg", "L50x50x5");
  // A fractional panel number is an error and is not rounded to a neighbouring panel.
  halfPanel[1] = "2.5";
  std::vector<std::string> shortRecord = Member(1, 2, "Leg", "L50x50x5");
  shortRecord.resize(8);
  for (const auto& bad : {halfPanel, shortRecord}) {
    InitializeCollections(model);
    errors.clear();
    InputFile input = TwoPanels();
    input.Fields(bad);
    Read(input, &ReadPanelDataSection);
    Read(input, &ReadMemberDataSection);
    EXPECT_EQ(errors, "Error : can't parse data from the Member Data section: " + tstower_test::Record(bad) + "\r\n");
    // Panel 1 keeps the entry completed before the bad record; panel 2, to which that record
    // belongs, gets none.
    EXPECT_EQ(model.colMastMaterials.Count(), 1);
  }
}

TEST_F(Readers, NoPanelsGiveNoMaterialsAndNoMemberHeadIsAParseError) {
  Read(InputFile().Head("MEMBERS DATA").Fields(Member(1, 1, "Leg", "L50x50x5")), &ReadMemberDataSection);
  EXPECT_EQ(model.colMastMaterials.Count(), 0);
  EXPECT_EQ(errors, "");
  // A panel is put in the model first, because with no panels the member reader has just returned
  // without an error. With one present, the missing members head is reported with the last line,
  // "1".
  Read(InputFile().Head("PANELS DATA").Fields(Panel(1, 1, 1.5, 1.5, 0)), &ReadPanelDataSection);
  Read(InputFile().Head("PANELS DATA").Line("1"), &ReadMemberDataSection);
  EXPECT_EQ(errors, "Error : can't parse data from the Member Data section: 1\r\n");
}

}  // namespace
