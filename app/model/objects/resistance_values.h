// The working values of one member resistance calculation (one member kind of one lattice
// panel) and the keyed collection of them that a project window owns. Lengths and radii in
// inches, areas in square inches, stresses in ksi, resistances in kips.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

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

// The records in the order they were added, each reachable by position (1-based) and by its key,
// which matches without regard to letter case. A run adds one record a member, so the keys are
// held in a map: adding and finding do not grow with the number already held.
class clsResistValuesCollect {
public:
  using Item = std::shared_ptr<clsResistanceValues>;

  // Adds a record with these values, under the key when it is not empty, and gives it back. A key
  // already present is error 457 and the collection keeps the first.
  Item Add(const clsResistanceValues& values, const std::string& sKey);
  // Position 1 to Count(), else error 9; an absent key is error 5.
  const Item& item(int32_t index) const;
  const Item& item(std::string_view key) const;
  // The record under the key; null when there is none.
  const clsResistanceValues* Find(std::string_view key) const;
  // The key the record at that position was added under, empty for none.
  const std::string& keyAt(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  void Remove(int32_t index);
  void Remove(std::string_view key);
  void Clear();
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

private:
  std::size_t checked(int32_t index) const;

  std::vector<Item> items_;
  std::vector<std::string> keys_;                 // beside items_, as added
  std::unordered_map<std::string, Item> byKey_;  // by the key in upper case
};
