#include "mast_geometry.h"

#include "drawable.h"
#include "property_text.h"
#include "row_text.h"

#include <array>
#include <utility>

namespace {

// Every bracing name the tables and the imported files use, with its code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kPanelTypes = {{
    {"K Brace Up", "V"},     {"K1 Up", "V"},          {"K2 Up", "V"},
    {"K3 Up", "V"},          {"K4 Up", "V"},          {"Inverted K", "V"},
    {"V", "V"},              {"K Brace Down", "A"},   {"K1 Down", "A"},
    {"K2 Down", "A"},        {"K3 Down", "A"},        {"K4 Down", "A"},
    {"K", "A"},              {"A", "A"},              {"Diagonal Up", "Z"},
    {"Z Brace", "Z"},        {"Single", "Z"},         {"Z", "Z"},
    {"Diag Up", "Z"},        {"Diagonal Down", "S"},  {"Inverted Single", "S"},
    {"S", "S"},              {"Diag Down", "S"},      {"Double K", "X"},
    {"TX Brace", "X"},       {"X Brace", "X"},        {"CX Brace", "X"},
    {"X", "X"},              {"K Brace Right", "C"},  {"C", "C"},
    {"K Brace Left", "D"},    {"D", "D"},
}};

}  // namespace

clsMastGeometry::clsMastGeometry()
    : legType_(std::make_shared<clsMaterialTypes>()),
      diagonalType_(std::make_shared<clsMaterialTypes>()),
      horizontalType_(std::make_shared<clsMaterialTypes>()) {}

const std::shared_ptr<clsMastMaterials>& clsMastGeometry::members() {
  if (!members_) members_ = std::make_shared<clsMastMaterials>();
  return members_;
}

void clsMastGeometry::panelType(std::string_view text) {
  std::string_view code = "UNKNOWN";
  for (const auto& [name, itsCode] : kPanelTypes)
    if (text == name) code = itsCode;
  panelType_ = code;
}

void clsMastGeometry::risa_paneltype(std::string_view text) {
  risaPanelType_ = text;
  panelType(text);
}

std::string clsMastGeometry::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "LATTICE PANEL GEOMETRY");
}

std::string clsMastGeometry::ToString(std::ostream* out) const {
  return RowText::Written(
      out, RowText::Join({RowText::Checked("panel type", panelType_), VB::CStr(numoflegs),
                          VB::CStr(numofsubdivision), VB::CStr(bottomelevation),
                          VB::CStr(topelevation), VB::CStr(fwbottom), VB::CStr(fwTop),
                          VB::CStr(panelheight)},
                         RowText::RowEnd::LastValue));
}

bool clsMastGeometry::sameShape(const clsMastGeometry& other) const {
  return fwbottom == other.fwbottom && fwTop == other.fwTop && panelheight == other.panelheight &&
         panelType_ == other.panelType_ && numofsubdivision == other.numofsubdivision &&
         numoflegs == other.numoflegs;
}

int16_t clsMastGeometry::GetCoord(std::vector<Face3D>& faces) const {
  faces = Drawable::TowerStamped(faces_, Color);
  return 0;
}

std::string PropertyText(const clsMastGeometry& s, std::string_view name) {
  return PropertyByName<clsMastGeometry>(s, name, {
      {"bottomelevation", [](const clsMastGeometry& o) { return VB::CStr(o.bottomelevation); }},
      {"topelevation", [](const clsMastGeometry& o) { return VB::CStr(o.topelevation); }},
      {"fwbottom", [](const clsMastGeometry& o) { return VB::CStr(o.fwbottom); }},
      {"fwTop", [](const clsMastGeometry& o) { return VB::CStr(o.fwTop); }},
      {"panelheight", [](const clsMastGeometry& o) { return VB::CStr(o.panelheight); }},
      {"towerazimuth", [](const clsMastGeometry& o) { return VB::CStr(o.towerazimuth); }},
      {"numoflegs", [](const clsMastGeometry& o) { return VB::CStr(o.numoflegs); }},
      {"numofsubdivision", [](const clsMastGeometry& o) { return VB::CStr(o.numofsubdivision); }},
      {"panelType", [](const clsMastGeometry& o) { return std::string(o.panelType()); }},
      {"risa_paneltype", [](const clsMastGeometry& o) { return std::string(o.risa_paneltype()); }}});
}
