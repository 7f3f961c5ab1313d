#include <gtest/gtest.h>

#include <cstring>

#include "opened_reader.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

Bytes floats(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) b.f32(v);
  return b;
}

int64_t mastSlot(const TvqWriter& w, int offset = 0) { return TvqWriter::recordStart(w.mastRecord()) + offset; }

}  // namespace

TEST(TorvixStructure, WriterLinksChainRecordsBehindTheSlot) {
  TvqWriter w;
  const int32_t a = w.chain(472, "A"), b = w.chain(472, "B");
  EXPECT_EQ(w.wordAt(472), a);
  EXPECT_EQ(w.wordAt(476), b);
  EXPECT_EQ(w.wordAt(TvqWriter::recordStart(b)), a);  // backward link
  EXPECT_EQ(w.wordAt(TvqWriter::recordStart(a) + 4), b);
  EXPECT_EQ(w.bytes()[TvqWriter::recordStart(b) + 8], 'B');
}

// Chains are entered at the slot's second word and followed through the backward links.
TEST(TorvixStructure, MastDataRowsPickTheirValuesInTableOrder) {
  TvqWriter w;
  for (int32_t r = 0; r < 2; ++r)
    w.chain(mastSlot(w), Bytes().f32(1 + 100 * r).f32(2).i32(3 + 100 * r).i32(4).f32(5).f32(6).f32(7).f32(8).f32(9).f32(10).f32(11));
  OpenedReader t(w);
  ASSERT_EQ(t->ReadMastData(), 0);
  ASSERT_EQ(t->MastDataSize(), 2);
  gs::MastData row{};
  ASSERT_EQ(t->MastDataAt(0, row), 0);
  EXPECT_EQ(float{row.val1}, 101.0f);
  EXPECT_EQ(int32_t{row.val3}, 103);
  ASSERT_EQ(t->MastDataAt(1, row), 0);
  const float want[] = {7, 11, 5, 6, 10, 8, 9};
  const float got[] = {row.val4, row.val5, row.val6, row.val7, row.val8, row.val9, row.val10};
  EXPECT_EQ(float{row.val1}, 1.0f);
  EXPECT_EQ(int32_t{row.val2}, 4);
  EXPECT_EQ(int32_t{row.val3}, 3);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(got[k], want[k]) << k;

  gs::MastData untouched{};
  untouched.val1 = 42;
  EXPECT_EQ(t->MastDataAt(2, untouched), -1);
  EXPECT_EQ(t->MastDataAt(-1, untouched), -1);
  EXPECT_EQ(float{untouched.val1}, 42.0f);
}

TEST(TorvixStructure, GuyAzimuthsAreMadeTrue) {
  TvqWriter w(20);
  w.chain(TvqWriter::recordStart(w.guyRecord()), floats({100, 350, 3, 4, 5, 6, -30, 8, 9, 10, 11, 12, 13, 14}));
  OpenedReader t(w);
  ASSERT_EQ(t->ReadGuyMaterial(), 0);
  gs::GuyData row{};
  ASSERT_EQ(t->GuyMaterialAt(0, row), 0);
  EXPECT_FLOAT_EQ(float{row.val2}, 10);
  EXPECT_FLOAT_EQ(float{row.val7}, -50);
  EXPECT_EQ(float{row.val1}, 100.0f);
  EXPECT_EQ(float{row.val14}, 14.0f);
}

TEST(TorvixStructure, EmptySlotsGiveNoRows) {
  TvqWriter w;
  w.chain(mastSlot(w, 72), floats({1, 2, 3, 4, 5}));
  w.word(mastSlot(w, 72), 0);  // first word 0: no table, whatever the second says
  OpenedReader t(w);
  EXPECT_EQ(t->ReadMastData(), 0);
  EXPECT_EQ(t->MastDataSize(), 0);
  EXPECT_EQ(t->ReadLegFaceShearRes(), 0);
  EXPECT_EQ(t->LegFaceShearResSize(), 0);
  EXPECT_EQ(t->ReadPoleGeometry(), 0);
  EXPECT_EQ(t->PolegeometrySize(), 0);
}

TEST(TorvixStructure, DamagedChainsFailInsteadOfLooping) {
  struct Case {
    const char* what;
    int32_t backLink;  // written into the chain's first record
  };
  for (const Case c : {Case{"link past the end", 100000}, Case{"negative link", -3}, Case{"cycle", 0}}) {
    TvqWriter w;
    const int32_t first = w.chain(mastSlot(w), Bytes().zeros(44));
    const int32_t last = w.chain(mastSlot(w), Bytes().zeros(44));
    w.word(TvqWriter::recordStart(first), c.backLink ? c.backLink : last);
    OpenedReader t(w);
    EXPECT_EQ(t->ReadMastData(), -1) << c.what;
    EXPECT_EQ(t->ReadGuyMaterial(), -1) << c.what << ": a failed file stays failed";
  }
  TvqWriter noMast;
  noMast.word(84, 0);
  OpenedReader t(noMast);
  EXPECT_EQ(t->ReadMastData(), -1);
}

