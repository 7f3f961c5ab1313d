/*
 * Checks how keyed text records of poles and dishes become items of the tower model, and which
 * error text is left when a line can't be read. A test hands its text to readPole or readDishes,
 * which write it to a new input, set a header field and run the section reader on the fixture's
 * model and state. Model and state outlive a reading, so tests that read more than once call
 * InitializeCollections in between, or earlier records would be counted too.
 */
#include "dish_section.h"
#include "pole_section.h"

#include "material_types.h"
#include "microwave.h"
#include "plain_records.h"
#include "pole_sections.h"
#include "risa_input.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

using namespace modReadRisaInput;

namespace {

class PoleDishTest : public ::testing::Test {
protected:
  // The kind is set before the reader runs because it decides where the dimensions come from: the
  // tapered keys with 3, the pole size with 2. The new input replaces the last, so errors() tells
  // of the latest reading alone.
  void readPole(const std::string& text, int16_t kind) {
    input = std::make_unique<risa_test::Input>(text);
    state.RisaTowerHeader.structtype = kind;
    MaterialMatching m{model, state, prompter, {}};
    ReadAntennaPoleSection(*input->copy, m, input->errors);
  }
  void readDishes(const std::string& text, int16_t legs = 0) {
    input = std::make_unique<risa_test::Input>(text);
    state.RisaTowerHeader.numoflegs = legs;
    MaterialMatching m{model, state, prompter, {}};
    ReadDishSection(*input->copy, m, input->errors);
  }
  const clsPoleAssembly& joint(int32_t i) const { return *model.colPoleAssembly.item(i); }
  const clsPoleSections& section(int32_t i) const { return *model.colPoleSections.item(i); }
  const clsMaterialTypes& type(int16_t id) const { return *model.colMaterialTypes.item(id); }
  const clsMicrowave& dish(int32_t i) const { return *model.colMicrowave.item(i); }
  const std::string& errors() const { return input->errors; }

  // The model is built from the prompter, so the prompter has to be declared first: members are
  // constructed in this order and destroyed in reverse.
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  RisaImportState state;
  std::unique_ptr<risa_test::Input> input;
};

// A tapered pole record: top height, length and the three tapered dimensions.
std::string taperedRecord(int n, const std::string& height, const std::string& length, const std::string& top,
                          const std::string& bottom, const std::string& wall) {
  // The 99 and 9 of the pole size match none of the tapered dimensions passed in, so an expected
  // value shows which source the reader took.
  return "AntennaRec=" + std::to_string(n) + "\nAntennaHeight=" + height + "\nAntennaSectionLength=" + length +
         "\nAntennaTaperPoleNumSides=12\nAntennaPoleSize=P99x9\nAntennaTaperPoleTopDiameter=" + top +
         "\nAntennaTaperPoleBotDiameter=" + bottom + "\nAntennaTaperPoleWallThickness=" + wall + "\n";
}

const char* kBasePlate = "[Antennas]\nBasePlateDataNumBolts=8\nBasePlateDataAnchorBoltGrade=A615-75\n"
                         "BasePlateDataAnchorBoltSize=2.25\n";

TEST_F(PoleDishTest, TaperedPoleJointsSectionsAndMaterials) {
  readPole(std::string(kBasePlate) + "NumAntennaRecs=3\n" + taperedRecord(1, "40", "40", "30", "36", "0.5") +
               taperedRecord(2, "100", "40", "24", "30", "0.375") + taperedRecord(3, "130", "140", "18", "24", "0.25") +
               "[Dishes]\n",
           3);
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colPoleAssembly.Count(), 3);
  ASSERT_EQ(model.colPoleSections.Count(), 3);
  // Base elevation is top height less length: 40 - 40 = 0 and 100 - 40 = 60. The third would be
  // 130 - 140 = -10, and a base below zero is put at 0.
  const float bases[] = {0, 60, 0};
  const float tops[] = {30, 24, 18}, bottoms[] = {36, 30, 24}, walls[] = {0.5f, 0.375f, 0.25f};
  for (int32_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const std::string name = "S" + std::to_string(i);
    EXPECT_EQ(joint(i).sectionname, name);
    EXPECT_EQ(section(i).sectionname, name);
    EXPECT_EQ(joint(i).bolthreadth, 1);
    EXPECT_EQ(joint(i).numbolts, i == 1 ? 8 : 0);
    EXPECT_FLOAT_EQ(joint(i).boltdiam, i == 1 ? 2.25f : 0);
    EXPECT_FLOAT_EQ(joint(i).boltstrength, i == 1 ? 75 : 0);
    EXPECT_FLOAT_EQ(joint(i).baseelev, bases[i - 1]);
    EXPECT_EQ(section(i).numofsides, 12);
    EXPECT_FLOAT_EQ(section(i).outdiamtop, tops[i - 1]);
    EXPECT_FLOAT_EQ(section(i).outdiambot, bottoms[i - 1]);
    EXPECT_FLOAT_EQ(section(i).thickness, walls[i - 1]);
    // Every wall-thickness line makes a type of its own: round tube of the bottom diameter.
    ASSERT_EQ(section(i).MatId, i);
    const clsMaterialTypes& t = type(section(i).MatId);
    EXPECT_EQ(t.materialname, "RHS");
    EXPECT_FLOAT_EQ(t.vertical, bottoms[i - 1]);
    EXPECT_FLOAT_EQ(t.horizontal, bottoms[i - 1]);
    EXPECT_FLOAT_EQ(t.thickness, walls[i - 1]);
  }
  EXPECT_EQ(model.colMaterialProperties.Count(), 3);
}

