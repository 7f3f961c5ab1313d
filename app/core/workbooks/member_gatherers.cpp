#include "member_gatherers.h"

#include "find_tables.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace CommonFunctions {

namespace {

// A table's sheet made current, with its data rows.
class TableRows {
public:
  static std::optional<TableRows> Find(Workbook& book, std::string_view title) {
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) return std::nullopt;
    return TableRows(book, sheet);
  }
  // The lookups of other tables move the current sheet; this puts it back.
  void MakeCurrent() const { book_.SetSheet(sheet_); }
  std::int32_t Sheet() const { return sheet_; }
  std::int32_t First() const { return first_; }
  std::int32_t Last() const { return last_; }
  double Number(std::int32_t row, std::int32_t col) const { return book_.NumberSRC(sheet_, row, col); }
  float Single(std::int32_t row, std::int32_t col) const { return static_cast<float>(Number(row, col)); }
  std::int32_t Whole(std::int32_t row, std::int32_t col) const { return VB::CLng(Number(row, col)); }
  std::string Text(std::int32_t row, std::int32_t col) const { return book_.TextSRC(sheet_, row, col); }

private:
  TableRows(Workbook& book, std::int32_t sheet) : book_(book), sheet_(sheet) {
    MakeCurrent();
    first_ = book.FixedRows() + 1;
    last_ = book.MaxRow();
  }
  Workbook& book_;
  std::int32_t sheet_;
  std::int32_t first_ = 1, last_ = 0;
};

// Cut or padded with blanks to the width.
std::string fixedText(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

std::int16_t leadingNumber(std::string_view text) { return VB::CInt(VB::Val(text)); }

// A connection or splice cell: a number alone has no kind; otherwise the first character is the
// kind and the leading number of the rest the number.
void readReference(std::string_view cell, std::string& kind, std::int32_t& number) {
  if (VB::IsNumeric(cell)) {
    kind.clear();
    number = leadingNumber(cell);
    return;
  }
  kind = std::string(cell.substr(0, 1));
  number = leadingNumber(cell.substr(cell.empty() ? 0 : 1));
}

// The first data row whose column holds the number, 0 when none.
std::int32_t rowWithNumber(const TableRows& t, std::int32_t col, std::int32_t number) {
  for (std::int32_t r = t.First(); r <= t.Last(); ++r)
    if (t.Number(r, col) == number) return r;
  return 0;
}

template <std::size_t N>
void readFloats(const TableRows& t, std::int32_t row, std::int32_t firstCol, std::array<float, N>& out) {
  for (std::size_t k = 0; k < N; ++k) out[k] = t.Single(row, firstCol + static_cast<std::int32_t>(k));
}

}  // namespace

std::int16_t GetMaterialNumFromRef(std::string_view text) {
  const std::string t = FileFunctions::CleanString(std::string(text), false);
  const bool numeric = VB::IsNumeric(t);
  if (t.size() <= 2 && !numeric) return 0;
  return VB::CInt(numeric ? VB::Val(t) : VB::CDbl(VB::Mid(t, 3)));
}

void GetMaterialRefKind(std::string_view text, std::int16_t& kind) {
  const std::string t = FileFunctions::CleanString(std::string(text), false);
  if (t.empty() || VB::IsNumeric(t))
    kind = 0;
  else if (t.starts_with("TC"))
    kind = 1;
  else
    kind = 2;
}

bool NamesMaterialType(std::string_view text) {
  const std::string t = FileFunctions::CleanString(std::string(text), false);
  if (t.empty() || VB::IsNumeric(t)) return true;
  return t.size() > 2 && VB::UCase(t.substr(0, 2)) == "MT" && VB::IsNumeric(t.substr(2));
}

namespace {

constexpr std::string_view kMaterialsTable = "LATTICE MAST MATERIALS";

bool skippedRow(Workbook& book, std::int32_t sheet, std::int32_t row) {
  return mWorkspace::IsCommentedRow(book, sheet, row, false) || EmptyLineBV(book, sheet, row);
}

bool below(float bottom, float topElev) { return bottom < topElev; }
// A top within 0.1 under the elevation still reaches it.
bool reaches(float top, float topElev) { return top >= topElev || std::abs(topElev - top) < 0.1f; }

void readMaterials(const TableRows& t, std::int32_t r, float bottom, float top, MemberMaterials& out) {
  out.TopElev = top;
  out.BottomElev = bottom;
  for (std::size_t m = 0; m < kPanelMembers; ++m) {
    const std::string cell = t.Text(r, 3 + static_cast<std::int32_t>(m));
    out.MatNum[m] = GetMaterialNumFromRef(cell);
    GetMaterialRefKind(cell, out.RefKind[m]);
    out.MaterialTypeRef[m] = NamesMaterialType(cell);
  }
}

}  // namespace

