#pragma once
// Tables of the structure family that more than one of its files reaches: material references count
// along the material types chain and go on into the LATTICE ELEMENTS chain.

#include "ladrix/table_spec.h"

namespace ladrix::structure {

// The slot keeps the material id of the first and of the latest row as its two values.
constexpr TableSpec kMaterialTypes{.title = "MATERIAL TYPES", .slot = {5, 44}, .slotValues = true};
constexpr TableSpec kTrussLegs{
    .title = "LATTICE ELEMENTS", .slot = {14, 64}, .gate = Gate::TxDatabase, .standard2Gate = true};

// File byte of a slot, as the material look-ups name their chains.
constexpr int32_t slotByte(const TableSpec& spec) { return (spec.slot.record - 1) * 80 + spec.slot.offset; }

}  // namespace ladrix::structure
