/*
 * Turns fixed-layout binary records of the loading file into rows of a workbook sheet. ReadTable
 * takes a declaration of the record's columns and a row source; readRows fetches each record into
 * one buffer, converts its columns to cells, lets the table's hook adjust them and appends the
 * row, more than once if the hook asks for copies. The sheet's layout comes from the project's
 * catalogue, through the DefinitionsFound registered with the window if there is one. An error is
 * shown here or passed on to the caller, as the declaration says.
 */
#include "table_reader.h"

#include "add_record.h"
#include "pelmora.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

namespace loader {

namespace {

// A record with a comment ends in 81 bytes of text and 2 bytes of flag, so its size must be at
// least 83. At 200 bytes the text begins at 117 and the flag at 198.
constexpr std::size_t kCommentText = 81;
constexpr std::size_t kCommentFlag = 2;

// The length of the bytes without their trailing blanks. Fields are mostly blank padding: eight
// blanks are compared at a time.
std::size_t endWithoutBlanks(std::string_view bytes) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  std::size_t end = bytes.size();
  // For "ABC" in a 20-byte field the end goes 20, 12, 4 in two comparisons, and the loop over
  // single bytes takes it to 3. A word that is not all blank stops this loop and leaves its own
  // trailing blanks to the other.
  for (std::uint64_t word = 0; end >= 8; end -= 8) {
    // Copied rather than read through a cast pointer, as the bytes need not be aligned for a
    // 64-bit value.
    std::memcpy(&word, bytes.data() + end - 8, 8);
    if (word != kEightBlanks) break;
  }
  while (end > 0 && bytes[end - 1] == ' ') --end;
  return end;
}

// A text field through CleanString, written over `to`, whose room serves again. Its fields are
// padded with blanks and CleanString trims them first: trimmed before the copy, the text is
// copied short.
void cleanInto(std::string& to, std::string_view bytes, bool controlChars) {
  const std::size_t end = endWithoutBlanks(bytes);
  // An all-blank field has to leave here: the search for the first non-blank below would find
  // nothing, and substr would throw on that position.
  if (end == 0) {
    to.clear();
    return;
  }
  bytes = bytes.substr(0, end);
  to.assign(bytes.substr(bytes.find_first_not_of(' ')));
  to = FileFunctions::CleanString(std::move(to), controlChars);
}
std::string cleanText(std::string_view bytes, bool controlChars) {
  std::string text;
  cleanInto(text, bytes, controlChars);
  return text;
}
// The bytes of a text field, all of them or up to its first NUL.
std::string_view bytesOf(const unsigned char* record, std::size_t offset, std::size_t width) {
  // A view into the record buffer, good only until the next record is read over it. NULs inside
  // the width are included.
  return {reinterpret_cast<const char*>(record + offset), width};
}
// The search stops at the width, so a field filled to its last byte without a NUL does not run
// into the next one.
std::string_view bytesUpToNul(const unsigned char* record, std::size_t offset, std::size_t width) {
  const auto* begin = reinterpret_cast<const char*>(record + offset);
  return {begin, strnlen(begin, width)};
}

// A discrete appurtenance's material: a reference text beginning with "#" or its material id.
CellValue mountReference(const unsigned char* record, const Column& c, bool cutAtBlank) {
  // Without the "#", the number is read from the column's second offset and the text field is
  // ignored.
  if (record[c.offset] != '#') return static_cast<double>(FieldAt<std::int32_t>(record, c.other));
  std::string text = cleanText(bytesOf(record, c.offset, c.width), true);
  // "#12 PIPE" becomes "#12" with the cut and stays whole without it.
  if (cutAtBlank) {
    const auto blank = text.find(' ');
    if (blank != std::string::npos) text.erase(blank);
  }
  return text;
}

// The cell of one column of a record's bytes, written over the cell `to`: a text goes into the
// room of the text the cell held (the row before's), so that a row's texts mostly need no fresh
// heap block.
void putCell(CellValue& to, const unsigned char* record, const Column& c) {
  // Reuses the text the cell holds. A cell that held a number, as reference columns may from row
  // to row, is first turned into an empty text.
  const auto text = [&to]() -> std::string& {
    if (auto* held = std::get_if<std::string>(&to)) return *held;
    return to.emplace<std::string>();
  };
  switch (c.cell) {
    case Cell::Int32:
      to = static_cast<double>(FieldAt<std::int32_t>(record, c.offset));
      return;
    case Cell::Int16:
      to = static_cast<double>(FieldAt<std::int16_t>(record, c.offset));
      return;
    case Cell::Real:
      to = static_cast<double>(FieldAt<float>(record, c.offset));
      return;
    case Cell::RealText:
      // Goes through the short decimal text so that the cell shows the number as written: a 32-bit
      // 0.1 widened directly is 0.10000000149, through its text it is 0.1.
      to = VB::Val(VB::CStr(FieldAt<float>(record, c.offset)));
      return;
    case Cell::TextWhole:
      text().assign(bytesUpToNul(record, c.offset, c.width));
      return;
    case Cell::TextCut:
      // The last byte of the field is never taken: "ABCDE" filling a width of 5 gives "ABCD".
      text().assign(bytesUpToNul(record, c.offset, c.width - 1));
      return;
    case Cell::TextClean:
      cleanInto(text(), bytesOf(record, c.offset, c.width), true);
      return;
    case Cell::TextCutClean:
      cleanInto(text(), bytesUpToNul(record, c.offset, c.width - 1), false);
      return;
    // The 16-bit kind at the second offset decides the form: number 7 becomes "TC7" for kind 1,
    // "LE7" for kind 2 and the plain number 7 for any other.
    case Cell::KindReference: {
      const std::int32_t number = FieldAt<std::int32_t>(record, c.offset);
      switch (FieldAt<std::int16_t>(record, c.other)) {
        case 1: to = "TC" + std::to_string(number); return;
        case 2: to = "LE" + std::to_string(number); return;
        default: to = static_cast<double>(number); return;
      }
    }
    case Cell::MountReference:
      to = mountReference(record, c, true);
      return;
    case Cell::MountReferenceWhole:
      to = mountReference(record, c, false);
      return;
  }
  // Reached only by a cell kind without a case above; it empties the cell so that the row before
  // does not show through.
  to = CellValue{};
}

// The cell of a column of the row's array; a column beyond the table's columns is an error.
[[noreturn, gnu::cold]] void noColumn(std::int16_t column) {
  throw TableReadError("Subscript out of range: the table has no column " + std::to_string(column));
}
CellValue& cellAt(std::vector<CellValue>& cells, std::int16_t column) {
  // Columns count from 1. Testing for less than 1 first keeps a negative number from turning into
  // a huge unsigned one.
  if (column < 1 || static_cast<std::size_t>(column) > cells.size()) noColumn(column);
  return cells[static_cast<std::size_t>(column - 1)];
}

}  // namespace

