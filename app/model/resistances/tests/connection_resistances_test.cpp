// Connection tension, bolt bearing and bolt shear of bolted member ends.
#include "connection_resistances.h"
#include "tests/section_expect.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

constexpr double kPiDigits = 3.14159265358979;

// A line of n bolts of diameter d and length L (Fub 120 ksi) at pitch p and end distance e.
BoltLineRec BoltsOf(std::int32_t n, float p, float e, float d = 0.75f, float L = 2.5f, float fifth = 0, float sixth = 0) {
  return {.lineId = 1, .numbolts = n, .pitch = p, .diameter = d, .boltlength = L, .fub = 120, .gage = 1.5f,
          .enddistance = e, .fifthvalue = fifth, .sixthvalue = sixth};
}

// Row 1 bolted at its left connection with the lines (and at its right one when given); row 2
// at its left connection when bolted2 is set.
std::vector<TowerComponentRec> BoltedRows(std::vector<BoltLineRec> left, std::vector<BoltLineRec> right = {},
                                    bool bolted2 = false) {
  std::vector<TowerComponentRec> rows(2);
  rows[0].start.bolts = {.groupId = 1, .lineRef = left.empty() ? 0 : 1, .lines = std::move(left)};
  rows[0].end.bolts = {.groupId = 2, .lineRef = right.empty() ? 0 : 1, .lines = std::move(right)};
  if (bolted2) rows[1].start.bolts = {.groupId = 3, .lineRef = 1, .lines = {BoltsOf(2, 3, 1.5f)}};
  return rows;
}

// The member's material: its element count (single or double angle) and thickness.
MaterialTypeRec MaterialOf(std::int32_t elements, float t) { return {.numofelements = elements, .thickness = t}; }

TEST(BoltUnthreadedLength, ThreadOfTwoDiametersAndAnAllowance) {
  ScriptedPrompter prompter;
  const struct {
    float L;
    double thread;
  } cases[] = {{2.5f, 1.75}, {6, 1.75}, {6.5f, 2.0}};
  for (const auto& c : cases) EXPECT_NEAR(CalcBoltUnThreadedLength(prompter, 0.75f, c.L), c.L - c.thread, 1e-6) << c.L;
  EXPECT_LT(CalcBoltUnThreadedLength(prompter, 1, 2), 0);  // threaded over its whole length
}

