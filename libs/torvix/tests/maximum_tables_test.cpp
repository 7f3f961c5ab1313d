#include <gtest/gtest.h>

#include "opened_reader.h"
#include "record_values.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

std::string marked(const std::string& values, std::string_view marks) { return values + std::string(marks); }

Bytes guyForceRecord(float azim, float a1, int16_t azim2) {
  Bytes b;
  b.i32(1).f32(120).f32(azim);
  for (int k = 1; k <= 7; ++k) b.f32(static_cast<float>(k));
  b.f32(a1).f32(-2).f32(3).f32(4).f32(5).f32(0).i16(azim2).text("abcdefghijklmn", 14);
  return b;
}

TvqWriter guyedMaxima() {
  TvqWriter w(20);
  w.guyElevations({75, 150});
  w.file().set<float>(w.mastRecord(), 12, 150.005f);
  Bytes antenna;
  antenna.i32(0).f32(80).f32(350).f32(1).f32(2).f32(3).f32(4).f32(5).text("ABCDEFG", 7).text("DISH-ON-LEG-A-0001", 18);
  TvqWriter::MaxRuns runs;
  runs.deformations = {marked(offsetRecord(44), "0123456789ABCD"), offsetRecord(60)};
  runs.antennaRotations = {antenna.str()};
  runs.internalForces = {marked(offsetRecord(32), "0123456")};
  for (int k = 0; k < 6; ++k) runs.legLoadsFaceShears.push_back(marked(offsetRecord(40), "012345678"));
  runs.guyForces = {guyForceRecord(350, -12.5f, 330).str(), guyForceRecord(10, 4, 0).str()};
  runs.anchorLoads = {marked(offsetRecord(44), "0123456789")};
  w.maxRuns(runs);
  w.closedRun(496, {Bytes().i32(-1).f32(1).f32(2).f32(3).str()});
  return w;
}

}  // namespace

