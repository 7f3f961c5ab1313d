#include "add_record.h"

#include "cell_marker.h"
#include "file_test.h"
#include "find_tables.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "project_images_index.h"
#include "row_setup.h"
#include "sheet_names.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "xml_document.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kStructure = "/structure/";

bool writesLastColumnAsWhole(std::string_view title) {
  return title == "TORVALE LOADING DISTRIBUTED" || title == "TORVALE LOADING CONCENTRATED";
}

std::string textOf(const CellValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return VB::CStr(*d);
  return {};
}

// A text column's text, in upper case without the blanks and tabs at its ends (which upper case
// never makes or changes, so the trim goes first and the text is copied once).
std::string columnText(const CellValue& v) {
  const auto* given = std::get_if<std::string>(&v);
  std::string text = General::TrimBlanksTabs(given ? std::string_view(*given) : std::string_view(textOf(v)));
  VB::UCaseInPlace(text);
  return text;
}

double numberOf(const CellValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return VB::Val(textOf(v));
}

void select(Workbook& book, std::int32_t row, std::int32_t col) { book.SetSelection(row, col, row, col); }

// The project's images index opened for reading, when the project has one: the window's parsed
// copy while the file's time and size are those it was read at, else the file read again.
std::shared_ptr<clsXML> openImagesIndex(frmPelmora& win) {
  auto& kept = win.ImagesIndex;
  const auto path = ProjectImages::IndexPath(win.PrjWorkspace, win.prjName);
  if (!path || !General::FileExists(platform::FromPath(*path))) {
    kept = {};
    return nullptr;
  }
  std::error_code timeError, sizeError;
  const std::int64_t stamp = std::filesystem::last_write_time(*path, timeError).time_since_epoch().count();
  const std::uintmax_t size = std::filesystem::file_size(*path, sizeError);
  const bool stamped = !timeError && !sizeError;
  if (kept.Index && stamped && kept.Path == platform::FromPath(*path) && kept.Stamp == stamp && kept.Size == size)
    return kept.Index;
  kept = {};
  auto xml = std::make_shared<clsXML>(win.prompter(), std::filesystem::path());
  xml->Initialize(99);
  if (!xml->OpenFromFile(platform::FromPath(*path), false, true)) return nullptr;
  if (stamped) kept = {platform::FromPath(*path), stamp, size, xml};
  return xml;
}

// The cells of a row, with their formats and notes, and the sheet's width, kept aside in a
// scratch workbook (the window's, made at the first row that needs it) so that a failed write can
// be taken back: its first row's cells up to the width are the kept row's, whatever it held before.
// A row new to the table (the usual case) is only remembered as untouched, and taken back by
// clearing it.
class RowSnapshot {
public:
  RowSnapshot(Workbook& book, std::optional<Workbook>& kept, std::int32_t row, std::int32_t width)
      : book_(book), kept_(kept), sheet_(book.Sheet()), row_(row), width_(width), maxCol_(book.MaxCol()),
        untouched_(book.Untouched(row, 1, row, width)) {
    if (untouched_) return;
    if (!kept_) kept_.emplace();
    kept_->CopyRange(1, 1, 1, 1, width_, book_.Handle(), sheet_, row_, 1, row_, width_);
  }
  bool Untouched() const { return untouched_; }
  void Restore() {
    book_.SetSheet(sheet_);
    if (untouched_)
      book_.ClearRange(row_, 1, row_, width_, ClearWhat::All);
    else
      book_.CopyRange(sheet_, row_, 1, row_, width_, kept_->Handle(), 1, 1, 1, 1, width_);
    book_.SetMaxCol(maxCol_);
    book_.SetMaxRow(row_);
  }

private:
  Workbook& book_;
  std::optional<Workbook>& kept_;
  std::int32_t sheet_, row_, width_, maxCol_;
  bool untouched_;
};

// Passes everything on to the user, noting that something was asked or told.
class NotingPrompter final : public Prompter {
public:
  explicit NotingPrompter(Prompter& to) : to_(to) {}
  bool Noted() const { return noted_; }
  void tell(std::string_view text, std::string_view title, PromptIcon icon) override {
    noted_ = true;
    to_.tell(text, title, icon);
  }
  PromptAnswer ask(std::string_view text, PromptButtons buttons, PromptIcon icon, std::string_view title) override {
    noted_ = true;
    return to_.ask(text, buttons, icon, title);
  }
  std::optional<std::string> input(std::string_view prompt, std::string_view title, std::string_view defaultText) override {
    noted_ = true;
    return to_.input(prompt, title, defaultText);
  }
  std::optional<std::string> openFile(std::string_view title, std::string_view filter, std::string_view folder) override {
    noted_ = true;
    return to_.openFile(title, filter, folder);
  }
  std::optional<std::string> saveFile(std::string_view title, std::string_view filter, std::string_view folder,
                                      std::string_view name) override {
    noted_ = true;
    return to_.saveFile(title, filter, folder, name);
  }
  std::optional<std::string> pickFolder(std::string_view title, std::string_view folder) override {
    noted_ = true;
    return to_.pickFolder(title, folder);
  }

private:
  Prompter& to_;
  bool noted_ = false;
};

}  // namespace

