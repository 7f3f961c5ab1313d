// Discrete appurtenances, shrouds, panel antennas and mounts, microwave antennas and passive reflectors.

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

const std::map<std::string, int> kColumns = {
    {"DISCRETE APPURTENANCES", 9}, {"MICROWAVE PARABOLIC ANTENNAS", 7}, {"PASSIVE REFLECTORS", 9}};

// Stores of the H standard: material references are row positions.
struct AppurtenanceStore : MaterialStore {
  explicit AppurtenanceStore(CreateOptions o = {.standard = 7, .structureType = 2}, const HeaderLimits& narrow = {})
      : MaterialStore(kColumns, o, narrow) {}
};

int32_t writeMounting(VersionedStore& s, float elevation, int32_t tableReference, const char* material,
                      float rollorient = 12.0f, float azimuth = 45.0f) {
  return s.WriteOtherMounting(elevation, 99, 2, 3.0f, 4.0f, azimuth, 5.0f, 6.0f, 3, -1, tableReference, 7.5f, 8.5f,
                              9.5f, rollorient, 11, 22, 33, material);
}

std::string text(const char* field, size_t n) { return std::string(field, n); }

}  // namespace

TEST(DiscreteAppurtenances, FirstChainRowsTakeTwoRecords) {
  AppurtenanceStore m;
  const int32_t first = m.next();
  ASSERT_EQ(writeMounting(*m.store, 10.5f, 1, "#MT12 dish"), 0);
  EXPECT_EQ(m.next(), first + 2);
  ASSERT_EQ(writeMounting(*m.store, 20.0f, 1, "#PA05"), 0);
  EXPECT_EQ(m.next(), first + 4);

  const std::string bytes = (m.store.reset(), readFile(m.path));
  // Material 12 is row 2; the 10-character reference keeps 7 characters and a NUL; the second record
  // starts with omint1 to omint3.
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 80),
            Bytes()
                .f32(10.5f).i32(2).i32(2).f32(3).f32(4).f32(45).f32(5).f32(6).zeros(12)
                .f32(7.5f).f32(8.5f).f32(9.5f).text("#MT12 d", 7).zeros(1).f32(12).i16(3).i16(-1)
                .i16(11).i16(22).i16(33).zeros(2)
                .str());
  // A projected-area reference stores index 0 and its text blank-padded.
  EXPECT_EQ(valueAt<int32_t>(bytes, first + 2, 12), 0);
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first + 2) * 80 - 16, 8), std::string("#PA05  \0", 8));
  // The slot keeps the first and the latest elevation.
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 16), first);
  EXPECT_EQ(valueAt<int32_t>(bytes, 6, 20), first + 2);
  EXPECT_EQ(valueAt<float>(bytes, 6, 24), 10.5f);
  EXPECT_EQ(valueAt<float>(bytes, 6, 28), 20.0f);

  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadOtherMountings(), 0);
  ASSERT_EQ(s.OtherMountingsSize(), 2);
  g_structures::Mount r{};
  ASSERT_EQ(s.OtherMountingsAt(0, r), 0);
  EXPECT_EQ(float{r.elevation}, 10.5f);
  EXPECT_EQ(int32_t{r.MatId}, 12);
  EXPECT_EQ(int32_t{r.numofElem}, 2);
  EXPECT_EQ(float{r.Length}, 3.0f);
  EXPECT_EQ(float{r.distance}, 4.0f);
  EXPECT_EQ(float{r.azimuth}, 45.0f);
  EXPECT_EQ(float{r.hororient}, 5.0f);
  EXPECT_EQ(float{r.vertorient}, 6.0f);
  EXPECT_EQ(float{r.rollorient}, 12.0f);
  EXPECT_EQ(float{r.omvalue1}, 7.5f);
  EXPECT_EQ(int16_t{r.groupid}, 3);
  EXPECT_EQ(int16_t{r.omflag}, -1);
  EXPECT_EQ(text(r.materialtype, 9), std::string("#MT12 d\0\0", 9));
  ASSERT_EQ(s.OtherMountingsAt(1, r), 0);
  EXPECT_EQ(int32_t{r.MatId}, 0);
  EXPECT_EQ(text(r.materialtype, 9), std::string("#PA05  \0\0", 9));
}

