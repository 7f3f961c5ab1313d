// The project's tables as a fixed-width text file, PrintPrj.txt in the user application
// directory: every data field right-aligned in its column's width, comments after " //", hidden
// columns left out, load-case tables under their headings. The file is written anew each time.
#pragma once

#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

class frmPelmora;
class Prompter;

namespace Print {

constexpr std::string_view kPrintFileName = "PrintPrj.txt";
extern const std::string kRuleLine;  // 80 "="

// What a print-out needs beside the project window: where the file goes and the window's title
// box and caption.
struct PrintContext {
  std::string UserAppDir;
  std::string ProjectTitle;  // the project window's txtPrjTitle
  std::string Caption;       // the project window's caption
  // The inspection report's header: the application title and version.
  std::string AppTitle;
  int Major = 0, Minor = 0, Revision = 0;
};

std::string PrintFilePath(const PrintContext& context);

// The open print file; lines end in CR LF. A failed write is an error (75, path/file access).
class PrintFile {
public:
  bool IsOpen() const { return out_.is_open(); }
  // Deletes an existing file and opens it anew.
  void Open(const std::string& path);
  void Line(std::string_view text = {});
  void Close();

private:
  std::ofstream out_;
};

bool isHiddenCol(std::int32_t col, const TblInfo& info);
std::string GetPrintTitle(const PrintContext& context);
std::string GetLoadCaseHeading(const frmPelmora& win, std::int32_t loadCase);

// One table of a workbook: nothing for a sheet out of range. With the file not open, the routine
// opens the print file itself and closes it at its end. The copy goes to sheet 2 of printBook.
void PrintTable(Workbook& book, std::int16_t& sheet, const TblInfo& info, Workbook& printBook,
                PrintFile& file, const PrintContext& context);

// The tables of the table tree, the checked ones or all; the inspection formula tables with data.
// True when the whole file was written. A failure is reported with the standard message and the
// partial file is removed, so the caller opens no editor on it.
bool PrintCheckedTables(frmPelmora& win, const PrintContext& context, Prompter& prompter);
bool PrintAllTables(frmPelmora& win, const PrintContext& context, Prompter& prompter);
bool PrintGeneralTables(frmPelmora& win, const PrintContext& context, Prompter& prompter);

}  // namespace Print
