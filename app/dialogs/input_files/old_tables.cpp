/*
 * Both functions rework sheets of the project-wide workbook in place, below the heading rows, and
 * do nothing when a sheet they need is missing.
 */
#include "old_tables.h"

#include "dat_services.h"
#include "find_tables.h"
#include "pelmora.h"
#include "table_rows.h"

#include <cmath>

void ConvOldLinearAppTbl(frmPelmora& win, std::string_view title, std::string_view standard) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet < 1 || EmptyTbl(book, sheet)) return;
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxCol();
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    // From the right, so that no column is overwritten before it has moved: with 13 columns, 9
    // goes to 11, 8 to 10 and 7 to 9, which frees 7 and 8.
    for (std::int32_t n = last - 4; n >= 7; --n) book.SetNumberRC(r, n + 2, book.NumberRC(r, n));
    if (book.NumberRC(r, 5) >= 0) {
      book.SetNumberRC(r, 7, std::fabs(book.NumberRC(r, 5)));
      book.SetNumberRC(r, 8, std::fabs(book.NumberRC(r, 6)));
    } else {
      book.SetNumberRC(r, 7, 0);
      book.SetNumberRC(r, 8, 0);
    }
    if (standard == "H" || standard == "G") book.SetNumberRC(r, 6, std::fabs(book.NumberRC(r, 6)));
  }
}

void MatPropFromMatTypes(frmPelmora& win, DatLoadServices& services) {
  Workbook& types = win.bvGenTbls;
  const std::int32_t typesSheet = FindTblInWBook(types, "MATERIAL TYPES");
  const std::int32_t propsSheet = FindTblInWBook(types, "MATERIAL PROPERTIES");
  if (typesSheet < 1 || propsSheet < 1) return;
  Workbook props;
  // A second view of the same workbook, so that one can stay on the sheet being read and the other
  // on the sheet being written.
  props.Attach(types.Handle());
  types.SetSheet(typesSheet);
  props.SetSheet(propsSheet);
  const std::int32_t th = types.FixedRows(), ph = props.FixedRows();
  const std::int32_t n = types.MaxRow() - th;
  props.SetMaxRow(ph + std::max(n, 0));
  const bool imperial = win.prjUnits == "I";
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int16_t code = services.GetMaterialShapeCode(types.TextRC(th + i, 1));
    props.SetEntryRC(ph + i, 1, types.TextRC(th + i, 2));
    // Copied before the branch below, which either replaces this copy (codes 6 to 8) or sets the
    // source cell to 0.
    props.SetEntryRC(ph + i, 3, types.TextRC(th + i, 8));
    if (code >= 6 && code <= 8)
      props.SetNumberRC(ph + i, 3, imperial ? 490 : 7859);
    else
      types.SetNumberRC(th + i, 8, 0);
    props.SetNumberRC(ph + i, 2, imperial ? 29000 : 199.95);
    props.SetNumberRC(ph + i, 4, 0);
    props.SetNumberRC(ph + i, 5, 0);
    props.SetNumberRC(ph + i, 6, 0.0000117);
  }
}
