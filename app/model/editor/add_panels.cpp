// The panels of the "Add" tab: which elements each item shows and where, the pick lists they
// fill, the small handlers inside them, the shape picker that fills the section dimensions and
// the placing of an antenna database entry on the tower.
#include "add_panels.h"

#include "antenna_readers.h"
#include "file_test.h"
#include "graphics_editor.h"
#include "pelmora.h"
#include "shape_list_dialog.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>

namespace {

// Design places in twips within the tab; the list slot is lstTxLines'.
constexpr int32_t kSlotLeft = 60, kSlotTop = 900;
// The elevation and ladder frames start from this left edge; cbAddApp_Click later takes the left
// of cbAddApp instead, which is also 60 here.
constexpr int32_t kItemLeft = 60;

struct DesignPlace {
  const char* name;
  PanelPlace place;
};
// Starting places, copied by name into AddPanelControls::Places. An entry without a fifth value
// starts hidden, since PanelPlace::Visible defaults to false. Every name passed to place() needs
// an entry here or in the constructor, because the lookup uses at(), which throws for an unknown
// key.
const DesignPlace kDesign[] = {
    {"cbAddApp", {60, 480, 2595, 315, true}},
    {"cmdDone", {2820, 480, 1035, 315, true}},
    {"frmMatType", {kSlotLeft, kSlotTop, 3855, 3720}},
    {"frmNumofElem", {kSlotLeft, 4640, 3855, 465}},
    {"frmMatDimensions", {kSlotLeft, 5105, 3855, 960}},
    {"tvAntennaDB", {kSlotLeft, kSlotTop, 3855, 4155}},
    {"frmElevation", {kItemLeft, 5075, 1800, 705}},
    {"cmbDAMaterials", {kSlotLeft, kSlotTop, 2200, 315}},
    {"cmdNewMat(0)", {2270, kSlotTop, 1560, 315}},
    {"frmLength", {1870, 1235, 1800, 705}},
    {"frmMicrowave", {kSlotLeft, kSlotTop, 3855, 2640}},
    {"frmMicroSize", {1880, 3560, 1800, 705}},
    {"lstTxLines", {kSlotLeft, kSlotTop, 3855, 4155}},
    {"frmElevations", {kSlotLeft, 5065, 3855, 705}},
    {"frmClust", {kSlotLeft, 5780, 3855, 2400}},
    {"FrmClustShp(0)", {60, 660, 3735, 1680}},
    {"FrmClustShp(1)", {60, 660, 3735, 1680}},
    {"frmLadder", {kItemLeft, 1625, 3855, 3240}},
    {"cmdNewMat(1)", {120, 2850, 1600, 315}},
    {"lvGuyCables", {kSlotLeft, kSlotTop, 3855, 2175}},
    {"frmGuyCables", {kSlotLeft, 3085, 3855, 4680}},
    {"frmOutrigger", {kSlotLeft, kSlotTop, 3855, 3840}},
    {"cmdNewMat(2)", {120, 3360, 1600, 315, true}},
    {"lblRungWidth", {120, 1020, 1500, 255, true}},
    {"lblRungDist", {1920, 1020, 1500, 255, true}},
    {"lblGuySpread", {1920, 750, 1500, 255, false}},
};

// The elements cbAddApp_Click hides before it builds a panel.
constexpr const char* kPanelElements[] = {
    "frmClust",      "frmLadder",    "frmElevations", "frmElevation", "frmNumofElem", "frmMatDimensions",
    "frmMicrowave",  "frmMatType",   "lstTxLines",    "tvAntennaDB",  "cmbDAMaterials", "cmdNewMat(0)",
    "cmdNewMat(1)",  "frmLength",    "lvGuyCables",   "frmGuyCables", "frmOutrigger",   "frmMicroSize"};

// Builds the key under which the constructor stores a guy row's label, such as "lblGuyIndex(4)";
// optGuyConnct_Click must look it up with the same text.
std::string GuyIndexLabel(size_t row) { return "lblGuyIndex(" + std::to_string(row) + ")"; }

// Marks one option and clears the rest, including the unused element 0. An index of N or more
// would clear them all, so callers check the range first.
template <size_t N>
void SelectOnly(std::array<PanelOption, N>& options, size_t index) {
  for (size_t k = 0; k < N; ++k) options[k].Value = k == index;
}

}  // namespace

