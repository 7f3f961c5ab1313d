// The two forms of an appurtenance position: polar (distance and azimuth from the tower centre)
// and offset (face, offset before it, leg and offset along the face; on a pole the arc along the
// surface and the offset from it). Seven tables exist in both forms, the offset twin titled as
// the polar table followed by " OFFSET"; these procedures rewrite every row of one into the other.
#pragma once

#include "workbook.h"

#include <array>
#include <string>
#include <string_view>

class frmPelmora;

namespace Bridge {

// The polar titles of the seven twin tables.
extern const std::array<std::string_view, 7> kPolarPositionTables;

// The twin of a title: the offset title for a polar one and the polar title for an offset one.
std::string TwinTitle(std::string_view title, bool toPolar);

// Rewrites the active sheet of book, one of the seven tables in the form opposite to toPolar,
// into its twin in the same workbook; the geometry comes from queryBook (nullptr: the window's
// project-wide tables) in the units given ("": the project's). clean empties the source after.
// Failures, a row that cannot be appended among them, are thrown; the source stays active.
void ConvertPositionTable(frmPelmora& win, Workbook& book, bool toPolar, bool clean,
                          Workbook* queryBook, const std::string& units);

}  // namespace Bridge

// The offset table active in BookV into its polar twin, the geometry read from BookV in plmunits
// ("" the project's units); failures reach the caller.
void ConvOffsetToPolar(frmPelmora& win, Workbook& BookV, bool isCleanCurrTbl,
                       const std::string& plmunits);
// The polar table active in the project-wide workbook into its offset twin; failures are shown.
void ConvPolarToOffset(frmPelmora& win, bool isCleanCurrTbl);
