#include "mast_materials.h"

#include "property_text.h"
#include "row_text.h"

const std::shared_ptr<::clsMaterialTypes>& clsMastMaterials::clsMaterialTypes() {
  if (!type_) type_ = std::make_shared<::clsMaterialTypes>();
  return type_;
}

std::string clsMastMaterials::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "LATTICE MAST MATERIALS");
}

std::string clsMastMaterials::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({VB::CStr(bottomelevation), VB::CStr(topelevation),
                          VB::CStr(legmaterialID), VB::CStr(diagmaterialID),
                          VB::CStr(horizmaterialID), VB::CStr(bracematerialID),
                          VB::CStr(subdiagmaterialID), VB::CStr(subhorizmaterialID),
                          VB::CStr(gussetmaterialID)},
                         RowText::RowEnd::LastValue));
}

bool clsMastMaterials::sameMaterials(const clsMastMaterials& other) const {
  return legmaterialID == other.legmaterialID && diagmaterialID == other.diagmaterialID &&
         horizmaterialID == other.horizmaterialID && bracematerialID == other.bracematerialID &&
         subdiagmaterialID == other.subdiagmaterialID &&
         subhorizmaterialID == other.subhorizmaterialID &&
         gussetmaterialID == other.gussetmaterialID;
}

std::string PropertyText(const clsMastMaterials& s, std::string_view name) {
  return PropertyByName<clsMastMaterials>(s, name, {
      {"bottomelevation", [](const clsMastMaterials& o) { return VB::CStr(o.bottomelevation); }},
      {"topelevation", [](const clsMastMaterials& o) { return VB::CStr(o.topelevation); }},
      {"legmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.legmaterialID); }},
      {"diagmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.diagmaterialID); }},
      {"horizmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.horizmaterialID); }},
      {"bracematerialID", [](const clsMastMaterials& o) { return VB::CStr(o.bracematerialID); }},
      {"subdiagmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.subdiagmaterialID); }},
      {"subhorizmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.subhorizmaterialID); }},
      {"gussetmaterialID", [](const clsMastMaterials& o) { return VB::CStr(o.gussetmaterialID); }},
      {"risa_paneltype", [](const clsMastMaterials& o) { return std::string(o.risa_paneltype); }}});
}
