// The writers of a TsTower input file, called in the order of the file's sections. Each reads the
// export's converted copies of the tables and throws on a failure, which the driver reports under
// the writer's name.
#pragma once

#include "tstower_text.h"
#include "workbook.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class frmPelmora;

namespace modExportToTsTower {

// The export's view of the project: its window and the metric copies of its workbooks.
struct TsTowerSource {
  const frmPelmora& win;
  Workbook& book;
  std::span<Workbook> loadCases;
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

// The first row of every guy level of "GUY GEOMETRY": a row begins a level when its elevation is
// more than 0.01 from that of the level's first row. Comment and empty rows are no guys.
std::vector<std::int32_t> GuyLevelRows(Workbook& book);

}  // namespace modExportToTsTower
