/*
 * Copies rows of the project's network sheets into the open cable-network file, one library call
 * for each row that is neither empty nor ignored. The public functions for nodes, restraints and
 * cables differ only in the sheet title and in a small lambda that maps columns to library
 * arguments. They share writeTable, which finds the sheet, runs WriteCableRows and turns a stopped
 * walk or an exception into a message and -1. HandedOnRows applies the same row test without
 * writing, so that other steps can pair sheet rows with the items of the file.
 */
#include "network_table_writers.h"

#include "editions.h"
#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "window_services.h"
#include "workbook.h"

#include "virududc/virududc.h"

#include <exception>
#include <string>
#include <string_view>

namespace cable_network {

namespace {

// The row's last-column text as its comment, then its mark; false when the mark was not written.
bool writeComment(Workbook& book, std::int32_t sheet, std::int32_t row) {
  book.SetSheet(sheet);
  VirududC::WriteComment(book.TextSRC(sheet, row, book.MaxCol()).c_str());
  // GetFont takes no cell, so sheet, column and row are made current first; the mark depends on
  // the font colour of column 1.
  book.SetSheet(sheet);
  book.SetCol(1);
  book.SetRow(row);
  return CommentLine(book.GetFont().Color, kCableNetworkEdition);
}

// The one test of whether a row takes part, shared by the writing walk and HandedOnRows; a change
// here shifts the pairing of rows and file items for both.
bool handedOn(Workbook& book, std::int32_t sheet, std::int32_t row, bool WriteComm) {
  book.SetSheet(sheet);
  return !EmptyLineBV(book, sheet, row) && !mWorkspace::IsCommentedRow(book, sheet, row, WriteComm);
}

}  // namespace

std::vector<std::int32_t> HandedOnRows(Workbook& book, std::int32_t sheet, bool WriteComm) {
  std::vector<std::int32_t> rows;
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow();
  // With 2 fixed rows the walk starts at row 3; a sheet with no rows below the fixed ones gives an
  // empty list.
  for (std::int32_t row = book.FixedRows() + 1; row <= last; ++row)
    if (handedOn(book, sheet, row, WriteComm)) rows.push_back(row);
  return rows;
}

// 2.5 gives 2 and 3.5 gives 4.
std::int32_t WholeCell(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  return VB::CLng(book.NumberSRC(sheet, row, col));
}

float SingleCell(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  return static_cast<float>(book.NumberSRC(sheet, row, col));
}

// The code returned is that of the last row handed on, so with WriteError an early refusal is
// overwritten by a later success. Callers must look at stoppedAt to learn whether the walk was cut
// short.
CableRowsResult WriteCableRows(Workbook& book, std::int32_t sheet, bool WriteError, bool WriteComm,
                               const CableRowWriter& writer, const WrittenRow& onWritten) {
  CableRowsResult result;
  std::int32_t written = 0;
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow();
  for (std::int32_t row = book.FixedRows() + 1; row <= last; ++row) {
    if (!handedOn(book, sheet, row, WriteComm)) continue;
    result.code = writer(book, sheet, row);
    // A refused row wrote no record: its comment would land on the row before it.
    const bool markLost = WriteComm && result.code == 0 && !writeComment(book, sheet, row);
    if (markLost) result.code = -1;
    // A lost mark stops the walk even with WriteError; a refused row stops it only without.
    if (markLost || (result.code != 0 && !WriteError)) {
      result.stoppedAt = row;
      return result;
    }
    if (result.code == 0 && onWritten) {
      // The callback is given no sheet number, so the table's sheet is made current for it.
      // Refused rows do not advance the count: if rows 3 and 5 are written and row 4 is refused,
      // they are reported as 1 and 2.
      book.SetSheet(sheet);
      onWritten(book, row, ++written);
    }
  }
  return result;
}

}  // namespace cable_network

namespace modCreateQuarventFile {

namespace {

using cable_network::SingleCell;
using cable_network::WholeCell;

std::int32_t writeTable(frmPelmora& win, Workbook& book, std::string_view title, std::string_view procedure,
                        bool WriteError, bool WriteComm, const cable_network::NotedRow& noted,
                        const cable_network::CableRowWriter& writer) {
  try {
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) return 0;
    cable_network::WrittenRow onWritten;
    // The lambda holds noted and title by reference, which is enough because it is called only
    // during the walk below.
    if (noted) onWritten = [&](Workbook& b, std::int32_t row, std::int32_t written) { noted(b, title, row, written); };
    const cable_network::CableRowsResult r =
        cable_network::WriteCableRows(book, sheet, WriteError, WriteComm, writer, onWritten);
    // The test is on stoppedAt and not on the code: with WriteError a refused last row leaves a
    // code other than 0, yet the table counts as done.
    if (r.stoppedAt == 0) return 0;
    // No run-time error is pending: the library refused the row.
    win.prompter().tell(StandardErrorText(VB::Error(0, ""), procedure, CodeUnit::Module, "modCreateQuarventFile"));
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, procedure, CodeUnit::Module, "modCreateQuarventFile");
  }
  return -1;
}

}  // namespace

std::int32_t CreateQuarventF_NetNodes(frmPelmora& win, Workbook& book, bool WriteError, bool WriteComm,
                                      const cable_network::NotedRow& noted) {
  return writeTable(win, book, "NETWORK NODES", "CreateQuarventF_NetNodes", WriteError, WriteComm, noted,
                    [](Workbook& b, std::int32_t s, std::int32_t r) {
                      return VirududC::WriteNetworkNodes(WholeCell(b, s, r, 1), SingleCell(b, s, r, 2),
                                                         SingleCell(b, s, r, 3), SingleCell(b, s, r, 4), 0, 0, 0);
                    });
}

std::int32_t CreateQuarventF_NodesRestraints(std::int16_t kind, frmPelmora& win, Workbook& book, bool WriteError,
                                             bool WriteComm, const cable_network::NotedRow& noted) {
  const bool mast = kind == 1;
  // Both library functions take the same five arguments, so one lambda serves both tables.
  const auto call = mast ? VirududC::WriteNodesRestrainMast : VirududC::WriteNodesRestrainAnchor;
  return writeTable(win, book, mast ? "NODES ON MAST" : "NODES AT ANCHORS", "CreateQuarventF_NodesRestraints",
                    WriteError, WriteComm, noted, [call](Workbook& b, std::int32_t s, std::int32_t r) {
                      return call(WholeCell(b, s, r, 1), SingleCell(b, s, r, 2), SingleCell(b, s, r, 3),
                                  SingleCell(b, s, r, 4), WholeCell(b, s, r, 5));
                    });
}

std::int32_t CreateQuarventF_CableElements(frmPelmora& win, Workbook& book, bool WriteError, bool WriteComm,
                                           const cable_network::NotedRow& noted) {
  return writeTable(win, book, "CABLE ELEMENTS", "CreateQuarventF_CableElements", WriteError, WriteComm, noted,
                    [](Workbook& b, std::int32_t s, std::int32_t r) {
                      // The cleaned text is held in a local string so that the pointer from c_str
                      // stays valid during the call. Column 4 is passed last, after columns 5 to
                      // 7.
                      const std::string cable = FileFunctions::CleanString(b.TextSRC(s, r, 4), false);
                      return VirududC::WriteCableElements(WholeCell(b, s, r, 1), WholeCell(b, s, r, 2),
                                                          WholeCell(b, s, r, 3), SingleCell(b, s, r, 5),
                                                          SingleCell(b, s, r, 6), SingleCell(b, s, r, 7),
                                                          cable.c_str());
                    });
}

}  // namespace modCreateQuarventFile
