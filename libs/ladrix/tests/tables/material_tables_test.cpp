// Material types, lattice-frame materials, shape codes, the steel pipe table and material positions.

#include <gtest/gtest.h>

#include <filesystem>

#include "structure_fixture.h"

using g_structures::G_MaterialProperty;
using g_structures::G_MaterialType;
using g_structures::MaterialType;
using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::valueAt;
using namespace structure_test;

namespace {

// Pads with blanks to twelve characters or cuts there, as a stored name reads back: "ANGLE" gains
// seven blanks.
std::string name13(const char* text) { return (std::string(text) + std::string(12, ' ')).substr(0, 12); }

// A LATTICE ELEMENTS row, whose id material references may name.
void appendTrussRow(StructureStore& s, int32_t id) { ASSERT_EQ(s.WriteTrussLeg(id, 3, 0, 1, 1, 0, 0, 0, "X"), 0); }

}  // namespace

// Checks two commented rows first as raw bytes and then through the reader. The inner block ends
// the store's life before the file is read.
TEST(MaterialTypes, RoundTripWithCommentsAndExactPayload) {
  Folder f;
  {
    auto s = create(f, {.standard = 2, .comments = true});
    ASSERT_EQ(s->WriteMaterial(7, "L2x2x1/4", 2, 45, 2, 2.5f, 0.25f, 0.1f, 3.19f), 0);
    ASSERT_EQ(s->WriteComment("leg angle"), 0);
    ASSERT_EQ(s->WriteMaterial(-3, "a name longer than twelve", 1, 0, 6, 6, 0.5f, 0, 9), 0);
    ASSERT_EQ(s->WriteComment("switched off"), 0);
    // Marks the latest row: it reads back with "Y" below, while the first row keeps "N".
    ASSERT_EQ(s->WriteRecordComment(), 0);
  }
  const std::string bytes = readFile(f.path());
  // The id is stored twice, as a real and as an integer. The front values leave out 0.1; it
  // appears as the last of the four sizes behind the shape code, which sits at payload 44.
  EXPECT_EQ(payloadOf(bytes, kFirstRow, 64), Bytes()
                                                 .f32(7)
                                                 .i32(7)
                                                 .text("L2x2x1/4", 12)
                                                 .i32(2)
                                                 .f32(45).f32(2).f32(2.5f).f32(0.25f).f32(3.19f)
                                                 .i32(5)  // an angle
                                                 .f32(2).f32(2.5f).f32(0.25f).f32(0.1f)
                                                 .str());
  // The slot keeps the first and the latest id as reals.
  EXPECT_EQ(valueAt<float>(bytes, 5, 52), 7.0f);
  EXPECT_EQ(valueAt<float>(bytes, 5, 56), -3.0f);

  auto s = open(f);
  ASSERT_EQ(s->ReadMaterialTypes(), 0);
  ASSERT_EQ(s->MaterialTypesSize(), 2);
  MaterialType m{};
  ASSERT_EQ(s->MaterialTypesAt(0, m), 0);
  EXPECT_EQ(int32_t{m.id}, 7);
  EXPECT_EQ(int32_t{m.numofelements}, 2);
  EXPECT_EQ(float{m.value1}, 45.0f);
  EXPECT_EQ(float{m.value2}, 2.0f);
  EXPECT_EQ(float{m.value3}, 2.5f);
  EXPECT_EQ(float{m.value4}, 0.25f);
  EXPECT_EQ(float{m.value6}, 3.19f);
  EXPECT_EQ(std::string(m.name), name13("L2x2x1/4"));
  EXPECT_EQ(std::string(m.comment.text), name13("leg angle") + std::string(68, ' '));
  EXPECT_STREQ(m.comment.isComment, "N");
  ASSERT_EQ(s->MaterialTypesAt(1, m), 0);
  EXPECT_EQ(int32_t{m.id}, -3);
  EXPECT_EQ(std::string(m.name), "a name longe");
  EXPECT_STREQ(m.comment.isComment, "Y");

  // An index below zero or equal to the size must return -1 and leave the caller's struct as it
  // was, which the copy lets memcmp prove.
  const MaterialType before = m;
  EXPECT_EQ(s->MaterialTypesAt(-1, m), -1);
  EXPECT_EQ(s->MaterialTypesAt(2, m), -1);
  EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
}

