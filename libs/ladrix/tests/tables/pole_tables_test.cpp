// Pole sections, assembly, flanges, access holes, reinforcing, flange gussets and the assembly check.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "appurtenance_and_pole_store.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;
using ladrix_test::valueAt;

namespace {

// The number of columns by table name. Each count equals the number of arguments of that table's
// writer, and the field numbers in the limits below count in the same order.
const std::map<std::string, int> kColumns = {{"POLE SECTIONS", 11},        {"POLE ASSEMBLY", 7},
                                             {"POLE FLANGES", 13},         {"ACCESS HOLES IN SHELL", 8},
                                             {"ACCESS HOLE REINFORCING", 9}, {"FLANGE GUSSETS", 8}};

// Pole stores: material references are row positions.
struct PoleStore : MaterialStore {
  // With standard 1 and structure type 3, material ids are translated to rows on writing. The
  // tests rely on material 7 being row 1 and material 12 being row 2.
  explicit PoleStore(const HeaderLimits& narrow = {})
      : MaterialStore(kColumns, {.standard = 1, .structureType = 3}, narrow) {}
  // Varies what the tests need and fixes the rest: twelve sides, a bottom diameter 6 above the top
  // one, and material 12.
  int32_t section(const char* name, float length, float topDiameter, float thickness = 0.25f) {
    return store->WritePoleSection(name, 12, length, topDiameter + 6, topDiameter, thickness, 12, 1, 2, 3, 4);
  }
  int32_t assembly(const char* name, float base) { return store->WritePoleAssembly(name, base, 8, "A325", 1, 92, 1); }
};

// Lists the base elevations in the order of the loaded rows, so that a test can compare the whole
// order at once.
std::vector<float> assemblyBases(CLadrix& s) {
  std::vector<float> bases;
  for (int32_t i = 0; i < s.PoleAssemblySize(); ++i) {
    g_structures::PoleAssembly a{};
    s.PoleAssemblyAt(i, a);
    bases.push_back(a.baseelev);
  }
  return bases;
}

}  // namespace

TEST(PoleSections, RoundTripWithRunningIds) {
  // Limits column 3, the length, to 0 through 100, so the section of length 140 below is refused
  // with -102.
  PoleStore p({{"POLE SECTIONS", {{3, "0", "100"}}}});
  const int32_t first = p.next();
  ASSERT_EQ(p.store->WritePoleSection("Bottom section", 12, 40, 30, 24, 0.375f, 12, 5, 6, 7, -8), 0);
  // A refused section still uses up its id.
  EXPECT_EQ(p.section("S2", 140, 18), -102);
  EXPECT_EQ(p.next(), first + 1);
  ASSERT_EQ(p.store->WritePoleSection("S3", 8, 35, 24, 18, 0.25f, 7, 0, 0, 0, 0), 0);

  // The comma runs reset first, which closes the store before its file is read.
  const std::string bytes = (p.store.reset(), readFile(p.path));
  // Material 12 is row 2; the id is an int16 at payload 50 behind four zero bytes.
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 52),
            Bytes().text("Bottom", 6).i32(12).f32(40).f32(30).f32(24).f32(0.375f).i32(2).i32(5).i32(6).i32(7)
                .i32(-8).zeros(4).i16(1).str());
  // Offset 58 is payload 50 behind the 8 leading bytes. The second stored row has id 3 because the
  // refused section used up 2.
  EXPECT_EQ(valueAt<int16_t>(bytes, first + 1, 58), 3);
  // The slot keeps the bottom flange id of the first row and the top flange id of the latest.
  EXPECT_EQ(valueAt<float>(bytes, 5, 36), 5.0f);
  EXPECT_EQ(valueAt<float>(bytes, 5, 40), 0.0f);

  VersionedStore& s = p.reopen();
  // From version 601 on the thickness stays with the section; at 600 the reader would move it into
  // the material.
  s.setFileVersion(601);
  ASSERT_EQ(s.ReadPoleSection(), 0);
  ASSERT_EQ(s.PoleSectionSize(), 2);
  g_structures::PoleSection r{};
  ASSERT_EQ(s.PoleSectionAt(0, r), 0);
  EXPECT_EQ(std::string(r.sectionname), "Bottom");
  EXPECT_EQ(int32_t{r.numofsides}, 12);
  EXPECT_EQ(float{r.Length}, 40.0f);
  EXPECT_EQ(float{r.outdiambot}, 30.0f);
  EXPECT_EQ(float{r.outdiamtop}, 24.0f);
  EXPECT_EQ(float{r.thickness}, 0.375f);
  EXPECT_EQ(int32_t{r.MatId}, 12);
  EXPECT_EQ(int32_t{r.flangeIDbot}, 5);
  EXPECT_EQ(int32_t{r.weldIDtop}, -8);
  EXPECT_EQ(int32_t{r.polesectionId}, 1);
  ASSERT_EQ(s.PoleSectionAt(1, r), 0);
  EXPECT_EQ(std::string(r.sectionname), "S3    ");
  EXPECT_EQ(int32_t{r.MatId}, 7);
  EXPECT_EQ(int32_t{r.polesectionId}, 3);
}

