/*
 * Adds material types and appurtenances to the tower model and measures the extent of its faces.
 * getMaterialWithID reuses a stored type where it can and otherwise stores a new one, after which
 * sortMaterialsCollection restores the number order. The collection's keys must stay the decimal
 * text of each MatId, since lookups go by that text. A standard exception is shown through the
 * model's prompter and doesn't reach the caller.
 */
#include "material_registry.h"

#include "collection_functions.h"
#include "error_report.h"
#include "model_queries.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <cmath>

namespace modDataToColeection {

namespace {

constexpr int16_t kHighestNumber = 1999;

// Makes names comparable regardless of case and of what CleanString removes.
std::string NameKey(const std::string& name) {
  return VB::UCase(FileFunctions::CleanString(name, false));
}

// The dimensions are compared exactly, with no tolerance. Number and units don't count, so types
// that differ only in these are the same.
bool SameType(const clsMaterialTypes& a, const clsMaterialTypes& b) {
  return a.horizontal == b.horizontal && a.vertical == b.vertical && a.thickness == b.thickness &&
         a.flange == b.flange && a.density == b.density && a.numofelements == b.numofelements &&
         NameKey(a.materialname) == NameKey(b.materialname);
}

void Report(const TowerModel& model, const std::exception& e, std::string_view procedure) {
  ShowStandardError(model.prompter(), e, procedure, CodeUnit::Module, kModule);
}

}  // namespace

bool getMaterialWithID(TowerModel& model, int16_t number, const std::string& units,
                       std::shared_ptr<clsMaterialTypes>& type, const std::string& name) {
  auto& types = model.colMaterialTypes;
  try {
    if (!type) type = std::make_shared<clsMaterialTypes>();
    const std::string key = VB::CStr(number);
    if (modCollectionFunc::isItemExist(types, key)) {
      // The stored type replaces the one handed in; units and name are not applied to it.
      type = types.item(key);
      return false;
    }
    // A stored type handed in is the one to use; it keeps its number.
    for (const auto& stored : types)
      if (stored == type) return false;
    // Cleared only now, because a type already in the collection must keep the number it is keyed
    // by.
    type->MatId = 0;
    for (const auto& stored : types)
      if (SameType(*stored, *type)) {
        type = stored;
        type->units = units;
        return false;
      }
    // The requested number is not used for a new type. Asking for 7 while 1, 2 and 4 are stored
    // gives 3, so the caller has to read MatId from the result.
    for (int16_t n = 1; n <= kHighestNumber; ++n) {
      const std::string free = VB::CStr(n);
      if (modCollectionFunc::isItemExist(types, free)) continue;
      type->MatId = n;
      type->units = units;
      if (!name.empty()) type->materialname = name;
      type->isnewadded = true;
      types.Add(type, free);
      // Add puts the type at the end; sorting moves a number that filled a gap to its place.
      sortMaterialsCollection(model);
      return false;
    }
    model.prompter().tell("No more free space left to create a new Material Type.");
    // The loop ends without returning only when every key from "1" to "1999" is taken, so this
    // item exists.
    type = types.item("1");
    return true;
  } catch (const std::exception& e) {
    Report(model, e, "getMaterialWithID");
    return true;
  }
}

void sortMaterialsCollection(TowerModel& model) {
  try {
    const auto sorted = modCollectionFunc::SortCollectionByProperty(model.colMaterialTypes, "matID", true, false);
    // The sorted collection is built apart and moved in at the end. If an Add throws, the model
    // keeps its former collection whole.
    ModelCollection<clsMaterialTypes> keyed;
    for (const auto& type : sorted) keyed.Add(type, VB::CStr(type->MatId));
    model.colMaterialTypes = std::move(keyed);
  } catch (const std::exception& e) {
    Report(model, e, "sortMaterialsCollection");
  }
}

void AddNewDiscApp(TowerModel& model, const std::shared_ptr<clsDiscreteApp>& app) {
  try {
    if (app->groupid == 0) {
      model.colDiscreteApp.Add(app);
      return;
    }
    for (const auto& group : model.colGroupDiscApp)
      if (group->groupid == app->groupid) {
        group->Add(app);
        return;
      }
    auto group = std::make_shared<clsGroupDiscApp>();
    group->groupid = app->groupid;
    // A new group takes its selection from its first member; joining an existing group above
    // leaves that flag alone.
    group->isSelected = app->Selected;
    group->Add(app);
    model.colGroupDiscApp.Add(group);
  } catch (const std::exception& e) {
    Report(model, e, "AddNewDiscApp");
  }
}

void getMAXfromFace3D(const TowerModel& model, float& maxX, float& maxY, float& maxZ,
                      const std::vector<Face3D>& faces) {
  try {
    for (const Face3D& face : faces) getMAXfromLine3D(model, maxX, maxY, maxZ, face);
  } catch (const std::exception& e) {
    Report(model, e, "getMAXfromFace3D");
  }
}

void getMAXfromLine3D(const TowerModel& model, float& maxX, float& maxY, float& maxZ,
                      const Face3D& face) {
  // Values are only ever raised, so the caller must set the maxima beforehand. Starting from 0,
  // the coordinates -12 and 5 give 12.
  auto raise = [](float& max, float v) { max = std::max(max, std::fabs(v)); };
  try {
    for (const Line3D& line : face.edges) {
      raise(maxX, line.p1.x);
      raise(maxY, line.p1.y);
      raise(maxZ, line.p1.z);
      raise(maxX, line.p2.x);
      raise(maxY, line.p2.y);
      raise(maxZ, line.p2.z);
    }
  } catch (const std::exception& e) {
    Report(model, e, "getMAXfromLine3D");
  }
}

}  // namespace modDataToColeection
