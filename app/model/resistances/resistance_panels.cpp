/*
 * Cuts a section into panels and answers what a run needs for each one: the panel type above,
 * whether the leg splice falls inside, and the face shear. The functions keep no state; only
 * LegSplice carries an elevation from panel to panel, so its panels must be passed in order.
 */
#include "resistance_panels.h"

#include "numeric_helpers.h"
#include "text_helpers.h"

namespace modResistancesCalc {

std::vector<PanelSpan> PanelsOfSection(float bottom, float top, float panelHeight) {
  std::vector<PanelSpan> panels;
  // Written as a negation so that a NaN height is refused too.
  if (!(panelHeight > 0)) return panels;
  float running = bottom;
  while (true) {
    // From 0 to 20 with height 6 the panels end at 6, 12 and 18; the next would end at 24, so 18
    // to 20 stays uncovered.
    const float panelTop = running + panelHeight;
    // a height lost in the precision of the bottom would climb no further
    if (!panels.empty() && (panelTop > top || panelTop <= running)) break;
    panels.push_back({running, panelTop});
    running = panelTop;
  }
  return panels;
}

std::string PanelTypeAbove(float panelHeight, float panelBottom, float sectionTop, std::string_view ownType,
                           const std::optional<std::string>& nextRowType) {
  // True when one more panel would pass the section top by 0.5 or more: with height 5 and top 20,
  // bottom 10 gives 0 and bottom 15 gives 5.
  const bool lastOfSection = 2.0 * panelHeight + panelBottom - sectionTop >= 0.5;
  if (lastOfSection) return nextRowType.value_or("X");
  return FileFunctions::CleanString(std::string(ownType), false);
}

bool LegSplice::Reaches(float panelBottom, float panelTop) {
  // Zero means no splice is pending. Both ends count as inside, and the reset below keeps a splice
  // at 20 from being reported by panel 15 to 20 and again by 20 to 25.
  if (elevation_ == 0 || elevation_ < panelBottom || elevation_ > panelTop) return false;
  elevation_ = 0;
  return true;
}

float FaceShear(std::string_view panelType, float fwTopFeet, float diagonalLength, float horizontalLength,
                float diagonalCr, float diagonalTr, float horizontalCr, float horizontalTr, float unitFactor) {
  constexpr float kUnlimited = 99999;
  const float diagonal = mConstants::Min(diagonalCr, diagonalTr);
  const float horizontal = mConstants::Min(horizontalCr, horizontalTr);
  const float Vd = diagonalLength == 0 || diagonal <= 0
                       ? kUnlimited
                       : static_cast<float>(fwTopFeet * 12.0 * diagonal / diagonalLength);
  const float Vh = horizontalLength == 0 || horizontal <= 0 ? kUnlimited : horizontal;
  const std::string type = FileFunctions::CleanString(std::string(panelType), false);
  // With a 5 ft face, a 100 in diagonal of 10 kips and a horizontal of 4, Vd is 6 and Vh is 4: "X"
  // gives 4 doubled to 8, while "V" ignores the horizontal and gives 12.
  float shear = (type == "X" || type == "S" || type == "Z") ? mConstants::Min(Vd, Vh) * unitFactor : Vd * unitFactor;
  if (type == "V" || type == "X" || type == "A") shear *= 2;
  return shear;
}

}  // namespace modResistancesCalc
