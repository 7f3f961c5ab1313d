// The Print command: tables of a project window written as plain text into "PrintPrj.txt" of the
// user application folder and opened in the text editor, for one of three ranges.
#pragma once

#include "modal_result.h"
#include "prompter.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class frmPelmora;

// The range options of the print dialog.
enum class PrintRange { AllTables = 1, SelectedTables = 2, CurrentTable = 3 };

// "Print": the text editor to open the print-out with, and the range of tables to print.
class dlgPrintToTxtEditor : public ModalResult {
public:
  explicit dlgPrintToTxtEditor(Prompter& prompter) : prompter_(prompter) {}

  const std::string Caption = "Print";
  const std::string lblEditor = "Choose the editor:";
  std::string txtFileName;
  bool txtFileNameSelected = false;  // all of its text selected, as the dialog opens
  PrintRange optrange = PrintRange::AllTables;

  // The editor setting, trimmed, all selected; Tag "0".
  void Form_Load(std::string_view TextEditorPath);
  // A program picked in the Open dialog replaces the box's text; a cancel leaves it.
  void cmdBrowse_Click();
  void OKButton_Click();
  void CancelButton_Click();
  // Keys reach the form first: Esc runs Cancel and is swallowed (true).
  static constexpr int kEscape = 27;
  bool Form_KeyPress(int keyAscii);
  // The editor setting to store as the dialog goes: the box's trimmed text after OK only.
  std::optional<std::string> Form_Unload() const;

private:
  Prompter& prompter_;
};

// What the Print command needs of the print dialog, the text editor setting and the print-out
// module that writes the tables; the main window wires them.
class PrintServices {
public:
  virtual ~PrintServices() = default;
  // The print dialog, shown modally with "All Tables" chosen: the range after OK, the dialog having
  // stored its editor as the text editor setting; nothing after Cancel.
  virtual std::optional<PrintRange> AskPrintRange() = 0;
  // The text editor setting TextEditorPath (empty: the desktop's default application).
  virtual std::string TextEditorPath() const = 0;
  // The print-out of every table of the tree, or of the checked ones, into a new print-out file
  // under its title line; false when it was not written whole.
  virtual bool PrintAllTables(frmPelmora& win) = 0;
  virtual bool PrintCheckedTables(frmPelmora& win) = 0;
  // The table record of a title in the project's catalogue; false when it has none.
  virtual bool GetPrjTblInfo(const frmPelmora& win, std::string_view title, TblInfo& info) = 0;
  // One sheet written into a new print-out file, without a title line; false when not written.
  virtual bool PrintTable(frmPelmora& win, Workbook& book, std::int32_t sheet, const TblInfo& info) = 0;
};

namespace frmMainProjects {

// The print-out file "PrintPrj.txt" of the user application folder.
std::string PrintPrjFile(std::string_view UserAppDir);

// The dialog's range printed and opened in the editor; a cancelled dialog prints nothing.
void PrintTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                         frmPelmora& win);

// The three ranges. Each ends quietly when the print-out was not written, and then opens nothing.
void PrintAllTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                            frmPelmora& win);
void PrintCheckedTablesToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                                frmPelmora& win);
// The table shown in the grid of the pane used last: the old print-out goes first, and a title
// that is not in the project's catalogue leaves none and is told.
void PrintCurrentTableToEditor(Prompter& prompter, PrintServices& print, std::string_view UserAppDir,
                               frmPelmora& win);

}  // namespace frmMainProjects
