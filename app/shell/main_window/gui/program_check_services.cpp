#include "program_check_services.h"

#include "error_report.h"
#include "id_lookups.h"
#include "table_queries.h"

#include <exception>

namespace {

// The inspection tables' guy lookups show an error in the window's message and answer no.
template <class Lookup>
bool GuyLookup(Prompter& prompter, std::string_view procedure, Lookup&& lookup) {
  try {
    return lookup();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Form, "frmPelmora");
    return false;
  }
}

}  // namespace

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

// Wired by the antenna and mount databases (subsystem 30).
std::string ProgramCheckServices::getPathToMountDB(std::int32_t, std::string_view) { return {}; }

// Wired by the antenna and mount databases (subsystem 30).
bool ProgramCheckServices::isMountingPipe(std::string_view, std::int16_t) { return false; }

// The inspection identifier rules below are wired by the inspection tables (subsystem 21).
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
  return GuyLookup(prompter_, "IsGuyElevDefinedInGuyGeom", [&] { return IdLookups(win_).IsGuyElevInGuyGeom(elevation); });
}

bool ProgramCheckServices::IsGuyAzimDefinedInGuyGeom(float azimuth) {
  return GuyLookup(prompter_, "IsGuyAzimDefinedInGuyGeom", [&] { return IdLookups(win_).IsGuyAzimInGuyGeom(azimuth); });
}
