#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "mast_fixture.h"

using namespace selrix_test;

namespace {

constexpr float kDeg = 0.017453292f;

// A case whose node block holds rows at the given elevations, top first; row i's values 8 to 38
// are 100 * (i + 1) + k and its codes i + 1, -(i + 1), 3, 4.
std::vector<NodeRowBytes> numberedRows(std::initializer_list<float> elevations) {
  std::vector<NodeRowBytes> rows;
  int i = 0;
  for (float e : elevations) {
    NodeRowBytes row = nodeAt(e);
    ++i;
    row.codes = {static_cast<int8_t>(i), static_cast<int8_t>(-i), 3, 4};
    for (int k = 8; k < 39; ++k) row.values[k] = 100.0f * i + k;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(SelrixCaseTables, NodeBlockOfFiveRows) {
  MastOutputBuilder b;
  const int32_t block = b.addLoadCase("CASE");
  const int32_t first = b.setNodeBlock(block, numberedRows({100, 80, 60, 40, 0}));
  b.addLoadCase();
  // The node block's first and last record at file byte 80 x R + 134; rows at first, ..., first + 8.
  EXPECT_EQ(b.file().get<int32_t>(1, 80 * block + 134), first);
  EXPECT_EQ(b.file().get<int32_t>(1, 80 * block + 138), first + 9);
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMastDisplacement(1), 0);
  EXPECT_EQ(mast->MastDisplacementSize(1), 5);
  for (int kind = 1; kind <= 4; ++kind) {
    ASSERT_EQ(mast->ReadMastForces(kind, 1), 0);
    EXPECT_EQ(mast->MastForcesSize(kind, 1), 4) << kind;
  }
  selrix::g_structures::MastForces force{};
  ASSERT_EQ(mast->MastForcesAt(1, 1, 3, force), 0);
  EXPECT_EQ(float{force.elev}, 40.0f);
  EXPECT_EQ(mast->MastForcesAt(1, 1, 4, force), -1);
  ASSERT_EQ(mast->ReadIndividFoundLoads(1), 0);
  EXPECT_EQ(mast->IndividFoundLoadsSize(1), 0);  // the base row's code2 of -5 legs gives no leg rows
  ASSERT_EQ(mast->TotalFoundLoadsSize(1), 1);
  ASSERT_EQ(mast->ReadTotalFoundLoads(1), 0);  // stored totals come from the base row too
  ASSERT_EQ(mast->TotalFoundLoadsSize(2), 1);  // appended behind the computed totals
  selrix::g_structures::TotalFoundLoads stored{};
  ASSERT_EQ(mast->TotalFoundLoadsAt(2, 0, stored), 0);
  EXPECT_EQ(float{stored.shearAzim}, 523.0f);
  EXPECT_EQ(float{stored.momentAzim}, 0.0f);
  EXPECT_EQ(float{stored.shear1}, 524.0f);
  EXPECT_EQ(float{stored.torsion}, 531.0f);
}

TEST(SelrixCaseTables, DisplacementsInFeetAndDegrees) {
  MastOutputBuilder b;
  const int32_t block = b.addLoadCase();
  NodeRowBytes top = nodeAt(150);
  top.values[1] = 99;  // face width, not shown
  top.values[2] = 12;
  top.values[3] = 24;
  top.values[4] = 36;
  top.values[5] = 0.0174533f;
  top.values[6] = -0.5f;
  top.values[7] = 1;
  b.setNodeBlock(block, {top, nodeAt(0)});
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMastDisplacement(1), 0);
  selrix::g_structures::MastDisplacement d{};
  ASSERT_EQ(mast->MastDisplacementAt(1, 0, d), 0);
  EXPECT_EQ(float{d.elev}, 150.0f);
  EXPECT_FLOAT_EQ(float{d.val1}, 1.0f);
  EXPECT_FLOAT_EQ(float{d.val2}, 2.0f);
  EXPECT_FLOAT_EQ(float{d.val3}, -3.0f);
  EXPECT_NEAR(float{d.val4}, 1.0f, 1e-5);
  EXPECT_NEAR(float{d.val5}, -28.64789f, 1e-4);
  EXPECT_NEAR(float{d.val6}, 57.29578f, 1e-4);
}

TEST(SelrixCaseTables, MemberForcesByKind) {
  MastOutputBuilder b;
  const int32_t block = b.addLoadCase();
  NodeRowBytes row = nodeAt(30);
  row.codes = {-1, 2, -128, 127};
  for (int k = 8; k < 39; ++k) row.values[k] = static_cast<float>(k);
  b.setNodeBlock(block, {row, nodeAt(0)});
  OpenedMast mast(b);
  const struct {
    int kind;
    float want[9];
  } kinds[] = {{1, {8, 9, 10, 11, 12, 0, 0, 0, 0}},
               {2, {13, 14, 15, 16, 17, 18, 19, 20, 21}},
               {3, {22, 23, 24, 25, 26, 27, 28, 29, 30}},
               {4, {31, 33, 34, 35, 36, 37, 38, 0, 32}}};
  for (auto k : kinds) {
    ASSERT_EQ(mast->ReadMastForces(k.kind, 1), 0);
    selrix::g_structures::MastForces f{};
    ASSERT_EQ(mast->MastForcesAt(k.kind, 1, 0, f), 0);
    const float got[9] = {f.val1, f.val2, f.val3, f.val4, f.val5, f.val6, f.val7, f.val8, f.val9};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], k.want[i]) << "kind " << k.kind << " val" << i + 1;
    EXPECT_EQ(float{f.elev}, 30.0f);
    EXPECT_EQ(int32_t{f.code1}, -1);
    EXPECT_EQ(int32_t{f.code2}, 2);
    EXPECT_EQ(int32_t{f.code3}, -128);
    EXPECT_EQ(int32_t{f.code4}, 127);
  }
  // Another kind reads the rows and keeps none.
  EXPECT_EQ(mast->ReadMastForces(5, 1), 0);
  EXPECT_EQ(mast->MastForcesSize(5, 1), -1);
  EXPECT_EQ(mast->MastForcesSize(4, 1), 1);
}

