// The one row loop of the table writers. Every table that a save writes from a sheet goes through
// RunRowLoop: find the sheet, walk its data rows top to bottom, skip empty rows (and ignored rows
// of a loading file), hand each row to the table's writer, then keep the row's picture note in
// the project XML, write its comment text and its comment mark, and judge the writer's answer.
// What differs between the families of writers is data, a LoopOptions:
//
//   ProjectTableLoop()    the project-wide tables the driver writes itself (guys, welds,
//                         outriggers, areas, lines, resistances): a refused row raises 666 with an
//                         empty description; one progress step per visited table.
//   ModuleTableLoop()     the writers of modCreatePlmFile (materials, poles, lattice, site,
//                         antennas): 666 carries the table title; no progress step.
//   LoadCaseTableLoop()   the tables of a load case (sheet "LOAD_C" + n + "*" + title of the load
//                         case's workbook, LoadCaseSheet): as the project tables, but a missing
//                         sheet gets no progress step.
//   InspectionTableLoop() the inspection tables: the picture note is kept before the row is
//                         written, and a refused row stops the table and is given back in the
//                         result instead of raised.
//
// A writer is a function of the row's cells that calls one flat function and returns its code:
//
//   RunRowLoop(run, win.bvGenTbls, "WELD LINES", ProjectTableLoop(), [&](const RowCells& c) {
//     return G_WriteWeldLines(c.Whole(1), c.Text(2).c_str(), c.Number(3), c.Number(4),
//                             c.Number(5), c.Number(6));
//   });
//
// A writer may throw (a cell too large for its whole-number type throws VB::Error 6); the driver
// takes any exception as a failed table (RaiseWriterError gives it the table title).
#pragma once

#include "save_run.h"
#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace save {

// The cells of the data row being written, read in the cell conventions of the writers.
// Columns count from 1 in sheet order.
class RowCells {
public:
  RowCells(const SaveRun& run, const Workbook& book, std::int32_t sheet, std::int32_t row,
           std::int32_t position)
      : run_(run), book_(book), sheet_(sheet), row_(row), position_(position) {}

  // The cell's number, and that narrowed to a 32-bit float (inline: most writers read every cell
  // of a row through them).
  double Value(std::int16_t col) const { return book_.NumberSRC(sheet_, row_, col); }
  float Number(std::int16_t col) const { return static_cast<float>(Value(col)); }
  std::int32_t Whole(std::int16_t col) const;    // nearest, halves to even (VB::CLng)
  std::int16_t Whole16(std::int16_t col) const;  // the same in 16 bits (VB::CInt)
  std::int32_t Floor(std::int16_t col) const;    // rounded towards minus infinity
  std::string Text(std::int16_t col) const;      // the cell's text
  std::string Trimmed(std::int16_t col) const;   // General::TrimBlanksTabs of the text
  std::string Character(std::int16_t col) const; // its first character ("" for an empty cell)
  // A number through AdjusttoPelmoraAzim with the save's WriteComm.
  float Azimuth(std::int16_t col) const;

  // The same row of another sheet of the book, and the row below on this sheet.
  RowCells OnSheet(std::int32_t sheet) const { return RowCells(run_, book_, sheet, row_, position_); }
  RowCells Below() const { return RowCells(run_, book_, sheet_, row_ + 1, position_ + 1); }

  std::int32_t Row() const { return row_; }            // the sheet row
  std::int32_t Position() const { return position_; }  // among the data rows, from 1
  std::int32_t LastCol() const;                        // the comment column
  std::int32_t LastRow() const;                        // the sheet's last used row
  const SaveRun& Run() const { return run_; }

private:
  const SaveRun& run_;
  const Workbook& book_;
  std::int32_t sheet_, row_, position_;
};

using RowWriter = std::function<std::int32_t(const RowCells&)>;
// Writes extra row k (from 1) after the sheet's rows (the extra materials).
using ExtraRowWriter = std::function<std::int32_t(std::int32_t k)>;

enum class XmlStep : std::uint8_t { None, AfterWrite, BeforeWrite };
enum class OnRefusal : std::uint8_t {
  Raise,  // WriterError 666 with the data-row position
  Stop,   // end the table and give the code back
};
enum class Progress : std::uint8_t {
  None,
  PerTable,
  PerFoundTable,
  PerFilledTable,  // none for a missing sheet or one whose data cells are all blank
};
enum class RowFilter : std::uint8_t {
  SkipBlankAndIgnored,  // blank rows, and ignored rows of a loading file, are passed over
  SkipBlank,            // ignored rows are written in a loading file too
};

struct LoopOptions {
  XmlStep xml = XmlStep::AfterWrite;
  OnRefusal refusal = OnRefusal::Raise;
  bool titleInError = false;  // the 666 description is the title (else empty)
  bool testResult = true;     // false: a refused row is passed over in either mode
  Progress progress = Progress::PerTable;
  std::int32_t extraRows = 0; // rows written by the extra writer after the sheet's last row
  RowFilter rows = RowFilter::SkipBlankAndIgnored;
  bool firstRowOnly = false;  // a one-row table: only the row after the headings is read
  bool comments = true;       // a project save follows each record with its comment and mark
  // The comment text a project save writes, made from the row's; none: the row's own.
  std::function<std::string(std::string_view)> commentText{};
  // The rows one record takes from this row on (0: the row is passed over); none: one row each.
  // The comment of a record of several rows joins their comment texts with "$".
  std::function<std::int32_t(const RowCells&)> span{};
};

LoopOptions ProjectTableLoop();
LoopOptions ModuleTableLoop();
LoopOptions LoadCaseTableLoop();
LoopOptions InspectionTableLoop(bool keepsPictureNotes);

struct LoopResult {
  bool found = false;           // the sheet exists
  std::int32_t code = 0;        // the writer's last answer (the refused one with OnRefusal::Stop)
  std::int32_t written = 0;     // rows handed to the writer, extra rows included
  std::int32_t refusedAt = 0;   // the position that stopped the table (OnRefusal::Stop), else 0
};

// The sheet name of a load-case table: "LOAD_C" + n + "*" + title.
std::string LoadCaseSheet(std::int32_t loadCase, std::string_view title);

// Writes the table whose sheet is found by sheetName (a title, or a load-case sheet name) in the
// book; title names the table in errors and in the project XML. Raises WriterError as the options
// say; also, whatever WriteError says, when the library answers with anything but a range-check
// code, or the comment or its mark cannot be written.
LoopResult RunRowLoop(const SaveRun& run, Workbook& book, std::string_view sheetName, std::string_view title,
                      const LoopOptions& options, const RowWriter& writer, const ExtraRowWriter& extra = {});
inline LoopResult RunRowLoop(const SaveRun& run, Workbook& book, std::string_view title,
                             const LoopOptions& options, const RowWriter& writer) {
  return RunRowLoop(run, book, title, title, options, writer);
}

}  // namespace save
