/*
 * Shows the members of the tower model in a grid, one member a row, and converts that grid between
 * centre point and end point positions. Form_Load sets up columns, units, scale and point
 * location; Form_Activate then reads the entry's type line and fills the rows, so the opener has
 * to set its inputs around these two calls. The model's positions are end points in memberUnits_,
 * while the grid holds what the user chose to see. Changes of selection, scale or data end in
 * btnSyncDataToDraw_Click, which brings the drawing into step.
 */
#include "panel_antenna_da.h"

#include "antenna_readers.h"
#include "form_errors.h"
#include "file_test.h"
#include "formula_rows.h"
#include "material_types.h"
#include "pelmora.h"
#include "plane_position.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

namespace {

constexpr std::string_view kEditorForm = "frmPanelAntennaDA";
constexpr int kTab = 9, kEnter = 13, kRight = 39, kDown = 40;
// Column widths in 1/256 of a digit's width.
// Wide enough for each column's heading in either unit system, bold as the current column's is.
constexpr std::array<std::int32_t, 12> kColumnWidths = {3840, 2048, 1536, 1536, 1536, 3072,
                                                         3584, 2304, 2816, 2304, 3840, 1280};

std::string EditorCleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

}  // namespace

// Going through text keeps binary noise out of the cell: 0.1 as a single widens directly to about
// 0.10000000149, but through CStr and Val it arrives as 0.1.
double SingleCellValue(float value) { return VB::Val(VB::CStr(value)); }

frmPanelAntennaDA::frmPanelAntennaDA(Prompter& prompter, TowerModel& model, AntennaEditorServices& services)
    : drawing(prompter, services.EditorCanvas()), prompter_(prompter), model_(model), services_(services),
      canvas_(services.EditorCanvas()) {
  unitFactor.fill(1);
  drawing.formName = std::string(kEditorForm);
}

bool frmPanelAntennaDA::isEmptyRow(std::int32_t row) const {
  return FormulaSheet::IsEmptyRow(F1Book, F1Book.Sheet(), row);
}

float frmPanelAntennaDA::cellSingle(std::int32_t row, std::int32_t col) const {
  return VB::CSng(F1Book.NumberRC(row, col));
}

void frmPanelAntennaDA::setCellSingle(std::int32_t row, std::int32_t col, float value) {
  F1Book.SetNumberRC(row, col, SingleCellValue(value));
}

// Reads dbType, CurrForm and scaledraw, so the opener sets them beforehand. It resets isSetBtnOn,
// isOnlyDrawing and clickeditemId, so those take effect only if set after this call and before
// Form_Activate.
void frmPanelAntennaDA::Form_Load() {
  TrappedInForm(prompter_, "Form_Load", kEditorForm, [&] {
    isSetBtnOn = false;
    clickeditemId = 0;
    isOnlyDrawing = false;
    const bool antennas = dbType == 1;
    F1Book.SetMaxCol(antennas ? kAntennaCols : kMountCols);
    elementCaptionShown = !antennas;
    caption = antennas ? "Antenna" : "Antenna Mount";
    if (!CurrForm) {
      defaultPntLoc = 0;
      dispUnits = "I";
      optunits_Click(0);
    } else {
      defaultPntLoc = CurrForm->PrjOMFormat;
      dispUnits = CurrForm->prjUnits;
      optunits_Click(dispUnits != "I" ? 1 : 0);
    }
    F1Book.SetMaxRow(1);
    // The last column is 10 or 12 here, which keeps c - 1 inside the twelve widths.
    for (std::int32_t c = 1; c <= F1Book.MaxCol(); ++c) F1Book.SetColWidth(c, kColumnWidths[c - 1]);
    isShowDAMsg = true;
    rightDragMoved = false;
    txtAntName.clear();
    txtAntWt.clear();
    unitWeightFactor = 1;
    drawing.viewAngleX = drawing.viewAngleY = 0;
    drawing.zoomFactor = 1;
    // A stored scale of 0 means none was chosen, and 10 is used. The text is then parsed back, so
    // the canvas gets the rounded scale the box displays.
    txtDrawUnits = scaledraw != 0 ? VB::CStr(VB::Round(scaledraw, 1)) : "10";
    setDrawScale(VB::CSng(VB::Val(txtDrawUnits)));
    setHeaderTitles();
    pressedView = 0;
    // With the previous location already 1, the first click converts nothing. The second converts
    // only if the default differs, and leaves prevPntLoc equal to the choice, so rows filled later
    // are not converted a second time.
    prevPntLoc = 1;
    cmbPntLoc_Click(1);
    cmbPntLoc_Click(defaultPntLoc);
    elementListPlace = {.Row1 = 0, .Col1 = kTypeCol - 1, .Row2 = 3, .Col2 = kTypeCol};
    elementListShown = false;
  });
}

