// The 3-D editor's logic: the window state every part of the editor reads and writes, the model
// it builds from the project window's tables, the shared editor services and the drawing of the
// scene on the two canvases. The window (gui/) places the controls and forwards its events here.
#pragma once

#include "add_panels.h"
#include "canvas.h"
#include "database_listing.h"
#include "error_report.h"
#include "geometry_records.h"
#include "key_filter.h"
#include "model_collectors.h"
#include "opengl_view.h"
#include "prompter.h"
#include "property_grid.h"
#include "tower_model.h"
#include "view_helpers.h"
#include "wait_dialog.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class dlgMagCoords;
class frmPelmora;
class TableCommandHost;
class ShapeListDialog;

// The canvases of the window that the logic paints on.
class EditorCanvases {
public:
  virtual ~EditorCanvases() = default;
  // 1 the profile view, 2 the plan view.
  virtual Canvas& picConvas(int32_t index) = 0;
  virtual Canvas& picNorthOrig() = 0;
  virtual Canvas& picNorthRot() = 0;
  // Text in the canvas's font and colour on an opaque background, its top left at (x, y).
  virtual void printText(int32_t index, float x, float y, const std::string& text) = 0;
  // The canvas's current image becomes its persistent picture and the canvas is refreshed.
  virtual void keepPicture(int32_t index) = 0;
  // The right-click menu at the cursor.
  virtual void popUpMenu() = 0;
  // The cursor of both canvases: codes 0, 3, 4, 5 and 6 the editor's own, any other the arrow.
  virtual void setCanvasCursor(int32_t code) = 0;
  // The pointer over the screen; the canvases are its windows 1 and 2.
  virtual PointerScreen& screen() = 0;
  virtual ColourChooser& colourChooser() = 0;
};

// A button of one of the two tool bars: its key, tool tip, the mode it sets and its cursor code.
struct EditorTool {
  const char* key;
  const char* toolTip;
  int32_t mode;
  int32_t cursor;
};
// tlbSide and tlbSelection, buttons in order.
const std::vector<EditorTool>& SideTools();
const std::vector<EditorTool>& SelectionTools();

// One item of a checked list.
struct CheckedItem {
  std::string text;
  bool checked = true;
};

// A shape over a canvas, in its user units: Top is the upper edge, Width and Height are positive,
// so the shape spans Left to Left + Width and Top - Height to Top.
struct MarkerShape {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
};

// A label over a canvas: its top left corner, or its top right when AlignRight, at (X, Y).
struct OverlayLabel {
  float X = 0, Y = 0;
  bool AlignRight = false;
  bool Visible = false;
  std::string Caption;
};

// A line over a canvas, in its user units.
struct OverlayLine {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Visible = false;
};

// A selected model object: one of the six kinds that can be selected.
using SelectedObject =
    std::variant<std::shared_ptr<clsDiscreteApp>, std::shared_ptr<clsTxLines>,
                 std::shared_ptr<clsladderGeometry>, std::shared_ptr<clsMicrowave>,
                 std::shared_ptr<clsGuyGeometry>, std::shared_ptr<clsOutrigger>>;

// The check marks of the right-click menu, by the items' indexes within their groups.
struct RightClickChecks {
  std::array<bool, 6> mnuShowMaterialApp{};  // 1..5
  std::array<bool, 14> mnuShowCompApp{};     // 1..5 and 13
  std::array<bool, 3> mnuModelFill{};        // 1 wireframe, 2 filled
  std::array<bool, 3> mnu3DProjection{};     // 1 orthographic, 2 perspective
  std::array<bool, 3> mnuPanPoint{};         // 1 to mouse point, 2 to object location
};

class frm3DGraphics : public AddPanelControls {
public:
  // Where the colours file and the catalogues lie, and where the model finds its data files.
  struct Folders {
    std::filesystem::path userAppDir;
    std::filesystem::path programFolder;
    std::string userAntennaDBDir;
  };

  frm3DGraphics(Prompter& prompter, dlgWait& wait, Folders folders);

