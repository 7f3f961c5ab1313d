/*
 * Checks the library from outside, through the same C calls a program would use. One test compares
 * the symbols the library defines with a fixed list of names; the others write small output files
 * and follow the reader through its life: no reader, a failed create, a second create, reading and
 * deletion. The library keeps one reader for all calls, so the fixture's TearDown deletes it and
 * each test starts without one.
 */
#include "build_paths.h"
#include "dynamic_symbols.h"
#include "torvixc/torvixc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "flat_reader.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

// The flat calls the main program binds by name.
const char* const kExported[] = {
    "createCTorvix", "ReadTorvaleReportTbls", "ReadNumberOfTorvaleLC", "ReadLoadingTitle", "ReadNumberOfIterations",
    "GetNumberOfTR", "DeleteObj",
    "MastDataSize", "MastDataAt", "GuyMaterialSize", "GuyMaterialAt", "LegFaceShearResSize", "LegFaceShearResAt",
    "PolegeometrySize", "PoleGeometryAt", "PoleAssemblySize", "PoleAssemblyAt", "PoleSectionsSize", "PoleSectionsAt",
    "PoleMaterialTypesSize", "MaterialTypesAt", "PoleMaterialPropertiesSize", "PoleMaterialPropertiesAt",
    "PoleFlangesSize", "PoleFlangesAt", "PoleFlangeGussetsSize", "PoleFlangeGussetsAt",
    "MastLoadingSize", "MastLoadingAt", "GuyLoadingSize", "GuyLoadingAt", "SpecialFactorsSize", "SpecialFactorsAt",
    "ExposureFactorsSize", "ExposureFactorsAt",
    "MastDeformationsSize", "MastDeformationsAt", "PoleDeformationsWindSize", "PoleDeformationsWindAt",
    "GuyDisplacementsSize", "GuyDisplacementsAt", "AntennaRotationsSize", "AntennaRotationsAt",
    "InternalMastForcesSize", "InternalMastForcesAt", "PoleForcesWindSize", "PoleForcesWindAt", "LegLoadsSize",
    "LegLoadsAt", "FaceShearsSize", "FaceShearsAt", "GuyForcesMastSize", "GuyForcesMastAt", "GuyForcesAnchorSize",
    "GuyForcesAnchorAt", "AnchorLoadsSize", "AnchorLoadsAt",
    "ShellStressesSize", "ShellStressesAt", "ShellStressRatioSize", "ShellStressRatioAt", "FoundationNEDSize",
    "FoundationNEDAt", "FoundationWindSize", "FoundationWindAt", "FlangeStressesSize", "FlangeStressesAt",
    "FlangeWeldStressesSize", "FlangeWeldStressesAt", "FlangeBoltForceSize", "FlangeBoltForceAt",
    "ExtFibreStressSize", "ExtFibreStressAt",
    "MaxMastDeformationsSize", "MaxMastDeformationsAt", "MaxPoleDeformationsWindSize", "MaxPoleDeformationsWindAt",
    "MaxAntennaRotationsSize", "MaxAntennaRotationsAt", "MaxInternalMastForcesSize", "MaxInternalMastForcesAt",
    "MaxPoleForcesWindSize", "MaxPoleForcesWindAt", "MaxGuyForcesMastSize", "MaxGuyForcesMastAt",
    "MaxGuyForcesAnchorSize", "MaxGuyForcesAnchorAt", "MaxAnchorLoadsSize", "MaxAnchorLoadsAt",
    "MaxLegLoadFaceShearSize", "MaxLegLoadFaceShearAt", "MaxReistRatioSize", "MaxResistRatioAt",
    "MaxShellStressesSize", "MaxShellStressesAt", "MaxShellStressRatioSize", "MaxShellStressRatioAt",
    "MaxFoundationNEDSize", "MaxFoundationNEDAt", "MaxFoundationWindSize", "MaxFoundationWindAt",
    "MaxFlangeStressesSize", "MaxFlangeStressesAt", "MaxFlangeWeldStressesSize", "MaxFlangeWeldStressesAt",
    "MaxFlangeBoltForceSize", "MaxFlangeBoltForceAt", "MaxExtFibreStressSize", "MaxExtFibreStressAt",
    "EffOutrigMemberNumTbls", "EffOutrigMemberTblSize", "EffOutrigMemberAt", "EffConOnLegNumTbls",
    "EffConOnLegTblSize", "EffConOnLegAt", "EffConOnFaceNumTbls", "EffConOnFaceTblSize", "EffConOnFaceAt",
    "EffinMastlegNumTbls", "EffinMastlegTblSize", "EffinMastlegAt", "EffinMastDiagNumTbls", "EffinMastDiagTblSize",
    "EffinMastDiagAt", "EffinMastHorizNumTbls", "EffinMastHorizTblSize", "EffinMastHorizAt",
    "MaxEffInOutrigMembSize", "MaxEffInOutrigMembAt", "MaxEffInConLegSize", "MaxEffInConLegAt",
    "MaxEffInConFaceSize", "MaxEffInConFaceAt", "MaxEffInMastLegSize", "MaxEffInMastLegAt", "MaxEffInMastDiagSize",
    "MaxEffInMastDiagAt", "MaxEffInMastHorizSize", "MaxEffInMastHorizAt"};

