// The panel walk of a resistance run: a "LATTICE PANEL GEOMETRY" section cut into panels, the
// panel type above each panel, the leg splice a tower component sets, and the face shear of a
// panel of a mast. Values in the project's length units unless said otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modResistancesCalc {

struct PanelSpan {
  float bottom = 0, top = 0;
};

// Panels of the height from the bottom upwards: the first always (it may reach above the top),
// each further one while it ends at the top or below. None for a height of 0 or less, which never
// climbs.
std::vector<PanelSpan> PanelsOfSection(float bottom, float top, float panelHeight);

// The panel type above a panel: for the last panel of its section the next row's type as written
// ("X" after the last row), else the section's own type, trimmed.
std::string PanelTypeAbove(float panelHeight, float panelBottom, float sectionTop, std::string_view ownType,
                           const std::optional<std::string>& nextRowType);

// The splice elevation of the leg's tower component: set from the first panel of the component,
// reached by the panel that holds it, after which the next component panel sets it anew.
class LegSplice {
public:
  void Start(float panelBottom, float componentLength) {
    if (elevation_ == 0) elevation_ = panelBottom + componentLength;
  }
  // True when the panel holds the splice, which is then used up.
  bool Reaches(float panelBottom, float panelTop);

private:
  float elevation_ = 0;
};

// The face shear of a panel (kips × unitFactor) from the diagonal's and the horizontal's
// resistances, the diagonal and horizontal lengths (in) and the top face width (ft); 99999 stands
// for a member that does not limit it.
float FaceShear(std::string_view panelType, float fwTopFeet, float diagonalLength, float horizontalLength,
                float diagonalCr, float diagonalTr, float horizontalCr, float horizontalTr, float unitFactor);

}  // namespace modResistancesCalc
