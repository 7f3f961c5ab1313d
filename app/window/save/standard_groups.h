// The groups of design standards that choose the appurtenance layouts of the loading file.
#pragma once

#include <string_view>

namespace save {

// "G", "H", "C12", "C18", "A1170": centre and end points of discrete appurtenances, antennas.
inline bool IsNewerStandard(std::string_view s) {
  return s == "G" || s == "H" || s == "C12" || s == "C18" || s == "A1170";
}
// The newer standards without "A1170": line clusters, shrouds, lines without the eleventh column.
inline bool IsClusterStandard(std::string_view s) { return s != "A1170" && IsNewerStandard(s); }

}  // namespace save
