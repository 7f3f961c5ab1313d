// What the input checks ask of subsystems outside the checks: the guy and transmission-line
// databases and the material shape names, the terrain data of the tower location, the
// antenna-mount database, and the inspection edition's lookups. The program hands the checks one
// object that answers through those subsystems; the checks never reach them otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CheckServices {
public:
  virtual ~CheckServices() = default;

  // ---- guy and transmission-line databases ----
  virtual bool IsGuyInDB(std::string_view guyType, float diameter, std::string_view units) = 0;
  virtual bool IsTxLineInDB(std::string_view name, std::string_view units) = 0;
  virtual bool IsMaterialShapeName(std::string_view name) = 0;

  // ---- table-to-model bridge ----
  // The TOWER LOCATION table holds terrain data.
  virtual bool IsTerrainInTowerLoc() = 0;

  // ---- antenna-mount database ----
  // The file of a database entry by kind (2 antenna mount) and name; empty when none holds it.
  virtual std::string getPathToMountDB(std::int32_t kind, std::string_view name) = 0;
  // The entry file has a member of element type "Mounting Pipe" with that element number.
  virtual bool isMountingPipe(std::string_view path, std::int16_t elementId) = 0;

  // ---- inspection tables, on a sheet of the project-wide workbook ----
  virtual bool IsUniqueInsID(std::string_view id, std::int32_t row, std::int16_t col,
                             std::int16_t sheet) = 0;
  virtual bool IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t row,
                                     std::int16_t idCol, std::int16_t elevCol, std::int16_t sheet) = 0;
  virtual bool IsUniqueInsIDElevTRComb(std::string_view id, double elevation,
                                       std::string_view torsionResistor, std::int32_t row,
                                       std::int16_t idCol, std::int16_t elevCol, std::int16_t trCol,
                                       std::int16_t sheet) = 0;
  virtual bool INST_IDIsDefined(std::string_view id, std::string_view title, std::int16_t col) = 0;
  virtual bool IsGuyElevDefinedInGuyGeom(float elevation) = 0;
  virtual bool IsGuyAzimDefinedInGuyGeom(float azimuth) = 0;
};
