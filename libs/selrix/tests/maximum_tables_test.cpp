/*
 * Checks the maximum tables of CSelrix on small output files that a MastOutputBuilder makes in
 * memory, some with a header word overwritten, and that OpenedMast writes to a temporary folder
 * and opens. The Read calls fill the lists, so each comes before the Size and At calls that
 * inspect them. Node and member maxima come from one shared block of records, while antennas,
 * foundations and ratios have their own. The tests fix the return codes as well as the rows.
 */
#include <gtest/gtest.h>

#include "mast_fixture.h"

using namespace selrix_test;

namespace {

// Maximum member record r: value k = 10 r + k, marker k = 'a' + k.
std::string memberRecord(int r) {
  // Record 2 holds 20 to 34. Columns from 10 up overlap the next record, since 10 * 1 + 10 equals
  // 10 * 2 + 0, so the elevation in column 0 is what tells the records apart.
  std::array<float, 15> values{};
  std::array<char, 14> markers{};
  for (int k = 0; k < 15; ++k) values[static_cast<size_t>(k)] = 10.0f * r + k;
  // There is one marker fewer than values because column 0, the elevation, has none: marker k - 1
  // belongs to value k.
  for (int k = 0; k < 14; ++k) markers[static_cast<size_t>(k)] = static_cast<char>('a' + k);
  return MastOutputBuilder::maxMemberRecord(values, markers);
}

// Records go in by rising r, so displacement row i comes from record i and has elevation 10 * i.
MastOutputBuilder withMemberRecords(int n) {
  MastOutputBuilder b;
  std::vector<std::string> records;
  for (int r = 0; r < n; ++r) records.push_back(memberRecord(r));
  b.setMaxMembers(records);
  return b;
}

}  // namespace

TEST(SelrixMaximumTables, NodeMaximaFromTheirBlock) {
  OpenedMast mast(withMemberRecords(10));
  ASSERT_EQ(mast->ReadMaxMastDisplacement(), 0);
  ASSERT_EQ(mast->ReadMaxTensMastMembers(), 0);
  ASSERT_EQ(mast->ReadMaxCompMastMembers(), 0);
  EXPECT_EQ(mast->MaxMastDisplacementSize(), 10);
  EXPECT_EQ(mast->MaxTensMastMembersSize(), 9);  // the base node has no members
  EXPECT_EQ(mast->MaxCompMastMembersSize(), 9);

  selrix::g_structures::MaxMastDisplacement d{};
  ASSERT_EQ(mast->MaxMastDisplacementAt(9, d), 0);
  // The braces copy the field into a temporary, so the reference parameters of EXPECT_EQ do not
  // bind to the record's own field, which GCC refuses when a struct is packed.
  EXPECT_EQ(float{d.elev}, 90.0f);
  EXPECT_EQ(float{d.val1}, 91.0f);
  EXPECT_EQ(float{d.val6}, 96.0f);
  EXPECT_EQ(std::string(d.marks, 7), "abcdefg");

  selrix::g_structures::MaxTenCompMastMembers t{}, c{};
  ASSERT_EQ(mast->MaxTensMastMembersAt(2, t), 0);
  ASSERT_EQ(mast->MaxCompMastMembersAt(2, c), 0);
  const float tension[] = {t.elev, t.leg, t.diag, t.horiz, t.brace};
  const float compression[] = {c.elev, c.leg, c.diag, c.horiz, c.brace};
  // Both tables split the same record: tension takes columns 7, 9, 11 and 13, compression 8, 10,
  // 12 and 14, and both take the elevation from column 0. For record 2 the tension leg is 10 * 2 +
  // 7 = 27.
  const float wantTension[] = {20, 27, 29, 31, 33}, wantCompression[] = {20, 28, 30, 32, 34};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tension[i], wantTension[i]) << i;
    EXPECT_EQ(compression[i], wantCompression[i]) << i;
  }
  // The marks follow their columns: column 7 has marker 6, 'a' + 6 = 'g'. The explicit length of 5
  // brings the closing NUL into the comparison.
  EXPECT_EQ(std::string(t.marks, 5), std::string("gikm") + '\0');
  EXPECT_EQ(std::string(c.marks, 5), std::string("hjln") + '\0');
  // Nine rows have the indexes 0 to 8, so 9 is the first one refused.
  EXPECT_EQ(mast->MaxTensMastMembersAt(9, t), -1);

  ASSERT_EQ(mast->ReadMaxMastDisplacement(), 0);  // replaced, not doubled
  EXPECT_EQ(mast->MaxMastDisplacementSize(), 10);
}

