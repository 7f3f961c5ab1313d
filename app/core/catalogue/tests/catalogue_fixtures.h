// Small header-file entries for the definer tests.
#pragma once

#include "header_file.h"

#include "hed/hed_encoder.h"

#include <string>
#include <vector>

namespace fixtures {

// An entry with one limit item (and one factor) per column.
inline hed::Entry entry(int number, std::vector<uint8_t> kinds, std::vector<std::string> headings,
                        std::string format, std::vector<std::string> notes = {},
                        std::vector<std::string> factors = {}) {
  hed::Entry e{.tableNumber = number, .columnKinds = std::move(kinds), .headingLines = std::move(headings),
               .noteLines = std::move(notes), .format = std::move(format)};
  e.upperLimits.assign(e.columnKinds.size(), "100");
  e.lowerLimits.assign(e.columnKinds.size(), "0");
  e.conversionFactors = factors.empty() ? std::vector<std::string>(e.columnKinds.size(), "1") : std::move(factors);
  return e;
}

inline HeaderFile file(hed::Variant variant, const std::vector<hed::Entry>& entries) {
  return HeaderFile(hed::encodeFile(variant, entries));
}

inline std::string line80(const std::string& text) { return (text + std::string(80, ' ')).substr(0, 80); }

}  // namespace fixtures
