#include "shape_designation.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace modExportToTsTower {
namespace {

constexpr float kMmPerInch = 25.4f;

std::string WholeMm(float x) { return VB::CStr(static_cast<long long>(std::floor(static_cast<double>(x) + 0.5))); }
std::string Inches(float x) { return VB::Trim(CommonFunctions::FormatFraction(x, 64, false)); }

}  // namespace

void GetTsTowerShapeDesignation(const std::string& shapeName, const CommonFunctions::MaterialType& material,
                                bool bent, std::int16_t legCount, TsTowerShape& shape) {
  const float v = material.VertDim, w = material.HorDim, t = material.Thickness;
  const float a = v >= w ? v : w, b = v >= w ? w : v, d = w > 0 ? w : v;
  if (shapeName == "ANGLE") {
    if (bent && legCount == 3) {
      shape.library = "AmericanBentAngles";
      shape.metric = "V" + WholeMm(a) + "x" + WholeMm(v) + "x" + WholeMm(t);
      shape.imperial = "V" + Inches(a / kMmPerInch) + "x" + Inches(b / kMmPerInch) + "x" + Inches(t / kMmPerInch);
    } else {
      shape.library = v == w ? "AmericanEqualAngles" : "AmericanUnequalAngles";
      shape.metric = "L" + WholeMm(a) + "x" + WholeMm(b) + "x" + WholeMm(t);
      shape.imperial = "L" + Inches(a / kMmPerInch) + "x" + Inches(b / kMmPerInch) + "x" + Inches(t / kMmPerInch);
    }
  } else if (shapeName == "SOLID ROUND") {
    shape.library = "AmericanSolidRounds";
    shape.metric = "SR " + WholeMm(d);
    shape.imperial = "SR " + Inches(d / kMmPerInch);
  } else if (shapeName == "PIPE" || shapeName == "TUBE") {
    shape.library = "AmericanPipes";
    shape.metric = "PIPE " + WholeMm(d) + "x" + WholeMm(t);
    shape.imperial = "PIPE " + Inches(d) + "x" + Inches(t);
  } else if (shapeName == "CHANNEL") {
    shape.library = "AmericanChannels";
    shape.metric = "C" + WholeMm(w) + "x" + WholeMm(t);
    shape.imperial = "C" + Inches(w) + "x" + Inches(t);
  } else if (shapeName == "WIDE FLANGE") {
    shape.library = "AmericanChannels";
  } else if (shapeName == "HOLLOW SECTION") {
    shape.library = "AmericanHSSSquare";
    shape.metric = "HSS " + WholeMm(w) + "x" + WholeMm(t);
    shape.imperial = "HSS " + Inches(w) + "x" + Inches(t);
  }
}

}  // namespace modExportToTsTower
