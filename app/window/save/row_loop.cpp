#include "row_loop.h"

#include "find_tables.h"
#include "ladrixc/ladrixc.h"
#include "row_marks.h"
#include "save_xml.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "true_azimuth.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "window_services.h"
#include "workbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace save {

void SaveRun::Step() const {
  if (ShowProgress && wait) wait->step(progressStep);
}

WriterError::WriterError(std::int32_t number, std::string source, std::string description, std::int32_t code,
                         std::string table)
    : std::runtime_error("Error " + std::to_string(number) + " (" + description + ")"),
      number_(number), source_(std::move(source)), description_(std::move(description)), code_(code),
      table_(std::move(table)) {}

bool IsRangeCheckCode(std::int32_t code) { return code == -35 || code == -48 || (code <= -101 && code >= -199); }

// ---- cells ----

std::int32_t RowCells::Whole(std::int16_t col) const { return VB::CLng(Value(col)); }
std::int16_t RowCells::Whole16(std::int16_t col) const { return VB::CInt(Value(col)); }
std::int32_t RowCells::Floor(std::int16_t col) const { return VB::CLng(std::floor(Value(col))); }
std::string RowCells::Text(std::int16_t col) const { return book_.TextSRC(sheet_, row_, col); }
std::string RowCells::Trimmed(std::int16_t col) const { return General::TrimBlanksTabs(Text(col)); }
std::string RowCells::Character(std::int16_t col) const { return Text(col).substr(0, 1); }
float RowCells::Azimuth(std::int16_t col) const { return AdjusttoPelmoraAzim(run_.win, Number(col), run_.WriteComm); }
std::int32_t RowCells::LastCol() const { return book_.MaxCol(); }
std::int32_t RowCells::LastRow() const { return book_.MaxRow(); }

// ---- the families ----

LoopOptions ProjectTableLoop() { return {}; }
LoopOptions ModuleTableLoop() { return {.titleInError = true, .progress = Progress::None}; }
// The project XML indexes only the project-wide tables.
LoopOptions LoadCaseTableLoop() { return {.xml = XmlStep::None, .progress = Progress::PerFoundTable}; }
LoopOptions InspectionTableLoop(bool keepsPictureNotes) {
  return {.xml = keepsPictureNotes ? XmlStep::BeforeWrite : XmlStep::None,
          .refusal = OnRefusal::Stop,
          .progress = Progress::None};
}

// Made for every table of every load case: built in place, in one piece of memory.
std::string LoadCaseSheet(std::int32_t loadCase, std::string_view title) {
  char number[16];
  const std::string_view digits(number, std::to_chars(number, number + sizeof number, loadCase).ptr);
  std::string name;
  name.reserve(7 + digits.size() + title.size());
  name.append("LOAD_C").append(digits).append(1, '*').append(title);
  return name;
}

namespace {

// The writer's answer judged: true when the loop goes on with the next row.
struct Judge {
  const SaveRun& run;
  const LoopOptions& options;
  std::string_view title;
  std::string_view sheetName;
  LoopResult& result;

  bool accept(std::int32_t code, std::int32_t position) const {
    result.code = code;
    if (code == 0) return true;
    // A broken file is never passed over: only a value check may refuse a row quietly.
    const bool hard = !IsRangeCheckCode(code);
    if (!hard && (run.WriteError || !options.testResult)) return true;
    if (options.refusal == OnRefusal::Stop) {
      result.refusedAt = position;
      return false;
    }
    throw WriterError(kRowError, std::to_string(position), options.titleInError ? std::string(title) : "", code,
                      std::string(sheetName));
  }
};

void keepNote(const SaveRun& run, Workbook& book, std::string_view title, std::int32_t row, std::int32_t written) {
  if (run.xml && run.xml->ready()) run.xml->ManageXMLData(book, title, row, book.FixedRows() + written, written == 1);
}

// Appends a cell's text as TextSRC gives it, copied once from the cell when it holds a text.
void appendText(const Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t col, std::string& to) {
  if (const auto text = book.TextInPlaceSRC(sheet, row, col))
    to += *text;
  else
    to += book.TextSRC(sheet, row, col);
}

// The comment text of the last column (of each of the record's rows, joined by "$") and the
// comment mark of the record just written, from its first row, whose first cell is then the one to
// be selected (marked). text is the loop's, whose room serves every row.
void writeComment(Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t rows, std::string_view sheetName,
                  std::int32_t position, bool withMark, const LoopOptions& options, std::string& text,
                  std::int32_t& marked) {
  text.clear();
  const std::int32_t col = book.MaxCol();
  appendText(book, sheet, row, col, text);
  for (std::int32_t k = 1; k < rows; ++k) {
    text += '$';
    appendText(book, sheet, row + k, col, text);
  }
  if (options.commentText) text = options.commentText(text);
  const std::int32_t rc = ::WriteComment(text.c_str());
  bool markWritten = true;
  if (withMark) {
    if (book.Sheet() != sheet) book.SetSheet(sheet);
    marked = row;
    markWritten = CommentLine(book.FormatRC(row, 1).Font.Color);
  }
  if (rc != 0 || !markWritten)
    throw WriterError(kRowError, std::to_string(position), std::string(sheetName), rc != 0 ? rc : -1,
                      std::string(sheetName));
}

}  // namespace