// The id is stored in 16 bits but read into 32, so -2 must not come back as 65534. The row is
// built by hand because the writer numbers sections itself: 6 name bytes, 4 for the sides and 40
// zeros put the id at payload 50.
TEST(PoleSections, NegativeIdsReadBackSignExtended) {
  ReferenceFolder refs;
  ladrix_test::RecordFileBuilder b;
  b.project(1, 3, 'I', false);
  b.appendToChain(5, 28, Bytes().text("S1", 6).i32(4).zeros(40).i16(-2).str());
  b.writeTo(refs.file("old.krx"));
  auto s = openVersioned(refs.file("old.krx"), refs);
  ASSERT_EQ(s->ReadPoleSection(), 0);
  g_structures::PoleSection r{};
  ASSERT_EQ(s->PoleSectionAt(0, r), 0);
  EXPECT_EQ(int32_t{r.polesectionId}, -2);
}

TEST(PoleSections, ThicknessMovesIntoTheMaterialBeforeVersion601) {
  struct Case {
    int32_t version;
    float sectionThickness;
    float materialThickness;
  };
  for (const Case c : {Case{600, 0.0f, 0.5f}, Case{601, 0.5f, 0.125f}}) {
    PoleStore p;
    p.store->SetDataValidate(true);  // the header file has no MATERIAL TYPES
    ASSERT_EQ(p.store->G_WriteMaterialType(12, "PIPE", 1, 0, 10, 10, 0.125f, 0, 0, 0, 0), 0);
    ASSERT_EQ(p.section("S1", 40, 24, 0.5f), 0);
    VersionedStore& s = p.reopen();
    s.setFileVersion(c.version);
    // The materials must be loaded first, because reading the sections of an older file changes
    // the thickness in the loaded material.
    ASSERT_EQ(s.G_ReadMaterial(), 0);
    ASSERT_EQ(s.ReadPoleSection(), 0);
    g_structures::PoleSection r{};
    ASSERT_EQ(s.PoleSectionAt(0, r), 0);
    EXPECT_EQ(float{r.thickness}, c.sectionThickness) << c.version;
    g_structures::G_MaterialType t{};
    ASSERT_EQ(s.G_MaterialTypeAt(0, t), 0);
    EXPECT_EQ(float{t.thickness}, c.materialThickness) << c.version;
  }
}

