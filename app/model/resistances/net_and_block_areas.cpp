/*
 * Works out what bolt holes leave of a member's section, once for the left end and once for the
 * right, and keeps the smaller result. Both entry functions fetch the two sides' bolt groups for
 * an end, pass them to a per-end helper that works in double, and narrow the outcome to float. The
 * net area starts from the gross area and deducts holes, while the block shear areas are built up
 * from the bolt lines' pitch, end distance and gage.
 */
#include "net_and_block_areas.h"

#include "connection_ends.h"
#include "error_report.h"
#include "section_math.h"

#include <array>
#include <cmath>

namespace modResistancesCalc {

namespace {

constexpr double kHoleAllowance = 0.0625;

double HoleWidth(const BoltLineRec& line) { return line.diameter + kHoleAllowance; }

// Lines are counted per side and must be under 4 on both for the lower factor under the "C"
// standards; "G", "U" and "H" go by the most bolts in one line instead. Any other standard gets 1,
// no reduction.
double ShearLagFactor(std::string_view standard, int lines1, int lines2, int mostBolts) {
  const bool fewLines = lines1 < 4 && lines2 < 4;
  if (standard == "C") return fewLines ? 0.7 : 0.8;
  if (standard == "C12" || standard == "C18") return fewLines ? 0.75 : 0.9;
  if (standard == "G" || standard == "U" || standard == "H") return mostBolts < 4 ? 0.75 : 0.85;
  return 1;
}

// One hole is deducted per bolt line, whatever its bolt count. For Ag 2, t 0.25 and two lines of
// 0.75 bolts, with end distances 1.5 apart and gages 2.5 apart, the holes take 1.625 * 0.25 and
// the stagger gives back 0.225 * 0.25, so An is 1.65.
double NetAreaAtEnd(std::string_view standard, double Ag, bool angle, double t, const EndGroups& sides) {
  double holes = 0, stagger = 0;
  std::array<int, 2> lineCount{};
  int mostBolts = 0;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const BoltGroupRec& group = *sides[s];
    if (group.lineRef <= 0) continue;
    for (std::size_t i = 0; i < group.lines.size(); ++i) {
      const BoltLineRec& line = group.lines[i];
      if (i + 1 < group.lines.size()) {
        const double sp = std::fabs(double(group.lines[i + 1].enddistance) - line.enddistance);
        const double g = std::fabs(double(group.lines[i + 1].gage) - line.gage);
        // Lines with equal gages would divide by zero here, and lines with equal end distances
        // have no stagger to add.
        if (Single(sp * g) != 0) stagger += sp * sp / (4 * g);
      }
      holes += HoleWidth(line);
      ++lineCount[s];
      if (line.numbolts > mostBolts) mostBolts = line.numbolts;
    }
  }
  double An = Ag - holes * t + stagger * t;
  // Without bolts An is still Ag and no factor applies.
  if (mostBolts > 0 && angle && (sides[0]->lineRef == 0 || sides[1]->lineRef == 0))
    An *= ShearLagFactor(standard, lineCount[0], lineCount[1], mostBolts);
  return An;
}

struct BlockAreas {
  double Ant = 0, Agt = 0, Anv = 0, Agv = 0;
};

BlockAreas BlockAreasAtEnd(double width, double t, double paths, const EndGroups& sides) {
  std::array<double, 2> holes{}, netShear{}, grossShear{};
  double leastGage = 0;
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const BoltGroupRec& group = *sides[s];
    if (group.lineRef <= 0) continue;
    leastGage = 0;
    // A least gage of 0 means none has been taken yet.
    for (const BoltLineRec& line : group.lines)
      if (leastGage == 0 || line.gage < leastGage) leastGage = line.gage;
    // The lines sharing the longest net shear path deduct half a hole for the first, a whole one
    // for each further.
    double longest = 0;
    for (const BoltLineRec& line : group.lines) {
      const double bolts = line.numbolts, hole = HoleWidth(line);
      grossShear[s] = line.pitch * (bolts - 1) + line.enddistance;
      netShear[s] = grossShear[s] - (bolts - 0.5) * hole;
      if (netShear[s] < longest) continue;
      // A longer path starts the hole sum afresh; one of equal length adds to it.
      if (netShear[s] > longest) holes[s] = 0, longest = netShear[s];
      holes[s] += holes[s] == 0 ? hole / 2 : hole;
    }
  }
  // All four areas at 0 mark an end without holes for the choice between the ends.
  if (holes[0] <= 0 && holes[1] <= 0) return {};
  // With a width of 4 and a least gage of 1.5, one path leaves 2.5 in tension and two paths leave
  // 1.
  const double tensionWidth = width - paths * leastGage;
  return {.Ant = (tensionWidth - (holes[0] + holes[1])) * t,
          .Agt = tensionWidth * t,
          .Anv = (netShear[0] + netShear[1]) * paths * t,
          .Agv = (grossShear[0] + grossShear[1]) * paths * t};
}

}  // namespace

void MemberNetArea(Prompter& prompter, std::string_view standard, float Ag, std::string_view shapeName,
                   const MaterialTypeRec& section, const std::vector<TowerComponentRec>& rows, float& Ane) {
  Ane = Ag;
  Trapped(prompter, "MemberNetArea", kModule, [&] {
    const bool angle = ShapeKey(shapeName) == "ANGLE";
    Ane = Single(NetAreaAtEnd(standard, Ag, angle, section.thickness, BoltGroupsAtEnd(rows, true)));
    const float right = Single(NetAreaAtEnd(standard, Ag, angle, section.thickness, BoltGroupsAtEnd(rows, false)));
    if (right < Ane) Ane = right;
  });
}

void CalcBlockNetArea(Prompter& prompter, std::string_view shapeName, const MaterialTypeRec& section,
                      const std::vector<TowerComponentRec>& rows, float& Ant, float& Agt, float& Anv, float& Agv) {
  Trapped(prompter, "CalcBlockNetArea", kModule, [&] {
    const std::string shape = ShapeKey(shapeName);
    const double paths = shape == "CHANNEL" || shape == "WIDE FLANGE" ? 2 : 1;
    const BlockAreas left = BlockAreasAtEnd(section.vertical, section.thickness, paths, BoltGroupsAtEnd(rows, true));
    const BlockAreas right = BlockAreasAtEnd(section.vertical, section.thickness, paths, BoltGroupsAtEnd(rows, false));
    // Each area is chosen on its own, so the four can come from different ends. They stay in
    // locals until all the choices are made.
    const float ant = GoverningEnd(prompter, left.Ant, right.Ant), agt = GoverningEnd(prompter, left.Agt, right.Agt);
    const float anv = GoverningEnd(prompter, left.Anv, right.Anv), agv = GoverningEnd(prompter, left.Agv, right.Agv);
    Ant = ant, Agt = agt, Anv = anv, Agv = agv;
  });
}

}  // namespace modResistancesCalc
