// The four result tables of an inspection results run stored in the project file through the
// store object the save has open, row by row in table order.
#pragma once

#include "measured_guy_tensions.h"
#include "tower_alignment.h"

#include <cstdint>
#include <string>

class Prompter;

namespace modOutputReport {

// A table that the store refuses stops at that row (the rows before it stay) and the writer
// answers -1; of all the refusals of one run only the first is told, so a user who meets a
// broken store sees one message, not four.
class ResultTableWriters {
public:
  explicit ResultTableWriters(Prompter& prompter) : prompter_(prompter) {}

  // The base rows are appended to the table first, so that the arrays copied from it hold them.
  std::int16_t WriteTowerTwistTblToBinary(LevelTable& tw);
  std::int16_t WriteTowerVertStrnesTblToBinary(LevelTable& vt);
  // A cell without a number (a reading whose guy was not found) is stored as the no-value marker
  // and an empty text, so the rest of the table is still stored.
  std::int16_t WriteMeasGuyTensionTblToBinary(const CellTable& t);
  std::int16_t WriteMeasTurnGapTblToBinary(const CellTable& g);

private:
  std::int16_t refused(const std::string& table, std::size_t row, std::int32_t code, const char* procedure);

  Prompter& prompter_;
  bool told_ = false;
};

}  // namespace modOutputReport
