/*
 * Builds the window's list of table definitions and works from its entries: finding one by title,
 * testing a cell against its column's limits, and formatting columns. GetTblInfoLst fills
 * win.TblInfoList, which FindTblInfo then searches. ColumnRanges prepares the numeric limits once
 * for repeated tests and hands the remaining cases to IsValueInRange, so that both give the same
 * verdict.
 */
#include "table_definitions.h"

#include "editions.h"
#include "pelmora.h"
#include "table_lists.h"
#include "table_lookup.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The output lists that follow the base list, by tower type.
std::vector<std::string_view> outputLists(std::int16_t towerType) {
  switch (towerType) {
    case 2: return {"TblInfoLstSelvaq", "TblInfoLstTorvale"};
    case 1: return {"TblInfoLstTorvale"};
    default: return {"TblInfoLstVandrell"};
  }
}

// Variant comparison: numbers by value, texts by their bytes, a number below any text; an empty
// value is 0 beside a number and "" beside a text.
int compareVariants(const CellValue& a, const LimitValue& b) {
  const auto* an = std::get_if<double>(&a);
  const auto* bn = std::get_if<double>(&b);
  const auto* as = std::get_if<std::string>(&a);
  const auto* bs = std::get_if<std::string>(&b);
  // Neither side is a text, so both compare as numbers: an empty value against a limit of 5 gives
  // -1, against 0 it gives 0. The next test does the same for texts, which leaves only number
  // against text for the last line.
  if ((an || !as) && (bn || !bs)) {
    const double x = an ? *an : 0.0, y = bn ? *bn : 0.0;
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  if ((as || !an) && (bs || !bn))
    return VB::StrComp(as ? std::string_view(*as) : std::string_view(), bs ? std::string_view(*bs) : std::string_view());
  return an ? -1 : 1;
}

}  // namespace

void GetTblInfoLst(frmPelmora& win, std::string_view std, std::int16_t twrtype, std::string_view units) {
  const CatalogueLists& catalogue = win.catalogue();
  const bool imperial = units == "I";
  const std::string base = BaseTblInfoListName(catalogue.EditionMode(), std, twrtype, imperial);
  if (!base.empty()) win.TblInfoList = catalogue.List(base);
  if (catalogue.EditionMode() == kCableNetworkEdition) return;
  const std::string_view suffix = imperial ? "_I" : "_M";
  // Tower type 2 with units "M" appends TblInfoLstSelvaq_M and then TblInfoLstTorvale_M, after the
  // base list.
  for (const auto list : outputLists(twrtype))
    AppendTblInfoList(catalogue.List(std::string(list) + std::string(suffix)), win.TblInfoList);
}

const TblInfo* FindTblInfo(const frmPelmora& win, std::string_view title) {
  const auto& list = win.TblInfoList;
  // Without this test size() - 1 would wrap around on an empty list.
  if (list.empty()) return nullptr;
  const std::int16_t index = General::FindTblIndex(title, list, std::int16_t(list.size() - 1), -1);
  // The pointer is good only until win.TblInfoList is filled again or grows.
  return index < 0 ? nullptr : &list[std::size_t(index)];
}

void AppendTblInfoList(const std::vector<TblInfo>& source, std::vector<TblInfo>& target) {
  target.insert(target.end(), source.begin(), source.end());
}

bool IsValueInRange(const CellValue& value, std::int32_t column, const TblInfo& def) {
  const auto index = static_cast<std::size_t>(column - 1);
  // A column outside the limits throws std::out_of_range, column 0 included, since its index wraps
  // to a huge value.
  const LimitValue& low = def.LowLimits.at(index);
  const LimitValue& up = def.UpLimits.at(index);
  const auto* text = std::get_if<std::string>(&value);
  // Blanks only, as Trim removes them: found without a trimmed copy.
  const bool blankValue = value.index() == 0 || (text && text->find_first_not_of(' ') == std::string::npos);
  const auto* lowText = std::get_if<std::string>(&low);
  // A low limit of "!" lets a blank cell pass. Otherwise an empty cell beside numeric limits
  // counts as 0, so it passes 0 to 10 and fails 5 to 10.
  if (blankValue && lowText && *lowText == "!") return true;
  return compareVariants(value, low) >= 0 && compareVariants(value, up) <= 0;
}

ColumnRanges::ColumnRanges(const TblInfo& def) : def_(def) {
  numbers_.resize(std::min(def.LowLimits.size(), def.UpLimits.size()));
  for (std::size_t k = 0; k < numbers_.size(); ++k) {
    const auto* low = std::get_if<double>(&def.LowLimits[k]);
    const auto* up = std::get_if<double>(&def.UpLimits[k]);
    // Columns with a text or empty limit keep Held unset, which sends InRange to the full
    // comparison.
    if (low && up) numbers_[k] = {true, *low, *up};
  }
}

bool ColumnRanges::InRange(const CellValue& value, std::int32_t column) const {
  const auto* number = std::get_if<double>(&value);
  const auto index = static_cast<std::size_t>(column - 1);
  // The column test also guards the index, which wraps for column 0; IsValueInRange then throws as
  // it would when called directly.
  if (!number || column < 1 || index >= numbers_.size() || !numbers_[index].Held)
    return IsValueInRange(value, column, def_);
  // As compareVariants compares two numbers: a NaN lies at both limits.
  const Numbers& limits = numbers_[index];
  return !(*number < limits.Low) && !(limits.Up < *number);
}

void SetColumnFormat(Workbook& book, const TblInfo& def, std::int32_t col) {
  // A column without a format entry leaves the selection's format untouched.
  if (col < 1 || static_cast<std::size_t>(col) > def.ColFormats.size()) return;
  const std::string& format = def.ColFormats[static_cast<std::size_t>(col - 1)];
  book.SetNumberFormat(format.empty() ? std::string_view("General") : std::string_view(format));
  book.SetAlignment(format.empty() ? 2 : 4);
}

void SetColumnFormats(const Workbook& book, const TblInfo& def, std::int32_t row1, std::int32_t col1,
                      std::int32_t row2, std::int32_t col2) {
  if (row2 < row1 || col2 < col1) return;
  // A cursor of its own: the caller's current cell and selection are the user's.
  Workbook cells = book.SharedCursor();
  // Column by column, because SetColumnFormat acts on the current selection and each column has
  // its own format.
  for (std::int32_t col = col1; col <= col2; ++col) {
    cells.SetSelection(row1, col, row2, col);
    SetColumnFormat(cells, def, col);
  }
}
