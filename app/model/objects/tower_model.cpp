#include "tower_model.h"

#include "property_text.h"

namespace {

// From the last entry back: an entry equal to the one before it takes that one's top elevation
// and the one before goes. The walk goes on from the merged entry rather than again from the end:
// the test reads no elevation, so the pairs behind it compare as they did.
template <class T, class Equal>
void mergeEqualNeighbours(ModelCollection<T>& collection, Equal equal) {
  int32_t i = collection.Count();
  while (i > 1) {
    T& later = *collection.item(i);
    const T& earlier = *collection.item(i - 1);
    if (equal(later, earlier)) {
      later.topelevation = earlier.topelevation;
      collection.Remove(i - 1);
      --i;
    } else {
      --i;
    }
  }
}

}  // namespace

void TowerModel::ClearImportedCollections() {
  colWindLoading = {};
  colMastGeometry = {};
  colMastMaterials = {};
  colMaterialProperties = {};
  colMaterialTypes = {};
  colGuyGeometry = {};
  colOutrigger = {};
  colTxLines = {};
  colMicrowave = {};
  colTxLinesCluster = {};
  colDiscreteApp = {};
  colPoleAssembly = {};
  colPoleSections = {};
  colLadders = {};
}

int16_t TowerModel::FindMaterialType(std::string_view name, int16_t elements, float vertical, float horizontal,
                                     float thickness, float flange) const {
  for (const auto& type : colMaterialTypes)
    if (type->materialname == name && type->numofelements == elements && type->vertical == vertical &&
        type->horizontal == horizontal && type->thickness == thickness && type->flange == flange)
      return type->MatId;
  return 0;
}

int16_t TowerModel::AddMaterialType(std::string_view name, int16_t elements, float vertical, float horizontal,
                                    float thickness, float flange) {
  auto type = std::make_shared<clsMaterialTypes>();
  type->materialname = std::string(name);
  type->numofelements = elements;
  type->vertical = vertical;
  type->horizontal = horizontal;
  type->thickness = thickness;
  type->flange = flange;
  type->MatId = VB::CInt(static_cast<double>(colMaterialTypes.Count()) + 1);
  colMaterialTypes.Add(type);
  return type->MatId;
}

void TowerModel::MergeEqualMastGeometry() {
  mergeEqualNeighbours(colMastGeometry, [](const clsMastGeometry& a, const clsMastGeometry& b) {
    return a.sameShape(b);
  });
}

void TowerModel::MergeEqualMastMaterials() {
  mergeEqualNeighbours(colMastMaterials, [](const clsMastMaterials& a, const clsMastMaterials& b) {
    return a.sameMaterials(b);
  });
}

std::string PropertyText(const clsMaterialTypes& t, std::string_view name) {
  return PropertyByName<clsMaterialTypes>(t, name, {
      {"matID", [](const clsMaterialTypes& o) { return VB::CStr(o.MatId); }},
      {"materialname", [](const clsMaterialTypes& o) { return std::string(o.materialname); }},
      {"numofelements", [](const clsMaterialTypes& o) { return VB::CStr(o.numofelements); }},
      {"vertical", [](const clsMaterialTypes& o) { return VB::CStr(o.vertical); }},
      {"horizontal", [](const clsMaterialTypes& o) { return VB::CStr(o.horizontal); }},
      {"thickness", [](const clsMaterialTypes& o) { return VB::CStr(o.thickness); }},
      {"flange", [](const clsMaterialTypes& o) { return VB::CStr(o.flange); }},
      {"orientation", [](const clsMaterialTypes& o) { return VB::CStr(o.orientation); }}});
}
