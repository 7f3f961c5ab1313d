#include "table_sections.h"

#include "antenna_writers.h"
#include "area_and_ladder_writers.h"
#include "discrete_appurtenance_writers.h"
#include "dish_and_reflector_writers.h"
#include "lattice_geometry_writers.h"
#include "lattice_material_writers.h"
#include "line_writers.h"
#include "pelmora.h"
#include "plan_bracing_appurtenances.h"
#include "site_writers.h"
#include "standard_groups.h"

namespace save {

void WriteAntennaSection(const SaveRun& run, SaveState& state) { WriteAntennaTables(run, state, true); }

void WriteStructureSection(const SaveRun& run, SaveState&, bool writesTowerLocation) {
  const std::string& s = run.win.prjStandard;
  if (run.win.PrjTowerType == 3) {
    // The pole tree shows the hill table for both standards.
    if (s == "H" || s == "A1170") modCreatePlmFile::CreatePlmF_HillInfo(run);
    return;
  }
  if (writesTowerLocation) modCreatePlmFile::CreatePlmF_TowerLocation(run);
  if (s == "A" || s == "A1170" || s == "H") modCreatePlmFile::CreatePlmF_HillInfo(run);
  WriteLatticeGeometryTables(run);
  WriteLatticeMaterialTables(run);
}

void WriteAppurtenanceSection(const SaveRun& run, SaveState& state) {
  WriteProjectedAreaTables(run);
  WriteLadderTables(run);
  WriteTransmissionLineTables(run, state);
  WriteDiscreteAppurtenanceTables(run, state);
  // An inspection lattice tower's loading file also carries its plan bracings' members.
  if (!run.WriteComm && run.win.PrjType == 1 && run.win.PrjTowerType != 3)
    modCreatePlmFile::CreatePlmF_DAs_For_PlanBracing(run);
  // A project save keeps the shrouds wherever the tree shows them (A1170 too); a loading file
  // has them for the cluster standards only.
  const std::string& s = run.win.prjStandard;
  if (IsClusterStandard(s) || (run.WriteComm && IsNewerStandard(s))) modCreatePlmFile::CreatePlmF_Shrouds(run);
  WriteDishAndReflectorTables(run);
}

}  // namespace save