TEST(SelrixCaseTables, FoundationLoadsOfATriangularBase) {
  MastOutputBuilder b(20);
  const int32_t block = b.addLoadCase();
  NodeRowBytes base = nodeAt(0);
  base.codes = {0, 3, 0, 0};
  base.values[1] = 10;
  for (int leg = 1; leg <= 3; ++leg) {
    base.values[8 + leg] = 100;
    base.values[13 + leg] = static_cast<float>(leg);      // first horizontal component
    base.values[17 + leg] = static_cast<float>(leg * 2);  // second
  }
  b.setNodeBlock(block, {nodeAt(50), base});
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadIndividFoundLoads(1), 0);
  ASSERT_EQ(mast->IndividFoundLoadsSize(1), 3);
  const float azimuths[] = {20, 140, 260};
  for (int i = 0; i < 3; ++i) {
    selrix::g_structures::IndividFoundLoads leg{};
    ASSERT_EQ(mast->IndividFoundLoadsAt(1, i, leg), 0);
    EXPECT_FLOAT_EQ(float{leg.azim}, azimuths[i]);
    EXPECT_EQ(float{leg.vertical}, 100.0f);
    EXPECT_EQ(float{leg.shear1}, i + 1.0f);
    EXPECT_EQ(float{leg.shear2}, 2 * (i + 1.0f));
    EXPECT_FLOAT_EQ(float{leg.shear}, std::sqrt(5.0f) * (i + 1));
  }
  selrix::g_structures::TotalFoundLoads t{};
  ASSERT_EQ(mast->TotalFoundLoadsAt(1, 0, t), 0);
  EXPECT_EQ(float{t.vertical}, 300.0f);
  EXPECT_NEAR(float{t.moment}, 0.0f, 1e-3);
  EXPECT_EQ(float{t.shear1}, 6.0f);
  EXPECT_EQ(float{t.shear2}, 12.0f);
  EXPECT_FLOAT_EQ(float{t.shear}, std::sqrt(180.0f));
  // Torsion: lever arm 5.7735 times the sum over the legs of sin t * shear1 - cos t * shear2.
  const float lever = 5.7735f;
  float torsion = 0;
  for (int leg = 1; leg <= 3; ++leg) {
    const float t_ = 120.0f * (leg - 1) * kDeg;
    torsion += lever * (std::sin(t_) * leg - std::cos(t_) * 2 * leg);
  }
  EXPECT_NEAR(float{t.torsion}, torsion, 1e-3);
}

