// The data editor's row commands, its column headings and units, and its small key filters.
#include "panel_antenna_da.h"

#include "antenna_units.h"
#include "form_errors.h"
#include "id_lookups.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <algorithm>

namespace {

constexpr std::string_view kRowsForm = "frmPanelAntennaDA";
constexpr std::int16_t kUnitWeightDecimals = 3;

// A column is a length, a section size or neither, and MetricColumnFactor tests length first.
// Neither means the value has no unit to convert.
struct ColumnHeading {
  std::string_view word;
  bool length;  // in feet or metres; else a section size (inches or millimetres) or a plain value
  bool section;
};
// The order is that of the grid columns, with column c at index c - 1. Moving an entry changes
// both the heading and the unit factor of its column.
constexpr std::array<ColumnHeading, 10> kHeadings = {{{"Elevation", true, false},
                                                      {"Shape", false, false},
                                                      {"v", false, true},
                                                      {"h", false, true},
                                                      {"t", false, true},
                                                      {"Length", true, false},
                                                      {"Distance", true, false},
                                                      {"Azimuth", false, false},
                                                      {"Horizontal", false, false},
                                                      {"Vertical", false, false}}};

}  // namespace

// Gives the factor from feet or inches to the metric unit of a column: column 1 converts feet to
// metres, column 4 inches to millimetres, and column 8 gives 1, as does a column outside the
// table.
float MetricColumnFactor(std::int32_t col) {
  if (col < 1 || col > static_cast<std::int32_t>(kHeadings.size())) return 1;
  const ColumnHeading& h = kHeadings[col - 1];
  return static_cast<float>(h.length ? kFeetToMetres : h.section ? kInchesToMillimetres : 1.0);
}

// Sets the factors and captions from dispUnits, where any value but "M" means feet and inches. A
// shown value is the stored one times its factor, so memberLine divides by the same unitFactor
// when saving.
void frmPanelAntennaDA::setHeaderTitles() {
  TrappedInForm(prompter_, "setHeaderTitles", kRowsForm, [&] {
    const bool metric = dispUnits == "M";
    for (std::int32_t c = 1; c <= kAntennaCols; ++c) unitFactor[c] = metric ? MetricColumnFactor(c) : 1.0f;
    unitWeightFactor = metric ? static_cast<float>(kPcfToKgPerM3) : 1.0f;
    lblUW = metric ? "(kg/m3)" : "(pcf)";
    lblMat = metric ? "Material (mm)" : "Material (in)";
    lblDrawUnits = metric ? "(m)" : "(ft)";
    locationCaptionsShown = true;
    for (std::int32_t c = 1; c <= kAntennaCols; ++c) {
      const ColumnHeading& h = kHeadings[c - 1];
      columnHeadings[c - 1] = std::string(h.word) + (h.length ? (metric ? "(m)" : "(ft)") : "");
    }
    // These two columns have no entry in kHeadings, so their titles are set apart from the loop.
    columnHeadings[kTypeCol - 1] = "Type";
    columnHeadings[kIdCol - 1] = "ID";
  });
}

void frmPanelAntennaDA::optunits_Click(int Index) {
  optunits = Index != 0 ? 1 : 0;
  // dispUnits must be set before setHeaderTitles, which reads it.
  dispUnits = Index != 0 ? "M" : "I";
  setHeaderTitles();
}

// Copies or inserts a row relative to the current one, after making sure that the last row is
// empty. As the current row is filled, it then lies above the last one, so r + 1 exists and a
// shift down by one pushes no filled row past the end.
void frmPanelAntennaDA::rowOperation(int mode) {
  TrappedInForm(prompter_, "rowOperation", kRowsForm, [&] {
    const std::int32_t r = F1Book.Row(), c = F1Book.Col(), cols = F1Book.MaxCol();
    if (isEmptyRow(r)) {
      prompter_.tell("Empty Row", {}, PromptIcon::None);
      focusGrid();
      return;
    }
    if (!isEmptyRow(F1Book.MaxRow())) F1AddNewLine();
    const std::int32_t last = F1Book.MaxRow();
    switch (mode) {
      case CopyInsert:
        // With r = 2 and last = 6, rows 3 to 6 move down by one, and row 3 then takes the copy of
        // row 2. The move must come first or row 3 would be lost.
        F1Book.MoveRange(r + 1, 1, last, cols, 1, 0);
        copyRowCells(r, r + 1);
        break;
      case CopyAppend: copyRowCells(r, last); break;
      // Here the current row moves too, which leaves the blank row in its place.
      case InsertBlank: F1Book.MoveRange(r, 1, last, cols, 1, 0); break;
      default: break;  // the empty last row is there already
    }
    F1Book.SetSelection(r, c, r, c);
  });
}