TEST(BoltShear, ByStandardAndThreads) {
  const double Ab = 0.75 * 0.75 * kPiDigits / 4;
  const struct {
    const char* what;
    const char* standard;
    MaterialTypeRec section;
    std::vector<TowerComponentRec> rows;
    double want;
  } cases[] = {
      // Unthreaded 0.75 in against t 0.25: threads outside the shear plane.
      {"G, single angle", "G", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(2, 3, 1.5f)}), 2 * 0.75 * 0.55 * 120 * Ab},
      {"U, double angle through 1 in", "U", MaterialOf(2, 0.5f), BoltedRows({BoltsOf(2, 3, 1.5f)}),
       2 * 0.75 * Ab * 120 * 2 * 0.45},
      {"C12", "C12", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(2, 3, 1.5f)}), 0.8 * 2 * Ab * 120 * 0.6},
      {"C18, threads in the plane", "C18", MaterialOf(2, 0.5f), BoltedRows({BoltsOf(2, 3, 1.5f)}),
       0.8 * 2 * 2 * Ab * 120 * 0.6 * 0.7},
      // "H": the joint-length factor of Lj = p (n - 1); the elements do not enter.
      {"H, Lj 6", "H", MaterialOf(2, 0.25f), BoltedRows({BoltsOf(3, 3, 1.5f)}), 120 * 1.0 * 0.75 * Ab * 0.625 * 3},
      {"H, Lj 16", "H", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(5, 4, 1.5f)}), 120 * 0.9 * 0.75 * Ab * 0.625 * 5},
      {"H, Lj 21", "H", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(8, 3, 1.5f)}), 120 * 0.9 * 0.75 * Ab * 0.625 * 8},
      {"H, Lj 39", "H", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(14, 3, 1.5f)}), 120 * 0.75 * 0.75 * Ab * 0.625 * 14},
      {"H, threads in the plane", "H", MaterialOf(1, 1), BoltedRows({BoltsOf(3, 3, 1.5f)}), 120 * 0.75 * Ab * 0.625 * 3 * 0.8},
      // The smaller end governs; an unbolted end takes the other's.
      {"both ends", "G", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(3, 3, 1.5f)}, {BoltsOf(2, 3, 1.5f)}),
       2 * 0.75 * 0.55 * 120 * Ab},
      {"no bolts", "G", MaterialOf(1, 0.25f), BoltedRows({}), 0},
      {"other standard", "A", MaterialOf(1, 0.25f), BoltedRows({BoltsOf(2, 3, 1.5f)}), 0},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    EXPECT_NEAR(CalcVr(prompter, c.standard, c.section, c.rows), c.want, 1e-3) << c.what;
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(BoltBearing, TensionAndCompression) {
  // t 0.25, one element, Fu 65: t nEl Fu = 16.25; bolts 3/4 in.
  const double tnFu = 16.25, d = 0.75;
  const struct {
    const char* what;
    const char* standard;
    std::vector<TowerComponentRec> rows;
    double Brt, Brc;
  } cases[] = {
      // "C12": Br = 2.4 t d Fu; e/d = 1.2 gives the first bolt 1.2 / 1.5 of it in tension.
      {"C12, e/d 1.2", "C12", BoltedRows({BoltsOf(1, 3, 0.9f)}), 2.4 * d * tnFu * 0.8, 2.4 * d * tnFu},
      {"C18, group values differ", "C18", BoltedRows({BoltsOf(2, 3, 1.5f, d, 2.5f, 1, 2)}), 2 * 1.92 * d * tnFu,
       2 * 1.92 * d * tnFu},
      // "C": first bolt 0.9 e t Fu up to 1.8 d t Fu; further bolts 0.9 (p - d/2) up to 1.8 d each.
      {"C, one line", "C", BoltedRows({BoltsOf(3, 3, 1)}), 0.9 * tnFu + 2 * 1.8 * d * tnFu, 1.8 * d * tnFu * 3},
      {"C, a second line of one bolt", "C", BoltedRows({BoltsOf(3, 3, 1), BoltsOf(1, 3, 1)}), 2 * 0.9 * tnFu,
       2 * 1.8 * d * tnFu},
      {"G, a second line of one bolt", "G", BoltedRows({BoltsOf(3, 3, 1), BoltsOf(1, 3, 1)}),
       2 * 0.96 * (1 - d / 2 + d / 4) * tnFu, 2 * 1.92 * d * tnFu},
      {"G, close pitch", "G", BoltedRows({BoltsOf(2, 1, 3)}), 1.92 * d * tnFu + 0.96 * (1 - d / 2) * tnFu,
       1.92 * d * tnFu + 0.96 * (1 - d / 2) * tnFu},
      {"left end only", "H", BoltedRows({BoltsOf(1, 3, 3)}), 1.92 * d * tnFu, 1.92 * d * tnFu},
      {"other standard", "A", BoltedRows({BoltsOf(2, 3, 1.5f)}), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    float Brc = -1, Brt = -1;
    CalcBrBolts(prompter, c.standard, MaterialOf(1, 0.25f), MaterialPropRec{.fu = 65, .fy = 50}, c.rows, Brc, Brt);
    EXPECT_NEAR(Brt, c.Brt, 1e-3);
    EXPECT_NEAR(Brc, c.Brc, 1e-3);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(BoltBearing, AZeroDiameterUnderCsaIsTrapped) {
  ScriptedPrompter prompter;
  float Brc = 7, Brt = 8;
  CalcBrBolts(prompter, "C12", MaterialOf(1, 0.25f), MaterialPropRec{.fu = 65}, BoltedRows({BoltsOf(2, 3, 1.5f, 0)}), Brc, Brt);
  EXPECT_EQ(Brc, 7);
  EXPECT_EQ(Brt, 8);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 11 (Division by zero) in procedure CalcBrBolts of Module modResistancesCalc"});
}

struct ConnectionCase {
  const char* what;
  const char* standard;
  const char* shape;
  std::int32_t elements;
  float Fy;
  bool bothRows;
  float Ant, Agt, Anv, Agv;
  double Trc;
  double Trm, BS, T_O;  // < 0: not written
};

TEST(ConnectionTension, ByStandard) {
  // Fu 65, Ane 1.2.
  const ConnectionCase cases[] = {
      // Trm 0.765 Ane Fu = 59.67; BS 0.765 (Ut Ant Fu + 0.6 Agv (Fy + Fu)/2) up to Fy 70.34, else with
      // Fy; T_O 0.45 Agv Fu = 58.5.
      {"C18, Fy 70", "C18", "ANGLE", 1, 70, true, 1, 0, 0, 2, 58.5, 59.67, 0.765 * (65 + 0.6 * 2 * 67.5), 58.5},
      {"C18, Fy 80", "C18", "ANGLE", 1, 80, true, 1, 0, 0, 2, 58.5, 59.67, 0.765 * (65 + 0.6 * 2 * 80), 58.5},
      {"C12, one row bolted", "C12", "ANGLE", 1, 70, false, 1, 0, 0, 0.5f, 14.625, 59.67,
       0.765 * (0.75 * 65 + 0.6 * 0.5 * 67.5), 14.625},
      {"C12, plate", "C12", "PLATE", 1, 70, false, 1, 0, 0, 0.5f, 14.625, 59.67, 0.765 * (65 + 0.6 * 0.5 * 67.5),
       14.625},
      {"C18, double angle", "C18", "ANGLE", 2, 70, true, 1, 0, 0, 2, 117, 119.34, 2 * 0.765 * (65 + 0.6 * 2 * 67.5),
       117},
      {"C", "C", "ANGLE", 1, 50, true, 1, 0, 1.5f, 2, 2 * 0.459 * 1.5 * 65, -1, -1, -1},
      {"C, double angle", "C", "ANGLE", 2, 50, true, 1, 0, 1.5f, 2, 2 * 2 * 0.459 * 1.5 * 65, -1, -1, -1},
      // 0.6 Fu Anv = 78 above Fu Ant = 65: the smaller of 143 and Fy Agt + 78.
      {"G, shear path", "G", "ANGLE", 1, 36, true, 1, 1.5f, 2, 3, 0.75 * 132, 0.75 * 132, -1, -1},
      // Equal: the second candidate is 0.6 Fy Agv + Fu Ant.
      {"G, equal paths", "U", "ANGLE", 1, 36, true, 1.2f, 1.5f, 2, 3, 0.75 * 142.8, 0.75 * 142.8, -1, -1},
      {"H, double angle", "H", "ANGLE", 2, 36, true, 1, 1.5f, 2, 3, 2 * 0.75 * 132, 2 * 0.75 * 132, -1, -1},
      {"other standard", "A", "ANGLE", 1, 36, true, 1, 1.5f, 2, 3, 0, -1, -1, -1},
  };
  for (const ConnectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    float Trm = -1, BS = -1, T_O = -1;
    const float Trc = CalcConnectTr(prompter, c.standard, BoltedRows({BoltsOf(2, 3, 1.5f)}, {}, c.bothRows), c.shape,
                                    MaterialOf(c.elements, 0.25f), MaterialPropRec{.fu = 65, .fy = c.Fy}, c.Ant, c.Agt,
                                    c.Anv, c.Agv, 1.2f, Trm, BS, T_O);
    EXPECT_NEAR(Trc, c.Trc, 1e-3);
    EXPECT_NEAR(Trm, c.Trm, 1e-3);
    EXPECT_NEAR(BS, c.BS, 1e-3);
    EXPECT_NEAR(T_O, c.T_O, 1e-3);
    EXPECT_TRUE(prompter.texts().empty());
  }
}

TEST(ConnectionTension, NoBoltGroupsGiveNothing) {
  for (const char* standard : {"C", "C12", "C18", "G", "U", "H"}) {
    ScriptedPrompter prompter;
    float Trm = 0, BS = 0, T_O = 0;
    EXPECT_EQ(CalcConnectTr(prompter, standard, BoltedRows({}), "ANGLE", MaterialOf(1, 0.25f),
                            MaterialPropRec{.fu = 65, .fy = 50}, 0, 0, 0, 0, 1.44f, Trm, BS, T_O),
              0)
        << standard;
  }
}

}  // namespace
}  // namespace resistances_test