TEST(DiscreteAppurtenances, SecondChainWinsWhenItHasRows) {
  AppurtenanceStore m;
  ASSERT_EQ(writeMounting(*m.store, 1.0f, 1, "#MT7"), 0);
  for (float elevation : {30.0f, 40.0f}) {
    const int32_t at = m.next();
    ASSERT_EQ(writeMounting(*m.store, elevation, 2, "#MT7"), 0);
    EXPECT_EQ(m.next(), at + 1);
  }
  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadOtherMountings(), 0);
  ASSERT_EQ(s.OtherMountingsSize(), 2);
  for (int i = 0; i < 2; ++i) {
    g_structures::Mount r{};
    ASSERT_EQ(s.OtherMountingsAt(i, r), 0);
    EXPECT_EQ(float{r.elevation}, 30.0f + 10.0f * static_cast<float>(i));
    EXPECT_EQ(int32_t{r.MatId}, 7);
  }
}

TEST(DiscreteAppurtenances, FirstChainRowsKeepTheirComments) {
  AppurtenanceStore m({.standard = 7, .structureType = 2, .comments = true});
  ASSERT_EQ(writeMounting(*m.store, 1.0f, 1, "#MT7"), 0);
  ASSERT_EQ(m.store->WriteComment("dish on leg A"), 0);
  ASSERT_EQ(writeMounting(*m.store, 2.0f, 1, "#MT7"), 0);
  ASSERT_EQ(m.store->WriteComment("switched off"), 0);
  ASSERT_EQ(m.store->WriteRecordComment(), 0);

  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadOtherMountings(), 0);
  ASSERT_EQ(s.OtherMountingsSize(), 2);
  g_structures::Mount r{};
  s.OtherMountingsAt(0, r);
  EXPECT_EQ(std::string(r.comment.text), "dish on leg A" + std::string(67, ' '));
  EXPECT_STREQ(r.comment.isComment, "N");
  s.OtherMountingsAt(1, r);
  EXPECT_EQ(std::string(r.comment.text), "switched off" + std::string(68, ' '));
  EXPECT_STREQ(r.comment.isComment, "Y");
}

TEST(DiscreteAppurtenances, OffsetRowsKeepTheReferenceAsGiven) {
  AppurtenanceStore m;
  const int32_t first = m.next();
  ASSERT_EQ(m.store->WriteOtherMountingOffset(1.0f, 0, 1, 2.0f, 30.0f, 0.5f, 60.0f, 0.25f, 5.0f, 6.0f, 4, 7.0f,
                                              "#MT7 long ref"),
            0);
  ASSERT_EQ(m.store->WriteOtherMountingOffset(8.0f, 0, 3, 0, 0, 0, 0, 0, 0, 0, -2, 0, "#MT12"), 0);
  ASSERT_EQ(m.store->WriteOtherMountingOffset(9.0f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "#PA3"), 0);

  const std::string bytes = (m.store.reset(), readFile(m.path));
  // groupid before rollorient; the reference's first 7 characters and "0".
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 56),
            Bytes()
                .f32(1).i32(1).i32(1).f32(2).f32(30).f32(0.5f).f32(60).f32(0.25f).f32(5).f32(6).i32(4).f32(7)
                .text("#MT7 lo", 7).byte('0')
                .str());
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first + 1) * 80 - 24, 8), std::string("#MT12\0\0" "0", 8));
  EXPECT_EQ(valueAt<int32_t>(bytes, first + 1, 12), 2);

  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadOtherMountingsOff(), 0);
  ASSERT_EQ(s.OtherMountingsOffSize(), 3);
  struct Want {
    int32_t matId;
    int32_t groupid;
    float rollorient;
    const char* materialtype;
  };
  const Want want[] = {{7, 4, 7.0f, "#MT7 lo0"}, {12, -2, 0.0f, "#MT12"}, {0, 0, 0.0f, "#PA3"}};
  for (int i = 0; i < 3; ++i) {
    g_structures::MountOffset r{};
    ASSERT_EQ(s.OtherMountingsOffAt(i, r), 0);
    EXPECT_EQ(int32_t{r.MatId}, want[i].matId) << i;
    EXPECT_EQ(int32_t{r.groupid}, want[i].groupid) << i;
    EXPECT_EQ(float{r.rollorient}, want[i].rollorient) << i;
    EXPECT_EQ(std::string(r.materialtype), want[i].materialtype) << i;
  }
  g_structures::MountOffset first_row{};
  s.OtherMountingsOffAt(0, first_row);
  EXPECT_EQ(float{first_row.faceazim}, 30.0f);
  EXPECT_EQ(float{first_row.legoffset}, 0.25f);
  EXPECT_EQ(float{first_row.vertorient}, 6.0f);
}

