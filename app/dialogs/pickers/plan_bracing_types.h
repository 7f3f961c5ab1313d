// The picker of plan bracing types beside the PLAN BRACING table's type column: the four-leg
// frame's pictures O, M, W, MW and the three-leg frame's O, MW; the frames shown follow the
// tower's number of legs.
#pragma once

#include "picture_picker.h"

#include <cstdint>
#include <string>

extern const PickerSpec kPlanBracingTypesSpec;

// A frame of pictures on the form, in twips.
struct PickerFrame {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::int16_t firstPicture = 0, lastPicture = 0;
  std::int32_t right() const { return left + width; }
};

class dlgPlanBracingTypes : public PicturePicker {
public:
  dlgPlanBracingTypes() : PicturePicker(kPlanBracingTypesSpec) {}

  // Set by the caller before the load: 3, 4, or 0 when the tower's legs are not known.
  std::int16_t nLegs = 0;
  const std::string& braceType() const { return code(); }

  // Three legs: the three-leg frame alone, moved to the four-leg frame's place; four legs: the
  // four-leg frame alone; otherwise both side by side. The width ends at the frame furthest right.
  void Form_Load();
  const PickerFrame& frmPlanBracing4Leg() const { return fourLeg_; }
  const PickerFrame& frmPlanBracing3Leg() const { return threeLeg_; }
  bool FourLegVisible() const { return fourLegVisible_; }
  bool ThreeLegVisible() const { return threeLegVisible_; }
  bool PictureVisible(std::int16_t index) const;
  std::int32_t Width() const { return width_; }

private:
  PickerFrame fourLeg_, threeLeg_;
  bool fourLegVisible_ = true, threeLegVisible_ = true;
  std::int32_t width_ = 0;
};