TEST(TorvixStructure, PoleGeometryIsABlockOfConsecutiveRecords) {
  TvqWriter w;
  const auto record = [](const char* name, float elev, int32_t sides) {
    return Bytes().text(name, 13).text("SLIP", 6).f32(elev).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).i32(sides).str();
  };
  w.closedRun(624, {record("SECTION-ONE-X", 10, 12), record("TWO", 20, 8)});
  OpenedReader t(w);
  ASSERT_EQ(t->ReadPoleGeometry(), 0);
  ASSERT_EQ(t->PolegeometrySize(), 2);
  gs::PoleGeometry row{};
  ASSERT_EQ(t->PoleGeometryAt(0, row), 0);
  EXPECT_STREQ(row.sectname, "SECTION-ONE-X");
  EXPECT_STREQ(row.splicetype, "SLIP  ");
  EXPECT_EQ(float{row.elev}, 10.0f);
  EXPECT_EQ(int32_t{row.numsides}, 12);
  EXPECT_EQ(float{row.outdiam}, 2.0f);
  EXPECT_EQ(float{row.overlapratio}, 7.0f);

  TvqWriter one = w, reversed = w;
  one.word(628, one.wordAt(624));
  reversed.word(628, reversed.wordAt(624) - 1);
  OpenedReader a(one), b(reversed);
  EXPECT_EQ(a->ReadPoleGeometry(), 0);
  EXPECT_EQ(a->PolegeometrySize(), 1);
  EXPECT_EQ(b->ReadPoleGeometry(), 0);
  EXPECT_EQ(b->PolegeometrySize(), 0);
}

TEST(TorvixStructure, PoleTablesFromTheirChains) {
  TvqWriter w(30);
  w.chain(472, Bytes().text("S1", 6).f32(12.5f).i32(8).text("A325", 6).f32(1.25f).f32(92).i16(-2).f32(11));
  w.chain(400, Bytes().text("SEC", 6).i32(12).f32(20).f32(30).f32(25).f32(0.5f).i32(3).i32(1).i32(2).i32(4).i32(5));
  for (int32_t id : {7, 8})
    w.chain(464, Bytes().i32(id).text("STEEL", 12).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8)
                     .f32(29000).f32(490).f32(65).f32(50).f32(6.5e-6f));
  w.chain(408, floats({1, 2, 3, 4, 5, 6, 7, 8, 9, 350, 11, 12, 13}));
  w.chain(440, floats({1, 2, 3, 4, 5, 6, 7, 8}));
  OpenedReader t(w, true);
  ASSERT_EQ(t->ReadPoleAssembly(), 0);
  gs::PoleAssembly assembly{};
  ASSERT_EQ(t->PoleAssemblyAt(0, assembly), 0);
  EXPECT_STREQ(assembly.secname, "S1    ");
  EXPECT_STREQ(assembly.bolttype, "A325  ");
  EXPECT_EQ(float{assembly.elvbase}, 12.5f);
  EXPECT_EQ(int32_t{assembly.boltnum}, 8);
  EXPECT_EQ(float{assembly.boltstrength}, 92.0f);
  EXPECT_EQ(int32_t{assembly.threads}, -2);
  EXPECT_EQ(float{assembly.calcbaseelev}, 11.0f);

  ASSERT_EQ(t->ReadPoleSections(), 0);
  gs::PoleSection section{};
  ASSERT_EQ(t->PoleSectionsAt(0, section), 0);
  EXPECT_EQ(int32_t{section.numofsides}, 12);
  EXPECT_EQ(float{section.thickness}, 0.5f);
  EXPECT_EQ(int32_t{section.MatId}, 3);
  EXPECT_EQ(int32_t{section.weldIDtop}, 5);
  EXPECT_EQ(int32_t{section.reserved}, 0);
  EXPECT_STREQ(section.sectionname, "SEC   ");

  ASSERT_EQ(t->ReadPoleMaterialTypes(), 0);
  ASSERT_EQ(t->ReadPoleMaterialProperties(), 0);
  ASSERT_EQ(t->PoleMaterialTypesSize(), 2);
  ASSERT_EQ(t->PoleMaterialPropertiesSize(), 2);
  gs::PoleMaterialType type{};
  gs::PoleMaterialProperty property{};
  ASSERT_EQ(t->MaterialTypesAt(0, type), 0);
  ASSERT_EQ(t->PoleMaterialPropertiesAt(0, property), 0);
  EXPECT_EQ(int32_t{type.MatId}, 8);
  EXPECT_STREQ(type.name, "STEEL       ");
  EXPECT_EQ(float{type.val8}, 8.0f);
  EXPECT_EQ(int32_t{property.MatId}, 8);
  EXPECT_EQ(float{property.elasticmodulus}, 29000.0f);
  EXPECT_EQ(float{property.thermalcoeff}, 6.5e-6f);

  ASSERT_EQ(t->ReadPoleFlanges(), 0);
  gs::PoleFlange flange{};
  ASSERT_EQ(t->PoleFlangesAt(0, flange), 0);
  EXPECT_FLOAT_EQ(float{flange.val10}, 20);
  EXPECT_EQ(float{flange.val9}, 9.0f);

  ASSERT_EQ(t->ReadPoleFlangeGussets(), 0);
  gs::FlangeGusset gusset{};
  ASSERT_EQ(t->PoleFlangeGussetsAt(0, gusset), 0);
  const float want[] = {1, 4, 5, 2, 3, 6, 7, 8};
  const float got[] = {gusset.val1, gusset.val2, gusset.val3, gusset.val4,
                       gusset.val5, gusset.val6, gusset.val7, gusset.val8};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], want[k]) << k;
}

TEST(TorvixStructure, ReadingAgainReplacesTheRows) {
  TvqWriter w;
  w.chain(mastSlot(w, 72), floats({1, 2, 3, 4, 5}));
  OpenedReader t(w);
  ASSERT_EQ(t->ReadLegFaceShearRes(), 0);
  ASSERT_EQ(t->ReadLegFaceShearRes(), 0);
  EXPECT_EQ(t->LegFaceShearResSize(), 1);
  gs::FactoredLegFaceShear row{};
  ASSERT_EQ(t->LegFaceShearResAt(0, row), 0);
  EXPECT_EQ(float{row.val5}, 5.0f);
}
