/*
 * Fills the editor when it opens and empties it when it closes. Form_Load makes a new model, reads
 * the colours, and has DataCollection turn the project window's tables into collections and
 * measure their extents. Those extents then set the canvas scales, after which the tools, lists
 * and menus get their starting state and the tower is drawn. The order matters, since each stage
 * uses what the one before it left in the form's fields. The load state filled here is the one
 * that Apply later hands to the table writers.
 */
#include "graphics_editor.h"

#include "antenna_folders.h"
#include "database_lookups.h"
#include "file_test.h"
#include "material_registry.h"
#include "math_3d.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "tx_line_names.h"
#include "vb_rules.h"

#include <cmath>
#include <fstream>
#include <iterator>

using namespace modDataToColeection;

namespace {

// Starting value for the extents, and the mark by which DataCollection recognises one that nothing
// has raised.
constexpr float kNoExtent = -99999;
// Text, because the limits live in text boxes; the pair is wide enough to act as no limit.
constexpr const char* kMinElevDefault = "-99999";
constexpr const char* kMaxElevDefault = "99999";

// The designed captions of the add panels, and the imperial and the metric suffix of each.
struct UnitCaption {
  // The key in Captions. The caption can't serve as one, since "Radius" and "c/c Spacing" both
  // occur twice.
  const char* control;
  const char* caption;
  const char* imperial;
  const char* metric;
};
constexpr UnitCaption kUnitCaptions[] = {
    {"lblCircRadius", "Radius", "(in)", "(mm)"},
    {"lblRectNormCC", "c/c Spacing", "(in)", "(mm)"},
    {"lblRectTangCC", "c/c Spacing", "(in)", "(mm)"},
    {"lblRungDist", "Step Distance", "(in)", "(mm)"},
    {"lblRungWidth", "Rung Width", "(in)", "(mm)"},
    {"frmMatDimensions", "Material Dimensions", "(in)", "(mm)"},
    {"frmElevation", "Elevation", "(ft)", "(m)"},
    {"frmElevations", "Elevations", "(ft)", "(m)"},
    {"lblAttDist", "Dist.", "(ft)", "(mm)"},  // the attachment distance is entered in mm
    {"lblGuySpread", "Guy Spread", "(ft)", "(m)"},
    {"lblAnchRad", "Radius", "(ft)", "(m)"},
    {"frmLength", "Length", "(ft)", "(m)"},
    {"frmMicroSize", "Antenna Size", "(ft)", "(m)"},
};

// Line number of the colours file to the colour it sets.
constexpr std::pair<int, int> kColourLines[] = {{4, 5}, {5, 4}, {6, 3}, {7, 2}, {9, 1}, {10, 6}};

// The lines as Line Input reads them: ended by CR, LF or CR LF.
std::vector<std::string> TextLines(const std::string& text) {
  // Blank lines are kept, because the colours are found by line number: "a", CR LF, CR LF, "b"
  // gives three lines, the second empty.
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // Takes the LF of a CR LF pair along with its CR; otherwise each such ending would add an
      // empty line and shift the numbers after it.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // A last line without an ending still counts, while an ending at the very end of the text adds
  // no empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

frm3DGraphics::frm3DGraphics(Prompter& prompter, dlgWait& wait, Folders folders)
    : prompter_(prompter), wait_(wait), folders_(std::move(folders)) {
  pgLocOrigin.Visible = false;
  // This handler and the next capture this, so the form must stay at one address for as long as
  // the grids can call them.
  PropertyGrid.ValueChanged = [this](const std::string& key, const std::string& caption, const std::string& value) {
    PropertyGrid_ValueChanged(key, caption, value);
  };
  pgLocOrigin.ValueChanged = [this](const std::string& key, const std::string& caption, const std::string& value) {
    pgLocOrigin_ValueChanged(key, caption, value);
  };
  // Plain captions for now; the units need the project window and come with SetUnitCaptions.
  for (const auto& c : kUnitCaptions) Captions[c.control] = c.caption;
}

// The model exists from InitializeCollections until CleanCollectionsMemory. Outside that time this
// throws error 91 instead of following a null pointer; form() does the same for the project
// window.
TowerModel& frm3DGraphics::model() {
  if (!model_) throw VB::Error(91);
  return *model_;
}

frmPelmora& frm3DGraphics::form() const {
  if (!CurrForm) throw VB::Error(91);
  return *CurrForm;
}

void frm3DGraphics::Form_Load() {
  // Turns true only as the last step of the load, so it stays false if anything in the try block
  // throws.
  FormReady = false;
  ViewZoom[1] = ViewZoom[2] = 1.0f;
  ResetElevRange();
  // Must come before DataCollection, which only raises these values and would otherwise keep the
  // extents of an earlier load.
  MaxX = MaxY = MaxZ = kNoExtent;
  InitializeCollections();
  // Must come before DataCollection, which passes the entries of ObjColors to the collectors.
  LoadColorsFromEnv();
  DataCollection();
  try {
    // Needs the extents that DataCollection has just worked out.
    placeCanvasScales();
    ViewToolMode = 0;
    SelToolMode = 0;
    tlbSidePressed = SideTools().front().key;
    tlbSelectionPressed = SelectionTools().front().key;
    shpSelectRect = {};
    rulerLineX = rulerLineY = {};
    lblRulerPosition = {};
    lblSelObjTag = "0";
    lblSelObjCaption.clear();
    PropertyGrid.Clear();
    PropertyGrid.Visible = true;
    frmSelectObjVisible = btnPrevObjEnabled = btnNextObjEnabled = cmdSaveModelEnabled = false;
    lblElev1 = lblElev2 = {};
    picCloseSelect = {};
    cbAddApp = {"Material", "Antenna", "Discrete Appurtenance", "Microwave Antenna",
                "Transmission Line", "Ladder"};
    const bool guyed = form().PrjTowerType == 1;
    if (guyed) cbAddApp.insert(cbAddApp.end(), {"Guys", "Outrigger"});
    SelectAddApp(0);
    frmCamVisible = false;
    frmElevationRangeVisible = false;
    pgLocOrigin.Visible = true;
    fillUpLocOriginPropertyList();
    shpLocOrigin[1].Visible = shpLocOrigin[2].Visible = true;
    LocalOriginX = LocalOriginY = LocalOriginZ = 0;
    moveLocToWordOrigin();
    redrawNorth(mod3DMath::DegToRad(form().PrjTrueAzim));
    SetUnitCaptions();
    // The order is fixed: cmdApplyChanges_Click finds the kinds by position, from 1 for ladders to
    // 4 for microwave antennas, then 5 for outriggers and 6 for guys on a tower of type 1.
    lvApplyChanges = {{"Ladders"}, {"Transmission Lines"}, {"Discrete Appurtenances"},
                      {"Microwave Antennas"}};
    if (guyed) lvApplyChanges.insert(lvApplyChanges.end(), {{"Outriggers"}, {"Guys"}});
    frmApplyChangesVisible = false;
    IsPerspective = false;
    IsFilled = false;
    PrevAddAppIndex = -1;
    mnuRightClick = {};
    for (size_t k : {1, 2, 3, 4, 5, 13}) mnuRightClick.mnuShowCompApp[k] = true;
    mnuRightClick.mnuModelFill[1] = true;
    mnuRightClick.mnu3DProjection[1] = true;
    mnuRightClick.mnuPanPoint[2] = true;
    DrawTower();
    FormReady = true;
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "Form_Load", CodeUnit::Form, "frm3DGraphics");
  }
}

// Gives both canvases equal units across and up, by taking the width from the height and the pixel
// proportions. For a profile of 800 by 400 pixels and an extent of 500, y runs from 500 at the top
// down to 0 and x from -500 to 500. The negative heights make y grow upward.
void frm3DGraphics::placeCanvasScales() {
  if (!canvases) return;
  Canvas& profile = canvases->picConvas(1);
  const float w1 = float(profile.pixelWidth()), h1 = float(profile.pixelHeight());
  const float m1 = MaxY > MaxX ? MaxY : MaxX;
  profile.ScaleTop = m1;
  profile.ScaleHeight = -m1;
  profile.ScaleWidth = w1 / h1 * m1;
  profile.ScaleLeft = -profile.ScaleWidth / 2;
  Canvas& plan = canvases->picConvas(2);
  const float w2 = float(plan.pixelWidth()), h2 = float(plan.pixelHeight());
  const float m2 = MaxZ > MaxX ? MaxZ : MaxX;
  // Four times the extent, centred on the origin: for 50 the plan shows -100 to 100, leaving as
  // much room beyond the model as it takes itself.
  plan.ScaleHeight = -(4 * m2);
  plan.ScaleTop = std::fabs(plan.ScaleHeight) / 2;
  plan.ScaleWidth = std::fabs(plan.ScaleHeight) * w2 / h2;
  plan.ScaleLeft = -plan.ScaleWidth / 2;
}

void frm3DGraphics::Form_Unload() {
  CleanCollectionsMemory();
  SetMouseCursor(32512);  // the standard arrow
  // Form_Load does not set the view angle or the local rotations itself, so they are cleared here
  // for the next opening.
  ViewAngle = 0;
  LocalRotX = LocalRotY = LocalRotZ = 0;
  LocalOriginX = LocalOriginY = LocalOriginZ = 0;
  FormReady = false;
}

// The load state and the selection are reset together with the model, as both refer to the one
// being replaced.
void frm3DGraphics::InitializeCollections() {
  model_ = std::make_unique<TowerModel>(prompter_);
  model_->userAppDir = folders_.userAppDir;
  model_->programFolder = folders_.programFolder;
  loadState_ = {};
  SelObjects.clear();
}

void frm3DGraphics::CleanCollectionsMemory() {
  model_.reset();
  SelObjects.clear();
}

void frm3DGraphics::LoadColorsFromEnv() {
  trapped("LoadColorsFromEnv", [&] {
    const auto path = folders_.userAppDir / "orlistan.env";
    std::ifstream in(path, std::ios::binary);
    // Without the file the colours keep the values they have.
    if (!in) return;
    // Read in binary so that the line endings reach TextLines unchanged.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto lines = TextLines(text);
    for (const auto& [number, entry] : kColourLines)
      if (number <= int(lines.size()))
        ObjColors[size_t(entry)] =
            VB::CLng(VB::Val(FileFunctions::CleanString(lines[size_t(number) - 1], false)));
  });
}

// Asked both when loading and when applying, so the cluster table is written back only for
// standards under which it was read. The match is exact, case included.
bool frm3DGraphics::HasTxLineClusters(std::string_view standard) {
  return standard == "H" || standard == "G" || standard == "C18" || standard == "C12";
}

void frm3DGraphics::DataCollection() {
  trapped("DataCollection", [&] {
    frmPelmora& win = form();
    TowerModel& m = model();
    fillAntennaTree();
    // Emptied before the read, so a failed read leaves an empty list and not the previous one.
    lstTxLines = {};
    std::vector<std::string> names, types;
    std::vector<double> sizes;
    if (General::ReadTxLineDBNames(platform::FromPath(folders_.userAppDir), win.prjUnits, names, &types,
                                   &sizes))
      loadTxLineNamestoLV(lstTxLines, names, types, sizes);
    lvGuyCables = {};
    std::vector<std::string> guyTypes, diameters;
    // The type is tested first, so the guy database is read only for a tower of type 1.
    if (win.PrjTowerType == 1 &&
        General::ReadGuyDBNames(platform::FromPath(folders_.userAppDir), win.prjUnits, guyTypes, diameters))
      loadGuyNamestoLV(lvGuyCables, guyTypes, diameters);

    ModelLoadState* state = &loadState_;
    collectMaterialTypeData(win, m.colMaterialTypes, state);
    // Type 3 is a pole and fills other collections than the rest; getMAX_XYZ makes the same choice
    // and must stay in step.
    if (win.PrjTowerType == 3) {
      collectPoleAssemblyData(win, m.colPoleAssembly, state);
      collectPoleSectionsData(win, m, m.colPoleSections, ObjColors[1], state);
    } else {
      collectTowerComponenntsData(win, m.colTowerComponents, state);
      collectMastGeometryData(win, m, m.colMastGeometry, ObjColors[1], state);
    }
    if (HasTxLineClusters(win.prjStandard))
      collectTxLineClusterData(win, m, m.colTxLinesCluster, state);
    collectTxLineData(win, m, m.colTxLines, ObjColors[3], state);
    collectLadderData(win, m, m.colLadders, ObjColors[4], state);
    collectDiscreteAppData(win, m, m.colDiscreteApp, m.colGroupDiscApp, ObjColors[2], state);
    collectGuyGeomData(win, m, m.colGuyGeometry, ObjColors[6], state);
    collectMicrowaveData(win, m, m.colMicrowave, ObjColors[5], state);
    collectOutrigData(win, m, m.colOutrigger, ObjColors[1], state);
    sortMaterialsCollection(m);
    // Comes after the collectors because it measures the faces of what they gathered.
    getMAX_XYZ(MaxX, MaxY, MaxZ);
    // An extent of 0 or one never raised would give placeCanvasScales a zero or negative size, so
    // 500 stands in for it.
    for (float* extent : {&MaxX, &MaxY, &MaxZ})
      if (*extent == 0 || *extent == kNoExtent) *extent = 500;
  });
}

// The program's antenna database, not the user's.
void frm3DGraphics::fillAntennaTree() {
  const AntennaDatabaseFolders antennaFolders{platform::FromPath(folders_.userAppDir), folders_.userAntennaDBDir, {}};
  DatabaseListing listing;
  tvAntennaDB = {};
  // An index into the old tree means nothing in the new one, so no node is selected.
  tvAntennaDBSelected = -1;
  if (loadExternalDB(prompter_, antennaFolders, listing, false, AntennaDatabases::kAntennaKind, "txt"))
    loadExternalDBtoTV(prompter_, antennaFolders, tvAntennaDB, listing, false, AntennaDatabases::kAntennaKind, false);
}

// Raises the three values and never resets them, so the caller sets the starting point. Guys,
// ladders, lines and microwave antennas are not measured.
void frm3DGraphics::getMAX_XYZ(float& maxX, float& maxY, float& maxZ) {
  trapped("getMAX_XYZ", [&] {
    TowerModel& m = model();
    std::vector<Face3D> faces;
    auto raise = [&] { getMAXfromFace3D(m, maxX, maxY, maxZ, faces); };
    if (form().PrjTowerType == 3) {
      for (const auto& section : m.colPoleSections) section->GetCoord(faces), raise();
    } else {
      for (const auto& section : m.colMastGeometry) section->GetCoord(faces), raise();
    }
    // A minimum of 0 lets every appurtenance count whatever its elevation.
    for (const auto& app : m.colDiscreteApp) app->GetCoord(faces, 0, 9999), raise();
    for (const auto& group : m.colGroupDiscApp)
      for (const auto& app : *group) app->GetCoord(faces, 0, 9999), raise();
  });
}

void frm3DGraphics::SetUnitCaptions() {
  trapped("SetUnitCaptions", [&] {
    // Every value other than "I" counts as metric. The text is built from the table each time, so
    // repeated calls don't pile up suffixes: "Radius" becomes "Radius(in)" or "Radius(mm)".
    const bool imperial = form().prjUnits == "I";
    for (const auto& c : kUnitCaptions)
      Captions[c.control] = std::string(c.caption) + (imperial ? c.imperial : c.metric);
  });
}

void frm3DGraphics::ResetElevRange() {
  txtMinElev = kMinElevDefault;
  txtMaxElev = kMaxElevDefault;
}

void frm3DGraphics::txtElev_LostFocus(bool isMaximum) {
  std::string& box = isMaximum ? txtMaxElev : txtMinElev;
  // Text that is not a number is replaced by the default of its own box, which lifts that limit
  // only.
  if (!VB::IsNumeric(box)) box = isMaximum ? kMaxElevDefault : kMinElevDefault;
  DrawTower();
}
