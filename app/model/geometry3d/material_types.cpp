#include "material_types.h"

#include "row_text.h"
#include "shape_classifier.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace {

std::string cleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

}  // namespace

std::string clsMaterialTypes::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "MATERIAL TYPES");
}

std::string clsMaterialTypes::ToString(std::ostream* out) const {
  if (materialname == "TRUSSLEG") return {};
  return RowText::Written(
      out, RowText::Join({RowText::Checked("section name", materialname), VB::CStr(MatId),
                          VB::CStr(numofelements), VB::CStr(orientation), VB::CStr(vertical),
                          VB::CStr(horizontal), VB::CStr(thickness), VB::CStr(flange), "0", "0"},
                         RowText::RowEnd::LastValue));
}

std::string clsMaterialTypes::GetType() const {
  return VB::UCase(cleaned(CommonFunctions::GetShapeTypeFromName(cleaned(materialname))));
}

float clsMaterialTypes::modelUnits() const { return cleaned(units) == "I" ? 12.0f : 1000.0f; }

float clsMaterialTypes::GetV() const { return vertical / modelUnits(); }
float clsMaterialTypes::GetH() const { return horizontal / modelUnits(); }
float clsMaterialTypes::GetT() const { return thickness / modelUnits(); }
float clsMaterialTypes::GetF() const { return flange / modelUnits(); }
