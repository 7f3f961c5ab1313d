// The walk of the export over the panels of the sections table, from the base up, with the member
// materials found at each panel's top.
#pragma once

#include "member_gatherers.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// The panels of a walk, kept for the next walk of the same book: the panel data and the member
// data walk the same panels, and finding each panel's materials is most of a walk's reading.
struct WalkedPanels {
  bool complete = false;  // a walk went to its end; only then is it walked again from here
  std::int32_t sheet = 0;
  std::vector<TsPanel> panels;
  bool rowsAfterLast = false;  // the walk read rows after its last panel, the table's sheet current after
};

// Sorts the table by bottom elevation and calls back for each panel, with the table's sheet
// current; nothing without the table. False when there is no sections table. With kept, a
// complete walk kept there is walked again without reading the book, and a walk that reads it is
// kept there.
bool WalkPanels(Workbook& book, const std::function<void(const TsPanel&)>& visit, WalkedPanels* kept = nullptr);

}  // namespace modExportToTsTower
