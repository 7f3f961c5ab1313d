#include <gtest/gtest.h>

#include "opened_reader.h"
#include "record_values.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

// A complete file of the given kind with two load cases, every table of it holding a row.
TvqWriter completeFile(bool pole) {
  TvqWriter w(15);
  w.guyElevations({100});
  w.chain(TvqWriter::recordStart(w.mastRecord()), Bytes().zeros(44));
  w.chain(TvqWriter::recordStart(w.guyRecord()), Bytes().zeros(56));
  w.chain(TvqWriter::recordStart(w.mastRecord()) + 72, Bytes().zeros(20));
  if (pole) {
    w.closedRun(624, {Bytes().zeros(51).str()});
    w.chain(472, Bytes().zeros(34));
    w.chain(400, Bytes().zeros(46));
    w.chain(464, Bytes().zeros(68));
    w.chain(408, Bytes().zeros(52));
    w.chain(440, Bytes().zeros(32));
  } else {
    w.addTorsionResistor(50);
  }
  for (int lc = 1; lc <= 2; ++lc) {
    const int32_t block = w.addLoadCase("CASE", 2);
    w.chain(TvqWriter::caseWord(block, 16), Bytes().zeros(56));
    w.chain(TvqWriter::caseWord(block, 48), Bytes().zeros(32));
    w.chain(TvqWriter::caseWord(block, 204), Bytes().zeros(44));
    w.caseRuns(block, {{offsetRecord(72)}, {offsetRecord(56)}, {offsetRecord(72)}, {offsetRecord(76)}, {offsetRecord(72)}});
    for (int64_t slot : {696, 704, 712}) w.closedRun(TvqWriter::caseWord(block, slot), {offsetRecord(40)});
    if (pole)
      for (int64_t slot : {240, 248, 256, 264, 272, 304, 312}) w.closedRun(TvqWriter::caseWord(block, slot), {offsetRecord(40)});
    else
      w.caseEffects(block, 1, w.effectDirectory({{{offsetRecord(20)}, {offsetRecord(36)}, {}, {}, {}, {offsetRecord(24)}}}));
  }
  const std::string record = offsetRecord(80);
  w.maxRuns({{record}, {record}, {record}, pole ? torvix_test::Records{} : torvix_test::Records{record}, {record}, {record}});
  if (pole) {
    for (int64_t slot : {480, 488, 496, 504, 512, 560}) w.closedRun(slot, {record});
    w.word(568, w.run({record}));
  } else {
    w.closedRun(496, {record});
    w.maxEffects(1, w.effectDirectory({{{record}, {}, {}, {}, {}, {}}}));
  }
  return w;
}

}  // namespace

TEST(TorvixFullRead, GuyedMastFileFillsEveryGuyedList) {
  OpenedReader t(completeFile(false));
  ASSERT_EQ(t->ReadReportTbls(), 0);
  EXPECT_EQ(t->MastDataSize(), 1);
  EXPECT_EQ(t->GuyMaterialSize(), 1);
  EXPECT_EQ(t->LegFaceShearResSize(), 1);
  for (int32_t lc = 1; lc <= 2; ++lc) {
    EXPECT_EQ(t->MastLoadingSize(lc), 2);
    EXPECT_EQ(t->GuyLoadingSize(lc), 1);
    EXPECT_EQ(t->SpecialFactorsSize(lc), 1);
    EXPECT_EQ(t->ExposureFactorsSize(lc), 1);
    EXPECT_EQ(t->MastDeformationsSize(lc), 1);
    EXPECT_EQ(t->AntennaRotationsSize(lc), 1);
    EXPECT_EQ(t->InternalMastForcesSize(lc), 1);
    EXPECT_EQ(t->GuyForcesMastSize(lc), 1);
    EXPECT_EQ(t->GuyForcesAnchorSize(lc), 1);
    EXPECT_EQ(t->AnchorLoadsSize(lc), 1);
    EXPECT_EQ(t->LegLoadsSize(lc), 1);
    EXPECT_EQ(t->FaceShearsSize(lc), 1);
    EXPECT_EQ(t->GuyDisplacementsSize(lc), 1);
    EXPECT_EQ(t->EffOutrigMemberTblSize(lc, 1), 1);
    EXPECT_EQ(t->EffConOnLegTblSize(lc, 1), 1);
    EXPECT_EQ(t->EffinMastHorizTblSize(lc, 1), 1);
    EXPECT_EQ(t->PoleDeformationsWindSize(lc), 0);
    EXPECT_EQ(t->ShellStressesSize(lc), 0);
  }
  EXPECT_EQ(t->MaxMastDeformationsSize(), 1);
  EXPECT_EQ(t->MaxAntennaRotationsSize(), 1);
  EXPECT_EQ(t->MaxInternalMastForcesSize(), 1);
  EXPECT_EQ(t->MaxGuyForcesMastSize(), 1);
  EXPECT_EQ(t->MaxGuyForcesAnchorSize(), 1);
  EXPECT_EQ(t->MaxAnchorLoadsSize(), 1);
  EXPECT_EQ(t->MaxLegLoadFaceShearSize(), 2);
  EXPECT_EQ(t->MaxReistRatioSize(), 1);
  EXPECT_EQ(t->MaxEffInOutrigMembSize(1), 1);
  EXPECT_EQ(t->PolegeometrySize(), 0);
  EXPECT_EQ(t->MaxShellStressesSize(), 0);
  EXPECT_EQ(t->MaxFoundationNEDSize(), 0);
  EXPECT_NE(t.log().find("End - ReadReportTbls"), std::string::npos);
}

