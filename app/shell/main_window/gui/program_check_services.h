// The input checks' outside lookups for one project window, answered by the program's databases
// and the window's own tables.
#pragma once

#include "check_services.h"
#include "database_lookups.h"

class Prompter;
class frmPelmora;

class ProgramCheckServices : public CheckServices {
public:
  ProgramCheckServices(frmPelmora& win, Prompter& prompter, DatabaseFolders folders)
      : win_(win), prompter_(prompter), folders_(std::move(folders)) {}

  bool IsGuyInDB(std::string_view guyType, float diameter, std::string_view units) override;
  bool IsTxLineInDB(std::string_view name, std::string_view units) override;
  bool IsMaterialShapeName(std::string_view name) override;
  bool IsTerrainInTowerLoc() override;
  // The antenna-mount database (subsystem 30) is not in this program: no entry holds a name, and
  // an entry that is not there has no mounting pipe.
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
};
