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

constexpr std::size_t kCommentText = 81;
constexpr std::size_t kCommentFlag = 2;

// A text field through CleanString. Its fields are padded with blanks and CleanString trims them
// first: trimmed before the copy, the text is copied short, mostly without a heap block.
std::string cleanText(std::string_view bytes, bool controlChars) {
  const std::size_t last = bytes.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  bytes = bytes.substr(0, last + 1);
  return FileFunctions::CleanString(std::string(bytes.substr(bytes.find_first_not_of(' '))), controlChars);
}
// The bytes of a text field, all of them or up to its first NUL.
std::string_view bytesOf(const unsigned char* record, std::size_t offset, std::size_t width) {
  return {reinterpret_cast<const char*>(record + offset), width};
}
std::string_view bytesUpToNul(const unsigned char* record, std::size_t offset, std::size_t width) {
  const auto* begin = reinterpret_cast<const char*>(record + offset);
  return {begin, strnlen(begin, width)};
}

// A discrete appurtenance's material: a reference text beginning with "#" or its material id.
CellValue mountReference(const unsigned char* record, const Column& c, bool cutAtBlank) {
  if (record[c.offset] != '#') return static_cast<double>(FieldAt<std::int32_t>(record, c.other));
  std::string text = cleanText(bytesOf(record, c.offset, c.width), true);
  if (cutAtBlank) {
    const auto blank = text.find(' ');
    if (blank != std::string::npos) text.erase(blank);
  }
  return text;
}

}  // namespace

CellValue CellOf(const unsigned char* record, const Column& c) {
  switch (c.cell) {
    case Cell::Int32:
      return static_cast<double>(FieldAt<std::int32_t>(record, c.offset));
    case Cell::Int16:
      return static_cast<double>(FieldAt<std::int16_t>(record, c.offset));
    case Cell::Real:
      return static_cast<double>(FieldAt<float>(record, c.offset));
    case Cell::RealText:
      return VB::Val(VB::CStr(FieldAt<float>(record, c.offset)));
    case Cell::TextWhole:
      return std::string(bytesUpToNul(record, c.offset, c.width));
    case Cell::TextCut:
      return std::string(bytesUpToNul(record, c.offset, c.width - 1));
    case Cell::TextClean:
      return cleanText(bytesOf(record, c.offset, c.width), true);
    case Cell::TextCutClean:
      return cleanText(bytesUpToNul(record, c.offset, c.width - 1), false);
    case Cell::KindReference: {
      const std::int32_t number = FieldAt<std::int32_t>(record, c.offset);
      switch (FieldAt<std::int16_t>(record, c.other)) {
        case 1: return "TC" + std::to_string(number);
        case 2: return "LE" + std::to_string(number);
        default: return static_cast<double>(number);
      }
    }
    case Cell::MountReference:
      return mountReference(record, c, true);
    case Cell::MountReferenceWhole:
      return mountReference(record, c, false);
  }
  return {};
}

namespace {

std::int16_t definitionIndex(const frmPelmora& win, std::string_view title, std::int16_t repType) {
  const auto held = std::min<std::size_t>(win.TblInfoList.size(), static_cast<std::size_t>(kMaxRows) + 1);
  const auto last = static_cast<std::int16_t>(static_cast<std::int32_t>(held) - 1);
  return General::FindTblIndex(title, win.TblInfoList, last, repType);
}

}  // namespace

const TblInfo& TableDefinition(const frmPelmora& win, std::string_view title, std::int16_t repType) {
  const std::int16_t k = win.LoadingDefinitions ? win.LoadingDefinitions->Index(title, repType)
                                                : definitionIndex(win, title, repType);
  if (k < 0) throw TableReadError("The table is not in the catalogue of this project");
  return win.TblInfoList[static_cast<std::size_t>(k)];
}

DefinitionsFound::DefinitionsFound(frmPelmora& win)
    : win_(win), outer_(win.LoadingDefinitions), listData_(win.TblInfoList.data()), listSize_(win.TblInfoList.size()) {
  win.LoadingDefinitions = this;
}

DefinitionsFound::~DefinitionsFound() { win_.LoadingDefinitions = outer_; }

