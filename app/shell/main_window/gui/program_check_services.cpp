#include "program_check_services.h"

#include "id_lookups.h"
#include "table_queries.h"

bool ProgramCheckServices::IsGuyInDB(std::string_view guyType, float diameter, std::string_view units) {
  return General::IsGuyInDB(folders_, guyType, diameter, units);
}

bool ProgramCheckServices::IsTxLineInDB(std::string_view name, std::string_view units) {
  return General::IsTxLineInDB(prompter_, folders_, name, units);
}

bool ProgramCheckServices::IsMaterialShapeName(std::string_view name) {
  return General::IsMaterialShapeName(folders_, name);
}

bool ProgramCheckServices::IsTerrainInTowerLoc() { return ::IsTerrainInTowerLoc(win_); }

std::string ProgramCheckServices::getPathToMountDB(std::int32_t, std::string_view) { return {}; }

bool ProgramCheckServices::isMountingPipe(std::string_view, std::int16_t) { return false; }

bool ProgramCheckServices::IsUniqueInsID(std::string_view, std::int32_t, std::int16_t, std::int16_t) { return true; }

bool ProgramCheckServices::IsUniqueInsIDElevComb(std::string_view, double, std::int32_t, std::int16_t, std::int16_t,
                                                 std::int16_t) {
  return true;
}

bool ProgramCheckServices::IsUniqueInsIDElevTRComb(std::string_view, double, std::string_view, std::int32_t,
                                                   std::int16_t, std::int16_t, std::int16_t, std::int16_t) {
  return true;
}

bool ProgramCheckServices::INST_IDIsDefined(std::string_view, std::string_view, std::int16_t) { return true; }

bool ProgramCheckServices::IsGuyElevDefinedInGuyGeom(float elevation) {
  return IdLookups(win_).IsGuyElev(elevation);
}

bool ProgramCheckServices::IsGuyAzimDefinedInGuyGeom(float) { return true; }
