// Positions on a RISA lattice tower: the face width at an elevation, the program's face and leg
// azimuths, and the plan point and face position of an object given by face and offsets.
#pragma once

#include "model_collection.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Prompter;
class clsMastGeometry;

namespace modReadRisaInput {

// The elevations and face widths of the panels, in their order (from the top down), made once for
// the many elevations a section asks about: when each panel lies below the one before it, the
// panel holding an elevation is found by halving, else panel by panel.
class PanelWidths {
public:
  struct Panel {
    float bottom, top, fwBottom, fwTop;
  };

  PanelWidths() = default;
  explicit PanelWidths(const ModelCollection<clsMastGeometry>& panels);

  // The first panel from the top that holds the elevation; nullptr for none.
  const Panel* holding(float elevation) const;
  const std::vector<Panel>& panels() const { return panels_; }

private:
  std::vector<Panel> panels_;
  bool stacked_ = true;  // every panel's bottom at or above its top, and at or above the next one's top
};

// The face width of the panels (from the top down) at an elevation: interpolated in the panel
// holding it (the upper one on a boundary), the top width above them, the bottom width below;
// 0 without panels, and 0 after the standard message when a panel has no height.
float GetFWFromRisaMG(Prompter& prompter, const PanelWidths& panels, float elevation);

// "FACE", "LEG", "LEGORIENTATION" or "FACEORIENTATION" of a face or leg index from 0, in degrees;
// 0 for another leg count, index or kind (kinds compare with case).
float RisaFaceLegToTorvale(int16_t legs, int16_t index, std::string_view kind);

// The plan point (feet, azimuth clockwise from +y) of a face index, an outward offset distance, a
// lateral offset and an offset kind on a tower of n legs and face width w.
void XYfromRisaOffset(int16_t face, float distance, float lateral, std::string_view kind, int16_t legs,
                      float faceWidth, float& X, float& Y);

// The polar and face/leg position of a dish or tower load.
struct RisaPosition {
  float azimuth = 0, distance = 0;
  float faceAzimuth = 0, faceOffset = 0, legAzimuth = 0, legOffset = 0;
};
// Offsets in inches as the input gives them; the face width is taken at the elevation.
RisaPosition RisaPositionOf(Prompter& prompter, const PanelWidths& panels, int16_t legs,
                            float elevation, int16_t face, float offsetInches, float lateralInches,
                            std::string_view kind);

}  // namespace modReadRisaInput
