// Member connections, tower components, lap splices, bolt and weld tables, latticed frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "structure_fixture.h"

using g_structures::G_BoltGroups;
using g_structures::G_BoltLines;
using g_structures::G_LatticedFrame;
using g_structures::G_MemberConnections;
using g_structures::G_WeldGroup;
using g_structures::G_WeldLines;
using g_structures::lapSplice;
using g_structures::TowerComponents;
using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::valueAt;
using namespace structure_test;

namespace {

// Materials 10 and 20 at positions 1 and 2, under a standard that stores positions.
std::unique_ptr<StructureStore> createWithMaterials(const Folder& f, bool comments = false) {
  auto s = create(f, {.standard = 2, .comments = comments});
  EXPECT_EQ(s->WriteMaterial(10, "L2X2", 1, 0, 2, 2, 0.25f, 0, 3), 0);
  EXPECT_EQ(s->WriteMaterial(20, "L3X3", 1, 0, 3, 3, 0.25f, 0, 5), 0);
  return s;
}

std::string padded6(const char* text) { return (std::string(text) + "      ").substr(0, 6); }

}  // namespace

TEST(TowerComponents, RoundTripWithTextsCutAndPadded) {
  Folder f;
  {
    auto s = createWithMaterials(f, true);
    ASSERT_EQ(s->WriteTowerComponents(1, 20, 0.5f, 12, 'F', "B12", "L3LONGER", "", 0.75f, "L1", "L22"), 0);
    ASSERT_EQ(s->WriteComment("first member"), 0);
    ASSERT_EQ(s->WriteTowerComponents(2, 33, 0, 6, ' ', "1", "2", "3", 0, "", ""), 0);  // 33 is no material
    ASSERT_EQ(s->WriteComment(""), 0);
    ASSERT_EQ(s->WriteRecordComment(), 0);
  }
  const std::string bytes = readFile(f.path());
  const int32_t first = valueAt<int32_t>(bytes, 7, 32);
  EXPECT_EQ(payloadOf(bytes, first, 51), Bytes()
                                             .i32(1).i32(2).f32(0.5f).f32(12)
                                             .byte('F')
                                             .text("B12", 6).text("L3LONG", 6).text("", 6)
                                             .f32(0.75f)
                                             .text("L1", 6).text("L22", 6)
                                             .str());
  EXPECT_EQ(valueAt<int32_t>(bytes, first + 2, 8 + 4), -33);

  auto s = open(f);
  ASSERT_EQ(s->ReadTowerComponents(), 0);
  ASSERT_EQ(s->TowerComponentsSize(), 2);
  TowerComponents t{};
  ASSERT_EQ(s->TowerComponentsAt(0, t), 0);
  EXPECT_EQ(int32_t{t.id}, 1);
  EXPECT_EQ(int32_t{t.matid}, 20);
  EXPECT_EQ(float{t.lengthoffset}, 0.5f);
  EXPECT_EQ(float{t.length}, 12.0f);
  EXPECT_EQ(float{t.stitch}, 0.75f);
  EXPECT_STREQ(t.flange, "F");
  EXPECT_EQ(std::string(t.connstart), padded6("B12"));
  EXPECT_EQ(std::string(t.connmiddle), "L3LONG");
  EXPECT_EQ(std::string(t.connend), padded6(""));
  EXPECT_EQ(std::string(t.lapleft), padded6("L1"));
  EXPECT_EQ(std::string(t.lapright), padded6("L22"));
  EXPECT_EQ(std::string(t.comment.text).substr(0, 13), "first member ");
  EXPECT_STREQ(t.comment.isComment, "N");
  ASSERT_EQ(s->TowerComponentsAt(1, t), 0);
  EXPECT_EQ(int32_t{t.matid}, 33);  // the negated position gives the id back
  EXPECT_STREQ(t.comment.isComment, "Y");
  EXPECT_EQ(s->TowerComponentsAt(2, t), -1);
}

TEST(LapSplices, RoundTripAndCrossedChainEnds) {
  Folder f;
  {
    auto s = createWithMaterials(f);
    ASSERT_EQ(s->WriteLapSplice(4, 10, 1.25f, "B1", "TOOLONGTEXT"), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 15, 16), 24),
            Bytes().i32(4).i32(1).f32(1.25f).text("B1", 6).text("TOOLON", 6).str());
  auto s = open(f);
  ASSERT_EQ(s->ReadLapSplice(), 0);
  ASSERT_EQ(s->LapSpliceSize(), 1);
  lapSplice l{};
  ASSERT_EQ(s->LapSpliceAt(0, l), 0);
  EXPECT_EQ(int32_t{l.id}, 4);
  EXPECT_EQ(int32_t{l.matid}, 10);
  EXPECT_EQ(float{l.length}, 1.25f);
  EXPECT_EQ(std::string(l.top), padded6("B1"));
  EXPECT_EQ(std::string(l.bottom), "TOOLON");

  // A chain whose last record lies before its first reads as empty.
  RecordFileBuilder b;
  const int32_t a = b.appendToChain(15, 16, Bytes().i32(1).i32(0).f32(1));
  const int32_t c = b.appendToChain(15, 16, Bytes().i32(2).i32(0).f32(2));
  b.set<int32_t>(15, 16, c);
  b.set<int32_t>(15, 20, a);
  b.writeTo(f.path("crossed.krx"));
  auto crossed = open(f, "crossed.krx");
  ASSERT_EQ(crossed->ReadLapSplice(), 0);
  EXPECT_EQ(crossed->LapSpliceSize(), 0);
}

