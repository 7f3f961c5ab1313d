#include "print_to_editor.h"

#include "autosave_files.h"
#include "file_system.h"
#include "file_test.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "text_editor.h"
#include "vb_rules.h"

#include <exception>

void dlgPrintToTxtEditor::Form_Load(std::string_view TextEditorPath) {
  txtFileName = VB::Trim(TextEditorPath);
  txtFileNameSelected = true;
  Tag = "0";
  Hidden = false;
}

void dlgPrintToTxtEditor::cmdBrowse_Click() {
  const auto picked = prompter_.openFile("Open", "");
  if (picked && !picked->empty()) txtFileName = *picked;
}

void dlgPrintToTxtEditor::OKButton_Click() {
  Tag = "1";
  Hidden = true;
}

void dlgPrintToTxtEditor::CancelButton_Click() {
  Tag = "0";
  Hidden = true;
}

bool dlgPrintToTxtEditor::Form_KeyPress(int keyAscii) {
  if (keyAscii != kEscape) return false;
  CancelButton_Click();
  return true;
}

std::optional<std::string> dlgPrintToTxtEditor::Form_Unload() const {
  if (!Confirmed()) return std::nullopt;
  return VB::Trim(txtFileName);
}

namespace frmMainProjects {

std::string PrintPrjFile(std::string_view UserAppDir) {
  return platform::FromPath(platform::ToPath(UserAppDir) / "PrintPrj.txt");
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

namespace {

// A print-out written whole is opened in the editor; one that failed is not, and nothing is said.
template <typename Write>
void printAndOpen(Prompter& prompter, PrintServices& print, std::string_view UserAppDir, Write&& write) {
  try {
    if (write()) OpenInTextEditor(prompter, print.TextEditorPath(), PrintPrjFile(UserAppDir));
  } catch (const std::exception&) {
  }
}

}  // namespace

void PrintAllTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                            frmPelmora& win) {
  printAndOpen(prompter, print, UserAppDir, [&] { return print.PrintAllTables(win); });
}

void PrintCheckedTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                                frmPelmora& win) {
  printAndOpen(prompter, print, UserAppDir, [&] { return print.PrintCheckedTables(win); });
}

void PrintCurrentTableToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                               frmPelmora& win) {
  printAndOpen(prompter, print, UserAppDir, [&] {
    AutoSave::DeleteFileIfExists(PrintPrjFile(UserAppDir));
    const TreeNode* node = win.tvTables.SelectedItem();
    const double loadCase = node ? node->TagValue() : 0;
    const bool mainPane = win.LastClicked == 1;
    const bool ofLoadCase = loadCase > 0;
    if (ofLoadCase && loadCase > static_cast<double>(win.bvLCTbls.size())) return false;
    Workbook& grid = ofLoadCase ? (mainPane ? win.bkLCTbls : win.bkLCSplit)
                                : (mainPane ? win.bkGenTbls : win.bkGenSplit);
    Workbook& book = ofLoadCase ? win.bvLCTbls[static_cast<std::size_t>(loadCase) - 1] : win.bvGenTbls;
    const std::int32_t sheet = grid.Sheet();
    book.SetSheet(sheet);
    const std::string title = General::GetTitleFromSheetName(grid.SheetName(sheet));
    TblInfo info;
    if (!print.GetPrjTblInfo(win, title, info)) {
      prompter.tell("Nothing was printed: the table \"" + title + "\" has no print layout.", {},
                    PromptIcon::Information);
      return false;
    }
    return print.PrintTable(win, book, sheet, info);
  });
}

}  // namespace frmMainProjects
