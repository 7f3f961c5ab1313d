/*
 * Maps formula numbers to wind table titles, classifies titles by exact comparison, and reads a
 * load case's exposure type out of its workbook.
 */
#include "exposure_tables.h"

#include "find_tables.h"
#include "pelmora.h"
#include "vb_rules.h"
#include "workbook_types.h"

#include <string>

namespace ExposureTables {

std::string_view WindTitle(std::int32_t formula) {
  switch (formula) {
    case 0: return WindQh;
    case 1: return WindExponential;
    case 2: return WindPolynomial;
    case 3: return WindDirect;
    default: return {};
  }
}

bool IsWindTitle(std::string_view title) {
  // The empty text WindTitle gives for an unknown formula, such as 4, matches none of these.
  return title == WindQh || title == WindExponential || title == WindPolynomial || title == WindDirect;
}

bool IsExposureTitle(std::string_view title) {
  return title == Ice || title == CeKiz || IsWindTitle(title);
}

std::int16_t LoadCaseExposureType(frmPelmora& win, std::int16_t loadCase) {
  // Load cases count from 1: case 3 is element 2, and case 0 wraps to a huge index that at()
  // rejects by throwing.
  Workbook& book = win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
  const std::int32_t sheet = FindTblInWBook(book, "WIND LOADING");
  if (sheet <= 0) throw WorkbookError("Table \"WIND LOADING\" not found");
  const std::int32_t before = book.Sheet();
  book.SetSheet(sheet);
  const std::int16_t type = VB::CInt(book.NumberRC(book.MaxRow(), 6));
  book.SetSheet(before);
  return type;
}

}  // namespace ExposureTables
