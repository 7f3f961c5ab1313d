#include "model_queries.h"

#include "error_report.h"
#include "numeric_helpers.h"
#include "tower_model.h"

#include <cmath>

namespace modDataToColeection {

namespace {

// Runs a query; a failure is reported and the value reached so far is the answer.
template <class Query>
float Answered(const TowerModel& model, std::string_view procedure, Query query) {
  float result = 0;
  try {
    query(result);
  } catch (const std::exception& e) {
    ShowStandardError(model.prompter(), e, procedure, CodeUnit::Module, kModule);
  }
  return result;
}

// The first section holding the elevation, else the last one; an empty tower has no section to
// fall back on (error 91).
const clsMastGeometry& SectionAt(const TowerModel& model, float elevation, bool& matched) {
  const clsMastGeometry* visited = nullptr;
  matched = false;
  for (const auto& section : model.colMastGeometry) {
    visited = section.get();
    if (section->bottomelevation <= elevation && elevation <= section->topelevation) {
      matched = true;
      break;
    }
  }
  if (visited == nullptr) throw VB::Error(91);
  return *visited;
}

}  // namespace

float getNumLegsatElevfromCollection(const TowerModel& model, float elevation) {
  return Answered(model, "getNumLegsatElevfromCollection", [&](float& result) {
    bool matched = false;
    result = SectionAt(model, elevation, matched).numoflegs;
  });
}

float getFWatElevfromCollection(const TowerModel& model, float elevation) {
  return Answered(model, "getFWatElevfromCollection", [&](float& result) {
    bool matched = false;
    const clsMastGeometry& section = SectionAt(model, elevation, matched);
    if (matched)
      result = GlobalFunction::Interpolate(elevation, section.bottomelevation,
                                           section.topelevation, section.fwbottom, section.fwTop);
    if (!matched || result == 0) result = section.fwTop;
  });
}

float getTowerAzimfromCollection(const TowerModel& model) {
  return model.colMastGeometry.Count() == 0 ? 0 : model.colMastGeometry.item(1)->towerazimuth;
}

float GetNumGuysFromCollect(const TowerModel& model, float elevation) {
  return Answered(model, "GetNumGuysFromCollect", [&](float& result) {
    for (const auto& guy : model.colGuyGeometry)
      if (std::fabs(guy->elevation - elevation) < 0.01f) result += 1;
  });
}

}  // namespace modDataToColeection