  // ---- window state -----------------------------------------------------------------------
  frmPelmora* CurrForm = nullptr;
  EditorCanvases* canvases = nullptr;  // the window's, while it is open
  int32_t ViewToolMode = 0;
  int32_t SelToolMode = 0;
  std::array<float, 3> ViewZoom{0, 1, 1};  // 1 profile, 2 plan
  double ViewAngle = 0;
  float MaxX = 0, MaxY = 0, MaxZ = 0;
  float LastX = 0, LastY = 0;
  bool DragLocOrigin = false;
  float LocalRotX = 0, LocalRotY = 0, LocalRotZ = 0;
  float LocalOriginX = 0, LocalOriginY = 0, LocalOriginZ = 0;
  int32_t FaceCount = 0;
  std::array<int32_t, 7> ObjColors{};  // 1..6
  std::vector<std::string> MaterialList;
  bool FormReady = false;
  int16_t PrevAddAppIndex = -1;
  float MouseX1 = 0, MouseY1 = 0, MouseX2 = 0, MouseY2 = 0;
  bool IsPerspective = false;
  bool IsFilled = false;

  // ---- control state the logic fills ----------------------------------------------------------
  std::string txtMinElev = "-99999", txtMaxElev = "99999";
  std::array<std::string, 3> txtLocation{"0", "-300", "0"};  // East, North, Up
  std::vector<std::string> cbAddApp;
  int32_t cbAddAppIndex = -1;
  std::vector<CheckedItem> lvApplyChanges;  // item k at k - 1
  GroupTree tvAntennaDB;
  ListRows lstTxLines;
  ListRows lvGuyCables;
  std::map<std::string, std::string> Captions;  // control name to caption
  std::array<MarkerShape, 3> shpLocOrigin{};  // 1 profile, 2 plan
  std::vector<SelectedObject> SelObjects;
  // The selection's navigator, and whether the model of the selection can be saved.
  std::string lblSelObjTag = "0", lblSelObjCaption;
  bool frmSelectObjVisible = false, btnPrevObjEnabled = false, btnNextObjEnabled = false;
  bool cmdSaveModelEnabled = false;
  // The properties of the shown object of the selection, and the local origin (hidden at first).
  ::PropertyGrid PropertyGrid;
  ::PropertyGrid pgLocOrigin;
  // The position indicator of the move: lines and label per view (1 profile, 2 plan).
  std::array<OverlayLine, 3> rulerLineX{}, rulerLineY{};
  std::array<OverlayLabel, 3> lblRulerPosition{};
  // The tools' overlays and the frames they show.
  std::array<MarkerShape, 3> shpSelectRect{};  // 1 profile, 2 plan
  OverlayLabel lblElev1, lblElev2;
  MarkerShape picCloseSelect;
  bool frmCamVisible = false;
  bool frmElevationRangeVisible = false;
  // The pressed button of each tool bar, the canvases' cursor code and the menu's marks.
  std::string tlbSidePressed = "pointer", tlbSelectionPressed = "pointer";
  int32_t MouseCursor = 2;
  RightClickChecks mnuRightClick;

  // ---- the editor's satellites: the magnifier while it is open (the side tool bar closes it), the
  // OpenGL view's settings kept for the program's run, and the prompter the tool windows tell by.
  dlgMagCoords* Magnifier = nullptr;
  OpenGLViewSettings GLView;
  Prompter& prompter() const { return prompter_; }

  // The editor's own model and the record of its load, kept for the write-back.
  // Error 91 while the collections are released.
  TowerModel& model();
  const ModelLoadState& loadState() const { return loadState_; }

  // ---- life of the window -------------------------------------------------------------------
  // The load steps that are not the placing of controls, in order; the canvases' sizes must be
  // known. A failing step ends the load with FormReady still false.
  void Form_Load();
  void Form_Unload();
  void InitializeCollections();
  void CleanCollectionsMemory();
  void LoadColorsFromEnv();
  void DataCollection();
  void getMAX_XYZ(float& maxX, float& maxY, float& maxZ);
  void SetUnitCaptions();
  void ResetElevRange();
  // The canvases' user scales from the extents: profile from elevation 0 up, x = 0 in the middle;
  // plan with z = 0 in the middle, north up.
  void placeCanvasScales();
  // An elevation box left empty or without a number falls back to its default.
  void txtElev_LostFocus(bool isMaximum);

