// The in-memory tower model: the collections of model objects that the editor, the exports and
// the bridge build, pass and release together, and the prompter the objects report through.
#pragma once

#include "discrete_app.h"
#include "group_disc_app.h"
#include "guy_geometry.h"
#include "ladder_geometry.h"
#include "mast_geometry.h"
#include "mast_materials.h"
#include "material_types.h"
#include "microwave.h"
#include "outrigger.h"
#include "microwave_shapes.h"
#include "model_collection.h"
#include "plain_records.h"
#include "pole_sections.h"
#include "prompter.h"
#include "tx_line_catalogue.h"
#include "tx_lines.h"

#include <filesystem>

class TowerModel {
public:
  explicit TowerModel(Prompter& prompter) : prompter_(prompter) {}

  Prompter& prompter() const { return prompter_; }

  ModelCollection<clsMastGeometry> colMastGeometry;
  ModelCollection<clsMastMaterials> colMastMaterials;
  ModelCollection<clsMaterialProperties> colMaterialProperties;
  ModelCollection<clsMaterialTypes> colMaterialTypes;
  ModelCollection<clsTowerComponents> colTowerComponents;
  ModelCollection<clsPoleAssembly> colPoleAssembly;
  ModelCollection<clsWindLoading> colWindLoading;
  ModelCollection<clsPoleSections> colPoleSections;
  ModelCollection<clsDiscreteApp> colDiscreteApp;  // appurtenances of no group
  ModelCollection<clsGroupDiscApp> colGroupDiscApp;
  ModelCollection<clsGuyGeometry> colGuyGeometry;
  ModelCollection<clsMicrowave> colMicrowave;
  ModelCollection<clsOutrigger> colOutrigger;
  ModelCollection<clsladderGeometry> colLadders;
  ModelCollection<clsTxLinesCluster> colTxLinesCluster;
  ModelCollection<clsTxLines> colTxLines;

  // Where the dish outlines and the horn entries are read from.
  std::filesystem::path programFolder;
  std::filesystem::path userAppDir;
  AntennaEntryReader* antennaReader = nullptr;
  MicrowaveSources microwaveSources() const {
    return MicrowaveSources{prompter_, programFolder, userAppDir, antennaReader};
  }

  // Empties the collections that an import fills; the tower components and the appurtenance
  // groups stay.
  void ClearImportedCollections();

  // The id of the first material type with this name, element count and dimensions (each exactly
  // equal); 0 for none.
  int16_t FindMaterialType(std::string_view name, int16_t elements, float vertical, float horizontal,
                           float thickness, float flange) const;
  // Appends a material type with these values whose id is its position (error 6 beyond the
  // 16-bit range, nothing appended); its id.
  int16_t AddMaterialType(std::string_view name, int16_t elements, float vertical, float horizontal,
                          float thickness, float flange);

  // Merges equal neighbouring sections (equal face widths, panel height, panel type, subdivisions
  // and legs) and equal neighbouring material sets (equal member ids): the later entry takes the
  // earlier one's top elevation and the earlier one goes.
  void MergeEqualMastGeometry();
  void MergeEqualMastMaterials();

private:
  Prompter& prompter_;
};

// The material type's property by name, for the property sort.
std::string PropertyText(const clsMaterialTypes& type, std::string_view name);
