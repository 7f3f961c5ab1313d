// The Generate Guy Geometry command: the saved project file is opened in the loading-file
// library so that the inspection results build "GUY GEOMETRY CALCULATED" from its transit
// readings and locations.
#pragma once

#include "table_info.h"

#include <string>
#include <vector>

class frmPelmora;

// What the command asks of the subsystems around it; the program hands it one object that
// answers through them.
class GuyGeomServices {
public:
  virtual ~GuyGeomServices() = default;
  // The project window's save in place (save type 1, no progress text, no report); true when the
  // project file was written.
  virtual bool SavePrj(frmPelmora& win) = 0;
  // The saved project's file: its workspace folder and the file name of its name and edition.
  virtual std::string ProjectFilePath(const frmPelmora& win) = 0;
  // The folders the loading-file library reads its databases and table headers from.
  virtual std::string UserAppDir() const = 0;
  virtual std::string ProgramFolder() const = 0;
  // Checks the inspection data and builds the table from the open loading-file store.
  virtual void GenerateGuyGeomCalcTbl(frmPelmora& win, std::vector<TblInfo>& list) = 0;
};

// Saves the project, opens its file in the process-wide store, builds the table when the file
// reads, and deletes the store again. A store that cannot be made or read is told to the user; a
// store another procedure holds is left alone.
void GenGuyGeom(frmPelmora& win, GuyGeomServices& services);
