// The writers of a TsTower input file, called in the order of the file's sections. Each reads the
// export's converted copies of the tables and throws on a failure, which the driver reports under
// the writer's name.
#pragma once

#include "database_lookups.h"
#include "panel_walk.h"
#include "tstower_text.h"
#include "workbook.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

namespace modExportToTsTower {

// The export's view of the project: its window, the metric copies of its workbooks, the folders
// of the reference databases and, when the writers share one, the walk of the panels kept for
// the next writer that walks them.
struct TsTowerSource {
  const frmPelmora& win;
  Workbook& book;
  std::span<Workbook> loadCases;
  DatabaseFolders folders;
  WalkedPanels* walked = nullptr;
};

struct TsTowerWriter {
  std::string_view name;
  void (*write)(const TsTowerSource&, TsTowerText&);
};

// The writers in the order of the file.
std::span<const TsTowerWriter> TsTowerWriters();

void ExportTowerType(const TsTowerSource& src, TsTowerText& out);
void ExportProjData(const TsTowerSource& src, TsTowerText& out);
void ExportTowerData(const TsTowerSource& src, TsTowerText& out);
void ExportSectionData(const TsTowerSource& src, TsTowerText& out);
void ExportPanelData(const TsTowerSource& src, TsTowerText& out);
void ExportMemberData(const TsTowerSource& src, TsTowerText& out);
void ExportGuyData(const TsTowerSource& src, TsTowerText& out);
void ExportGuyDetailsData(const TsTowerSource& src, TsTowerText& out);
void ExportMastRestraintsData(const TsTowerSource& src, TsTowerText& out);
void ExportTorsionResistorData(const TsTowerSource& src, TsTowerText& out);
void ExportProjectControlData(const TsTowerSource& src, TsTowerText& out);
void ExportUserDefinedData(const TsTowerSource& src, TsTowerText& out);
void ExportDesignStandardData(const TsTowerSource& src, TsTowerText& out);
void ExportAntennaData(const TsTowerSource& src, TsTowerText& out);
void ExportTxLineData(const TsTowerSource& src, TsTowerText& out);
void ExportLadderData(const TsTowerSource& src, TsTowerText& out);
void ExportPointLoadData(const TsTowerSource& src, TsTowerText& out);

// An orientation of the tables as TsTower turns it: |x| + 90, less 360 past a full turn.
float OrientationText(double orientation);

// The antenna code of a dish type: "HP", "GP" for a grid, "PL" for a standard dish, the type
// itself for the program's other kinds; the diameter in feet follows it.
std::string TsTowerDishCode(const std::string& type);

// The guy rows of "GUY GEOMETRY" by level, in table order: a row begins a level when its elevation
// is more than 0.01 from that of the level's first row. Comment and empty rows are no guys. The
// table's sheet is left the current one.
std::vector<std::vector<std::int32_t>> GuyLevels(Workbook& book);
// The first row of every guy level.
std::vector<std::int32_t> GuyLevelRows(Workbook& book);

}  // namespace modExportToTsTower