// The id is the key of a row: writing 4 again overwrites it in place, so three writes use two
// records and id 4 stays at index 0.
TEST(MaterialTypes, SecondWriteOfAnIdReplacesItsRow) {
  Folder f;
  {
    auto s = create(f);
    ASSERT_EQ(s->WriteMaterial(4, "PL1/2X6", 1, 0, 6, 0.5f, 0, 0, 10), 0);
    ASSERT_EQ(s->WriteMaterial(5, "BAR", 1, 0, 1, 1, 0, 0, 2), 0);
    ASSERT_EQ(s->WriteMaterial(4, "ANGLE", 3, 1, 2, 3, 4, 5, 6), 0);
    EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), kFirstRow + 2);
  }
  auto s = open(f);
  ASSERT_EQ(s->ReadMaterialTypes(), 0);
  ASSERT_EQ(s->MaterialTypesSize(), 2);
  MaterialType m{};
  s->MaterialTypesAt(0, m);
  EXPECT_EQ(int32_t{m.id}, 4);
  EXPECT_EQ(int32_t{m.numofelements}, 3);
  EXPECT_EQ(float{m.value6}, 6.0f);
  EXPECT_EQ(std::string(m.name), name13("ANGLE"));
}

TEST(MaterialTypes, PipeWeightWordsResolveThroughThePipeTable) {
  struct Case {
    const char* name;
    float value2, value3, value4;
    int32_t shape;
    float size, second, th;
  };
  // The size comes from value2, and from value3 when value2 is 0. A nonzero value2 without a match
  // ends the search: 2.2 is kept with shape 0, and the 1 in value3 is not tried instead.
  const Case cases[] = {
      {"PIPE", 2, 2, 0.1f, 2, 2, 2, 0.1f},                    // a plain pipe keeps its values
      {"XS", 2.5f, 0, 0, 2, 2.875f, 2.875f, 0.276f},
      {"std", 4.5f, 0, 0, 2, 5.0f, 5.0f, 0.247f},
      {"STD", 0, 3, 0, 2, 3.5f, 3.5f, 0.216f},               // the size taken from value3
      {"STD", 2.2f, 1, 0.3f, 0, 2.2f, 1, 0.3f},              // no nominal size within 0.1
      {"XXS", 9, 0, 0, 0, 9.625f, 9.625f, 0},                // the schedule lacks the size: OD kept, shape 0
      {"DBLEEH", 8, 0, 0, 2, 8.625f, 8.625f, 0.875f},
      {"EH", 0, 0, 0.2f, 0, 0, 0, 0.2f},                     // no size at all
      {"SCHEDULE 40", 2, 2, 0.15f, 2, 2, 2, 0.15f},          // no schedule read from the name
  };
  for (const Case& c : cases) {
    Folder f;
    {
      auto s = create(f);
      ASSERT_EQ(s->WriteMaterial(1, c.name, 1, 0, c.value2, c.value3, c.value4, 0.5f, 1), 0) << c.name;
    }
    const std::string bytes = readFile(f.path());
    // The 8 skips the bytes ahead of a record's payload; the second number is the payload offset,
    // with the shape at 44, the two sizes at 48 and 52 and the wall at 56.
    EXPECT_EQ(valueAt<int32_t>(bytes, kFirstRow, 8 + 44), c.shape) << c.name;
    EXPECT_EQ(valueAt<float>(bytes, kFirstRow, 8 + 48), c.size) << c.name;
    EXPECT_EQ(valueAt<float>(bytes, kFirstRow, 8 + 52), c.second) << c.name;
    EXPECT_EQ(valueAt<float>(bytes, kFirstRow, 8 + 56), c.th) << c.name;
    EXPECT_EQ(valueAt<float>(bytes, kFirstRow, 8 + 60), 0.5f) << c.name;
    // The section values as given stay in front.
    EXPECT_EQ(valueAt<float>(bytes, kFirstRow, 8 + 28), c.value2) << c.name;
  }
}