CellValue CellOf(const unsigned char* record, const Column& c) {
  CellValue cell;
  putCell(cell, record, c);
  return cell;
}

namespace {

std::int16_t definitionIndex(const frmPelmora& win, std::string_view title, std::int16_t repType) {
  // Caps the searched part of the list so that the last index fits 16 bits. An empty list gives a
  // last index of -1.
  const auto held = std::min<std::size_t>(win.TblInfoList.size(), static_cast<std::size_t>(kMaxRows) + 1);
  const auto last = static_cast<std::int16_t>(static_cast<std::int32_t>(held) - 1);
  return General::FindTblIndex(title, win.TblInfoList, last, repType);
}

}  // namespace

// The reference points into the window's list and holds only while that list is not changed.
const TblInfo& TableDefinition(const frmPelmora& win, std::string_view title, std::int16_t repType) {
  const std::int16_t k = win.LoadingDefinitions ? win.LoadingDefinitions->Index(title, repType)
                                                : definitionIndex(win, title, repType);
  if (k < 0) throw TableReadError("The table is not in the catalogue of this project");
  return win.TblInfoList[static_cast<std::size_t>(k)];
}

// Remembers the lookup registered before it, so that a nested load can put it back. The window
// keeps this object's address, so it must stay where it is until destroyed.
DefinitionsFound::DefinitionsFound(frmPelmora& win)
    : win_(win), outer_(win.LoadingDefinitions), listData_(win.TblInfoList.data()), listSize_(win.TblInfoList.size()) {
  win.LoadingDefinitions = this;
}

DefinitionsFound::~DefinitionsFound() { win_.LoadingDefinitions = outer_; }

std::int16_t DefinitionsFound::Index(std::string_view title, std::int16_t repType) {
  // Stored indexes mean something only in the list they were found in. Another address or length
  // shows that it was replaced or resized, and the search starts afresh.
  if (win_.TblInfoList.data() != listData_ || win_.TblInfoList.size() != listSize_) {
    found_.clear();
    listData_ = win_.TblInfoList.data();
    listSize_ = win_.TblInfoList.size();
  }
  for (const Found& f : found_)
    if (f.repType == repType && f.title == title) return f.index;
  // A failed search is stored as well, so a title missing from the catalogue is not looked for
  // again.
  const std::int16_t index = definitionIndex(win_, title, repType);
  found_.push_back({std::string(title), repType, index});
  return index;
}

