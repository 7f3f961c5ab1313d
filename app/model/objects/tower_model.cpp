#include "tower_model.h"

#include "property_text.h"

#include <vector>

namespace {

// From the last entry back: an entry equal to the one before it takes that one's top elevation
// and the one before goes. The walk goes on from the merged entry rather than again from the end:
// the test reads no elevation, so the pairs behind it compare as they did. One pass: the kept
// entries are gathered and the collection made of them once, rather than an entry taken from the
// middle (and every later one moved) for each merge.
template <class T, class Equal>
void mergeEqualNeighbours(ModelCollection<T>& collection, Equal equal) {
  const int32_t count = collection.Count();
  if (count < 2) return;
  std::vector<int32_t> kept;  // positions, from the last back
  int32_t later = count;
  for (int32_t i = count - 1; i >= 1; --i) {
    T& survivor = *collection.item(later);
    const T& earlier = *collection.item(i);
    if (equal(survivor, earlier)) {
      survivor.topelevation = earlier.topelevation;
    } else {
      kept.push_back(later);
      later = i;
    }
  }
  kept.push_back(later);
  if (int32_t(kept.size()) == count) return;
  ModelCollection<T> merged;
  for (auto k = kept.rbegin(); k != kept.rend(); ++k) merged.Add(collection.item(*k), collection.keyAt(*k));
  collection = std::move(merged);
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
