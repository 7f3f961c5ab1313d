#include "material_types.h"

#include "shape_classifier.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace {

std::string cleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

}  // namespace

std::string clsMaterialTypes::ToStringTitle(std::ostream* out) const {
  const std::string title = "MATERIAL TYPES";
  if (out) *out << title << '\n';
  return title;
}

std::string clsMaterialTypes::ToString(std::ostream* out) const {
  if (materialname == "TRUSSLEG") return {};
  const std::string row = materialname + "," + VB::CStr(MatId) + "," + VB::CStr(numofelements) +
                          "," + VB::CStr(orientation) + "," + VB::CStr(vertical) + "," +
                          VB::CStr(horizontal) + "," + VB::CStr(thickness) + "," +
                          VB::CStr(flange) + ",0,0";
  if (out) *out << row << '\n';
  return row;
}

std::string clsMaterialTypes::GetType() const {
  return VB::UCase(cleaned(CommonFunctions::GetShapeTypeFromName(cleaned(materialname))));
}

float clsMaterialTypes::modelUnits() const { return cleaned(units) == "I" ? 12.0f : 1000.0f; }

float clsMaterialTypes::GetV() const { return vertical / modelUnits(); }
float clsMaterialTypes::GetH() const { return horizontal / modelUnits(); }
float clsMaterialTypes::GetT() const { return thickness / modelUnits(); }
float clsMaterialTypes::GetF() const { return flange / modelUnits(); }
