// The working values of one member resistance calculation (one member kind of one lattice
// panel) and the keyed collection of them that a project window owns. Lengths and radii in
// inches, areas in square inches, stresses in ksi, resistances in kips.
#pragma once

#include "model_collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class clsResistanceValues {
public:
  // Empty until set; a number as a rule, an object when one was given.
  using Variant = std::variant<std::monostate, double, std::shared_ptr<void>>;

  float mTr = 0, mCr = 0, Trc = 0, memlength = 0, Brt = 0, Brc = 0, vr = 0;
  int16_t formula = 0;
  float tR = 0, CR = 0, lambda = 0, Fy_prm = 0, KL_over_r = 0, L_over_r = 0, rz = 0, ry = 0,
        rx = 0, area = 0;
  float fy = 0, Agv = 0, Anv = 0, Agt = 0, Ant = 0, Ane = 0, Trm = 0, BS = 0, T_O = 0;

  // Let stores a copy of the number, Set a reference to the object; Get gives back either.
  void fu(double value) { fu_ = value; }
  void fu(std::shared_ptr<void> object) { fu_ = std::move(object); }
  const Variant& fu() const { return fu_; }

private:
  Variant fu_;
};

class clsResistValuesCollect {
public:
  ModelCollection<clsResistanceValues> mCol;

  // Adds a record with these values, under the key when it is not empty (a key already present
  // fails and keeps the first), and gives it back.
  std::shared_ptr<clsResistanceValues> Add(const clsResistanceValues& values,
                                           const std::string& sKey);
  const std::shared_ptr<clsResistanceValues>& item(int32_t index) const { return mCol.item(index); }
  const std::shared_ptr<clsResistanceValues>& item(std::string_view key) const {
    return mCol.item(key);
  }
  int32_t Count() const { return mCol.Count(); }
  void Remove(int32_t index) { mCol.Remove(index); }
  void Remove(std::string_view key) { mCol.Remove(key); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }
};
