// Effective net areas and block shear areas of bolted member ends.
#include "net_and_block_areas.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// A bolt line of n bolts of 5/8 in (holes 11/16) at 3 in pitch, at gage y and end distance e.
BoltLineRec Line(std::int32_t n, float y, float e) {
  return {.lineId = 1, .numbolts = n, .pitch = 3, .diameter = 0.625f, .boltlength = 2, .fub = 120, .gage = y,
          .enddistance = e, .fifthvalue = 0, .sixthvalue = 0};
}

BoltGroupRec Group(std::vector<BoltLineRec> lines) {
  return {.groupId = 1, .lineRef = 1, .lines = std::move(lines)};
}

// Two connection rows with the given start (left) and end (right) groups; none is an unbolted end.
std::vector<TowerComponentRec> Rows(BoltGroupRec left1, BoltGroupRec right1, BoltGroupRec left2 = {},
                                    BoltGroupRec right2 = {}) {
  std::vector<TowerComponentRec> rows(2);
  rows[0].start.bolts = std::move(left1);
  rows[0].end.bolts = std::move(right1);
  rows[1].start.bolts = std::move(left2);
  rows[1].end.bolts = std::move(right2);
  return rows;
}

const MaterialTypeRec kAngle{.vertical = 3, .thickness = 0.25f};

float NetArea(std::string_view standard, std::string_view shape, float Ag, const std::vector<TowerComponentRec>& rows) {
  ScriptedPrompter prompter;
  float Ane = -1;
  MemberNetArea(prompter, standard, Ag, shape, kAngle, rows, Ane);
  EXPECT_TRUE(prompter.texts().empty());
  return Ane;
}

TEST(NetArea, HolesStaggerAndShearLag) {
  const BoltGroupRec four = Group({Line(4, 1.5f, 1.5f)}), three = Group({Line(3, 1.5f, 1.5f)});
  const double oneHole = 1.44 - 0.6875 * 0.25;  // Ag less one hole of the 1/4 in angle
  const struct {
    const char* what;
    const char* standard;
    const char* shape;
    float Ag;
    std::vector<TowerComponentRec> rows;
    double want;
  } cases[] = {
      {"no bolt groups", "G", "ANGLE", 1.44f, Rows({}, {}), 1.44},
      {"G, four bolts on one row", "G", "ANGLE", 1.44f, Rows(four, four), 0.85 * oneHole},
      {"G, three bolts", "G", "ANGLE", 1.44f, Rows(three, three), 0.75 * oneHole},
      {"H, three bolts", "H", "ANGLE", 1.44f, Rows(three, three), 0.75 * oneHole},
      {"C, fewer than four lines", "C", "ANGLE", 1.44f, Rows(four, four), 0.7 * oneHole},
      {"C18, fewer than four lines", "C18", "ANGLE", 1.44f, Rows(four, four), 0.75 * oneHole},
      {"no shear lag but for an angle", "G", "PLATE", 1.44f, Rows(four, four), oneHole},
      // Both rows bolted at both ends: both holes, no shear-lag factor.
      {"both rows bolted", "G", "ANGLE", 1.44f, Rows(four, four, four, four), 1.44 - 2 * 0.6875 * 0.25},
      // Rows bolted together at the left end only: the right end's factor governs.
      {"the smaller end governs", "G", "ANGLE", 1.44f, Rows(four, four, four), 0.85 * oneHole},
      // Lines 1.5 in apart in gage and 2 in in end distance add 2^2 / (4 x 1.5) t.
      {"staggered lines", "G", "PLATE", 3, Rows(Group({Line(2, 1, 1), Line(2, 2.5f, 3)}), {}),
       3 - 2 * 0.6875 * 0.25 + 4.0 / 6 * 0.25},
      {"lines side by side", "G", "PLATE", 3, Rows(Group({Line(2, 1, 1), Line(2, 2.5f, 1)}), {}),
       3 - 2 * 0.6875 * 0.25},
  };
  for (const auto& c : cases) EXPECT_NEAR(NetArea(c.standard, c.shape, c.Ag, c.rows), c.want, 1e-5) << c.what;
}

TEST(NetArea, AMissingRowIsTrapped) {
  ScriptedPrompter prompter;
  float Ane = -1;
  std::vector<TowerComponentRec> rows(1);
  MemberNetArea(prompter, "G", 1.44f, "ANGLE", kAngle, rows, Ane);
  EXPECT_EQ(Ane, 1.44f);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 9 (Subscript out of range) in procedure MemberNetArea of Module modResistancesCalc"});
}