// Element 0 is an empty filler, so a picture's number indexes the array directly.
const std::array<const char*, 9> kMaterialTypeTags{"", "L", "WF", "T", "C", "PL", "HSS", "TUBE", "SR"};
const std::array<const char*, 7> kMicrowaveTags{"", "GRID", "HP", "STD+R", "STD", "CH", "KS"};

// Compares whole tags and minds case, so "T" and "TUBE" stay distinct.
std::string ShapeNameOfTag(const std::string& tag) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"L", "ANGLE"}, {"WF", "WIDEFLANGE"}, {"T", "T"},       {"C", "CHANNEL"},
      {"PL", "PLATE"}, {"HSS", "HOLLOW"},   {"TUBE", "TUBE"}, {"SR", "SROUND"}};
  for (const auto& [t, name] : kNames)
    if (tag == t) return name;
  return {};
}

void PanelList::Clear() {
  Items.clear();
  ListIndex = -1;
}

// Inserts without changing which entry is chosen; a list with nothing chosen stays that way.
void PanelList::AddItem(const std::string& text) {
  if (!Sorted) {
    Items.push_back(text);
    return;
  }
  // A sorted list compares as text, without regard to case; an entry goes after its equals.
  auto after = std::upper_bound(Items.begin(), Items.end(), text, [](const std::string& a, const std::string& b) {
    return VB::UCase(a) < VB::UCase(b);
  });
  // The position is taken before the insert, which may invalidate the iterator.
  const auto at = after - Items.begin();
  Items.insert(after, text);
  // An entry placed at or before the chosen one pushes it down: with ListIndex 1, an insert at 0
  // makes it 2. An index of -1 is below every position and never moves.
  if (ListIndex >= at) ++ListIndex;
}

std::string PanelList::Text() const {
  // ListIndex is a plain field that anyone can set, so an index past the end also reads as no
  // choice.
  if (ListIndex < 0 || ListIndex >= int32_t(Items.size())) return {};
  return Items[size_t(ListIndex)];
}

AddPanelControls::AddPanelControls() {
  for (const auto& d : kDesign) Places[d.name] = d.place;
  // Guy rows are 420 twips apart: row 1 at 1950, row 3 at 2790, row 6 at 4050. Rows 4 to 6 start
  // hidden, in step with optGuyConnct[2] starting unmarked.
  for (size_t r = 1; r <= 6; ++r) {
    const bool shown = r <= 3;
    Places[GuyIndexLabel(r)] = {60, int32_t(1950 + 420 * (r - 1)), 255, 255, shown};
    for (auto* rows : {&txtAttachAzim, &txtAttachDist, &txtAnchAzim, &txtAnchRad}) (*rows)[r] = {"0", shown};
  }
  cmbTRGuyElev.Sorted = true;
}

// Tallies the guys per elevation and keeps the levels with six or more. Six guys at 150, six at
// 100 and four at 50 give "150", "100".
std::vector<std::string> GuyLevelsForOutriggers(const std::vector<float>& guyElevations) {
  // Row 0 is never used; a row of elevation 0 is free.
  struct Level {
    float elevation = 0, count = 0;
  };
  // One row per guy is enough even if every elevation differs; the extra row 0 keeps begin() + 1
  // valid for an empty input.
  std::vector<Level> rows(guyElevations.size() + 1);
  for (const float elevation : guyElevations) {
    // Elevations must match exactly, so guys at 100 and 100.05 count as two levels.
    auto row = std::find_if(rows.begin() + 1, rows.end(), [&](const Level& l) { return l.elevation == elevation; });
    if (row == rows.end())
      row = std::find_if(rows.begin() + 1, rows.end(), [](const Level& l) { return l.elevation == 0; });
    if (row == rows.end()) continue;
    row->elevation = elevation;
    row->count += 1;
  }
  std::vector<std::string> levels;
  for (size_t r = 1; r < rows.size(); ++r)
    if (rows[r].count >= 6) levels.push_back(VB::CStr(rows[r].elevation));
  return levels;
}

