// The checks of the data check that compare tables with one another: the tower's regions against
// the materials and exposure tables, the wind profiles against the highest appurtenance, the
// references to projected areas, material properties and antenna entries, and the rules that read
// whole tables. Each reports its findings one by one; the driver decides whether they count.
#pragma once

#include "check_cell_value.h"
#include "wait_dialog.h"

#include <cstdint>
#include <functional>
#include <string>

class TableCommandHost;

// One finding as the two logs keep it: the texts of the text log's block and the numbers of the
// binary record (row and column 0 for a finding about a whole table).
struct CheckFinding {
  std::int16_t LoadCase = 0;  // 0 for a project-wide table
  std::int32_t Sheet = 0, Row = 0, Col = 0;
  std::string TableText, RowText, ColText;  // "Table Name: " + title, "Row: " + n, "Col: " + n
  std::string Message;
};
using FindingSink = std::function<void(const CheckFinding&)>;

// The folders whose group folders hold the antenna database entries, searched in this order: the
// user's antenna database and the one of the user application directory. A folder that does not
// exist is passed over.
struct AntennaFolders {
  std::string UserDatabase;
  std::string ApplicationDatabase;
};

// The regions of "LATTICE PANEL GEOMETRY" against one another and, row by row, against the
// materials and, unless materialsOnly, the project-wide and load-case exposure tables, stepping
// the wait dialog. Nothing to check in a project without the table.
void CheckTowerRegions(frmPelmora& win, TableCommandHost& host, dlgWait& wait, const FindingSink& found,
                       bool materialsOnly = false);

// The first load-case exposure table whose profile ends below the highest appurtenance of the
// project-wide tables; nothing more is looked at after it.
void CheckWindProfileCoverage(frmPelmora& win, const FindingSink& found);

// "#PA" references of DISCRETE APPURTENANCES and TRANSMISSION LINES, the material-property IDs of
// MATERIAL TYPES and the database entries of ANTENNAS. A reference whose number cannot be read
// ends the check with its error.
void CheckTableReferences(CheckRun& run, const AntennaFolders& antennas, const FindingSink& found);

// The "#PA" references of DISCRETE APPURTENANCES and TRANSMISSION LINES to their projected-area
// tables.
void CheckProjectedAreaReferences(frmPelmora& win, const FindingSink& found);

// The offset groups of LADDER GEOMETRY OFFSET and TRANSMISSION LINES OFFSET, the dimensions of
// each MATERIAL TYPES row and, for the rigorous topographic method, HILL INFORMATION.
void CheckTableRules(frmPelmora& win, TableCommandHost& host, const FindingSink& found);
