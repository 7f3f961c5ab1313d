/*
 * Drives the flat C calls from creation to deletion on a small file written to a temporary folder,
 * and compares the library's exported symbols with a fixed list. The calls share one object per
 * process, so the fixture deletes it before and after each test. A test creates the object, calls
 * ReadMastReportTbls to fill the tables and only then asks for sizes and rows. Missing objects,
 * null pointers and a failed create are checked through their return codes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "build_paths.h"
#include "dynamic_symbols.h"
#include "ladrix_test/temp_dir.h"
#include "selrix_test/mast_output_builder.h"
#include "selrixc/selrixc.h"

using namespace selrix_test;

namespace {

constexpr int32_t kNoObject = -1000;

// A file with one load case of three nodes and one maximum displacement record.
std::string writeMast(const ladrix_test::TempDir& dir) {
  // The 10 shows up again in the foundation loads, where the second leg is expected at 130
  // degrees, 120 plus 10.
  MastOutputBuilder b(10);
  b.addMastGeometry(Bytes().byte('G').i32(4).zeros(67));
  const int32_t block = b.addLoadCase("WIND 0");
  NodeRowBytes base;
  base.codes = {0, 3, 0, 0};
  NodeRowBytes top, middle;
  top.values[0] = 90;
  // This 24 is expected back as 2 in val1 of the displacement row, a twelfth of the stored value.
  top.values[2] = 24;
  middle.values[0] = 45;
  // The nodes are given from the top down, so row 0 of the displacements is the one at elevation
  // 90.
  b.setNodeBlock(block, {top, middle, base});
  b.setMaxMembers({MastOutputBuilder::maxMemberRecord({90, 1}, {'A'})});
  b.setMaxAntennas({MastOutputBuilder::maxAntennaRecord("ANT", {}, {})});
  b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord({}, {}));
  return dir.write("TOWER.MST", b.file().bytes());
}

// Passes -1 for forRead, the interface's own form of true, and sends the log to the test's folder.
int32_t create(const std::string& path, const ladrix_test::TempDir& dir) {
  return createCSelrix(path.c_str(), "/program/", dir.text().c_str(), -1, 0, "I", 0);
}

class SelrixFlat : public ::testing::Test {
protected:
  // The result is ignored on purpose: -1000 only means that no object was left over.
  void SetUp() override { DeleteObj(); }
  // Runs before the fixture's members are destroyed, so the reader is gone before its folder is.
  void TearDown() override { DeleteObj(); }
  ladrix_test::TempDir dir;
};

}  // namespace

TEST_F(SelrixFlat, CallsWithoutAnObject) {
  int32_t n = 5;
  char title[81] = {};
  selrix::g_structures::MastForces forces{};
  selrix::g_structures::MaxForceResistRatio ratio{};
  EXPECT_EQ(ReadMastReportTbls(), kNoObject);
  EXPECT_EQ(ReadNumberOfMastLC(&n), kNoObject);
  // The 5 set above must survive, which shows that a call without an object does not write its
  // output.
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ReadLoadingTitle(1, title), kNoObject);
  EXPECT_EQ(MastGeometrySize(), kNoObject);
  EXPECT_EQ(MastDisplacementSize(1), kNoObject);
  EXPECT_EQ(MastForcesAt(1, 1, 0, &forces), kNoObject);
  EXPECT_EQ(MaxForceResistRaioAt(1, 0, &ratio), kNoObject);
  EXPECT_EQ(DeleteObj(), kNoObject);
}

TEST_F(SelrixFlat, CreateReadCopyDelete) {
  const std::string path = writeMast(dir);
  ASSERT_EQ(create(path, dir), 0);
  EXPECT_EQ(create(path, dir), 1);  // the object is kept
  ASSERT_EQ(ReadMastReportTbls(), 0);
  int32_t n = 0;
  ASSERT_EQ(ReadNumberOfMastLC(&n), 0);
  EXPECT_EQ(n, 1);
  // Left uninitialised, so the string comparison below also depends on the call writing the
  // closing NUL.
  char title[81];
  ASSERT_EQ(ReadLoadingTitle(1, title), 0);
  EXPECT_STREQ(title, "WIND 0");
  // A load case beyond the last gives -2, whereas a row beyond the last gives -1.
  EXPECT_EQ(ReadLoadingTitle(2, title), -2);

  EXPECT_EQ(MastGeometrySize(), 1);
  selrix::g_structures::MastGeometry geometry{};
  ASSERT_EQ(MastGeometryAt(0, &geometry), 0);
  EXPECT_EQ(int32_t{geometry.num}, 4);
  ASSERT_EQ(MastDisplacementSize(1), 3);
  selrix::g_structures::MastDisplacement d{};
  ASSERT_EQ(MastDisplacementAt(1, 0, &d), 0);
  EXPECT_EQ(float{d.elev}, 90.0f);
  EXPECT_FLOAT_EQ(float{d.val1}, 2.0f);
  EXPECT_EQ(MastDisplacementAt(1, 3, &d), -1);
  EXPECT_EQ(MastDisplacementSize(0), -2);
  // Three nodes give three displacement rows but two force rows.
  EXPECT_EQ(MastForcesSize(3, 1), 2);
  EXPECT_EQ(IndividFoundLoadsSize(1), 3);
  selrix::g_structures::IndividFoundLoads leg{};
  ASSERT_EQ(IndividFoundLoadsAt(1, 1, &leg), 0);
  EXPECT_FLOAT_EQ(float{leg.azim}, 130.0f);
  EXPECT_EQ(TotalFoundLoadsSize(1), 1);
  // The load case has no antenna rows although the file has an antenna maximum; the two tables are
  // filled independently.
  EXPECT_EQ(AntennaRotatSize(1), 0);
  ASSERT_EQ(MaxMastDisplacementSize(), 1);
  selrix::g_structures::MaxMastDisplacement max{};
  ASSERT_EQ(MaxMastDisplacementAt(0, &max), 0);
  EXPECT_EQ(float{max.val1}, 1.0f);
  EXPECT_EQ(max.marks[0], 'A');
  EXPECT_EQ(MaxAntennaRotatSize(), 1);
  // The single maximum record counts as the base node, so it gives a displacement row but no
  // member row.
  EXPECT_EQ(MaxTensMastMembersSize(), 0);
  EXPECT_EQ(MaxindivFoundationLoadsSize(), 1);
  EXPECT_EQ(MaxTotalFoundationLoadsSize(), 1);
  EXPECT_EQ(MaxForceResistRaioSize(2), 0);

  EXPECT_EQ(DeleteObj(), 0);
  EXPECT_EQ(MastGeometrySize(), kNoObject);
}

TEST_F(SelrixFlat, FailedCreateDoesNotStandInForTheNextFile) {
  // The failed create still leaves an object behind, with construction code -1. Were it kept, the
  // second create would return 1 instead of opening the new file.
  EXPECT_EQ(create(dir.file("MISSING.MST"), dir), -1);
  // The analysis run leaves a failed create without DeleteObj; the next create opens its own file.
  const std::string path = writeMast(dir);
  EXPECT_EQ(create(path, dir), 0);
  EXPECT_EQ(ReadMastReportTbls(), 0);
}

TEST_F(SelrixFlat, NullPointersAreRefused) {
  // The object must exist here, or each call would return -1000 before its pointer was looked at.
  ASSERT_EQ(create(writeMast(dir), dir), 0);
  ASSERT_EQ(ReadMastReportTbls(), 0);
  EXPECT_EQ(ReadNumberOfMastLC(nullptr), -1);
  EXPECT_EQ(ReadLoadingTitle(1, nullptr), -1);
  EXPECT_EQ(MastGeometryAt(0, nullptr), -1);
  EXPECT_EQ(MastDisplacementAt(1, 0, nullptr), -1);
  EXPECT_EQ(MastForcesAt(1, 1, 0, nullptr), -1);
  EXPECT_EQ(MaxForceResistRaioAt(1, 0, nullptr), -1);
  EXPECT_EQ(DeleteObj(), 0);
  // Runs after DeleteObj so that a new object is really constructed; the null units fall back to
  // 'I', and the missing path makes the construction fail.
  EXPECT_EQ(createCSelrix(nullptr, nullptr, nullptr, 0, 0, nullptr, 0), -1);
}

TEST(SelrixFlatLibrary, ExportsExactlyTheFlatCalls) {
  const std::set<std::string> want = {
      "createCSelrix", "ReadMastReportTbls", "ReadNumberOfMastLC", "ReadLoadingTitle", "DeleteObj",
      "MastGeometrySize", "MastGeometryAt", "MemberPropertiesSize", "MemberPropertiesAt",
      "FactrmemberResistSize", "FactrmemberResistAt", "MastDisplacementSize", "MastDisplacementAt",
      "AntennaRotatSize", "AntennaRotatAt", "MastForcesSize", "MastForcesAt", "IndividFoundLoadsSize",
      "IndividFoundLoadsAt", "TotalFoundLoadsSize", "TotalFoundLoadsAt", "MaxMastDisplacementSize",
      "MaxMastDisplacementAt", "MaxAntennaRotatSize", "MaxAntennaRotatAt", "MaxTensMastMembersSize",
      "MaxTensMastMembersAt", "MaxCompMastMembersSize", "MaxCompMastMembersAt", "MaxindivFoundationLoadsSize",
      "MaxindivFoundationLoadsAt", "MaxTotalFoundationLoadsSize", "MaxTotalFoundationLoadsAt",
      "MaxForceResistRaioSize", "MaxForceResistRaioAt"};
  // A set drops duplicates, so a name listed twice by mistake would show up here as a smaller
  // count.
  ASSERT_EQ(want.size(), 35u);
  // Equality works both ways: a missing call fails the test, and so does an extra symbol that
  // leaks out of the library.
  EXPECT_EQ(dynamic_symbols::Defined(SELRIXC_LIBRARY), want);
}