void frm3DGraphics::SelectAddApp(int32_t index) {
  cbAddAppIndex = index;
  cbAddApp_Click();
}

// Copies MaterialList from element 1 on, so in an unsorted list entry i is MaterialList[i + 1].
// The first entry becomes the choice; with nothing to copy, ListIndex stays -1.
void frm3DGraphics::fillMaterialPickList(PanelList& list) {
  list.Clear();
  for (size_t k = 1; k < MaterialList.size(); ++k) list.AddItem(MaterialList[k]);
  if (!list.Items.empty()) list.ListIndex = 0;
}

// Hides every panel element, then shows and places those of the chosen item, going by the item's
// text and not its index. An index out of range or a text with no branch leaves all of them
// hidden. Elements such as frmElevation and frmElevations serve several items, so their places are
// set again on each call.
void frm3DGraphics::cbAddApp_Click() {
  trapped("cbAddApp_Click", [&] {
    for (const char* name : kPanelElements) place(name).Visible = false;
    const std::string item =
        cbAddAppIndex >= 0 && cbAddAppIndex < int32_t(cbAddApp.size()) ? cbAddApp[size_t(cbAddAppIndex)] : "";
    auto show = [&](const char* name) -> PanelPlace& {
      PanelPlace& p = place(name);
      p.Visible = true;
      return p;
    };
    auto toSlot = [&](const char* name) -> PanelPlace& {
      PanelPlace& p = show(name);
      p.Left = kSlotLeft;
      p.Top = kSlotTop;
      return p;
    };
    // Left as given, top below the other with the gap.
    auto below = [&](const char* name, int32_t left, const PanelPlace& other, int32_t gap) -> PanelPlace& {
      // Reads the other element's current Top and Height, so that element must be placed first;
      // each branch works from the top down.
      PanelPlace& p = show(name);
      p.Left = left;
      p.Top = other.Top + other.Height + gap;
      return p;
    };
    const PanelPlace& itemBox = place("cbAddApp");

    if (item == "Material") {
      const PanelPlace& types = toSlot("frmMatType");
      // 900 + 3720 + 20 puts this frame at 4640; the dimensions frame follows at 4640 + 465 =
      // 5105.
      PanelPlace& count = below("frmNumofElem", types.Left, types, 20);
      count.Border = false;
      below("frmMatDimensions", count.Left, count, 0);
    } else if (item == "Antenna") {
      fillAntennaTree();
      const PanelPlace& tree = toSlot("tvAntennaDB");
      below("frmElevation", itemBox.Left, tree, 20);
    } else if (item == "Discrete Appurtenance") {
      PrevAddAppIndex = -1;
      // Must run before the pick list is filled, because fillMaterialPickList copies whatever
      // MaterialList holds at that moment.
      loadMaterialsList();
      fillMaterialPickList(cmbDAMaterials);
      const PanelPlace& list = toSlot("cmbDAMaterials");
      PanelPlace& button = show("cmdNewMat(0)");
      button.Left = list.Left + list.Width + 10;
      button.Top = list.Top;
      const PanelPlace& elevation = below("frmElevation", itemBox.Left, list, 20);
      PanelPlace& length = show("frmLength");
      length.Left = elevation.Left + elevation.Width + 10;
      length.Top = list.Top + list.Height + 20;
    } else if (item == "Transmission Line") {
      const PanelPlace& list = toSlot("lstTxLines");
      // Only made visible, not moved: its design top of 5780 lies 10 below frmElevations, which
      // the next line puts at 900 + 4155 + 10 = 5065 with a height of 705.
      if (HasTxLineClusters(form().prjStandard)) show("frmClust");
      below("frmElevations", list.Left, list, 10);
    } else if (item == "Microwave Antenna") {
      const PanelPlace& dishes = toSlot("frmMicrowave");
      const PanelPlace& elevation = below("frmElevation", itemBox.Left, dishes, 20);
      PanelPlace& size = show("frmMicroSize");
      size.Left = elevation.Left + elevation.Width + 20;
      size.Top = elevation.Top;
    } else if (item == "Ladder") {
      PrevAddAppIndex = -1;
      loadMaterialsList();
      for (PanelList* list : {&cmbRailMat, &cmbRungMat, &cmbSRailMat}) fillMaterialPickList(*list);
      PanelPlace& elevations = show("frmElevations");
      // Placed at 910, so the ladder frame below comes to 910 + 705 + 10 = 1625.
      elevations.Left = itemBox.Left;
      elevations.Top = kSlotTop + 10;
      PanelPlace& ladder = below("frmLadder", itemBox.Left, elevations, 10);
      ladder.Border = false;
      show("cmdNewMat(1)");
    } else if (item == "Guys") {
      const PanelPlace& list = toSlot("lvGuyCables");
      below("frmGuyCables", list.Left, list, 10);
    } else if (item == "Outrigger") {
      toSlot("frmOutrigger");
      PrevAddAppIndex = -1;
      loadMaterialsList();
      fillMaterialPickList(cmbOutrMatUpper);
      fillMaterialPickList(cmbOutrMatLower);
      std::vector<float> elevations;
      for (const auto& guy : model().colGuyGeometry) elevations.push_back(guy->elevation);
      cmbTRGuyElev.Clear();
      // This list is sorted as text, so "100" comes before "50" whatever order the levels arrive
      // in.
      for (const std::string& level : GuyLevelsForOutriggers(elevations)) cmbTRGuyElev.AddItem(level);
      if (!cmbTRGuyElev.Items.empty()) cmbTRGuyElev.ListIndex = 0;
    }
  });
}

