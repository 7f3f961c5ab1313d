// The network tables of a cable-network project written into the open cable-network file
// (VirududC, created for writing by the caller), and the row walk they share with the load-case
// tables of the cable-network save.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class Workbook;
class frmPelmora;

namespace cable_network {

// One row handed to the library: its code, 0 when the row was written.
using CableRowWriter = std::function<std::int32_t(Workbook& book, std::int32_t sheet, std::int32_t row)>;

// Told of each row written, with how many of the sheet's rows are written so far (the row's
// place in the file, which the loader puts it back at).
using WrittenRow = std::function<void(Workbook& book, std::int32_t row, std::int32_t written)>;

struct CableRowsResult {
  std::int32_t code = 0;      // of the last write
  std::int32_t stoppedAt = 0; // the sheet row that ended the walk; 0 when every row was handed on
};

// Every row from the first data row to the sheet's last row that is neither empty nor ignored (an
// ignored row is written when the file keeps comments, WriteComm) goes to the writer. With
// WriteComm a written row is followed by its last-column text as comment and by its comment mark.
// Without WriteError the first refused row ends the walk; a comment mark that cannot be written
// always does, since the row would come back as data.
CableRowsResult WriteCableRows(Workbook& book, std::int32_t sheet, bool WriteError, bool WriteComm,
                               const CableRowWriter& writer, const WrittenRow& onWritten = {});

// The sheet rows that the walk hands on, in order (the k-th is the file's k-th item when the
// library takes every row): neither empty nor ignored (ignored rows count when WriteComm).
std::vector<std::int32_t> HandedOnRows(Workbook& book, std::int32_t sheet, bool WriteComm);

// A written row of a network table, for the project's pictures index: the table's title, the sheet
// row and its place among the written rows.
using NotedRow = std::function<void(Workbook& book, std::string_view title, std::int32_t row, std::int32_t written)>;

// Whole numbers of a cell: rounded to the nearest, halves to even.
std::int32_t WholeCell(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col);
float SingleCell(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col);

}  // namespace cable_network

namespace modCreateQuarventFile {

// The project-wide tables from the workbook (bvGenTbls): 0, or -1 after a run-time error or,
// without WriteError, after the first refused row; both shown with the procedure's message.
// A missing table writes nothing.
// noted, when given, is told of every written row.
std::int32_t CreateQuarventF_NetNodes(frmPelmora& win, Workbook& book, bool WriteError, bool WriteComm,
                                      const cable_network::NotedRow& noted = {});
// kind 1: NODES ON MAST; any other: NODES AT ANCHORS.
std::int32_t CreateQuarventF_NodesRestraints(std::int16_t kind, frmPelmora& win, Workbook& book, bool WriteError,
                                             bool WriteComm, const cable_network::NotedRow& noted = {});
std::int32_t CreateQuarventF_CableElements(frmPelmora& win, Workbook& book, bool WriteError, bool WriteComm,
                                           const cable_network::NotedRow& noted = {});

}  // namespace modCreateQuarventFile
