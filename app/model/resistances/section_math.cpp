/*
 * Turns computed areas and moments into the stored section record, in single precision. Radii come
 * from the unrounded double values, and the smallest is picked from the stored ones.
 */
#include "section_math.h"

#include "array_helpers.h"
#include "numeric_helpers.h"
#include "vb_rules.h"

#include <vector>

namespace modResistancesCalc {

double Radius(double moment, double area) { return General::SquareRoot(VB::Divide(moment, area)); }

float Single(double value) { return VB::CSng(value); }

float SmallestRadius(Prompter& prompter, std::initializer_list<float> radii) {
  return CommonFunctions::FindMinVal(prompter, std::vector<float>(radii));
}

void WriteSection(Prompter& prompter, const SectionMoments& section, SectionProperties& props) {
  props.Area = Single(section.Area);
  props.Ix = Single(section.Ix);
  props.Iy = Single(section.Iy);
  props.I3 = Single(section.I3);
  props.I4 = Single(section.I4);
  // Ix, I3 and I4 belong to one member and are divided by its area, while Iy belongs to the group
  // and takes the group's.
  props.rx = Single(Radius(section.Ix, section.memberArea));
  props.ry = Single(Radius(section.Iy, section.Area));
  props.rz = Single(Radius(section.I3, section.memberArea));
  // A zero r4 must stay out of the minimum, or rmin would become 0.
  if (section.I4 == 0) {
    props.r4 = 0;
    props.rmin = SmallestRadius(prompter, {props.rx, props.ry, props.rz});
  } else {
    props.r4 = Single(Radius(section.I4, section.memberArea));
    props.rmin = SmallestRadius(prompter, {props.rx, props.ry, props.rz, props.r4});
  }
}

}  // namespace modResistancesCalc
