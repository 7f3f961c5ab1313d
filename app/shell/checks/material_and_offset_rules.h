// Rules of the data check that read several cells: the dimensions a material type needs for its
// shape, the bottom and top rows of each group of the offset tables, and the bare and iced
// projected-area records of an ID. Each makes the given sheet of the project-wide workbook active,
// answers true when the rule holds and otherwise hands back the message and the position to log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;
class TableCommandHost;

// One row of "MATERIAL TYPES" (any other sheet passes). On a failure the row stays and the column
// becomes 1. A failing workbook call shows the standard message and answers true.
bool CheckMatProperties(frmPelmora& win, std::string& msg, std::int16_t sheet, std::int32_t& row,
                        std::int16_t& col);

// "TRANSMISSION LINES OFFSET" or "LADDER GEOMETRY OFFSET" (any other sheet passes): sorted by group
// and elevation, which stays; every group must hold two rows, the bottom one lower. A failure
// hands back the group's last sheet row and column 1. A failing workbook call shows the standard
// message and answers true.
bool CheckOffsetGrouping(frmPelmora& win, TableCommandHost& host, std::string& msg, std::int16_t sheet, std::int32_t& row,
                         std::int16_t& col);

// Some load case's "WIND LOADING" gives an ice thickness above 0 in its first data row.
bool isCheckForIcedLC(frmPelmora& win);

// The records of the ID in "DISCRETE PROJECTED AREA" or "LINEAR PROJECTED AREA" (any other or a
// missing table passes): one bare record, and an iced one when a load case is iced. A failure
// hands back the data row of the ID's last record (0 when none holds it) and column 1. A failing
// workbook call shows the standard message and answers false.
bool CheckCaAaForIceThick(frmPelmora& win, std::string_view title, std::int16_t id, std::int32_t& row,
                          std::int16_t& col, std::string& msg);
