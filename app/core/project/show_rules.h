// Which pop-up window a grid cell calls for: the loading editor applies these rules on every
// change of the cell selection while its setting ShowPopUpDlgs is on.
#pragma once

#include <cstdint>
#include <string_view>

enum class PopUpPicker { None, PanelTypes, MaterialTypes, AntTypes, PlanBracingTypes };

// The picker of a table's column, from the table title of the active sheet.
PopUpPicker PickerForCell(std::string_view tableTitle, std::int32_t column);

// The supporting-building drawing goes with the table-tree nodes whose text names the building.
bool ShowsSupportBuilding(std::string_view nodeText);
