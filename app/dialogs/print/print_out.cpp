/*
 * Walks the table tree and writes the chosen tables one after another into a single text file. The
 * three entry points run their work inside guarded, which turns an exception into a message and a
 * false result. The work opens one PrintFile and passes it with a scratch workbook to PrintTable,
 * which appends because it finds the file open. PrintTable reads its cells from a copy of the
 * sheet but asks the original book which rows are commented out.
 */
#include "print_out.h"

#include "error_report.h"
#include "file_test.h"
#include "find_tables.h"
#include "load_case_copies.h"
#include "pelmora.h"
#include "project_table_info.h"
#include "row_marks.h"
#include "sheet_copies.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <filesystem>

namespace Print {

// The parentheses matter: in braces, 80 and '=' would be taken as a list of two characters.
const std::string kRuleLine(80, '=');

std::string PrintFilePath(const PrintContext& context) {
  return platform::FromPath(platform::ToPath(context.UserAppDir) / kPrintFileName);
}

void PrintFile::Open(const std::string& path) {
  std::error_code ec;
  // A failed delete, for instance of a file that is not there, is ignored; the open below decides
  // whether the print-out can go on.
  std::filesystem::remove(platform::ToPath(path), ec);
  // Binary mode keeps the CR LF written by Line as it is on platforms whose text mode expands line
  // feeds.
  out_.open(platform::ToPath(path), std::ios::binary | std::ios::trunc);

  if (!out_) throw VB::Error(75);
}

void PrintFile::Line(std::string_view text) {
  out_ << text << "\r\n";
  if (!out_) throw VB::Error(75);
}

void PrintFile::Close() {
  if (!out_.is_open()) return;
  out_.close();
  // Buffered text may reach the disk only on closing, so a full disk can first show here. Leaving
  // the close to the destructor would lose that error.
  if (out_.fail()) throw VB::Error(75);
}

bool isHiddenCol(std::int32_t col, const TblInfo& info) { return info.IsHiddenCol(col); }

std::string GetPrintTitle(const PrintContext& context) {
  return "Project: " + VB::Trim(context.ProjectTitle) + " (" + context.Caption + ")";
}

std::string GetLoadCaseHeading(const frmPelmora& win, std::int32_t loadCase) {
  return "Load Case " + General::GetColumnLetters(static_cast<std::int16_t>(loadCase)) + ": " +
         GetLCTitle(win, loadCase);
}

void PrintTable(Workbook& book, std::int16_t& sheet, const TblInfo& info, Workbook& printBook,
                PrintFile& file, const PrintContext& context) {
  // Returning before the file is touched means that a sheet out of range neither creates nor
  // replaces a print file.
  if (sheet > book.NumSheets() || sheet <= 0) return;
  book.SetSheet(sheet);
  // Going down to one sheet before going back to two gives each table a newly added sheet 2, not
  // the one that held the previous table's copy.
  printBook.SetNumSheets(1);
  printBook.SetNumSheets(2);
  printBook.SetSheet(2);
  const bool ownFile = !file.IsOpen();
  if (ownFile) file.Open(PrintFilePath(context));
  CopySheetToPrintBook(book, sheet, printBook, 2);

  file.Line();
  const std::int32_t h = printBook.FixedRows(), L = printBook.MaxCol();
  // With an attachment column, the column just before the last one is left out. -1 matches no
  // column, as j starts at 1.
  const std::int32_t skipped = info.HasAttachCol ? L - 1 : -1;
  for (std::int32_t i = 1; i <= printBook.MaxRow(); ++i) {
    std::string line;
    for (std::int32_t j = 1; j <= L; ++j) {
      if (isHiddenCol(j, info) || j == skipped) continue;
      if (i <= h) {
        // Heading cells are joined as they stand, without padding, and the last column, which
        // holds the comments, gets no heading.
        if (j < L) line += printBook.TextRC(i, j);
      } else if (j < L) {
        std::string text = printBook.FormattedTextRC(i, j);
        // An empty field becomes one blank, so it still takes a place when its column has no
        // width.
        if (text.empty()) text = " ";
        // Widths count from 0 and columns from 1; a missing or negative width is taken as 0. With
        // a width of 8, "12.5" gets four blanks in front. Text longer than the width is written
        // whole and pushes the later fields to the right.
        const std::size_t width = j - 1 < static_cast<std::int32_t>(info.ColWidths.size())
                                      ? static_cast<std::size_t>(std::max<int16_t>(info.ColWidths[j - 1], 0))
                                      : 0;
        if (text.size() < width) line += std::string(width - text.size(), ' ');
        line += text;
      } else {
        const std::string comment = VB::Trim(printBook.TextRC(i, j));
        if (!comment.empty()) line += " //" + comment;
      }
    }
    // The blank line that parts headings from data is written at the first data row, even when
    // that row is itself commented out.
    if (i == h + 1) file.Line();
    if (!(i > h && mWorkspace::IsCommentedRow(book, sheet, i, false))) file.Line(line);
    if (i == 1 && info.HeadLines.size() > 1) file.Line(info.HeadLines[1]);
  }
  if (!info.NoteLines.empty()) {
    file.Line();
    file.Line();
    for (const auto& note : info.NoteLines) file.Line(note);
  }
  if (ownFile) file.Close();
}

namespace {

enum class TreeSelection { Checked, All };

void printTree(frmPelmora& win, const PrintContext& context, TreeSelection selection) {
  PrintFile file;
  file.Open(PrintFilePath(context));
  file.Line(GetPrintTitle(context));
  file.Line();
  file.Line(kRuleLine);
  file.Line();
  std::int32_t lastLoadCase = 0;
  Workbook* book = nullptr;
  Workbook printBook;
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
    const TreeNode& node = win.tvTables.Item(k);
    // Top nodes of the tree have no parent and are not looked up as tables.
    if (!node.Parent()) continue;
    if (selection == TreeSelection::Checked && !node.Checked) continue;
    // Tag 0 stands for the general workbook, and n from 1 up for load case n, held at position n -
    // 1, so tag 3 reads bvLCTbls[2]. The heading is written when the number differs from the last
    // load case. A number beyond the last workbook sets book to null, and its tables are skipped.
    const auto n = static_cast<std::int32_t>(node.TagValue());
    if (n == 0) {
      book = &win.bvGenTbls;
    } else if (n != lastLoadCase) {
      file.Line(kRuleLine);
      file.Line(GetLoadCaseHeading(win, n));
      file.Line();
      lastLoadCase = n;
      book = n >= 1 && n <= static_cast<std::int32_t>(win.bvLCTbls.size()) ? &win.bvLCTbls[n - 1] : nullptr;
    }
    if (!book) continue;
    std::int16_t sheet = static_cast<std::int16_t>(FindTblInWBook(*book, node.Text));
    TblInfo info;
    if (GetPrjTblInfo(win, node.Text, info)) {
      PrintTable(*book, sheet, info, printBook, file, context);
      file.Line();
    }
  }
  file.Close();
}

// Runs a print-out; a failure is told and leaves no file that could pass for a complete one.
bool guarded(const PrintContext& context, Prompter& prompter, std::string_view procedure,
             const std::function<void()>& body) {
  try {
    // The PrintFile is local to the body, so unwinding has closed it before the handler deletes
    // the file. Platforms that refuse to delete an open file depend on this order.
    body();
    return true;
  } catch (const std::exception& e) {
    std::error_code ec;
    std::filesystem::remove(platform::ToPath(PrintFilePath(context)), ec);
    ShowStandardError(prompter, e, procedure, CodeUnit::Module, "Print");
    return false;
  }
}

std::string longDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char date[64], time[32];
  std::strftime(date, sizeof date, "%B %d, %Y", &local);
  // Minutes and seconds take two digits, the hour only as many as it needs: 9:05:07.
  std::snprintf(time, sizeof time, "%d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return std::string("on: ") + date + "  at: " + time;
}

}  // namespace

