// The data of one panel and one member as the resistance routines pass it on: the panel, the
// member's section and material, and its connection rows with their bolt groups. Plain values,
// passed by reference so that the unit conversion and the driver's defaults change them in place.
// Values are in the project's units until converted; the routines see inches, feet and ksi.
#pragma once

#include "member_gatherers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modResistancesCalc {

// One panel of a "LATTICE PANEL GEOMETRY" section.
struct LatticePanelRec {
  float topelevation = 0;     // ft
  float bottomelevation = 0;  // ft
  float fwbottom = 0;         // face width at the bottom, ft
  float fwTop = 0;            // face width at the top, ft
  float panelheight = 0;      // height of one panel of the section, ft
  std::int32_t numoflegs = 0;
  std::int32_t numofsubdivision = 0;     // 0 for none
  std::string panelType = std::string(2, ' ');  // bracing type code, 2 characters
};

// A row of "MATERIAL TYPES". For the part a member connects to only `thickness` is read (the gap
// between back-to-back angles).
struct MaterialTypeRec {
  std::int32_t MatId = 0;
  std::int32_t numofelements = 0;  // 2 for a double angle
  float orientation = 0;           // not read by the resistance routines
  float vertical = 0;    // angle leg A; depth of a channel, wide flange or tee; plate width; tube diameter
  float horizontal = 0;  // angle leg B; flange width; diameter of a round bar or tube
  float thickness = 0;   // legs, plate, tube wall; flange thickness of a channel, wide flange or tee
  float flange = 0;      // web or stem thickness of a channel, wide flange or tee
  float extra = 0;       // not read by the resistance routines
  std::string materialname = std::string(9, ' ');  // section name, 9 characters
  bool operator==(const MaterialTypeRec&) const = default;
};

// A row of "MATERIAL PROPERTIES".
struct MaterialPropRec {
  std::int32_t MatId = 0;
  float elasticmodulus = 0;  // E, ksi
  float unitweight = 0;      // lb/ft3
  float fu = 0;              // ksi
  float fy = 0;              // ksi
  float thermalcoeff = 0;
  bool operator==(const MaterialPropRec&) const = default;
};

// One bolt line placed in a group: the "BOLT LINES" row and the "BOLT GROUPS" values that placed it.
struct BoltLineRec {
  std::int32_t lineId = 0;
  std::int32_t numbolts = 0;
  float pitch = 0;        // in, along the line
  float diameter = 0;     // in
  float boltlength = 0;   // in
  float fub = 0;          // bolt tensile strength, ksi
  float gage = 0;         // transverse position of the line, in
  float enddistance = 0;  // from the member end to the first bolt, in
  float fifthvalue = 0;   // "BOLT GROUPS" column 5, in
  float sixthvalue = 0;   // "BOLT GROUPS" column 6, in
  bool operator==(const BoltLineRec&) const = default;
};

struct BoltGroupRec {
  std::int32_t groupId = 0;
  // Column 2 of the group's last row: positive when the group has bolt lines, 0 for a connection
  // without a bolt group (which then takes no part in any bolt calculation).
  std::int32_t lineRef = 0;
  std::vector<BoltLineRec> lines;  // lines[0] is bolt line 1, in row order
};

// A connection cell: a kind ("B" a bolt group, empty for a plain number), its number and, for
// kind "B", the group; otherwise the group is all zero.
struct ConnectionRec {
  std::int32_t id = 0;
  std::string kind;
  BoltGroupRec bolts;
};

// A row of "TOWER COMPONENTS" with its connections. The start connection is the member's left
// end (end 1), the end connection its right end (end 2).
struct TowerComponentRec {
  std::int32_t id = 0;
  std::int32_t materID = 0;
  float lengthoffset = 0;  // ft
  float Length = 0;        // explicit member length, ft; 0 when not given
  ConnectionRec start, crossover, end;
  float stitchSpecing = 0;  // stitch spacing of a built-up member, in
  CommonFunctions::SpliceRef leftSplice, rightSplice;  // not read by the resistance routines
};

// The gathered rows as the resistance routines take them.
MaterialTypeRec MaterialTypeRecOf(const CommonFunctions::MaterialType& row);
MaterialPropRec MaterialPropRecOf(const CommonFunctions::MaterialProperty& row);
// A member's connection rows: rows[0] is row 1 and rows[1] row 2 (all zero for a component of one
// row); empty for a member given by a plain material number, which has no connection resistances.
std::vector<TowerComponentRec> ConnectionRowsOf(const std::vector<CommonFunctions::TowerComponent>& rows);

// Connection row `row` (1 or 2) of the list; a missing row is error 9.
const TowerComponentRec& ConnectionRow(const std::vector<TowerComponentRec>& rows, int row);

// A shape name as the resistance routines compare it: blanks trimmed and collapsed, upper case.
std::string ShapeKey(std::string_view name);

}  // namespace modResistancesCalc
