/*
 * Maps the key cells of one sheet to the rows holding them and answers lookups without going back
 * to the workbook. Keys made of numbers alone go to a compact store: groupNumbers gives each
 * distinct key a place, found through a direct array or a hash table, and each place owns a
 * stretch of one shared row list. Keys with a text part become byte strings in textRows_. Cells
 * and asked values pass through the same normalizing functions, which must stay shared or lookups
 * would miss. Rows come back in sheet order.
 */
#include "table_index.h"

#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Compared part by part: the parts are few and mostly the first decides.
bool sameKey(const std::array<std::uint64_t, TableIndex::kMostNumberParts>& a,
             const std::array<std::uint64_t, TableIndex::kMostNumberParts>& b) {
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return false;
  return true;
}

bool isTextForm(KeyForm form) {
  return form == KeyForm::Text || form == KeyForm::RTrimText || form == KeyForm::TrimText ||
         form == KeyForm::CleanText;
}

// Number keys are compared as bit patterns, not as doubles, so values that should be equal have to
// be made identical here.
double numberOf(KeyForm form, double number) {
  const double value = form == KeyForm::Single ? static_cast<double>(VB::CSng(number)) : number;
  return value == 0 ? 0 : value;  // -0 and 0 are one key
}

void appendNumber(std::string& key, double number) {
  char bytes[sizeof number];
  std::memcpy(bytes, &number, sizeof number);
  key.append(bytes, sizeof bytes);
}

// The length goes ahead of the text so that parts cannot run together: "AB" with "C" and "A" with
// "BC" would otherwise both read "ABC".
void appendText(std::string& key, std::string_view text) {
  appendNumber(key, static_cast<double>(text.size()));
  key.append(text);
}

void appendPart(std::string& key, KeyForm form, double number, std::string_view text) {
  switch (form) {
    case KeyForm::Number:
    case KeyForm::Single: return appendNumber(key, numberOf(form, number));
    case KeyForm::Text: return appendText(key, text);
    case KeyForm::RTrimText: return appendText(key, VB::RTrim(text));
    case KeyForm::TrimText: return appendText(key, VB::Trim(text));
    case KeyForm::CleanText: return appendText(key, FileFunctions::CleanString(std::string(text), false));
  }
}

}  // namespace

// numbers_ is worked out from parts_ because the move has emptied the parameter, so parts_ must be
// initialized first. One text part is enough to send the whole key to the text map.
TableIndex::TableIndex(Workbook& book, std::int32_t sheet, std::vector<KeyPart> parts,
                       RowFilter filter)
    : parts_(std::move(parts)),
      numbers_(parts_.size() <= kMostNumberParts &&
               std::none_of(parts_.begin(), parts_.end(), [](const KeyPart& p) { return isTextForm(p.Form); })) {
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  std::vector<std::pair<NumberKey, std::int32_t>> keyed;  // in sheet order
  // Without the last >= first test a sheet with no data rows could give a negative count, which
  // would convert to a huge size.
  if (numbers_ && last >= first) keyed.reserve(static_cast<std::size_t>(last - first + 1));
  // The comment rows are asked in place; the current cell is left on the first cell of the last
  // row asked, as asking IsCommentedRow row by row leaves it, also when reading fails.
  struct LastAsked {
    Workbook& Book;
    std::int32_t Row = 0;
    ~LastAsked() {
      if (Row > 0) Book.SetSelection(Row, 1, Row, 1);
    }
  } asked{book};
  for (std::int32_t r = first; r <= last; ++r) {
    if (filter != RowFilter::EveryRow) {
      // Set before the call, so the destructor selects this row even if the call throws.
      asked.Row = r;
      if (mWorkspace::IsCommentRowInPlace(book, r)) continue;
    }
    if (filter == RowFilter::SkipIgnoredAndEmpty && EmptyLineBV(book, sheet, r)) continue;
    if (numbers_) {
      NumberKey key{};
      for (std::size_t k = 0; k < parts_.size(); ++k)
        key[k] = std::bit_cast<std::uint64_t>(numberOf(parts_[k].Form, book.NumberSRC(sheet, r, parts_[k].Col)));
      keyed.emplace_back(key, r);
      continue;
    }
    std::string key;
    for (const auto& part : parts_) {
      if (isTextForm(part.Form))
        appendPart(key, part.Form, 0, book.TextSRC(sheet, r, part.Col));
      else
        appendPart(key, part.Form, book.NumberSRC(sheet, r, part.Col), {});
    }
    textRows_[key].push_back(r);
  }
  if (numbers_) groupNumbers(keyed);
}

