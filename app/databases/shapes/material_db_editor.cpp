/*
 * Drives the editing of the shapes workbook: loads it, converts its dimensions in place between
 * inches and millimetres, adds, edits and deletes rows, and saves it whole. The cells hold numbers
 * in the units shown, and ImperialShown records which those are, so each conversion has to go
 * together with a change of that flag. Form_Load comes before Form_Activate, which applies the
 * project's units and reports whether the window is to close. The add and edit dialog is filled by
 * prepare and, once confirmed, read back into the active row by takeShape. ModifiedFlag gathers
 * the changes for the question in Cancel_Click.
 */
#include "material_db_editor.h"

#include "add_edit_shape.h"
#include "error_report.h"
#include "material_db_builder.h"
#include "material_db.h"
#include "prompter.h"
#include "vb_rules.h"
#include "workbook_find.h"

#include <algorithm>
#include <set>

namespace {
constexpr std::int32_t kFoundRowsBelowTop = 18;  // a found row lies at most so many rows below the top one
}  // namespace

frmMaterialDB::frmMaterialDB(Prompter& prompter, Clipboard& clipboard, std::string userAppDir, const ShapeArrays& tables,
                             MaterialDBWindows& windows)
    : prompter_(prompter), clipboard_(clipboard), userAppDir_(std::move(userAppDir)), tables_(tables), windows_(windows) {}

void frmMaterialDB::Form_Load() {
  ModifiedFlag = false;
  CloseOnActivate = false;
  SetUpTypeSheets();
  const std::int16_t loaded = LoadTypeSheets();
  modMaterialDB::TellLoadFailure(prompter_, loaded);
  // A failed load is only noted here; Form_Activate hands it on as its return value.
  CloseOnActivate = loaded != 0;
  // The sheets just read hold inches as the file does, so the state starts as imperial and a
  // metric project converts them at the activation.
  ImperialShown = true;
  optMetric = false;
}

void frmMaterialDB::SetUpTypeSheets() { modMaterialDB::SetUpShapeSheets(BookI, tables_.ShapeSheetNames); }

std::int16_t frmMaterialDB::LoadTypeSheets() {
  const std::int16_t loaded =
      modMaterialDB::LoadShapeSheets(userAppDir_, BookI, tables_.ShapeSheetNames, tables_.ShapeSheetOffsets, true);
  if (loaded == 0) pbMaterialTypes_Click(1);
  return loaded;
}

void frmMaterialDB::ShowRecordInRow(std::string_view us, std::string_view si, const std::array<float, 4>& dimensions) {
  modMaterialDB::MaterialDBRecord dims;
  dims.Height = dimensions[0];
  dims.Width = dimensions[1];
  dims.Thickness = dimensions[2];
  dims.FlangeThickness = dimensions[3];
  // The target is the active row of the current sheet, so a caller must have selected both.
  modMaterialDB::PutShapeRow(BookI, BookI.Row(), VB::Trim(us), VB::Trim(si), dims);
}

void frmMaterialDB::UnitsConversion(bool toMetric) {
  const std::int32_t current = BookI.Sheet();
  try {
    for (std::int32_t s = 1; s <= BookI.NumSheets(); ++s) {
      BookI.SetSheet(s);
      for (std::int32_t r = 1; r <= BookI.MaxRow(); ++r) {
        // A blank row is passed over: numbers written into it would make it count as used, and
        // cmdAdd_Click would no longer fill an empty sheet's row 1.
        if (modMaterialDB::IsRowEmpty(BookI, s, r)) continue;
        for (std::int32_t c = 3; c <= BookI.MaxCol() && c <= 6; ++c) {
          // The factors count from 0, so column 3 takes element 2. With a factor of 25.4, 10
          // becomes 254 on the way to metric, and 254 divided by it gives 10 again.
          const double f = VB::Val(tables_.ShapeColFactors[c - 1]);
          const double v = BookI.NumberRC(r, c);
          BookI.SetNumberRC(r, c, toMetric ? v * f : VB::Divide(v, f));
        }
      }
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "UnitsConversion", CodeUnit::Form, "frmMaterialDB");
  }
  // The loop has moved through the sheets; the one in view comes back even after a trapped error.
  BookI.SetSheet(current);
}