TEST(DiscreteAppurtenances, RangeChecksUseTheirFieldNumbers) {
  const HeaderLimits narrow = {{"DISCRETE APPURTENANCES", {{5, "0", "360"}, {8, "0", "360"}}},
                               {"MICROWAVE PARABOLIC ANTENNAS", {{3, "0", "360"}, {6, "0", "360"}}},
                               {"PASSIVE REFLECTORS", {{1, "0", "360"}, {9, "0", "360"}}}};
  struct Case {
    const char* what;
    std::function<int32_t(VersionedStore&)> write;
    int32_t code;
  };
  const Case cases[] = {
      {"azimuth", [](VersionedStore& s) { return writeMounting(s, 1, 2, "#MT7", 12, 400); }, -104},
      {"rollorient", [](VersionedStore& s) { return writeMounting(s, 1, 1, "#MT7", 400); }, -107},
      {"polarazimuth, third argument",
       [](VersionedStore& s) { return s.WriteAntenna("P8", 100, 400, 8, 2, 45, 0); }, -102},
      {"antennaazim, sixth argument",
       [](VersionedStore& s) { return s.WriteAntenna("P8", 100, 30, 8, 2, 400, 0); }, -105},
      {"reflector column 1",
       [](VersionedStore& s) { return s.WritePassiveReflector(400, "AB", 0, 0, 0, 0, 0, 0, 0); }, -100},
      {"reflector column 9",
       [](VersionedStore& s) { return s.WritePassiveReflector(1, "AB", 0, 0, 0, 0, 0, 0, 400); }, -108},
  };
  for (const Case& c : cases) {
    AppurtenanceStore m({.standard = 7, .structureType = 2}, narrow);
    const int32_t at = m.next();
    EXPECT_EQ(c.write(*m.store), c.code) << c.what;
    EXPECT_EQ(m.next(), at) << c.what;
    m.store->SetDataValidate(true);
    EXPECT_EQ(c.write(*m.store), 0) << c.what;
    EXPECT_GT(m.next(), at) << c.what;
  }
}