  // ---- shared services ----------------------------------------------------------------------
  void loadMaterialsList();
  template <class Object>
  void RefreshAppCoord(Object& object);
  int16_t getNextGroupID();
  void reorgDiscAppCollections();
  void FilterDecimalKey(int16_t& keyAscii, const TextBoxState& box) const;
  void FilterIntegerKey(int16_t& keyAscii, const TextBoxState& box) const;

  // ---- scene drawing --------------------------------------------------------------------------
  void DrawTower();
  void DrawObject(std::vector<Face3D>& faces, int32_t viewKind);
  void Rotate(double angle, std::vector<Face3D>& faces);
  void RefreshConvas();
  void drawRuler();
  void redrawNorth(double angle);
  void HideAppurtenances(int32_t kind, bool hide);
  // value is a colour (which 0) or a truth value as -1/0 (which 1).
  void updateColors(int32_t value, int16_t kind, int32_t which);
  void moveLocToWordOrigin();
  // The camera boxes as typed, applied.
  void cmdApplyPerspective_Click(const std::array<std::string, 3>& location);

  // ---- right-click menu -------------------------------------------------------------------------
  void mnuColorApp_Click(int16_t index);
  void mnuShowMaterialApp_Click(int16_t index);
  void mnuShowCompApp_Click(int16_t index);
  void mnuModelFill_Click(int16_t index);
  void mnu3DProjection_Click(int16_t index);
  void mnuPanPoint_Click(int16_t index);

  // ---- canvas tools -------------------------------------------------------------------------------
  // Buttons 1 left, 2 right, 4 middle (held buttons in a move); x and y in the canvas's user units.
  void tlbSide_ButtonClick(const std::string& key);
  void tlbSelection_ButtonClick(const std::string& key);
  void picConvas_MouseDown(int32_t index, int32_t button, int32_t shift, float x, float y);
  void picConvas_MouseMove(int32_t index, int32_t buttons, int32_t shift, float x, float y);
  void picConvas_MouseUp(int32_t index, int32_t button, int32_t shift, float x, float y);
  void picConvas_DblClick(int32_t index);
  void MouseWheel(int32_t keys, int32_t rotation, int32_t x, int32_t y);
  void picCloseSelect_Click();
  // Key codes as the window gets them ('E', 'U', 'F', 'T'); shift 2 is Ctrl alone.
  void Form_KeyDown(int32_t keyCode, int32_t shift);
  void drawSelectRectangle(MarkerShape& rect, float x, float y);
  void SetMouseCursor(int32_t code);

  // ---- property grids -------------------------------------------------------------------------
  void fillUpPropertyList();
  void fillUpLocOriginPropertyList();
  void addOffsetLocTitlesToPropertyGrid(const std::string& key, float elevation, float faceAzim, float faceOffset,
                                        float legAzim, float legOffset, const std::string& unit);
  void addPolarLocTitlesToPropertyGrid(const std::string& key, float elevation, float distance, float azimuth,
                                       const std::string& elevationUnit, const std::string& distanceUnit);
  void addMaterialTitlesToPropertyGrid(int16_t materialId, const std::string& key);

  // ---- selection and moving -------------------------------------------------------------------
  void selectObjects(float x, float y, int32_t viewKind, bool& groupSelect);
  void reloadSelection();
  void showSelectObjProperties(int16_t position);
  void UnselectAll();
  void btnNextObj_Click();
  void btnPrevObj_Click();
  // Objects without a translate (guys, outriggers) are passed over; LastX and LastY always move on.
  void panObjects(float x, float y, int32_t viewKind);
  void drawPositionLine(const Canvas& canvas, OverlayLine& lineA, OverlayLine& lineB, float px,
                        float pq, int32_t viewKind);
  void panLocOrigin(float x, float y, int32_t viewKind);
  bool isLocOriginHit(int16_t index, float x, float y);

