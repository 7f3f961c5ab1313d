/*
 * Works out where an antenna sits on its mounting pipe and writes the result into the current row.
 * The pipe is scaled to project units, turned and carried into the tower's axes, and its midline
 * is then interpolated at the elevation read from column 2. The point found goes out as polar
 * values, or as face and leg offsets when the project is in offset mode. Scaling must come before
 * placement, because the mount's values are combined with the pipe's as they stand.
 */
#include "antenna_position.h"

#include "discrete_app.h"
#include "error_report.h"
#include "face_position.h"
#include "offset_columns.h"
#include "orientation.h"
#include "pelmora.h"
#include "plane_position.h"
#include "table_queries.h"

#include <algorithm>
#include <exception>

namespace {

constexpr float kFootInMetres = 0.3048f;
constexpr std::int32_t kElevationCol = 2;
constexpr std::int32_t kFirstPositionCol = 4;

// The database's members are in feet whatever the project's units.
void ToProjectUnits(const frmPelmora& win, clsDiscreteApp& member, float& sectionSize) {
  // sectionSize is a reference so that the scaled value reaches PlaceOnTower: in a metric project
  // 10 becomes 3.048.
  if (win.prjUnits != "M") return;
  member.elevation *= kFootInMetres;
  member.distance *= kFootInMetres;
  member.Length *= kFootInMetres;
  sectionSize *= kFootInMetres;
}

// The pipe from the mount's own axes into the tower's: half its section back, turned by the
// mount's orientations about the mount's origin, then carried to the mount's place.
void PlaceOnTower(const TowerModel& model, clsDiscreteApp& member, float sectionSize,
                  const g_structures::AntennaMounts& mount) {
  const float elevation = mount.values[0], distance = mount.values[1], azimuth = mount.values[2];
  const float o1 = mount.values[3], o2 = mount.values[4], o3 = mount.values[5];
  // This shift must come before the rotation so that it turns with the pipe; a section of 0.2
  // moves it by -0.1 along z. The moves to the mount's place come after, or they would be turned
  // too.
  member.translate(model, 0, 0, -sectionSize / 2, 0);
  // The angles go in as O2, O1, O3, which is not the order of the mount record.
  member.rotate(model, Point3D{0, 0, 0}, o2, o1, o3);
  double x = 0, z = 0;
  General::AzRadToXY(azimuth, distance, x, z);
  member.translate(model, static_cast<float>(x), 0, static_cast<float>(z), 0);
  member.translate(model, 0, elevation, 0, 0);
}

void WritePolar(Workbook& grid, std::int32_t r, float distance, float azimuth, float orientation) {
  grid.SetNumberRC(r, 4, distance);
  grid.SetNumberRC(r, 5, azimuth);
  grid.SetNumberRC(r, 6, orientation);
}

void WriteOffsets(frmPelmora& win, Workbook& grid, std::int32_t r, float elevation, float distance, float azimuth,
                  float orientation) {
  // The offset conversion depends on the tower's face width and leg count at this elevation, so
  // both are looked up first.
  float fw = 0;
  std::int16_t legs = 0;
  GetFWByElev(win, elevation, fw, nullptr, false);
  GetNumLegByElev(win, elevation, legs, nullptr);
  float faceAzimuth = 0, faceOffset = 0, legAzimuth = 0, legOffset = 0;
  CommonFunctions::ConvPolarToFaceOffset(win.PrjTrueAzim, win.PrjTowerType, distance, azimuth, legs, fw, faceAzimuth,
                                         faceOffset, legAzimuth, legOffset);
  const std::int16_t type = win.PrjTowerType;
  grid.SetNumberRC(r, 4, faceAzimuth);
  grid.SetNumberRC(r, 5, faceOffset);
  // A pole's table has no leg columns.
  if (const std::int32_t c = OffsetTableCol(type, 6); c != 0) grid.SetNumberRC(r, c, legAzimuth);
  if (const std::int32_t c = OffsetTableCol(type, 7); c != 0) grid.SetNumberRC(r, c, legOffset);
  grid.SetNumberRC(r, OffsetTableCol(type, 8), orientation);
}

}  // namespace

void CalcAntennaPositionToMount(frmPelmora& win, const TowerModel& model, Workbook& grid, clsDiscreteApp& member,
                                float sectionSize, const g_structures::AntennaMounts& mount) {
  try {
    const std::int32_t r = grid.Row();
    // Zero counts as empty here: a row of three zeros is computed, while a single non-zero number
    // keeps the row as it is.
    for (std::int32_t c = kFirstPositionCol; c < kFirstPositionCol + 3; ++c)
      if (grid.NumberRC(r, c) != 0) return;
    ToProjectUnits(win, member, sectionSize);
    PlaceOnTower(model, member, sectionSize, mount);
    const Line3D axis = member.getMidLine();
    // After the rotation either end may be the higher one, so ends at 30 and 20 still give the
    // range 20 to 30. Both limits are allowed elevations.
    const float lo = std::min(axis.p1.y, axis.p2.y), hi = std::max(axis.p1.y, axis.p2.y);
    const auto e = static_cast<float>(grid.NumberRC(r, kElevationCol));
    if (e < lo || e > hi) {
      win.prompter().tell("Antenna elevation is outside of the mounting pipe!", {}, PromptIcon::Exclamation);
      return;
    }
    // Only the height is known at first; the two interpolations fill in x and z of the axis at
    // that height.
    Point3D p{0, e, 0};
    mod3DMath::InterpolateX(axis.p1, axis.p2, p);
    mod3DMath::InterpolateZ(axis.p1, axis.p2, p);
    float azimuth = 0, distance = 0;
    General::XYtoAzRad(p.x, p.z, azimuth, distance);
    const float o1 = mount.values[3];
    if (win.PrjIsAppOffset)
      WriteOffsets(win, grid, r, e, distance, azimuth, o1);
    else
      WritePolar(grid, r, distance, azimuth, o1);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "CalcAntennaPositionToMount", CodeUnit::Form, "frmPelmora");
  }
}