TEST(DiscreteAppurtenances, WriterGates) {
  struct Case {
    const char* what;
    std::function<int32_t(CLadrix&)> write;
    bool standard2Gate;
  };
  const Case cases[] = {
      {"WriteOtherMounting", [](CLadrix& s) { return s.WriteOtherMounting(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, "#PA1"); }, true},
      {"WriteOtherMountingOffset", [](CLadrix& s) { return s.WriteOtherMountingOffset(1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "#PA1"); }, true},
      {"WriteShroud", [](CLadrix& s) { return s.WriteShroud(1, 2, 0, 0, 0, 0, 0, 0); }, true},
      {"WritePanelAntenna", [](CLadrix& s) { return s.WritePanelAntenna(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, "a"); }, false},
      {"WriteAntennaMountOffset", [](CLadrix& s) { return s.WriteAntennaMountOffset(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, "m"); }, false},
      {"WriteAntenna", [](CLadrix& s) { return s.WriteAntenna("P8", 1, 0, 0, 0, 0, 0); }, false},
      {"WriteAntennaOffset", [](CLadrix& s) { return s.WriteAntennaOffset("P8", 1, 0, 0, 0, 0, 0, 0, 0); }, false},
      {"WritePassiveReflector", [](CLadrix& s) { return s.WritePassiveReflector(1, "R", 0, 0, 0, 0, 0, 0, 0); }, false},
      {"WritePassiveReflectorOffset", [](CLadrix& s) { return s.WritePassiveReflectorOffset(1, "R", 0, 0, 0, 0, 0, 0, 0, 0, 0); }, false},
  };
  for (const Case& c : cases) {
    // Standard 2 before any material is written; then the same without its header file.
    ReferenceFolder refs;
    writeHeaderFiles(refs, kColumns);
    TempDir dir;
    auto fresh = createVersioned(dir.file("g.krx"), refs, {.standard = 2, .structureType = 2});
    EXPECT_EQ(c.write(*fresh), c.standard2Gate ? -200 : 0) << c.what;
    std::filesystem::remove(refs.file("PelmorgI.hed"));
    auto failed = createVersioned(dir.file("f.krx"), refs, {.standard = 2, .structureType = 2});
    ASSERT_EQ(failed->GetConstructorReturnCode(), -4);
    EXPECT_EQ(c.write(*failed), -100) << c.what;
    EXPECT_EQ(failed->Get_NextAvilable_RecInPLM(), 51) << c.what;
  }
}

TEST(Shrouds, ReadOnlyFromTheVersionsThatHaveThem) {
  AppurtenanceStore m;
  const int32_t first = m.next();
  ASSERT_EQ(m.store->WriteShroud(1, 2, 7, 4, 5, 6, 7, 8), 0);
  ASSERT_EQ(m.store->WriteShroud(10, 20, 12, -4, 50, 60, 70, 80), 0);
  const std::string bytes = (m.store.reset(), readFile(m.path));
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 32),
            Bytes().f32(1).f32(2).i32(1).i32(4).f32(5).f32(6).f32(7).f32(8).str());

  struct Case {
    int16_t projectType;
    int32_t version;
    int32_t rows;
  };
  VersionedStore& s = m.reopen();
  for (const Case c : {Case{0, 511, 0}, Case{0, 519, 0}, Case{0, 520, 2}, Case{1, 109, 0}, Case{1, 110, 2}}) {
    s.setProjectType(c.projectType);
    s.setFileVersion(c.version);
    ASSERT_EQ(s.ReadShrouds(), 0);
    ASSERT_EQ(s.ShroudsSize(), c.rows) << c.projectType << " " << c.version;
  }
  g_structures::Shrouds r{};
  ASSERT_EQ(s.ShroudsAt(1, r), 0);
  EXPECT_EQ(int32_t{r.MatId}, 12);
  EXPECT_EQ(int32_t{r.value4}, -4);
  EXPECT_EQ(float{r.value1}, 10.0f);
  EXPECT_EQ(float{r.value8}, 80.0f);
  EXPECT_EQ(s.ShroudsAt(2, r), -1);
}