struct Block {
  float Ant = -1, Agt = -1, Anv = -1, Agv = -1;
};

Block BlockAreas(std::string_view shape, const std::vector<TowerComponentRec>& rows) {
  ScriptedPrompter prompter;
  Block b;
  CalcBlockNetArea(prompter, shape, MaterialTypeRec{.vertical = 6, .thickness = 0.5f}, rows, b.Ant, b.Agt, b.Anv,
                   b.Agv);
  EXPECT_TRUE(prompter.texts().empty());
  return b;
}

TEST(BlockShear, TensionAndShearPaths) {
  // A line of 3 bolts from e = 1.5: Lg = 3 x 2 + 1.5 = 7.5, Ln = 7.5 - 2.5 x 0.6875 = 5.78125;
  // of 2 bolts: Lg = 4.5, Ln = 3.46875. Plate 6 x 0.5.
  const double hole = 0.6875;
  const struct {
    const char* what;
    const char* shape;
    std::vector<TowerComponentRec> rows;
    double Ant, Agt, Anv, Agv;
  } cases[] = {
      {"no bolt groups", "PLATE", Rows({}, {}), 0, 0, 0, 0},
      // Three lines of the longest path: half a hole, then a whole one for each further line.
      {"three equal lines, left end only", "PLATE",
       Rows(Group({Line(3, 1.5f, 1.5f), Line(3, 3, 1.5f), Line(3, 4.5f, 1.5f)}), {}),
       (6 - 1.5 - 2.5 * hole) * 0.5, (6 - 1.5) * 0.5, 5.78125 * 0.5, 7.5 * 0.5},
      // The longest line last starts the count again; the side keeps its last line's lengths.
      {"longest line last", "PLATE", Rows(Group({Line(2, 2, 1.5f), Line(3, 1, 1.5f)}), {}),
       (6 - 1 - 0.5 * hole) * 0.5, (6 - 1) * 0.5, 5.78125 * 0.5, 7.5 * 0.5},
      // A line whose net shear length is negative deducts nothing.
      {"negative net shear", "PLATE", Rows(Group({Line(3, 2, 1.5f), Line(1, 1, 0.2f)}), {}),
       (6 - 1 - 0.5 * hole) * 0.5, (6 - 1) * 0.5, (0.2 - 0.5 * hole) * 0.5, 0.2 * 0.5},
      // Two paths for a channel.
      {"channel", "CHANNEL", Rows(Group({Line(3, 1.5f, 1.5f)}), {}), (6 - 3 - 0.5 * hole) * 0.5, (6 - 3) * 0.5,
       5.78125 * 2 * 0.5, 7.5 * 2 * 0.5},
      // Both ends bolted: the smaller of each area.
      {"both ends", "PLATE", Rows(Group({Line(3, 1.5f, 1.5f)}), Group({Line(2, 1, 1.5f)})),
       (6 - 1.5 - 0.5 * hole) * 0.5, (6 - 1.5) * 0.5, 3.46875 * 0.5, 4.5 * 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Block b = BlockAreas(c.shape, c.rows);
    EXPECT_NEAR(b.Ant, c.Ant, 1e-5);
    EXPECT_NEAR(b.Agt, c.Agt, 1e-5);
    EXPECT_NEAR(b.Anv, c.Anv, 1e-5);
    EXPECT_NEAR(b.Agv, c.Agv, 1e-5);
  }
}

TEST(BlockShear, TwoRowsAtOneEnd) {
  // Row 2's group sets the least gage of the end; both sides' holes and shear lengths add.
  const Block b = BlockAreas("PLATE", Rows(Group({Line(3, 1, 1.5f)}), {}, Group({Line(3, 2, 1.5f)})));
  EXPECT_NEAR(b.Agt, (6 - 2) * 0.5, 1e-5);
  EXPECT_NEAR(b.Ant, (6 - 2 - 0.6875) * 0.5, 1e-5);
  EXPECT_NEAR(b.Anv, 2 * 5.78125 * 0.5, 1e-5);
  EXPECT_NEAR(b.Agv, 2 * 7.5 * 0.5, 1e-5);
}

}  // namespace
}  // namespace resistances_test
