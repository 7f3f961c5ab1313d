/*
 * Reads the shapes of one type into rows of text, orders them by a clicked column and hands back
 * the row picked. The LoadEntireDB with arguments resets the state and sets type and units before
 * the one without them fills the rows; ShowModal then tells from Tag and the selection whether a
 * shape was picked. Dimensions stay text, so they are ordered through NumberSortKey and turned
 * back into numbers at the pick.
 */
#include "material_list.h"

#include "material_db.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const std::string kDigits30(30, '0');

// A key is the column number less one: 0 is the designation, 1 to 4 are sub[0] to sub[3].
const std::string& CellOf(const dlgMaterialList::Row& row, int key) { return key == 0 ? row.text : row.sub[key - 1]; }

}  // namespace

std::string NumberSortKey(std::string_view text) {
  if (!VB::IsNumeric(text)) return {};
  const double v = VB::CDbl(text);
  // The fixed width makes text order equal numeric order: 9.5 is padded to ...09.5... and so comes
  // before ...10.0...
  std::string key = VB::Format(std::abs(v), kDigits30 + "." + kDigits30);
  if (v >= 0) return key;
  // Each digit is taken from 9 so that larger magnitudes sort first: -5 ends its whole part in 4
  // and -3 in 6. The "&" sorts before any digit, which puts negatives ahead of the rest.
  for (char& c : key)
    if (c >= '0' && c <= '9') c = static_cast<char>('9' - (c - '0'));
  return "&" + key;
}

dlgMaterialList::dlgMaterialList(std::string userAppDir, const ShapeArrays& tables, MaterialListScreen& screen)
    : userAppDir_(std::move(userAppDir)), tables_(tables), screen_(screen) {
  load();
}

void dlgMaterialList::load() {
  Tag = "0";
  rows_.clear();
  selected_.reset();
  orders_.fill(0);
  sortKey_ = -1;
  sortOrder_ = 0;
  expanded_ = true;
}

std::array<std::string, 5> dlgMaterialList::Captions() const {
  std::array<std::string, 5> c;
  for (int i = 0; i < 5; ++i) c[i] = tables_.ShapeColTitles[i + 1];
  return c;
}

std::int16_t dlgMaterialList::LoadEntireDB() {
  using namespace modMaterialDB;
  MaterialDBFile file;
  if (OpenMaterialDB(userAppDir_, file, 0) != 0) return -10;
  std::vector<MaterialDBRecord> shapes;
  const std::int16_t read =
      ReadTypeShapes(tables_.ShapeSheetNames, tables_.ShapeSheetOffsets, file, shapeName, shapes);
  CloseMaterialDB(file);
  if (read != 0) return read;
  const bool imperial = units == "I";
  // Units other than "I" count as metric, and the third column's factor serves all four
  // dimensions.
  const float factor = imperial ? 1.0f : static_cast<float>(VB::Val(tables_.ShapeColFactors[2]));
  for (const MaterialDBRecord& s : shapes) {
    Row row{DesignationOf(imperial ? s.USName : s.SIName), {}};
    const float dims[] = {s.Height, s.Width, s.Thickness, s.FlangeThickness};
    for (int d = 0; d < 4; ++d) row.sub[d] = VB::CStr(static_cast<float>(dims[d] * factor));
    rows_.push_back(std::move(row));
  }
  // The click turns this 1 into 0, and the reversal for dimensions makes it 1 again, so a fresh
  // list shows the greatest height first.
  orders_[1] = 1;
  ColumnClick(2);
  return 0;
}

void dlgMaterialList::ColumnClick(int column) {
  if (column < 1 || column > 5) return;
  for (int i = 1; i <= 5; ++i) {
    std::int16_t& order = orders_[i - 1];
    if (i == column) {
      order = order == 0 ? 1 : 0;
      sortOrder_ = order;
    } else {
      // The next click on another column then starts from 0: designations ascending, dimensions
      // descending.
      order = 1;
    }
  }
  // This sort also records the column, and since the number sort is stable it settles the order of
  // equal values.
  sortAsText(column - 1);
  // A dimension is ordered again by its value, the list's order reversed.
  if (column > 1) {
    sortOrder_ = static_cast<std::int16_t>((sortOrder_ + 1) % 2);
    sortByNumber(column - 1);
  }
  // The rows have moved, so an old index would name another shape.
  selected_ = rows_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

void dlgMaterialList::sortAsText(int key) {
  sortKey_ = key;
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    const int c = VB::StrComp(CellOf(a, key), CellOf(b, key), VB::Compare::Text);
    return sortOrder_ == 0 ? c < 0 : c > 0;
  });
}

void dlgMaterialList::sortByNumber(int key) {
  std::vector<std::string> keys;
  for (const Row& r : rows_) keys.push_back(NumberSortKey(CellOf(r, key)));
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sortOrder_ == 0 ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  std::vector<Row> sorted;
  for (std::size_t i : order) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
}

void dlgMaterialList::ItemClick(std::size_t row) {
  if (row < rows_.size()) selected_ = row;
}

bool dlgMaterialList::DblClick() {
  if (!selected_) return false;
  Tag = "1";
  return true;
}

void dlgMaterialList::MoreClick() { expanded_ = !expanded_; }

std::int32_t dlgMaterialList::LoadEntireDB(std::string_view type, std::string_view projectUnits) {
  load();
  shapeName = std::string(type);
  units = std::string(projectUnits);
  return LoadEntireDB();
}

ShapeListDialog::Pick dlgMaterialList::ShowModal(std::int32_t left, std::int32_t top) {
  screen_.ShowModal(*this, left, top);
  Pick pick;
  if (VB::Val(Tag) != 1 || !selected_) return pick;
  const Row& row = rows_[*selected_];
  pick.confirmed = true;
  pick.designation = row.text;
  for (int d = 0; d < 4; ++d) pick.dimensions[d] = static_cast<float>(VB::Val(row.sub[d]));
  return pick;
}

void dlgMaterialList::Unload() {
  screen_.Unload();
  load();
}
