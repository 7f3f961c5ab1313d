/*
 * Supplies the add panels and the grouping of discrete appurtenances with small services: the list
 * of materials, a free group id, the regrouping of members whose id has changed, and key filters
 * for number boxes. They work on the collections of the current model.
 */
#include "graphics_editor.h"

#include "material_registry.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace {

// Two decimals, halves to even, in the general number form.
std::string Size(float value) { return VB::CStr(VB::Round(double(value), 2)); }

// Builds entries such as "3- 2L 4x4x0.25" for id 3, two elements, name L and three sizes. Sizes of
// 0 are left out, as is a count of 1.
std::string MaterialEntry(const clsMaterialTypes& type) {
  std::string text = VB::CStr(type.MatId) + "- ";
  if (type.numofelements > 1) text += VB::CStr(type.numofelements);
  text += FileFunctions::CleanString(type.materialname, false) + " ";
  if (type.horizontal != 0) text += Size(type.horizontal);
  if (type.vertical != 0) text += "x" + Size(type.vertical);
  if (type.thickness != 0) text += "x" + Size(type.thickness);
  if (type.flange != 0) text += "x" + Size(type.flange);
  return text;
}

}  // namespace

void frm3DGraphics::loadMaterialsList() {
  // Set outside the trapped part, so the list has its "N/A" entry even when there is no model.
  MaterialList = {"0- N/A"};
  trapped("loadMaterialsList", [&] {
    for (const auto& type : model().colMaterialTypes) MaterialList.push_back(MaterialEntry(*type));
  });
}

// Gives the lowest free id from 1 to 200: with 1, 2 and 4 in use it is 3. The result is 0 when all
// are taken.
int16_t frm3DGraphics::getNextGroupID() {
  int16_t next = 0;
  trapped("getNextGroupID", [&] {
    std::array<bool, 201> used{};
    for (const auto& group : model().colGroupDiscApp)
      if (group->groupid >= 1 && group->groupid <= 200) used[size_t(group->groupid)] = true;
    for (int16_t id = 1; id <= 200 && next == 0; ++id)
      if (!used[size_t(id)]) next = id;
  });
  return next;
}

void frm3DGraphics::reorgDiscAppCollections() {
  trapped("reorgDiscAppCollections", [&] {
    TowerModel& m = model();
    // Runs backwards because Remove shifts the later items down, and a forward loop would skip the
    // one after each removal.
    for (int32_t i = m.colDiscreteApp.Count(); i >= 1; --i) {
      const auto app = m.colDiscreteApp.item(i);
      if (app->groupid > 0) {
        m.colDiscreteApp.Remove(i);
        modDataToColeection::AddNewDiscApp(m, app);
      }
    }
    // Groups made by the moves below are new and hold only members of their own id.
    const int32_t groups = m.colGroupDiscApp.Count();
    for (int32_t g = 1; g <= groups; ++g) {
      const auto group = m.colGroupDiscApp.item(g);
      for (int32_t k = group->Count(); k >= 1; --k) {
        const auto member = group->item(k);
        if (member->groupid != group->groupid) {
          group->Remove(k);
          modDataToColeection::AddNewDiscApp(m, member);
        }
      }
    }
  });
}

void frm3DGraphics::FilterDecimalKey(int16_t& keyAscii, const TextBoxState& box) const {
  modNumericTextBox::FilterNumericKey(box, keyAscii, false, 3);
}

void frm3DGraphics::FilterIntegerKey(int16_t& keyAscii, const TextBoxState& box) const {
  modNumericTextBox::FilterNumericKey(box, keyAscii, false, 0);
}
