/*
 * Makes shapes of the imported database into material types of the model, reusing an equal one
 * where it finds it. AddMatByRisaID is the way in for a database position: plain shapes go through
 * FindMatByTypeandProp and isMatExist, and get a type and a property if nothing matches; truss
 * legs are matched by name and get a type and a record of their own in the import state. The type
 * and property lists must grow in step, since isMatExist pairs them by counting. Failures that are
 * caught are told to the user and come back as 0, or as -2 from the grade look-up.
 */
#include "material_matching.h"

#include "material_types.h"
#include "plain_records.h"
#include "prompter.h"
#include "standard_error.h"
#include "text_helpers.h"
#include "tower_model.h"

#include <memory>
#include <system_error>

namespace modReadRisaInput {

namespace {

constexpr float kDefaultE = 29000, kDefaultUnitWeight = 490, kDefaultFu = 65, kDefaultFy = 50;
constexpr float kDefaultThermal = 0.0000117f;
// Differs from the 490 of a blank grade, so a property made without a grade file can be told from
// one that kept the defaults.
constexpr float kMissingFileUnitWeight = 490.1f;

void reportMaterialFailure(Prompter& prompter, const std::exception& e, std::string_view procedure,
                           std::string_view module = "modReadRisaInput") {
  prompter.tell(StandardErrorText(ErrorOf(e), procedure, CodeUnit::Module, module));
}

// Compares floats exactly, without tolerance: sizes match when they were copied from the same or
// equal database values.
bool sameShape(const clsMaterialTypes& type, std::string_view name, int16_t elements, float vertical, float horizontal,
               float thickness, float flange) {
  return type.materialname == name && type.numofelements == elements && type.vertical == vertical &&
         type.horizontal == horizontal && type.thickness == thickness && type.flange == flange;
}

// The round bar of a truss leg's members: an equal one, or a new one with its grade's property.
int16_t roundBarOf(MaterialMatching& m, float size, std::string_view grade) {
  // The look-up goes by shape alone; the grade counts only when a new bar has to be made.
  int16_t id = FindMatByParameters(m, "SR", 1, size, size, 0, 0);
  if (id > 0) return id;
  id = AddNewMaterial(m, "SR", 1, 0, size, size, 0, 0);
  AddMaterialProperty(m, id, grade);
  return id;
}

// Float division by zero would give infinity without any failure; error 11 sends AddTrussLeg to
// its handler instead.
float quotient(float a, float b) {
  if (b == 0) throw VB::Error(11);
  return a / b;
}

// True for "EW" followed by a number, as in "EW63"; such names are passed on unchanged by
// CheckTxLineDB.
bool isEWName(std::string_view name) {
  return name.substr(0, 2) == "EW" && VB::IsNumeric(name.substr(std::min<size_t>(2, name.size())));
}

}  // namespace

// The position counts from 1 in colRisaMaterialDB. 0 or less means no shape was found for the
// name, and gives 0 without a message, so callers can pass on a failed look-up and test the result
// for being above 0.
int16_t AddMatByRisaID(MaterialMatching& m, int16_t position, std::string_view grade) {
  if (position <= 0) return 0;
  try {
    const clsRisaMaterialDB& shape = *m.state.colRisaMaterialDB.item(position);
    if (shape.dbName() != "TRUSSLEG") {
      const int16_t found = FindMatByTypeandProp(m, position, grade);
      // Both 0 (no match) and -2 (property list too short) lead on to a new type.
      if (found > 0) return found;
      const int16_t id = AddNewMaterial(m, shape.materialname, shape.numofelements, 0, shape.vertical,
                                        shape.horizontal, shape.thickness, shape.flange);
      // Must follow the new type at once: isMatExist finds a type's property by its place in the
      // list. An id of 0 from a failed AddNewMaterial is ignored there.
      AddMaterialProperty(m, id, grade);
      return id;
    }
    // A truss leg is matched by name only and the grade argument is not used, because its members
    // take their grades from the database record.
    const int16_t found = FindTrussByName(m, shape.usname());
    if (found > 0) return found;
    // The type is only a placeholder with zero sizes and no property; the dimensions go into the
    // truss record that carries the same id.
    const int16_t id = AddNewMaterial(m, "TRUSSLEG", 0, 0, 0, 0, 0, 0);
    AddTrussLeg(m, id, position);
    return id;
  } catch (const std::exception& e) {
    reportMaterialFailure(m.prompter, e, "AddMatByRisaID");
    return 0;
  }
}

int16_t AddNewMaterial(MaterialMatching& m, std::string_view name, int16_t elements, float /*orientation*/,
                       float vertical, float horizontal, float thickness, float flange) {
  try {
    return m.model.AddMaterialType(name, elements, vertical, horizontal, thickness, flange);
  } catch (const std::exception& e) {
    reportMaterialFailure(m.prompter, e, "AddNewMaterial");
    return 0;
  }
}

void AddMaterialProperty(MaterialMatching& m, int16_t id, std::string_view grade) {
  if (id == 0) return;
  try {
    float E = kDefaultE, unitweight = kDefaultUnitWeight, fu = kDefaultFu, fy = kDefaultFy, thermal = kDefaultThermal;
    const std::string key = std::to_string(id);
    // One property per type: a second call for an id leaves the first property as it is.
    if (m.model.colMaterialProperties.findKey(key) != 0) return;
    // A blank grade never reaches the file and keeps the defaults. A grade the file lacks keeps
    // them too, since the look-up then leaves its arguments alone.
    if (!VB::Trim(grade).empty()) GetRisaMaterialPropParam(m.gradeFile, m.prompter, grade, E, unitweight, fu, fy, thermal);
    auto property = std::make_shared<clsMaterialProperties>();
    property->MatId = id;
    property->elasticmodulus = E;
    property->unitweight = unitweight;
    property->fu = fu;
    property->fy = fy;
    property->thermalcoeff = thermal;
    m.model.colMaterialProperties.Add(property, key);
  } catch (const std::exception& e) {
    reportMaterialFailure(m.prompter, e, "AddMaterialProperty");
  }
}

int16_t GetRisaMaterialPropParam(SteelGradeFile& gradeFile, Prompter& prompter, std::string_view grade,
                                 float& E, float& unitweight, float& fu, float& fy, float& thermal) {
  // Sets all five values, so a number that fails to convert halfway through the line doesn't leave
  // a mix of read and earlier values.
  const auto missing = [&] {
    E = kDefaultE;
    unitweight = kMissingFileUnitWeight;
    fu = kDefaultFu;
    fy = kDefaultFy;
    thermal = kDefaultThermal;
    return int16_t{-2};
  };
  const SteelGrades* grades = gradeFile.Grades(prompter);
  if (!grades) return missing();
  try {
    const std::optional<std::string_view> line = grades->ValuesLine(grade);
    if (!line) return 0;
    std::vector<std::string> pieces, fields;
    General::SplitString(*line, "=", pieces, true);
    // A line with no values after "=", or with fewer than six of them, counts as read but changes
    // nothing.
    if (pieces.size() < 2) return 0;
    General::SplitString(pieces[1], " ", fields, true);
    if (fields.size() < 6) return 0;
    // The fields are taken by place: yield, ultimate and modulus are first, second and third, unit
    // weight is sixth. 50000 in the first becomes an fy of 50, and 0.2836 in the sixth a unit
    // weight of about 490.
    fy = static_cast<float>(VB::CDbl(fields[0]) / 1000);
    fu = static_cast<float>(VB::CDbl(fields[1]) / 1000);
    E = static_cast<float>(VB::CDbl(fields[2]) / 1000);
    thermal = kDefaultThermal;
    unitweight = static_cast<float>(VB::CDbl(fields[5]) / 0.0005787);
    return 0;
  } catch (const std::exception& e) {
    reportMaterialFailure(prompter, e, "GetRisaMaterialPropParam", "modCommon");
    return missing();
  }
}

int16_t FindMatByParameters(MaterialMatching& m, std::string_view name, int16_t elements, float vertical,
                            float horizontal, float thickness, float flange) {
  return m.model.FindMaterialType(name, elements, vertical, horizontal, thickness, flange);
}

// The type count stays within 16 bits (AddNewMaterial), so positions convert without failing.
int16_t isMatExist(MaterialMatching& m, const clsMaterialTypes& type, std::string_view grade) {
  const auto& types = m.model.colMaterialTypes;
  int32_t propertyPosition = 0;
  for (int32_t q = 1; q <= types.Count(); ++q) {
    const clsMaterialTypes& candidate = *types.item(q);
    // Truss leg types have no property, so they are not counted. With the types SR, TRUSSLEG, L,
    // the L is type 3 but its property is number 2.
    if (candidate.materialname != "TRUSSLEG") ++propertyPosition;
    if (!sameShape(candidate, type.materialname, type.numofelements, type.vertical, type.horizontal, type.thickness,
                   type.flange))
      continue;
    if (propertyPosition <= 0 || propertyPosition > m.model.colMaterialProperties.Count()) return -2;
    const clsMaterialProperties& property = *m.model.colMaterialProperties.item(propertyPosition);
    float E = 0, unitweight = 0, fu = 0, fy = 0, thermal = 0;
    GetRisaMaterialPropParam(m.gradeFile, m.prompter, grade, E, unitweight, fu, fy, thermal);
    // Exact comparison again. An equal shape with other values doesn't end the search, as a later
    // type may have the same shape in the wanted grade. The position in the type list is returned
    // as the id.
    if (property.elasticmodulus == E && property.unitweight == unitweight && property.fu == fu &&
        property.fy == fy && property.thermalcoeff == thermal)
      return static_cast<int16_t>(q);
  }
  return 0;
}

int16_t FindMatByTypeandProp(MaterialMatching& m, int16_t position, std::string_view grade) {
  if (position < 1 || position > m.state.colRisaMaterialDB.Count()) return 0;
  const clsRisaMaterialDB& shape = *m.state.colRisaMaterialDB.item(position);
  // Only a search key for isMatExist; it is not added to the model.
  clsMaterialTypes type;
  type.materialname = shape.materialname;
  type.numofelements = shape.numofelements;
  type.vertical = shape.vertical;
  type.horizontal = shape.horizontal;
  type.thickness = shape.thickness;
  type.flange = shape.flange;
  return isMatExist(m, type, grade);
}

int16_t FindTrussByName(MaterialMatching& m, std::string_view usname) {
  int16_t found = 0;
  // Runs through to the end, so the last of several records with the name wins; 0 if there is
  // none.
  for (const auto& truss : m.state.colRisaTrussLeg)
    if (truss->usname == usname) found = truss->id;
  return found;
}

void AddTrussLeg(MaterialMatching& m, int16_t id, int16_t position) {
  try {
    const clsRisaMaterialDB& shape = *m.state.colRisaMaterialDB.item(position);
    auto truss = std::make_shared<clsRisaTrussLeg>();
    truss->id = id;
    truss->orient = 0;
    truss->numoflegs = 3;
    truss->usname = shape.usname();
    truss->fw = static_cast<float>(shape.trussdepth) / 12;
    const float length = shape.trussseclength;
    // Section length over diagonal spacing gives the number of panels, and length over that the
    // panel height, then divided by 12. A length of 240 and a spacing of 16 give 15 panels and 16
    // / 12 = 1.33. A zero length or spacing throws here, before any bar is added.
    truss->ph = quotient(quotient(length, quotient(length, shape.trussdiagspace)), 12);
    switch (shape.trussbracetype) {
      case 0: truss->panelType = "Z"; break;
      case 1: truss->panelType = "X"; break;
      case 2:
        truss->panelType = "C";
        // This bracing takes two spacings to a panel: the 240 and 16 above give 7.5 panels and 32
        // / 12 = 2.67.
        truss->ph = quotient(quotient(length, quotient(length, 2 * shape.trussdiagspace)), 12);
        break;
      default: break;
    }
    truss->matlegid = roundBarOf(m, shape.trusslegsize, shape.trussleggrade);
    truss->matdiagid = roundBarOf(m, shape.trussdiagsize, shape.trussdiaggrade);
    const float horizontal = shape.trusshorizsize;
    truss->mathorid = FindMatByParameters(m, "SR", 1, horizontal, horizontal, 0, 0);
    // Without an equal bar, a new one is made only if the leg has horizontals, in the grade of the
    // diagonals; otherwise the id is 0.
    if (truss->mathorid <= 0)
      truss->mathorid = shape.trussnumhoriz <= 0 ? int16_t{0} : roundBarOf(m, horizontal, shape.trussdiaggrade);
    // Added last, so a failure above leaves no half-filled record.
    m.state.colRisaTrussLeg.Add(truss);
  } catch (const std::exception& e) {
    reportMaterialFailure(m.prompter, e, "AddTrussLeg");
  }
}

// The database must be given in lower case, as it is compared exactly. An unknown database, a name
// that fits no pattern or a failed conversion gives an empty result.
std::string CheckTxLineDB(Prompter& prompter, std::string_view database, std::string_view name) {
  std::string result;
  try {
    if (database == "heliax-hj") {
      // The name itself is the size as a fraction: "7/8" becomes AH and 0.875.
      result = isEWName(name) ? std::string(name) : "AH" + VB::CStr(CommonFunctions::ParseFraction(name));
    } else if (database == "andrew (cci)") {
      if (isEWName(name)) result = std::string(name);
      const std::string upper = VB::UCase(name);
      const std::string code = upper.substr(0, 2);
      const char* prefix = code == "HJ" ? "AH" : code == "LD" ? "FH" : code == "ST" ? "RC" : nullptr;
      const size_t open = upper.find('(');
      if (prefix && open != std::string::npos) {
        const size_t blank = upper.find(' ', open);
        // The size stands between the bracket and the next blank: "HJ7-50A(1-5/8 AIR)" gives
        // "1-5/8", so AH and 1.625. Without either mark the result stays empty.
        if (blank != std::string::npos)
          result = prefix + VB::CStr(CommonFunctions::ParseFraction(upper.substr(open + 1, blank - open - 1)));
      }
    }
  } catch (const std::exception& e) {
    reportMaterialFailure(prompter, e, "CheckTxLineDB");
  }
  return result;
}

}  // namespace modReadRisaInput
