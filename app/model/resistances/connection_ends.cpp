/*
 * Picks out the bolt groups of one end of a member and compares the values found at its two ends.
 */
#include "connection_ends.h"

#include "array_helpers.h"
#include "section_math.h"

namespace modResistancesCalc {

EndGroups BoltGroupsAtEnd(const std::vector<TowerComponentRec>& rows, bool leftEnd) {
  const TowerComponentRec &row1 = ConnectionRow(rows, 1), &row2 = ConnectionRow(rows, 2);
  return leftEnd ? EndGroups{&row1.start.bolts, &row2.start.bolts} : EndGroups{&row1.end.bolts, &row2.end.bolts};
}

float GoverningEnd(Prompter& prompter, double left, double right) {
  // Ends of 0 and 12 become 12 and 12, so an unbolted end never governs.
  if (left == 0) left = right;
  if (right == 0) right = left;
  return CommonFunctions::FindMinVal(prompter, std::vector<float>{Single(left), Single(right)});
}

}  // namespace modResistancesCalc