// odpipe works in place: shape goes in as a schedule code and comes out as 2 or 0, and size goes
// in nominal and comes out as the outside diameter. The comparisons are exact, so the table must
// hold the same float values as the literals here.
TEST(SteelPipes, NominalSizeAndScheduleGiveDiameterAndWall) {
  struct Case {
    float nps;
    int32_t schedule;  // position in 5, 10, 20, 30, 40, STD, 60, 80, XS, 100, 120, 140, 160, XXS
    float od, wall;
  };
  const Case cases[] = {
      {0.125f, 0, 0.405f, 0.035f}, {0.5f, 4, 0.84f, 0.109f},  {2, 5, 2.375f, 0.154f},   {3, 3, 3.5f, 0.188f},
      {4, 6, 4.5f, 0.281f},        {6, 10, 6.625f, 0.562f},   {8, 13, 8.625f, 0.875f},  {10, 8, 10.75f, 0.5f},
      {12, 4, 12.75f, 0.406f},     {12, 5, 12.75f, 0.375f},   {20, 12, 20, 1.968f},     {24, 11, 24, 2.062f},
      {2.05f, 7, 2.375f, 0.218f},  // within 0.1 of a nominal size
  };
  for (const Case& c : cases) {
    // Schedule codes start at 14, so XS at position 8 is 22 and XXS at position 13 is 27, the
    // codes that FindInMatShapeDB returns for those names.
    int32_t shape = 14 + c.schedule;
    float size = c.nps, second = 0, thickness = 0;
    StructureStore::odpipe(shape, size, second, thickness);
    EXPECT_EQ(shape, 2) << c.nps << " " << c.schedule;
    EXPECT_EQ(size, c.od) << c.nps;
    EXPECT_EQ(second, c.od) << c.nps;
    EXPECT_EQ(thickness, c.wall) << c.nps << " " << c.schedule;
  }
  // A size the schedule does not have keeps its diameter but is no pipe.
  int32_t shape = 14;
  // Code 14 is schedule 5. The thickness starts at 1 so that the 0 expected below has to come from
  // the call.
  float size = 4.5f, second = 0, thickness = 1;
  StructureStore::odpipe(shape, size, second, thickness);
  EXPECT_EQ(shape, 0);
  EXPECT_EQ(size, 5.0f);
  EXPECT_EQ(thickness, 0.0f);
}

