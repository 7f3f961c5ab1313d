// Member shapes of a RISA Tower input made into the model's material types and properties: equal
// shapes of equal grade share one type, truss legs become "TRUSSLEG" types with their own records.
#pragma once

#include "risa_import.h"
#include "steel_grade_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class Prompter;
class TowerModel;
class clsMaterialTypes;

namespace modReadRisaInput {

// What the matching reads and fills. gradeFile is the outside program's steel grade file, a
// setting of the user, read once by the matching; unnamed, missing or unreadable, the grades take
// the missing-file values.
struct MaterialMatching {
  TowerModel& model;
  RisaImportState& state;
  Prompter& prompter;
  SteelGradeFile gradeFile;
};

// The functions that can fail report it in the standard message and give their failure result;
// the look-ups (FindMatByParameters, isMatExist, FindMatByTypeandProp, FindTrussByName) cannot fail.
int16_t AddMatByRisaID(MaterialMatching& m, int16_t position, std::string_view grade);
int16_t AddNewMaterial(MaterialMatching& m, std::string_view name, int16_t elements, float orientation,
                       float vertical, float horizontal, float thickness, float flange);
void AddMaterialProperty(MaterialMatching& m, int16_t id, std::string_view grade);
int16_t FindMatByParameters(MaterialMatching& m, std::string_view name, int16_t elements, float vertical,
                            float horizontal, float thickness, float flange);
// The id of an equal type whose property holds the grade's values; -2 when the property list is
// shorter than the types need.
int16_t isMatExist(MaterialMatching& m, const clsMaterialTypes& type, std::string_view grade);
int16_t FindMatByTypeandProp(MaterialMatching& m, int16_t position, std::string_view grade);
int16_t FindTrussByName(MaterialMatching& m, std::string_view usname);
void AddTrussLeg(MaterialMatching& m, int16_t id, int16_t position);

// The grade's values from the grade file: 0 when the file was read (values it lacks stay as
// given), -2 with the missing-file values when there is none or reading it failed.
int16_t GetRisaMaterialPropParam(SteelGradeFile& gradeFile, Prompter& prompter, std::string_view grade,
                                 float& E, float& unitweight, float& fu, float& fy, float& thermal);

// A feed line's name in the program's transmission-line database, or empty.
std::string CheckTxLineDB(Prompter& prompter, std::string_view database, std::string_view name);

}  // namespace modReadRisaInput