// Shows the shape options only while the box is marked. Both shape frames are hidden either way,
// until optClustShp_Click shows one; unmarking also clears the shape choice, so marking the box
// again starts with none.
void frm3DGraphics::chkCluster_Click() {
  for (PanelOption& option : optClustShp) option.Visible = chkCluster.Value;
  for (const char* name : {"FrmClustShp(0)", "FrmClustShp(1)"}) {
    place(name).Visible = false;
    place(name).Border = false;
  }
  place("frmClust").Border = false;
  if (!chkCluster.Value)
    for (PanelOption& option : optClustShp) option.Value = false;
}

void frm3DGraphics::optClustShp_Click(int16_t index) {
  place("FrmClustShp(0)").Visible = place("FrmClustShp(1)").Visible = false;
  if (index == 0 || index == 1)
    place("FrmClustShp(" + std::to_string(index) + ")").Visible = optClustShp[size_t(index)].Value;
}

// Only component 1 has fields that come and go with its mark.
void frm3DGraphics::chkLdrComp_Click(int16_t index) {
  if (index != 1) return;
  const bool rungs = chkLdrComp[1].Value;
  place("lblRungWidth").Visible = place("lblRungDist").Visible = rungs;
  txtRungWidth.Visible = txtRungDist.Visible = rungs;
}

// Goes by the mark of option 2, not by the argument, so the marks must be up to date before this
// runs. Rows 1 to 3 are never touched.
void frm3DGraphics::optGuyConnct_Click(int16_t) {
  const bool torsion = optGuyConnct[2].Value;
  for (size_t r = 4; r <= 6; ++r) {
    place(GuyIndexLabel(r)).Visible = torsion;
    for (auto* rows : {&txtAttachAzim, &txtAttachDist, &txtAnchAzim, &txtAnchRad}) (*rows)[r].Visible = torsion;
  }
  place("lblGuySpread").Visible = torsion;
  txtGuySpread.Visible = torsion;
}