bool PrintCheckedTables(frmPelmora& win, const PrintContext& context, Prompter& prompter) {
  return guarded(context, prompter, "PrintCheckedTables",
                 [&] { printTree(win, context, TreeSelection::Checked); });
}

bool PrintAllTables(frmPelmora& win, const PrintContext& context, Prompter& prompter) {
  return guarded(context, prompter, "PrintAllTables", [&] { printTree(win, context, TreeSelection::All); });
}

bool PrintGeneralTables(frmPelmora& win, const PrintContext& context, Prompter& prompter) {
  return guarded(context, prompter, "PrintGeneralTables", [&] {
    PrintFile file;
    file.Open(PrintFilePath(context));
    file.Line(kRuleLine);
    file.Line(context.AppTitle + " v" + std::to_string(context.Major) + "." + std::to_string(context.Minor) + "." +
              std::to_string(context.Revision));
    file.Line();
    file.Line(longDate());
    file.Line();
    file.Line(kRuleLine);
    file.Line();
    file.Line(GetPrintTitle(context));
    file.Line();
    file.Line();
    Workbook printBook;
    for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
      const TreeNode& node = win.tvTables.Item(k);
      // The tick of a node plays no part here: a formula table is taken when it has a parent and
      // its tree image is not "grey".
      if (!node.Parent() || !CommonFunctions::isFormulaTable(node.Text) || node.Image == "grey") continue;
      std::int16_t sheet = static_cast<std::int16_t>(FindTblInWBook(win.bvGenTbls, node.Text));
      TblInfo info;
      if (GetPrjTblInfo(win, node.Text, info)) {
        PrintTable(win.bvGenTbls, sheet, info, printBook, file, context);
        file.Line();
      }
    }
    file.Close();
  });
}

}  // namespace Print
