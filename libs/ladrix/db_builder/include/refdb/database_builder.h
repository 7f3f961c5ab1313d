#pragma once
// Writes the transmission-line and guy database files: 40-byte slots, slot 1 a header, record k in slot
// k + 1. The store's look-ups expect the records of one kind code (lines) or one guy type to stand
// together in increasing order of size or diameter; entries are written in the order given. The guy
// records are coded here once, for the build's factory files and for the program's guy database file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ladrix/g_structures/guy_and_line_tables.h"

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
  std::string type;  // cut to 6 characters, blank-padded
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

// The transmission-line database: the header's first four bytes hold the modification mark (1 as
// written), the rest of its slot zeros; the file ends with the last record's name, 32 bytes into its
// slot, and no record makes a file of length 0. A text longer than its field is refused with
// std::invalid_argument.
inline constexpr size_t kTxLineLastSlot = offsetof(g_structures::TxLineDBRecord, zeros);
inline constexpr int32_t kTxLineWrittenMark = 1;
g_structures::TxLineDBRecord txLineRecord(const TxLineEntry& entry);
std::string encodeTxLineRecords(std::span<const g_structures::TxLineDBRecord> records);
std::string encodeTxLineDatabase(std::span<const TxLineEntry> entries);
// A file's mark and records: slot k is a record while the file reaches its second byte, and what the
// file lacks of a slot reads as zeros. A file shorter than four bytes has mark 0.
struct TxLineFile {
  int32_t mark = 0;
  std::vector<g_structures::TxLineDBRecord> records;
};
TxLineFile decodeTxLineRecords(std::string_view bytes);

// The guy database: the header slot holds the sheet state 0 and zeros, each record ends in six blanks,
// and no record makes a file of length 0 (no header either).
inline constexpr size_t kGuyTypeWidth = sizeof(g_structures::GuyDBRecord::Db_Guy_type);
// The record as its slot holds it.
g_structures::GuyDBRecord guyRecord(const GuyEntry& entry);
std::string encodeGuyRecords(std::span<const g_structures::GuyDBRecord> records);
std::string encodeGuyDatabase(std::span<const GuyEntry> entries);
// The records of a guy database file: the whole slots after the header, in file order; a last slot the
// file ends inside is no record.
std::vector<g_structures::GuyDBRecord> decodeGuyRecords(std::string_view bytes);

// Writes bytes to path through a file beside it that replaces path only when complete; false on failure
// (path then keeps its old content).
bool saveDatabase(const std::string& path, const std::string& bytes);

}  // namespace refdb