// The only record is the base node, so the tension read succeeds with an empty list instead of
// reporting an error.
TEST(SelrixMaximumTables, OneNodeGivesNoMemberRows) {
  OpenedMast mast(withMemberRecords(1));
  ASSERT_EQ(mast->ReadMaxMastDisplacement(), 0);
  ASSERT_EQ(mast->ReadMaxTensMastMembers(), 0);
  EXPECT_EQ(mast->MaxMastDisplacementSize(), 1);
  EXPECT_EQ(mast->MaxTensMastMembersSize(), 0);
}

TEST(SelrixMaximumTables, MissingHeaderPointers) {
  struct Case {
    int32_t first, last;
    int want;
  };
  // A first record of zero or less gives -1 even though the last one is valid; a valid first
  // record with a last one of zero or less gives -2.
  const Case cases[] = {{0, 5, -1}, {-4, 5, -1}, {50, 0, -2}, {50, -1, -2}};
  for (const Case& c : cases) {
    MastOutputBuilder b = withMemberRecords(2);
    // The words at 52 and 56 hold the first and last record of the block. They are overwritten
    // after the builder has filled them, so the records themselves stay intact.
    b.file().set<int32_t>(2, 52, c.first);
    b.file().set<int32_t>(2, 56, c.last);
    OpenedMast mast(b);
    EXPECT_EQ(mast->ReadMaxMastDisplacement(), c.want) << c.first << " " << c.last;
    EXPECT_EQ(mast->ReadMaxTensMastMembers(), c.want);
    EXPECT_EQ(mast->ReadMaxCompMastMembers(), c.want);
    EXPECT_EQ(mast->MaxMastDisplacementSize(), 0);
    // closeAndReadLog destroys the reader, so no call through mast may follow it in this pass of
    // the loop.
    const std::string log = mast.closeAndReadLog();
    // The header lines show the pointers as read, a missing last record as -2; no end line follows.
    const int last = c.last > 0 ? c.last : -2;
    EXPECT_NE(log.find("Number of Maximum Forces =" + std::to_string(last) + "\nStart - ReadMaxTensMastMembers"),
              std::string::npos)
        << log;
  }
}

TEST(SelrixMaximumTables, BlockRunningPastTheFileKeepsTheRowsBefore) {
  MastOutputBuilder b = withMemberRecords(3);
  // The last record now lies 100 past the first although only three were built, so the read takes
  // three rows and then fails at the end of the file.
  b.file().set<int32_t>(2, 56, b.file().get<int32_t>(2, 52) + 100);
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadMaxMastDisplacement(), -1);
  EXPECT_EQ(mast->MaxMastDisplacementSize(), 3);
  EXPECT_EQ(mast->ReadMaxTensMastMembers(), -1);  // the stream stays failed
  EXPECT_NE(mast.closeAndReadLog().find("Error - ReadMaxMastDisplacement"), std::string::npos);
}

TEST(SelrixMaximumTables, AntennaMaxima) {
  // The expected azimuths lie 20 further from zero than the stored ones: 30 is read back as 50 and
  // -10 as -30.
  MastOutputBuilder b(20);
  b.setMaxAntennas({MastOutputBuilder::maxAntennaRecord("DISH-12345678901234", {150, 30, 1, 2, 3, 4}, {'A', 'B', 'C', 'D'}),
                    MastOutputBuilder::maxAntennaRecord("WHIP", {90, -10, 5, 6, 7, 8}, {'E', 'F', 'G', 'H'})});
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMaxAntennaRotat(), 0);
  ASSERT_EQ(mast->MaxAntennaRotatSize(), 2);
  selrix::g_structures::MaxAntennaRotation r{};
  ASSERT_EQ(mast->MaxAntennaRotatAt(0, r), 0);
  EXPECT_EQ(float{r.elev}, 150.0f);
  EXPECT_FLOAT_EQ(float{r.azim}, 50.0f);
  EXPECT_EQ(float{r.val1}, 1.0f);
  EXPECT_EQ(float{r.val4}, 4.0f);
  // The 19 characters given are cut to 18, which leaves the last byte of the field for the NUL.
  EXPECT_EQ(std::string(r.id, 19), std::string("DISH-1234567890123") + '\0');
  EXPECT_EQ(std::string(r.marks, 4), "ABCD");
  ASSERT_EQ(mast->MaxAntennaRotatAt(1, r), 0);
  EXPECT_FLOAT_EQ(float{r.azim}, -30.0f);
  EXPECT_EQ(std::string(r.id, 4), "WHIP");
}

