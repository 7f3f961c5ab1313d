/*
 * Picks a pop-up by exact table title and column, and tests tree-node text for the supporting
 * building, keeping no state.
 */
#include "show_rules.h"

#include "vb_rules.h"

PopUpPicker PickerForCell(std::string_view tableTitle, std::int32_t column) {
  // Titles compared below must be upper case without outer blanks, or they never match.
  const std::string title = VB::UCase(VB::Trim(tableTitle));
  if ((column == 1 && (title == "MAST GEOMETRY" || title == "LATTICE PANEL GEOMETRY")) ||
      (column == 2 && title == "LATTICE ELEMENTS"))
    return PopUpPicker::PanelTypes;
  if (column == 1 && title == "MATERIAL TYPES") return PopUpPicker::MaterialTypes;
  if (column == 1 && title == "MICROWAVE PARABOLIC ANTENNAS") return PopUpPicker::AntTypes;
  if (column == 1 && title == "PLAN BRACING") return PopUpPicker::PlanBracingTypes;
  return PopUpPicker::None;
}

bool ShowsSupportBuilding(std::string_view nodeText) {
  // InStr counts from 1, so 0 means absent.
  return VB::InStr(nodeText, "SUPPORTING BUILDING") > 0;
}