TEST(BoltsAndWelds, RowsRoundTripInTheirLayouts) {
  Folder f;
  {
    auto s = create(f, {.standard = 2});
    ASSERT_EQ(s->G_WriteBoltLines(1, 3, 0.75f, 2, 1.5f, 3), 0);
    ASSERT_EQ(s->G_WriteBoltGroups(7, 1, 4, 5, 6, 7), 0);
    ASSERT_EQ(s->G_WriteWeldLines(2, "FILLET", 0.25f, 6, 70, 1), 0);
    ASSERT_EQ(s->G_WriteWeldGroup(3, 2, 1, 2, 3, 4, 5, -6, 7), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 7, 40), 24),
            Bytes().i32(1).i32(3).f32(0.75f).f32(2).f32(1.5f).f32(3).str());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 8, 16), 26),
            Bytes().i32(2).text("FILLET", 6).f32(0.25f).f32(6).f32(70).f32(1).str());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 8, 24), 30),
            Bytes().i32(3).i32(2).f32(1).f32(2).f32(3).f32(4).i16(5).i16(-6).i16(7).str());

  auto s = open(f);
  ASSERT_EQ(s->G_ReadBoltLines(), 0);
  ASSERT_EQ(s->G_ReadBoltGroups(), 0);
  ASSERT_EQ(s->G_ReadWeldLines(), 0);
  ASSERT_EQ(s->G_ReadWeldGroup(), 0);
  ASSERT_EQ(s->G_BoltLinesSize(), 1);
  ASSERT_EQ(s->G_BoltGroupsSize(), 1);
  ASSERT_EQ(s->G_WeldLinesSize(), 1);
  ASSERT_EQ(s->G_WeldGroupSize(), 1);
  G_BoltLines line{};
  ASSERT_EQ(s->G_BoltLinesAt(0, line), 0);
  EXPECT_EQ(int32_t{line.id}, 1);
  EXPECT_EQ(int32_t{line.value2}, 3);
  EXPECT_EQ(float{line.value3}, 0.75f);
  EXPECT_EQ(float{line.value6}, 3.0f);
  G_BoltGroups group{};
  ASSERT_EQ(s->G_BoltGroupsAt(0, group), 0);
  EXPECT_EQ(int32_t{group.id}, 7);
  EXPECT_EQ(int32_t{group.value2}, 1);
  EXPECT_EQ(float{group.value5}, 6.0f);
  G_WeldLines weld{};
  ASSERT_EQ(s->G_WeldLinesAt(0, weld), 0);
  EXPECT_EQ(int32_t{weld.id}, 2);
  EXPECT_EQ(std::string(weld.value2), "FILLET");
  EXPECT_EQ(float{weld.value3}, 0.25f);
  EXPECT_EQ(float{weld.value5}, 70.0f);
  G_WeldGroup weldGroup{};
  ASSERT_EQ(s->G_WeldGroupAt(0, weldGroup), 0);
  EXPECT_EQ(int32_t{weldGroup.value2}, 2);
  EXPECT_EQ(float{weldGroup.value6}, 4.0f);
  EXPECT_EQ(int16_t{weldGroup.value7}, 5);
  EXPECT_EQ(int16_t{weldGroup.value8}, -6);
  EXPECT_EQ(int16_t{weldGroup.value9}, 7);
  EXPECT_EQ(s->G_WeldGroupAt(1, weldGroup), -1);
}

