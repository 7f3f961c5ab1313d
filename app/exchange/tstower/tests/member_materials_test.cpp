#include "member_materials.h"

#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

namespace {

using namespace modImportTsTowerFile;

TEST(getShapeType, KindNamesGiveTheProgramsShapeCodes) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"AmericanEqualAngles", "L"}, {"americanunequalangles", "L"}, {"Angle", "L"},
      {"  SOLID   ROUND ", "SR"},   {"AmericanPipes", "PIPE"},      {"Pipes", "PIPE"},
      {"AmericanChannels", "C"},    {"HSS Square", "HSS"},          {"AmericanHSSRound", "HSS"},
      {"Flat Bar", "PL"},           {"Tube", "N_A"},                {"", "N_A"},
      {"SOLIDROUND", "N_A"},
  };
  for (const Case& c : cases) EXPECT_EQ(getShapeType(c.name), c.code) << c.name;
}

TEST(getMaterDimension, DesignationsAsATable) {
  struct Case {
    const char* designation;
    std::int16_t elements;
    float first, second, third, fourth;
  };
  const Case cases[] = {
      {"2L50x50x5", 2, 50, 50, 5, 0},
      {"L50x40x5", 1, 50, 40, 5, 0},
      {"PIPE 60x4", 1, 60, 60, 4, 0},
      {"C100x50x5x8", 1, 100, 50, 5, 8},
      {"L50x50x5x6x7", 1, 0, 0, 0, 0},  // five numbers are no designation
      {"SR20", 1, 20, 20, 0, 0},
      {"SR 20", 1, 20, 20, 0, 0},
      {"L2.5x2x0.25", 1, 2.5f, 2, 0.25f, 0},
      {"50x50x5", 1, 50, 50, 5, 0},
      {"250x250x10", 1, 250, 250, 10, 0},  // a leading 2 of a number is no double member
      {"125", 1, 125, 125, 0, 0},
      {"L50X50X5", 1, 5, 5, 0, 0},  // an upper-case X does not part numbers
      {"(NONE)", 0, 0, 0, 0, 0},
      {"(none)", 0, 0, 0, 0, 0},
      {" (NONE)", 1, 0, 0, 0, 0},  // tested before the blanks go
      {"", 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const MaterDimension d = getMaterDimension(c.designation);
    EXPECT_EQ(d.elements, c.elements) << c.designation;
    EXPECT_EQ(d.first, c.first) << c.designation;
    EXPECT_EQ(d.second, c.second) << c.designation;
    EXPECT_EQ(d.third, c.third) << c.designation;
    EXPECT_EQ(d.fourth, c.fourth) << c.designation;
  }
}

struct Materials : ::testing::Test {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
};

TEST_F(Materials, EachNewPairAddsATypeAndItsGradeAnEqualPairFindsIt) {
  EXPECT_EQ(FindMatByParameters(model, "L", 1, 50, 50, 5, 0), 0);
  EXPECT_EQ(ResolveMaterial(model, "AmericanEqualAngles", "L50x40x5", "350W"), 1);
  EXPECT_EQ(ResolveMaterial(model, "SOLID ROUND", "SR 20", "350W"), 2);
  EXPECT_EQ(ResolveMaterial(model, "Angle", "L50x40x5", "300W"), 1);
  EXPECT_EQ(ResolveMaterial(model, "Mystery", "2L50x40x5", ""), 3);
  EXPECT_EQ(ResolveMaterial(model, "Angle", "(none)", "350W"), 0);
  ASSERT_EQ(model.colMaterialTypes.Count(), 3);
  const clsMaterialTypes& angle = *model.colMaterialTypes.item(1);
  EXPECT_EQ(angle.materialname, "L");
  EXPECT_EQ(angle.vertical, 40);
  EXPECT_EQ(angle.horizontal, 50);
  EXPECT_EQ(angle.thickness, 5);
  EXPECT_EQ(angle.numofelements, 1);
  EXPECT_EQ(model.colMaterialTypes.item(3)->materialname, "N_A");
  EXPECT_EQ(model.colMaterialTypes.item(3)->numofelements, 2);
  ASSERT_EQ(model.colMaterialProperties.Count(), 3);
  // In the metric tables' MPa and kg/m3: 350W steel of CSA G40.21 yields at 350 and breaks at 450
  // MPa; the third type named no grade and is of the file's steel too.
  for (std::int16_t id = 1; id <= 3; ++id) {
    const clsMaterialProperties& grade = *model.colMaterialProperties.item(std::to_string(id));
    EXPECT_EQ(grade.MatId, id);
    EXPECT_FLOAT_EQ(grade.elasticmodulus, 200000);
    EXPECT_FLOAT_EQ(grade.unitweight, 7849);
    EXPECT_FLOAT_EQ(grade.thermalcoeff, 0.0000117f);
    EXPECT_EQ(grade.fu, 450);
    EXPECT_EQ(grade.fy, 350);
  }
  EXPECT_TRUE(prompter.texts().empty());
  // A grade the import does not know has no strengths, which the import then tells (its driver).
  AddMaterialProperty(model, 4, "Grade 9");
  EXPECT_EQ(model.colMaterialProperties.item("4")->fy, 0);
  EXPECT_EQ(model.colMaterialProperties.item("4")->fu, 0);
  EXPECT_FLOAT_EQ(model.colMaterialProperties.item("4")->elasticmodulus, 200000);
}

// The member reader resolves each shape kind and size once; over a run of members it gives the ids
// and leaves the types and grades that the lookup of every member gives.
TEST_F(Materials, ResolvingOnceGivesWhatEveryLookupGives) {
  struct Member {
    const char *kind, *size, *grade;
  };
  const Member members[] = {
      {"AmericanEqualAngles", "L50x50x5", "350W"}, {"Angle", "L50x50x5", "300W"},  // equal types: id 1
      {"SOLID ROUND", "SR 20", "A36"},             {"Angle", "(None)", "350W"},    // no member: 0
      {"AmericanEqualAngles", "L50x50x5", "A36"},  {"SOLID ROUND", "SR 20.0", ""}, // 20.0 is SR 20
      {"Angle", "(none)", ""},                     {"Mystery", "L50x50x5", "S355"},
      {"SOLID ROUND", "SR 20", "350W"},            {"AmericanEqualAngles", "L60x60x6", ""},
      // The same texts one after the other, as a panel's members of a kind follow: the one kept
      // last, and no member again, never kept.
      {"AmericanEqualAngles", "L60x60x6", "A36"},  {"Angle", "(None)", ""},
      {"Angle", "(None)", ""},                     {"SOLID ROUND", "SR 20", ""},
      {"SOLID ROUND", "SR 20", ""},
  };
  ScriptedPrompter otherPrompter;
  TowerModel looked{otherPrompter};
  ResolvedMaterials once;
  std::vector<std::int16_t> ids, lookedIds;
  for (const Member& m : members) {
    ids.push_back(once.Resolve(model, m.kind, m.size, m.grade));
    lookedIds.push_back(ResolveMaterial(looked, m.kind, m.size, m.grade));
  }
  EXPECT_EQ(ids, (std::vector<std::int16_t>{1, 1, 2, 0, 1, 2, 0, 3, 2, 4, 4, 0, 0, 2, 2}));
  EXPECT_EQ(ids, lookedIds);
  ASSERT_EQ(model.colMaterialTypes.Count(), looked.colMaterialTypes.Count());
  for (std::int32_t i = 1; i <= model.colMaterialTypes.Count(); ++i) {
    const clsMaterialTypes &a = *model.colMaterialTypes.item(i), &b = *looked.colMaterialTypes.item(i);
    EXPECT_EQ(a.materialname, b.materialname);
    EXPECT_EQ(a.numofelements, b.numofelements);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.horizontal, b.horizontal);
    EXPECT_EQ(a.thickness, b.thickness);
  }
  // The grades are those of each type's first member: 350W, A36, S355 and 350W for none given.
  const float fy[] = {350, 250, 355, 350};
  for (std::int16_t id = 1; id <= 4; ++id) EXPECT_EQ(model.colMaterialProperties.item(std::to_string(id))->fy, fy[id - 1]);
}

TEST_F(Materials, AGradeIsAddedOncePerIdAndNeverForNoMaterial) {
  AddMaterialProperty(model, 0, "350W");
  AddMaterialProperty(model, 4, "350W");
  model.colMaterialProperties.item("4")->fy = 350;
  AddMaterialProperty(model, 4, "300W");
  ASSERT_EQ(model.colMaterialProperties.Count(), 1);
  EXPECT_EQ(model.colMaterialProperties.item("4")->fy, 350);
}

TEST_F(Materials, TypesDifferingInOneDimensionOrTheElementsAreNotEqual) {
  ASSERT_EQ(AddNewMaterial(model, "C", 1, 50, 100, 5, 8), 1);
  EXPECT_EQ(FindMatByParameters(model, "C", 1, 50, 100, 5, 8), 1);
  EXPECT_EQ(FindMatByParameters(model, "C", 1, 50, 100, 5, 8.001f), 0);
  EXPECT_EQ(FindMatByParameters(model, "C", 2, 50, 100, 5, 8), 0);
  EXPECT_EQ(FindMatByParameters(model, "c", 1, 50, 100, 5, 8), 0);
}

}  // namespace
