// Switching the variant of a method table in use: the field method of the measured guy tensions
// (inspection projects) and a load case's wind exposure formula. The selected tree node takes the
// new table's title and the choice is recorded; the guy-tension switch carries the entered data
// over to the new table.
#pragma once

#include <cstdint>
#include <string_view>

class frmPelmora;

// The table of guy-tension method 0 to 3 (swing, pulse, tangent intercept, direct reading) and of
// exposure formula 0 to 3 (Qh, exponential, polynomial, direct); "" for any other number.
std::string_view GuyTensionTableTitle(std::int32_t method);
std::string_view ExposureFormulaTableTitle(std::int32_t formula);

// In an inspection project, from method fromTenCalcType (the table the grid used last shows) to
// toTenCalcTYpe: the selected node becomes the new table's node, the source's data rows go to the
// new table (columns 1 to 3, 4 and 5 too between swing and pulse, and the attachment column),
// after the user agreed to overwrite a table holding data, the node's table is shown
// (tvTables_NodeClick) and PrjGuyTensTblFl takes the new method. Nothing in other projects or for
// a number outside 0 to 3. Errors reach the caller.
void ChangeGuyTenCalcType(frmPelmora& win, std::int16_t fromTenCalcType, std::int16_t toTenCalcTYpe);

// Load case LCnum takes exposure formula toFormulaType and the selected node its table's title;
// the node's table is shown when the load case has it. Nothing for a number outside 0 to 3; a
// load case outside 0 to 800 is error 9.
void ChangeExpFormulaType(frmPelmora& win, std::int16_t fromFormulaType, std::int16_t toFormulaType,
                          std::int16_t LCnum);
