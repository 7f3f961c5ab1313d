// Reader of the binary file of named drawing objects: 80-byte records numbered from 1, the object
// count in record 2, a directory of name-record numbers from record 3, and per object a name
// record, a values record and chains of formula and connection records. The caller opens the
// file (binary) and hands the stream to each call. Reading past the end is error 62.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace BinFileModule {

int32_t GetObjCount(std::istream& file);
// The record number of object k's name record (a 16-bit value; larger ones are error 6).
int16_t GetObjRecord(std::istream& file, int32_t object);
// The single-precision value at a 1-based byte position of a record.
float GetRecordSingle(std::istream& file, int32_t record, int32_t bytePosition);
// The number of records in the chain that starts at first; 0 when first is 0 or less. A chain
// that loops or runs beyond the file is error 5.
int16_t CountChainRecords(std::istream& file, int32_t first, int32_t last);

}  // namespace BinFileModule

class ObjProps {
public:
  // The number (1 to the count) of the first object whose cleaned name equals the name, case
  // ignored; 0 when none.
  int32_t getobjNumber(std::istream& file, std::string_view name) const;
  // The object's 20-character name, cleaned; empty for a directory entry of 0 or less.
  std::string getObjName(std::istream& file, int32_t object) const;
  // The twenty values of the object's values record and a closing 0 (21 elements); all 0 for a
  // directory entry of 0 or less.
  std::vector<float> getObjValues(std::istream& file, int32_t object) const;
  // Per formula record its three cleaned texts joined by ",", then one empty element; no elements
  // for an object number below 1 or a directory entry of 0 or less.
  std::vector<std::string> getObjFormulas(std::istream& file, int32_t object) const;
  // The thirty-six values of each connection record in chain order, then one 0; no elements for
  // an object number below 1 or a directory entry of 0 or less.
  std::vector<int16_t> getObjConnections(std::istream& file, int32_t object) const;
};
