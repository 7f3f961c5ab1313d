// A click on a cell of a table grid: the column's notes in the footer for a heading click, the
// details of a member's resistance calculation for a member column of a resistance result table.
#pragma once

#include "footer.h"
#include "resistance_values.h"
#include "table_command_host.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

// The footer text of a column: a blank and a carriage return, then each note line with a
// carriage return; empty when the table keeps no notes for the column.
std::string ColumnNotesText(const TblInfo& table, std::int32_t col);
// The member kind of a resistance result table's column; empty when the column has none.
std::string ResistanceMemberKind(std::string_view title, std::int32_t col);
// The key of a member's record: both elevations in feet (metres times 3.2808 in a metric project)
// to three decimals, then the kind.
std::string ResistanceKey(const Workbook& grid, std::int32_t row, std::string_view units, std::string_view kind);
// The record in metric units: kips to kN as the calculated tables show them; KL/r keeps its own value, rounded.
clsResistanceValues convertResValuesToM(const clsResistanceValues& rec);
// The lines of the details box, each ended by CR LF.
std::string ResistanceDetailsText(const clsResistanceValues& rec);

struct ClickOutcome {
  bool heading = false;
  FooterStep footer = FooterStep::Unload;  // for a heading click: what becomes of the footer
  bool detailsShown = false;
};

// The common body of the four grids' clicks. A heading click sets the footer's caption and moves
// the selection to the first data cell of the column; the details box goes through the prompter.
// Every click ends with the main window's menus refreshed.
ClickOutcome BookClick(frmPelmora& win, TableCommandHost& commands, Workbook& grid, std::int32_t row, std::int32_t col,
                       const clsResistValuesCollect& resistances, frmFooter& footer, bool footerVisible,
                       std::string_view appTitle);