namespace {

constexpr double kMostWhole = 1 << 30;

// NaN and the infinities fail the first comparison and so do not count as whole.
bool isWhole(double value) { return std::abs(value) <= kMostWhole && value == std::trunc(value); }

}  // namespace

// Counts the rows of each key, turns the counts into start positions, then fills in the rows, so
// that each key owns one unbroken stretch. Rows 4 to 7 holding 7, 9, 7, 7 give counts 3 and 1,
// starts 0 and 3, and the list 4, 6, 7, 5.
void TableIndex::groupNumbers(const std::vector<std::pair<NumberKey, std::int32_t>>& keyed) {
  bool whole = parts_.size() == 1 && !keyed.empty();
  std::int64_t low = 0, high = 0;
  for (std::size_t k = 0; whole && k < keyed.size(); ++k) {
    const double value = std::bit_cast<double>(keyed[k].first[0]);
    whole = isWhole(value);
    low = k == 0 ? static_cast<std::int64_t>(value) : std::min(low, static_cast<std::int64_t>(value));
    high = k == 0 ? static_cast<std::int64_t>(value) : std::max(high, static_cast<std::int64_t>(value));
  }
  // The direct array is for numbers lying close together: ten rows with IDs from 1 to 50 span 49,
  // below 104, and get 50 entries; two rows with IDs 1 and 5000 span 4999, not below 72, and get
  // hash slots.
  if (whole && static_cast<std::size_t>(high - low) < 4 * keyed.size() + 64) {
    lowest_ = low;
    direct_.assign(static_cast<std::size_t>(high - low + 1), -1);
  } else {
    // slotOf masks with the size less one, so the size must be a power of two: ten rows give 21,
    // rounded up to 32. No rows give one free slot, which still ends a lookup.
    slots_.resize(std::bit_ceil(2 * keyed.size() + 1));  // at most half of them taken
  }
  // The place of each row's key, then each key's rows together in sheet order.
  std::vector<std::uint32_t> places;
  places.reserve(keyed.size());
  // At most one key a row: made room for once, not grown key by key.
  numberKeys_.reserve(keyed.size());
  numberRanges_.reserve(keyed.size());
  for (const auto& [key, row] : keyed) {
    std::int32_t* place = nullptr;
    if (direct_.empty()) {
      Slot& slot = slots_[slotOf(key)];
      slot.First = key[0];
      place = &slot.Place;
    } else {
      place = &direct_[static_cast<std::size_t>(static_cast<std::int64_t>(std::bit_cast<double>(key[0])) - lowest_)];
    }
    if (*place < 0) {
      *place = static_cast<std::int32_t>(numberKeys_.size());
      numberKeys_.push_back(key);
      numberRanges_.emplace_back();
    }
    ++numberRanges_[static_cast<std::size_t>(*place)].Count;
    places.push_back(static_cast<std::uint32_t>(*place));
  }
  std::uint32_t from = 0;
  for (auto& range : numberRanges_) {
    range.From = from;
    from += range.Count;
    // Back to 0 because the last loop counts it up again as its write position.
    range.Count = 0;
  }
  numberRows_.resize(keyed.size());
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    Range& range = numberRanges_[places[k]];
    numberRows_[range.From + range.Count++] = keyed[k].second;
  }
}