void frmPanelAntennaDA::Form_Activate() {
  TrappedInForm(prompter_, "Form_Activate", kEditorForm, [&] {
    gridPanelShown = !isOnlyDrawing;
    std::string marker, entryType;
    const std::string entry = platform::FromPath(platform::ToPath(mountpath) / platform::ToPath(mountname + ".txt"));

    modDataToColeection::readAntennaDBTypeDef(prompter_, entry, marker, entryType);
    const bool programEntry = marker == "Torvale";
    saveCaption = programEntry ? "Exit" : "Save";
    cancelShown = !programEntry;
    // This comes after the marker test because it overrides it: a program entry hides Cancel, yet
    // the button must reappear as "Set" when a pipe is being chosen.
    if (isSetBtnOn) {
      cancelCaption = "Set";
      cancelShown = true;
    }
    copyKeyHandled = pasteKeyHandled = false;
    txtAntName = EditorCleaned(mountname);
    txtAntWt = VB::CStr(VB::CSng(unitWeightFactor * antunitweight));
    txtAntType = EditorCleaned(entryType);
    setDataToF1Book();
  });
}

void frmPanelAntennaDA::Form_Unload() { drawing.viewAngleX = drawing.viewAngleY = 0; }

// Needed only when members and grid differ in units. If a column's metric factor were 0.5,
// imperial members would be multiplied by 0.5 for a metric grid, and metric members by 1 / 0.5 = 2
// for an imperial one.
float frmPanelAntennaDA::fillFactor(std::int32_t col) const {
  if (memberUnits_ == dispUnits) return 1;
  const float metric = MetricColumnFactor(col);
  return dispUnits == "M" ? metric : 1 / metric;
}

// Member i goes to row i, both counted from 1. With noMembers set, or a count of 0, the row count
// stays as it is and no redraw is asked for.
void frmPanelAntennaDA::setDataToF1Book() {
  TrappedInForm(prompter_, "setDataToF1Book", kEditorForm, [&] {
    if (noMembers) return;
    const std::int32_t count = model_.colDiscreteApp.Count();
    const auto f = [&](std::int32_t col) { return fillFactor(col); };
    for (std::int32_t i = 1; i <= count; ++i) {
      const clsDiscreteApp& m = *model_.colDiscreteApp.item(i);
      DiscreteApp::Position p{m.distance, m.elevation, m.azimuth, m.hororient(), m.vertorient};
      // The position is converted before any unit factor is applied, while it and the length are
      // both still in the members' units.
      if (cmbPntLoc == 0) p = DiscreteApp::EndToCenterPosition(p, m.Length);
      setCellSingle(i, 1, p.elevation * f(1));
      const double matId = VB::Val(m.MatId);
      // The first material with the member's id supplies columns 2 to 5; if none matches, those
      // cells are left untouched.
      for (const auto& t : model_.colMaterialTypes)
        if (t->MatId == matId) {
          F1Book.SetTextRC(i, 2, VB::UCase(EditorCleaned(t->materialname)));
          setCellSingle(i, 3, t->vertical * f(3));
          setCellSingle(i, 4, t->horizontal * f(4));
          setCellSingle(i, 5, t->thickness * f(5));
          break;
        }
      setCellSingle(i, 6, m.Length * f(6));
      setCellSingle(i, 7, p.radius * f(7));
      setCellSingle(i, 8, p.azimuth * f(8));
      setCellSingle(i, 9, p.planOrientation * f(9));
      setCellSingle(i, 10, p.tilt * f(10));
      if (dbType != 1) {
        F1Book.SetTextRC(i, kTypeCol, m.elementtype);
        F1Book.SetNumberRC(i, kIdCol, m.elementid);
      }
    }
    if (count == 0) return;
    F1Book.SetMaxRow(count);
    btnSyncDataToDraw_Click();
  });
}

