/*
 * Matches RISA shapes and steel grades to the model's material types and properties, and
 * transmission line names to catalogue names. The fixture fills the shape collection in the import
 * state, and the tests pass a shape's position and a grade to AddMatByRisaID, which returns the
 * position of a new or an equal existing type. Strengths come from a grade file held by the
 * MaterialMatching object, with fixed defaults where the file or the grade gives nothing. Because
 * that object stands for one import, tests that need a fresh file state build another or reset its
 * gradeFile.
 */
#include "material_matching.h"

#include "material_types.h"
#include "plain_records.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include "refused_files.h"

#include <ladrix_test/temp_dir.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace modReadRisaInput;

namespace {

// The order of the members matters: the model is built from the prompter, and m from the model,
// the state and the prompter, so each must be declared after what it uses. m starts without a
// grade file until writeGrades gives it one.
class MaterialMatchingTest : public ::testing::Test {
protected:
  // A database shape as the databases reader leaves it.
  int16_t addShape(const char* database, const char* usname, const char* values) {
    // The family goes in before the values, as it decides how they are read. The position returned
    // counts from 1 and is the id AddMatByRisaID expects, which leaves 0 free for "no shape".
    auto shape = std::make_shared<clsRisaMaterialDB>();
    shape->dbName(database);
    shape->usname(usname);
    shape->value(values);
    state.colRisaMaterialDB.Add(shape);
    return static_cast<int16_t>(state.colRisaMaterialDB.Count());
  }
  int16_t addTruss(const char* usname, int16_t brace, float spacing, float length, float horizontal, int16_t horizontals) {
    auto shape = std::make_shared<clsRisaMaterialDB>();
    shape->dbName("TRUSSLEG");
    shape->usname(usname);
    // The fields are set directly and no value list is parsed, so the shape code has to be written
    // by hand. Leg and diagonal sizes are fixed; the tests vary bracing, spacing, section length
    // and horizontals.
    shape->materialname = "TRUSSLEG";
    shape->trussbracetype = brace;
    shape->trussdiagspace = spacing;
    shape->trussseclength = length;
    shape->trussdepth = 18;
    shape->trusslegsize = 1.5f;
    shape->trussdiagsize = 0.75f;
    shape->trusshorizsize = horizontal;
    shape->trussnumhoriz = horizontals;
    shape->trussleggrade = "A572-50";
    shape->trussdiaggrade = "A36";
    state.colRisaMaterialDB.Add(shape);
    return static_cast<int16_t>(state.colRisaMaterialDB.Count());
  }
  void writeGrades() {
    // Strengths and modulus are divided by 1000 on the way in: 36000 becomes fy 36, 58000 fu 58
    // and 29000000 E 29000. The weight of 0.2836 times 1728, the cubic inches in a cubic foot, is
    // about 490.06. SHORT has too few values on purpose, to reach the defaults.
    m.gradeFile = SteelGradeFile(folder.write("STEEL_GRADE.arc",
                                              "[Grade]\r\nUSName=A36\r\nValues=36000 58000 29000000 0 0 0.2836\r\n"
                                              "USName=A572-50\r\nValues=50000 65000 29000000 0 0 0.2836\r\n"
                                              "USName=SHORT\r\nValues=1 2 3\r\n"));
  }
  const clsMaterialProperties& property(int32_t i) const { return *model.colMaterialProperties.item(i); }

  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  RisaImportState state;
  MaterialMatching m{model, state, prompter, {}};
};

TEST_F(MaterialMatchingTest, EqualShapeAndGradeShareOneTypeDifferentGradesDoNot) {
  writeGrades();
  const int16_t pipe = addShape("PIPE", "P2", "2.375 0.154");
  const int16_t first = AddMatByRisaID(m, pipe, "A36");
  EXPECT_EQ(first, 1);
  // The second request finds the first type again, so the count below stays at 1.
  EXPECT_EQ(AddMatByRisaID(m, pipe, "A36"), first);
  EXPECT_EQ(model.colMaterialTypes.Count(), 1);
  // The dimensions are the same, but the yield strength of 50 against 36 makes it a separate type
  // with its own property.
  EXPECT_EQ(AddMatByRisaID(m, pipe, "A572-50"), 2);
  ASSERT_EQ(model.colMaterialProperties.Count(), 2);
  EXPECT_FLOAT_EQ(property(1).fy, 36);
  EXPECT_FLOAT_EQ(property(2).fy, 50);
  const clsMaterialTypes& type = *model.colMaterialTypes.item(2);
  EXPECT_EQ(type.materialname, "RHS");
  EXPECT_FLOAT_EQ(type.vertical, 2.375f);
  EXPECT_FLOAT_EQ(type.thickness, 0.154f);
  // Position 0 names no shape and gives type 0.
  EXPECT_EQ(AddMatByRisaID(m, 0, "A36"), 0);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(MaterialMatchingTest, GradeValuesFromTheFileTheDefaultsAndTheMissingFile) {
  struct Case {
    bool file;
    const char* grade;
    float E, unitweight, fu, fy;
  };
  // The unit weight tells which way the values came: about 490.07 from the file, 490 for a blank,
  // unknown or short grade, and 490.1 for a named grade when there is no file. A blank grade gives
  // 490 even without a file.
  const Case cases[] = {{true, "A36", 29000, 490.07f, 58, 36},     {true, "", 29000, 490, 65, 50},
                        {true, "NOT THERE", 29000, 490, 65, 50},     {true, "SHORT", 29000, 490, 65, 50},
                        {false, "A36", 29000, 490.1f, 65, 50},       {false, " ", 29000, 490, 65, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    // Id 7 is used in each case, and a property that already exists for an id is left alone, so
    // the old ones must go first. The grade file is reset too, or its contents would carry over.
    model.colMaterialProperties = {};
    m.gradeFile = {};
    if (c.file) writeGrades();
    AddMaterialProperty(m, 7, c.grade);
    ASSERT_EQ(model.colMaterialProperties.Count(), 1);
    const clsMaterialProperties& p = property(1);
    EXPECT_EQ(p.MatId, 7);
    EXPECT_NEAR(p.elasticmodulus, c.E, 1e-3);
    // The tolerance of 0.01 is narrow enough to keep 490, 490.07 and 490.1 apart.
    EXPECT_NEAR(p.unitweight, c.unitweight, 0.01);
    EXPECT_NEAR(p.fu, c.fu, 1e-4);
    EXPECT_NEAR(p.fy, c.fy, 1e-4);
    EXPECT_FLOAT_EQ(p.thermalcoeff, 0.0000117f);
  }
}

// The grade file is read at its first use and kept for the import: taken away meanwhile, its
// grades still give their strengths; the next import finds it missing.
TEST_F(MaterialMatchingTest, TheGradeFileIsReadOnceAnImport) {
  writeGrades();
  const int16_t pipe = addShape("PIPE", "P2", "2.375 0.154");
  EXPECT_EQ(AddMatByRisaID(m, pipe, "A36"), 1);
  std::filesystem::remove(folder.file("STEEL_GRADE.arc"));
  EXPECT_EQ(AddMatByRisaID(m, pipe, "A36"), 1);
  // This grade was not asked for before the file was removed, so the whole file must have been
  // kept and not just the grades already used.
  EXPECT_EQ(AddMatByRisaID(m, pipe, "A572-50"), 2);
  EXPECT_FLOAT_EQ(property(2).fy, 50);
  // A new object on the same path starts without the kept grades, and the missing file shows in
  // the 490.1. A missing file brings no message, as the last check confirms.
  MaterialMatching next{model, state, prompter, std::filesystem::path(folder.file("STEEL_GRADE.arc"))};
  AddMaterialProperty(next, 3, "A36");
  EXPECT_NEAR(property(3).unitweight, 490.1, 0.01);
  EXPECT_TRUE(prompter.texts().empty());
}

// A grade file named that is no grade file, a pipe that nobody writes, a device without end or a
// file far beyond any, is told at once and once for the import, naming it and why; its grades take
// the missing-file values.
TEST_F(MaterialMatchingTest, AGradeFileThatCannotBeReadIsToldOnceAndItsGradesTakeTheDefaults) {
  platform_test::UnwrittenPipe pipe(folder.path() / "pipe.arc");
  // The link leads to a device that never reports an end, so reading it to the end would not
  // return.
  std::filesystem::create_symlink("/dev/zero", folder.path() / "zero.arc");
  // A sparse file has a length of 2 GiB without taking up that space on disk.
  platform_test::MakeSparseFile(folder.path() / "huge.arc", std::uintmax_t{2} << 30);
  const struct {
    const char* file;
    const char* why;
  } cases[] = {{"pipe.arc", "is not a regular file"},
               {"zero.arc", "is not a regular file"},
               {"huge.arc", "is larger than any RISA Tower steel grade file (4 MB)"}};
  const int16_t pipeShape = addShape("PIPE", "P2", "2.375 0.154");
  for (const auto& c : cases) {
    // Emptied for each case so that the first type is number 1 again.
    model.colMaterialTypes = {};
    model.colMaterialProperties = {};
    // Each case needs its own import, since the message is given once for an import.
    MaterialMatching import{model, state, prompter, std::filesystem::path(folder.file(c.file))};
    const std::size_t before = prompter.texts().size();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(AddMatByRisaID(import, pipeShape, "A36"), 1);
    EXPECT_EQ(AddMatByRisaID(import, pipeShape, "A36"), 1);
    // Both grades fall back to the same default strengths, so the second finds the first one's
    // type. With a readable file they would be types 1 and 2.
    EXPECT_EQ(AddMatByRisaID(import, pipeShape, "A572-50"), 1);
    // The limit catches an attempt to wait on the pipe or to read the endless or huge file.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.file;
    // Three requests in one import add a single message.
    ASSERT_EQ(prompter.texts().size(), before + 1) << c.file;
    EXPECT_EQ(prompter.texts().back(), "Error 53 (The steel grade file " + platform::FromPath(folder.path() / c.file) +
                                           " " + c.why +
                                           "; its grades take the default strengths) in procedure "
                                           "GetRisaMaterialPropParam of Module modCommon");
    ASSERT_EQ(model.colMaterialProperties.Count(), 1) << c.file;
    EXPECT_NEAR(property(1).unitweight, 490.1, 0.01) << c.file;
    EXPECT_FLOAT_EQ(property(1).fy, 50) << c.file;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

TEST_F(MaterialMatchingTest, PropertyOnlyForANewNonZeroId) {
  AddMaterialProperty(m, 0, "A36");
  EXPECT_EQ(model.colMaterialProperties.Count(), 0);
  AddMaterialProperty(m, 3, "");
  // The second call for id 3 changes nothing: the weight stays at the 490 of the blank grade.
  AddMaterialProperty(m, 3, "A36");
  ASSERT_EQ(model.colMaterialProperties.Count(), 1);
  EXPECT_FLOAT_EQ(property(1).unitweight, 490);
}

TEST_F(MaterialMatchingTest, NewTypesTakeTheNextPositionAndAreFoundByExactParameters) {
  // Solid rounds of 0.5, 1.5 and 2.5 take positions 1 to 3, so the next type must be 4, and the
  // search for 1.5 below must give 2.
  for (int i = 0; i < 3; ++i) AddNewMaterial(m, "SR", 1, 0, 0.5f + i, 0.5f + i, 0, 0);
  EXPECT_EQ(AddNewMaterial(m, "L", 2, 45, 3, 2, 0.25f, 0), 4);
  const clsMaterialTypes& added = *model.colMaterialTypes.item(4);
  EXPECT_EQ(added.MatId, 4);
  EXPECT_EQ(added.orientation, 0);
  EXPECT_EQ(FindMatByParameters(m, "L", 2, 3, 2, 0.25f, 0), 4);
  EXPECT_EQ(FindMatByParameters(m, "SR", 1, 1.5f, 1.5f, 0, 0), 2);
  // The shape code is compared with its case, and a thickness differing by 0.001 is no match
  // either; both give 0.
  EXPECT_EQ(FindMatByParameters(m, "sr", 1, 1.5f, 1.5f, 0, 0), 0);
  EXPECT_EQ(FindMatByParameters(m, "SR", 1, 1.5f, 1.5f, 0.001f, 0), 0);
}

TEST_F(MaterialMatchingTest, AShortPropertyListIsReportedAsMinusTwo) {
  // This adds a type but no property, which leaves the property list one short of the type list.
  // The negative result cannot be mistaken for a position.
  AddNewMaterial(m, "SR", 1, 0, 1, 1, 0, 0);
  clsMaterialTypes probe;
  probe.materialname = "SR";
  EXPECT_EQ(isMatExist(m, probe, "A36"), -2);
}

TEST_F(MaterialMatchingTest, TrussLegsGiveOneTypeEachWithTheirRoundBars) {
  const int16_t braced = addTruss("TL-C", 2, 24, 240, 0.625f, 2);
  // The same truss at a second position in the database. It must lead to the type already made,
  // without a second truss record.
  const int16_t again = addTruss("TL-C", 2, 24, 240, 0.625f, 2);
  // The grade passed in has no effect on a truss leg, which carries its own leg and diagonal
  // grades.
  const int16_t id = AddMatByRisaID(m, braced, "ignored");
  EXPECT_EQ(id, 1);
  EXPECT_EQ(AddMatByRisaID(m, again, "ignored"), id);
  ASSERT_EQ(state.colRisaTrussLeg.Count(), 1);
  const clsRisaTrussLeg& truss = *state.colRisaTrussLeg.item(1);
  // Brace type 2 is expected as "C", 0 as "Z" and 1 as "X".
  EXPECT_EQ(truss.panelType, "C");
  // Twice the spacing in feet for this bracing, 2 * 24 / 12 = 4; the "Z" truss below has the same
  // spacing and a height of 24 / 12 = 2. The face width is the depth, 18 / 12 = 1.5.
  EXPECT_FLOAT_EQ(truss.ph, 4);
  EXPECT_FLOAT_EQ(truss.fw, 1.5f);
  EXPECT_EQ(truss.numoflegs, 3);
  // Chords, diagonals and horizontals: three round bars after the truss type, each with a property.
  EXPECT_EQ(model.colMaterialTypes.Count(), 4);
  // One fewer than the types, because the truss type itself gets no property.
  EXPECT_EQ(model.colMaterialProperties.Count(), 3);
  EXPECT_EQ(truss.matlegid, 2);
  EXPECT_EQ(truss.matdiagid, 3);
  EXPECT_EQ(truss.mathorid, 4);
  EXPECT_EQ(model.colMaterialTypes.item(1)->materialname, "TRUSSLEG");

  // Horizontals of the chords' size are reused even where the truss counts none.
  const int16_t zed = addTruss("TL-Z", 0, 24, 240, 1.5f, 0);
  // Its horizontals of 0.3 match no bar made so far and the truss counts none, so no bar is added
  // and the id stays 0.
  const int16_t none = addTruss("TL-N", 1, 24, 240, 0.3f, 0);
  AddMatByRisaID(m, zed, "");
  AddMatByRisaID(m, none, "");
  ASSERT_EQ(state.colRisaTrussLeg.Count(), 3);
  EXPECT_EQ(state.colRisaTrussLeg.item(2)->panelType, "Z");
  EXPECT_FLOAT_EQ(state.colRisaTrussLeg.item(2)->ph, 2);
  EXPECT_EQ(state.colRisaTrussLeg.item(2)->mathorid, 2);
  EXPECT_EQ(state.colRisaTrussLeg.item(3)->panelType, "X");
  EXPECT_EQ(state.colRisaTrussLeg.item(3)->mathorid, 0);
  EXPECT_EQ(FindTrussByName(m, "TL-N"), state.colRisaTrussLeg.item(3)->id);
  // Truss names compare with their case, unlike the keys of the shape collection, where "p2" and
  // "P2" are one.
  EXPECT_EQ(FindTrussByName(m, "tl-n"), 0);
}

TEST_F(MaterialMatchingTest, ATrussLegWithoutSpacingIsReportedAndNotRecorded) {
  // The zero is the diagonal spacing, by which the truss calculation divides. The error reaches
  // the prompter as a message and does not leave AddMatByRisaID as an exception.
  const int16_t broken = addTruss("TL-0", 0, 0, 240, 0.5f, 1);
  AddMatByRisaID(m, broken, "");
  EXPECT_EQ(state.colRisaTrussLeg.Count(), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Error 11 (Division by zero) in procedure AddTrussLeg of Module modReadRisaInput"});
}

TEST(CheckTxLineDB, NamesInTheLineDatabase) {
  struct Case {
    const char* database;
    const char* name;
    const char* expected;
  };
  // In "heliax-hj" the name is itself the size, so 7/8 gives 0.875, and a word without a size
  // gives 0. In "andrew (cci)" the size is taken from the brackets and needs its " in": 1-5/8
  // becomes 1.625, while "(7/8)" gives an empty name. The start of the name picks the prefix: LDF5
  // gives FH, HJ7 gives AH and st4 gives RC. EW names pass unchanged. The database name must match
  // in case.
  const Case cases[] = {{"heliax-hj", "7/8", "AH0.875"},
                        {"heliax-hj", "EW63", "EW63"},
                        {"heliax-hj", "plain", "AH0"},
                        {"andrew (cci)", "LDF5-50A (7/8 in)", "FH0.875"},
                        {"andrew (cci)", "LDF5-50A (7/8)", ""},
                        {"andrew (cci)", "HJ7-50A (1-1/4 in)", "AH1.25"},
                        {"andrew (cci)", "st4 (1-5/8 in)", "RC1.625"},
                        {"andrew (cci)", "EW90", "EW90"},
                        {"Andrew (CCI)", "LDF5-50A (7/8 in)", ""}};
  ScriptedPrompter prompter;
  for (const Case& c : cases) EXPECT_EQ(CheckTxLineDB(prompter, c.database, c.name), c.expected) << c.name;
  // Names that find nothing are answered by the empty result alone, without a message.
  EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
