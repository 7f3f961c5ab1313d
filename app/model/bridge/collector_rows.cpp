/*
 * Walks a table of win.bvGenTbls and turns failures into a message instead of an exception for the
 * caller. CollectRows finds the sheet and hands a TableRow for each usable row to the collector's
 * read function, all inside Collecting, which catches what is thrown. The workbook has one active
 * sheet that these functions and the row helpers share, so it is selected again wherever a call
 * depends on it. The material functions look up a numbered type for a collector and store it in
 * the model once.
 */
#include "collector_rows.h"

#include "collection_functions.h"
#include "error_report.h"
#include "find_tables.h"
#include "material_types.h"
#include "member_gatherers.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace Bridge {

int16_t TableRow::integer(int32_t col) const { return VB::CInt(number(col)); }

std::string TableRow::clean(int32_t col) const { return FileFunctions::CleanString(text(col), false); }

std::string TableRow::upperClean(int32_t col) const { return VB::UCase(clean(col)); }

std::string TableRow::numberText(int32_t col) const { return VB::CStr(number(col)); }

std::string TableRow::comment() const {
  // MaxCol goes by the active sheet, so the row's own sheet is selected first; it stays active
  // afterwards.
  book_.SetSheet(sheet_);
  return text(book_.MaxCol());
}

namespace {

void Report(frmPelmora& win, const std::exception& e, std::string_view collector,
            ModelLoadState* state) {
  // The name is recorded before the message is shown. A collector called without a state reports
  // the error only.
  if (state) state->failed.emplace(collector);
  const VB::Error error = ErrorOf(e);
  win.prompter().tell("Error " + std::to_string(error.number()) + " (" + error.description() +
                          ") in procedure " + std::string(collector) + " of modDataToColeection",
                      {}, PromptIcon::None);
}

}  // namespace

bool Collecting(frmPelmora& win, std::string_view collector, ModelLoadState* state,
                const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Report(win, e, collector, state);
    return false;
  }
}

bool CollectRows(frmPelmora& win, std::string_view title, std::string_view collector,
                 ModelLoadState* state, const std::function<int32_t(const TableRow&)>& read) {
  return Collecting(win, collector, state, [&] {
    Workbook& book = win.bvGenTbls;
    const int32_t sheet = FindTblInWBook(book, title);
    // Leaving the step here counts as success, so CollectRows returns true with no row read.
    if (sheet == 0) return;
    book.SetSheet(sheet);
    const int32_t last = book.MaxRow();
    for (int32_t r = book.FixedRows() + 1; r <= last; ++r) {
      book.SetSheet(sheet);
      if (EmptyLineBV(book, sheet, r) || mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
      book.SetSheet(sheet);
      // The consumed rows are added before the loop's own step: a read at row 5 that returns 1
      // makes the walk go on at row 7.
      r += read(TableRow(book, sheet, r));
    }
  });
}

bool FillMaterial(frmPelmora& win, int32_t number, clsMaterialTypes& type) {
  if (number <= 0) return false;
  Workbook& book = win.bvGenTbls;
  const int32_t former = book.Sheet();
  CommonFunctions::MaterialType row;
  // The lookup returns true when it found no row, hence the name of the flag. The former sheet is
  // restored before the flag is tested, so both outcomes leave the caller's sheet active.
  const bool missing = CommonFunctions::GetMaterialTypeByNum(book, number, row);
  book.SetSheet(former);
  if (missing) return false;
  type.MatId = VB::CInt(double(number));
  type.horizontal = row.HorDim;
  type.vertical = row.VertDim;
  type.thickness = row.Thickness;
  type.flange = row.FlangeThickness;
  type.materialname = row.Name;
  type.numofelements = VB::CInt(double(row.NumElements));
  type.units = win.prjUnits;
  return true;
}

std::shared_ptr<clsMaterialTypes> CompleteMaterial(frmPelmora& win, int32_t number) {
  auto type = std::make_shared<clsMaterialTypes>();
  return FillMaterial(win, number, *type) ? type : nullptr;
}

void KeepMaterial(TowerModel& model, const std::shared_ptr<clsMaterialTypes>& type) {
  const std::string key = VB::CStr(type->MatId);
  // The first type stored under a number stays: a second one with MatId 12 finds the key "12"
  // taken and is dropped.
  if (!modCollectionFunc::isItemExist(model.colMaterialTypes, key)) model.colMaterialTypes.Add(type, key);
}

}  // namespace Bridge
