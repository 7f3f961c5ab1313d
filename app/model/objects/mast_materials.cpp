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
  return PropertyByName(name, {{"bottomelevation", VB::CStr(s.bottomelevation)},
                               {"topelevation", VB::CStr(s.topelevation)},
                               {"legmaterialID", VB::CStr(s.legmaterialID)},
                               {"diagmaterialID", VB::CStr(s.diagmaterialID)},
                               {"horizmaterialID", VB::CStr(s.horizmaterialID)},
                               {"bracematerialID", VB::CStr(s.bracematerialID)},
                               {"subdiagmaterialID", VB::CStr(s.subdiagmaterialID)},
                               {"subhorizmaterialID", VB::CStr(s.subhorizmaterialID)},
                               {"gussetmaterialID", VB::CStr(s.gussetmaterialID)},
                               {"risa_paneltype", s.risa_paneltype}});
}
