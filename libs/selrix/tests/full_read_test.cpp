#include <gtest/gtest.h>

#include <functional>

#include "mast_fixture.h"

using namespace selrix_test;

namespace {

// A complete file: geometry, properties and resistances; two load cases with a node block of three
// rows (base with three legs) and an antenna; every maximum table.
struct CompleteMast {
  MastOutputBuilder b{15};
  int32_t blocks[2] = {};

  CompleteMast() {
    b.addMastGeometry(Bytes().byte('G').i32(1).zeros(67));
    b.addMemberProperty(2, Bytes().text("LEG", 4).zeros(68));
    b.addFactoredResistance(Bytes().f32(1).zeros(68));
    std::vector<std::string> maxMembers;
    for (int r = 0; r < 3; ++r) maxMembers.push_back(MastOutputBuilder::maxMemberRecord({}, {}));
    b.setMaxMembers(maxMembers);
    b.setMaxAntennas({MastOutputBuilder::maxAntennaRecord("ANT", {}, {})});
    b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord({}, {}));
    for (int kind = 1; kind <= 4; ++kind) b.setRatioBlock(kind, {MastOutputBuilder::ratioRecord(kind, {})});
    for (int32_t& block : blocks) {
      block = b.addLoadCase("CASE");
      b.addAntenna(block, 35, 0, "ANT");
      NodeRowBytes base = nodeAt(0);
      base.codes = {0, 3, 0, 0};
      b.setNodeBlock(block, {nodeAt(60), nodeAt(30), base});
    }
  }
};

}  // namespace

TEST(SelrixFullRead, ReadsEveryTableOnce) {
  CompleteMast m;
  OpenedMast mast(m.b);
  for (int pass = 0; pass < 2; ++pass) {  // a second call rebuilds the same contents
    ASSERT_EQ(mast->ReadReportTbls(), 0);
    int n = 0;
    ASSERT_EQ(mast->ReadNumberOfLoadingC(n), 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(mast->MastGeometrySize(), 1);
    EXPECT_EQ(mast->MemberPropertiesSize(), 1);
    EXPECT_EQ(mast->FactrmemberResistSize(), 1);
    for (int lc = 1; lc <= 2; ++lc) {
      EXPECT_EQ(mast->MastDisplacementSize(lc), 3);
      EXPECT_EQ(mast->AntennaRotatSize(lc), 1);
      for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(mast->MastForcesSize(kind, lc), 2);
      EXPECT_EQ(mast->IndividFoundLoadsSize(lc), 3);
      EXPECT_EQ(mast->TotalFoundLoadsSize(lc), 1);
    }
    // Read in the pass of each load case, the maxima still hold one copy.
    EXPECT_EQ(mast->MaxMastDisplacementSize(), 3);
    EXPECT_EQ(mast->MaxTensMastMembersSize(), 2);
    EXPECT_EQ(mast->MaxCompMastMembersSize(), 2);
    EXPECT_EQ(mast->MaxAntennaRotatSize(), 1);
    EXPECT_EQ(mast->MaxindivFoundationLoadsSize(), 1);
    EXPECT_EQ(mast->MaxTotalFoundationLoadsSize(), 1);
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(mast->MaxForceResistRaioSize(kind), 1);
  }
  const std::string log = mast.closeAndReadLog();
  EXPECT_EQ(log.substr(log.size() - 23), "End - ReadMstOutputTbl\n");
}

TEST(SelrixFullRead, FileWithoutLoadCasesReadsTheFixedTablesOnly) {
  MastOutputBuilder b;
  b.addMastGeometry(Bytes().byte('G').zeros(71));
  b.setMaxMembers({MastOutputBuilder::maxMemberRecord({}, {})});
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadReportTbls(), 0);
  EXPECT_EQ(mast->MastGeometrySize(), 1);
  EXPECT_EQ(mast->MaxMastDisplacementSize(), 0);
}

TEST(SelrixFullRead, FailureCodeNamesTheTableGroup) {
  struct Damage {
    const char* what;
    std::function<void(CompleteMast&)> apply;
    int code;
  };
  const Damage damages[] = {
      {"mast geometry record outside the file", [](CompleteMast& m) { m.b.file().set<int32_t>(2, 4, 1 << 28); }, -1},
      {"file too short for the true azimuth", [](CompleteMast& m) { m.b.file().truncate(300); }, -1},
      {"member property chain outside the file", [](CompleteMast& m) { m.b.file().set<int32_t>(8, 44, -3); }, -1},
      {"a case entered beyond the count",
       [](CompleteMast& m) { m.b.file().set<int32_t>(2, 12, 1); }, -1},
      {"antenna link outside the file",
       [](CompleteMast& m) {
         const int32_t antenna = m.b.file().get<int32_t>(m.blocks[1] + 1, 36);
         m.b.file().set<int32_t>(antenna, 0, 1 << 28);
       },
       -1},
      {"no maximum member block", [](CompleteMast& m) { m.b.file().set<int32_t>(2, 52, 0); }, -10},
      {"maximum antenna block without its end", [](CompleteMast& m) { m.b.file().set<int32_t>(2, 64, 0); }, -10},
      {"ratio block running past the file", [](CompleteMast& m) { m.b.file().set<int32_t>(5, 40, 1 << 28); }, -112},
      {"no maximum foundation record", [](CompleteMast& m) { m.b.file().set<int32_t>(2, 48, 0); }, -13},
  };
  for (const Damage& d : damages) {
    CompleteMast m;
    d.apply(m);
    OpenedMast mast(m.b);
    EXPECT_EQ(mast->ReadReportTbls(), d.code) << d.what;
    EXPECT_NE(mast.closeAndReadLog().find("ReadMstOutputTbl - Catch ERROR"), std::string::npos) << d.what;
  }
}

TEST(SelrixFullRead, WhatWasReadBeforeAFailureStaysHeld) {
  CompleteMast m;
  m.b.file().set<int32_t>(2, 52, 0);
  OpenedMast mast(m.b);
  ASSERT_EQ(mast->ReadReportTbls(), -10);
  EXPECT_EQ(mast->MastGeometrySize(), 1);
  EXPECT_EQ(mast->MastDisplacementSize(1), 3);
  EXPECT_EQ(mast->IndividFoundLoadsSize(1), 3);
  EXPECT_EQ(mast->MastDisplacementSize(2), 0);
}

TEST(SelrixFullRead, BaseRowCutOffFailsTheFoundationLoads) {
  // Node block at the end of the file, cut inside its base row: the displacements and member forces
  // read the records before it, the foundation loads need the whole base row. A record cut short is
  // not read as zeros.
  for (const int tail : {80, 10}) {
    MastOutputBuilder b;
    const int32_t block = b.addLoadCase();
    NodeRowBytes base = nodeAt(0);
    base.codes = {0, 3, 0, 0};
    const int32_t first = b.setNodeBlock(block, {nodeAt(40), nodeAt(20), base});
    b.file().truncate(static_cast<size_t>(first + 5) * 80 - static_cast<size_t>(tail));
    OpenedMast mast(b);
    EXPECT_EQ(mast->ReadReportTbls(), -3) << tail;
    EXPECT_EQ(mast->MastDisplacementSize(1), -2) << tail;  // the failed stream no longer gives the count
  }
}