// A guyed-mast file with two mast-data rows, one load case and two torsion resistors.
TvqWriter smallFile() {
  // The two mast rows go onto the same chain, 1.5 first and 2.5 second; they come back in the
  // opposite order, 2.5 as row 0 and 1.5 as row 1.
  TvqWriter w(10);
  w.chain(TvqWriter::recordStart(w.mastRecord()), Bytes().f32(1.5f).zeros(40));
  w.chain(TvqWriter::recordStart(w.mastRecord()), Bytes().f32(2.5f).zeros(40));
  // The 3 is the iteration count that ReadNumberOfIterations should return for this case.
  const int32_t block = w.addLoadCase("WIND 0", 3);
  w.caseRuns(block, {});
  w.maxRuns({});
  w.addTorsionResistor(40);
  w.addTorsionResistor(80);
  return w;
}

}  // namespace

TEST(TorvixFlat, ExportsExactlyTheFlatCalls) {
  const std::set<std::string> want(std::begin(kExported), std::end(kExported));
  // Sets must match both ways, so a call that is missing fails and so does a helper symbol that
  // leaks out of the library. A new row call therefore needs its names added to kExported.
  EXPECT_EQ(dynamic_symbols::Defined(TORVIXC_LIBRARY), want);
}

// Nothing is created here, so all calls run against an empty holder. The pointers passed are
// valid, which leaves the missing reader as the sole reason for the code.
TEST_F(FlatReader, EveryCallGivesMinusThousandWithoutAReader) {
  int32_t n = 0;
  char title[81];
  float elevs[20];
  EXPECT_EQ(ReadTorvaleReportTbls(), -1000);
  EXPECT_EQ(ReadNumberOfTorvaleLC(&n), -1000);
  EXPECT_EQ(ReadLoadingTitle(1, title), -1000);
  EXPECT_EQ(ReadNumberOfIterations(1, &n), -1000);
  EXPECT_EQ(GetNumberOfTR(elevs, 20), -1000);
  // Deleting with no reader is reported but harmless, which lets TearDown call DeleteObj after a
  // test that has deleted its own.
  EXPECT_EQ(DeleteObj(), -1000);
// Takes the same parameters as the macro that defines these calls, so both can be expanded over
// one list. The braces give each expansion its own r, and the # operator puts the call's name in
// the failure message.
#define EXPECT_NO_READER_FIXED(size, at, Row) \
  {                                           \
    torvixc::CallerRecord<gs::Row> r{};       \
    EXPECT_EQ(size(), -1000) << #size;        \
    EXPECT_EQ(at(0, &r), -1000) << #at;       \
  }
#define EXPECT_NO_READER_CASE(size, at, Row) \
  {                                          \
    torvixc::CallerRecord<gs::Row> r{};      \
    EXPECT_EQ(size(1), -1000) << #size;      \
    EXPECT_EQ(at(1, 0, &r), -1000) << #at;   \
  }
// Effect rows have no loading-file form, so the reader's own row type is used directly.
#define EXPECT_NO_READER_EFFECT(name, Row)             \
  {                                                    \
    gs::Row r{};                                       \
    EXPECT_EQ(name##NumTbls(1), -1000) << #name;       \
    EXPECT_EQ(name##TblSize(1, 1), -1000) << #name;    \
    EXPECT_EQ(name##At(1, 1, 0, &r), -1000) << #name;  \
  }
// The arguments 0, 1 are row 0 of table 1; in the effect calls the table comes first.
#define EXPECT_NO_READER_MAX_EFFECT(name, Row)    \
  {                                               \
    gs::Row r{};                                  \
    EXPECT_EQ(name##Size(1), -1000) << #name;     \
    EXPECT_EQ(name##At(0, 1, &r), -1000) << #name; \
  }
  // Expanding the list itself means a row call added to it is checked here without further work.
  TORVIXC_ROW_CALLS(EXPECT_NO_READER_FIXED, EXPECT_NO_READER_CASE, EXPECT_NO_READER_EFFECT, EXPECT_NO_READER_MAX_EFFECT)
}

TEST_F(FlatReader, CreateKeepsTheReaderUntilDeleted) {
  const std::string first = file(smallFile());
  TvqWriter other;
  other.chain(TvqWriter::recordStart(other.mastRecord()), Bytes().f32(9).zeros(40));
  const std::string second = file(other, "other.TVQ");

  ASSERT_EQ(create(first), 0);
  // A result of 1 means nothing was opened. The size of 2 below proves it, since the second file
  // has just one mast row.
  EXPECT_EQ(create(second), 1);  // the first reader stays
  ASSERT_EQ(ReadTorvaleReportTbls(), 0);
  EXPECT_EQ(MastDataSize(), 2);
  EXPECT_EQ(DeleteObj(), 0);
  // After deletion the calls answer as if no reader had ever been made, and the second file can
  // then be opened.
  EXPECT_EQ(MastDataSize(), -1000);

  ASSERT_EQ(create(second), 0);
  ASSERT_EQ(ReadTorvaleReportTbls(), 0);
  gs::MastData row{};
  EXPECT_EQ(MastDataAt(0, &row), 0);
  // The value 9 occurs in the second file alone, so no row of the first reader has been carried
  // over.
  EXPECT_EQ(float{row.val1}, 9.0f);
}

TEST_F(FlatReader, FailedCreateLeavesNoReader) {
  EXPECT_EQ(create(dir.file("missing.TVQ")), -1);
  EXPECT_EQ(MastDataSize(), -1000);
  // A result of 0 rather than 1 shows that the failed create left nothing behind to block this
  // one.
  EXPECT_EQ(create(file(smallFile())), 0);
}

TEST_F(FlatReader, ReadsThroughTheFlatCalls) {
  ASSERT_EQ(create(file(smallFile())), 0);
  ASSERT_EQ(ReadTorvaleReportTbls(), 0);
  int32_t n = 0;
  EXPECT_EQ(ReadNumberOfTorvaleLC(&n), 0);
  EXPECT_EQ(n, 1);
  // Reserves 80 characters and the closing NUL; the call takes no length, so the caller must
  // provide enough room.
  char title[81];
  EXPECT_EQ(ReadLoadingTitle(1, title), 0);
  EXPECT_STREQ(title, "WIND 0");
  EXPECT_EQ(ReadNumberOfIterations(1, &n), 0);
  EXPECT_EQ(n, 3);
  // The file has one load case, so 2 is out of range and gives -2.
  EXPECT_EQ(ReadLoadingTitle(2, title), -2);

  gs::MastData row{};
  EXPECT_EQ(MastDataAt(1, &row), 0);
  EXPECT_EQ(float{row.val1}, 1.5f);  // the chain is entered at its last record
  // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(MastDataAt(2, &row), -1);
  EXPECT_EQ(MastDataAt(0, nullptr), -1);
  EXPECT_EQ(ReadNumberOfTorvaleLC(nullptr), -1);

  float elevs[2] = {};
  EXPECT_EQ(GetNumberOfTR(elevs, 2), 2);
  EXPECT_EQ(elevs[0], 40.0f);
  EXPECT_EQ(elevs[1], 80.0f);
  float one[1] = {};
  // Two resistors do not fit in one element, and the call fails with -1 instead of returning a
  // shortened count.
  EXPECT_EQ(GetNumberOfTR(one, 1), -1);
  // The two tables match the two torsion resistors in the file.
  EXPECT_EQ(EffOutrigMemberNumTbls(1), 2);
  // An empty table has size 0, which is a good answer; errors are negative.
  EXPECT_EQ(MaxEffInOutrigMembSize(2), 0);
}
