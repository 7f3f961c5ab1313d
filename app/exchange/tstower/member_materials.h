// The member materials of a TsTower import: a shape kind and a size designation made a material
// type of the tower model, found again when an equal one is there, with its grade beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class Prompter;
class TowerModel;

namespace modImportTsTowerFile {

// The program's shape code of a TsTower shape kind ("AmericanEqualAngles" gives "L"); "N_A" for
// a kind it has none for.
std::string getShapeType(std::string_view name);

// A size designation read: the leading "2" of a double member, the letters of the shape, then up
// to four decimal numbers between "x" ("L50x40x5" is 50, 40 and 5; "SR 20" is 20 and 20).
// "(NONE)" in any case is no member: zero elements.
struct MaterDimension {
  float first = 0, second = 0, third = 0, fourth = 0;
  std::int16_t elements = 0;
};
MaterDimension getMaterDimension(std::string_view designation);

// The id of the first material type equal in name, elements and the four dimensions; 0 for none.
std::int16_t FindMatByParameters(const TowerModel& model, std::string_view name, std::int16_t elements,
                                 float vertical, float horizontal, float thickness, float flange);
// Appends a material type whose id is its position; the id, 0 after the message of a failure.
std::int16_t AddNewMaterial(TowerModel& model, std::string_view name, std::int16_t elements, float vertical,
                            float horizontal, float thickness, float flange);
// The grade of a new material type, under its id, in MPa and kg/m3: the strengths of the steel the
// grade names when it is a known one (no grade: 350W), else none; nothing for id 0 or an id that
// has one.
void AddMaterialProperty(TowerModel& model, std::int16_t id, std::string_view grade);

// A member's material type id from its shape kind, size designation and grade fields: an equal
// type found, else one added with its grade; 0 for no member.
std::int16_t ResolveMaterial(TowerModel& model, std::string_view shapeKind, std::string_view size,
                             std::string_view grade);

// ResolveMaterial once for each shape kind and size text: an id found or added is the first type of
// its parameters, and types are only ever added, so it is what the lookup would find again. No
// member (0) is not kept, nor a type that failed to be added. The last texts kept are compared
// first, as a panel's members of a kind follow each other.
class ResolvedMaterials {
public:
  std::int16_t Resolve(TowerModel& model, std::string_view shapeKind, std::string_view size, std::string_view grade);

private:
  std::unordered_map<std::string, std::int16_t> ids_;
  std::string key_;
  std::string lastShapeKind_, lastSize_;
  std::int16_t lastId_ = 0;  // 0 when none is kept
};

}  // namespace modImportTsTowerFile
