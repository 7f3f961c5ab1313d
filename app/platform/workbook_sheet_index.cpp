/*
 * Answers which sheets bear a name or title, through two hash maps keyed by upper-cased text.
 * Append, Rename and Rebuild all store a sheet through add, so both maps cover the same sheets.
 * Rename needs the name the sheet was stored under: with another, remove finds no entry to drop
 * and the old one stays.
 */
#include "workbook_sheet_index.h"

#include "vb_rules.h"

#include <algorithm>

namespace {

// Cuts at the first star: "LOAD_C2*Beams*A" gives "Beams*A".
std::string_view titleOf(std::string_view name) {
  const auto star = name.find('*');
  return star == std::string_view::npos ? name : name.substr(star + 1);
}

}  // namespace

void SheetNameIndex::Positions::Insert(std::int32_t sheet) {
  if (many_.empty() && count_ == 0) {
    one_ = sheet;
    count_ = 1;
    return;
  }
  if (many_.empty()) {
    many_.push_back(one_);
    // With many_ in use count_ stays 0, so a vector that Erase has emptied reads as no sheets.
    count_ = 0;
  }
  many_.insert(std::lower_bound(many_.begin(), many_.end(), sheet), sheet);
}

void SheetNameIndex::Positions::Erase(std::int32_t sheet) {
  if (many_.empty()) {
    if (count_ == 1 && one_ == sheet) count_ = 0;
    return;
  }
  const auto it = std::lower_bound(many_.begin(), many_.end(), sheet);
  if (it != many_.end() && *it == sheet) many_.erase(it);
}

std::span<const std::int32_t> SheetNameIndex::find(
    const std::unordered_map<std::string, Positions>& map, std::string_view key) {
  const auto it = map.find(VB::UCase(key));
  if (it == map.end()) return {};
  return it->second.Sheets();
}

std::span<const std::int32_t> SheetNameIndex::Named(std::string_view name) const {
  return find(named_, name);
}

std::span<const std::int32_t> SheetNameIndex::Titled(std::string_view title) const {
  return find(titled_, title);
}

// Folding keeps every character's place and never makes or moves a "*": the title of the folded
// name is the folded title, so a name is folded once for both keys.
void SheetNameIndex::add(std::int32_t sheet, std::string_view name) {
  std::string folded = VB::UCase(name);
  // The title is a view into folded, so its key is copied out before folded is moved away.
  titled_[std::string(titleOf(folded))].Insert(sheet);
  named_[std::move(folded)].Insert(sheet);
}

void SheetNameIndex::remove(std::int32_t sheet, std::string_view name) {
  const std::string folded = VB::UCase(name);
  for (auto [map, key] : {std::pair{&named_, std::string_view(folded)}, std::pair{&titled_, titleOf(folded)}}) {
    const auto it = map->find(std::string(key));
    if (it == map->end()) continue;
    it->second.Erase(sheet);
    // A key without sheets is dropped, so renaming does not pile up dead names.
    if (it->second.Empty()) map->erase(it);
  }
}

void SheetNameIndex::Append(std::string_view name) { add(++count_, name); }

void SheetNameIndex::Rename(std::int32_t sheet, std::string_view oldName, std::string_view newName) {
  remove(sheet, oldName);
  add(sheet, newName);
}

void SheetNameIndex::Rebuild(const std::vector<std::string_view>& names) {
  named_.clear();
  titled_.clear();
  named_.reserve(names.size());
  titled_.reserve(names.size());
  count_ = 0;
  for (const auto name : names) Append(name);
}
