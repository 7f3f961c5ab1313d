// Building the tower model from the project window's tables: one collector per table, each
// appending one model object per row (a lattice section gives one per panel). A collector that
// meets a row it cannot read shows the error, keeps the objects it had and ends; the load state
// then remembers it, so that its table is not written back from a partial model.
#pragma once

#include "model_collection.h"
#include "tower_model.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class frmPelmora;

// The collectors that ended on an error while the model was built.
struct ModelLoadState {
  std::set<std::string, std::less<>> failed;
  bool Failed(std::string_view collector) const { return failed.count(collector) != 0; }
};

namespace modDataToColeection {

void collectMaterialTypeData(frmPelmora& win, ModelCollection<clsMaterialTypes>& col,
                             ModelLoadState* state = nullptr);
void collectTowerComponenntsData(frmPelmora& win, ModelCollection<clsTowerComponents>& col,
                                 ModelLoadState* state = nullptr);
void collectPoleAssemblyData(frmPelmora& win, ModelCollection<clsPoleAssembly>& col,
                             ModelLoadState* state = nullptr);
void collectPoleSectionsData(frmPelmora& win, TowerModel& model,
                             ModelCollection<clsPoleSections>& col, int32_t color,
                             ModelLoadState* state = nullptr);
// One panel per panel height of each section, the panels then ordered by bottom elevation.
void collectMastGeometryData(frmPelmora& win, TowerModel& model,
                             ModelCollection<clsMastGeometry>& col, int32_t color,
                             ModelLoadState* state = nullptr);

// The polar or the offset tables, as PrjIsAppOffset says. Appurtenances of a group go into their
// group, the others into col.
void collectDiscreteAppData(frmPelmora& win, TowerModel& model,
                            ModelCollection<clsDiscreteApp>& col,
                            ModelCollection<clsGroupDiscApp>& groups, int32_t color,
                            ModelLoadState* state = nullptr);
void collectGuyGeomData(frmPelmora& win, TowerModel& model, ModelCollection<clsGuyGeometry>& col,
                        int32_t color, ModelLoadState* state = nullptr);
void collectMicrowaveData(frmPelmora& win, TowerModel& model, ModelCollection<clsMicrowave>& col,
                          int32_t color, ModelLoadState* state = nullptr);
void collectOutrigData(frmPelmora& win, TowerModel& model, ModelCollection<clsOutrigger>& col,
                       int32_t color, ModelLoadState* state = nullptr);

// The transmission-line database's entry of a line type (its first 13 characters), or none.
std::shared_ptr<clsTxLineDB> TxLineCatalogueEntry(const TowerModel& model, const frmPelmora& win,
                                                  const std::string& type);

// Clusters are keyed by their id; a named line type is looked up in the transmission-line
// database of the model's folders.
void collectTxLineClusterData(frmPelmora& win, TowerModel& model,
                              ModelCollection<clsTxLinesCluster>& col,
                              ModelLoadState* state = nullptr);
// One run per polar row or per offset row pair (bottom row, then the row after it); a "#" type
// takes its material type, a named one its database entry, a "#C" type its cluster when drawn.
void collectTxLineData(frmPelmora& win, TowerModel& model, ModelCollection<clsTxLines>& col,
                       int32_t color, ModelLoadState* state = nullptr);
// One ladder per polar row or per offset row pair (bottom row, then the row after it).
void collectLadderData(frmPelmora& win, TowerModel& model, ModelCollection<clsladderGeometry>& col,
                       int32_t color, ModelLoadState* state = nullptr);

}  // namespace modDataToColeection