namespace {

bool readRows(frmPelmora& win, const TableDecl& decl, const RowSource& rows, const ReadTarget& target,
              ReadContext& context) {
  const std::int32_t count = rows.Size();
  // Returns before the definition is looked up: a table with no rows in the file is no error even
  // if the catalogue lacks it.
  if (count <= 0) return true;
  if (count > kMaxRows) throw TableReadError("Overflow: " + std::to_string(count) + " rows");

  const TblInfo& def = TableDefinition(win, decl.title, decl.repType);

  // One set of cells serves every row. A column that neither the declaration nor the hook writes
  // therefore keeps what the row before left in it.
  std::vector<CellValue> cells(static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)));
  std::vector<unsigned char> record(decl.recordSize, 0);
  const std::size_t flagAt = decl.recordSize - kCommentFlag;
  const std::size_t textAt = flagAt - kCommentText;
  bool result = true;
  std::optional<RecordAppender> appender;  // made at the first row written, as a row's write would
  std::string comment;                     // the row's, in room that serves every row

  for (std::int32_t i = 0; i < count; ++i) {
    // An unreadable row is left out and the reading goes on; only some declarations let it turn
    // the result false.
    if (rows.At(i, record.data()) != 0) {
      if (decl.failOnSkippedRow) result = false;
      continue;
    }
    for (const Column& c : decl.columns) putCell(cellAt(cells, c.column), record.data(), c);
    context.row = i;
    // Called after the columns are converted, so the hook sees finished cells and can overwrite
    // them. Without a hook the default shape applies.
    const RowShape shape = decl.hook ? decl.hook(context, record.data(), cells) : RowShape{};
    if (shape.copies > kMaxRows) throw TableReadError("Overflow: " + std::to_string(shape.copies) + " elements");

    const bool isComment = decl.hasComment && IsCommentLine(bytesOf(record.data(), flagAt, kCommentFlag));
    // A comment supplied by the hook wins over the record's, even for a target that takes no
    // comments from records.
    if (shape.comment)
      comment = *shape.comment;
    else if (decl.hasComment && target.withComments)
      cleanInto(comment, bytesUpToNul(record.data(), textAt, kCommentText), false);
    else
      comment.clear();
    // The first copy goes out as read, and each later one adds the steps to the copy before it:
    // start 0, step 120 and 3 copies give 0, 120 and 240. A count of 0 writes no row.
    for (std::int32_t n = 0; n < shape.copies; ++n) {
      if (n > 0) {
        for (int s = 0; s < 2; ++s) {
          if (shape.stepColumns[s] == 0) continue;
          const auto at = static_cast<std::size_t>(shape.stepColumns[s] - 1);
          // A stepped cell that holds no number counts as 0; a column outside the table is left
          // for SetCell to reject.
          const double* now = at < cells.size() ? std::get_if<double>(&cells[at]) : nullptr;
          SetCell(cells, shape.stepColumns[s], (now ? *now : 0.0) + shape.steps[s]);
        }
      }
      if (!appender) appender.emplace(win, target.book, target.loadCase, def, decl.withPictures, 0.0f);
      if (appender->Append(cells, comment, isComment, shape.kindRow) != 0)
        throw TableReadError("The row could not be added to the table's sheet");
    }
  }
  return result;
}

}  // namespace

std::string ReadContext::UpperStandard() const { return VB::UCase(standard); }

bool ReadContext::StandardIsOneOf(std::initializer_list<std::string_view> codes) const {
  const std::string upper = UpperStandard();
  return std::find(codes.begin(), codes.end(), upper) != codes.end();
}

// Asks the file only when a hook needs the value. Without a reading function it returns the 0 that
// ReadTable set.
std::int16_t ReadContext::NewOption() {
  if (readNewOption) readNewOption(&newOption);
  return newOption;
}

// For hooks, which get the same check on the column number as the declared columns.
void SetCell(std::vector<CellValue>& cells, std::int16_t column, CellValue value) {
  cellAt(cells, column) = std::move(value);
}

ReadTarget ProjectTables(frmPelmora& win) { return {win.bvGenTbls, 0, true}; }
ReadTarget ReportTables(frmPelmora& win) { return {win.bvRepTbls, 0, false}; }

ReadContext WindowContext(const frmPelmora& win) {
  return {.standard = win.prjStandard, .towerType = win.PrjTowerType,
          .readNewOption = [](std::int16_t* code) { return ReadNewOption(code); }, .window = &win};
}

// Takes the context by value, so the row number and option set while reading do not reach the
// caller's copy.
bool ReadTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows, const ReadTarget& target,
               ReadContext context) {
  context.newOption = 0;
  // Untrapped errors go up to the caller, where the project loader adds the table's name itself.
  if (!decl.trapsErrors) return readRows(win, decl, rows, target, context);
  try {
    return readRows(win, decl, rows, target, context);
  } catch (const std::exception& e) {
    const std::string_view title = decl.messageTitle.empty() ? decl.title : decl.messageTitle;
    // Rows appended before the error stay in the sheet; the false result tells that the table is
    // incomplete.
    win.prompter().tell(std::string(e.what()) + " (" + std::string(title) + ")");
    return false;
  }
}

// The first character trimmed is "Y" exactly when that character is "Y".
bool ReadProjectTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows) {
  return ReadTable(win, decl, rows, ProjectTables(win), WindowContext(win));
}

// Looks at the first byte as it stands, so "Y " marks a comment line and " Y" does not. An empty
// flag has no first byte and must be ruled out first.
bool IsCommentLine(std::string_view flag) { return !flag.empty() && flag.front() == 'Y'; }

}  // namespace loader
