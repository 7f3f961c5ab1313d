// The walk of the export over the panels of the sections table, from the base up, with the member
// materials found at each panel's top.
#pragma once

#include "member_gatherers.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>

namespace modExportToTsTower {

struct TsPanel {
  std::int16_t section = 0;  // from 1, the lowest section first
  std::int16_t number = 0;   // within the section, from 1
  std::string bracing;       // the bracing name written
  std::int16_t baseCount = 0;
  double legs = 0, subdivisions = 0;
  double sectionBottom = 0, sectionTop = 0, panelHeight = 0, fwBottom = 0, fwTop = 0;
  float bottom = 0, top = 0;
  // By kind: leg, diagonal, horizontal, brace, secondary diagonal, secondary horizontal, gusset;
  // all 0 when no materials row holds the panel's top.
  CommonFunctions::MemberMaterials materials;
};

// Sorts the table by bottom elevation and calls back for each panel; nothing without the table.
// False when there is no sections table.
bool WalkPanels(Workbook& book, const std::function<void(const TsPanel&)>& visit);

}  // namespace modExportToTsTower