// Copies cell by cell and stores numeric text as a number. isDataValid refuses a numeric column
// that holds text, so a plain text copy would block the save.
void frmPanelAntennaDA::copyRowCells(std::int32_t source, std::int32_t target) {
  for (std::int32_t col = 1; col <= F1Book.MaxCol(); ++col) {
    const std::string text = F1Book.TextRC(source, col);
    if (VB::IsNumeric(text)) F1Book.SetNumberRC(target, col, VB::CDbl(text));
    else F1Book.SetTextRC(target, col, text);
  }
}

void frmPanelAntennaDA::deleteSelectedRows() {
  const std::int32_t last = F1Book.MaxRow();
  std::vector<CellRange> ranges;
  for (std::int32_t k = 1; k <= F1Book.SelectionCount(); ++k) {
    CellRange s = F1Book.GetSelection(k);
    // Ranges are cut to the existing rows, since a selection can reach past them:
    // mnuEditDeleteAll_Click selects up to MaxRow + 1.
    s.Row1 = std::max(s.Row1, 1);
    s.Row2 = std::min(s.Row2, last);
    if (s.Row1 <= s.Row2) ranges.push_back(s);
  }
  if (ranges.empty()) return;
  // Rows of overlapping ranges go once: the count is of the rows deleted.
  std::vector<bool> gone(static_cast<std::size_t>(last) + 1, false);
  // DeleteRows works on the selection, so the cut ranges are selected again across all columns.
  F1Book.SetSelection(ranges[0].Row1, 1, ranges[0].Row2, F1Book.MaxCol());
  for (std::size_t k = 1; k < ranges.size(); ++k)
    F1Book.AddSelection(ranges[k].Row1, 1, ranges[k].Row2, F1Book.MaxCol());
  for (const CellRange& s : ranges) std::fill(gone.begin() + s.Row1, gone.begin() + s.Row2 + 1, true);
  // Of 10 rows, the ranges 2 to 4 and 4 to 6 mark rows 2 to 6, so 5 are counted and not 6, and the
  // grid ends with 5 rows.
  const auto deleted = static_cast<std::int32_t>(std::count(gone.begin(), gone.end(), true));
  F1Book.DeleteRows();
  F1Book.Repaint();
  if (last - deleted > 1) {
    F1Book.SetMaxRow(last - deleted);
  } else {
    // The grid keeps at least one row even when all are deleted, and the selection returns to it.
    F1Book.SetMaxRow(1);
    F1Book.SetSelection(1, F1Book.Col(), 1, F1Book.Col());
  }
}

void frmPanelAntennaDA::mnuEditdeleteRow_Click() {
  TrappedInForm(prompter_, "mnuEditdeleteRow_Click", kRowsForm, [&] {
    deleteSelectedRows();
    btnSyncDataToDraw_Click();
  });
}

void frmPanelAntennaDA::mnuEditDeleteAll_Click() {
  TrappedInForm(prompter_, "mnuEditDeleteAll_Click", kRowsForm, [&] {
    if (prompter_.ask("Delete the entire table?", PromptButtons::YesNo, PromptIcon::None, "Confirmation") !=
        PromptAnswer::Yes)
      return;
    F1Book.SetSelection(1, 1, F1Book.MaxRow() + 1, F1Book.MaxCol() + 1);
    mnuEditdeleteRow_Click();
    F1Book.SetSelection(1, 1, 1, 1);
  });
}

// A decimal point rules a text out, so "12.0" is no ID although it is numeric. The numeric test
// comes before CDbl, which needs a number, and error 91 is raised only for a text that could be an
// ID.
bool frmPanelAntennaDA::isCellMaterialID(std::string_view text) const {
  if (text.find('.') != std::string_view::npos || !VB::IsNumeric(text)) return false;
  if (!CurrForm) throw VB::Error(91);
  IdLookups lookups(*CurrForm);
  return lookups.IsMaterialID(VB::CLng(VB::CDbl(text)));
}

void frmPanelAntennaDA::txtAntWt_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const {
  modNumericTextBox::FilterNumericKey(box, KeyAscii, false, kUnitWeightDecimals);
}
