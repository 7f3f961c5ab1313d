#include "workbook_sheet_index.h"

#include "vb_rules.h"

#include <algorithm>

namespace {

std::string_view titleOf(std::string_view name) {
  const auto star = name.find('*');
  return star == std::string_view::npos ? name : name.substr(star + 1);
}

void insertSorted(std::vector<std::int32_t>& positions, std::int32_t sheet) {
  positions.insert(std::lower_bound(positions.begin(), positions.end(), sheet), sheet);
}

void eraseSorted(std::vector<std::int32_t>& positions, std::int32_t sheet) {
  const auto it = std::lower_bound(positions.begin(), positions.end(), sheet);
  if (it != positions.end() && *it == sheet) positions.erase(it);
}

}  // namespace

std::span<const std::int32_t> SheetNameIndex::find(
    const std::unordered_map<std::string, Positions>& map, std::string_view key) {
  const auto it = map.find(VB::UCase(key));
  if (it == map.end()) return {};
  return it->second;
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
  insertSorted(titled_[std::string(titleOf(folded))], sheet);
  insertSorted(named_[std::move(folded)], sheet);
}

void SheetNameIndex::remove(std::int32_t sheet, std::string_view name) {
  const std::string folded = VB::UCase(name);
  for (auto [map, key] : {std::pair{&named_, std::string_view(folded)}, std::pair{&titled_, titleOf(folded)}}) {
    const auto it = map->find(std::string(key));
    if (it == map->end()) continue;
    eraseSorted(it->second, sheet);
    if (it->second.empty()) map->erase(it);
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
