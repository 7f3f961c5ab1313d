// The rows of one table sheet grouped by a key made of some of their cells, built once and then
// asked in constant time. The checks build one per table and key for a check run, so a check of
// a large project reads every looked-up table once instead of once per cell.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How a cell becomes part of a key.
enum class KeyForm : std::uint8_t {
  Number,     // its number, compared as a double
  Single,     // its number rounded to a 32-bit real
  Text,       // its text exactly
  RTrimText,  // its text without trailing blanks
  TrimText,   // its text without leading and trailing blanks
  CleanText,  // its text trimmed, runs of blanks made one
};

// Which data rows are indexed.
enum class RowFilter : std::uint8_t { EveryRow, SkipIgnored, SkipIgnoredAndEmpty };

struct KeyPart {
  std::int32_t Col;
  KeyForm Form;
};

// One part of a key as asked: a number or a text, put in the part's form by KeyOf.
struct KeyValue {
  double Number = 0;
  std::string_view Text = {};
};

class TableIndex {
public:
  // Reads the data rows (below the heading rows to the last row) of the sheet; makes it the
  // workbook's active sheet. Errors of the workbook reach the caller.
  TableIndex(Workbook& book, std::int32_t sheet, std::vector<KeyPart> parts, RowFilter filter);

  // The key of asked values, one per part.
  std::string KeyOf(std::initializer_list<KeyValue> values) const;
  // The sheet rows holding the key, in sheet order; empty when none.
  const std::vector<std::int32_t>& Rows(const std::string& key) const;
  // Some row other than the given one holds the key.
  bool HeldElsewhere(const std::string& key, std::int32_t row) const;

private:
  std::vector<KeyPart> parts_;
  std::unordered_map<std::string, std::vector<std::int32_t>> rows_;
};
