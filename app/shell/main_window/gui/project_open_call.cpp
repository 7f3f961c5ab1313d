/*
 * Passes the main window's open, load-case, tower-type and print commands on to the procedures in
 * frmMainProjects. Opening and adding a load case first gather their loose arguments into a
 * MainWindowProjects, while the tower-type conversion is handed one ready made. Printing instead
 * goes through a services object, which the print procedure calls back for the range dialog, the
 * editor path and the print-outs. Nothing is kept between calls.
 */
#include "project_open_call.h"

#include "print_out.h"
#include "print_to_editor.h"
#include "print_to_editor_view.h"
#include "project_opening.h"
#include "project_table_info.h"
#include "tower_type_conversion.h"
#include "grid_edit_commands.h"

void OpenPrjOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                         ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                         bool NewPrj, const std::string& path, std::int32_t PrjType) {
  // The members are filled by position, so this order has to follow the struct's. The bundle lasts
  // just for the call.
  MainWindowProjects projects{prompter, catalogue, open, host, EditionMode, CurWorkSpace};
  frmMainProjects::OpenPrj(projects, NewPrj, path, PrjType);
}

bool AddLoadCaseOfMainWindow(Prompter& prompter, ProgramCatalogue& catalogue, OpenPrjWindows& open,
                             ProjectWindowOpener& host, std::int16_t EditionMode, const std::string& CurWorkSpace,
                             frmPelmora& win) {
  MainWindowProjects projects{prompter, catalogue, open, host, EditionMode, CurWorkSpace};
  return frmMainProjects::AddLoadCase(projects, win);
}

void ConvertTowerTypeOfMainWindow(MainWindowProjects& projects, frmPelmora& win) {
  frmMainProjects::ConvertTowerType(projects, win);
}

namespace {

// The print command's dialog, setting and print-out, as the program has them.
class ProgramPrintServices : public PrintServices {
public:
  // Apart from the owner pointer, everything is held by reference and must outlive the object. A
  // path written through editor_ lands in the caller's own string, and TextEditorPath() then
  // returns it.
  ProgramPrintServices(QWidget* owner, Prompter& prompter, std::string& TextEditorPath, const Print::PrintContext& context)
      : owner_(owner), prompter_(prompter), editor_(TextEditorPath), context_(context) {}

  std::optional<PrintRange> AskPrintRange() override { return frmMainProjects::RunPrintToTxtEditor(owner_, prompter_, editor_); }
  std::string TextEditorPath() const override { return editor_; }
  bool PrintAllTables(frmPelmora& win) override { return Print::PrintAllTables(win, context_, prompter_); }
  bool PrintCheckedTables(frmPelmora& win) override { return Print::PrintCheckedTables(win, context_, prompter_); }
  bool GetPrjTblInfo(const frmPelmora& win, std::string_view title, TblInfo& info) override {
    return Print::GetPrjTblInfo(win, title, info);
  }
  // The window is not needed, since the book and sheet name the table. File and print workbook are
  // new for each call, so nothing carries over from one table to the next.
  bool PrintTable(frmPelmora&, Workbook& book, std::int32_t sheet, const TblInfo& info) override {
    try {
      Print::PrintFile file;
      Workbook printBook;
      // The print-out takes a 16-bit sheet number, so the sheet must not exceed 32767.
      auto at = static_cast<std::int16_t>(sheet);
      Print::PrintTable(book, at, info, printBook, file, context_);
      return true;
    } catch (const std::exception& e) {
      // A standard exception ends here as a message and false, so the calling procedure sees a
      // failed table instead of an exception.
      prompter_.tell(ProcedureErrorText("PrintTable", e));
      return false;
    }
  }

private:
  QWidget* owner_;
  Prompter& prompter_;
  std::string& editor_;
  const Print::PrintContext& context_;
};

}  // namespace

void PrintTablesOfMainWindow(QWidget* owner, Prompter& prompter, std::string& TextEditorPath,
                             const Print::PrintContext& context, frmPelmora& win) {
  ProgramPrintServices print(owner, prompter, TextEditorPath, context);
  frmMainProjects::PrintTablesToEditor(prompter, print, context.UserAppDir, win);
}
