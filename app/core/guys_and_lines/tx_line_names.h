// The name list of the transmission-line catalogue of a unit system: TxlineI.db (imperial) or
// TxlineM.db (metric) in the user application folder, 40-byte slots after a header slot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace General {

// Each list becomes one empty entry 0 followed by the catalogue's entries in file order: the
// names (10 characters as stored), and when asked the cleaned two-letter types and the sizes
// (through their text of seven significant digits). "M" exactly picks the metric file. False when
// the file is missing or a read fails (the lists keep what was read).
bool ReadTxLineDBNames(std::string_view userAppDir, std::string_view units,
                       std::vector<std::string>& names, std::vector<std::string>* types = nullptr,
                       std::vector<double>* sizes = nullptr);

// The catalogue's own name (cleaned) of the name, compared cleaned and without regard to case;
// nothing when the catalogue lacks it.
std::optional<std::string> CatalogueTxLineName(const std::vector<std::string>& names, std::string_view name);

}  // namespace General
