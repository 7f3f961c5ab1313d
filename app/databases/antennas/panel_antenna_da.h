// The antenna data editor: one entry of the antenna or mount database as a grid of members (one a
// row), its name, type and unit weight, the units and the point location the grid shows, and a
// drawing of the members that follows the grid. It works on the members of a tower model that its
// opener filled (or emptied) and that a rebuild from the grid replaces. A Qt view shows it and
// forwards the user's events.
#pragma once

#include "entry_drawing.h"
#include "key_filter.h"
#include "prompter.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
class Clipboard;
class TowerModel;
class clsDiscreteApp;
class dlgAppCntr;
class frmPelmora;

// What the data editor asks of the program: its drawing surface, the clipboard, the structural
// shapes database, and the centre-point dialog shown modally over it.
class AntennaEditorServices {
public:
  virtual ~AntennaEditorServices() = default;
  virtual Canvas& EditorCanvas() = 0;
  virtual Clipboard& EditorClipboard() = 0;
  virtual bool IsMaterialShapeName(std::string_view name) = 0;
  virtual void ShowAppCntr(dlgAppCntr& dlg) = 0;
};

class frmPanelAntennaDA {
public:
  static constexpr std::int32_t kAntennaCols = 10, kMountCols = 12;
  static constexpr std::int32_t kTypeCol = 11, kIdCol = 12;
  static constexpr std::array<std::string_view, 2> kPointLocations = {"Centre Point", "End Point"};
  static constexpr std::array<std::string_view, 2> kElementTypes = {"Mounting Pipe", "Supporting Pipe"};
  // Row operation modes.
  enum RowMode { CopyInsert = 0, CopyAppend = 1, InsertBlank = 2, AppendBlank = 3 };

  frmPanelAntennaDA(Prompter& prompter, TowerModel& model, AntennaEditorServices& services);

  // ---- the callers' interface ----
  std::string mountpath, mountname, antType;
  float antunitweight = 0;
  frmPelmora* CurrForm = nullptr;
  float scaledraw = 0;
  bool isShowDAMsg = true;
  std::int32_t dbType = 1;
  bool isOnlyDrawing = false;
  bool isSetBtnOn = false;
  std::int16_t clickeditemId = 0;
  std::shared_ptr<clsDiscreteApp> clickedDA;
  // The opener left the model without members to start from (a new entry): the drawing stays blank
  // until a rebuild from the grid makes them.
  bool noMembers = false;

  // ---- what the window shows ----
  Workbook F1Book;
  std::string caption;  // dbKindName
  std::string txtAntName, txtAntType, txtAntWt;
  std::string lblUW, lblMat, lblDrawUnits;
  // The grid's column headings, from column 1 on.
  std::array<std::string, kMountCols> columnHeadings;
  bool elementCaptionShown = true;  // lblElementTypeId
  bool locationCaptionsShown = false;  // the point-location box and its captions
  int optunits = 0;   // 0 "Imperial", 1 "Metric"
  int cmbPntLoc = 1;  // index into kPointLocations
  std::string txtDrawUnits;
  int pressedView = 0;
  std::string saveCaption = "Save";
  std::string cancelCaption = "Cancel";
  bool cancelShown = true;
  bool gridPanelShown = true;
  bool hidden = false;  // Exit, Cancel or Set hid the window: its opener goes on
  // The element-type list over the grid: shown, its place in cell units (columns and rows from 0,
  // corners Col1/Row1 to Col2/Row2), its chosen item (-1 none) and the cell it writes into.
  bool elementListShown = false;
  CellRange elementListPlace{};
  int elementListValue = -1;
  int elementListRow = 0, elementListCol = 0;

  std::string dispUnits = "I";
  std::array<float, 11> unitFactor{};
  float unitWeightFactor = 1;
  std::int16_t defaultPntLoc = 0, prevPntLoc = 1;
  bool gridHasFocus = false;
  bool copyKeyHandled = false, pasteKeyHandled = false;
  EntryDrawing drawing;
  bool rightDragMoved = false;