TEST(SelrixCaseTables, FoundationLoadsOfASquareBase) {
  MastOutputBuilder b(0);
  const int32_t block = b.addLoadCase();
  NodeRowBytes base = nodeAt(0);
  base.codes = {0, 4, 0, 0};
  base.values[1] = 8;      // lever arm: half the diagonal, 8 cos 45
  base.values[9] = 100;    // only leg 1, at 45 degrees, carries a vertical load
  for (int leg = 1; leg <= 4; ++leg) base.values[13 + leg] = 1;
  base.values[18] = 1;     // leg 1's second horizontal component
  b.setNodeBlock(block, {nodeAt(50), base});
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadIndividFoundLoads(1), 0);
  ASSERT_EQ(mast->IndividFoundLoadsSize(1), 4);
  selrix::g_structures::IndividFoundLoads leg{};
  ASSERT_EQ(mast->IndividFoundLoadsAt(1, 3, leg), 0);
  EXPECT_FLOAT_EQ(float{leg.azim}, 315.0f);
  selrix::g_structures::TotalFoundLoads t{};
  ASSERT_EQ(mast->TotalFoundLoadsAt(1, 0, t), 0);
  EXPECT_NEAR(float{t.moment1}, 400.0f, 1e-2);  // cos 45 * 100 * 8 cos 45
  EXPECT_NEAR(float{t.moment2}, 400.0f, 1e-2);
  EXPECT_NEAR(float{t.momentAzim}, 45.0f, 1e-3);
  EXPECT_NEAR(float{t.shearAzim}, 14.0362f, 1e-3);  // shear (4, 1)
  EXPECT_NEAR(float{t.torsion}, -4.0f, 1e-4);       // 8 cos 45 * (-cos 45 * 1)
}

TEST(SelrixCaseTables, BaseWithoutLegsOrWithTooMany) {
  const struct {
    int8_t legs;
    int rows;
  } cases[] = {{0, 0}, {-2, 0}, {6, 4}};
  for (auto c : cases) {
    MastOutputBuilder b;
    const int32_t block = b.addLoadCase();
    NodeRowBytes base = nodeAt(0);
    base.codes = {0, c.legs, 0, 0};
    base.values[1] = 10;
    for (int k = 9; k <= 21; ++k) base.values[k] = 5;
    for (int k = 22; k < 39; ++k) base.values[k] = 1e6f;  // beyond the four legs' loads
    b.setNodeBlock(block, {nodeAt(10), base});
    OpenedMast mast(b);
    ASSERT_EQ(mast->ReadIndividFoundLoads(1), 0);
    EXPECT_EQ(mast->IndividFoundLoadsSize(1), c.rows) << int{c.legs};
    selrix::g_structures::TotalFoundLoads t{};
    ASSERT_EQ(mast->TotalFoundLoadsAt(1, 0, t), 0);
    EXPECT_EQ(float{t.vertical}, 5.0f * c.rows);
    if (c.rows == 0) {
      const selrix::g_structures::TotalFoundLoads zero{};
      EXPECT_EQ(std::memcmp(&t, &zero, sizeof t), 0) << int{c.legs};
    }
  }
}

