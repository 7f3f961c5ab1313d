/*
 * Lays out two frames of pictures and works out, from the leg count, which of them show and how
 * wide the window is. Form_Load takes nLegs as it stands at that moment, and PictureVisible
 * answers from the state it leaves.
 */
#include "plan_bracing_types.h"

namespace {

// The frames as designed: four pictures, then two, each picture 1000 twips wide.
constexpr PickerFrame kFourLegFrame{120, 60, 4080, 1320, 1, 4};
constexpr PickerFrame kThreeLegFrame{4320, 60, 2080, 1320, 5, 6};

}  // namespace

const PickerSpec kPlanBracingTypesSpec{"Plan Bracing Types",
                                       {{1, "O", "O", ""},
                                        {2, "M", "M", ""},
                                        {3, "W", "W", ""},
                                        {4, "MW", "MW", ""},
                                        {5, "O", "O", ""},
                                        {6, "MW", "MW", ""}},
                                       0,
                                       2130, 1620, kThreeLegFrame.right(), 1500};

void dlgPlanBracingTypes::Form_Load() {
  // Both frames are taken from the constants first, so a second load undoes the move made for
  // three legs. The width is read after that move: 2200 for 3 legs, 4200 for 4 and 6400 for any
  // other count.
  fourLeg_ = kFourLegFrame;
  threeLeg_ = kThreeLegFrame;
  fourLegVisible_ = nLegs != 3;
  threeLegVisible_ = nLegs != 4;
  if (nLegs == 3) threeLeg_.left = fourLeg_.left;
  width_ = threeLegVisible_ ? threeLeg_.right() : fourLeg_.right();
}

bool dlgPlanBracingTypes::PictureVisible(std::int16_t index) const {
  const auto in = [index](const PickerFrame& f) { return index >= f.firstPicture && index <= f.lastPicture; };
  // An index without a picture, such as 0 or 7, is never visible.
  return picture(index) && ((fourLegVisible_ && in(fourLeg_)) || (threeLegVisible_ && in(threeLeg_)));
}
