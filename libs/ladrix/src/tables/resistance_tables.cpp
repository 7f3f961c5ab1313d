// Resistance tables: pole resistances, factored leg and face shear resistances and factored member
// resistances, each row a list of reals checked column by column.

#include <array>

#include "structure_shared.h"

using g_structures::FactoredLegFaceShear;
using g_structures::FactoredMemberRes;
using g_structures::PoleResistance;
using ladrix::Check;
using ladrix::Field;
using ladrix::FieldType;
using ladrix::Limit;
using ladrix::TableSpec;

namespace {

// The pole resistances slot sits at byte 661, offset 21 of record 9.
constexpr TableSpec kPoleResistances{.title = "POLE RESISTANCES", .slot = {9, 21}};
// By the slot rule (record - 1) * 80 + offset this slot sits at byte 480, and the one below at
// 488.
constexpr TableSpec kLegFaceShearRes{.title = "FACTORED LEG AND FACE SHEAR RESISTANCE", .slot = {7, 0}};
constexpr TableSpec kFactoredMemberRes{.title = "FACTORED MEMBER RESISTANCES", .slot = {7, 8}};

// n reals at the same offsets in the payload and in the record.
template <size_t N> constexpr std::array<Field, N> realFields() {
  std::array<Field, N> fields{};
  // Field i sits at byte 4 * i on both sides, so the record struct must start with N consecutive
  // floats in column order. With N = 5 the last field is at byte 16 and the fields span 20 bytes.
  for (size_t i = 0; i < N; ++i) fields[i] = {static_cast<int16_t>(4 * i), static_cast<int16_t>(4 * i), FieldType::Float};
  return fields;
}
// The counts 8, 5 and 10 equal the number of values the matching Write method appends, so a column
// added on one side has to be added on the other.
constexpr auto kPoleResistanceFields = realFields<8>();
constexpr auto kLegFaceShearFields = realFields<5>();
constexpr auto kFactoredMemberFields = realFields<10>();

}  // namespace

// The values must be floats: the braces of row reject a double at compile time as narrowing.
// Argument n lands at byte 4 * (n - 1) of row, which is where realFields places that column for
// reading.
template <class... Values> int32_t CLadrix::appendReals(const TableSpec& spec, Values... values) {
  const float row[] = {values...};
  int32_t field = 0;
  // A braced list is evaluated left to right, so ++field numbers the checks 1, 2, 3 and on in
  // argument order.
  return appendRow(spec, row, sizeof row, 0, 0, {Check{++field, Limit::Real, values}...});
}

int32_t CLadrix::WritePoleResistance(float value1, float value2, float value3, float value4, float value5,
                                     float value6, float value7, float value8) {
  return appendReals(kPoleResistances, value1, value2, value3, value4, value5, value6, value7, value8);
}

int32_t CLadrix::WriteLegFaceShearRes(float value1, float value2, float value3, float value4, float value5) {
  return appendReals(kLegFaceShearRes, value1, value2, value3, value4, value5);
}

int32_t CLadrix::WriteFactoredMemberRes(float value1, float value2, float value3, float value4, float value5,
                                        float value6, float value7, float value8, float value9, float value10) {
  return appendReals(kFactoredMemberRes, value1, value2, value3, value4, value5, value6, value7, value8, value9,
                     value10);
}

int32_t CLadrix::ReadPoleResistances() {
  log("Start - ReadPoleResistances");
  // PoleResistancesSize and PoleResistancesAt answer from the vector handed over here, so rows of
  // the file show up there only after a read.
  return readRows(kPoleResistances, kPoleResistanceFields, m_poleResistances);
}
int32_t CLadrix::ReadLegFaceShearRes() { return readRows(kLegFaceShearRes, kLegFaceShearFields, m_legFaceShearRes); }
int32_t CLadrix::ReadFactoredMemberRes() {
  return readRows(kFactoredMemberRes, kFactoredMemberFields, m_factoredMemberRes);
}

int32_t CLadrix::PoleResistancesSize() const { return ladrix::rowCount(m_poleResistances); }
int32_t CLadrix::PoleResistancesAt(int32_t i, PoleResistance& out) const {
  return ladrix::rowAt(m_poleResistances, i, out);
}
int32_t CLadrix::LegFaceShearResSize() const { return ladrix::rowCount(m_legFaceShearRes); }
int32_t CLadrix::LegFaceShearResAt(int32_t i, FactoredLegFaceShear& out) const {
  return ladrix::rowAt(m_legFaceShearRes, i, out);
}
int32_t CLadrix::FactoredMemberResSize() const { return ladrix::rowCount(m_factoredMemberRes); }
int32_t CLadrix::FactoredMemberResAt(int32_t i, FactoredMemberRes& out) const {
  return ladrix::rowAt(m_factoredMemberRes, i, out);
}