TEST_F(PoleDishTest, BoltGradeIsTheNumberAfterTheDash) {
  struct Case {
    const char* grade;
    float strength;
  };
  // The number after the dash ends where its digits do, so "36 Gr" gives 36. With no dash, or no
  // number after it, the strength is 0 and no error is reported.
  for (const Case& c : {Case{"A615-75", 75}, Case{"A615", 0}, Case{"F1554-36 Gr", 36}, Case{"A-x", 0}}) {
    SCOPED_TRACE(c.grade);
    InitializeCollections(model, state);
    readPole(std::string("BasePlateDataAnchorBoltGrade=") + c.grade +
                 "\nBasePlateDataAnchorBoltSize=1\nNumAntennaRecs=1\nAntennaRec=1\nAntennaHeight=10\n",
             3);
    EXPECT_EQ(errors(), "");
    ASSERT_EQ(model.colPoleAssembly.Count(), 1);
    EXPECT_FLOAT_EQ(joint(1).boltstrength, c.strength);
  }
}

// With kind 2 the size P99x9 gives 99 at top and bottom and a wall of 9, not the tapered 1, 2 and
// 3. A wall of "word" would end the section with an error if it were parsed, so the empty error
// text shows that the line is passed over.
TEST_F(PoleDishTest, PipePoleTakesItsSizeAndIgnoresTaperedDimensions) {
  // The second size has no "x" and reuses the first's dimensions.
  readPole("NumAntennaRecs=2\n" + taperedRecord(1, "50", "50", "1", "2", "3") +
               "AntennaRec=2\nAntennaHeight=80\nAntennaSectionLength=30\nAntennaPoleSize=P8\n"
               "AntennaTaperPoleWallThickness=word\n",
           2);
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colPoleSections.Count(), 2);
  EXPECT_FLOAT_EQ(section(1).outdiamtop, 99);
  EXPECT_FLOAT_EQ(section(1).outdiambot, 99);
  EXPECT_FLOAT_EQ(section(1).thickness, 9);
  EXPECT_FLOAT_EQ(section(2).outdiambot, 99);
  // Sides are the section's own: a record without them is round, not the 12 sides before it.
  EXPECT_EQ(section(1).numofsides, 12);
  EXPECT_EQ(section(2).numofsides, 0);
  EXPECT_FLOAT_EQ(joint(2).baseelev, 50);
  EXPECT_FLOAT_EQ(type(section(2).MatId).thickness, 9);

  InitializeCollections(model, state);
  readPole("NumAntennaRecs=1\nAntennaRec=1\nAntennaPoleSize=P12.75x0.375\nAntennaTaperPoleWallThickness=1\n", 2);
  ASSERT_EQ(model.colPoleSections.Count(), 1);
  EXPECT_FLOAT_EQ(section(1).outdiamtop, 12.75f);
  EXPECT_FLOAT_EQ(section(1).thickness, 0.375f);
  const clsMaterialTypes& t = type(section(1).MatId);
  EXPECT_EQ(t.materialname, "RHS");
  EXPECT_FLOAT_EQ(t.vertical, 12.75f);
  EXPECT_FLOAT_EQ(t.thickness, 0.375f);
}