// An assembly row names its section, and the writer looks up and stores that section's id. It
// returns -2 when there are no sections and -3 when none has the name.
TEST(PoleAssembly, FindsItsSectionByName) {
  PoleStore p;
  EXPECT_EQ(p.assembly("S1", 0), -2);  // no sections yet
  ASSERT_EQ(p.section("S1", 40, 24), 0);
  ASSERT_EQ(p.section("S2", 35, 18), 0);
  EXPECT_EQ(p.assembly("s1", 0), -3);  // names keep their case
  const int32_t first = p.next();
  // Names are compared by their 6 stored characters: "S2" and four blanks.
  EXPECT_EQ(p.assembly("S2 top", 40), -3);
  // The name is cut to "S2" and four blanks, which matches the second section, so the row ends
  // with section id 2. It lands in the record noted before the refused write, which took none. The
  // bolt type is cut to six characters too.
  ASSERT_EQ(p.store->WritePoleAssembly("S2    top", 40, 8, "A325 bolt", 1.25f, 92, -3), 0);
  const std::string bytes = (p.store.reset(), readFile(p.path));
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 34),
            Bytes().text("S2", 6).f32(40).i32(8).text("A325 b", 6).f32(1.25f).f32(92).i16(-3).i32(2).str());

  VersionedStore& s = p.reopen();
  ASSERT_EQ(s.ReadPoleAssembly(), 0);
  g_structures::PoleAssembly a{};
  ASSERT_EQ(s.PoleAssemblyAt(0, a), 0);
  EXPECT_EQ(std::string(a.sectionname), "S2    ");
  EXPECT_EQ(std::string(a.bolttype), "A325 b");
  EXPECT_EQ(float{a.baseelev}, 40.0f);
  EXPECT_EQ(int32_t{a.numbolts}, 8);
  EXPECT_EQ(float{a.boltdiam}, 1.25f);
  EXPECT_EQ(float{a.boltstrength}, 92.0f);
  EXPECT_EQ(int16_t{a.bolthreadth}, -3);
  EXPECT_EQ(int32_t{a.polesectionId}, 2);
}

// Compares the gap between two neighbouring bases with the length of the lower section. Both ends
// of the range pass: 39 and 41 give 0, while 38.5 and 41.5 give -100.
TEST(PoleAssembly, CheckStacksTheSections) {
  struct Case {
    float secondBase;
    int32_t code;
  };
  // Section S1 is 40 long with a top diameter of 24: the gap may be 40 plus or minus 1.
  const Case cases[] = {{40.5f, 0}, {41.0f, 0}, {39.0f, 0}, {41.5f, -100}, {38.5f, -100}};
  for (const Case c : cases) {
    PoleStore p;
    ASSERT_EQ(p.section("S1", 40, 24), 0);
    ASSERT_EQ(p.section("S2", 35, 18), 0);
    ASSERT_EQ(p.assembly("S1", 0), 0);
    ASSERT_EQ(p.assembly("S2", c.secondBase), 0);
    // Recognisable start values: a passing check must leave them as they are, and a failing one
    // must replace them with the code, 1 and the base of the second row.
    g_structures::ErrorPoleAssembly error{1, 2, 3};
    EXPECT_EQ(p.store->CheckPoleAssembly(error), c.code) << c.secondBase;
    const g_structures::ErrorPoleAssembly untouched{1, 2, 3};
    const g_structures::ErrorPoleAssembly failed{-100, 1, c.secondBase};
    EXPECT_EQ(std::memcmp(&error, c.code == 0 ? &untouched : &failed, sizeof error), 0) << c.secondBase;
  }
}

// The rows are written out of order, at 75, 0 and 40. Once sorted, the gaps of 40 and 35 equal the
// lengths of S1 and S2, so the check passes. The order is compared in memory and again after
// reopening, since the check also rewrites the file.
TEST(PoleAssembly, CheckSortsTheChainInTheFile) {
  PoleStore p;
  ASSERT_EQ(p.section("S1", 40, 24), 0);
  ASSERT_EQ(p.section("S2", 35, 18), 0);
  ASSERT_EQ(p.section("S3", 30, 12), 0);
  ASSERT_EQ(p.assembly("S3", 75), 0);
  ASSERT_EQ(p.assembly("S1", 0), 0);
  ASSERT_EQ(p.assembly("S2", 40), 0);
  g_structures::ErrorPoleAssembly error{};
  EXPECT_EQ(p.store->CheckPoleAssembly(error), 0);
  EXPECT_EQ(assemblyBases(*p.store), (std::vector<float>{0, 40, 75}));
  VersionedStore& s = p.reopen();
  ASSERT_EQ(s.ReadPoleAssembly(), 0);
  EXPECT_EQ(assemblyBases(s), (std::vector<float>{0, 40, 75}));
}

