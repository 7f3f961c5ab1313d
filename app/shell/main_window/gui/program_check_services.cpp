/*
 * Answers the input checks by passing each question to the lookup that knows it. Guy, line, shape
 * and mount questions go to the databases through the folders, and terrain goes to the window.
 * Identifier and guy geometry questions go to IdLookups over the window's tables, wrapped in
 * InspectionLookup so that an exception becomes a message and a plain answer.
 */
#include "program_check_services.h"

#include "entry_lookups.h"
#include "error_report.h"
#include "id_lookups.h"
#include "table_queries.h"

#include <exception>

namespace {

// The inspection tables' lookups show an error in the window's message and answer no.
template <class Lookup>
bool InspectionLookup(Prompter& prompter, std::string_view procedure, Lookup&& lookup) {
  // For the uniqueness questions false means the identifier is taken, and for the others that it
  // is not defined, so a lookup that fails never lets an entry pass. Only exceptions derived from
  // std::exception are caught; others go on to the caller.
  try {
    return lookup();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Form, "frmPelmora");
    return false;
  }
}

}  // namespace

// The database lookups are not wrapped in InspectionLookup, so whatever they throw reaches the
// check that asked.
bool ProgramCheckServices::IsGuyInDB(std::string_view guyType, float diameter, std::string_view units) {
  return General::IsGuyInDB(folders_, guyType, diameter, units);
}

bool ProgramCheckServices::IsTxLineInDB(std::string_view name, std::string_view units) {
  return General::IsTxLineInDB(prompter_, folders_, name, units);
}

bool ProgramCheckServices::IsMaterialShapeName(std::string_view name) {
  return General::IsMaterialShapeName(folders_, name);
}

// The leading :: picks the free function; without it the name would find this member, which takes
// no argument, and the call would not compile.
bool ProgramCheckServices::IsTerrainInTowerLoc() { return ::IsTerrainInTowerLoc(win_); }

std::string ProgramCheckServices::getPathToMountDB(std::int32_t kind, std::string_view name) {
  return modCreatePlmFile::getPathToMountDB(prompter_, antennaFolders_(), kind, name);
}

bool ProgramCheckServices::isMountingPipe(std::string_view path, std::int16_t elementId) {
  return General::isMountingPipe(prompter_, path, elementId);
}

bool ProgramCheckServices::IsUniqueInsID(std::string_view id, std::int32_t row, std::int16_t col, std::int16_t sheet) {
  // IdLookups is made anew for each question and used at once. The lambda may capture by reference
  // because InspectionLookup runs it before returning.
  return InspectionLookup(prompter_, "IsUniqueInsID", [&] { return IdLookups(win_).IsUniqueInsID(id, row, col, sheet); });
}

bool ProgramCheckServices::IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t row,
                                                 std::int16_t idCol, std::int16_t elevCol, std::int16_t sheet) {
  return InspectionLookup(prompter_, "IsUniqueInsIDElevComb", [&] {
    return IdLookups(win_).IsUniqueInsIDElevComb(id, elevation, row, idCol, elevCol, sheet);
  });
}

bool ProgramCheckServices::IsUniqueInsIDElevTRComb(std::string_view id, double elevation,
                                                   std::string_view torsionResistor, std::int32_t row,
                                                   std::int16_t idCol, std::int16_t elevCol, std::int16_t trCol,
                                                   std::int16_t sheet) {
  return InspectionLookup(prompter_, "IsUniqueInsIDElevTRComb", [&] {
    return IdLookups(win_).IsUniqueInsIDElevTRComb(id, elevation, torsionResistor, row, idCol, elevCol, trCol, sheet);
  });
}

bool ProgramCheckServices::INST_IDIsDefined(std::string_view id, std::string_view title, std::int16_t col) {
  return InspectionLookup(prompter_, "INST_IDIsDefined",
                          [&] { return IdLookups(win_).INST_IDIsDefined(id, title, col); });
}

bool ProgramCheckServices::IsGuyElevDefinedInGuyGeom(float elevation) {
  // The lookup's own name is shorter than this method's; an error is reported under the name
  // passed here, so change that text along with the method's.
  return InspectionLookup(prompter_, "IsGuyElevDefinedInGuyGeom",
                          [&] { return IdLookups(win_).IsGuyElevInGuyGeom(elevation); });
}

bool ProgramCheckServices::IsGuyAzimDefinedInGuyGeom(float azimuth) {
  return InspectionLookup(prompter_, "IsGuyAzimDefinedInGuyGeom",
                          [&] { return IdLookups(win_).IsGuyAzimInGuyGeom(azimuth); });
}