// Having no antennas is a normal result, 0 with an empty list; a table that exists but has a zero
// in the header word at 64 gives -2.
TEST(SelrixMaximumTables, AntennaMaximaHeader) {
  MastOutputBuilder none;
  OpenedMast empty(none);
  EXPECT_EQ(empty->ReadMaxAntennaRotat(), 0);  // no antennas
  EXPECT_EQ(empty->MaxAntennaRotatSize(), 0);

  MastOutputBuilder b;
  b.setMaxAntennas({MastOutputBuilder::maxAntennaRecord("A", {}, {})});
  b.file().set<int32_t>(2, 64, 0);
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadMaxAntennaRotat(), -2);
}

// One record fills both tables. Values 1 to 5 with marks A to E go to the individual loads, values
// 6 to 15 with marks F to M to the total loads, so the total row has ten values but eight marks.
TEST(SelrixMaximumTables, FoundationMaximaFromOneRecord) {
  MastOutputBuilder b;
  std::array<float, 16> values{};
  std::array<char, 14> markers{};
  for (int k = 0; k < 16; ++k) values[static_cast<size_t>(k)] = 1.0f + k;
  for (int k = 0; k < 14; ++k) markers[static_cast<size_t>(k)] = static_cast<char>('A' + k);
  b.setMaxFoundation(MastOutputBuilder::maxFoundationRecord(values, markers));
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMaxindivFoundationLoads(), 0);
  ASSERT_EQ(mast->ReadMaxTotalFoundationLoads(), 0);
  ASSERT_EQ(mast->MaxindivFoundationLoadsSize(), 1);
  ASSERT_EQ(mast->MaxTotalFoundationLoadsSize(), 1);
  selrix::g_structures::MaxIndividFoundLoads ind{};
  ASSERT_EQ(mast->MaxindivFoundationLoadsAt(0, ind), 0);
  EXPECT_EQ(float{ind.val1}, 1.0f);
  EXPECT_EQ(float{ind.val5}, 5.0f);
  EXPECT_EQ(std::string(ind.marks, 6), std::string("ABCDE") + '\0');
  selrix::g_structures::MaxTotalFoundLoads tot{};
  ASSERT_EQ(mast->MaxTotalFoundationLoadsAt(0, tot), 0);
  EXPECT_EQ(float{tot.val1}, 6.0f);
  EXPECT_EQ(float{tot.val10}, 15.0f);
  EXPECT_EQ(std::string(tot.marks, 9), std::string("FGHIJKLM") + '\0');
  EXPECT_EQ(mast->MaxTotalFoundationLoadsAt(1, tot), -1);

  // Without a foundation record both reads return -1, unlike the antenna read, which accepts an
  // absent table.
  MastOutputBuilder missing;
  OpenedMast none(missing);
  EXPECT_EQ(none->ReadMaxindivFoundationLoads(), -1);
  EXPECT_EQ(none->ReadMaxTotalFoundationLoads(), -1);
}

TEST(SelrixMaximumTables, ForceResistanceRatiosPerKind) {
  MastOutputBuilder b;
  b.setRatioBlock(1, {MastOutputBuilder::ratioRecord(7, {1, 2, 3, 4, 5, 6, 7, 8}),
                      MastOutputBuilder::ratioRecord(-1, {})});
  b.setRatioBlock(3, {MastOutputBuilder::ratioRecord(3, {9, 9, 9, 9, 9, 9, 9, 9})});
  OpenedMast mast(b);
  // Kinds 2 and 4 have no block here, and their reads still return 0.
  for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(mast->ReadMaxForceResistRatio(kind), 0) << kind;
  EXPECT_EQ(mast->MaxForceResistRaioSize(1), 2);
  EXPECT_EQ(mast->MaxForceResistRaioSize(2), 0);  // no block
  EXPECT_EQ(mast->MaxForceResistRaioSize(3), 1);
  // A kind outside 1 to 4 is answered from the list of kind 1, hence its size of 2.
  for (int other : {0, 5, -1}) EXPECT_EQ(mast->MaxForceResistRaioSize(other), 2) << other;
  selrix::g_structures::MaxForceResistRatio r{};
  ASSERT_EQ(mast->MaxForceResistRaioAt(1, 0, r), 0);
  EXPECT_EQ(int32_t{r.flag}, 7);
  const float got[] = {r.val1, r.val2, r.val3, r.val4, r.val5, r.val6, r.val7, r.val8};
  const float want[] = {2, 1, 3, 4, 5, 6, 7, 8};  // the first two change places
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_EQ(mast->MaxForceResistRaioAt(3, 1, r), -1);

  // Another kind reads the block of kind 1 into kind 1's list.
  b.setRatioBlock(1, {MastOutputBuilder::ratioRecord(1, {})});
  // A second reader is needed because the first one opened the bytes as they were before the block
  // was replaced.
  OpenedMast again(b);
  EXPECT_EQ(again->ReadMaxForceResistRatio(9), 0);
  EXPECT_EQ(again->MaxForceResistRaioSize(1), 1);
}
