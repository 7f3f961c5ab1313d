/*
 * Copies the gathered table rows into the plain records that the resistance routines read, giving
 * the numbered columns their names. A component row is converted from the outside in: row, then
 * its three connections, then each connection's bolt group and lines. The two lookup helpers at
 * the end are shared by the routines that use these records.
 */
#include "member_records.h"

#include "text_helpers.h"
#include "vb_rules.h"

namespace modResistancesCalc {

namespace {

BoltGroupRec BoltGroupRecOf(const CommonFunctions::BoltGroup& group) {
  BoltGroupRec rec{.groupId = group.GroupNum, .lineRef = group.LineNum, .lines = {}};
  for (const CommonFunctions::BoltLine& line : group.Lines) {
    // Values holds the bolt line's own columns and GroupValues those of the group row that placed
    // it. Both are read by position, so a changed column order must be followed here.
    rec.lines.push_back({.lineId = line.LineNum,
                         .numbolts = line.Col2,
                         .pitch = line.Values[0],
                         .diameter = line.Values[1],
                         .boltlength = line.Values[2],
                         .fub = line.Values[3],
                         .gage = line.GroupValues[0],
                         .enddistance = line.GroupValues[1],
                         .fifthvalue = line.GroupValues[2],
                         .sixthvalue = line.GroupValues[3]});
  }
  return rec;
}

ConnectionRec ConnectionRecOf(const CommonFunctions::Connection& cell) {
  return {.id = cell.Number, .kind = cell.Kind, .bolts = BoltGroupRecOf(cell.Group)};
}

}  // namespace

MaterialTypeRec MaterialTypeRecOf(const CommonFunctions::MaterialType& row) {
  return {.MatId = row.MatNum,
          .numofelements = row.NumElements,
          .orientation = row.Orientation,
          .vertical = row.VertDim,
          .horizontal = row.HorDim,
          .thickness = row.Thickness,
          .flange = row.FlangeThickness,
          .extra = row.Col9,
          .materialname = row.Name};
}

MaterialPropRec MaterialPropRecOf(const CommonFunctions::MaterialProperty& row) {
  return {.MatId = row.MatNum,
          .elasticmodulus = row.ElasticModulus,
          .unitweight = row.UnitWeight,
          .fu = row.Fu,
          .fy = row.Fy,
          .thermalcoeff = row.ThermalCoef};
}

std::vector<TowerComponentRec> ConnectionRowsOf(const std::vector<CommonFunctions::TowerComponent>& rows) {
  std::vector<TowerComponentRec> recs;
  for (const CommonFunctions::TowerComponent& row : rows) {
    recs.push_back({.id = row.Id,
                    .materID = row.MatNum,
                    .lengthoffset = row.LengthOffset,
                    .Length = row.Length,
                    .start = ConnectionRecOf(row.Start),
                    .crossover = ConnectionRecOf(row.Middle),
                    .end = ConnectionRecOf(row.End),
                    .stitchSpecing = row.StitchSpacing,
                    .leftSplice = row.Left,
                    .rightSplice = row.Right});
  }
  // A component of one row gets a second, all zero, whose lineRef of 0 keeps it out of the bolt
  // sums while row 2 can still be read. An empty list must stay empty: the driver takes it to mean
  // no connections. Rows past the second are dropped.
  if (!recs.empty()) recs.resize(2);
  return recs;
}

const TowerComponentRec& ConnectionRow(const std::vector<TowerComponentRec>& rows, int row) {
  // Rows count from 1. The test for values below 1 comes first, so the cast never sees a negative
  // number.
  if (row < 1 || static_cast<std::size_t>(row) > rows.size()) throw VB::Error(9);
  return rows[static_cast<std::size_t>(row) - 1];
}

std::string ShapeKey(std::string_view name) {
  // A name such as "Wide  Flange " becomes "WIDE FLANGE", the form the comparisons use.
  return VB::UCase(FileFunctions::CleanString(std::string(name), false));
}

}  // namespace modResistancesCalc