void frm3DGraphics::picMacrowave_Click(int16_t index) {
  if (index >= 1 && index <= 6) SelectOnly(optMicrowave, size_t(index));
}

// Marks the picture's option, then opens the shape list. The mark stays even if the list is
// dismissed without a choice.
void frm3DGraphics::pbMaterialTypes_Click(int16_t index) {
  if (index < 1 || index > 8) return;
  SelectOnly(optMatType, size_t(index));
  optMatType_Click(index);
}

// The four dimension fields change together, and only after a confirmed choice; otherwise they
// keep their texts.
void frm3DGraphics::optMatType_Click(int16_t index) {
  const MaterialPick pick = ShowMaterialDBList(index);
  if (FileFunctions::CleanString(pick.status, false) != "SELECTED") return;
  txtheight.Text = VB::CStr(pick.height);
  txtWidth.Text = VB::CStr(pick.width);
  txtWeb.Text = VB::CStr(pick.thickness);
  txtFlange.Text = VB::CStr(pick.flange);
}

frm3DGraphics::MaterialPick frm3DGraphics::ShowMaterialDBList(int16_t index) {
  MaterialPick pick;
  trapped("ShowMaterialDBList", [&] {
    if (!shapeList) throw VB::Error(91);
    if (index < 1 || index > 8) throw VB::Error(9);
    ShapeListDialog& list = *shapeList;
    const PanelPlace& types = place("frmMatType");
    // Puts the dialog's right edge at the right edge of the screen.
    const int32_t left = ScreenWidthTwips - list.Width();
    const int32_t top = types.Top + types.Height + 450;
    const std::string shape = ShapeNameOfTag(kMaterialTypeTags[size_t(index)]);
    // The dialog opens only when loading returns 0; with any other result the pick goes back
    // without the "SELECTED" status.
    if (list.LoadEntireDB(shape, form().prjUnits) == 0) {
      const ShapeListDialog::Pick picked = list.ShowModal(left, top);
      if (picked.confirmed) {
        pick.status = "SELECTED";
        pick.height = picked.dimensions[0];
        pick.width = picked.dimensions[1];
        pick.thickness = picked.dimensions[2];
        pick.flange = picked.dimensions[3];
      }
    }
    list.Unload();
  });
  return pick;
}

// The current item must be remembered before SelectAddApp overwrites cbAddAppIndex. The branches
// that load materials set PrevAddAppIndex back to -1.
void frm3DGraphics::cmdNewMat_Click(int16_t) {
  PrevAddAppIndex = int16_t(cbAddAppIndex);
  SelectAddApp(0);
}

// Acts only on nodes whose tag contains ".txt" and names an existing file.
void frm3DGraphics::tvAntennaDB_NodeClick(const GroupNode& node) {
  trapped("tvAntennaDB_NodeClick", [&] {
    if (VB::InStr(node.tag, ".txt") == 0) return;
    if (!General::FileExists(node.tag)) return;
    // The id is taken before reading, so that the loop below can find the group just added.
    const int16_t groupId = getNextGroupID();
    TowerModel& m = model();
    std::string marker, entryType;
    float unitWeight = 0;
    modDataToColeection::readAntennaFileToDA(m, node.tag, form().prjUnits, groupId, 0xFF0000,
                                             mnuRightClick.mnuShowMaterialApp[2], marker, entryType, unitWeight);
    reloadSelection();
    const auto elevation = float(VB::Val(txtElev.Text));
    // With a positive elevation the group is shifted up by it and the local origin follows: "100"
    // gives a shift and an origin of (0, 100, 0). With zero, a negative number or text that is no
    // number, the group stays where it was read.
    if (elevation > 0) {
      for (const auto& group : m.colGroupDiscApp)
        if (group->groupid == groupId) {
          group->translate(m, 0, elevation, 0, ViewAngle);
          break;
        }
      LocalOriginX = 0;
      LocalOriginY = elevation;
      LocalOriginZ = 0;
      moveLocToWordOrigin();
    }
    DrawTower();
  });
}