TEST(MaterialShapes, NamesGiveTheirShapeCodes) {
  struct Case {
    const char* name;
    int32_t code;
  };
  // Letter case does not matter, but the place and company of a word do: HSS at the start gives 12
  // and RHSS gives 2, BENTPLATE gives 5 although PL1/2X6 gives 4, and "3/4 x 12" gives 22 while
  // the same text without the x gives 0.
  const Case cases[] = {
      {"L3X3X1/4", 5},   {"W8X31", 8},    {"PL1/2X6", 4},     {"SR1", 1},        {"HSS4X4X1/4", 12},
      {"PIPE2STD", 2},   {"", 0},         {"3/4 x 12", 22},    {"S", 19},         {"xs", 22},
      {"XXS", 27},       {"DEH", 27},     {"EH", 22},         {"channel C8", 6}, {"TEE", 7},
      {"T", 7},          {"Tube 2x2", 2},  {"RHSS", 2},       {"BENTPLATE", 5},  {"BPL", 5},
      {"WIDEFL", 8},     {"HOLLOWSECTION", 12}, {"ROUND", 1},  {"R", 1},         {"ZED", 0},        {"3/4 12", 0},
      {"1234567890123PIPE", 0},  // only the first 13 characters count
      {"SCHEDULE 40", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(CLadrix::FindInMatShapeDB(c.name), c.code) << c.name;
}

// Follows one material through its two writers. The type write makes the record, and the property
// write with the same id completes it and adds a material types row. The reader splits each record
// again into a type and a property at the same index.
TEST(LatticeFrameMaterials, TypeThenPropertyMakeOneRecordAndMirrorIt) {
  Folder f;
  {
    auto s = create(f, {.standard = 2, .comments = true});
    EXPECT_FALSE(s->oldMaterial());
    ASSERT_EQ(s->G_WriteMaterialType(7, "wf8x31", 1, 0, 8, 8, 0.3f, 0.4f, 9, 10, 11), 0);
    ASSERT_EQ(s->WriteComment("type comment"), 0);
    // A written material type opens the standard-2 gate, though no material types row exists yet.
    EXPECT_TRUE(s->oldMaterial());
    // Finds record 51 by its id and fills in the values behind the type part. It also creates row
    // 53, so the comment written next belongs to that row and reads back as the property's
    // comment.
    ASSERT_EQ(s->G_WriteMaterialProperty(7, 29000, 490, 65, 50, 6.5e-6f), 0);
    EXPECT_TRUE(s->oldMaterial());
    ASSERT_EQ(s->WriteComment("types comment"), 0);
    // The type part written again replaces its part and rewrites the same material types row.
    const int32_t next = s->Get_NextAvilable_RecInPLM();
    ASSERT_EQ(s->G_WriteMaterialType(7, "WF8X35", 2, 1, 8.1f, 8.2f, 0.31f, 0.41f, 9, 10, 11), 0);
    EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), next);
    // A property row with no type row: a record with an empty type part and no material types row.
    ASSERT_EQ(s->G_WriteMaterialProperty(8, 1, 2, 3, 4, 5), 0);
  }
  // In the record column 9 lies ahead of the count, apart from columns 10 and 11, which follow the
  // dimensions.
  const std::string bytes = readFile(f.path());
  // Records: 51 type row, 52 its comment, 53 the mirrored row, 54 its comment, 55 the property-only row.
  EXPECT_EQ(payloadOf(bytes, 51, 72), Bytes()
                                          .i32(7)
                                          .text("WF8X35", 8)
                                          .f32(9)
                                          .i32(2)
                                          .f32(1).f32(8.1f).f32(8.2f).f32(0.31f).f32(0.41f)
                                          .f32(10).f32(11)
                                          .f32(29000).f32(490).f32(65).f32(50).f32(6.5e-6f)
                                          .zeros(4)
                                          .str());
  EXPECT_EQ(payloadOf(bytes, 55, 72), Bytes().i32(8).zeros(44).f32(1).f32(2).f32(3).f32(4).f32(5).zeros(4).str());
  // Offsets 44 and 48 of record 5 hold the first and last record of the material types chain,
  // equal here because it has one row.
  EXPECT_EQ(valueAt<int32_t>(bytes, 5, 44), 53);
  EXPECT_EQ(valueAt<int32_t>(bytes, 5, 48), 53);

  auto s = open(f);
  s->setFileVersion(700);
  ASSERT_EQ(s->ReadMaterialTypes(), 0);
  ASSERT_EQ(s->MaterialTypesSize(), 1);
  MaterialType m{};
  s->MaterialTypesAt(0, m);
  EXPECT_EQ(int32_t{m.id}, 7);
  EXPECT_EQ(int32_t{m.numofelements}, 2);
  EXPECT_EQ(float{m.value4}, 0.31f);
  EXPECT_EQ(float{m.value6}, 490.0f);  // the property's unit weight
  EXPECT_EQ(std::string(m.name), name13("WF8X35"));

  ASSERT_EQ(s->G_ReadMaterial(), 0);
  ASSERT_EQ(s->G_MaterialSize(), 2);
  G_MaterialType t{};
  G_MaterialProperty p{};
  ASSERT_EQ(s->G_MaterialTypeAt(0, t), 0);
  ASSERT_EQ(s->G_MaterialPropertyAt(0, p), 0);
  EXPECT_EQ(int32_t{t.id}, 7);
  EXPECT_EQ(std::string(t.name), "WF8X35  ");
  EXPECT_EQ(int32_t{t.numofelements}, 2);
  EXPECT_EQ(float{t.orientation}, 1.0f);
  EXPECT_EQ(float{t.vertical}, 8.1f);
  EXPECT_EQ(float{t.horizontal}, 8.2f);
  EXPECT_EQ(float{t.thickness}, 0.31f);
  EXPECT_EQ(float{t.flange}, 0.41f);
  EXPECT_EQ(float{t.column9}, 9.0f);
  EXPECT_EQ(float{t.column10}, 10.0f);
  EXPECT_EQ(float{t.column11}, 11.0f);
  EXPECT_EQ(std::string(t.comment.text).substr(0, 12), "type comment");
  EXPECT_EQ(int32_t{p.id}, 7);
  EXPECT_EQ(float{p.elasticity}, 29000.0f);
  EXPECT_EQ(float{p.unitweight}, 490.0f);
  EXPECT_EQ(float{p.Fu}, 65.0f);
  EXPECT_EQ(float{p.Fy}, 50.0f);
  EXPECT_EQ(float{p.thermal}, 6.5e-6f);
  EXPECT_EQ(std::string(p.comment.text).substr(0, 13), "types comment");
  ASSERT_EQ(s->G_MaterialTypeAt(1, t), 0);
  ASSERT_EQ(s->G_MaterialPropertyAt(1, p), 0);
  EXPECT_EQ(int32_t{t.id}, 8);
  EXPECT_EQ(float{t.vertical}, 0.0f);
  EXPECT_EQ(float{p.Fy}, 4.0f);
  EXPECT_EQ(std::string(p.comment.text), "");  // no material types row to take it from
  EXPECT_EQ(s->G_MaterialTypeAt(2, t), -1);
  EXPECT_EQ(s->G_MaterialPropertyAt(2, p), -1);

  // Older files hold no column 9.
  s->setFileVersion(699);
  // Reading again replaces the lists and does not add to them: index 0 is material 7 once more,
  // now with column 9 at zero.
  ASSERT_EQ(s->G_ReadMaterial(), 0);
  s->G_MaterialTypeAt(0, t);
  EXPECT_EQ(float{t.column9}, 0.0f);
  EXPECT_EQ(float{t.column10}, 10.0f);
}