  // ---- add panels and property grid edits -------------------------------------------------------
  ShapeListDialog* shapeList = nullptr;  // the shapes database's picker of the window
  int32_t ScreenWidthTwips = 0;
  struct MaterialPick {
    std::string status = "UNSELECTED";
    float height = 0, width = 0, thickness = 0, flange = 0;
  };
  void cbAddApp_Click();
  // Code choosing an item of cbAddApp, which rebuilds its panel.
  void SelectAddApp(int32_t index);
  void chkCluster_Click();
  // The option buttons' and check boxes' marks are set before their clicks run.
  void optClustShp_Click(int16_t index);
  void chkLdrComp_Click(int16_t index);
  void optGuyConnct_Click(int16_t index);
  void optMatType_Click(int16_t index);
  void pbMaterialTypes_Click(int16_t index);
  void picMacrowave_Click(int16_t index);
  void cmdNewMat_Click(int16_t index);
  MaterialPick ShowMaterialDBList(int16_t index);
  void tvAntennaDB_NodeClick(const GroupNode& node);
  void PropertyGrid_ValueChanged(const std::string& key, const std::string& caption, const std::string& value);
  void pgLocOrigin_ValueChanged(const std::string& key, const std::string& caption, const std::string& value);
  void setMaterialToPropertyGrid(int16_t& materialId, const std::string& key, bool clear);

  // ---- write-back, delete and the model file --------------------------------------------------
  // The input checks of CurrForm's window and the showing of its controls, set with CurrForm.
  TableCommandHost* CurrFormTables = nullptr;
  std::function<void()> RefreshCurrForm;
  bool frmApplyChangesVisible = false;  // while the toggle cmdApply is down
  void cmdApply_Click(bool down);
  // The ticked kinds (material types always) into CurrForm's tables, then the checks and the
  // tree's icons; kinds whose tables were not written are named.
  void cmdApplyChanges_Click();
  void cmdDelete_Click();
  // The selected appurtenances' members as a model file chosen in the Save picker.
  void cmdSaveModel_Click();
  // Standards whose projects keep transmission-line clusters.
  static bool HasTxLineClusters(std::string_view standard);

  // ---- new objects from the add panels --------------------------------------------------------
  // Checks the panel of the current item of cbAddApp and runs its creator.
  void cmdDone_Click();
  void AddNewGuy();
  void AddNewOutrigger();
  void AddNewLadder();
  void AddNewAppurtenance();
  // index 1 to 6: the dish picture chosen.
  void AddNewMacrowave(int16_t index);
  void AddNewTxLine();
  void AddNewMaterial(std::shared_ptr<clsMaterialTypes>& material);
  // The guy rows proposed from the elevation, the connection and the face width there.
  void cmdSetGuys_Click();

private:
  // The last steps of every creator: the selection shown, the redraw and the confirmation.
  void showNewObjects(std::string_view confirmation);
  void fillAntennaTree();
  void fillMaterialPickList(PanelList& list);
  void editTxLine(clsTxLines& line, const std::string& key, const std::string& title, const std::string& value);
  void fillTxLine(const clsTxLines& line, const std::string& L, const std::string& S);
  // The mouse step of a move: the objects, the indicator and the redraw.
  void moveStep(int32_t index, float x, float y);
  template <class Work>
  void trapped(std::string_view procedure, Work work);
  // The shown project window; error 91 when none was set.
  frmPelmora& form() const;
  std::vector<Face3D> sceneFaces();
  template <class Object>
  void updateObjProperty(Object& object, int32_t value, int32_t which);
  // The view's zoom by the step about the point, in or out, and the redraw.
  void zoomAbout(int32_t index, bool zoomIn, float step, float cx, float cy);

  Prompter& prompter_;
  dlgWait& wait_;
  Folders folders_;
  std::unique_ptr<TowerModel> model_;
  ModelLoadState loadState_;
};

// The elevations of the profile ruler's labels and ticks over a span counted from 0: labels every
// floor(span / 10), ticks every tenth of that, none for a step of 0, up to the rounded span.
struct RulerMarks {
  std::vector<int32_t> labels;
  std::vector<int32_t> ticks;
};
RulerMarks ElevationRulerMarks(float span);

template <class Object>
void frm3DGraphics::RefreshAppCoord(Object& object) {
  trapped("RefreshAppCoord", [&] { object.RefreshCoord(*model_); });
}

template <class Work>
void frm3DGraphics::trapped(std::string_view procedure, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, procedure, CodeUnit::Form, "frm3DGraphics");
  }
}
