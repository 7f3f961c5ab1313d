// Field and tower records for the results tests, held in memory: a tower of one section, leg
// sightings, guy readings, assemblies and design guys, and a guy database of one guy type.
#pragma once

#include "measured_guy_tensions.h"
#include "tower_alignment.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace results_test {

template <std::size_t N> void PutField(char (&field)[N], std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : ' ';
}

// A leg sighting whose displacement is d for a leg width of 1.
inline g_structures::TransitReadings Leg(std::string_view location, float elevation, float d) {
  g_structures::TransitReadings rec{};
  PutField(rec.ID, location);
  rec.value1 = elevation;
  rec.value3 = d;
  rec.value4 = d;
  return rec;
}

// One section from 0 to 400 of the face width and legs, their leg material (id 1) legWidth wide
// (inches or millimetres); transit locations T1 to T4 in leg order.
inline modOutputReport::TowerRecords Tower(float faceWidth, std::int32_t legs, float legWidth) {
  modOutputReport::TowerRecords t;
  g_structures::MastGeometry section{};
  section.topelevation = 400;
  section.fwbottom = section.fwTop = faceWidth;
  section.numoflegs = legs;
  t.mast = {section};
  g_structures::PanelProperty materials{};
  materials.topelevation = 400;
  materials.mat_leg = 1;
  t.mastMaterials = {materials};
  g_structures::MaterialType leg{};
  leg.id = 1;
  leg.value2 = legWidth;
  t.materialTypes = {leg};
  t.transitLocations.resize(4);
  for (std::size_t i = 0; i < 4; ++i) PutField(t.transitLocations[i].ID, "T" + std::to_string(i + 1));
  return t;
}

inline g_structures::GuyTension GuyReading(std::string_view id, float elevation, std::string_view tr,
                                        float temperature) {
  g_structures::GuyTension r{};
  PutField(r.ID1, id);
  PutField(r.TR, tr);
  r.ID2 = elevation;
  r.ID10 = temperature;
  return r;
}

inline g_structures::GuyAssemblies Assembly(std::string_view id, float azimuth, float elevation,
                                            std::string_view tr, float diameter) {
  g_structures::GuyAssemblies a{};
  PutField(a.ID, id);
  PutField(a.TR, tr);
  PutField(a.construct, "EHS");
  a.guyazim = azimuth;
  a.guyelev = elevation;
  a.value1 = diameter;
  return a;
}

// Anchored 80 out and 60 below the attachment at the tower axis: 100 long.
inline g_structures::Guy Design(float elevation, float azimuth, float attachedAzimuth, float initial = 10,
                                std::string_view type = "EHS") {
  g_structures::Guy g{};
  PutField(g.guytype, type);
  g.elevation = elevation;
  g.guyazimuth = azimuth;
  g.attachedazimuth = attachedAzimuth;
  g.Height = 60;
  g.Radius = 80;
  g.diameter = 0.5F;
  g.inittension = initial;
  return g;
}

// A MEASURED GUY TENSIONS row of a guy's key with its reading temperature and tensions.
struct MeasuredGuy {
  float elevation, temperature, measured, adjusted, initial, guyAzimuth, attachedAzimuth;
};
inline std::vector<modOutputReport::ResultCell> MeasuredRow(const MeasuredGuy& g) {
  using namespace modOutputReport;
  std::vector<ResultCell> row(kGuyTensionColumns);
  row[kGuyElevation] = g.elevation;
  row[kReadingTemperature] = g.temperature;
  row[kMeasuredTension] = g.measured;
  row[kDesignTempTension] = g.adjusted;
  row[kInitialTension] = g.initial;
  row[kGuyAzimuth] = g.guyAzimuth;
  row[kAttachedAzimuth] = g.attachedAzimuth;
  return row;
}

// Knows the guy type "EHS" at every diameter (weight 2, area 0.5, modulus 29000); the mast legs
// are solid rounds.
class OneGuyType final : public modOutputReport::GuyDatabase {
public:
  std::int32_t GetGuyInfo(std::string_view guyType, float, std::string_view, General::GuyInfo& info) override {
    if (guyType.substr(0, 3) != "EHS") return 2;
    info.weight = 2;
    info.area = 0.5F;
    info.modulus = 29000;
    info.thermal = 6.6e-6F;
    return 0;
  }
  std::int16_t GetMaterialShapeCode(std::string_view) override { return 1; }
};

}  // namespace results_test