bool GetLatticeMaterialsAtElev(Workbook& book, float /*bottomElev*/, float topElev, MemberMaterials& out) {
  const auto t = TableRows::Find(book, kMaterialsTable);
  if (!t) return true;
  for (std::int32_t r = t->First(); r <= t->Last(); ++r) {
    if (skippedRow(book, t->Sheet(), r)) continue;
    const float bottom = t->Single(r, 1), top = t->Single(r, 2);
    if (!(below(bottom, topElev) && reaches(top, topElev))) continue;
    readMaterials(*t, r, bottom, top, out);
    return false;
  }
  return true;
}

LatticeMaterialsRows::LatticeMaterialsRows(Workbook& book) : book_(book) {}

void LatticeMaterialsRows::read() {
  read_ = true;
  const auto t = TableRows::Find(book_, kMaterialsTable);
  if (!t) return;
  sheet_ = t->Sheet();
  lastRow_ = t->Last() >= t->First() ? t->Last() : 0;
  std::int32_t r = t->First();
  try {
    for (; r <= t->Last(); ++r)
      if (!skippedRow(book_, sheet_, r)) rows_.push_back({r, t->Single(r, 1), t->Single(r, 2)});
  } catch (const VB::Error&) {
    badRow_ = r;  // the rows before it still answer; a lookup they miss meets it as the scan does
  }
  const auto both = [&](auto inOrder) {
    for (std::size_t k = 1; k < rows_.size(); ++k)
      if (!inOrder(rows_[k - 1].bottom, rows_[k].bottom) || !inOrder(rows_[k - 1].top, rows_[k].top)) return false;
    return true;
  };
  if (both([](float a, float b) { return a <= b; }))
    order_ = Order::Rising;
  else if (both([](float a, float b) { return a >= b; }))
    order_ = Order::Falling;
  materials_.resize(rows_.size());
}

// Both tests are monotonic (below in the bottom, reaches in the top), so in a table whose bottoms
// and tops rise the rows below the elevation are a head and the rows reaching it a tail, and the
// first row in both is where the tail starts; falling, the two change places.
std::size_t LatticeMaterialsRows::firstCovering(float topElev) const {
  const auto n = rows_.size();
  const auto count = [&](auto test) {
    return static_cast<std::size_t>(std::partition_point(rows_.begin(), rows_.end(), test) - rows_.begin());
  };
  if (order_ == Order::Rising) {
    const std::size_t belowEnd = count([&](const Row& r) { return below(r.bottom, topElev); });
    const std::size_t reachFrom = count([&](const Row& r) { return !reaches(r.top, topElev); });
    return reachFrom < belowEnd ? reachFrom : n;
  }
  if (order_ == Order::Falling) {
    const std::size_t reachEnd = count([&](const Row& r) { return reaches(r.top, topElev); });
    const std::size_t belowFrom = count([&](const Row& r) { return !below(r.bottom, topElev); });
    return belowFrom < reachEnd ? belowFrom : n;
  }
  for (std::size_t k = 0; k < n; ++k)
    if (below(rows_[k].bottom, topElev) && reaches(rows_[k].top, topElev)) return k;
  return n;
}

bool LatticeMaterialsRows::AtElev(float topElev, MemberMaterials& out) {
  if (!read_) read();
  if (sheet_ == 0) return true;
  const std::size_t k = firstCovering(topElev);
  if (k == rows_.size() && badRow_ != 0) return GetLatticeMaterialsAtElev(book_, topElev, topElev, out);
  const std::int32_t lastRead = k < rows_.size() ? rows_[k].row : lastRow_;
  // The scan leaves its sheet current and the last row it looked at selected.
  book_.SetSheet(sheet_);
  if (lastRead != 0) mWorkspace::IsCommentedRow(book_, sheet_, lastRead, false);
  if (k == rows_.size()) return true;
  if (materials_[k]) {
    out = *materials_[k];
    return false;
  }
  const auto t = TableRows::Find(book_, kMaterialsTable);
  readMaterials(*t, rows_[k].row, rows_[k].bottom, rows_[k].top, out);
  materials_[k] = out;
  return false;
}