TEST(TorvixMaxima, GuyedMastTablesTakeValuesAndMarks) {
  OpenedReader t(guyedMaxima());
  for (auto read : {&CTorvix::ReadMaxMastDeformations, &CTorvix::ReadMaxAntennaRotations,
                    &CTorvix::ReadMaxInternalMastForces, &CTorvix::ReadMaxGuyForcesMast, &CTorvix::ReadMaxGuyForcesAnchor,
                    &CTorvix::ReadMaxAnchorLoads, &CTorvix::ReadMaxLegLoadFaceShear, &CTorvix::ReadMaxResistRatio})
    ASSERT_EQ(((*t.reader).*read)(), 0);

  ASSERT_EQ(t->MaxMastDeformationsSize(), 2);
  EXPECT_EQ(t->MaxPoleDeformationsWindSize(), 0);
  gs::MastDeformations d{};
  ASSERT_EQ(t->MaxMastDeformationsAt(0, d), 0);
  // The flag from byte 0, the elevation from byte 4, then the values in their table order.
  const float want[] = {8, 12, 16, 20, 24, 28, 32, 36};
  const float got[] = {d.val1, d.val2, d.val4, d.val5, d.val6, d.val8, d.val3, d.val7};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], want[k]) << k;
  EXPECT_EQ(int32_t{d.tag}, 0);
  EXPECT_EQ(std::string(d.label, 9), "012345678");

  gs::AntennaRotat a{};
  ASSERT_EQ(t->MaxAntennaRotationsAt(0, a), 0);
  EXPECT_EQ(float{a.azim}, 350.0f);  // maxima keep the antenna azimuth as stored
  EXPECT_EQ(float{a.val5}, 5.0f);
  EXPECT_STREQ(a.label, "");
  EXPECT_EQ(std::string(a.label + 1, 5), "BCDEF");
  EXPECT_STREQ(a.id, "DISH-ON-LEG-A-0001");

  gs::InterMastForces m{};
  ASSERT_EQ(t->MaxInternalMastForcesAt(0, m), 0);
  EXPECT_EQ(float{m.val6}, 28.0f);
  EXPECT_EQ(std::string(m.label, 6), "123456");

  ASSERT_EQ(t->MaxGuyForcesMastSize(), 2);
  ASSERT_EQ(t->MaxGuyForcesAnchorSize(), 2);
  gs::GuyForcesMast gm{};
  gs::GuyForcesAnchor ga{};
  ASSERT_EQ(t->MaxGuyForcesMastAt(0, gm), 0);
  ASSERT_EQ(t->MaxGuyForcesAnchorAt(0, ga), 0);
  EXPECT_FLOAT_EQ(float{gm.azim}, 10);
  EXPECT_FLOAT_EQ(float{gm.azim2}, 350);
  EXPECT_EQ(float{gm.val7}, 7.0f);
  EXPECT_EQ(std::string(gm.label, 7), "abcdefg");  // seven marks fill the field
  EXPECT_EQ(float{ga.val1}, 12.5f);
  EXPECT_EQ(float{ga.val2}, -2.0f);
  EXPECT_EQ(std::string(ga.label, 5), "hijkl");

  gs::AnchorLoads al{};
  ASSERT_EQ(t->MaxAnchorLoadsAt(0, al), 0);
  EXPECT_FLOAT_EQ(float{al.azim}, 20);  // 0 as stored, made true
  EXPECT_EQ(float{al.val9}, 40.0f);
  EXPECT_EQ(float{al.val10}, 0.0f);
  EXPECT_STREQ(al.label, "3456789");
  EXPECT_EQ(t->MaxAnchorLoadsAt(1, al), -1);
  EXPECT_EQ(t->MaxAnchorLoadsAt(-1, al), -1);

  // Six records and the leading row at the mast record's elevation, a guy elevation here.
  ASSERT_EQ(t->MaxLegLoadFaceShearSize(), 7);
  gs::MaxLegLoadsFaceShears lead{}, leg{};
  ASSERT_EQ(t->MaxLegLoadFaceShearAt(0, lead), 0);
  EXPECT_EQ(int32_t{lead.flag}, 1);
  EXPECT_FLOAT_EQ(float{lead.elev}, 150.005f);
  EXPECT_EQ(float{lead.val1}, 0.0f);
  ASSERT_EQ(t->MaxLegLoadFaceShearAt(1, leg), 0);
  EXPECT_EQ(float{leg.val8}, 36.0f);
  EXPECT_STREQ(leg.label, "12345678");

  gs::MaxResistRatio r{};
  ASSERT_EQ(t->MaxResistRatioAt(0, r), 0);
  EXPECT_EQ(int32_t{r.flag}, -1);
  EXPECT_EQ(float{r.val1}, 2.0f);
  EXPECT_EQ(float{r.val2}, 1.0f);
  EXPECT_EQ(float{r.val3}, 3.0f);
  EXPECT_EQ(t->MaxReistRatioSize(), 1);

  ASSERT_EQ(t->ReadMaxLegLoadFaceShear(), 0);
  EXPECT_EQ(t->MaxLegLoadFaceShearSize(), 7);  // read again: replaced, not doubled
}

TEST(TorvixMaxima, BlockForms) {
  TvqWriter w = guyedMaxima();
  const int32_t deformations = w.wordAt(136), internal = w.wordAt(144);
  w.word(140, 0);  // no antenna rotations: the deformations run on to the internal forces
  OpenedReader t(w);
  ASSERT_EQ(t->ReadMaxMastDeformations(), 0);
  EXPECT_EQ(t->MaxMastDeformationsSize(), internal - deformations);
  ASSERT_EQ(t->ReadMaxAntennaRotations(), 0);
  EXPECT_EQ(t->MaxAntennaRotationsSize(), 0);

  TvqWriter empty = guyedMaxima();
  empty.word(148, empty.wordAt(128));  // an empty block: not even the leading row
  empty.word(500, 0);
  OpenedReader u(empty);
  ASSERT_EQ(u->ReadMaxLegLoadFaceShear(), 0);
  EXPECT_EQ(u->MaxLegLoadFaceShearSize(), 0);
  ASSERT_EQ(u->ReadMaxResistRatio(), 0);
  EXPECT_EQ(u->MaxReistRatioSize(), 0);

  TvqWriter past = guyedMaxima();
  past.word(156, 1 << 26);
  OpenedReader v(past);
  EXPECT_EQ(v->ReadMaxAnchorLoads(), -1);
}