TEST(LatticedFrames, TextsAndMaterialsRoundTrip) {
  Folder f;
  {
    auto s = createWithMaterials(f);
    ASSERT_EQ(s->G_WriteLatticedFrame("FRAME-ONE", 4, 2.5f, "X", 3.5f, 20, 10, 44), 0);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 8, 32), 36),
            Bytes().text("FRAME-", 6).i32(4).f32(2.5f).text("X", 6).f32(3.5f).i32(2).i32(1).i32(-44).str());
  auto s = open(f);
  ASSERT_EQ(s->G_ReadLatticedFrame(), 0);
  ASSERT_EQ(s->G_LatticedFrameSize(), 1);
  G_LatticedFrame l{};
  ASSERT_EQ(s->G_LatticedFrameAt(0, l), 0);
  EXPECT_EQ(std::string(l.value1), "FRAME-");
  EXPECT_EQ(int32_t{l.value2}, 4);
  EXPECT_EQ(float{l.value3}, 2.5f);
  EXPECT_EQ(std::string(l.value4), padded6("X"));
  EXPECT_EQ(float{l.value5}, 3.5f);
  EXPECT_EQ(int32_t{l.mat6}, 20);
  EXPECT_EQ(int32_t{l.mat7}, 10);
  EXPECT_EQ(int32_t{l.mat8}, 44);
}

TEST(MemberConnections, MaterialsAndTheMixedCaseTitle) {
  Folder f({{"Member Connection in Panel", 10, "0", "3"}});
  {
    auto s = createWithMaterials(f);
    ASSERT_EQ(s->G_WriteMemberConnections(1.5f, 2.5f, 10, 20, 10, 20, 10, 20, 5, 3), 0);
    EXPECT_EQ(s->G_WriteMemberConnections(1.5f, 2.5f, 10, 20, 10, 20, 10, 20, 5, 4), -109);
  }
  const std::string bytes = readFile(f.path());
  EXPECT_EQ(payloadOf(bytes, valueAt<int32_t>(bytes, 7, 32), 40),
            Bytes().f32(1.5f).f32(2.5f).i32(1).i32(2).i32(1).i32(2).i32(1).i32(2).i32(-5).i32(3).str());
  auto s = open(f);
  ASSERT_EQ(s->G_ReadMemberConnections(), 0);
  ASSERT_EQ(s->G_MemberConnectionsSize(), 1);
  G_MemberConnections m{};
  ASSERT_EQ(s->G_MemberConnectionsAt(0, m), 0);
  EXPECT_EQ(float{m.value1}, 1.5f);
  EXPECT_EQ(float{m.value2}, 2.5f);
  EXPECT_EQ(int32_t{m.mat3}, 10);
  EXPECT_EQ(int32_t{m.mat4}, 20);
  EXPECT_EQ(int32_t{m.mat8}, 20);
  EXPECT_EQ(int32_t{m.mat9}, 5);
  EXPECT_EQ(int32_t{m.value10}, 3);

  // The look-up is case-sensitive: an upper-case title in the header file is another table.
  ladrix_test::ReferenceFolder refs;
  refs.write("PelmorgI.hed",
             hed::encodeFile(hed::Variant::Input,
                             std::vector<hed::Entry>{{.tableNumber = 1,
                                                      .columnKinds = std::vector<uint8_t>(10, hed::Real),
                                                      .headingLines = {"MEMBER CONNECTION IN PANEL"},
                                                      .format = "(10f10.2)",
                                                      .upperLimits = std::vector<std::string>(10, "1000"),
                                                      .lowerLimits = std::vector<std::string>(10, "-1000")}}));
  ladrix_test::TempDir dir;
  auto upper = createStore(dir.file("u.krx"), refs, {.standard = 2});
  EXPECT_EQ(upper->G_WriteMemberConnections(1, 1, 0, 0, 0, 0, 0, 0, 0, 1), -48);
}

TEST(ConnectionWriters, RefusedAfterAFailedConstruction) {
  Folder f;
  std::filesystem::remove(f.refs.file("PelmorgI.hed"));
  auto s = create(f, {.standard = 2});
  ASSERT_EQ(s->GetConstructorReturnCode(), -4);
  s->SetDataValidate(true);
  const std::function<int32_t()> writers[] = {
      [&] { return s->G_WriteMemberConnections(1, 1, 0, 0, 0, 0, 0, 0, 0, 1); },
      [&] { return s->WriteTowerComponents(1, 1, 0, 1, 'F', "", "", "", 0, "", ""); },
      [&] { return s->WriteLapSplice(1, 1, 1, "", ""); },
      [&] { return s->G_WriteBoltLines(1, 1, 1, 1, 1, 1); },
      [&] { return s->G_WriteBoltGroups(1, 1, 1, 1, 1, 1); },
      [&] { return s->G_WriteWeldLines(1, "", 1, 1, 1, 1); },
      [&] { return s->G_WriteWeldGroup(1, 1, 1, 1, 1, 1, 1, 1, 1); },
      [&] { return s->G_WriteLatticedFrame("", 1, 1, "", 1, 0, 0, 0); },
  };
  for (const auto& write : writers) EXPECT_EQ(write(), -100);
  EXPECT_EQ(s->Get_NextAvilable_RecInPLM(), 51);
}
