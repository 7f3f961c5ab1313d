/*
 * Answers from the table's own twoPart flag; an unknown title gives false.
 */
#include "two_part_titles.h"

#include "formula_tables.h"

namespace FormulaSheet {

bool IsTwoPartFormulaTbl(std::string_view title) {
  const FormulaTable* t = FindFormulaTable(title);
  return t && t->twoPart;
}

}  // namespace FormulaSheet
