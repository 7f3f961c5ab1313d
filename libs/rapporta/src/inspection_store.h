// What the report reads of the saved project: the loading-file calls its table builders use, behind
// one interface so that the builders run on the process-wide LadrixC store in the program and on a
// small store of rows in tests. Codes and records as the flat calls give them.
#pragma once

#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/project_values.h"

#include <cstdint>

// The project title record: a field of 81 characters, 79 of them filled, and 2 unused.
struct ProjectTitleRecord {
  char title[81];
  char unused[2];
};

class InspectionStore {
public:
  virtual ~InspectionStore() = default;

  virtual int32_t ReadProjectTitle(ProjectTitleRecord& title) = 0;
  virtual int32_t ReadMetaData(g_structures::MetaData& metaData) = 0;
  virtual int32_t ReadGuyTensBRVflag(int16_t& kind) = 0;
  virtual int32_t ReadDesignTemp(float& temperature) = 0;

  virtual int32_t GuyTensionSize(int32_t kind) = 0;
  virtual int32_t GuyTensionAt(int32_t i, g_structures::GuyTension& rec, int32_t kind) = 0;
  virtual int32_t GuyAssemblSize() = 0;
  virtual int32_t GuyAssemblAt(int32_t i, g_structures::GuyAssemblies& rec) = 0;
  virtual int32_t TransitReadSize() = 0;
  virtual int32_t TransitReadAt(int32_t i, g_structures::TransitReadings& rec) = 0;
  virtual int32_t TransitLocationSize() = 0;
  virtual int32_t TransitLocationAt(int32_t i, g_structures::TransitLocation& rec) = 0;
  virtual int32_t TowerVertStrnesSize() = 0;
  virtual int32_t TowerVertStrnesAt(int32_t i, g_structures::TowerVerticalStraightness& rec) = 0;
  virtual int32_t TowerTwistSize() = 0;
  virtual int32_t TowerTwistAt(int32_t i, g_structures::TowerTwist& rec) = 0;
  virtual int32_t MesGuyTensSize() = 0;
  virtual int32_t MesGuyTensAt(int32_t i, g_structures::MesuredGuyTensions& rec) = 0;
  virtual int32_t MesTurnGapsSize() = 0;
  virtual int32_t MesTurnGapAt(int32_t i, g_structures::MesuredTurnGaps& rec) = 0;
};

// The store object that createCLadrix made in this process.
class LadrixCStore final : public InspectionStore {
public:
  int32_t ReadProjectTitle(ProjectTitleRecord& title) override;
  int32_t ReadMetaData(g_structures::MetaData& metaData) override;
  int32_t ReadGuyTensBRVflag(int16_t& kind) override;
  int32_t ReadDesignTemp(float& temperature) override;

  int32_t GuyTensionSize(int32_t kind) override;
  int32_t GuyTensionAt(int32_t i, g_structures::GuyTension& rec, int32_t kind) override;
  int32_t GuyAssemblSize() override;
  int32_t GuyAssemblAt(int32_t i, g_structures::GuyAssemblies& rec) override;
  int32_t TransitReadSize() override;
  int32_t TransitReadAt(int32_t i, g_structures::TransitReadings& rec) override;
  int32_t TransitLocationSize() override;
  int32_t TransitLocationAt(int32_t i, g_structures::TransitLocation& rec) override;
  int32_t TowerVertStrnesSize() override;
  int32_t TowerVertStrnesAt(int32_t i, g_structures::TowerVerticalStraightness& rec) override;
  int32_t TowerTwistSize() override;
  int32_t TowerTwistAt(int32_t i, g_structures::TowerTwist& rec) override;
  int32_t MesGuyTensSize() override;
  int32_t MesGuyTensAt(int32_t i, g_structures::MesuredGuyTensions& rec) override;
  int32_t MesTurnGapsSize() override;
  int32_t MesTurnGapAt(int32_t i, g_structures::MesuredTurnGaps& rec) override;
};
