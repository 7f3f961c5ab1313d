/*
 * Converts shape designations number by number, by a table that gives each type one factor per
 * number position. ConvertDesignation splits the text and passes each number with its position to
 * ConvertDimension, which takes the factor from GetConversionFactor. No state is kept between
 * calls.
 */
#include "shape_designation.h"

#include "key_filter.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <cmath>
#include <vector>

namespace ShapeDesignation {

namespace {

constexpr float kInch = 25.4f;  // exact: 2-1/4 in is 57.15 mm
constexpr float kPoundsPerFoot = 1.488f;

struct TypeFactors {
  std::string_view type;
  std::array<float, 3> factors;  // 0 past the list
  std::string_view example;
};
// Factors stand in the order of the numbers in the designation. Types are matched exactly,
// capitals included.
constexpr TypeFactors kTypes[] = {
    {"ANGLE", {kInch, kInch, kInch}, "L2-1/2x2-1/2x3/16"}, {"WIDEFLANGE", {kInch, kPoundsPerFoot, 0}, "W44x335"},
    {"T", {kInch, kPoundsPerFoot, 0}, "WT22x145"},         {"CHANNEL", {kInch, kPoundsPerFoot, 0}, "C15x50"},
    {"PLATE", {kInch, kInch, 0}, "PL1/4x3/16"},            {"HOLLOW", {kInch, kInch, kInch}, "HSS4x20x3/8"},
    {"SROUND", {kInch, 0, 0}, "SR1/4"},                    {"TUBE", {kInch, kInch, 0}, "PIPE8x0.5"},
};

const TypeFactors* TypeOf(std::string_view type) {
  for (const TypeFactors& t : kTypes)
    if (t.type == type) return &t;
  return nullptr;
}

}  // namespace

float GetConversionFactor(std::string_view type, int position) {
  const TypeFactors* t = TypeOf(type);
  // The position is tested before it indexes the array, and the table's 0 filler becomes -1 for
  // the caller.
  if (!t || position < 1 || position > 3 || t->factors[position - 1] == 0) return -1;
  return t->factors[position - 1];
}

float ConvertDimension(std::string_view type, float value, int position, bool toMetric) {
  const float f = GetConversionFactor(type, position);
  if (f == -1) return 0;
  const float by = toMetric ? f : static_cast<float>(1.0f / f);
  const float product = value * by;
  return static_cast<float>(VB::Round(product, 2));
}

// "W44x335" as WIDEFLANGE to metric gives 44 x 25.4 = 1117.6 and 335 x 1.488 = 498.48, so
// "W1117.6x498.48". A number past the type's list becomes 0: "SR1/4x2" as SROUND gives "SR6.35x0".
std::string ConvertDesignation(std::string_view type, std::string_view designation, bool toMetric) {
  const std::string source = VB::Trim(designation);
  if (source.empty()) return {};
  const std::size_t digit = source.find_first_of("0123456789");
  const std::string prefix = source.substr(0, digit);
  std::string target = prefix;
  // Without a digit the prefix is the whole text, which comes back trimmed but otherwise
  // unchanged.
  if (digit == std::string::npos) return target;
  const std::vector<std::string> pieces = modStringParser::ParseDelimitedLine(source.substr(digit), 'x');
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const float value = CommonFunctions::ParseFraction(pieces[k]);
    if (k > 0) target += "x";
    target += VB::CStr(ConvertDimension(type, value, static_cast<int>(k + 1), toMetric));
  }
  return target;
}

std::string_view ExampleDesignation(std::string_view type) {
  const TypeFactors* t = TypeOf(type);
  return t ? t->example : std::string_view();
}

}  // namespace ShapeDesignation
