// Auto completion of the other unit system: every line added or edited in one sheet is written,
// converted, into the other units copy, whose lines move into their sheet when it is next shown.
#include "tx_line_db.h"

#include "tx_line_file.h"
#include "vb_rules.h"

namespace {

constexpr std::int32_t kTypeColumn = 2, kSizeColumn = 3, kWeightColumn = 6;
constexpr double kMmPerInch = 25.3807;     // as the line catalogues count it, not 25.4
constexpr double kKgmPerPlf = 1.4882;

double keyRounded(double size) { return VB::Val(VB::Format(size, ColumnFormat(kSizeColumn))); }

bool keepsNominalSize(std::string_view type) {
  const std::string upper = VB::UCase(VB::Trim(type));
  return upper == "EW" || upper == "WR";
}

// The factor of a column toward the units of sheet (1 imperial, else metric); 0 leaves it alone.
double columnFactor(std::int32_t sheet, std::int32_t col) {
  const double toward = col == kWeightColumn ? kKgmPerPlf : kMmPerInch;
  if (col < kSizeColumn || col > kWeightColumn) return 0;
  return sheet == 1 ? 1 / toward : toward;
}

double sizeFactor(std::string_view type, std::int32_t sheet) {
  return keepsNominalSize(type) ? 1 : columnFactor(sheet, kSizeColumn);
}

}  // namespace

std::int32_t FindRowByKey(Workbook& grid, std::int32_t sheet, std::string_view type, double& size) {
  grid.SetSheet(sheet);
  size = keyRounded(size);
  for (std::int32_t i = 1; i <= grid.MaxRow(); ++i)
    if (grid.TextRC(i, kTypeColumn) == type && keyRounded(grid.NumberRC(i, kSizeColumn)) == size) return i;
  return 0;
}

void ConvertCell(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  double f = columnFactor(sheet, col);
  if (col == kSizeColumn && keepsNominalSize(grid.TextSRC(sheet, row, kTypeColumn))) f = 0;
  if (f != 0) grid.SetNumberSRC(sheet, row, col, grid.NumberSRC(sheet, row, col) * f);
}

std::int32_t SelectMatchingRows(const Workbook& source, Workbook& copy) {
  const std::int32_t sheet = copy.Sheet();
  std::vector<std::int32_t> found;
  for (std::int32_t k = 1; k <= source.SelectionCount(); ++k) {
    const CellRange range = source.GetSelection(k);
    for (std::int32_t r = range.Row1; r <= std::min(range.Row2, source.MaxRow()); ++r) {
      const std::string type = source.TextRC(r, kTypeColumn);
      double size = source.NumberRC(r, kSizeColumn) * sizeFactor(type, sheet);
      if (const std::int32_t row = FindRowByKey(copy, sheet, type, size)) found.push_back(row);
    }
  }
  for (std::size_t k = 0; k < found.size(); ++k) {
    if (k == 0) copy.SetSelection(found[k], 1, found[k], copy.MaxCol());
    else copy.AddSelection(found[k], 1, found[k], copy.MaxCol());
  }
  return static_cast<std::int32_t>(found.size());
}

std::int32_t TxLineDb::prepareOtherUnits() {
  if (!otherUnitsPending_) {
    bkTemp.CopyAll(Book.Handle());
    otherUnitsPending_ = true;
  }
  const std::int32_t pending = Book.Sheet() == 1 ? 2 : 1;
  bkTemp.SetSheet(pending);
  return pending;
}

std::int32_t TxLineDb::rowForCounterpart(std::int32_t row) {
  if (row != 0) return row;
  if (!IsEmptyDB(bkTemp)) bkTemp.SetMaxRow(bkTemp.MaxRow() + 1);
  return bkTemp.MaxRow();
}

void TxLineDb::propagateAdd() {
  const std::int32_t pending = prepareOtherUnits();
  const std::string type = AddStuff.TextRC(1, kTypeColumn);
  double size = AddStuff.NumberRC(1, kSizeColumn) * sizeFactor(type, pending);
  const std::int32_t r = rowForCounterpart(FindRowByKey(bkTemp, pending, type, size));
  bkTemp.CopyRange(pending, r, 1, r, bkTemp.MaxCol(), AddStuff.Handle(), AddStuff.Sheet(), 1, 1, 1, AddStuff.MaxCol());
  for (std::int32_t col = 2; col <= AddStuff.MaxCol() - 1; ++col) ConvertCell(bkTemp, pending, r, col);
}

// The counterpart of the line's old key goes when type or size change; the line is then written under
// its new key, looked up with the new type's own factor so that the key found is the one written.
void TxLineDb::propagateEdit(std::int32_t r0, std::int32_t c, const std::string& T) {
  const std::int32_t pending = prepareOtherUnits();
  std::string type = VB::Trim(Book.TextRC(r0, kTypeColumn));
  double size = Book.NumberRC(r0, kSizeColumn) * sizeFactor(type, pending);
  std::int32_t r = FindRowByKey(bkTemp, pending, type, size);
  const bool keyChanges = (c == kTypeColumn || c == kSizeColumn) && VB::Trim(T) != VB::Trim(Book.TextRC(r0, c));
  if (keyChanges) {
    if (r != 0) {
      bkTemp.SetSelection(r, 1, r, bkTemp.MaxCol());
      DeleteSelectedRows(bkTemp);
    }
    double newSize = Book.NumberRC(r0, kSizeColumn);
    if (c == kTypeColumn) type = VB::Trim(T);
    else newSize = VB::Val(T);
    newSize *= sizeFactor(type, pending);
    r = FindRowByKey(bkTemp, pending, type, newSize);
  }
  r = rowForCounterpart(r);
  bkTemp.CopyRange(pending, r, 1, r, bkTemp.MaxCol(), Book.Handle(), Book.Sheet(), r0, 1, r0, Book.MaxCol());
  bkTemp.SetEntryRC(r, c, T);
  for (std::int32_t col = 2; col <= Book.MaxCol() - 1; ++col) ConvertCell(bkTemp, pending, r, col);
}

void TxLineDb::transferOtherUnits() {
  if (!otherUnitsPending_ || bkTemp.Sheet() != Book.Sheet()) return;
  DeleteEveryRow(Book);
  Book.SetMaxRow(bkTemp.MaxRow());
  Book.CopyRange(Book.Sheet(), 1, 1, Book.MaxRow(), Book.MaxCol(), bkTemp.Handle(), bkTemp.Sheet(), 1, 1,
                 bkTemp.MaxRow(), bkTemp.MaxCol());
  SortTxLines(Book);
  Book.SetSelection(1, 1, 1, Book.MaxCol());
  DeleteEveryRow(bkTemp);
  bkTemp.SetSelection(1, 1, 1, 1);
  otherUnitsPending_ = false;
}
