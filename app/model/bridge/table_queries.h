// The tower's geometry at an elevation read straight from the project window's tables: legs,
// face width, panel height, bottom and height of the tower, pole diameter, the member kinds with
// materials and terrain in the tower location. A null workbook means the project-wide tables.
#pragma once

#include "workbook.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class frmPelmora;

// The legs of the first data row, whatever the elevation; false when the table is missing.
bool GetNumLegByElev(frmPelmora& win, float cElec, int16_t& nLegs, Workbook* BookV);
// The face width of the last usable row spanning the elevation (as a panel's top with isTopVal,
// else as a panel's bottom); otherwise the last usable row's top width.
bool GetFWByElev(frmPelmora& win, float cElec, float& fw, Workbook* BookV, bool isTopVal);
// GetFWByElev's usable rows read once, for the face width at many elevations: a run over every
// panel of a tower asks it twice a panel.
class FaceWidthTable {
public:
  struct Row {
    float bottom, top, fwBottom, fwTop;
  };
  explicit FaceWidthTable(std::vector<Row> rows);
  // What GetFWByElev gives at the elevation.
  float At(float cElec, bool isTopVal) const;

private:
  std::vector<Row> rows_;
  // Rows in rising order, each ending where the next begins or below: one row at most spans an
  // elevation, found by its bottom.
  bool ordered_ = true;
};
// The table of the workbook (null: the project-wide tables); none where GetFWByElev gives false.
std::optional<FaceWidthTable> FaceWidthsOf(frmPelmora& win, Workbook* BookV);
// The first data row holding the elevation (both ends), else the last row's top width and legs.
void GetFWnLenByElev(frmPelmora& win, Workbook& Book, float elev, float& faceW, int32_t& nOfleg);
// The panel height at the elevation from the project-wide lattice table: inside a section its
// own; at a section boundary the panel above (direct 1) or below (any other value), a neighbour
// outside the data rows giving the row's own; otherwise the last usable row's.
bool GetPHByElev(frmPelmora& win, float cElec, float& ph, int16_t direct);
// The lowest section bottom of the usable rows; 9999 when there is none.
float GetTowerBotElev(frmPelmora& win, Workbook* BookV);
// Lattice towers: highest top less lowest bottom; poles: highest base plus its section's length
// less the lowest base. 0 when it cannot be told.
float GetTowerHeight(frmPelmora& win, Workbook* BookV);
// The pole's outside diameter at the elevation in the length unit ("M": from millimetres).
void GetODByElev(frmPelmora& win, float cElec, float& OD, Workbook* BookV,
                 const std::string& plmunits);
// Elements 1 to 6 (legs, diagonals, horizontals, internal braces, sub-diagonals,
// sub-horizontals) set when any row names a material for them; nothing is cleared.
void MastMatElem(frmPelmora& win, std::array<bool, 7>& bMatExist);
bool IsTerrainInTowerLoc(frmPelmora& win);
