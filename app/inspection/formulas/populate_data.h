// Populate Data: the guy formula tables given one row per guy of GUY GEOMETRY, completed from
// the guy database, and the two parts of [5_9] one row per transit location of TRANSIT READINGS;
// each written row is calculated as if its first input had just been typed.
#pragma once

#include "measured_guy_tensions.h"

#include "ladrix/g_structures/inspection_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class dlgWait;
class frmPelmora;
class TableCommandHost;
class Workbook;

namespace FormulaSheet {

struct PopulateServices {
  modOutputReport::GuyDatabase& database;
  dlgWait& wait;
  TableCommandHost& tables;  // the status icons refreshed after the fill
};

// One guy of GUY GEOMETRY with its chord length; none of the database's values when the database
// does not know the guy, so that the fill leaves their cells empty instead of writing zeros.
struct GuyFillRec {
  float elevation = 0, guyAzimuth = 0, diameter = 0, height = 0, radius = 0, initialTension = 0;
  std::string guyType;
  float chordLength = 0;
  std::optional<General::GuyInfo> database;
};

struct TransitLocationRec {
  std::string id;
  float value1 = 0, value2 = 0, value3 = 0, value4 = 0;
  std::int32_t code = 0;
};

// Empties the fifteen tables of the guy fill.
void ClearGuyFormulaTbls(Workbook& book);

void PopulateGuyInfo(frmPelmora& win, std::string_view units, bool replace, PopulateServices& services);
void PopulateTransitReadings(frmPelmora& win, std::string_view units, bool replace, PopulateServices& services);

// Both, as the Populate Data items run them.
void PopulateData(frmPelmora& win, bool replace, PopulateServices& services);

// One row of one of [5_1] to [5_7]; any other title is left alone.
void GuyTo7ValsTbls(frmPelmora& win, Workbook& book, std::string_view title, const GuyFillRec& guy, bool tension);
// One row of [5_10], [5_13], [5_14], [5_15] or a part of [5_16] or [5_17].
void GuyToOtherTbls(frmPelmora& win, Workbook& book, std::string_view title, const GuyFillRec& guy);

// The readings' group appended to both parts of [5_9]; no location leaves its columns empty.
void TransitReadTo5_9(frmPelmora& win, Workbook& book, float higher, float lower, float fwLargest, float fwSmallest,
                      float largest, float smallest, std::int16_t legs, const TransitLocationRec* location);
// The row number of the TRANSIT LOCATION row whose trimmed ID matches without regard to case,
// the record filled; 0 when none; -1 after an error.
std::int32_t FindTrLocDataByID(frmPelmora& win, std::string_view id, TransitLocationRec& location);
// Columns 5 to 12 of the other part-1 row of the same column 1 copied into the row, in both
// parts; the row copied from, 0 when none, -1 after an error.
std::int32_t FindAnchorLocByAngle(frmPelmora& win, float angle, std::int32_t row);

}  // namespace FormulaSheet