TEST(PanelAntennas, NamesAndIdsByVersion) {
  AppurtenanceStore m;
  const std::string longName = "Panel antenna with a name of forty chars";
  ASSERT_EQ(longName.size(), 40u);
  const int32_t first = m.next();
  VersionedStore& w = *m.store;
  ASSERT_EQ(w.WritePanelAntenna(100, 1, 2, 3, 4, 5, 9, 21, 22, 23, longName.c_str()), 0);
  ASSERT_EQ(w.WritePanelAntenna(110, 1, 2, 3, 4, 5, 9, 31, 32, 33, "short"), 0);
  ASSERT_EQ(w.WritePanelAntennaOffset(100, 1, 2, 3, 4, 5, 6, 7, 21, 22, 23, "off"), 0);
  ASSERT_EQ(w.WriteAntennaMount(90, 1, 2, 3, 4, 5, -3, 41, 42, 43, "mount"), 0);
  ASSERT_EQ(w.WriteAntennaMountOffset(90, 1, 2, 3, 4, 5, 6, 7, 41, 42, 43, "mount off"), 0);
  const std::string bytes = (m.store.reset(), readFile(m.path));
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 72),
            Bytes().f32(100).f32(1).f32(2).f32(3).f32(4).f32(5).i32(9).i16(21).i16(22).i16(23).zeros(10)
                .text(longName.substr(0, 27), 28).str());
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first + 2) * 80 - 72, 72),
            Bytes().f32(100).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).i16(21).i16(22).i16(23).zeros(6)
                .text("off", 28).str());

  struct Case {
    int16_t projectType;
    int32_t version;
    bool replaced;
  };
  VersionedStore& s = m.reopen();
  for (const Case c : {Case{0, 600, true}, Case{0, 601, false}, Case{1, 201, true}, Case{1, 202, false}}) {
    s.setProjectType(c.projectType);
    s.setFileVersion(c.version);
    ASSERT_EQ(s.ReadPanelAntennas(), 0);
    ASSERT_EQ(s.ReadPanelAntennasOff(), 0);
    ASSERT_EQ(s.ReadAntennaMounts(), 0);
    ASSERT_EQ(s.ReadAntennaMountsOff(), 0);
    ASSERT_EQ(s.PanelAntennasSize(), 2);
    g_structures::PanelAntennas a{};
    s.PanelAntennasAt(1, a);
    EXPECT_EQ(int16_t{a.antid}, c.replaced ? 2 : 31) << c.version;
    EXPECT_EQ(int16_t{a.mntid}, c.replaced ? 0 : 32) << c.version;
    EXPECT_EQ(int16_t{a.mntpipeid}, c.replaced ? 0 : 33) << c.version;
    g_structures::PanelAntennasOffset o{};
    s.PanelAntennasOffAt(0, o);
    EXPECT_EQ(int16_t{o.antid}, c.replaced ? 0 : 21) << c.version;
    EXPECT_EQ(int16_t{o.mntpipeid}, c.replaced ? 0 : 23) << c.version;
    g_structures::AntennaMounts mount{};
    s.AntennaMountsAt(0, mount);
    EXPECT_EQ(int16_t{mount.antid}, 41) << c.version;
    EXPECT_EQ(int16_t{mount.mntpipeid}, 43) << c.version;
    g_structures::AntennaMountsOffset mountOff{};
    s.AntennaMountsOffAt(0, mountOff);
    EXPECT_EQ(int16_t{mountOff.mntid}, 42) << c.version;
  }
  g_structures::PanelAntennas a{};
  s.PanelAntennasAt(0, a);
  EXPECT_EQ(std::string(a.name), longName.substr(0, 27) + " ");
  EXPECT_EQ(float{a.values[0]}, 100.0f);
  EXPECT_EQ(int32_t{a.groupid}, 9);
  g_structures::AntennaMounts mount{};
  s.AntennaMountsAt(0, mount);
  EXPECT_EQ(std::string(mount.name), "mount" + std::string(23, ' '));
  EXPECT_EQ(int32_t{mount.groupid}, -3);
  g_structures::AntennaMountsOffset mountOff{};
  s.AntennaMountsOffAt(0, mountOff);
  EXPECT_EQ(float{mountOff.values[7]}, 7.0f);
  EXPECT_EQ(s.AntennaMountsOffAt(1, mountOff), -1);
}