void frmPanelAntennaDA::cmbPntLoc_Click(int index) {
  TrappedInForm(prompter_, "cmbPntLoc_Click", kEditorForm, [&] {
    cmbPntLoc = index;
    // The conversion rewrites the grid in place, so choosing the same location again must do
    // nothing, or every position would be shifted once more.
    if (index == prevPntLoc) return;
    convertLocPnt(index);
    prevPntLoc = static_cast<std::int16_t>(index);
  });
}

// Index 1 turns centre points into end points, any other index the reverse. Only the grid changes,
// not the model's members.
void frmPanelAntennaDA::convertLocPnt(int k) {
  TrappedInForm(prompter_, "convertLocPnt", kEditorForm, [&] {
    for (std::int32_t r = 1; r <= F1Book.MaxRow(); ++r) {
      // Writing results back would put numbers into a row that has none.
      if (isEmptyRow(r)) continue;
      // The cells are read in the order of Position's fields, radius, elevation, azimuth, plan
      // orientation, tilt, which is not the order of the columns.
      DiscreteApp::Position p{cellSingle(r, 7), cellSingle(r, 1), cellSingle(r, 8), cellSingle(r, 9),
                              cellSingle(r, 10)};
      const float length = cellSingle(r, 6);
      p = k == 1 ? DiscreteApp::CenterToEndPosition(p, length) : DiscreteApp::EndToCenterPosition(p, length);
      setCellSingle(r, 1, p.elevation);
      setCellSingle(r, 7, p.radius);
      setCellSingle(r, 8, p.azimuth);
      setCellSingle(r, 9, p.planOrientation);
      setCellSingle(r, 10, p.tilt);
    }
  });
}

void frmPanelAntennaDA::F1AddNewLine() {
  TrappedInForm(prompter_, "F1AddNewLine", kEditorForm, [&] {
    const std::int32_t row = F1Book.MaxRow() + 1;
    F1Book.SetMaxRow(row);
    F1Book.SetSelection(row, 1, row, 1);
    F1Book.ShowActiveCell();
  });
}

void frmPanelAntennaDA::setDrawScale(float w) {
  // Written as a negation so that NaN is turned away along with zero and negative widths, and the
  // previous scale stays.
  if (!(w > 0)) return;
  // The origin lies in the middle and the negative height makes y grow upwards: for w = 10, x runs
  // from -5 to 5 and y from 5 at the top to -5 at the bottom.
  canvas_.ScaleTop = w / 2;
  canvas_.ScaleHeight = -w;
  canvas_.ScaleLeft = -w / 2;
  canvas_.ScaleWidth = w;
  btnSyncDataToDraw_Click();
}

