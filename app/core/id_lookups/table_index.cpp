#include "table_index.h"

#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <cstring>

namespace {

void appendNumber(std::string& key, double number) {
  if (number == 0) number = 0;  // -0 and 0 are one key
  char bytes[sizeof number];
  std::memcpy(bytes, &number, sizeof number);
  key.append(bytes, sizeof bytes);
}

void appendText(std::string& key, std::string_view text) {
  appendNumber(key, static_cast<double>(text.size()));
  key.append(text);
}

void appendPart(std::string& key, KeyForm form, double number, std::string_view text) {
  switch (form) {
    case KeyForm::Number: return appendNumber(key, number);
    case KeyForm::Single: return appendNumber(key, static_cast<double>(VB::CSng(number)));
    case KeyForm::Text: return appendText(key, text);
    case KeyForm::RTrimText: return appendText(key, VB::RTrim(text));
    case KeyForm::TrimText: return appendText(key, VB::Trim(text));
    case KeyForm::CleanText: return appendText(key, FileFunctions::CleanString(std::string(text), false));
  }
}

bool isTextForm(KeyForm form) {
  return form == KeyForm::Text || form == KeyForm::RTrimText || form == KeyForm::TrimText ||
         form == KeyForm::CleanText;
}

}  // namespace

TableIndex::TableIndex(Workbook& book, std::int32_t sheet, std::vector<KeyPart> parts,
                       RowFilter filter)
    : parts_(std::move(parts)) {
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  for (std::int32_t r = first; r <= last; ++r) {
    if (filter != RowFilter::EveryRow && mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    if (filter == RowFilter::SkipIgnoredAndEmpty && EmptyLineBV(book, sheet, r)) continue;
    std::string key;
    for (const auto& part : parts_) {
      if (isTextForm(part.Form))
        appendPart(key, part.Form, 0, book.TextSRC(sheet, r, part.Col));
      else
        appendPart(key, part.Form, book.NumberSRC(sheet, r, part.Col), {});
    }
    rows_[key].push_back(r);
  }
}

std::string TableIndex::KeyOf(std::initializer_list<KeyValue> values) const {
  std::string key;
  auto part = parts_.begin();
  for (const auto& value : values) {
    if (part == parts_.end()) break;
    appendPart(key, part->Form, value.Number, value.Text);
    ++part;
  }
  return key;
}

const std::vector<std::int32_t>& TableIndex::Rows(const std::string& key) const {
  static const std::vector<std::int32_t> none;
  const auto it = rows_.find(key);
  return it == rows_.end() ? none : it->second;
}

bool TableIndex::HeldElsewhere(const std::string& key, std::int32_t row) const {
  for (const auto r : Rows(key))
    if (r != row) return true;
  return false;
}