TEST(TorvixFullRead, PoleFileFillsEveryPoleList) {
  OpenedReader t(completeFile(true), true, 0);
  ASSERT_EQ(t->ReadReportTbls(), 0);
  EXPECT_EQ(t->PolegeometrySize(), 1);
  EXPECT_EQ(t->PoleAssemblySize(), 1);
  EXPECT_EQ(t->PoleSectionsSize(), 1);
  EXPECT_EQ(t->PoleMaterialTypesSize(), 1);
  EXPECT_EQ(t->PoleMaterialPropertiesSize(), 1);
  EXPECT_EQ(t->PoleFlangesSize(), 1);
  EXPECT_EQ(t->PoleFlangeGussetsSize(), 1);
  for (int32_t lc = 1; lc <= 2; ++lc) {
    EXPECT_EQ(t->PoleDeformationsWindSize(lc), 1);
    EXPECT_EQ(t->PoleForcesWindSize(lc), 1);
    EXPECT_EQ(t->ShellStressesSize(lc), 1);
    EXPECT_EQ(t->ShellStressRatioSize(lc), 1);
    EXPECT_EQ(t->FoundationNEDSize(lc), 1);
    EXPECT_EQ(t->FoundationWindSize(lc), 1);
    EXPECT_EQ(t->FlangeStressesSize(lc), 1);
    EXPECT_EQ(t->FlangeWeldStressesSize(lc), 1);
    EXPECT_EQ(t->FlangeBoltForceSize(lc), 1);
    EXPECT_EQ(t->ExtFibreStressSize(lc), 1);
    EXPECT_EQ(t->LegLoadsSize(lc), 0);
    EXPECT_EQ(t->EffOutrigMemberNumTbls(lc), 0);
  }
  for (auto size : {&CTorvix::MaxPoleDeformationsWindSize, &CTorvix::MaxPoleForcesWindSize, &CTorvix::MaxShellStressesSize,
                    &CTorvix::MaxShellStressRatioSize, &CTorvix::MaxFoundationNEDSize, &CTorvix::MaxFoundationWindSize,
                    &CTorvix::MaxFlangeStressesSize, &CTorvix::MaxFlangeWeldStressesSize,
                    &CTorvix::MaxFlangeBoltForceSize, &CTorvix::MaxExtFibreStressSize})
    EXPECT_EQ(((*t.reader).*size)(), 1);
  EXPECT_EQ(t->MaxLegLoadFaceShearSize(), 0);
  EXPECT_EQ(t->MaxReistRatioSize(), 0);
}

TEST(TorvixFullRead, FileWithoutLoadCases) {
  TvqWriter w;
  w.chain(TvqWriter::recordStart(w.mastRecord()), Bytes().zeros(44));
  w.maxRuns({{offsetRecord(80)}, {}, {}, {}, {}, {}});
  OpenedReader t(w);
  ASSERT_EQ(t->ReadReportTbls(), 0);
  EXPECT_EQ(t->MastDataSize(), 1);
  EXPECT_EQ(t->MaxMastDeformationsSize(), 1);
}

// A directory entry past the stored count is no case: the full read covers the cases the file holds.
TEST(TorvixFullRead, EntryPastTheCountIsNotRead) {
  TvqWriter w = completeFile(false);
  w.word(92, 1);
  OpenedReader t(w);
  EXPECT_EQ(t->ReadReportTbls(), 0);
  EXPECT_EQ(t->MastDeformationsSize(1), 1);
  EXPECT_EQ(t->MaxMastDeformationsSize(), 1);
}

// Cut anywhere, the file gives a failure code and never a hang or a read past its end.
TEST(TorvixFullRead, ShortFilesFail) {
  const TvqWriter whole = completeFile(false);
  const size_t size = whole.bytes().size();
  for (size_t cut = 400; cut < size - 80; cut += 80) {
    TvqWriter w = whole;
    w.file().truncate(cut);
    OpenedReader t(w);
    EXPECT_EQ(t->ReadReportTbls(), -1) << "cut after " << cut;
  }
  // A last record (the maxima's effect directory) cut inside its words is not read as zeros.
  for (const size_t cut : {size - 40, size - 75}) {
    TvqWriter w = whole;
    w.file().truncate(cut);
    OpenedReader t(w);
    EXPECT_EQ(t->ReadReportTbls(), -1) << "cut after " << cut;
  }
  TvqWriter w = whole;
  w.file().truncate(size - 200);
  OpenedReader t(w);
  ASSERT_EQ(t->ReadReportTbls(), -1);
  EXPECT_NE(t.log().find("ReadReportTbls - Catch ERROR"), std::string::npos);
}