// A refusal code is -(99 + column): a count of 5 above the limit 4 in column 3 gives -102, and an
// Fy of 150 above 100 in column 5 gives -104. A refused write takes no record.
TEST(LatticeFrameMaterials, RangeCodesReachTheCaller) {
  Folder f({{"MATERIAL TYPES", 3, "1", "4"}, {"MATERIAL PROPERTIES", 5, "0", "100"}});
  auto s = create(f, {.standard = 2});
  const int32_t next = s->Get_NextAvilable_RecInPLM();
  EXPECT_EQ(s->G_WriteMaterialType(1, "L", 5, 0, 1, 1, 0.1f, 0, 0, 0, 0), -102);
  EXPECT_EQ(s->G_WriteMaterialProperty(1, 29000, 490, 65, 150, 0), -104);
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), next);
  // Passing true turns the refusal off, so the same two calls are now stored.
  s->SetDataValidate(true);
  EXPECT_EQ(s->G_WriteMaterialType(1, "L", 5, 0, 1, 1, 0.1f, 0, 0, 0, 0), 0);
  EXPECT_EQ(s->G_WriteMaterialProperty(1, 29000, 490, 65, 150, 0), 0);
  // One record is the type row and the other the material types row made by the property write;
  // the property values share the type's record.
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), next + 2);
}

// Builds lattice-frame materials from plain material types rows. The use of value6 depends on the
// shape: for WF8X31 the 0.45 becomes the flange and the unit weight takes a default, while for
// LONGANGLE1 the 3.4 is the unit weight and the flange stays 0.
TEST(LatticeFrameMaterials, AdjustedFromTheMaterialTypesOfOlderFiles) {
  for (char units : {'I', 'M'}) {
    Folder f;
    {
      auto s = create(f, {.units = units});
      ASSERT_EQ(s->WriteMaterial(1, "WF8X31", 1, 0, 8, 8, 0.3f, 0, 0.45f), 0);
      ASSERT_EQ(s->WriteMaterial(2, "LONGANGLE1", 2, 45, 2, 2, 0.25f, 0, 3.4f), 0);
    }
    auto s = open(f);
    ASSERT_EQ(s->G_ReadMaterial_Adjust(), 0);
    ASSERT_EQ(s->G_MaterialSize(), 2);
    const bool metric = units == 'M';
    G_MaterialType t{};
    G_MaterialProperty p{};
    s->G_MaterialTypeAt(0, t);
    s->G_MaterialPropertyAt(0, p);
    EXPECT_EQ(float{t.flange}, 0.45f);
    // The default unit weight and elasticity follow the unit system; the thermal value is the same
    // in both.
    EXPECT_EQ(float{p.unitweight}, metric ? 7849.042f : 490.0f);
    EXPECT_EQ(float{p.elasticity}, metric ? 199.9489f : 29000.0f);
    EXPECT_EQ(float{p.thermal}, 1.17e-05f);
    s->G_MaterialTypeAt(1, t);
    s->G_MaterialPropertyAt(1, p);
    EXPECT_EQ(int32_t{t.id}, 2);
    EXPECT_EQ(std::string(t.name), "LONGANGL");
    EXPECT_EQ(float{t.orientation}, 45.0f);
    EXPECT_EQ(float{t.thickness}, 0.25f);
    EXPECT_EQ(float{t.flange}, 0.0f);
    EXPECT_EQ(float{p.unitweight}, 3.4f);
    EXPECT_EQ(float{p.Fy}, 0.0f);
  }
}