// Leaving the grid at its end opens a new row. With 3 rows, Enter or Down anywhere in row 3 does
// so, but Tab or Right only in its last column; elsewhere the grid handles the key itself.
bool frmPanelAntennaDA::F1Book_KeyDown(int keyCode) {
  bool consumed = false;
  TrappedInForm(prompter_, "F1Book_KeyDown", kEditorForm, [&] {
    const std::int32_t row = F1Book.Row(), last = F1Book.MaxRow();
    const bool pastLastCell = (keyCode == kTab || keyCode == kRight) && row == last && F1Book.Col() == F1Book.MaxCol();
    const bool belowLastRow = (keyCode == kEnter || keyCode == kDown) && row == last;
    if (!pastLastCell && !belowLastRow) return;
    consumed = true;
    F1Book.SetLeftCol(1);
    // An empty last row is not followed by another, so repeated keys cannot pile up blank rows.
    if (isEmptyRow(row)) beep();
    else F1AddNewLine();
  });
  return consumed;
}

// The type column takes its text from the list, not from typing. The two key flags are cleared by
// this call, so each refuses one edit at most and the next one can start.
bool frmPanelAntennaDA::F1Book_StartEdit() {
  const bool refused = F1Book.Col() == kTypeCol || copyKeyHandled || pasteKeyHandled;
  copyKeyHandled = pasteKeyHandled = false;
  return refused;
}

void frmPanelAntennaDA::F1Book_SelChange() {
  const std::int32_t row = F1Book.Row(), col = F1Book.Col();
  elementListShown = col == kTypeCol && F1Book.MaxCol() >= kTypeCol;
  if (elementListShown) {
    elementListValue = -1;
    elementListRow = row;
    elementListCol = col;
    // Grid cells count from 1 but the place counts from 0: for row 5, column 11 the list spans
    // rows 4 to 8 and columns 10 to 11.
    elementListPlace = {.Row1 = row - 1, .Col1 = col - 1, .Row2 = row + 3, .Col2 = col};
  }
  btnSyncDataToDraw_Click();
}

void frmPanelAntennaDA::F1Book_RightClick(std::int32_t row, std::int32_t col) {
  if (row <= 0 || col <= 0) return;
  // A click inside the selection keeps it, so that the Edit menu acts on every selected row.
  if (!F1Book.InSelection(row, col)) F1Book.SetSelection(row, col, row, col);
}

void frmPanelAntennaDA::elementList_Click(int item) {
  if (!elementListShown || item < 0 || item >= static_cast<int>(kElementTypes.size())) return;
  elementListValue = item;
  // Writes to the cell remembered when the list was opened, not to the current selection.
  F1Book.SetTextRC(elementListRow, elementListCol, kElementTypes[item]);
}

int frmPanelAntennaDA::Form_KeyPress(int keyAscii) const {
  // Upper-case ASCII letters lie 32 below the lower-case ones: 'a' is 97 and becomes 65, 'A'.
  // Without focus in the grid, the key keeps its case.
  return gridHasFocus && keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - 32 : keyAscii;
}

void frmPanelAntennaDA::cmdViews_Click(int index) {
  pressedView = index;
  drawing.SetView(index);
  DrawAntenna();
}

// In the full editor this just hides the window. In drawing-only mode it confirms the clicked
// member, and the window stays open with a message unless that member is a mounting pipe also
// found in the grid.
void frmPanelAntennaDA::cmdCancel_Click() {
  if (!isOnlyDrawing) {
    hidden = true;
    return;
  }
  // The member clicked must be a mounting pipe itself: a supporting pipe may share a mounting
  // pipe's id.
  const bool pipeClicked = clickedDA && clickedDA->elementtype == kElementTypes[0];
  for (std::int32_t r = 1; pipeClicked && clickeditemId != 0 && r <= F1Book.MaxRow(); ++r)
    if (F1Book.NumberRC(r, kIdCol) == clickeditemId && F1Book.TextRC(r, kTypeCol) == kElementTypes[0]) {
      hidden = true;
      return;
    }
  prompter_.tell("Antenna can be connected to a Mounting Pipe only. Please select a Mounting Pipe and then click "
                 "'Set' button again",
                 {}, PromptIcon::Critical);
}