TEST_F(PoleDishTest, PoleFailuresEndTheSectionWithTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    int16_t kind;
    int32_t made;
    std::string line;
  };
  const std::string two = "AntennaRec=1\nAntennaHeight=10\nAntennaRec=2\nAntennaHeight=20\nLast=1\n";
  // When the lines run out before the count is met, the error names the last line read, though
  // nothing is wrong in that line. P8 fails here because no earlier size has given dimensions to
  // reuse.
  const Case cases[] = {
      {"size without dimensions", "NumAntennaRecs=1\nAntennaRec=1\nAntennaPoleSize=P8\n", 2, 0, "AntennaPoleSize=P8"},
      {"text height", "NumAntennaRecs=2\n" + taperedRecord(1, "10", "10", "1", "1", "1") + "AntennaRec=2\nAntennaHeight=tall\n",
       3, 1, "AntennaHeight=tall"},
      {"count beyond the records", "NumAntennaRecs=3\n" + two, 3, 2, "Last=1"},
      {"count with no record", "AntennaHeight=5\nNumAntennaRecs=1\n", 3, 0, "NumAntennaRecs=1"},
      // Without a count line the file's last line gives the count, with no record left to read.
      {"no count line", two, 3, 0, "Last=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitializeCollections(model, state);
    readPole(c.text, c.kind);
    EXPECT_EQ(errors(), std::string("Error : can't parse data from the Pole section: ") + c.line + "\r\n");
    EXPECT_EQ(model.colPoleAssembly.Count(), c.made);
    EXPECT_EQ(model.colPoleSections.Count(), c.made);
  }
  InitializeCollections(model, state);
  // The same two records, closed by [End], give neither an error nor a joint: records are read by
  // count, and here there is none.
  readPole(two + "[End]\n", 3);
  EXPECT_EQ(errors(), "");
  EXPECT_EQ(model.colPoleAssembly.Count(), 0);
}

std::string dishRecord(int n, const std::string& type, const std::string& description,
                       const std::string& lateral = "24", const std::string& adjustment = "0") {
  return "DishRec=" + std::to_string(n) + "\nDishFace=0\nDishType=" + type +
         "\nDishOffsetType=From Face\nDishVertOffset=0\nDishLateralOffset=" + lateral +
         "\nDishOffsetDist=36\nDishAzimuthAdjustment=" + adjustment + "\nDishStartHt=50\nDishDiameter=6\n"
         "DishDescription=" + description + "\n";
}

TEST_F(PoleDishTest, DishTypesAndSkippedRecords) {
  // Start heights are measured from the tower's base, so 5 + 50 gives the 55 expected below.
  state.RisaTowerHeader.baseelev = 5;
  readDishes("[Dishes]\nNumDishRecs=8\n" + dishRecord(1, "Grid", "grid") + dishRecord(2, "Paraboloid w/o Radome", "std") +
             dishRecord(3, "Paraboloid w/Radome", "radome") + dishRecord(4, "Conical Horn", "horn") +
             dishRecord(5, "Paraboloid w/Shroud (HP)", "shroud") + dishRecord(6, "Horn", "odd") +
             dishRecord(7, "Grid", "*spare") + dishRecord(8, "Grid", "last"));
  // The unknown type of the sixth record adds this error but the reading goes on. The seventh is
  // left out silently because its description starts with "*", so eight records make six dishes
  // and the eighth takes position 6.
  EXPECT_EQ(errors(), "Error : unknown antenna type: UNKNOWN\r\n");
  ASSERT_EQ(model.colMicrowave.Count(), 6);
  const char* codes[] = {"GRID", "STD", "STD+R", "CH", "HP", "GRID"};
  const char* comments[] = {"grid", "std", "radome", "horn", "shroud", "last"};
  for (int32_t i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dish(i).AntennaType, codes[i - 1]);
    EXPECT_EQ(dish(i).COMMENT, comments[i - 1]);
    EXPECT_FLOAT_EQ(dish(i).elevation, 55);
    EXPECT_FLOAT_EQ(dish(i).antennaSize, 6);
  }
}

