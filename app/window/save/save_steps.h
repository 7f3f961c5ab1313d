// What the save driver hands between its table writers, and the writers and services it calls
// that live outside this folder's own families: the program (and tests) give an implementation.
#pragma once

#include "external_mounts.h"
#include "guy_tables.h"
#include "material_writers.h"
#include "row_loop.h"

#include <cstdint>
#include <string>

class Workbook;

namespace save {

struct SaveEnvironment;

// The state of one save that later writers read.
struct SaveState {
  IntermediateGuys guys;        // built before "GUY GEOMETRY", read by the guyed load-case tables
  bool offsetRows = false;      // rows converted from offset tables were written
  bool minusSign = false;       // a transmission line's bottom azimuth had a minus sign
  std::int32_t lastLoadCase = 0;  // the last load case the loop writes
  // The exposure type of the load case written last: it chooses whether its exposure tables are
  // written, and the static load case keeps it when its own tables hold nothing.
  std::int16_t exposureType = 0;
  // The extra materials of the external-mount lists (element 0 empty); only a loading file of the
  // newer standards has any.
  modCreatePlmFile::ExternalMountMaterials externalMountMaterials = modCreatePlmFile::ExternalMountMaterials(1);
  ExternalMounts externalMounts;  // the members and group ids of the same lists
};

// The writers of the other table families and the services the driver calls, in the driver's
// order. Each may raise WriterError (or any exception) to fail the save.
class SaveSteps {
public:
  virtual ~SaveSteps() = default;
  // The G group's antenna and antenna-mount tables (and, for a loading file, the external-mount
  // lists into state), before the materials.
  virtual void AntennaTables(const SaveRun& run, SaveState& state) = 0;
  // The structure tables other than the pole tables: a pole of standard H its hill table; a
  // lattice tower its site tables (tower location only when `writesTowerLocation`), lattice
  // geometry, materials and connections.
  virtual void StructureTables(const SaveRun& run, SaveState& state, bool writesTowerLocation) = 0;
  // The appurtenance tables between the outrigger table and the resistance tables: projected
  // areas, ladders, transmission lines, discrete appurtenances, plan-bracing members, shrouds,
  // dishes and reflectors.
  virtual void AppurtenanceTables(const SaveRun& run, SaveState& state) = 0;
  // A loading file: every empty load-case table receives the project-wide table of its title
  // (this folder's ::FillEmptyLCTblsFromGen).
  virtual void FillEmptyLCTblsFromGen(frmPelmora& win);
  // The tables of load case n from its workbook, after its title and keep flag (the static load
  // case is the project-wide workbook): this folder's WriteLoadCaseTables.
  virtual void LoadCaseTables(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book);
  // The inspection results computed from the written file (an inspection save with GenRep 1).
  virtual void GenerateInspectionResults(frmPelmora& win) = 0;
  // The whole save of the cable-network edition, through its own file library.
  virtual std::int16_t CableNetworkSave(frmPelmora& win, const SaveEnvironment& env, const std::string& FullFlN, bool ConverData, bool WriteComm,
                                        bool WriteError, bool SortData, bool ShowProgress, std::string& ProgressMsg,
                                        std::int16_t GenRep) = 0;
};

}  // namespace save
