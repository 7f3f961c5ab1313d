/*
 * Turns the shape kind, size and grade texts of a member into the id of a material type in the
 * tower model. ResolveMaterial maps the kind to a shape code, reads the numbers of the size and
 * searches the model for an equal type; when there is none it adds one, then stores the steel
 * properties under the new id. ResolvedMaterials stands in front of that path and answers repeated
 * texts from memory. An id of 0 means no member or a failed addition all the way through.
 */
#include "member_materials.h"

#include "collection_functions.h"
#include "error_report.h"
#include "import_input.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <array>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

namespace modImportTsTowerFile {

namespace {

// Compared for equality with the kind in capitals, so an entry with a small letter would not
// match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kShapeCodes = {{
    {"AMERICANBENTANGLES", "L"},
    {"AMERICANEQUALANGLES", "L"},
    {"AMERICANUNEQUALANGLES", "L"},
    {"ANGLE", "L"},
    {"AMERICANSOLIDROUNDS", "SR"},
    {"SOLID ROUND", "SR"},
    {"AMERICANPIPES", "PIPE"},
    {"PIPES", "PIPE"},
    {"AMERICANCHANNELS", "C"},
    {"AMERICANHSSSQUARE", "HSS"},
    {"HSS ROUND", "HSS"},
    {"HSS SQUARE", "HSS"},
    {"AMERICANHSSROUND", "HSS"},
    {"FLAT BAR", "PL"},
}};

// Yield and ultimate strengths (MPa) of the steel grades that TsTower files name.
struct SteelGrade {
  std::string_view name;
  float fy, fu;
};
// Compared as whole names, so "A572-50" is not taken for "A572" and the order does not matter.
constexpr std::array<SteelGrade, 8> kSteelGrades = {{
    {"300W", 300, 450}, {"350W", 350, 450}, {"A36", 250, 400}, {"A572-50", 345, 450},
    {"A572", 345, 450}, {"S235", 235, 360}, {"S275", 275, 430}, {"S355", 355, 470},
}};

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Where the numbers of a cleaned designation begin: back from the first "x" (or from the end)
// over the digits and decimal points of the first number.
std::size_t numbersStart(const std::string& s) {
  // "2L50x40x5" has its first "x" at 4 and steps back to 2, so the leading "2" of a double member
  // stays out of the numbers. "SR20" has no "x": the walk starts at the end and also stops at 2.
  // The search is for a small "x".
  std::size_t p = s.find('x');
  if (p == std::string::npos) p = s.size();
  while (p > 0 && (isDigit(s[p - 1]) || s[p - 1] == '.')) --p;
  return p;
}

}  // namespace

std::string getShapeType(std::string_view name) {
  const std::string cleaned = VB::UCase(FileFunctions::CleanString(std::string(name), false));
  for (const auto& [kind, code] : kShapeCodes)
    if (cleaned == kind) return std::string(code);
  return "N_A";
}

MaterDimension getMaterDimension(std::string_view designation) {
  MaterDimension d;
  // Elements stays 0 here, which ResolveMaterial takes as no member.
  if (VB::UCase(designation) == "(NONE)") return d;
  const std::string s = FileFunctions::CleanString(std::string(designation), false);
  // "2L50x50x5" is a double angle; "250x250x10" is one member of 250.
  d.elements = s.size() > 1 && s[0] == '2' && isLetter(s[1]) ? 2 : 1;
  std::vector<std::string> pieces;
  General::SplitString(std::string_view(s).substr(numbersStart(s)), "x", pieces, true);
  std::vector<float> values;
  for (const std::string& piece : pieces) values.push_back(static_cast<float>(LeadingNumber(piece)));
  // One number serves both directions. Two are a size and a thickness: "60x4" gives 60, 60 and 4.
  // Any other count than one to four leaves the dimensions 0, while elements is already 1 or 2.
  switch (values.size()) {
    case 1:
      d.first = d.second = values[0];
      break;
    case 2:
      d.first = d.second = values[0];
      d.third = values[1];
      break;
    case 3:
    case 4:
      d.first = values[0];
      d.second = values[1];
      d.third = values[2];
      if (values.size() == 4) d.fourth = values[3];
      break;
    default:
      break;
  }
  return d;
}

