/*
 * Turns a member's shape name and dimensions into a library name and size texts through one chain
 * of exact, case-sensitive name tests. Angles are described by their legs, rounds and pipes by one
 * diameter, and channels and hollow sections by their width. Two small formatters write the
 * numbers, one as rounded decimals and one as fractions.
 */
#include "shape_designation.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace modExportToTsTower {
namespace {

constexpr float kMmPerInch = 25.4f;

// Hundredths of a millimetre: whole sizes read as the format's whole millimetres, and a size of an
// imperial section (44.45 for 1 3/4 in) comes back as it was.
std::string Mm(float x) { return VB::CStr(std::floor(static_cast<double>(x) * 100 + 0.5) / 100); }
std::string Inches(float x) { return VB::Trim(CommonFunctions::FormatFraction(x, 64, false)); }

}  // namespace

void GetTsTowerShapeDesignation(const std::string& shapeName, const CommonFunctions::MaterialType& material,
                                bool bent, std::int16_t legCount, TsTowerShape& shape) {
  const float v = material.VertDim, w = material.HorDim, t = material.Thickness;
  // Puts the longer leg in a and the shorter in b: 50 high by 75 wide gives a = 75 and b = 50. The
  // diameter d is the width, and the height stands in only when the width is not positive.
  const float a = v >= w ? v : w, b = v >= w ? w : v, d = w > 0 ? w : v;
  if (shapeName == "ANGLE") {
    // The bent flag counts only with three legs; with another leg count the angle gets the plain L
    // names.
    if (bent && legCount == 3) {
      shape.library = "AmericanBentAngles";
      shape.metric = "V" + Mm(a) + "x" + Mm(v) + "x" + Mm(t);
      shape.imperial = "V" + Inches(a / kMmPerInch) + "x" + Inches(b / kMmPerInch) + "x" + Inches(t / kMmPerInch);
    } else {
      // The floats are compared exactly, so legs that differ in the last bit count as unequal.
      shape.library = v == w ? "AmericanEqualAngles" : "AmericanUnequalAngles";
      shape.metric = "L" + Mm(a) + "x" + Mm(b) + "x" + Mm(t);
      shape.imperial = "L" + Inches(a / kMmPerInch) + "x" + Inches(b / kMmPerInch) + "x" + Inches(t / kMmPerInch);
    }
  } else if (shapeName == "SOLID ROUND") {
    shape.library = "AmericanSolidRounds";
    shape.metric = "SR " + Mm(d);
    shape.imperial = "SR " + Inches(d / kMmPerInch);
  } else if (shapeName == "PIPE" || shapeName == "TUBE") {
    shape.library = "AmericanPipes";
    shape.metric = "PIPE " + Mm(d) + "x" + Mm(t);
    shape.imperial = "PIPE " + Inches(d) + "x" + Inches(t);
  } else if (shapeName == "CHANNEL") {
    shape.library = "AmericanChannels";
    shape.metric = "C" + Mm(w) + "x" + Mm(t);
    shape.imperial = "C" + Inches(w) + "x" + Inches(t);
  } else if (shapeName == "WIDE FLANGE") {
    shape.library = "AmericanChannels";
  } else if (shapeName == "HOLLOW SECTION") {
    shape.library = "AmericanHSSSquare";
    shape.metric = "HSS " + Mm(w) + "x" + Mm(t);
    shape.imperial = "HSS " + Inches(w) + "x" + Inches(t);
  }
}

}  // namespace modExportToTsTower
