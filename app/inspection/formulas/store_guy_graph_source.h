// The guy tension graphs' answers from the records of the saved project that the results run has
// read: the guy geometry, the assembly of a measured guy, the mast, and the guy database.
#pragma once

#include "guy_graph_source.h"
#include "mast_lookups.h"
#include "measured_guy_tensions.h"
#include "tower_alignment.h"

#include <string>

namespace modOutputReport {

class StoreGuyGraphSource final : public GuyGraphSource {
public:
  StoreGuyGraphSource(const MeasuredGuyTensions& guys, const TowerRecords& tower, GuyDatabase& database)
      : guys_(guys), tower_(tower), database_(database) {}

  std::vector<g_structures::Guy> GuyGeometry() override { return guys_.Records().design; }
  std::optional<g_structures::GuyAssemblies> GuyAssembly(std::string_view guyId, float elevation,
                                                         std::string_view position) override;
  std::optional<float> BreakStrength(std::string_view guyType, float diameter, std::string_view units) override;
  float FaceWidthAt(float elevation) override;
  float MastTopElev() override { return MastTopElevOf(tower_.mast); }

private:
  const MeasuredGuyTensions& guys_;
  const TowerRecords& tower_;
  GuyDatabase& database_;
};

}  // namespace modOutputReport