TEST(PoleAssembly, CheckFailures) {
  {
    PoleStore p;
    g_structures::ErrorPoleAssembly error{};
    EXPECT_EQ(p.store->CheckPoleAssembly(error), -1);  // no assembly rows
    // Written before any section with refusal off: stored with section id 0.
    p.store->SetDataValidate(true);
    // With refusal off the missing section no longer gives -2; the row is stored without a section
    // to refer to, and the check later answers -3 because it has no length to compare.
    ASSERT_EQ(p.assembly("S1", 0), 0);
    ASSERT_EQ(p.assembly("S2", 40), 0);
    ASSERT_EQ(p.store->ReadPoleAssembly(), 0);
    g_structures::PoleAssembly a{};
    p.store->PoleAssemblyAt(1, a);
    EXPECT_EQ(int32_t{a.polesectionId}, 0);
    EXPECT_EQ(p.store->CheckPoleAssembly(error), -3);
  }
  // A single row has no pair to check.
  PoleStore p;
  ASSERT_EQ(p.section("S1", 40, 24), 0);
  ASSERT_EQ(p.assembly("S1", 0), 0);
  g_structures::ErrorPoleAssembly error{};
  EXPECT_EQ(p.store->CheckPoleAssembly(error), 0);
}

// Most arguments equal their column number, so a value that lands in the wrong field shows up at
// once. Material 7 and the -7 after it in the flange row differ in sign to tell a translated
// reference from a plain number.
TEST(PoleTables, FlangesHolesReinforcingGussetsRoundTrip) {
  PoleStore p;
  ASSERT_EQ(p.section("S1", 40, 24), 0);
  const int32_t flange = p.next();
  ASSERT_EQ(p.store->WritePoleFlange(3, 2, 3, 4, 5, 7, -7, 8, 9, 10, 11, 12, 13), 0);
  const int32_t hole = p.next();
  ASSERT_EQ(p.store->WriteHoleInShell("S1", 2, 3, 4, 5, 6, 7, 8), 0);
  ASSERT_EQ(p.store->WriteReinforcing(4, 2, 3, 4.5f, 5.5f, 6, 7, 8.5f, 9.5f), 0);
  const int32_t gusset = p.next();
  ASSERT_EQ(p.store->WriteFlangeGusset(5, 2, 3, 4, 5, 6, 7, 12), 0);
  // An unknown section name refuses the hole, and the size of 1 checked at the end shows that no
  // row was added.
  EXPECT_EQ(p.store->WriteHoleInShell("S9", 2, 3, 4, 5, 6, 7, 8), -3);

  const std::string bytes = (p.store.reset(), readFile(p.path));
  // Offset 28 is payload 20, behind the id and four reals; the gusset's material at offset 36
  // follows seven four-byte fields.
  EXPECT_EQ(valueAt<int32_t>(bytes, flange, 28), 1);  // material 7 as row 1
  EXPECT_EQ(bytes.substr(static_cast<size_t>(hole) * 80 - 72, 38),
            Bytes().text("S1", 6).f32(2).f32(3).f32(4).f32(5).i32(6).f32(7).i32(8).i32(1).str());
  EXPECT_EQ(valueAt<int32_t>(bytes, gusset, 36), 2);  // material 12 as row 2

  VersionedStore& s = p.reopen();
  ASSERT_EQ(s.ReadPoleFlange(), 0);
  ASSERT_EQ(s.ReadHoleInShell(), 0);
  ASSERT_EQ(s.ReadReinforcing(), 0);
  ASSERT_EQ(s.ReadFlangeGusset(), 0);
  g_structures::PoleFlange f{};
  ASSERT_EQ(s.PoleFlangeAt(0, f), 0);
  EXPECT_EQ(int32_t{f.id}, 3);
  EXPECT_EQ(int32_t{f.MatId}, 7);
  EXPECT_EQ(int32_t{f.value7}, -7);
  EXPECT_EQ(float{f.value10}, 10.0f);
  EXPECT_EQ(int32_t{f.value12}, 12);
  EXPECT_EQ(float{f.value13}, 13.0f);
  g_structures::HoleInShell h{};
  ASSERT_EQ(s.HoleInShellAt(0, h), 0);
  EXPECT_EQ(std::string(h.sectionname), "S1    ");
  EXPECT_EQ(float{h.value5}, 5.0f);
  EXPECT_EQ(int32_t{h.value8}, 8);
  EXPECT_EQ(int32_t{h.polesectionId}, 1);
  g_structures::Reinforcing r{};
  ASSERT_EQ(s.ReinforcingAt(0, r), 0);
  EXPECT_EQ(int32_t{r.id}, 4);
  EXPECT_EQ(float{r.value5}, 5.5f);
  EXPECT_EQ(int32_t{r.value7}, 7);
  EXPECT_EQ(float{r.value9}, 9.5f);
  g_structures::FlangeGusset g{};
  ASSERT_EQ(s.FlangeGussetAt(0, g), 0);
  EXPECT_EQ(int32_t{g.id}, 5);
  EXPECT_EQ(int32_t{g.value7}, 7);
  EXPECT_EQ(int32_t{g.MatId}, 12);
  EXPECT_EQ(s.HoleInShellSize(), 1);
  EXPECT_EQ(s.FlangeGussetAt(1, g), -1);
}

