#pragma once
// Writes the transmission-line and guy database files: 40-byte slots, slot 1 a header holding the number
// of records, record k in slot k + 1. The store's look-ups expect the records of one kind code (lines)
// or one guy type to stand together in increasing order of size or diameter; entries are written in the
// order given. What neither field nor file could hold is refused with std::invalid_argument.

#include <cstdint>
#include <span>
#include <string>

namespace refdb {

inline constexpr size_t kSlotSize = 40;

struct TxLineEntry {
  std::string kind;  // two-letter kind code ("EW", "WR", ...); one letter is NUL-padded
  float size = 0;    // nominal size
  float dv = 0;      // vertical dimension
  float dh = 0;      // horizontal dimension
  float weight = 0;  // weight per unit length
  int16_t shape = 0; // 0 round, 1 rectangular
  std::string name;  // at most 10 characters, blank-padded
};

struct GuyEntry {
  std::string type;  // at most 6 characters, blank-padded
  float diameter = 0;
  float strength = 0;  // breaking strength
  float weight = 0;    // weight per unit length
  float area = 0;      // metallic cross-section area
  int32_t modulus = 0;              // as given by the manufacturer
  int32_t prestretchedModulus = 0;  // of the prestretched guy
  float thermal = 0;                // thermal expansion coefficient
};

// File names of the two databases for a unit letter ("I" or "M"; any other letter counts as "I").
const char* txLineFileName(char units);
const char* guyFileName(char units);

std::string encodeTxLineDatabase(std::span<const TxLineEntry> entries);
std::string encodeGuyDatabase(std::span<const GuyEntry> entries);

// Writes bytes to path through a file beside it that replaces path only when complete; false on failure
// (path then keeps its old content).
bool saveDatabase(const std::string& path, const std::string& bytes);

}  // namespace refdb
