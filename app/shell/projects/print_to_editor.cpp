#include "print_to_editor.h"

#include "autosave_files.h"
#include "file_system.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "text_editor.h"

#include <exception>

namespace frmMain {

std::string PrintPrjFile(std::string_view UserAppDir) {
  return (platform::ToPath(UserAppDir) / "PrintPrj.txt").string();
}

void PrintTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                         frmPelmora& win) {
  const auto range = print.AskPrintRange();
  if (!range) return;
  switch (*range) {
    case PrintRange::AllTables: PrintAllTablesToEditor(prompter, print, UserAppDir, win); break;
    case PrintRange::SelectedTables: PrintCheckedTablesToEditor(prompter, print, UserAppDir, win); break;
    case PrintRange::CurrentTable: PrintCurrentTableToEditor(prompter, print, UserAppDir, win); break;
  }
}

void PrintAllTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                            frmPelmora& win) {
  try {
    if (print.PrintAllTables(win)) OpenInTextEditor(prompter, print.TextEditorPath(), PrintPrjFile(UserAppDir));
  } catch (const std::exception&) {
  }
}

void PrintCheckedTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                                frmPelmora& win) {
  try {
    if (print.PrintCheckedTables(win))
      OpenInTextEditor(prompter, print.TextEditorPath(), PrintPrjFile(UserAppDir));
  } catch (const std::exception&) {
  }
}

void PrintCurrentTableToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                               frmPelmora& win) {
  try {
    const std::string file = PrintPrjFile(UserAppDir);
    AutoSave::DeleteFileIfExists(file);
    const TreeNode* node = win.tvTables.SelectedItem();
    const double loadCase = node ? node->TagValue() : 0;
    const bool mainPane = win.LastClicked == 1;
    const bool ofLoadCase = loadCase > 0;
    Workbook& grid = ofLoadCase ? (mainPane ? win.bkLCTbls : win.bkLCSplit)
                                : (mainPane ? win.bkGenTbls : win.bkGenSplit);
    if (ofLoadCase && loadCase > static_cast<double>(win.bvLCTbls.size())) return;
    Workbook& book = ofLoadCase ? win.bvLCTbls.at(static_cast<std::size_t>(loadCase) - 1) : win.bvGenTbls;
    const std::int32_t sheet = grid.Sheet();
    book.SetSheet(sheet);
    const std::string title = General::GetTitleFromSheetName(grid.SheetName(sheet));
    TblInfo info;
    if (!print.GetPrjTblInfo(win, title, info)) return;
    if (print.PrintTable(win, book, sheet, info)) OpenInTextEditor(prompter, print.TextEditorPath(), file);
  } catch (const std::exception&) {
  }
}

}  // namespace frmMain