namespace {

constexpr std::string_view kTypesTable = "MATERIAL TYPES", kPropertiesTable = "MATERIAL PROPERTIES";
constexpr std::int32_t kTypeNumberCol = 2, kPropertyNumberCol = 1;

void readMaterialType(const TableRows& t, std::int32_t r, MaterialType& out) {
  out.Name = fixedText(t.Text(r, 1), 9);
  out.MatNum = t.Whole(r, 2);
  out.NumElements = t.Whole(r, 3);
  out.Orientation = t.Single(r, 4);
  out.VertDim = t.Single(r, 5);
  out.HorDim = t.Single(r, 6);
  out.Thickness = t.Single(r, 7);
  out.FlangeThickness = t.Single(r, 8);
  out.Col9 = t.Single(r, 9);
}

void readMaterialProperty(const TableRows& t, std::int32_t r, MaterialProperty& out) {
  out.MatNum = t.Whole(r, 1);
  out.ElasticModulus = t.Single(r, 2);
  out.UnitWeight = t.Single(r, 3);
  out.Fu = t.Single(r, 4);
  out.Fy = t.Single(r, 5);
  out.ThermalCoef = t.Single(r, 6);
}

// The table's row filled into the record; true when there is none (no table or row 0).
template <class Record, class Fill>
bool filledFrom(Workbook& book, std::string_view title, std::optional<std::int32_t> row, Record& out, Fill fill) {
  if (!row || *row == 0) return true;
  fill(*TableRows::Find(book, title), *row, out);
  return false;
}

// The first row of the number in the column, filled into the record; true when there is none.
template <class Record, class Fill>
bool rowByNumber(Workbook& book, std::string_view title, std::int32_t col, std::int32_t number, Record& out,
                 Fill fill) {
  const auto t = TableRows::Find(book, title);
  return filledFrom(book, title, t ? std::optional(rowWithNumber(*t, col, number)) : std::nullopt, out, fill);
}

}  // namespace

bool GetMaterialTypeByNum(Workbook& book, std::int32_t matNum, MaterialType& out) {
  return rowByNumber(book, kTypesTable, kTypeNumberCol, matNum, out, readMaterialType);
}

bool GetMaterialProperties(Workbook& book, std::int32_t matNum, MaterialProperty& out) {
  return rowByNumber(book, kPropertiesTable, kPropertyNumberCol, matNum, out, readMaterialProperty);
}

void MaterialRows::NumberIndex::read(Workbook& book) {
  read_ = true;
  const auto t = TableRows::Find(book, title_);
  if (!t) return;
  sheet_ = t->Sheet();
  for (std::int32_t r = t->First(); r <= t->Last(); ++r) {
    // Only a whole number within range can equal a material number.
    const double value = t->Number(r, column_);
    if (value == std::trunc(value) && value >= INT32_MIN && value <= INT32_MAX)
      rows_.emplace(static_cast<std::int32_t>(value), r);
  }
}

std::optional<std::int32_t> MaterialRows::NumberIndex::RowOf(Workbook& book, std::int32_t number) {
  if (!read_) read(book);
  if (sheet_ == 0) return std::nullopt;
  book.SetSheet(sheet_);
  const auto found = rows_.find(number);
  return found == rows_.end() ? 0 : found->second;
}

MaterialRows::MaterialRows(Workbook& book)
    : book_(book), types_(kTypesTable, kTypeNumberCol), properties_(kPropertiesTable, kPropertyNumberCol) {}

bool MaterialRows::TypeByNum(std::int32_t matNum, MaterialType& out) {
  return filledFrom(book_, kTypesTable, types_.RowOf(book_, matNum), out, readMaterialType);
}

bool MaterialRows::Properties(std::int32_t matNum, MaterialProperty& out) {
  return filledFrom(book_, kPropertiesTable, properties_.RowOf(book_, matNum), out, readMaterialProperty);
}

std::int32_t GetBoltLineData(Workbook& book, std::int32_t lineNum, std::vector<BoltLine>& list,
                             std::int32_t n) {
  const auto t = TableRows::Find(book, "BOLT LINES");
  const std::int32_t r = t ? rowWithNumber(*t, 1, lineNum) : 0;
  if (r == 0) return -1;
  list.resize(static_cast<std::size_t>(n));
  BoltLine& line = list.at(static_cast<std::size_t>(n - 1));
  line.LineNum = t->Whole(r, 1);
  line.Col2 = t->Whole(r, 2);
  readFloats(*t, r, 3, line.Values);
  return n;
}

