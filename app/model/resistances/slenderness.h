// The slenderness side of a member check: the member lengths of a panel, the slenderness ratio
// L/r with its part lengths, and the effective slenderness ratio KL/r by the end-restraint
// formula of the member. Lengths in inches (the panel's geometry in feet).
#pragma once

#include "member_records.h"
#include "prompter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace modResistancesCalc {

// Member kinds.
enum MemberKind : std::int32_t { kLeg = 1, kDiagonal = 2, kHorizontal = 3, kInternalBracing = 4, kLapSplice = 5 };

// The member lengths of one panel.
struct MemberLengths {
  float LegLength = 0;
  float DiagonalLength = 0;
  float HorizontalLength = 0;
  float InternalLength = 0;
  float LapSpliceLength = 0;  // set by the driver
};

// What the effective slenderness needs of the slenderness ratio; zero before the calls.
struct SlendernessDetail {
  float ComponentRadius = 0;  // rmin of one component of a built-up member
  float RadiusY = 0;          // ry of the whole member
  float StitchSpacing = 0;
  float FullLength = 0;  // the full member length used for L/r
};

// The leg, diagonal, horizontal and internal bracing lengths of the panel; false after the message
// "Panal height is = 0" or "Unknown panel type at elevations: ...", with no length written.
bool CalcMemLength(Prompter& prompter, const LatticePanelRec& panel, MemberLengths& lengths);

// L/r of a member of the kind, with L1 and L2 (kinds 2 to 4) the part lengths checked; the upper
// panel type counts for horizontals, hasHorizontal for legs. 0 after a failure.
float CalcLoverR(Prompter& prompter, std::string_view standard, const LatticePanelRec& panel,
                 std::string_view shapeClass, const MaterialTypeRec& memberType, const MemberLengths& lengths,
                 float stitchSpacing, float rx, float ry, float rmin, std::int32_t kind,
                 std::string_view upperPanelType, bool hasHorizontal, float& L1, float& L2, SlendernessDetail& detail);

// KL/r of a member of slenderness LoverR, with the formula case used (legs and lap splices leave
// it as it was); nothing after a failure. rows are the member's connection rows (empty for none).
std::optional<float> CalcKLoverR(Prompter& prompter, std::string_view standard, float LoverR,
                                 const std::vector<TowerComponentRec>& rows, const LatticePanelRec& panel,
                                 std::string_view shapeClass, const MaterialTypeRec& memberType, std::int32_t kind,
                                 const SlendernessDetail& detail, std::int16_t& formula);

// Whether a shape class (upper case) is one of the flat-walled shapes.
bool IsFlatWalled(std::string_view shapeClass);

}  // namespace modResistancesCalc
