#include "table_lists.h"

#include "editions.h"

#include <array>

namespace {

struct StandardGroup {
  std::string_view Standard;
  std::string_view Group;
  bool HasPoleList;
};

constexpr std::array<StandardGroup, 9> kGroups{{
    {"G", "G", true},
    {"H", "G", true},
    {"U", "U", true},
    {"C12", "C12", true},
    {"C18", "C12", true},
    {"C", "C", true},
    {"A", "A", false},
    {"A1170", "A1170", false},
    {"I", "I", false},
}};

}  // namespace

std::string BaseTblInfoListName(std::int16_t editionMode, std::string_view standard,
                                std::int16_t towerType, bool imperial) {
  const std::string_view units = imperial ? "_I" : "_M";
  if (editionMode == kCableNetworkEdition) return "TblInfoLstQuarvent" + std::string(units);
  for (const auto& g : kGroups) {
    if (g.Standard != standard) continue;
    const bool pole = g.HasPoleList && towerType >= 3;
    return "TblInfoLst" + std::string(g.Group) + (pole ? "Pole" : "") + std::string(units);
  }
  return {};
}