std::int16_t GetBoltGroupData(Workbook& book, std::int32_t groupNum, BoltGroup& group) {
  if (groupNum == 0) return 0;
  const auto t = TableRows::Find(book, "BOLT GROUPS");
  if (!t) return -1;
  std::int16_t result = -1;
  std::int32_t count = 0;
  for (std::int32_t r = t->First(); r <= t->Last(); ++r) {
    if (t->Number(r, 1) != groupNum) continue;
    group.GroupNum = t->Whole(r, 1);
    group.LineNum = t->Whole(r, 2);
    ++count;
    const std::int32_t found = GetBoltLineData(book, group.LineNum, group.Lines, count);
    t->MakeCurrent();
    if (found == -1) return -2;
    readFloats(*t, r, 3, group.Lines.at(static_cast<std::size_t>(count - 1)).GroupValues);
    result = 0;
  }
  return result;
}

std::int16_t GetLapSpliceData(Workbook& book, std::int32_t spliceNum, std::vector<LapSplice>& list) {
  const auto t = TableRows::Find(book, "LAP SPLICE");
  if (!t) return -1;
  std::int16_t result = -1;
  std::size_t count = 0;
  for (std::int32_t r = t->First(); r <= t->Last(); ++r) {
    if (t->Number(r, 1) != spliceNum) continue;
    list.resize(++count);
    LapSplice& splice = list.back();
    splice.SpliceNum = t->Whole(r, 1);
    splice.Col2 = t->Whole(r, 2);
    splice.Col3 = t->Single(r, 3);
    splice.TopConn = fixedText(t->Text(r, 4), 7);
    splice.BottomConn = fixedText(t->Text(r, 5), 7);
    const auto groupOf = [](const std::string& conn) { return leadingNumber(std::string_view(conn).substr(1)); };
    if (splice.TopConn.starts_with("B") && GetBoltGroupData(book, groupOf(splice.TopConn), splice.Top) < 0)
      return -2;
    if (splice.BottomConn.starts_with("B") &&
        GetBoltGroupData(book, groupOf(splice.BottomConn), splice.Bottom) < 0)
      return -3;
    result = 0;
  }
  return result;
}

std::int16_t GetTowerComponentData(Workbook& book, std::int32_t id, std::vector<TowerComponent>& list,
                                   std::string& message) {
  std::int16_t result = -1;
  std::size_t index = 1;
  const auto t = TableRows::Find(book, "TOWER COMPONENTS");
  if (!t) return result;
  for (std::int32_t r = t->First(); r <= t->Last(); ++r) {
    if (t->Number(r, 1) != id) continue;
    if (list.size() < index) list.resize(index);
    TowerComponent& c = list[index - 1];
    c.Id = t->Whole(r, 1);
    c.MatNum = t->Whole(r, 2);
    c.LengthOffset = t->Single(r, 3);
    c.Length = t->Single(r, 4);
    c.Flange = fixedText(FileFunctions::CleanString(t->Text(r, 5), false), 2);
    readReference(t->Text(r, 6), c.Start.Kind, c.Start.Number);
    readReference(t->Text(r, 7), c.Middle.Kind, c.Middle.Number);
    readReference(t->Text(r, 8), c.End.Kind, c.End.Number);
    c.StitchSpacing = t->Single(r, 9);
    readReference(t->Text(r, 10), c.Left.Kind, c.Left.Number);
    readReference(t->Text(r, 11), c.Right.Kind, c.Right.Number);

    auto fail = [&](std::int16_t code, std::string_view text) {
      message = std::string(text);
      return code;
    };
    if (c.Left.Kind == "L") {
      const std::int16_t code = GetLapSpliceData(book, c.Left.Number, c.Left.Splices);
      if (code == -2) return fail(-20, "Bolt group for the top connection was not found");
      if (code < 0) return fail(-20, "Lap Splice information for the left connection was not found");
    }
    if (c.Right.Kind == "L" && GetLapSpliceData(book, c.Right.Number, c.Right.Splices) < 0)
      return fail(-30, "Lap Splice information for the right connection was not found");
    if (c.Start.Kind == "B" && GetBoltGroupData(book, c.Start.Number, c.Start.Group) < 0)
      return fail(-2, "Group for the left connection was not found");
    if (c.Middle.Kind == "B" && GetBoltGroupData(book, c.Middle.Number, c.Middle.Group) < 0)
      return fail(-3, "Group for the cross over connection was not found");
    if (c.End.Kind == "B" && GetBoltGroupData(book, c.End.Number, c.End.Group) < 0)
      return fail(-4, "Group for the right connection was not found");

    result = 0;
    t->MakeCurrent();
    if (++index > 2) return 0;
  }
  return result;
}

}  // namespace CommonFunctions