TEST(SelrixCaseTables, EmptyNodeBlockGivesEmptyCases) {
  MastOutputBuilder b;
  b.addLoadCase();  // node block pointers 0
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadMastDisplacement(1), 0);
  EXPECT_EQ(mast->ReadMastForces(2, 1), 0);
  EXPECT_EQ(mast->ReadIndividFoundLoads(1), 0);
  EXPECT_EQ(mast->ReadAntennaRotat(1), 0);
  EXPECT_EQ(mast->MastDisplacementSize(1), 0);
  EXPECT_EQ(mast->MastForcesSize(2, 1), 0);
  EXPECT_EQ(mast->IndividFoundLoadsSize(1), 0);
  EXPECT_EQ(mast->TotalFoundLoadsSize(1), 0);
  EXPECT_EQ(mast->AntennaRotatSize(1), 0);
}

TEST(SelrixCaseTables, LoadCaseOutsideTheCountTouchesNothing) {
  MastOutputBuilder b;
  const int32_t block = b.addLoadCase();
  b.setNodeBlock(block, numberedRows({20, 10, 0}));
  b.addLoadCase();
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMastDisplacement(1), 0);
  for (int lc : {0, -1, 3}) {
    EXPECT_EQ(mast->ReadMastDisplacement(lc), -2) << lc;
    EXPECT_EQ(mast->ReadAntennaRotat(lc), -2) << lc;
    EXPECT_EQ(mast->ReadMastForces(1, lc), -2) << lc;
    EXPECT_EQ(mast->ReadIndividFoundLoads(lc), -2) << lc;
    EXPECT_EQ(mast->ReadTotalFoundLoads(lc), -2) << lc;
    EXPECT_EQ(mast->MastDisplacementSize(lc), -2) << lc;
    selrix::g_structures::MastDisplacement d{};
    EXPECT_EQ(mast->MastDisplacementAt(lc, 0, d), -2) << lc;
  }
  EXPECT_EQ(mast->MastDisplacementSize(1), 3);
  // Case 2 is counted but was never read: nothing held.
  EXPECT_EQ(mast->MastDisplacementSize(2), 0);
  selrix::g_structures::MastDisplacement d{};
  EXPECT_EQ(mast->MastDisplacementAt(2, 0, d), -1);
  const std::string log = mast.closeAndReadLog();
  EXPECT_NE(log.find("Start - ReadMastDisplacement\nStart - ReadAntennaRotat\n"), std::string::npos) << log;
}

TEST(SelrixCaseTables, FailedCaseAppendsNothing) {
  MastOutputBuilder b;
  const int32_t block = b.addLoadCase();
  b.setNodeBlockPointers(block, 1 << 20, (1 << 20) + 5);
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadMastDisplacement(1), -1);
  EXPECT_EQ(mast->MastDisplacementSize(1), -2);  // the stream stays failed: the count is unreadable
  EXPECT_NE(mast.closeAndReadLog().find("Error - ReadMastDisplacement"), std::string::npos);
}

namespace {

// Node rows at 100, 80, 60 (or the given elevations) whose third rotation is 50, 30 and 10 degrees.
MastOutputBuilder antennaMast(std::initializer_list<float> antennas, std::array<float, 3> elevations = {100, 80, 60}) {
  MastOutputBuilder b(20);
  const int32_t block = b.addLoadCase();
  std::vector<NodeRowBytes> rows;
  const float twist[] = {50, 30, 10};
  for (int i = 0; i < 3; ++i) {
    NodeRowBytes row = nodeAt(elevations[i]);
    row.values[7] = twist[i] * kDeg;
    rows.push_back(row);
  }
  b.setNodeBlock(block, rows);
  int n = 0;
  for (float e : antennas) b.addAntenna(block, e, 10, "ANT" + std::to_string(++n) + std::string(20, 'x'));
  return b;
}

}  // namespace