std::int16_t DefinitionsFound::Index(std::string_view title, std::int16_t repType) {
  if (win_.TblInfoList.data() != listData_ || win_.TblInfoList.size() != listSize_) {
    found_.clear();
    listData_ = win_.TblInfoList.data();
    listSize_ = win_.TblInfoList.size();
  }
  for (const Found& f : found_)
    if (f.repType == repType && f.title == title) return f.index;
  const std::int16_t index = definitionIndex(win_, title, repType);
  found_.push_back({std::string(title), repType, index});
  return index;
}

namespace {

bool readRows(frmPelmora& win, const TableDecl& decl, const RowSource& rows, const ReadTarget& target,
              ReadContext& context) {
  const std::int32_t count = rows.Size();
  if (count <= 0) return true;
  if (count > kMaxRows) throw TableReadError("Overflow: " + std::to_string(count) + " rows");

  const TblInfo& def = TableDefinition(win, decl.title, decl.repType);

  std::vector<CellValue> cells(static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)));
  std::vector<unsigned char> record(decl.recordSize, 0);
  const std::size_t flagAt = decl.recordSize - kCommentFlag;
  const std::size_t textAt = flagAt - kCommentText;
  bool result = true;
  std::optional<RecordAppender> appender;  // made at the first row written, as a row's write would

  for (std::int32_t i = 0; i < count; ++i) {
    if (rows.At(i, record.data()) != 0) {
      if (decl.failOnSkippedRow) result = false;
      continue;
    }
    for (const Column& c : decl.columns) SetCell(cells, c.column, CellOf(record.data(), c));
    context.row = i;
    const RowShape shape = decl.hook ? decl.hook(context, record.data(), cells) : RowShape{};
    if (shape.copies > kMaxRows) throw TableReadError("Overflow: " + std::to_string(shape.copies) + " elements");

    const bool isComment = decl.hasComment && IsCommentLine(bytesOf(record.data(), flagAt, kCommentFlag));
    const std::string comment =
        shape.comment ? *shape.comment
        : decl.hasComment && target.withComments
            ? cleanText(bytesUpToNul(record.data(), textAt, kCommentText), false)
            : std::string();
    for (std::int32_t n = 0; n < shape.copies; ++n) {
      if (n > 0) {
        for (int s = 0; s < 2; ++s) {
          if (shape.stepColumns[s] == 0) continue;
          const auto at = static_cast<std::size_t>(shape.stepColumns[s] - 1);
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

std::int16_t ReadContext::NewOption() {
  if (readNewOption) readNewOption(&newOption);
  return newOption;
}

void SetCell(std::vector<CellValue>& cells, std::int16_t column, CellValue value) {
  if (column < 1 || static_cast<std::size_t>(column) > cells.size())
    throw TableReadError("Subscript out of range: the table has no column " + std::to_string(column));
  cells[static_cast<std::size_t>(column - 1)] = std::move(value);
}

ReadTarget ProjectTables(frmPelmora& win) { return {win.bvGenTbls, 0, true}; }
ReadTarget ReportTables(frmPelmora& win) { return {win.bvRepTbls, 0, false}; }

ReadContext WindowContext(const frmPelmora& win) {
  return {.standard = win.prjStandard, .towerType = win.PrjTowerType,
          .readNewOption = [](std::int16_t* code) { return ReadNewOption(code); }, .window = &win};
}

bool ReadTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows, const ReadTarget& target,
               ReadContext context) {
  context.newOption = 0;
  if (!decl.trapsErrors) return readRows(win, decl, rows, target, context);
  try {
    return readRows(win, decl, rows, target, context);
  } catch (const std::exception& e) {
    const std::string_view title = decl.messageTitle.empty() ? decl.title : decl.messageTitle;
    win.prompter().tell(std::string(e.what()) + " (" + std::string(title) + ")");
    return false;
  }
}

// The first character trimmed is "Y" exactly when that character is "Y".
bool ReadProjectTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows) {
  return ReadTable(win, decl, rows, ProjectTables(win), WindowContext(win));
}

bool IsCommentLine(std::string_view flag) { return !flag.empty() && flag.front() == 'Y'; }

}  // namespace loader
