/*
 * Finds a section shape by shortening the cleaned name from its end until what is left begins a
 * keyword in the table. The table's order matters as much as its contents, since it settles which
 * shape a short remainder gets.
 */
#include "shape_classifier.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <vector>

namespace CommonFunctions {

namespace {

struct Keyword {
  std::string_view keyword;
  std::string_view shape;
};

// The order decides ties; "HOLLOWSECTIO" is spelled so on purpose.
constexpr Keyword kKeywords[] = {
    {"ROUNDBAR", "Solid Round"},       {"PIPE", "Tube"},          {"BAR", "Plate"},
    {"PLATE", "Plate"},                {"ANGLE", "Angle"},        {"CHANNEL", "Channel"},
    {"TEE", "Tee"},                    {"WF", "Wide Flange"},     {"STD", "Tube"},
    {"XS", "Tube"},                    {"XXS", "Tube"},           {"HSS", "Hollow Section"},
    {"SOLIDROUND", "Solid Round"},     {"SROUND", "Solid Round"}, {"TUBE", "Tube"},
    {"RHSS", "Tube"},                  {"BENTPLATE", "Angle"},    {"L", "Angle"},
    {"BPLATE", "Angle"},               {"WIDEFLANGE", "Wide Flange"},
    {"HOLLOWSECTIO", "Hollow Section"}, {"EH", "Tube"},           {"DEH", "Tube"},
    {"DBLEEH", "Tube"},                {"SCHEDULE", "Tube"},      {"2ANGLE", "2Angle"},
    {"3ANGLE", "3Angle"},              {"4ANGLE", "4Angle"},      {"2Channel", "2Channel"},
    {"SAngle", "SAngle"},
};

}  // namespace

std::optional<std::string> FindShapeTypeFromName(std::string_view name) {
  // The keywords in upper case once, so that each pass compares the upper-case probe as it stands.
  static const std::vector<std::string> upper = [] {
    std::vector<std::string> out;
    // The entries "2Channel" and "SAngle" are in mixed case and could not match otherwise. The
    // order is kept, because an index into this list is also used on kKeywords.
    for (const auto& k : kKeywords) out.push_back(VB::UCase(k.keyword));
    return out;
  }();
  const std::string probe = VB::UCase(FileFunctions::CleanString(std::string(name), true));
  // Longer parts go first. A probe of "PL1" fails whole, then "PL" begins "PLATE" and gives
  // "Plate"; "P9" comes down to "P", which begins "PIPE" earlier in the table and gives "Tube".
  for (size_t length = probe.size(); length > 0; --length) {
    const std::string_view part = std::string_view(probe).substr(0, length);
    for (size_t k = 0; k < upper.size(); ++k)
      if (std::string_view(upper[k]).starts_with(part)) return std::string(kKeywords[k].shape);
  }
  return std::nullopt;
}

std::string GetShapeTypeFromName(std::string_view name) {
  // the empty probe begins the first keyword
  return FindShapeTypeFromName(name).value_or(std::string(kKeywords[0].shape));
}

}  // namespace CommonFunctions
