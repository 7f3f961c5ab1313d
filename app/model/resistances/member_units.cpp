/*
 * Multiplies a member's panel, section, material and connection values by fixed factors so that a
 * metric project's figures can go into imperial formulas. The entry function tests the project's
 * units first, then scales the section and material, while its two flags decide whether the panel
 * and the connection rows are scaled as well. Nothing in a record marks it as converted.
 */
#include "member_units.h"

#include "pelmora.h"

#include <array>

namespace {

using namespace modResistancesCalc;

constexpr double kMetreToFeet = 3.2808;
constexpr double kMmToInches = 0.03937;
constexpr double kGPaToKsi = 145.037;
constexpr double kKgM3ToPcf = 0.062428;
constexpr double kMPaToKsi = 0.1450377;

bool IsMetric(const frmPelmora& win) { return win.prjUnits == "M"; }

// Each product is kept as a Single, as the records hold it.
void Scale(float& value, double factor) { value = static_cast<float>(value * factor); }

// The pointers lead into the caller's panel, so scaling through them changes that panel itself.
std::array<float*, 5> PanelLengths(LatticePanelRec& panel) {
  return {&panel.bottomelevation, &panel.topelevation, &panel.fwbottom, &panel.fwTop, &panel.panelheight};
}

void ConvertBoltLines(BoltGroupRec& group) {
  // A group with lineRef 0 counts as having no bolts, and whatever its lines hold stays unscaled.
  if (group.lineRef == 0) return;
  for (BoltLineRec& line : group.lines) {
    for (float* value : {&line.pitch, &line.diameter, &line.boltlength, &line.gage, &line.enddistance,
                         &line.fifthvalue, &line.sixthvalue})
      Scale(*value, kMmToInches);
    Scale(line.fub, kMPaToKsi);
  }
}

}  // namespace

void ConvertMemberDataToImperial(const frmPelmora& win, LatticePanelRec& panel, MaterialTypeRec& section,
                                 MaterialPropRec& material, std::vector<TowerComponentRec>& rows,
                                 bool convertPanel, bool convertRows) {
  if (!IsMetric(win)) return;
  if (convertPanel)
    for (float* value : PanelLengths(panel)) Scale(*value, kMetreToFeet);
  for (float* value : {&section.flange, &section.thickness, &section.vertical, &section.horizontal})
    Scale(*value, kMmToInches);
  // The modulus is in GPa and the strengths in MPa, hence two factors: 200 GPa becomes 29007.4
  // ksi, 350 MPa about 50.76 ksi.
  Scale(material.elasticmodulus, kGPaToKsi);
  Scale(material.unitweight, kKgM3ToPcf);
  Scale(material.fu, kMPaToKsi);
  Scale(material.fy, kMPaToKsi);
  if (!convertRows) return;
  for (TowerComponentRec& row : rows) {
    Scale(row.stitchSpecing, kMmToInches);
    Scale(row.Length, kMetreToFeet);
    Scale(row.lengthoffset, kMetreToFeet);
    for (ConnectionRec* connection : {&row.start, &row.end, &row.crossover}) ConvertBoltLines(connection->bolts);
  }
}
