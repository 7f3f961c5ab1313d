/*
 * Holds the rows in one flat list, each tied to its category by key, and tells the observer when
 * values change or the grid is rebuilt. Categories must be added before their rows, and adding
 * either tells nobody, so a refill runs Clear, the additions, then Refresh. Edits by the user come
 * through Commit, which also raises ValueChanged, while ValueChildItemChanged only tells the
 * observer. The free functions at the end derive the editing rules from a row's kind and format
 * text.
 */
#include "property_grid.h"

#include "vb_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

void PropertyGrid::Clear() {
  categories_.clear();
  rows_.clear();
  changed();
}

void PropertyGrid::AddCategory(const std::string& key, const std::string& title, const std::string& description,
                               bool expanded) {
  categories_.push_back({key, title, description, expanded});
}

// The category is checked before anything is stored, so a failed call leaves the rows as they
// were. Equal captions in one category aren't refused; lookups then find the row added first.
void PropertyGrid::AddChildItem(const std::string& key, PropertyKind kind, const std::string& caption,
                                const std::string& value, const std::string& format, int32_t inputMode,
                                const std::string& description) {
  const bool known = std::any_of(categories_.begin(), categories_.end(),
                                 [&](const PropertyCategory& c) { return c.key == key; });
  if (!known) throw VB::Error(5, "No category " + key);
  PropertyRow row{key, kind, caption, value, {}, format, inputMode, description};
  if (kind == PropertyKind::YesNo) row.choices = {"True", "False"};
  rows_.push_back(std::move(row));
}

void PropertyGrid::AddChildItem(const std::string& key, const std::string& caption, std::vector<std::string> choices,
                                const std::string& shown, const std::string& format, const std::string& description) {
  AddChildItem(key, PropertyKind::Choice, caption, shown, format, 0, description);
  // The call above throws or appends, so the last row here is the new one.
  rows_.back().choices = std::move(choices);
}

void PropertyGrid::Refresh() { changed(); }

// The pointers lead into rows_ and hold only until rows are added or cleared.
std::vector<const PropertyRow*> PropertyGrid::RowsOf(const std::string& key) const {
  std::vector<const PropertyRow*> rows;
  for (const PropertyRow& row : rows_)
    if (row.key == key) rows.push_back(&row);
  return rows;
}

const PropertyRow* PropertyGrid::Row(const std::string& key, const std::string& caption) const {
  for (const PropertyRow& row : rows_)
    if (row.key == key && row.caption == caption) return &row;
  return nullptr;
}

PropertyRow* PropertyGrid::find(const std::string& key, const std::string& caption) {
  for (PropertyRow& row : rows_)
    if (row.key == key && row.caption == caption) return &row;
  return nullptr;
}

std::string PropertyGrid::GetChildValue(const std::string& key, const std::string& caption) const {
  const PropertyRow* row = Row(key, caption);
  return row ? row->value : std::string();
}

bool PropertyGrid::ValueChildItemChanged(const std::string& key, const std::string& caption,
                                         const std::string& value) {
  PropertyRow* row = find(key, caption);
  if (!row) return false;
  row->value = value;
  changed();
  return true;
}

bool PropertyGrid::ValueChildItemChanged(const std::string& key, const std::string& caption, const std::string& value,
                                         std::vector<std::string> choices) {
  PropertyRow* row = find(key, caption);
  if (!row) return false;
  // Choices and value are both in place before the observer is told, so it never sees the new
  // value beside the old list.
  row->choices = std::move(choices);
  row->value = value;
  changed();
  return true;
}

bool PropertyGrid::Commit(const std::string& key, const std::string& caption, const std::string& value) {
  PropertyRow* row = find(key, caption);
  if (!row || row->kind == PropertyKind::Label) return false;
  std::string taken = value;
  if (row->kind == PropertyKind::Angle) {
    const auto [lower, upper] = AngleRange(*row);
    // Rounds first, then clamps: with "0:360", "12.5" becomes 13 and "361.6" goes through 362 to
    // 360. std::clamp requires that the format's lower bound isn't above its upper one.
    taken = VB::CStr(std::clamp(int32_t(std::lround(VB::Val(value))), lower, upper));
  }
  row->value = taken;
  changed();
  // The handler may refill the grid, so it gets copies.
  if (ValueChanged) ValueChanged(std::string(key), std::string(caption), taken);
  // The row pointer may be dangling after the handler, so nothing here reads it.
  return true;
}

void PropertyGrid::changed() {
  if (observer_) observer_->PropertyGridChanged();
}

// "MX:12" gives 12. The prefix must open the format, and a number that isn't positive means no
// limit.
size_t MaxLength(const PropertyRow& row) {
  if (row.format.rfind("MX:", 0) != 0) return 0;
  const double n = VB::Val(row.format.substr(3));
  return n > 0 ? size_t(n) : 0;
}

std::optional<char> TypedCharacter(const PropertyRow& row, const std::string& text, size_t at, char c) {
  switch (row.kind) {
    case PropertyKind::Text: {
      const size_t most = MaxLength(row);
      // The length is counted in bytes, so a character of several bytes uses up several places.
      if (most > 0 && text.size() >= most) return std::nullopt;
      if (row.inputMode == kUpperCaseInput) return char(std::toupper(static_cast<unsigned char>(c)));
      return c;
    }
    case PropertyKind::Number:
    case PropertyKind::SignedNumber:
      if (std::isdigit(static_cast<unsigned char>(c))) return c;
      if (c == '.') return text.find('.') == std::string::npos ? std::optional<char>(c) : std::nullopt;
      // A minus is taken once and only at the front: typed at position 0 of "12" it is accepted,
      // at position 1 refused.
      if (c == '-' && row.kind == PropertyKind::SignedNumber && at == 0 && text.find('-') == std::string::npos)
        return c;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::pair<int32_t, int32_t> AngleRange(const PropertyRow& row) {
  const size_t colon = row.format.find(':');
  if (colon == std::string::npos) return {0, 360};
  // With "-90:90:5" the upper part passed on is "90:5"; Val stops at the colon and gives 90, so
  // the step needn't be cut off.
  return {int32_t(VB::Val(row.format.substr(0, colon))), int32_t(VB::Val(row.format.substr(colon + 1)))};
}

// "0:360:15" has its second colon at index 5, so the step is read from "15". A missing, zero or
// negative step becomes 1, so that stepping always moves upwards.
int32_t AngleStep(const PropertyRow& row) {
  const size_t first = row.format.find(':');
  const size_t second = first == std::string::npos ? first : row.format.find(':', first + 1);
  if (second == std::string::npos) return 1;
  const auto step = int32_t(VB::Val(row.format.substr(second + 1)));
  return step > 0 ? step : 1;
}

int32_t InitialChoice(const PropertyRow& row) {
  for (size_t k = 0; k < row.choices.size(); ++k) {
    const std::string& entry = row.choices[k];
    // With "ID", the entry "3 - Steel" is cut to "3" and matches the value "3". An entry without
    // "-" is compared whole, since substr accepts npos as its length. The first match wins.
    const std::string matched = row.format == "ID" ? VB::Trim(entry.substr(0, entry.find('-'))) : entry;
    if (matched == (row.format == "ID" ? VB::Trim(row.value) : row.value)) return int32_t(k);
  }
  return -1;
}
