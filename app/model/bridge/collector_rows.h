// The row walk the collectors share: a table's usable rows one by one with the conversions of
// their cells, the error report that ends a collector, and the completion of the model's material
// types from the "MATERIAL TYPES" rows.
#pragma once

#include "model_collectors.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class frmPelmora;
class clsMaterialTypes;

namespace Bridge {

// One row of a table's sheet, its cells converted as the collectors read them.
class TableRow {
public:
  TableRow(Workbook& book, int32_t sheet, int32_t row) : book_(book), sheet_(sheet), row_(row) {}
  int32_t row() const { return row_; }
  TableRow at(int32_t row) const { return TableRow(book_, sheet_, row); }
  double number(int32_t col) const { return book_.NumberSRC(sheet_, row_, col); }
  float single(int32_t col) const { return float(number(col)); }
  // Rounded half to even; beyond the 16-bit range error 6.
  int16_t integer(int32_t col) const;
  std::string text(int32_t col) const { return book_.TextSRC(sheet_, row_, col); }
  std::string clean(int32_t col) const;
  std::string upperClean(int32_t col) const;
  std::string numberText(int32_t col) const;
  // The comment in the sheet's last column.
  std::string comment() const;

private:
  Workbook& book_;
  int32_t sheet_, row_;
};

// Walks the rows of the table in the project-wide workbook, empty and comment rows skipped; read
// gives the number of rows it consumed beyond its own. The table's sheet is active at each call.
// A missing table is no error. A failure shows the collector's message, is recorded in state and
// ends the walk; false then.
bool CollectRows(frmPelmora& win, std::string_view title, std::string_view collector,
                 ModelLoadState* state, const std::function<int32_t(const TableRow&)>& read);
// Runs a step of a collector with the same report; false when it failed.
bool Collecting(frmPelmora& win, std::string_view collector, ModelLoadState* state,
                const std::function<void()>& step);

// Fills the type from the first "MATERIAL TYPES" row of the number; false when no row has it.
// Number 0 names no type (a blank row would read as 0). The sheet that was active comes back.
bool FillMaterial(frmPelmora& win, int32_t number, clsMaterialTypes& type);
// A new type from that row, nullptr when there is none.
std::shared_ptr<clsMaterialTypes> CompleteMaterial(frmPelmora& win, int32_t number);
// Adds the type to the model's types under the number's decimal text unless the key is there.
void KeepMaterial(TowerModel& model, const std::shared_ptr<clsMaterialTypes>& type);

}  // namespace Bridge