  // The view's beep and its return of the keyboard focus to the grid.
  std::function<void()> beep = [] {};
  std::function<void()> focusGrid = [] {};

  // ---- window, grid and point location ----
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void setDataToF1Book();
  void cmbPntLoc_Click(int index);
  void convertLocPnt(int k);
  void F1AddNewLine();
  void setDrawScale(float w);
  // A key the grid is to leave alone comes back true.
  bool F1Book_KeyDown(int keyCode);
  // Whether the in-cell edit about to start is refused.
  bool F1Book_StartEdit();
  void F1Book_SelChange();
  // The right button over a cell (0 for none): it becomes the current cell before the Edit menu opens.
  void F1Book_RightClick(std::int32_t row, std::int32_t col);
  void elementList_Click(int item);
  // The window sees keys first: lower-case letters typed into the grid arrive in upper case.
  int Form_KeyPress(int keyAscii) const;
  void cmdViews_Click(int index);
  void cmdCancel_Click();

  // ---- saving and the clipboard ----
  // Checks the entry and writes it into the user database; the window hides once it is written.
  void cmdSave_Click();
  bool isDataValid();
  // Ctrl+C (3) copies the selected cells, Ctrl+V (22) pastes from the current cell; other keys are
  // the grid's.
  void F1Book_KeyPress(std::int16_t& KeyAscii);
  // Rows copied from a project's discrete appurtenance tables become member rows.
  void adjustClipboard();
  // CR LF pairs of the last text copied or pasted.
  std::int16_t ClipRowCount = 0;
  void txtAntName_KeyPress(std::int16_t& KeyAscii);

  // ---- drawing ----
  void btnSyncDataToDraw_Click();
  void DrawAntenna();
  void setHitSelection(float X, float Y);
  void picProfile_MouseDown(int Button, float X, float Y);
  // True when the drawing changed.
  bool picProfile_MouseMove(int Button, float X, float Y);
  // True when the drawing's pop-up menu ("Set As Center") is to open.
  bool picProfile_MouseUp(int Button);
  void mnuDrawPopUpSetCntr_Click();
  void txtDrawUnits_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii);
  void txtDrawUnits_LostFocus();
  // A wheel notch; only its sign counts, and only over the drawing.
  void MouseWheel(std::int32_t MouseKeys, std::int32_t Rotation, std::int32_t Xpos, std::int32_t Ypos,
                  bool overDrawing);

  // ---- row commands, headings and units ----
  void setHeaderTitles();
  void optunits_Click(int Index);
  void rowOperation(int mode);
  void copyRowCells(std::int32_t source, std::int32_t target);
  void mnuEditdeleteRow_Click();
  void mnuEditDeleteAll_Click();
  bool isCellMaterialID(std::string_view text) const;
  void txtAntWt_KeyPress(const TextBoxState& box, std::int16_t& KeyAscii) const;

  // The grid row of each member of the model, in member order, as the last rebuild placed them.
  const std::vector<std::int32_t>& memberRows() const { return memberRows_; }

private:
  bool isEmptyRow(std::int32_t row) const;
  float cellSingle(std::int32_t row, std::int32_t col) const;
  void setCellSingle(std::int32_t row, std::int32_t col, float value);
  // The factor from the members' units to the shown ones, for a grid column.
  float fillFactor(std::int32_t col) const;
  void deleteSelectedRows();

  bool writeEntry(const std::string& path);
  std::string memberLine(std::int32_t row) const;

  Prompter& prompter_;
  TowerModel& model_;
  AntennaEditorServices& services_;
  Canvas& canvas_;
  std::vector<std::int32_t> memberRows_;
  // The units the model's members are in: the opener's readers give imperial values, a rebuild
  // the shown ones.
  std::string memberUnits_ = "I";
};

// Single values go into the grid as the shortest decimal that reads back as the same single.
double SingleCellValue(float value);
// The factor from the stored imperial value of a grid column (1 to 10) to the metric one.
float MetricColumnFactor(std::int32_t col);