LoopResult RunRowLoop(const SaveRun& run, Workbook& book, std::string_view sheetName, std::string_view title,
                      const LoopOptions& options, const RowWriter& writer, const ExtraRowWriter& extra) {
  LoopResult result;
  const Judge judge{run, options, title, sheetName, result};
  const std::int32_t sheet = FindTblInWBook(book, sheetName);
  result.found = sheet > 0;
  if (!result.found) {
    if (options.progress == Progress::PerTable) run.Step();
    return result;
  }
  book.SetSheet(sheet);
  const std::int32_t heads = book.FixedRows();
  const std::int32_t last = book.MaxRow();
  const bool skipIgnored = options.rows == RowFilter::SkipBlankAndIgnored;
  if (options.progress == Progress::PerFilledTable && EmptyTbl(book, sheet)) return result;
  const std::int32_t end = options.firstRowOnly ? std::min(last, heads + 1) : last;
  std::string comment;
  // The row whose first cell the comment marks leave selected, selected once: nothing between the
  // marks reads the selection.
  std::int32_t marked = 0;
  const auto selectMarked = [&] {
    if (marked == 0) return;
    const std::int32_t active = book.Sheet();
    if (active != sheet) book.SetSheet(sheet);
    book.SetSelection(marked, 1, marked, 1);
    if (active != sheet) book.SetSheet(active);
  };

  try {
    for (std::int32_t row = heads + 1; row <= end;) {
      if (EmptyLineBV(book, sheet, row)) {
        ++row;
        continue;
      }
      const std::int32_t position = row - heads;
      const RowCells cells(run, book, sheet, row, position);
      const std::int32_t rows = options.span ? options.span(cells) : 1;
      if (rows <= 0) {
        ++row;
        continue;
      }
      // An ignored first row leaves out every row of its record. A table without comment fields
      // cannot mark an ignored row: a project save passes over it rather than store it as active.
      const bool unmarkable = run.WriteComm && !options.comments;
      if ((skipIgnored || unmarkable) && mWorkspace::IsCommentedRow(book, sheet, row, run.WriteComm && !unmarkable)) {
        row += rows;
        continue;
      }
      const bool notes = run.WriteComm && options.xml != XmlStep::None;
      ++result.written;
      if (notes && options.xml == XmlStep::BeforeWrite) keepNote(run, book, title, row, result.written);
      const std::int32_t code = writer(cells);
      if (book.Sheet() != sheet) book.SetSheet(sheet);  // a writer's lookups may have selected other sheets
      if (notes && options.xml == XmlStep::AfterWrite) keepNote(run, book, title, row, result.written);
      // A refused row wrote no record: its comment would land on the row before it.
      if (run.WriteComm && options.comments && code == 0)
        writeComment(book, sheet, row, rows, sheetName, position, true, options, comment, marked);
      if (!judge.accept(code, position)) {
        selectMarked();
        return result;
      }
      row += rows;
    }
  } catch (...) {
    selectMarked();
    throw;
  }
  selectMarked();
  for (std::int32_t k = 1; k <= options.extraRows && extra; ++k) {
    const std::int32_t position = last - heads + k;
    ++result.written;
    const std::int32_t code = extra(k);
    if (run.WriteComm && options.comments && code == 0)
      writeComment(book, sheet, last + k, 1, sheetName, position, false, options, comment, marked);
    if (!judge.accept(code, position)) return result;
  }
  if (options.progress != Progress::None) run.Step();
  return result;
}

}  // namespace save
