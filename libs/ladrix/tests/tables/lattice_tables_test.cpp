// Hill information, panel geometry, plan bracing, outriggers, mast materials and truss legs.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "structure_fixture.h"

using g_structures::DesOutrigger;
using g_structures::HillInfo;
using g_structures::MastGeometry;
using g_structures::PanelProperty;
using g_structures::PlanBracing;
using g_structures::trussLeg;
using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::valueAt;
using namespace structure_test;

namespace {

// Two materials whose rows are at positions 1 and 2 under a standard that stores positions.
void writeTwoMaterials(StructureStore& s) {
  // ASSERT_EQ only works in a function returning void, and on failure it leaves just this helper,
  // so the calling test runs on. The order of the two calls matters: it gives id 10 position 1 and
  // id 20 position 2, the numbers the byte checks below expect.
  ASSERT_EQ(s.WriteMaterial(10, "L2X2", 1, 0, 2, 2, 0.25f, 0, 3), 0);
  ASSERT_EQ(s.WriteMaterial(20, "L3X3", 1, 0, 3, 3, 0.25f, 0, 5), 0);
}

}  // namespace

// Writes two hill rows with comments, checks the chain start and the first row's raw bytes, then
// reads both rows back. The first row must be the very first data row of the file, so nothing else
// may be written before it.
TEST(HillInformation, RoundTripWithComments) {
  Folder f;
  {
    auto s = create(f, {.comments = true});
    ASSERT_EQ(s->WriteHillInform(1, 2, 3, 4, 5, 0.25f), 0);
    ASSERT_EQ(s->WriteComment("crest"), 0);
    ASSERT_EQ(s->WriteHillInform(-1, 0, 10, 20, 30, 1.5f), 0);
    ASSERT_EQ(s->WriteComment(""), 0);
    // Comes after the second row's comment, and on reading only that row reports "Y" in isComment;
    // the first row, followed just by WriteComment, reports "N".
    ASSERT_EQ(s->WriteRecordComment(), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(valueAt<int32_t>(bytes, 9, 68), kFirstRow);
  EXPECT_EQ(payloadOf(bytes, kFirstRow, 24), Bytes().f32(1).f32(2).f32(3).f32(4).f32(5).f32(0.25f).str());

  auto s = open(f);
  // A version of 300 or more makes ReadHillInfo follow the slot at record 9, byte 68, where the
  // writer started the chain. For project type 0 a lower version would send it to record 7, byte
  // 24.
  s->setFileVersion(508);
  ASSERT_EQ(s->ReadHillInfo(), 0);
  ASSERT_EQ(s->HillInfoSize(), 2);
  HillInfo h{};
  ASSERT_EQ(s->HillInfoAt(0, h), 0);
  // The braces copy the member into a temporary of the named type. EXPECT_EQ takes its arguments
  // by reference, and this way it binds to the copy instead of to the struct's own field.
  EXPECT_EQ(float{h.value1}, 1.0f);
  EXPECT_EQ(float{h.value5}, 5.0f);
  EXPECT_EQ(float{h.slope}, 0.25f);
  // Comment text comes back padded with spaces, so only the word and the first blank after it are
  // compared.
  EXPECT_EQ(std::string(h.comment.text).substr(0, 6), "crest ");
  EXPECT_STREQ(h.comment.isComment, "N");
  ASSERT_EQ(s->HillInfoAt(1, h), 0);
  EXPECT_EQ(float{h.value1}, -1.0f);
  EXPECT_EQ(float{h.slope}, 1.5f);
  EXPECT_STREQ(h.comment.isComment, "Y");
  EXPECT_EQ(s->HillInfoAt(2, h), -1);
}

TEST(HillInformation, SlotFollowsTheFileVersion) {
  // One chain in the slot of current files, another in the one older guyed-mast files used.
  Folder f;
  RecordFileBuilder b;
  // The two chains differ in slope, 0.1 against 0.2, so the slope read back tells which slot was
  // followed. The 16 zero bytes stand for the four values between the first one and the slope.
  b.appendToChain(9, 68, Bytes().f32(1).zeros(16).f32(0.1f));
  b.appendToChain(7, 24, Bytes().f32(2).zeros(16).f32(0.2f));
  b.writeTo(f.path());
  struct Case {
    int16_t projectType;
    int32_t version;
    float slope;
  };
  // For project type 0 the switch lies between 299 and 300, and version 0 counts as old. Project
  // type 1 uses the current slot even at version 100, so the version alone does not decide.
  for (const Case c : {Case{0, 300, 0.1f}, Case{0, 299, 0.2f}, Case{1, 100, 0.1f}, Case{0, 0, 0.2f}}) {
    auto s = open(f);
    s->setProjectType(c.projectType);
    s->setFileVersion(c.version);
    ASSERT_EQ(s->ReadHillInfo(), 0);
    ASSERT_EQ(s->HillInfoSize(), 1);
    HillInfo h{};
    s->HillInfoAt(0, h);
    EXPECT_EQ(float{h.slope}, c.slope) << c.projectType << "/" << c.version;
  }
}

TEST(PanelGeometry, RoundTripTowerTopAndSlotValues) {
  Folder f;
  struct Row {
    float top, bottom;
    char code;
    const char* type;
  };
  // The tops run 30, 60, 45, so the highest is neither the first nor the last and the two slots
  // checked below cannot agree by accident. The types cover one that is too long, a short one and
  // an empty one.
  const Row rows[] = {{30, 1, 'X', "ABCDEFG"}, {60, 30, 'K', "K"}, {45, 60, 'Z', ""}};
  {
    auto s = create(f, {.comments = true});
    int legs = 3;
    for (const Row& r : rows) {
      // legs goes up with the rows, giving 3, 4 and 5, which the read loop checks as 3 + i to show
      // that rows come back in the order written.
      ASSERT_EQ(s->WriteMastGeometry(r.top, r.bottom, 4, 3.5f, 5, r.code, legs++, 2, 77, r.type, 3.9f, 3.4f), 0);
      ASSERT_EQ(s->WriteComment(r.type), 0);
    }
    ASSERT_EQ(s->WriteSpecialMastGeometry(90, 80, 2, 1, 2.5f, 'S', 4, 1, 5, "SPEC"), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(valueAt<float>(bytes, 2, 62), 60.0f);  // byte 142: the highest top; the special row does not count
  EXPECT_EQ(valueAt<float>(bytes, 5, 8), 1.0f);    // the first row's bottom
  EXPECT_EQ(valueAt<float>(bytes, 5, 12), 45.0f);  // the latest row's top
  // The 47 bytes are five floats (20), the panel code (1), three integers (12), the type (6) and
  // two more floats (8). The seven-letter type loses its last letter here, while the comment
  // further down keeps all seven.
  EXPECT_EQ(payloadOf(bytes, kFirstRow, 47), Bytes()
                                                 .f32(30).f32(1).f32(4).f32(3.5f).f32(5)
                                                 .byte('X')
                                                 .i32(3).i32(2).i32(77)
                                                 .text("ABCDEF", 6)
                                                 .f32(3.9f).f32(3.4f)
                                                 .str());
  const int32_t special = valueAt<int32_t>(bytes, 15, 0);
  // Skipping 33 bytes lands on the type, after 20 bytes of floats, 1 of code and 12 of integers.
  // The special writer takes no values for the last two floats, so those 8 bytes must be zero.
  EXPECT_EQ(payloadOf(bytes, special, 47).substr(33), Bytes().text("SPEC", 6).zeros(8).str());

  auto s = open(f);
  ASSERT_EQ(s->ReadMastGeometry(), 0);
  ASSERT_EQ(s->MastGeometrySize(), 3);
  for (int i = 0; i < 3; ++i) {
    MastGeometry g{};
    ASSERT_EQ(s->MastGeometryAt(i, g), 0);
    EXPECT_EQ(float{g.topelevation}, rows[i].top);
    EXPECT_EQ(float{g.bottomelevation}, rows[i].bottom);
    EXPECT_EQ(float{g.fwbottom}, 4.0f);
    EXPECT_EQ(float{g.fwTop}, 3.5f);
    EXPECT_EQ(float{g.panelheight}, 5.0f);
    EXPECT_EQ(int32_t{g.numoflegs}, 3 + i);
    EXPECT_EQ(int32_t{g.numofsubdivision}, 2);
    EXPECT_EQ(g.panelcode[0], rows[i].code);
    EXPECT_EQ(g.panelcode[1], '\0');
    // The file holds six characters of the type but reading yields five, padded with blanks:
    // "ABCDEFG" gives "ABCDE", "K" gives K and four blanks, and an empty type gives five blanks.
    EXPECT_EQ(std::string(g.panelType), (std::string(rows[i].type) + "     ").substr(0, 5));
    EXPECT_EQ(g.panelType[6], '\0');
  }
  MastGeometry g{};
  s->MastGeometryAt(0, g);
  EXPECT_EQ(std::string(g.comment.text).substr(0, 8), "ABCDEFG ");
  ASSERT_EQ(s->ReadSpecialMastGeometry(), 0);
  ASSERT_EQ(s->SpecialMastGeometrySize(), 1);
  ASSERT_EQ(s->SpecialMastGeometryAt(0, g), 0);
  EXPECT_EQ(float{g.topelevation}, 90.0f);
  EXPECT_EQ(g.panelcode[0], 'S');
  EXPECT_EQ(std::string(g.panelType), "SPEC ");
  EXPECT_EQ(s->SpecialMastGeometryAt(1, g), -1);
}

TEST(PanelGeometry, TowerTopKeepsAHigherEarlierValue) {
  Folder f;
  auto s = create(f);
  // Plants a tower top of 100 directly in the file, so that the row with top 60 would lower it if
  // the writer stored its own top without comparing.
  s->writeRaw(2, 62, Bytes().f32(100).str());
  ASSERT_EQ(s->WriteMastGeometry(60, 0, 4, 4, 5, 'X', 3, 1, 0, "X", 0, 0), 0);
  EXPECT_EQ(valueAt<float>(s->fileBytes(), 2, 62), 100.0f);
}

// Limits the leg count to 3..4 as field 2 and the panel height to 0..10 as field 8. The code is
// -(99 + field), so 5 legs give -101 and a height of 11 gives -107; when both fail, the later
// field's -107 is returned.
TEST(PanelGeometry, RangeCodeOfTheLastFailingField) {
  Folder f({{"LATTICE PANEL GEOMETRY", 2, "3", "4"}, {"LATTICE PANEL GEOMETRY", 8, "0", "10"}});
  struct Case {
    int32_t legs;
    float panelheight;
    int32_t code;
  };
  for (const Case c : {Case{3, 5, 0}, Case{5, 5, -101}, Case{3, 11, -107}, Case{5, 11, -107}}) {
    // The store is created again for every case so that the tower top starts at 0. Otherwise the
    // 60 left by the accepted first case would still be there when the refused rows are checked.
    auto s = create(f);
    EXPECT_EQ(s->WriteMastGeometry(60, 0, 4, 4, c.panelheight, 'X', c.legs, 1, 0, "X", 0, 0), c.code);
    EXPECT_EQ(s->WriteSpecialMastGeometry(60, 0, 4, 4, c.panelheight, 'X', c.legs, 1, 0, "X"), c.code);
    // A refused row leaves the tower top alone.
    EXPECT_EQ(valueAt<float>(s->fileBytes(), 2, 62), c.code == 0 ? 60.0f : 0.0f);
  }
}

TEST(PlanBracing, TypeCutToFourAndNeverRangeChecked) {
  ladrix_test::ReferenceFolder refs;  // header files that know no table at all
  ladrix_test::TempDir dir;
  const std::string path = dir.file("p.krx");
  {
    auto s = createStore(path, refs);
    // The first integer argument, 10, is value10, and it is also stored ahead of value5 to value9.
    // Distinct numbers are used so that a swapped pair would show up in the bytes or in the fields
    // read back.
    ASSERT_EQ(s->WritePlanBracing("MWXYZW", 1.5f, 2.5f, 3.5f, 10, 5, 6, 7, 8, 9), 0);
    ASSERT_EQ(s->WritePlanBracing("O", 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  }
  EXPECT_EQ(payloadOf(readFile(path), kFirstRow, 40), Bytes()
                                                          .text("MWXY", 4)
                                                          .f32(1.5f).f32(2.5f).f32(3.5f)
                                                          .i32(10).i32(5).i32(6).i32(7).i32(8).i32(9)
                                                          .str());
  auto s = openStore(path, refs);
  ASSERT_EQ(s->ReadPlanBracing(), 0);
  ASSERT_EQ(s->PlanBracingSize(), 2);
  PlanBracing p{};
  ASSERT_EQ(s->PlanBracingAt(0, p), 0);
  EXPECT_EQ(std::string(p.type), "MWXY");
  EXPECT_EQ(float{p.value2}, 1.5f);
  EXPECT_EQ(float{p.value4}, 3.5f);
  EXPECT_EQ(int32_t{p.value10}, 10);
  EXPECT_EQ(int32_t{p.value5}, 5);
  EXPECT_EQ(int32_t{p.value9}, 9);
  ASSERT_EQ(s->PlanBracingAt(1, p), 0);
  // A type shorter than four characters is filled with blanks, unlike the truss leg's type, which
  // is filled with zero bytes and comes back without padding.
  EXPECT_EQ(std::string(p.type), "O   ");
}

// The range check sees the id the caller passes, while the file gets the material's position. With
// limits 15..25 on field 4, the upper material, id 20 passes and is stored as 2, and id 30 is
// refused with -103, again -(99 + field).
TEST(Outriggers, MaterialsStoredAsPositionsAndCheckedAsIds) {
  Folder f({{"DESCRIPTION OF OUTRIGGER", 4, "15", "25"}});
  {
    auto s = create(f, {.standard = 2});
    writeTwoMaterials(*s);
    ASSERT_EQ(s->WriteDesOutrigger(100, 102, 98, 20, 99), 0);  // 20 in range although its position 2 is not
    EXPECT_EQ(s->WriteDesOutrigger(100, 102, 98, 30, 10), -103);
  }
  const std::string bytes = readFile(f.path());
  const int32_t row = valueAt<int32_t>(bytes, 8, 56);
  // Id 99 belongs to no material, so it is stored negated as -99 instead of as a position. Reading
  // turns 2 back into 20 and -99 back into 99, so the caller gets both ids as given.
  EXPECT_EQ(payloadOf(bytes, row, 20), Bytes().f32(100).f32(102).f32(98).i32(2).i32(-99).str());

  auto s = open(f);
  ASSERT_EQ(s->ReadDesOutrigger(), 0);
  ASSERT_EQ(s->DesOutriggerSize(), 1);
  DesOutrigger o{};
  ASSERT_EQ(s->DesOutriggerAt(0, o), 0);
  EXPECT_EQ(float{o.guyelevation}, 100.0f);
  EXPECT_EQ(float{o.upperelevation}, 102.0f);
  EXPECT_EQ(float{o.lowerelevation}, 98.0f);
  EXPECT_EQ(int32_t{o.uppermatID}, 20);
  EXPECT_EQ(int32_t{o.lowermatID}, 99);
}

// A material number is converted to a position only when its reference kind is 0; kinds 1 and 2
// leave it unchanged in both directions. A number of 0 stays 0 and is not treated as an unknown
// id.
TEST(MastMaterials, ReferenceKindsDecideWhatIsConverted) {
  Folder f;
  {
    auto s = create(f, {.standard = 2});
    writeTwoMaterials(*s);
    // Leg: a tower-component number (kind 1) stands as given; diagonal: the second material's id.
    ASSERT_EQ(s->WriteMastMaterials(20, 0, 3, 20, 10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(s->WriteMastMaterials(40, 20, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 2), 0);
  }
  const std::string bytes = readFile(f.path());
  const int32_t row = valueAt<int32_t>(bytes, 5, 28);
  // The 72 bytes are two elevations (8), seven material numbers (28), 22 bytes this writer leaves
  // zero, and seven 16-bit reference kinds (14). Leg 3 has kind 1 and stays 3, while ids 20 and 10
  // become positions 2 and 1.
  EXPECT_EQ(payloadOf(bytes, row, 72), Bytes()
                                           .f32(20).f32(0)
                                           .i32(3).i32(2).i32(1).i32(0).i32(0).i32(0).i32(0)
                                           .zeros(22)
                                           .i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0)
                                           .str());
  EXPECT_EQ(valueAt<float>(bytes, 5, 36), 0.0f);   // the first row's bottom
  EXPECT_EQ(valueAt<float>(bytes, 5, 40), 40.0f);  // the latest row's top

  auto s = open(f);
  ASSERT_EQ(s->ReadMastMaterials(), 0);
  ASSERT_EQ(s->MastMaterialsSize(), 2);
  PanelProperty p{};
  ASSERT_EQ(s->MastMaterialsAt(0, p), 0);
  EXPECT_EQ(float{p.topelevation}, 20.0f);
  EXPECT_EQ(int32_t{p.mat_leg}, 3);
  EXPECT_EQ(int32_t{p.mat_diag}, 20);
  EXPECT_EQ(int32_t{p.mat_hor}, 10);
  EXPECT_EQ(int32_t{p.mat_brace}, 0);
  EXPECT_EQ(int16_t{p.leg_ref}, 1);
  EXPECT_EQ(p.paneltype[0], '\0');
  ASSERT_EQ(s->MastMaterialsAt(1, p), 0);
  EXPECT_EQ(int32_t{p.mat_subhor}, 10);
  EXPECT_EQ(int32_t{p.mat_gusset}, 10);  // kind 2: the value stands as given
  EXPECT_EQ(int16_t{p.gusset_ref}, 2);
}

// Special materials were read in a compact layout their writer never produced, which scrambled the
// panel letter and the reference kinds of every saved row.
TEST(SpecialMastMaterials, LetterAndReferenceKindsSurviveASaveAndLoad) {
  Folder f;
  {
    auto s = create(f, {.standard = 2});
    ASSERT_EQ(s->WriteProjType(0), 0);
    ASSERT_EQ(s->WriteFileVersion(509), 0);
    writeTwoMaterials(*s);
    ASSERT_EQ(s->WriteSpecialMastMaterials(30, 10, 20, 4, 10, 0, 0, 0, 0, 'K', 0, 1, 0, 3, 4, 5, 6), 0);
  }
  const std::string bytes = readFile(f.path());
  const int32_t row = valueAt<int32_t>(bytes, 15, 8);
  // The cut at 36 skips the elevations and the material numbers. The panel letter takes the last
  // of the 22 bytes that an ordinary material row leaves zero, directly before the reference
  // kinds.
  EXPECT_EQ(payloadOf(bytes, row, 72).substr(36), Bytes()
                                                      .zeros(21)
                                                      .byte('K')
                                                      .i16(0).i16(1).i16(0).i16(3).i16(4).i16(5).i16(6)
                                                      .str());
  // The same saved row must read alike under each of these versions, since the layout of special
  // rows does not depend on the file version. Diagonal 4 has kind 1 and stays 4; leg 20 has kind 0
  // and passes through its position.
  for (int32_t version : {509, 401, 300}) {
    auto s = open(f);
    s->setFileVersion(version);
    ASSERT_EQ(s->ReadSpecialMastMaterials(), 0);
    ASSERT_EQ(s->SpecialMastMaterialsSize(), 1);
    PanelProperty p{};
    ASSERT_EQ(s->SpecialMastMaterialsAt(0, p), 0);
    EXPECT_EQ(p.paneltype[0], 'K') << version;
    EXPECT_EQ(p.paneltype[1], '\0');
    EXPECT_EQ(float{p.topelevation}, 30.0f);
    EXPECT_EQ(float{p.bottomelevation}, 10.0f);
    EXPECT_EQ(int32_t{p.mat_leg}, 20);
    EXPECT_EQ(int32_t{p.mat_diag}, 4);
    EXPECT_EQ(int32_t{p.mat_hor}, 10);
    EXPECT_EQ(int16_t{p.leg_ref}, 0);
    EXPECT_EQ(int16_t{p.diag_ref}, 1);
    EXPECT_EQ(int16_t{p.brace_ref}, 3);
    EXPECT_EQ(int16_t{p.gusset_ref}, 6);
  }
}

// A truss leg may name another truss leg as its material, so what is stored depends on which rows
// exist at the time of writing. An id not found is stored negated and still reads back as the id
// given.
TEST(TrussLegs, RoundTripWithTheirMaterials) {
  Folder f;
  {
    auto s = create(f, {.standard = 2, .comments = true});
    writeTwoMaterials(*s);
    ASSERT_EQ(s->WriteTrussLeg(100, 3, 60, 2.5f, 1.2f, 10, 20, 100, "AB"), 0);
    ASSERT_EQ(s->WriteComment("element"), 0);
    ASSERT_EQ(s->WriteTrussLeg(101, 4, 45, 3, 1, 100, 10, 77, "LONGER"), 0);
    ASSERT_EQ(s->WriteComment(""), 0);
  }
  const std::string bytes = readFile(f.path());
  const int32_t row = valueAt<int32_t>(bytes, 14, 64);
  // Element 100 is not yet there when its own row is written; the next row finds it at position 3, the
  // first behind the two material types.
  EXPECT_EQ(payloadOf(bytes, row, 36),
            Bytes().i32(100).i32(3).f32(60).f32(2.5f).f32(1.2f).i32(1).i32(2).i32(-100).text("AB", 4, '\0').str());
  // The second leg lies two records on because the first leg's comment takes the record between
  // them. Skipping 20 bytes passes the id, the leg count and three floats, leaving the material
  // references and the type cut to four letters.
  EXPECT_EQ(payloadOf(bytes, row + 2, 36).substr(20), Bytes().i32(3).i32(1).i32(-77).text("LONG", 4).str());

  auto s = open(f);
  ASSERT_EQ(s->ReadTrussLeg(), 0);
  ASSERT_EQ(s->TrussLegSize(), 2);
  trussLeg t{};
  ASSERT_EQ(s->TrussLegAt(0, t), 0);
  EXPECT_EQ(int32_t{t.id}, 100);
  EXPECT_EQ(int32_t{t.numoflegs}, 3);
  EXPECT_EQ(float{t.orient}, 60.0f);
  EXPECT_EQ(float{t.ph}, 2.5f);
  EXPECT_EQ(float{t.fw}, 1.2f);
  EXPECT_EQ(int32_t{t.matlegid}, 10);
  EXPECT_EQ(int32_t{t.matdiagid}, 20);
  EXPECT_EQ(int32_t{t.mathorid}, 100);
  EXPECT_EQ(std::string(t.panelType), "AB");
  EXPECT_EQ(std::string(t.comment.text).substr(0, 8), "element ");
  ASSERT_EQ(s->TrussLegAt(1, t), 0);
  EXPECT_EQ(int32_t{t.matlegid}, 100);
  EXPECT_EQ(int32_t{t.mathorid}, 77);
  EXPECT_EQ(std::string(t.panelType), "LONG");
  EXPECT_EQ(s->TrussLegAt(2, t), -1);
}

// The truss leg writer answers a missing PelmousI.hed with its own code, -48, and
// SetDataValidate(true), which turns validation off, lets it write. The mast material writer still
// gives -100, and with TxLineI.db missing even the truss leg writer does.
TEST(TrussLegs, WrittenAfterAMissingHeaderFileWhileRefusalIsOff) {
  Folder f;
  std::filesystem::remove(f.refs.file("PelmousI.hed"));
  auto s = create(f);
  ASSERT_EQ(s->GetConstructorReturnCode(), -4);
  EXPECT_EQ(s->WriteTrussLeg(1, 3, 0, 1, 1, 0, 0, 0, "X"), -48);
  EXPECT_EQ(s->WriteHillInform(1, 1, 1, 1, 1, 1), -100);
  s->SetDataValidate(true);
  EXPECT_EQ(s->WriteTrussLeg(1, 3, 0, 1, 1, 0, 0, 0, "X"), 0);
  EXPECT_EQ(s->WriteMastMaterials(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), -100);

  Folder noLines;
  std::filesystem::remove(noLines.refs.file("TxLineI.db"));
  auto t = create(noLines);
  ASSERT_EQ(t->GetConstructorReturnCode(), -2);
  t->SetDataValidate(true);
  EXPECT_EQ(t->WriteTrussLeg(1, 3, 0, 1, 1, 0, 0, 0, "X"), -100);
}

// Under standard 2 the three writers called in writeAll return -200 until a material type has been
// written.
TEST(StandardTwoGate, MaterialWritersWaitForTheMaterialTypes) {
  Folder f;
  auto s = create(f, {.standard = 2});
  const auto writeAll = [&s] {
    return std::vector<int32_t>{s->WriteMastMaterials(1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0),
                                s->WriteSpecialMastMaterials(1, 0, 1, 1, 1, 1, 1, 1, 1, 'A', 0, 0, 0, 0, 0, 0, 0),
                                s->WriteTrussLeg(5, 3, 0, 1, 1, 1, 1, 1, "X")};
  };
  // The round brackets build three elements of -200, one per writer; braces would build a vector
  // holding the two numbers 3 and -200.
  EXPECT_EQ(writeAll(), std::vector<int32_t>(3, -200));
  // The next free record is still the first row, so the refused writes used up no space in the
  // file.
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), kFirstRow);
  // Writers that do not refer to materials through the gate are not held back.
  EXPECT_EQ(s->WriteMastGeometry(10, 0, 1, 1, 1, 'X', 3, 1, 0, "X", 0, 0), 0);
  EXPECT_EQ(s->WriteDesOutrigger(1, 2, 0, 1, 1), 0);
  ASSERT_EQ(s->WriteMaterial(1, "L", 1, 0, 1, 1, 0.1f, 0, 1), 0);
  EXPECT_EQ(writeAll(), std::vector<int32_t>(3, 0));

  // With validation off the gate lets the rows through.
  Folder g;
  auto t = create(g, {.standard = 2});
  t->SetDataValidate(true);
  EXPECT_EQ(t->WriteTrussLeg(5, 3, 0, 1, 1, 1, 1, 1, "X"), 0);
}

// The gates decide before any material id is converted: a store whose file is gone, or whose material
// chain is damaged, gives the gate's code and not the conversion's failure.
TEST(MaterialWriters, GatesComeBeforeTheMaterialConversion) {
  Folder f;
  // The folder "missing" does not exist, so the file cannot be created and the constructor code is
  // -1. The object can still be called, and its writers must answer from that code.
  auto gone = create(f, {.standard = 2}, "missing/s.krx");
  ASSERT_EQ(gone->GetConstructorReturnCode(), -1);
  // std::function gives the lambdas, which each have a type of their own, one common type for the
  // array. Most pass the material id 5, which was never written, so a conversion tried first would
  // have no file to look it up in.
  const std::function<int32_t()> constructionGated[] = {
      [&] { return gone->G_WriteMemberConnections(1, 1, 5, 5, 5, 5, 5, 5, 5, 1); },
      [&] { return gone->WriteTowerComponents(1, 5, 0, 1, 'F', "", "", "", 0, "", ""); },
      [&] { return gone->WriteLapSplice(1, 5, 1, "", ""); },
      [&] { return gone->G_WriteLatticedFrame("", 1, 1, "", 1, 5, 5, 5); },
      [&] { return gone->WriteDesOutrigger(1, 2, 0, 5, 5); },
  };
  for (const auto& write : constructionGated) EXPECT_EQ(write(), -100);

  // A material types chain that starts past the end of the file fails every conversion.
  const auto damaged = [](StructureStore& s) { s.writeRaw(5, 44, Bytes().i32(9999).i32(9999).str()); };
  Folder noLines;
  std::filesystem::remove(noLines.refs.file("TxLineI.db"));
  auto lines = create(noLines, {.standard = 2});
  ASSERT_EQ(lines->GetConstructorReturnCode(), -2);
  damaged(*lines);
  EXPECT_EQ(lines->WriteTrussLeg(1, 3, 0, 1, 1, 5, 5, 5, "X"), -100);

  Folder g;
  auto fresh = create(g, {.standard = 2});
  damaged(*fresh);
  int32_t position = 0;
  // Confirms that the planted chain really makes a lookup fail with -1. Without this check the
  // -200 results below would not show that the gate was asked before the conversion.
  ASSERT_EQ(fresh->MatTypeIndex(5, position, true), -1);
  EXPECT_EQ(fresh->WriteTrussLeg(1, 3, 0, 1, 1, 5, 5, 5, "X"), -200);
  EXPECT_EQ(fresh->WriteMastMaterials(1, 0, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0), -200);
}