// Positions run through the material types and on into the lattice elements, so 100 is position 3.
// An unknown id comes back negated and a negative position gives its id back, so 55 can be kept as
// -55 and still be recovered.
TEST(MaterialIndex, IdsAndPositionsBothWays) {
  Folder f;
  auto s = create(f, {.standard = 2});
  ASSERT_EQ(s->WriteMaterial(10, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  ASSERT_EQ(s->WriteMaterial(20, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  appendTrussRow(*s, 100);
  appendTrussRow(*s, 200);
  struct Case {
    int32_t input;
    bool idToRow;
    int32_t out;
  };
  const Case cases[] = {
      {10, true, 1},  {20, true, 2}, {100, true, 3}, {200, true, 4}, {55, true, -55},
      {0, false, 0},  {-5, false, 5}, {1, false, 10}, {2, false, 20}, {3, false, 100},
      {4, false, 200}, {5, false, 0},  // past both chains: no material
      // A value whose negative a 32-bit integer cannot hold names no material.
      {INT32_MIN, false, 0}, {INT32_MIN, true, 0},
  };
  for (const Case& c : cases) {
    // No case expects this start value, so the call has to set the result even for an id it does
    // not find, where it still returns 0.
    int32_t out = 12345;
    EXPECT_EQ(s->MatTypeIndex(c.input, out, c.idToRow), 0);
    EXPECT_EQ(out, c.out) << c.input << (c.idToRow ? " to row" : " to id");
  }
}

// In these cases structure types 1 and 2 pass numbers through up to standard 5 and translate at 6.
// For type 3 the direction and file version count too: at standard 3, row to id passes through at
// version 201 and translates at 202.
TEST(MaterialIndex, IdentityForTheOlderStandards) {
  struct Case {
    int16_t standard, structureType;
    int32_t fileVersion;
    bool idToRow;
    bool identity;
  };
  const Case cases[] = {
      {1, 1, 0, true, true},    {3, 2, 0, false, true},   {5, 1, 0, true, true},   {6, 1, 0, true, false},
      {1, 3, 0, true, false},   {3, 3, 201, false, true}, {3, 3, 202, false, false}, {3, 3, 0, true, false},
  };
  for (const Case& c : cases) {
    Folder f;
    auto s = create(f, {.standard = c.standard, .structureType = c.structureType});
    s->setFileVersion(c.fileVersion);
    ASSERT_EQ(s->WriteMaterial(9, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
    int32_t out = 0;
    ASSERT_EQ(s->MatTypeIndex(9, out, c.idToRow), 0);
    // When translated, id 9 is row 1, but position 9 lies past the single row and gives 0.
    EXPECT_EQ(out, c.identity ? 9 : (c.idToRow ? 1 : 0)) << c.standard << "/" << c.structureType;
  }
}

TEST(MaterialIndex, UnreadableChainFails) {
  Folder f;
  auto s = create(f, {.standard = 2});
  // Points both ends of the material types chain at a record that cannot be read; the lookup must
  // then fail and clear the 7 left in out.
  s->writeRaw(5, 44, Bytes().i32(9999).i32(9999).str());
  int32_t out = 7;
  EXPECT_EQ(s->MatTypeIndex(1, out, true), -1);
  EXPECT_EQ(out, 0);
  int32_t index = 0;
  EXPECT_FALSE(s->FindMaterialIDrec(1, index, 364, false));
}

// The header file is removed before the store is created, so construction fails with -4. Each
// writer then returns -100 and reserves nothing, which leaves the next record at 51.
TEST(MaterialWriters, RefusedAfterAFailedConstruction) {
  Folder f;
  std::filesystem::remove(f.refs.file("PelmorgI.hed"));
  auto s = create(f, {.standard = 2});
  ASSERT_EQ(s->GetConstructorReturnCode(), -4);
  EXPECT_EQ(s->WriteMaterial(1, "L", 1, 0, 1, 1, 0.1f, 0, 1), -100);
  EXPECT_EQ(s->G_WriteMaterialType(1, "L", 1, 0, 1, 1, 0.1f, 0, 0, 0, 0), -100);
  EXPECT_EQ(s->G_WriteMaterialProperty(1, 1, 1, 1, 1, 1), -100);
  EXPECT_EQ(s->G_WriteMaterialCalcValues(60, 1, 1), -100);
  EXPECT_FALSE(s->oldMaterial());
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), 51);
}

TEST(MaterialWriters, CalcValuesGoToTheStartOfTheGivenRecord) {
  Folder f;
  {
    auto s = create(f, {.standard = 2});
    ASSERT_EQ(s->WriteMaterial(10, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
    ASSERT_EQ(s->WriteMaterial(20, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
    ASSERT_EQ(s->G_WriteMaterialCalcValues(60, 20, -7), 0);
  }
  // Record 60 starts at byte 59 * 80, and the values begin there, not 8 bytes later as a table
  // row's payload does. They are the record number less one, material 20 as row 2, and the last
  // argument unchanged.
  EXPECT_EQ(readFile(f.path()).substr(59 * 80, 12), Bytes().i32(59).i32(2).i32(-7).str());
}
