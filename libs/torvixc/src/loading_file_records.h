#pragma once
// The output rows poured into the loading-file records that the main program passes for the tables
// it reads from both sources: each record field takes the row's value of the same table column. The
// comment text and flag are not columns of an output table and keep what the caller put there.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "torvixc/caller_records.h"

namespace torvixc {

namespace tvq = torvix::g_structures;
namespace plm = ::g_structures;

// One 4-byte value of an output row. Where the row declares a float, the file holds an integer
// column as an int32 and the row carries its four bytes unchanged, so the value takes the record
// field's type bit for bit.
class Word {
public:
  explicit Word(float v) : v_(v) {}
  template <class T> operator T() const {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int32_t>);
    return std::bit_cast<T>(v_);
  }

private:
  float v_;
};

// The row's leading 4-byte values, in order, into the record fields of the same columns.
template <class Row, class Record, class... Field> void putWords(const Row& row, Record& out, Field Record::*... fields) {
  std::array<float, sizeof...(Field)> v;
  static_assert(sizeof v <= sizeof(Row));
  std::memcpy(v.data(), &row, sizeof v);
  std::size_t k = 0;
  ((out.*fields = Word(v[k++])), ...);
}

// A row of nothing but float values into a record's array of values, in order.
template <class Row, class Record, std::size_t N> void putValues(const Row& row, Record& out, float (Record::*values)[N]) {
  const auto v = std::bit_cast<std::array<float, N>>(row);
  for (std::size_t k = 0; k < N; ++k) (out.*values)[k] = v[k];
}

// A text field into a shorter or equal one: its first n - 1 characters up to its NUL, zero-filled.
template <std::size_t N, std::size_t M> void putText(char (&to)[N], const char (&from)[M]) {
  const std::size_t n = std::min(N - 1, static_cast<std::size_t>(std::find(from, from + M, '\0') - from));
  std::memset(to, 0, N);
  std::memcpy(to, from, n);
}

inline void fill(const tvq::PoleSection& r, plm::PoleSection& out) {
  using R = plm::PoleSection;
  putWords(r, out, &R::numofsides, &R::Length, &R::outdiambot, &R::outdiamtop, &R::thickness, &R::MatId,
           &R::flangeIDbot, &R::flangeIDtop, &R::weldIDbot, &R::weldIDtop);
  out.polesectionId = 0;  // a running id of the loading-file writer; the output has none
  putText(out.sectionname, r.sectionname);
}

inline void fill(const tvq::PoleFlange& r, plm::PoleFlange& out) {
  using R = plm::PoleFlange;
  putWords(r, out, &R::id, &R::value2, &R::value3, &R::value4, &R::value5, &R::MatId, &R::value7, &R::value8,
           &R::value9, &R::value10, &R::value11, &R::value12, &R::value13);
}

inline void fill(const tvq::FlangeGusset& r, plm::FlangeGusset& out) {
  using R = plm::FlangeGusset;
  putWords(r, out, &R::id, &R::value2, &R::value3, &R::value4, &R::value5, &R::value6, &R::value7, &R::MatId);
}

// The output's material record keeps the older layout with a 12-character name and no column 9
// (value 6): after the id its eight values are the number of elements, values 1 to 5, 7 and 8.
inline void fill(const tvq::PoleMaterialType& r, plm::G_MaterialType& out) {
  using R = plm::G_MaterialType;
  putWords(r, out, &R::id, &R::numofelements, &R::orientation, &R::vertical, &R::horizontal, &R::thickness,
           &R::flange, &R::column10, &R::column11);
  out.column9 = 0;
  putText(out.name, r.name);
}

inline void fill(const tvq::PoleMaterialProperty& r, plm::G_MaterialProperty& out) {
  using R = plm::G_MaterialProperty;
  putWords(r, out, &R::id, &R::elasticity, &R::unitweight, &R::Fu, &R::Fy, &R::thermal);
}

inline void fill(const tvq::FactoredLegFaceShear& r, plm::FactoredLegFaceShear& out) {
  using R = plm::FactoredLegFaceShear;
  putWords(r, out, &R::value1, &R::value2, &R::value3, &R::value4, &R::value5);
}

inline void fill(const tvq::SpecialFactors& r, plm::SpecialFactor& out) { putValues(r, out, &plm::SpecialFactor::values); }
inline void fill(const tvq::ExposureFactor& r, plm::ExposureFactor& out) {
  putValues(r, out, &plm::ExposureFactor::values);
}

}  // namespace torvixc
