/*
 * Turns the bolt groups and section of a member into the resistances of its bolted ends. Bearing
 * and bolt shear are summed over the bolt lines of one end at a time, and the two ends are then
 * compared; the tension at the connection works from areas that the caller must have computed
 * first. The standard's code picks the formula in each of these, and a code that no branch matches
 * gives 0. Nothing is kept between calls.
 */
#include "connection_resistances.h"

#include "array_helpers.h"
#include "connection_ends.h"
#include "error_report.h"
#include "numeric_helpers.h"
#include "section_math.h"
#include "vb_rules.h"

#include <algorithm>

namespace modResistancesCalc {

namespace {


// The yield stress up to which the CSA block shear takes the mean of Fy and Fu.
constexpr float kBlockShearMeanStressLimit = 70.34f;

// Under "H" the joint-length factor of a line: 1.0 for a joint below 16 in, 0.9 up to 38 in and
// 0.75 from there. A joint of exactly 16 in takes the lower 0.9.
constexpr double kShortJoint = 16, kLongJoint = 38;
double JointLengthFactor(double joint) {
  if (joint < kShortJoint) return 1.0;
  return joint < kLongJoint ? 0.9 : 0.75;
}

// The bearing sums of one end: each line's first bolt toward the end (A) and away from it (C),
// and the further bolts (B).
struct Bearing {
  double towardEnd = 0, awayFromEnd = 0, further = 0;
};

// "C" (phi 0.9, limit 1.8 d) and the TIA codes (0.96, 1.92 d): the first bolt toward the end
// limited by its distance to the end, the further bolts by their pitch.
void AddLimitedBearing(Bearing& b, const BoltLineRec& line, double tnFu, double phi, double edgeLength) {
  const double d = line.diameter, n = line.numbolts, p = line.pitch;
  // The cap is reached at an edge length of 2 d: with phi 0.9, d 1 and tnFu 10 it is 18, while an
  // edge length of 1.5 gives 13.5.
  const double full = 2 * phi * d * tnFu;
  b.towardEnd += std::min(phi * edgeLength * tnFu, full);
  b.awayFromEnd += full;
  if (p <= 0 || n <= 1)
    b.further = 0;
  else
    b.further += std::min(phi * (p - d / 2) * (n - 1) * tnFu, full * (n - 1));
}

Bearing BearingAtEnd(std::string_view standard, double tnFu, const EndGroups& sides) {
  Bearing b;
  ForEachBoltLine(sides, [&](const BoltLineRec& line) {
    const double d = line.diameter, e = line.enddistance;
    if (standard == "C") {
      AddLimitedBearing(b, line, tnFu, 0.9, e);
    } else if (standard == "C12" || standard == "C18") {
      // The resistance of one bolt; the lower factor applies whenever the two group values differ.
      const double br = (line.fifthvalue == line.sixthvalue ? 2.4 : 1.92) * tnFu * d;
      const double ratio = VB::Divide(e, d);
      // Below 1.5 d the first bolt loses resistance in proportion: an end distance of 1 d gives
      // two thirds of br. At exactly 1.5 d both branches agree.
      b.towardEnd += ratio < 1.5 ? br * ratio / 1.5 : br;
      b.awayFromEnd += br;
      b.further += br * (line.numbolts - 1);
    } else if (IsTia(standard)) {
      // The edge length comes to e - d/4: 1.25 in for a 1 in bolt at 1.5 in.
      AddLimitedBearing(b, line, tnFu, 0.96, e - d / 2 + d / 4);
    }
  });
  return b;
}

double BoltShearAtEnd(Prompter& prompter, std::string_view standard, const MaterialTypeRec& section,
                      const EndGroups& sides) {
  const double elements = section.numofelements;
  double v = 0;
  ForEachBoltLine(sides, [&](const BoltLineRec& line) {
    const double d = line.diameter, n = line.numbolts, Fub = line.fub;
    const double Ab = d * d * kPi / 4;
    // Threads are in the shear plane when the plain shank is shorter than the elements together: a
    // shank of 0.25 in against two elements of 0.1875 in (0.375 in) is. Equal lengths count as out
    // of the plane.
    const bool threadsInPlane = CalcBoltUnThreadedLength(prompter, line.diameter, line.boltlength) <
                                Single(elements * section.thickness);
    if (IsCsa(standard)) {
      // Per bolt and element this is 0.336 Ab Fub with threads in the plane and 0.48 without.
      v += 0.8 * elements * n * Ab * Fub * 0.6 * (threadsInPlane ? 0.7 : 1.0);
    } else if (standard == "G" || standard == "U") {
      v += n * 0.75 * Ab * Fub * elements * (threadsInPlane ? 0.45 : 0.55);
    } else if (standard == "H") {
      // The joint runs from the first to the last bolt: 5 bolts at 3 in make 12 in (factor 1.0), 7
      // make 18 in (0.9), and a single bolt makes 0.
      const double kL = JointLengthFactor(double(line.pitch) * (n - 1));
      v += Fub * kL * 0.75 * Ab * 0.625 * n * (threadsInPlane ? 0.8 : 1.0);
    }
  });
  return v > 0 ? v : 0;
}

}  // namespace

float CalcBoltUnThreadedLength(Prompter& prompter, float d, float L) {
  float length = 0;
  Trapped(prompter, "CalcBoltUnThreadedLength", kModule, [&] {
    // A 0.75 in bolt 2 in long has 1.75 in of thread and so 0.25 in of shank.
    const double thread = 2.0 * d + (L <= 6 ? 0.25 : 0.5);
    length = Single(L - thread);
  });
  return length;
}

float CalcConnectTr(Prompter& prompter, std::string_view standard, const std::vector<TowerComponentRec>& rows,
                    std::string_view shapeName, const MaterialTypeRec& section, const MaterialPropRec& material,
                    float Ant, float Agt, float Anv, float Agv, float Ane, float& Trm, float& BS, float& T_O) {
  float Trc = 0;
  Trapped(prompter, "CalcConnectTr", kModule, [&] {
    const double Fu = material.fu, Fy = material.fy;
    // A count of 0 is taken as one element, so the resistance does not vanish for want of a count.
    const double elements = section.numofelements > 1 ? section.numofelements : 1;
    if (standard == "C18" || standard == "C12") {
      Trm = Single(0.765 * Ane * Fu);
      // A channel or angle bolted on one row only at its left end carries its block in part.
      double Ut = 1.0;
      const std::string shape = ShapeKey(shapeName);
      // Ut stays 1.0 only when both rows are bolted at the start. A missing row raises error 9
      // here, when Trm is already written.
      if ((shape == "CHANNEL" || shape == "ANGLE") &&
          !(ConnectionRow(rows, 1).start.bolts.lineRef > 0 && ConnectionRow(rows, 2).start.bolts.lineRef > 0))
        Ut = 0.75;
      // Fy 36 and Fu 58 give a shear stress of 47; above the limit Fy is used alone.
      const double shearStress = Fy <= kBlockShearMeanStressLimit ? (Fy + Fu) / 2 : Fy;
      BS = Single(0.765 * (Ut * Ant * Fu + 0.6 * Agv * shearStress));
      T_O = Single(0.45 * Agv * Fu);
      // The values were rounded to single for one element and are rounded again after scaling; a
      // single step could change the last digit.
      Trm = Single(Trm * elements);
      BS = Single(BS * elements);
      T_O = Single(T_O * elements);
      Trc = CommonFunctions::FindMinVal(prompter, std::vector<float>{Trm, BS, T_O});
    } else if (standard == "C") {
      Trc = Single(2 * 0.459 * Anv * Fu * elements);
    } else if (IsTia(standard)) {
      const float netShear = Single(0.6 * Fu * Anv), netTension = Single(Fu * Ant);
      // The larger net term is kept and the other path yields on its gross area. With Fy 36, Fu
      // 58, Anv 2, Ant 1 and Agt 1.25, net shear 69.6 exceeds net tension 58, so this is 45 + 69.6
      // = 114.6, below the net sum of 127.6.
      const double other = netShear > netTension ? Fy * Agt + netShear : 0.6 * Fy * Agv + netTension;
      Trm = Single(0.75 * std::min(double(netShear) + netTension, other) * elements);
      Trc = Trm;
    }
  });
  return Trc;
}

void CalcBrBolts(Prompter& prompter, std::string_view standard, const MaterialTypeRec& section,
                 const MaterialPropRec& material, const std::vector<TowerComponentRec>& rows, float& Brc, float& Brt) {
  Trapped(prompter, "CalcBrBolts", kModule, [&] {
    // Thickness and Fu are those of the part passed in, so the driver calls this once for the
    // member and once for the part it connects to.
    const double tnFu = double(section.thickness) * section.numofelements * material.fu;
    const Bearing left = BearingAtEnd(standard, tnFu, BoltGroupsAtEnd(rows, true));
    const Bearing right = BearingAtEnd(standard, tnFu, BoltGroupsAtEnd(rows, false));
    // In tension the bolts press toward the member's end, so the end distance counts; in
    // compression they press away from it.
    const float tension = GoverningEnd(prompter, left.towardEnd + left.further, right.towardEnd + right.further);
    const float compression =
        GoverningEnd(prompter, left.awayFromEnd + left.further, right.awayFromEnd + right.further);
    // Written only after both ends are done, so a failure changes neither output.
    Brt = tension;
    Brc = compression;
  });
}

float CalcVr(Prompter& prompter, std::string_view standard, const MaterialTypeRec& section,
             const std::vector<TowerComponentRec>& rows) {
  float vr = 0;
  Trapped(prompter, "CalcVr", kModule, [&] {
    const double left = BoltShearAtEnd(prompter, standard, section, BoltGroupsAtEnd(rows, true));
    const double right = BoltShearAtEnd(prompter, standard, section, BoltGroupsAtEnd(rows, false));
    vr = GoverningEnd(prompter, left, right);
  });
  return vr;
}

}  // namespace modResistancesCalc
