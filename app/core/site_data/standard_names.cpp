/*
 * Turns short codes into display names, with a table for the design standards and a switch for the
 * tower types.
 */
#include "standard_names.h"

#include <utility>

namespace General {

namespace {

constexpr std::pair<std::string_view, std::string_view> kStandardNames[] = {
    {"G", "TIA-222-G"},  {"H", "TIA-222-H"},       {"U", "EIA-222-F"},  {"C", "CSA-S37-01"},  {"A", "AU3995"},
    {"A1170", "AS_NZS 1170"}, {"I", "IS875"},     {"C12", "CSA-S37-13"}, {"C18", "CSA-S37-18"}};

}  // namespace

std::string GetStandardName(std::string_view code) {
  // The whole code has to match: "A" gives "AU3995" and is not taken for "A1170", and "c12" gives
  // an empty text.
  for (const auto& [standard, name] : kStandardNames)
    if (standard == code) return std::string(name);
  return {};
}

std::string GetTowerTypeName(int16_t code) {
  switch (code) {
    case 0:
    case 1:
      return "Guyed Lattice";
    case 2:
      return "Self Supporting Lattice";
    case 3:
      return "Tubular Pole";
    default:
      return {};
  }
}

}  // namespace General
