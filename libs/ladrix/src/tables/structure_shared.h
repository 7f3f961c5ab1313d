#pragma once
// What the files of the structure tables share: the two chains along which material references count
// (the material types, then LATTICE ELEMENTS), and the reader of rows that hold material references.

#include <cstring>

#include "table_pattern.h"

namespace ladrix::structure {

// The slot keeps the material id of the first and of the latest row as its two values.
constexpr TableSpec kMaterialTypes{.title = "MATERIAL TYPES", .slot = {5, 44}, .slotValues = true};
constexpr TableSpec kTrussLegs{
    .title = "LATTICE ELEMENTS", .slot = {14, 64}, .gate = Gate::TxDatabase, .standard2Gate = true};

// A text argument in a record's text field: at most the field's characters, NUL behind.
template <size_t N> void putText(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (text) std::memcpy(field, text, strnlen(text, N - 1));
}

// File byte of a slot, as the material look-ups name their chains.
constexpr int32_t slotByte(const TableSpec& spec) { return (spec.slot.record - 1) * 80 + spec.slot.offset; }

}  // namespace ladrix::structure

template <class Rec, class Adjust>
int32_t CLadrix::readAdjustedRows(const ladrix::TableSpec& spec, ladrix::Fields fields, std::vector<Rec>& rows,
                                  Adjust&& adjust) {
  rows.clear();
  return walkTable(spec, 0, [&](const char* payload, const g_structures::Comment& comment) {
    Rec rec{};
    ladrix::decodeFields(fields, payload, &rec);
    rec.comment = comment;
    adjust(rec);
    rows.push_back(rec);
  });
}