std::int32_t TableIndex::placeOf(const NumberKey& key) const {
  if (direct_.empty()) return slots_[slotOf(key)].Place;
  // The span's ends are whole numbers of at most about 2^30: a value within it converts to a whole
  // number without overflow, and is whole when the conversion keeps it.
  const double value = std::bit_cast<double>(key[0]);
  const auto low = static_cast<double>(lowest_);
  // The negated form turns NaN away too. With lowest 1 and 50 entries, 51 fails here, while 2.5
  // passes and is dropped below because it converts to 2.
  if (!(value >= low && value < low + static_cast<double>(direct_.size()))) return -1;
  const auto whole = static_cast<std::int64_t>(value);
  return static_cast<double>(whole) == value ? direct_[static_cast<std::size_t>(whole - lowest_)] : -1;
}

// Steps on from the hashed slot, wrapping at the end, until it meets the key or a free slot.
// Building inserts at the free slot; placeOf reads its negative place as not found. The loop ends
// because some slot is always free.
std::size_t TableIndex::slotOf(const NumberKey& key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hashOf(key) & mask;
  const bool onePart = parts_.size() == 1;
  for (;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.Place < 0) return at;
    if (slot.First == key[0] && (onePart || sameKey(numberKeys_[static_cast<std::size_t>(slot.Place)], key))) return at;
  }
}

std::size_t TableIndex::hashOf(const NumberKey& key) const {
  std::uint64_t hash = 0;
  for (std::size_t k = 0; k < parts_.size(); ++k) hash = hash * 0x9E3779B97F4A7C15ULL + key[k];
  // Whole numbers differ in their high bits only, and the slot is taken from the low ones: every
  // bit is mixed into every other.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

bool TableIndex::numberKeyOf(std::initializer_list<KeyValue> values, NumberKey& key) const {
  if (values.size() != parts_.size()) return false;
  // Rows passes its key uninitialized, and unused parts have to match the zeros the constructor
  // stored.
  key = {};
  std::size_t k = 0;
  for (const auto& value : values) {
    key[k] = std::bit_cast<std::uint64_t>(numberOf(parts_[k].Form, value.Number));
    ++k;
  }
  return true;
}

bool TableIndex::textKeyOf(std::initializer_list<KeyValue> values, std::string& key) const {
  if (values.size() != parts_.size()) return false;
  key.clear();
  auto part = parts_.begin();
  for (const auto& value : values) {
    appendPart(key, part->Form, value.Number, value.Text);
    ++part;
  }
  return true;
}

std::span<const std::int32_t> TableIndex::rowsAt(std::int32_t place) const {
  if (place < 0) return {};
  const Range& range = numberRanges_[static_cast<std::size_t>(place)];
  return {numberRows_.data() + range.From, range.Count};
}

std::span<const std::int32_t> TableIndex::Rows(std::initializer_list<KeyValue> values) const {
  if (numbers_) {
    NumberKey key;
    if (!numberKeyOf(values, key)) return {};
    return rowsAt(placeOf(key));
  }
  // asked_ is one buffer reused by each text lookup, though the method is const, so such lookups
  // on one index must not run at the same time.
  if (!textKeyOf(values, asked_)) return {};
  const auto it = textRows_.find(asked_);
  if (it == textRows_.end()) return {};
  return it->second;
}

std::span<const std::int32_t> TableIndex::RowsOfNumber(double number) const {
  // An index with several parts finds nothing this way, since one value does not fill its key.
  if (!numbers_ || parts_.size() != 1) return Rows({{.Number = number}});
  return rowsAt(placeOf({std::bit_cast<std::uint64_t>(numberOf(parts_[0].Form, number)), 0, 0}));
}

namespace {

// Rows 4 and 6 asked with row 4 give true; row 4 alone gives false, as does an empty list.
bool heldElsewhere(std::span<const std::int32_t> rows, std::int32_t row) {
  for (const auto r : rows)
    if (r != row) return true;
  return false;
}

}  // namespace

bool TableIndex::HeldElsewhere(std::initializer_list<KeyValue> values, std::int32_t row) const {
  return heldElsewhere(Rows(values), row);
}

bool TableIndex::NumberHeldElsewhere(double number, std::int32_t row) const {
  return heldElsewhere(RowsOfNumber(number), row);
}