void FormatCommentCells(Workbook& book, std::int32_t row1, std::int32_t row2, std::int32_t col) {
  book.SetSelection(row1, col, row2, col);
  book.SetFont({.Italic = true, .Color = WorkbookColor::Comment});
}

RecordAppender::RecordAppender(frmPelmora& win, Workbook& book, std::int32_t loadCase, const TblInfo& def,
                               bool withPictures, float elevation)
    : win_(win), book_(book), def_(def),
      sheetName_(General::TblSheetName(def.Title, std::max(loadCase, 0), elevation)),
      sheet_(FindTblInWBook(book, sheetName_)) {
  if (withPictures && loadCase == 0) {
    index_ = openImagesIndex(win);
    if (index_) {
      win.cmdPrjAttach.Tag = index_->ReadNode(std::string(kStructure) + std::string(ProjectImages::kProjectImagesNode)).value_or("");
      win.SetAttachButtonPicture();
      // The table's rows, read once for all the records that follow.
      rowPictures_ = index_->ReadChildTexts(std::string(kStructure) + ProjectImages::TableElementName(sheetName_));
    }
  }
}

std::int16_t RecordAppender::Append(std::vector<CellValue>& values, std::string_view comment, bool isComment,
                                    std::int16_t variant) {
  if (sheet_ <= 0) return -1;
  Workbook& book = book_;
  const TblInfo& def = def_;

  // The caller's values the row changes (texts given back as numbers), to put back if it fails.
  givenBack_.clear();
  std::optional<RowSnapshot> before;
  std::int32_t row = 0;
  bool onRow = false;  // the current cell was moved to the row, as a row's write begins by doing
  try {
    book.SetSheet(sheet_);
    row = book.MaxRow();
    const auto n = static_cast<std::int32_t>(std::min(values.size(), def.ColFormats.size()));
    const std::int32_t widthBefore = book.MaxCol();
    before.emplace(book, win_.RowScratch, row, std::max(widthBefore, n));
    // A row no wider than the sheet leaves the width as it was, so its shape is known before it is
    // written; an untouched one of a shape formatted before is given that row's formats, and its
    // selection at the end: nothing before that reads the current cell, which it moves only then.
    const FormattedRow* like = n > 0 && n <= widthBefore && before->Untouched()
                                   ? formattedLike({variant, isComment, n, widthBefore, widthBefore})
                                   : nullptr;
    if (!like) {
      book.SetRow(row);
      onRow = true;
    }

    // The values first; then each format once over the run of cells it applies to (a row's
    // columns mostly share theirs), which leaves every cell as formatting it alone would.
    bool setUp = false;
    std::int32_t lastFormatted = 0;  // the cell the formatting leaves selected
    std::int32_t commentCols = 0;
    numberFormats_.clear();
    const auto numberFormat = [&](std::int32_t col, std::string_view format) {
      numberFormats_.push_back({col, format});
      lastFormatted = col;
    };
    // The cells are written a run at a time; a column of no kind it knows is left as it is.
    std::size_t used = 0;  // of rowValues_, whose cells serve every row
    const auto nextCell = [&]() -> CellValue& {
      if (used == rowValues_.size()) rowValues_.emplace_back();
      return rowValues_[used++];
    };
    std::int32_t runFirst = 1;
    const auto writeRun = [&](std::int32_t next) {
      book.SetRowValues(row, runFirst, std::span<const CellValue>(rowValues_.data(), used));
      used = 0;
      runFirst = next;
    };
    for (std::int32_t i = 1; i <= n; ++i) {
      CellValue& v = values[static_cast<std::size_t>(i - 1)];
      if (i == n && writesLastColumnAsWhole(def.Title)) {
        nextCell() = numberOf(v);
        numberFormat(i, "#");
        break;
      }
      const std::int16_t kind = variant != 0 ? def.ColMap.at(static_cast<std::size_t>(variant)).at(static_cast<std::size_t>(i))
                                             : def.ColKinds.at(static_cast<std::size_t>(i - 1));
      if (kind == kTextCol) {
        nextCell() = columnText(v);
      } else if (kind == kRealCol || kind == kIntegerCol) {
        if (!std::holds_alternative<double>(v)) givenBack_.push_back({i - 1, std::exchange(v, numberOf(v))});
        nextCell() = std::get<double>(v);
        numberFormat(i, def.ColFormats.at(static_cast<std::size_t>(i - 1)));
      } else {
        writeRun(i + 1);
      }
      if (isComment) commentCols = lastFormatted = i;
      setUp = true;
    }
    // The last run ends at the last value: a comment in the column right after it, where a row
    // formatted like another is given no format before it, is written with the values.
    const bool commentInRun = like && widthBefore == n + 1;
    if (commentInRun) {
      CellValue& cell = nextCell();
      if (auto* text = std::get_if<std::string>(&cell))
        text->assign(comment);
      else
        cell = std::string(comment);
    }
    writeRun(0);
    // A sheet without a comments column (the report tables) keeps its last value.
    const std::int32_t lastCol = book.MaxCol();
    std::string pictures;
    if (index_) {
      const auto found = rowPictures_.find(ProjectImages::RowElementName(row));
      if (found != rowPictures_.end()) pictures = found->second;
    }
    std::optional<FormattedRow> pattern;  // kept once the row is written whole
    if (like) {
      // Formatting an untouched row of this shape again would give each cell the format it gave that row.
      book.CopyRowFormats(like->Row, row, lastCol);
      if (lastCol > n && !commentInRun) book.SetTextRC(row, lastCol, comment);
      book.SetSelection(row, like->Selected.Col1, row, like->Selected.Col2);
      onRow = true;
    } else {
      for (std::size_t k = 0; k < numberFormats_.size();) {
        const auto [first, format] = numberFormats_[k];
        std::int32_t last = first;
        while (++k < numberFormats_.size() && numberFormats_[k].first == last + 1 && numberFormats_[k].second == format)
          ++last;
        book.SetSelection(row, first, row, last);
        book.SetNumberFormat(format);
      }
      if (commentCols > 0) {
        book.SetSelection(row, 1, row, commentCols);
        book.SetFont({.Color = WorkbookColor::Comment});
        book.SetPattern(FillPattern::Solid, WorkbookColor::LightGrey, WorkbookColor::LightGrey);
      }
      if (lastFormatted > 0) select(book, row, lastFormatted);
      // The row's protection and calculated-column marks: once for the whole row.
      NotingPrompter setUpMessages(win_.prompter());
      if (setUp) General::SetUpProtecBookViewProp(setUpMessages, book, row, def);

      if (lastCol > n) {
        book.SetTextRC(row, lastCol, comment);
        FormatCommentCells(book, row, row, lastCol);
      }
      // A row whose set-up told of an error is no pattern: the rows after it tell it again. Nor is
      // one that is about to be given its pictures.
      const CellRange selected = book.GetSelection(1);
      if (setUp && before->Untouched() && !setUpMessages.Noted() && pictures.empty() && book.SelectionCount() == 1 &&
          selected.Row1 == row && selected.Row2 == row)
        pattern = FormattedRow{{variant, isComment, n, widthBefore, lastCol}, row, selected};
    }

    if (index_) {
      select(book, row, lastCol - 1);
      if (!pictures.empty()) {
        book.SetValidationRule("1", pictures);
        General::SetCellMarker3(win_.prompter(), book, true);
      }
    }
    book.SetMaxRow(row + 1);
    if (pattern) formattedRows_.push_back(*pattern);
    return 0;
  } catch (const std::exception&) {
    for (auto& [at, value] : givenBack_) values[static_cast<std::size_t>(at)] = std::move(value);
    try {
      // A row that fails is left current, as when its write moved there first.
      if (row > 0 && !onRow) book.SetRow(row);
    } catch (const std::exception&) {
    }
    if (before) {
      try {
        before->Restore();
      } catch (const std::exception&) {
      }
    }
    return -1;
  }
}

const RecordAppender::FormattedRow* RecordAppender::formattedLike(const RowShape& shape) const {
  for (const FormattedRow& formatted : formattedRows_)
    if (formatted.Shape == shape) return &formatted;
  return nullptr;
}

std::int16_t AddRecordToTbl(frmPelmora& win, Workbook& book, std::int32_t loadCase,
                            std::vector<CellValue>& values, std::string_view comment,
                            const TblInfo& def, bool isComment, bool withPictures,
                            std::int16_t variant, float elevation) {
  return RecordAppender(win, book, loadCase, def, withPictures, elevation).Append(values, comment, isComment, variant);
}
