// The exposure combos of a load case's exposure tables, the remap of the exposure codes when a
// project leaves or enters the standard "U", and Apply, which copies a calculated resistance
// table over its input table.
#include "pelmora.h"

#include "error_report.h"
#include "find_tables.h"
#include "method_switches.h"
#include "row_commands.h"
#include "sheet_copies.h"
#include "load_case_workbooks.h"
#include "vb_rules.h"

#include <exception>
#include <string>

namespace {

// The load case of the table in the grid used last; above 800 it has no slot.
std::int16_t shownLoadCase(frmPelmora& win) {
  const std::int16_t n = ShownLoadCase(GridUsedLast(win));
  if (n < 0 || n > kMaxLoadCaseSlot) throw VB::Error(9);
  return n;
}

std::int32_t remapExposureCode(std::int32_t v, bool leavingU, bool enteringU) {
  if (leavingU) {
    if (v == 3 || v == 5 || v == 6) v = 0;
    else if (v == 4) v = 3;
    else if (v == 7) v = 4;
  }
  if (enteringU) {
    if (v == 3) v = 4;
    else if (v == 4) v = 7;
  }
  return v;
}

}  // namespace

void frmPelmora::cmbExpValue_Click(std::int16_t index) {
  try {
    cmbExpValueIndex = index;
    const std::int16_t n = shownLoadCase(*this);
    if (LCExpValue[n] != index) MarkProjectChanged();
    LCExpValue[n] = index;
  } catch (const std::exception& e) {
    ShowStandardError(prompter(), e, "cmbExpValue_Click", CodeUnit::Form, "frmPelmora");
  }
}

void frmPelmora::cmbExpType_Click(std::int16_t index) {
  try {
    const std::int16_t n = shownLoadCase(*this);
    if (index == LCExpFormulaType[n]) return;
    ChangeExpFormulaType(*this, LCExpFormulaType[n], index, n);
    MarkProjectChanged();
    // Standard "U" has no value kinds; the kind stays as it was.
    if (!cmbExpValueItems.empty()) cmbExpValue_Click(2);
  } catch (const std::exception& e) {
    ShowStandardError(prompter(), e, "cmbExpType_Click", CodeUnit::Form, "frmPelmora");
  }
}

void frmPelmora::AdjustExposureType(const std::string& NewStd, const std::string& OldStd) {
  const bool leavingU = OldStd == "U", enteringU = NewStd == "U";
  // The same standard on both sides keeps its codes; the two remaps do not undo each other.
  if (leavingU == enteringU) return;
  try {
    for (std::int32_t i = 1; i <= PrjNOfLC && static_cast<std::size_t>(i) <= bvLCTbls.size(); ++i) {
      Workbook& book = bvLCTbls[i - 1];
      const std::int32_t sheet = FindTblInWBook(book, "WIND LOADING");
      if (sheet <= 0) continue;
      book.SetSheet(sheet);
      const std::int32_t row = book.MaxRow();
      const std::int32_t v = static_cast<std::int32_t>(VB::Round(book.NumberRC(row, 6)));
      const std::int32_t code = remapExposureCode(v, leavingU, enteringU);
      if (code == v) continue;
      book.SetNumberRC(row, 6, code);
      MarkProjectChanged();
    }
  } catch (const std::exception&) {
    // The load cases done so far keep their new codes.
  }
}

void frmPelmora::cmdApply_Click() {
  try {
    // The table on screen: the grid shares the workbook object's sheets, not its active one.
    const std::int32_t source = bkGenTbls.Sheet();
    const std::string name = bkGenTbls.SheetName(source);
    std::string target;
    if (name == "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED") target = "FACTORED LEG AND FACE SHEAR RESISTANCE";
    else if (name == "FACTORED MEMBER RESISTANCES CALCULATED") target = "FACTORED MEMBER RESISTANCES";
    const std::int32_t sheet = FindTblInWBook(bvGenTbls, target);
    if (prompter().ask("The data in the original " + target + " table will be replaced." + "\r\n" +
                           "Would you like to continue?",
                       PromptButtons::OkCancel, PromptIcon::None) == PromptAnswer::Cancel)
      return;
    if (target.empty() || sheet <= 0) throw VB::Error(9);
    // A copy that fails half-way must not leave the input table half replaced.
    Workbook keep;
    keep.SetNumSheets(1);
    bvGenTbls.SetSheet(sheet);
    const bool kept = Print::CopySheetToBook(bvGenTbls, static_cast<std::int16_t>(sheet), keep, 1);
    bvGenTbls.SetSheet(source);
    if (kept && Print::AppendSheetToBook(bvGenTbls, static_cast<std::int16_t>(source), bvGenTbls,
                                         static_cast<std::int16_t>(sheet))) {
      MarkProjectChanged();
      prompter().tell("Data was successfully copied");
      return;
    }
    if (kept) {
      keep.SetSheet(1);
      Print::CopySheetToBook(keep, 1, bvGenTbls, static_cast<std::int16_t>(sheet));
    }
    prompter().tell("The data could not be copied to the " + target + " table.", {}, PromptIcon::Exclamation);
  } catch (const std::exception& e) {
    ShowStandardError(prompter(), e, "cmdApply_Click", CodeUnit::Form, "frmPelmora");
  }
}