std::array<std::string, 6> frmMaterialDB::SetColumnHeadings() const {
  std::array<std::string, 6> headings;
  const auto& units = ImperialShown ? tables_.ShapeColUnitsI : tables_.ShapeColUnitsM;
  for (int i = 0; i < 6; ++i) headings[i] = tables_.ShapeColTitles[i] + units[i];
  return headings;
}

void frmMaterialDB::pbMaterialTypes_Click(std::int16_t index) {
  if (index < 1 || index > 8) return;
  SelectedTypeIndex = index;
  if (const std::int32_t sheet = SheetOfPicture(tables_, index)) BookI.SetSheet(sheet);
}

bool frmMaterialDB::Form_Activate(const std::string* projectUnits) {
  if (projectUnits) {
    // Any text other than "M" counts as imperial; without a project the units shown stay.
    const bool metric = *projectUnits == "M";
    if (metric != optMetric) optUnit_Click(metric ? 0 : 1);
  }
  return CloseOnActivate;
}

void frmMaterialDB::optUnit_Click(std::int16_t index) {
  const bool metric = index == 0;
  optMetric = metric;
  // The sheets already hold the units asked for, and converting again would apply the factor to
  // the dimensions twice.
  if (ImperialShown == !metric) return;
  ImperialShown = !metric;
  UnitsConversion(metric);
}

void frmMaterialDB::prepare(dlgAddEditMaterialDB& dlg, bool edit) {
  dlg.statusAddEdit = edit ? 2 : 1;
  dlg.Caption = edit ? "Edit Current Shape" : "Add New Shape";
  dlg.OKCaption = edit ? "Save" : "Add";
  dlg.picShape = SelectedTypeIndex;
  if (!edit) {
    dlg.txtHeight = dlg.txtWidth = dlg.txtThickness = dlg.txtFlange = "0";
    return;
  }
  const std::int32_t r = BookI.Row();
  dlg.txtImpName = BookI.TextRC(r, 1);
  dlg.txtMetName = BookI.TextRC(r, 2);
  std::string* boxes[] = {&dlg.txtHeight, &dlg.txtWidth, &dlg.txtThickness, &dlg.txtFlange};
  // Box k takes column 3 + k, so the dialog shows the dimensions in the units of the sheet.
  for (int k = 0; k < 4; ++k) *boxes[k] = VB::CStr(BookI.NumberRC(r, 3 + k));
}

void frmMaterialDB::takeShape(const dlgAddEditMaterialDB& dlg) {
  const std::array<float, 4> dims = {VB::CSng(VB::Val(dlg.txtHeight)), VB::CSng(VB::Val(dlg.txtWidth)),
                                     VB::CSng(VB::Val(dlg.txtThickness)), VB::CSng(VB::Val(dlg.txtFlange))};
  // The names are cut to 20 characters, the size of the record's name fields. The dimensions go in
  // as typed, in the units shown.
  ShowRecordInRow(VB::Left(dlg.txtImpName, 20), VB::Left(dlg.txtMetName, 20), dims);
  ModifiedFlag = true;
}

void frmMaterialDB::cmdAdd_Click() {
  dlgAddEditMaterialDB dlg(prompter_, BookI);
  prepare(dlg, false);
  windows_.ShowAddEdit(dlg);
  // A Tag of 1 is the dialog's confirmation; with anything else the workbook is left untouched.
  if (VB::Val(dlg.Tag) != 1) return;
  const std::int32_t sheet = BookI.Sheet();
  std::int32_t row = 1;
  // A type without shapes still has one blank row, so its first shape goes into row 1. On a sheet
  // of 12 rows the new shape goes into row 13.
  if (BookI.MaxRow() != 1 || !modMaterialDB::IsRowEmpty(BookI, sheet, 1)) {
    row = BookI.MaxRow() + 1;
    BookI.SetMaxRow(row);
  }
  BookI.SetSheet(sheet);
  BookI.SetRow(row);
  takeShape(dlg);
}