TEST(SelrixCaseTables, AntennaRotationsBetweenTheBracketingNodes) {
  // Chain order: the last antenna added comes first.
  OpenedMast mast(antennaMast({50, 70, 90, 80, 120}));
  ASSERT_EQ(mast->ReadAntennaRotat(1), 0);
  const struct {
    float elev, twist;
  } want[] = {{120, 50}, {80, 30}, {90, 40}, {70, 20}};  // the antenna below the base gives no row
  ASSERT_EQ(mast->AntennaRotatSize(1), 4);
  for (int i = 0; i < 4; ++i) {
    selrix::g_structures::AntennaRotation r{};
    ASSERT_EQ(mast->AntennaRotatAt(1, i, r), 0);
    EXPECT_EQ(float{r.elev}, want[i].elev);
    EXPECT_FLOAT_EQ(float{r.azim}, 30.0f);
    EXPECT_NEAR(float{r.yaw}, want[i].twist, 1e-3) << want[i].elev;
    EXPECT_NEAR(float{r.deviation}, want[i].twist, 2e-2) << want[i].elev;
    EXPECT_NEAR(float{r.pitch}, 0, 1e-4);
    EXPECT_NEAR(float{r.roll}, 0, 1e-4);
    const std::string id = "ANT" + std::to_string(5 - i) + std::string(14, 'x');
    EXPECT_EQ(std::string(r.id, 18), id);
    EXPECT_EQ(r.id[18], '\0');
  }
}

// Every antenna's search traces its pairs from the top again, each row with its elevation first.
TEST(SelrixCaseTables, EachAntennaTracesItsSearchFromTheTop) {
  OpenedMast mast(antennaMast({50, 70, 90, 80, 120}));
  ASSERT_EQ(mast->ReadAntennaRotat(1), 0);
  std::istringstream log(mast.closeAndReadLog());
  std::vector<std::string> got;
  for (std::string line; std::getline(log, line);)
    if (line.rfind("forceTop  =", 0) == 0 || line.rfind("forceBot  =", 0) == 0)
      got.push_back(line.substr(5, 3) + line.substr(11, line.find('=', 11) - 11));
  const std::vector<std::string> firstPair = {"Top100", "Bot80"}, bothPairs = {"Top100", "Bot80", "Top80", "Bot60"};
  std::vector<std::string> want;
  for (const auto* pairs : {&firstPair, &firstPair, &firstPair, &bothPairs, &bothPairs})  // 120, 80, 90, 70, 50
    want.insert(want.end(), pairs->begin(), pairs->end());
  EXPECT_EQ(got, want);
}

// A search whose node block runs past the end of the file traces the pairs it read, then fails.
TEST(SelrixCaseTables, AntennaSearchPastTheFileTracesThePairsBeforeIt) {
  MastOutputBuilder b(20);
  const int32_t block = b.addLoadCase();
  b.addAntenna(block, 10, 10, "ANT");  // below every node: the search goes on to the block's end
  const int32_t first = b.setNodeBlock(block, {nodeAt(100), nodeAt(80), nodeAt(60)});  // the file's last records
  b.setNodeBlockPointers(block, first, first + 2 * 5 - 1);                             // five rows
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadAntennaRotat(1), -1);
  std::istringstream log(mast.closeAndReadLog());
  std::vector<std::string> got;
  for (std::string line; std::getline(log, line);)
    if (line.rfind("force", 0) == 0 || line.rfind("Error", 0) == 0) got.push_back(line.substr(0, line.find('=', 12)));
  const std::vector<std::string> want = {"forceTop  =100", "forceBot  =80", "forceTop  =80", "forceBot  =60",
                                         "Error - ReadAntennaRotat"};
  EXPECT_EQ(got, want);
}

TEST(SelrixCaseTables, AntennaBetweenNodesOfEqualElevation) {
  OpenedMast mast(antennaMast({100, 110}, {100, 100, 60}));
  ASSERT_EQ(mast->ReadAntennaRotat(1), 0);
  ASSERT_EQ(mast->AntennaRotatSize(1), 2);
  for (int i = 0; i < 2; ++i) {
    selrix::g_structures::AntennaRotation r{};
    ASSERT_EQ(mast->AntennaRotatAt(1, i, r), 0);
    EXPECT_NEAR(float{r.yaw}, 30.0f, 1e-3);  // the lower node of the pair
  }
}

