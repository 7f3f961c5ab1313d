/*
 * Handles a form of text fields and four grids: sizes the grids, names their columns, copies,
 * pastes and deletes in the grid of the current tab, and notes changes for the question on exit.
 * Form_Load sets loading_ and Form_Activate clears it after loadExistingOTN, so field changes in
 * between do not count as the user's. Semicolons are removed from key presses, pasted grid text
 * and finished cell edits, since one would split a value in the file.
 */
#include "otn_editor.h"

#include "clip_text.h"
#include "clipboard.h"
#include "prompter.h"
#include "standard_error.h"

#include <algorithm>

namespace {

constexpr int kCtrl = 2;
constexpr int kKeyC = 67, kKeyV = 86;

// Rows and columns of a grid, and the cell selected after the set-up.
void SetUpOtnGrid(Workbook& grid, std::int32_t cols, std::int32_t rows) {
  grid.SetMaxRow(rows);
  grid.SetMaxCol(cols);
  grid.SetSelection(1, 1, 1, 1);
}

// A handler's failure as the standard message of its procedure; the editor stays open.
template <class Body>
void TrappedOtn(Prompter& prompter, std::string_view procedure, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), procedure, CodeUnit::Form, "frmOTN"));
  }
}

std::string WithoutSemicolons(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ';'), text.end());
  return text;
}

}  // namespace

frmOTN::frmOTN(Prompter& prompter, Clipboard& clipboard, std::string curWorkSpace)
    : prompter_(prompter), clipboard_(clipboard), curWorkSpace_(std::move(curWorkSpace)) {}

void frmOTN::Form_Load() {
  loading_ = true;
  changed_ = false;
  SetUpOtnGrid(F1Bolts, 3, 50);
  SetUpOtnGrid(F1Antenna, 4, 50);
  SetUpOtnGrid(F1Notes, 1, 20);
  SetUpOtnGrid(F1Custom, 3, 50);
  Tab = 0;
}

void frmOTN::Form_Activate() {
  loadExistingOTN();
  copyPaste_ = false;
  loading_ = false;
}

std::vector<frmOTN::ColumnHeading> frmOTN::ColumnHeadings(const Workbook& grid) const {
  const std::string unit = prjUnits == "M" ? " (m)" : " (ft)";
  const ColumnHeading bottom{"Bottom Elevation" + unit, 1.5}, top{"Top Elevation" + unit, 1.5};
  // A grid is recognised by its address, so the form's own workbook must be passed; a copy would
  // get the headings of the custom grid.
  if (&grid == &F1Bolts) return {bottom, top, {"Size of Bolt", 3}};
  if (&grid == &F1Antenna)
    return {{"Antenna NO.", 1.2}, {"Elevation", 1.5}, {"Type of Antenna", 1.2}, {"Type of Tansmission Line", 1.2}};
  if (&grid == &F1Notes) return {{"Notes", 0}};
  return {bottom, top, {"Comment", 3.5}};
}

void frmOTN::cmdExit_Click() {
  if (changed_ && prompter_.ask("Would you like to save the changes you made?", PromptButtons::YesNo,
                                PromptIcon::Question, "Confirmation") == PromptAnswer::Yes)
    cmdSave_Click();
}

void frmOTN::txtPI_Change(std::size_t index, std::string text) {
  txtPI.at(index) = std::move(text);
  if (!loading_) changed_ = true;
}

void frmOTN::txtMS_Change(std::size_t index, std::string text) {
  txtMS.at(index) = std::move(text);
  if (!loading_) changed_ = true;
}

void frmOTN::txtName_Change(std::string text) {
  txtName = std::move(text);
  if (!loading_) changed_ = true;
}

void frmOTN::FieldKeyPress(std::int16_t& keyAscii) {
  if (keyAscii == ';') keyAscii = 0;
}

void frmOTN::SSTab1_Click(std::int16_t tab) { Tab = tab; }

Workbook* frmOTN::TabGrid() {
  switch (Tab) {
    case kBoltsTab: return &F1Bolts;
    case kAntennasTab: return &F1Antenna;
    case kNotesTab: return &F1Notes;
    case kCustomTab: return &F1Custom;
    // For a tab without a grid the copy, paste and delete commands do nothing.
    default: return nullptr;
  }
}

void frmOTN::KeyDown(int& keyCode, int shift) {
  TrappedOtn(prompter_, "KeyDown", [&] {
    // Cleared at every key, so the flag lasts only from a handled Ctrl+C or Ctrl+V until the next
    // key or double click.
    copyPaste_ = false;
    // The comparison is exact: Ctrl held together with Shift or Alt is not taken as a shortcut.
    if (shift != kCtrl || (keyCode != kKeyC && keyCode != kKeyV) || !TabGrid()) return;
    if (keyCode == kKeyC) mnuCopy_Click();
    else mnuPaste_Click();
    // Set only after the command has run, so one that throws leaves edits allowed. The zeroed key
    // code marks the key as used up.
    copyPaste_ = true;
    keyCode = 0;
  });
}

void frmOTN::mnuCopy_Click() {
  Workbook* grid = TabGrid();
  if (!grid || grid->SelectionCount() == 0) return;
  // Only the first selected range is copied, cut to the grid: rows 1 to 100 on a grid of 50 give
  // 50.
  CellRange block = grid->GetSelection(1);
  block.Row2 = std::min(block.Row2, grid->MaxRow());
  block.Col2 = std::min(block.Col2, grid->MaxCol());
  clipboard_.SetText(BlockClipText(*grid, block));
}

void frmOTN::mnuPaste_Click() {
  Workbook* grid = TabGrid();
  if (!grid) return;
  // Kept as text, as typed entries are; a ";" would split the value in the file.
  if (PasteClipText(*grid, grid->Row(), grid->Col(), WithoutSemicolons(clipboard_.Text()), true) > 0) changed_ = true;
}

void frmOTN::mnuDelete_Click() {
  if (Workbook* grid = TabGrid()) deleteRow(*grid);
}

void frmOTN::deleteRow(Workbook& grid) {
  TrappedOtn(prompter_, "deleteRow", [&] {
    if (grid.SelectionCount() < 1) return;
    if (prompter_.ask("Are you sure you want to delete the selected rows?", PromptButtons::YesNo, PromptIcon::Question,
                      "Confirmation") != PromptAnswer::Yes)
      return;
    // The deletion works on the grid's own selection, and changed_ is set only once it has gone
    // through.
    grid.DeleteRows();
    grid.Repaint();
    changed_ = true;
  });
}

// A double click is a plain wish to edit, so it lifts the refusal a preceding copy or paste left
// for BookStartEdit.
void frmOTN::BookDblClick() { copyPaste_ = false; }

void frmOTN::BookStartEdit(std::string& text, bool& cancel) {
  if (copyPaste_) {
    cancel = true;
    return;
  }
  // The leading apostrophe is only the text mark that BookEndEdit adds, so it is hidden while the
  // cell is edited.
  if (!text.empty() && text.front() == '\'') text.erase(0, 1);
}

void frmOTN::BookEndEdit(Workbook& grid, std::string& text) {
  // Semicolons go before the comparison: "a;b" typed over "ab" is no change.
  text = WithoutSemicolons(std::move(text));
  if (text != grid.TextRC(grid.Row(), grid.Col())) changed_ = true;
  // The apostrophe keeps the entry as text, so 007 does not become 7; an empty entry gets none and
  // the cell stays blank.
  if (!text.empty()) text.insert(0, 1, '\'');
}