TEST(TorvixMaxima, PoleFilesReadTheirOwnTables) {
  TvqWriter w(20);
  TvqWriter::MaxRuns runs;
  runs.deformations = {marked(offsetRecord(60), "0123456789ABCD")};
  Bytes forces;
  forces.i32(0).f32(50).f32(8).f32(12).f32(16).f32(20).f32(24).f32(28).text("0123456", 7);
  forces.f32(39).f32(43).f32(47).f32(51).text("WXYZ", 4);
  runs.internalForces = {forces.str()};
  w.maxRuns(runs);
  Bytes foundation;
  for (int v = 1; v <= 10; ++v) foundation.f32(static_cast<float>(v));
  foundation.zeros(8).text("abcdefghijklmnopqrst", 20);
  w.word(568, w.run({foundation.str()}));
  w.closedRun(496, {marked(offsetRecord(24), "FLANGE!!") + Bytes().f32(7).str()});
  w.closedRun(480, {marked(offsetRecord(36), "SHELLMARKS12")});
  OpenedReader t(w, true);
  for (auto read : {&CTorvix::ReadMaxMastDeformations, &CTorvix::ReadMaxInternalMastForces, &CTorvix::ReadMaxFoundationNED,
                    &CTorvix::ReadMaxFoundationWind, &CTorvix::ReadMaxFlangeStresses, &CTorvix::ReadMaxShellStresses})
    ASSERT_EQ(((*t.reader).*read)(), 0);

  gs::MastDeformations ned{}, wind{};
  ASSERT_EQ(t->MaxMastDeformationsAt(0, ned), 0);
  ASSERT_EQ(t->MaxPoleDeformationsWindAt(0, wind), 0);
  EXPECT_EQ(std::string(ned.label, 9), "012345678");
  EXPECT_EQ(std::string(wind.label, 9), "AB3CD6678");
  EXPECT_EQ(float{wind.val1}, 44.0f);
  EXPECT_EQ(float{wind.val6}, 56.0f);
  EXPECT_EQ(float{wind.val3}, 0.0f);
  EXPECT_EQ(float{wind.val8}, float{ned.val8});

  gs::InterMastForces f{}, fw{};
  ASSERT_EQ(t->MaxInternalMastForcesAt(0, f), 0);
  ASSERT_EQ(t->MaxPoleForcesWindAt(0, fw), 0);
  EXPECT_EQ(float{fw.elev}, 50.0f);
  EXPECT_EQ(float{fw.val2}, 39.0f);  // unaligned values after the marks
  EXPECT_EQ(float{fw.val5}, 51.0f);
  EXPECT_EQ(float{fw.val6}, 28.0f);
  EXPECT_EQ(std::string(fw.label, 6), "1WXYZ6");

  ASSERT_EQ(t->MaxFoundationNEDSize(), 1);
  gs::LoadsOntoFoundation fn{}, fwi{};
  ASSERT_EQ(t->MaxFoundationNEDAt(0, fn), 0);
  ASSERT_EQ(t->MaxFoundationWindAt(0, fwi), 0);
  EXPECT_EQ(float{fn.val6}, 6.0f);
  EXPECT_EQ(std::string(fn.label, 12), "abcdefghijkl");
  EXPECT_EQ(float{fwi.val2}, 7.0f);
  EXPECT_EQ(float{fwi.val6}, 6.0f);
  EXPECT_EQ(std::string(fwi.label, 12), "abmnopqrstkl");

  gs::FlangeStress fl{};
  ASSERT_EQ(t->MaxFlangeStressesAt(0, fl), 0);
  EXPECT_EQ(float{fl.val7}, 7.0f);
  EXPECT_EQ(std::string(fl.label, 8), "FLANGE!!");
  gs::ShellStress sh{};
  ASSERT_EQ(t->MaxShellStressesAt(0, sh), 0);
  EXPECT_EQ(std::string(sh.label, 12), "SHELLMARKS12");
}