TEST(SelrixCaseTables, AntennaChainThatDoesNotEnd) {
  MastOutputBuilder b = antennaMast({90});
  const int32_t antenna = b.file().get<int32_t>(b.file().get<int32_t>(3, 0) + 1, 36);
  b.file().set<int32_t>(antenna, 0, antenna);
  OpenedMast mast(b);
  EXPECT_EQ(mast->ReadAntennaRotat(1), -1);
}

namespace {

// Two cases with node blocks of their own, the second with other codes and values.
MastOutputBuilder twoCaseMast() {
  MastOutputBuilder b;
  b.setNodeBlock(b.addLoadCase("ONE"), numberedRows({30, 20, 10, 0}));
  std::vector<NodeRowBytes> other = numberedRows({60, 45, 0});
  for (NodeRowBytes& row : other) row.values[9] += 0.25f;
  other[1].codes = {-7, 12, 0, 1};
  b.setNodeBlock(b.addLoadCase("TWO"), other);
  return b;
}

// What one member-force read adds to the log of a reader that has read nothing before, and its rows.
struct FreshRead {
  std::string lines;
  std::vector<selrix::g_structures::MastForces> rows;
};
FreshRead freshRead(const MastOutputBuilder& b, int kind, int lc) {
  const std::string opened = OpenedMast(b).closeAndReadLog();
  OpenedMast mast(b);
  mast->ReadMastForces(kind, lc);
  FreshRead read;
  for (int i = 0; i < mast->MastForcesSize(kind, 1); ++i) mast->MastForcesAt(kind, 1, i, read.rows.emplace_back());
  read.lines = mast.closeAndReadLog().substr(opened.size());
  return read;
}

}  // namespace

// Kinds 1 and 2 trace the same row lines, the other kinds the same codes: whatever the order of the
// reads, each read traces and keeps what it does on a reader of its own.
TEST(SelrixCaseTables, MemberForceReadsTraceAsOnAReaderOfTheirOwn) {
  const MastOutputBuilder b = twoCaseMast();
  // (kind, case); a kind's rows are kept once per read, and a list holds as many reads as there are cases.
  const std::pair<int, int> reads[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {2, 2},
                                       {1, 2}, {4, 2}, {5, 2}, {3, 2}, {5, 1}};
  OpenedMast mast(b);
  std::string want = OpenedMast(b).closeAndReadLog();
  int readsOfKind[6] = {};
  for (const auto& [kind, lc] : reads) {
    ASSERT_EQ(mast->ReadMastForces(kind, lc), 0) << kind << " " << lc;
    const FreshRead fresh = freshRead(b, kind, lc);
    want += fresh.lines;
    if (kind > 4) continue;
    const int element = ++readsOfKind[kind];
    ASSERT_EQ(mast->MastForcesSize(kind, element), static_cast<int>(fresh.rows.size())) << kind << " " << lc;
    for (size_t i = 0; i < fresh.rows.size(); ++i) {
      selrix::g_structures::MastForces f{};
      ASSERT_EQ(mast->MastForcesAt(kind, element, static_cast<int>(i), f), 0);
      EXPECT_EQ(std::memcmp(&f, &fresh.rows[i], sizeof f), 0) << kind << " " << lc << " row " << i;
    }
  }
  EXPECT_EQ(mast.closeAndReadLog(), want);
}

// Once the file has failed, a read of rows traced before fails too and traces none of them again.
TEST(SelrixCaseTables, MemberForceReadAfterAFailureTracesNoRows) {
  MastOutputBuilder b;
  b.setNodeBlock(b.addLoadCase(), numberedRows({20, 10, 0}));
  b.setNodeBlockPointers(b.addLoadCase(), 1 << 20, (1 << 20) + 5);
  OpenedMast mast(b);
  ASSERT_EQ(mast->ReadMastForces(1, 1), 0);
  EXPECT_EQ(mast->ReadMastForces(1, 2), -1);
  EXPECT_EQ(mast->ReadMastForces(2, 1), -1);
  const std::string log = mast.closeAndReadLog();
  const std::string tail = "Start - ReadMastForces of component type = 2\nError - ReadMastForces\n";
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail) << log;
}