TEST_F(PoleDishTest, DishOnAPoleStandsAtTheSideOfItsLateralOffset) {
  // The offset distance has no effect on a pole; the lateral offset is the distance in inches.
  readDishes("NumDishRecs=3\n" + dishRecord(1, "Grid", "right", "24", "300") + dishRecord(2, "Grid", "left", "-36") +
             dishRecord(3, "Grid", "back", "-12", "-30"));
  EXPECT_EQ(errors(), "");
  ASSERT_EQ(model.colMicrowave.Count(), 3);
  // A positive offset stands at azimuth 90 and a negative one at 270, with the offset's size in
  // feet as radius: 24 / 12 = 2, 36 / 12 = 3. The adjustment is added to the azimuth, so 90 + 300
  // = 390 points to 30 and 270 - 30 to 240.
  EXPECT_NEAR(dish(1).polarazimuth, 90, 1e-3);
  EXPECT_NEAR(dish(1).polarradius, 2, 1e-4);
  EXPECT_NEAR(dish(1).antennaazim, 30, 1e-3);
  EXPECT_NEAR(dish(2).polarazimuth, 270, 1e-3);
  EXPECT_NEAR(dish(2).polarradius, 3, 1e-4);
  EXPECT_NEAR(dish(3).antennaazim, 240, 1e-3);
}

TEST(DishPointing, TurnsTheAdjustmentIntoZeroTo360) {
  struct Case {
    float adjustment, azimuth, pointing;
  };
  // A sum outside the range is moved by a full turn: 300 + 90 = 390 becomes 30, and -30 + 0
  // becomes 330. A sum of exactly 360 stays 360 and does not become 0.
  for (const Case& c : {Case{300, 90, 30}, Case{-30, 0, 330}, Case{10, 20, 30}, Case{0, 360, 360}})
    EXPECT_FLOAT_EQ(DishPointing(c.adjustment, c.azimuth), c.pointing) << c.adjustment << " at " << c.azimuth;
}

TEST_F(PoleDishTest, DishFailuresEndTheSectionWithTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    int32_t made;
    std::string line;
  };
  std::string textOffset = dishRecord(2, "Grid", "b");
  // 16 is the length of "DishVertOffset=0", so key and value are swapped together. The text must
  // match what dishRecord writes, as replace throws when find comes back empty-handed.
  textOffset.replace(textOffset.find("DishVertOffset=0"), 16, "DishVertOffset=up");
  // The first case stops inside the second record, so dish "a" is kept and the third record is not
  // read, although it is well formed.
  const Case cases[] = {
      {"text vertical offset", "NumDishRecs=3\n" + dishRecord(1, "Grid", "a") + textOffset + dishRecord(3, "Grid", "c"), 1,
       "DishVertOffset=up"},
      {"count beyond the records", "NumDishRecs=3\n" + dishRecord(1, "Grid", "a") + dishRecord(2, "Grid", "b"), 2,
       "DishDescription=b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitializeCollections(model, state);
    readDishes(c.text);
    EXPECT_EQ(errors(), std::string("Error : can't parse data from the Dish section: ") + c.line + "\r\n");
    EXPECT_EQ(model.colMicrowave.Count(), c.made);
  }
}

}  // namespace