TEST(MicrowaveAntennas, PolarArgumentsLandInTheirFields) {
  AppurtenanceStore m;
  const int32_t first = m.next();
  ASSERT_EQ(m.store->WriteAntenna("PAR8 long", 100, 30, 8, 2, 45, 0.5f), 0);
  ASSERT_EQ(m.store->WriteAntennaOffset("HP", 50, 90, 6, 120, 1.5f, 240, 2.5f, 0.25f), 0);
  const std::string bytes = (m.store.reset(), readFile(m.path));
  // The sixth argument at payload 10, the third at 22.
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first) * 80 - 72, 30),
            Bytes().f32(100).text("PAR8 l", 6).f32(45).f32(8).f32(2).f32(30).f32(0.5f).str());
  EXPECT_EQ(bytes.substr(static_cast<size_t>(first + 1) * 80 - 72, 38),
            Bytes().f32(50).text("HP", 6).f32(90).f32(6).f32(120).f32(1.5f).f32(240).f32(2.5f).f32(0.25f).str());

  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadMicrowaveAntennas(), 0);
  ASSERT_EQ(s.ReadMicrowaveAntennasOff(), 0);
  g_structures::Antenna a{};
  ASSERT_EQ(s.MicrowaveAntennasAt(0, a), 0);
  EXPECT_EQ(float{a.elevation}, 100.0f);
  EXPECT_EQ(float{a.antennaazim}, 45.0f);
  EXPECT_EQ(float{a.antennaSize}, 8.0f);
  EXPECT_EQ(float{a.polarradius}, 2.0f);
  EXPECT_EQ(float{a.polarazimuth}, 30.0f);
  EXPECT_EQ(float{a.shielding}, 0.5f);
  EXPECT_EQ(std::string(a.AntennaType), "PAR8 l");
  g_structures::AntennaOffset o{};
  ASSERT_EQ(s.MicrowaveAntennasOffAt(0, o), 0);
  EXPECT_EQ(std::string(o.AntennaType), "HP    ");
  EXPECT_EQ(float{o.faceazim}, 120.0f);
  EXPECT_EQ(float{o.legazim}, 240.0f);
  EXPECT_EQ(float{o.shielding}, 0.25f);
  EXPECT_EQ(s.MicrowaveAntennasSize(), 1);
  EXPECT_EQ(s.MicrowaveAntennasOffSize(), 1);
}

TEST(PassiveReflectors, TypeEndsInABlank) {
  AppurtenanceStore m;
  ASSERT_EQ(m.store->WritePassiveReflector(10, "AB", 3, 4, 5, 6, 7, 8, 9), 0);
  ASSERT_EQ(m.store->WritePassiveReflectorOffset(20, "LONGTYPE", 3, 4, 5, 6, 7, 8, 9, 10, 11), 0);
  VersionedStore& s = m.reopen();
  ASSERT_EQ(s.ReadPassiveReflectors(), 0);
  ASSERT_EQ(s.ReadPassiveReflectorsOff(), 0);
  g_structures::PassiveReflector r{};
  ASSERT_EQ(s.PassiveReflectorsAt(0, r), 0);
  EXPECT_EQ(text(r.type, 7), std::string("AB\0\0\0\0 ", 7));
  EXPECT_EQ(float{r.value1}, 10.0f);
  EXPECT_EQ(float{r.value3}, 3.0f);
  EXPECT_EQ(float{r.value9}, 9.0f);
  g_structures::PassiveReflectorOffset o{};
  ASSERT_EQ(s.PassiveReflectorsOffAt(0, o), 0);
  EXPECT_EQ(text(o.type, 7), "LONGTY ");
  EXPECT_EQ(float{o.value1}, 20.0f);
  EXPECT_EQ(float{o.value11}, 11.0f);
  EXPECT_EQ(s.PassiveReflectorsOffSize(), 1);
}
