// The input checks' outside lookups for one project window, answered by the program's databases
// and the window's own tables.
#pragma once

#include "antenna_folders.h"
#include "check_services.h"
#include "database_lookups.h"

#include <functional>

class Prompter;
class frmPelmora;

class ProgramCheckServices : public CheckServices {
public:
  // The antenna folders are asked at each lookup: the settings can move the user databases.
  ProgramCheckServices(frmPelmora& win, Prompter& prompter, DatabaseFolders folders,
                       std::function<AntennaDatabaseFolders()> antennaFolders)
      : win_(win), prompter_(prompter), folders_(std::move(folders)), antennaFolders_(std::move(antennaFolders)) {}

  bool IsGuyInDB(std::string_view guyType, float diameter, std::string_view units) override;
  bool IsTxLineInDB(std::string_view name, std::string_view units) override;
  bool IsMaterialShapeName(std::string_view name) override;
  bool IsTerrainInTowerLoc() override;
  // The entry in the user database first, then in the program's.
  std::string getPathToMountDB(std::int32_t kind, std::string_view name) override;
  bool isMountingPipe(std::string_view path, std::int16_t elementId) override;
  // The inspection tables' identifiers in the window's project-wide tables.
  bool IsUniqueInsID(std::string_view id, std::int32_t row, std::int16_t col, std::int16_t sheet) override;
  bool IsUniqueInsIDElevComb(std::string_view id, double elevation, std::int32_t row, std::int16_t idCol,
                             std::int16_t elevCol, std::int16_t sheet) override;
  bool IsUniqueInsIDElevTRComb(std::string_view id, double elevation, std::string_view torsionResistor,
                               std::int32_t row, std::int16_t idCol, std::int16_t elevCol, std::int16_t trCol,
                               std::int16_t sheet) override;
  bool INST_IDIsDefined(std::string_view id, std::string_view title, std::int16_t col) override;
  bool IsGuyElevDefinedInGuyGeom(float elevation) override;
  bool IsGuyAzimDefinedInGuyGeom(float azimuth) override;

private:
  frmPelmora& win_;
  Prompter& prompter_;
  DatabaseFolders folders_;
  std::function<AntennaDatabaseFolders()> antennaFolders_;
};
