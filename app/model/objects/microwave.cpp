#include "microwave.h"

#include "drawable.h"
#include "math_3d.h"
#include "microwave_shapes.h"
#include "row_text.h"
#include "text_helpers.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kMicrowaveClass = "clsMicrowave";

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kImportedKinds = {{
    {"Grid", "GRID"},
    {"Paraboloid w/o Radome", "STD"},
    {"Paraboloid w/Radome", "STD+R"},
    {"Conical Horn", "CH"},
    {"Paraboloid w/Shroud (HP)", "HP"},
}};

}  // namespace

void clsMicrowave::risaantennatype(std::string_view text) {
  risaAntennaType_ = text;
  AntennaType = "UNKNOWN";
  for (const auto& [name, code] : kImportedKinds)
    if (text == name) AntennaType = code;
}

std::string clsMicrowave::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "MICROWAVE PARABOLIC ANTENNAS");
}

std::string clsMicrowave::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({RowText::Checked("antenna type", AntennaType), VB::CStr(elevation),
                          VB::CStr(antennaazim), VB::CStr(antennaSize), VB::CStr(polarradius),
                          VB::CStr(polarazimuth), VB::CStr(shielding)},
                         RowText::RowEnd::LastValue) +
               " // " + COMMENT);
}

int16_t clsMicrowave::getcoordinates(const TowerModel& model, std::vector<Face3D>& faces) {
  Drawable::Trapped(model, "getcoordinates", kMicrowaveClass, [&] {
    if (isByOffset)
      TowerOffsets::ToPolar(model, elevation,
                            TowerOffsets::Offsets{faceazim, faceoffset, legazim, legoffset},
                            polarradius, polarazimuth);
    const Point3D p = Drawable::PolarPoint(polarradius, polarazimuth, elevation);
    std::vector<Face3D> dish;
    modConstructMicrrowave::getMicrovaweCoor(model.microwaveSources(),
                                             FileFunctions::CleanString(AntennaType, false),
                                             antennaSize, units, dish);
    if (!dish.empty()) {
      mod3DMath::RotateFaces(0, mod3DMath::DegToRad(antennaazim), 0, dish);
      mod3DMath::TranslateFaces(p.x, p.y, p.z, dish);
      faces = std::move(dish);
    } else {
      faces.assign(1, Face3D{});
      faces[0].edges = {Line3D{p, p}};
      faces[0].Selected = Selected ? -1 : 0;
      faces[0].Color = Color;
    }
  });
  return 0;
}

int16_t clsMicrowave::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kMicrowaveClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsMicrowave::GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const {
  if (elevation < minElev || elevation > maxElev) {
    faces.clear();
    return 0;
  }
  faces = Drawable::Stamped(faces_, Selected, Color);
  return 0;
}

bool clsMicrowave::isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
                         int32_t dispcoord) const {
  return !isHidden && Drawable::HullHit(model, kMicrowaveClass, faces_, ptX, ptY, 0, viewRotAngl, dispcoord);
}

void clsMicrowave::translate(const TowerModel& model, float x, float y, float z,
                             double viewrotangle) {
  Drawable::Trapped(model, "translate", kMicrowaveClass, [&] {
    Drawable::MovePolar(polarradius, polarazimuth, elevation, x, y, z, viewrotangle);
    if (isByOffset) {
      TowerOffsets::Offsets o{faceazim, faceoffset, legazim, legoffset};
      TowerOffsets::FromPolar(model, elevation, polarradius, polarazimuth, o);
      faceazim = o.faceazim;
      faceoffset = o.faceoffset;
      legazim = o.legazim;
      legoffset = o.legoffset;
    }
    RefreshCoord(model);
  });
}