// Each case breaks one limit and expects -(99 + column), so column 12 gives -111. The flange cases
// also cover an integer and a real value; 100.5 must be refused without being cut to 100 first.
TEST(PoleTables, RangeChecksUseTheirFieldNumbers) {
  struct Case {
    const char* what;
    std::function<int32_t(CLadrix&)> write;
    int32_t code;
  };
  // The gusset limit of 5 lies between row position 2 and material id 12, so the result shows
  // which of the two was checked.
  const HeaderLimits narrow = {{"POLE ASSEMBLY", {{6, "0", "100"}}},
                               {"POLE FLANGES", {{12, "0", "100"}, {13, "0", "100"}}},
                               {"ACCESS HOLES IN SHELL", {{8, "0", "100"}}},
                               {"ACCESS HOLE REINFORCING", {{9, "0", "100"}}},
                               {"FLANGE GUSSETS", {{8, "0", "5"}}}};
  const Case cases[] = {
      {"assembly bolt strength", [](CLadrix& s) { return s.WritePoleAssembly("S1", 0, 8, "A", 1, 120, 0); }, -105},
      {"flange value12 with real limits",
       [](CLadrix& s) { return s.WritePoleFlange(1, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 101, 0); }, -111},
      {"flange value13 with integer limits",
       [](CLadrix& s) { return s.WritePoleFlange(1, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 100.5f); }, -112},
      {"hole value8", [](CLadrix& s) { return s.WriteHoleInShell("S1", 0, 0, 0, 0, 0, 0, 101); }, -107},
      {"reinforcing value9", [](CLadrix& s) { return s.WriteReinforcing(1, 0, 0, 0, 0, 0, 0, 0, 101); }, -108},
      // The material id is checked as given (12), not as its stored row position (2).
      {"gusset material", [](CLadrix& s) { return s.WriteFlangeGusset(1, 0, 0, 0, 0, 0, 0, 12); }, -107},
  };
  for (const Case& c : cases) {
    PoleStore p(narrow);
    // Assembly and hole rows need a section named S1; without it their lookup would have no match
    // to give.
    ASSERT_EQ(p.section("S1", 40, 24), 0);
    const int32_t at = p.next();
    EXPECT_EQ(c.write(*p.store), c.code) << c.what;
    // A refused write must not move the next free record.
    EXPECT_EQ(p.next(), at) << c.what;
  }
}