void frmMaterialDB::cmdEdit_Click() {
  dlgAddEditMaterialDB dlg(prompter_, BookI);
  prepare(dlg, true);
  windows_.ShowAddEdit(dlg);
  if (VB::Val(dlg.Tag) == 1) takeShape(dlg);
}

void frmMaterialDB::cmdDelete_Click() {
  const std::int32_t ranges = BookI.SelectionCount();
  if (ranges < 1) return;
  if (prompter_.ask("Are you sure you want to delete the selected rows?", PromptButtons::YesNo, PromptIcon::Question,
                    "Confirmation") != PromptAnswer::Yes)
    return;
  // Ranges may overlap, and the set holds each row once: 2 to 4 and 4 to 5 give 2, 3, 4, 5. All
  // ranges are read before the loop below replaces the selection.
  std::set<std::int32_t> rows;
  for (std::int32_t k = 1; k <= ranges; ++k) {
    const CellRange r = BookI.GetSelection(k);
    for (std::int32_t row = std::min(r.Row1, r.Row2); row <= std::max(r.Row1, r.Row2); ++row) rows.insert(row);
  }
  const std::int32_t last = BookI.MaxRow();
  std::int32_t gone = 0;
  // From the bottom up, so that the rows still to go keep their numbers.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // A selection may run past the last row; such rows are neither deleted nor counted.
    if (*it > last) continue;
    BookI.SetSelection(*it, 1, *it, BookI.MaxCol());
    BookI.DeleteRows();
    ++gone;
  }
  // Ten rows less three leave 7; with all ten deleted the sheet still keeps one row.
  BookI.SetMaxRow(std::max(1, last - gone));
  BookI.SetSelection(1, 1, 1, 1);
  ModifiedFlag = true;
}

bool frmMaterialDB::cmdSave_Click() {
  const std::int32_t sheet = BookI.Sheet();
  // The file holds inches, so a metric view is turned to imperial before the write. Turning it
  // back stands outside the try and so also follows a failed save.
  const bool switched = optMetric;
  bool saved = false;
  try {
    if (switched) optUnit_Click(1);
    saved = modMaterialDB::SaveMaterialDB(prompter_, userAppDir_, BookI, tables_.ShapeSheetNames,
                                          tables_.ShapeSheetOffsets) == 0;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "cmdSave_Click", CodeUnit::Form, "frmMaterialDB");
  }
  if (switched) optUnit_Click(0);
  BookI.SetSheet(sheet);
  // A failed save keeps the changes marked: the old file is still the one on disk.
  if (saved) ModifiedFlag = false;
  return saved;
}

void frmMaterialDB::Cancel_Click() {
  if (ModifiedFlag && prompter_.ask("Would you like to save the changes you made?", PromptButtons::YesNo,
                                    PromptIcon::Question, "Confirmation") == PromptAnswer::Yes)
    cmdSave_Click();
}

frmFindMaterialDB::frmFindMaterialDB(Prompter& prompter, frmMaterialDB& owner)
    : FindDlg(prompter, &owner), owner_(owner) {}

void frmFindMaterialDB::cmdFind_Click() { FindNextInGrid(owner_.BookI, true); }

void frmMaterialDB::cmdFind_Click() {
  frmFindMaterialDB find(prompter_, *this);
  windows_.ShowFind(find);
}

void frmMaterialDB::Command1_Click() {
  // The builder reads the database from disk into a workbook of its own, so changes not yet saved
  // in the editor do not appear there.
  dlgCreateMaterialDBDirectly builder(prompter_, clipboard_, userAppDir_, tables_);
  builder.Form_Load();
  windows_.ShowBuilder(builder);
}

void frmMaterialDB::FindFound(std::int32_t row, std::int32_t col, std::int32_t pFound) {
  // Only a pFound of 1 moves the view to the cell.
  if (pFound == 1) ShowFoundCell(BookI, row, col, kFoundRowsBelowTop);
}

void frmMaterialDB::FindReplace(std::string&, std::int32_t, std::int32_t, std::int16_t& action, std::int32_t) {
  action = kRefuseReplacement;
}
