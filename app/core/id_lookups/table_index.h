// The rows of one table sheet grouped by a key made of some of their cells, built once and then
// asked quickly. The checks build one per table and key for a check run, so a check of a large
// project reads every looked-up table once instead of once per cell.
#pragma once

#include "workbook.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

// One part of a key as asked: a number or a text, put in the part's form by the index.
struct KeyValue {
  double Number = 0;
  std::string_view Text = {};
};

class TableIndex {
public:
  // Keys of numbers only, up to this many parts, are kept without a text made for each row.
  static constexpr std::size_t kMostNumberParts = 3;

  // Reads the data rows (below the heading rows to the last row) of the sheet; makes it the
  // workbook's active sheet. Errors of the workbook reach the caller.
  TableIndex(Workbook& book, std::int32_t sheet, std::vector<KeyPart> parts, RowFilter filter);

  // The sheet rows holding the key of the asked values, one value per part, in sheet order;
  // empty when none (and when the values are not one per part).
  std::span<const std::int32_t> Rows(std::initializer_list<KeyValue> values) const;
  // Rows({{.Number = number}}), asked of an index of one number part without going over a list.
  std::span<const std::int32_t> RowsOfNumber(double number) const;
  // Some row other than the given one holds the key.
  bool HeldElsewhere(std::initializer_list<KeyValue> values, std::int32_t row) const;
  bool NumberHeldElsewhere(double number, std::int32_t row) const;

private:
  // The numbers' bit patterns (-0 made 0), so that keys are equal exactly when their numbers are.
  using NumberKey = std::array<std::uint64_t, kMostNumberParts>;

  // The rows of one key: numberRows_[From] onwards.
  struct Range {
    std::uint32_t From = 0, Count = 0;
  };
  // A key's place in numberKeys_, with its first part at hand: a key of one part is compared
  // without reading numberKeys_.
  struct Slot {
    std::uint64_t First = 0;
    std::int32_t Place = -1;  // -1: free
  };
  std::size_t hashOf(const NumberKey& key) const;
  // The slot holding the key, or the free slot where it would go.
  std::size_t slotOf(const NumberKey& key) const;
  bool numberKeyOf(std::initializer_list<KeyValue> values, NumberKey& key) const;
  bool textKeyOf(std::initializer_list<KeyValue> values, std::string& key) const;

  std::vector<KeyPart> parts_;
  bool numbers_ = false;  // every part a number: the flat lists below, else textRows_
  // Each key once with its rows, found through an open-addressed table of their places: a lookup
  // is a hash and, mostly, one comparison.
  std::vector<NumberKey> numberKeys_;
  std::vector<Range> numberRanges_;
  std::vector<std::int32_t> numberRows_;  // grouped by key, in sheet order within a key
  std::vector<Slot> slots_;              // a power of two long
  // A key of one whole number, when the rows are at least about a quarter of the keys' span (IDs
  // mostly are): the place of the number lowest_ + i at direct_[i], -1 for none; looked up
  // without a hash, and IDs asked in order read it in order. slots_ is then unused.
  std::vector<std::int32_t> direct_;
  std::int64_t lowest_ = 0;
  // The place of a key in numberKeys_, -1 when it is not there.
  std::int32_t placeOf(const NumberKey& key) const;
  std::span<const std::int32_t> rowsAt(std::int32_t place) const;
  // Groups the rows of number keys, given in sheet order, by key.
  void groupNumbers(const std::vector<std::pair<NumberKey, std::int32_t>>& keyed);
  std::unordered_map<std::string, std::vector<std::int32_t>> textRows_;
  // The key being asked, kept so that a lookup makes no text of its own.
  mutable std::string asked_;
};