std::int16_t FindMatByParameters(const TowerModel& model, std::string_view name, std::int16_t elements,
                                 float vertical, float horizontal, float thickness, float flange) {
  return model.FindMaterialType(name, elements, vertical, horizontal, thickness, flange);
}

std::int16_t AddNewMaterial(TowerModel& model, std::string_view name, std::int16_t elements, float vertical,
                            float horizontal, float thickness, float flange) {
  std::int16_t id = 0;
  Trapped(model.prompter(), "AddNewMaterial", kModule,
          [&] { id = model.AddMaterialType(name, elements, vertical, horizontal, thickness, flange); });
  return id;
}

void AddMaterialProperty(TowerModel& model, std::int16_t id, std::string_view grade) {
  if (id == 0) return;
  const std::string key = VB::CStr(id);
  // Properties already stored under the id are kept, whatever grade comes now.
  if (modCollectionFunc::isItemExist(model.colMaterialProperties, key)) return;
  auto steel = std::make_shared<clsMaterialProperties>();
  steel->MatId = id;
  // The metric tables' units: MPa and kg/m3. A ladder's parts name no grade: they are of the
  // steel the members are written in.
  steel->elasticmodulus = 200000;
  steel->unitweight = 7849;
  steel->thermalcoeff = 0.0000117f;
  const std::string name = VB::UCase(VB::Trim(grade).empty() ? std::string("350W") : VB::Trim(grade));
  // A grade outside the table matches nothing, and fy and fu keep the values the new object began
  // with.
  for (const SteelGrade& known : kSteelGrades)
    if (name == known.name) {
      steel->fy = known.fy;
      steel->fu = known.fu;
    }
  model.colMaterialProperties.Add(steel, key);
}

std::int16_t ResolveMaterial(TowerModel& model, std::string_view shapeKind, std::string_view size,
                             std::string_view grade) {
  const std::string shape = getShapeType(shapeKind);
  const MaterDimension d = getMaterDimension(size);
  if (d.elements == 0) return 0;
  // The second number goes in as the vertical and the first as the horizontal: "L50x40x5" is 40 by
  // 50. The search and the addition below must keep the same order, or a type just added would not
  // be found again.
  std::int16_t id = FindMatByParameters(model, shape, d.elements, d.second, d.first, d.third, d.fourth);
  if (id == 0) {
    id = AddNewMaterial(model, shape, d.elements, d.second, d.first, d.third, d.fourth);
    // Reached for a new type alone. A type that was found keeps its properties, so the grade of
    // the first member of a shape and size stands for later ones.
    AddMaterialProperty(model, id, grade);
  }
  return id;
}

std::int16_t ResolvedMaterials::Resolve(TowerModel& model, std::string_view shapeKind, std::string_view size,
                                        std::string_view grade) {
  // The ids belong to the model passed, so one object must serve one model. The grade is not
  // compared, since the search behind it does not look at the grade either.
  if (lastId_ != 0 && shapeKind == lastShapeKind_ && size == lastSize_) return lastId_;
  // The zero character keeps the two texts apart: "AB" with "C" and "A" with "BC" would otherwise
  // make one key.
  key_.assign(shapeKind).append(1, '\0').append(size);
  std::int16_t id;
  if (const auto found = ids_.find(key_); found != ids_.end()) {
    id = found->second;
  } else {
    id = ResolveMaterial(model, shapeKind, size, grade);
    if (id == 0) return 0;
    ids_.emplace(key_, id);
  }
  // The texts are copied because the views do not own their characters. All three fields change
  // together, so lastId_ matches the texts beside it.
  lastShapeKind_.assign(shapeKind);
  lastSize_.assign(size);
  lastId_ = id;
  return id;
}

}  // namespace modImportTsTowerFile
