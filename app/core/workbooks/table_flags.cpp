#include "table_flags.h"

#include "find_tables.h"
#include "pelmora.h"
#include "table_command_host.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <exception>

namespace {

enum Flag : std::int16_t { kRed = 0, kGrey = 1, kGreen = 2 };

Flag flagOf(const TreeNode& node) {
  if (node.Image == "red") return kRed;
  if (node.Image == "green") return kGreen;
  return kGrey;
}

void SetNodeFlagImage(TreeNode& node, Flag flag) {
  static constexpr std::array<std::string_view, 3> kKeys{"red", "grey", "green"};
  node.Image = kKeys[flag];
}

// Red when any child is red, else green when any is green, else grey; at most limit children.
Flag combined(const TreeNode& parent, std::int32_t limit, std::int32_t& visited) {
  bool anyGreen = false, anyRed = false;
  visited = 0;
  for (const TreeNode* c = parent.Child(); c && visited < limit; c = c->Next()) {
    ++visited;
    const Flag f = flagOf(*c);
    anyRed = anyRed || f == kRed;
    anyGreen = anyGreen || f == kGreen;
  }
  return anyRed ? kRed : anyGreen ? kGreen : kGrey;
}

bool isTableNode(const TreeNode& node) { return node.Text != node.Key(); }

bool hasTag(const TreeNode& node, std::int32_t n) {
  return General::isNumber(node.Tag) && node.TagValue() == n;
}

TreeNode* parentWithChildren(const frmPelmora& win, std::int32_t id) {
  if (id < 1 || id > win.tvTables.Count()) return nullptr;
  TreeNode& node = win.tvTables.Item(id);
  return node.Children() > 0 ? &node : nullptr;
}

void updateAncestors(frmPelmora& win, const TreeNode& node) {
  for (const TreeNode* p = node.Parent(); p; p = p->Parent()) UpdateParentFlag(win, p->Index());
}

// Titles with a help part and their base numbers, compared exactly.
struct HelpBase {
  std::string_view title;
  std::int16_t base;
};

constexpr std::array<HelpBase, 102> kHelpBases{{
    {"DESCRIPTION OF OUTRIGGER", 100},
    {"TOWER LOCATION", 200},
    {"HILL INFORMATION", 300},
    {"LATTICE PANEL GEOMETRY", 400},
    {"LATTICE MAST MATERIALS", 500},
    {"PANEL PROPERTIES", 600},
    {"MATERIAL TYPES", 700},
    {"LADDER GEOMETRY", 800},
    {"TRANSMISSION LINES", 900},
    {"DISCRETE APPURTENANCES", 1000},
    {"MICROWAVE PARABOLIC ANTENNAS", 1200},
    {"PASSIVE REFLECTORS", 1300},
    {"GUY GEOMETRY", 1400},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", 1500},
    {"FACTORED MEMBER RESISTANCES", 1600},
    {"TRANSMISSION LINE CLUSTERS", 1700},
    {"WIND LOADING", 1800},
    {"SUPPRESS PRINTING - LOADING CALCULATIONS", 1900},
    {"SUPPRESS PRINTING", 2000},
    {"EXTRA LOADINGS", 2100},
    {"EXPOSURE FACTORS", 2200},
    {"EXPOSURE FACTORS (Kz, Kiz)", 2400},
    {"EXPOSURE FACTORS WIND (Qh FORMULA)", 2500},
    {"BOLT LINES", 2600},
    {"BOLT GROUPS", 2700},
    {"WELD LINES", 2800},
    {"WELD GROUPS", 2900},
    {"LATTICED FRAME", 3000},
    {"MEMBER CONNECTIONS IN PANEL", 3100},
    {"MATERIAL PROPERTIES", 3200},
    {"POLE ASSEMBLY", 3300},
    {"POLE SECTIONS", 3400},
    {"POLE FLANGES", 3500},
    {"ACCESS HOLE IN SHELL", 3600},
    {"ACCESS HOLE REINFORCING", 3700},
    {"FLANGE GUSSETS", 3800},
    {"SUPPORT CONDITIONS", 3900},
    {"SPRING CHARACTERISTICS", 4000},
    {"MEMBER FIT", 4100},
    {"MEMBER TEMPERATURE CHANGE", 4200},
    {"SUPPORT MOVEMENT", 4300},
    {"SUPPRESS PRINTING - SELF SUPPORTING", 4400},
    {"SUPPRESS PRINTING - GUYED", 4500},
    {"SUPPRESS PRINTING - ANALYSIS", 4600},
    {"MAST RESTRAINTS AT SUPPORT", 4700},
    {"GUY DISPLACEMENT RESTRAINTS", 4800},
    {"INITIAL DISPLACEMENTS", 4900},
    {"SPECIAL  FACTORS", 5000},
    // The cable network's own tables.
    {"NETWORK NODES", 5100},
    {"NODES ON MAST", 5200},
    {"NODES AT ANCHORS", 5300},
    {"CABLE ELEMENTS", 5400},
    {"EXTRA LOADS ON NODES", 5500},
    {"EXTRA LOADS ON ELEMENTS", 5600},
    {"ENVIRONMENTAL LOADS", 5700},
    {"PRESCRIBED DISPLACEMENT OF MAST ANCHORS", 5800},
    {"PRESCRIBED DISPLACEMENT OF ANCHORS", 5900},
    // Lattice tables that came after the cable network's.
    {"PLAN BRACING", 6000},
    {"LAP SPLICE", 10300},
    // The load factors of a load case, for the standards whose wind loading has none, and of the
    // cable network.
    {"LOAD FACTORS", 10400},
    // The inspection edition's calculators (each two-part one also under its own title), field
    // sheets and results.
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 6100},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", 6200},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", 6300},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 6400},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 6500},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", 6600},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", 6700},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", 6800},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", 6900},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", 7000},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", 7100},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", 7200},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 7300},
    {"[5_10] GUY LENGTH BY TRANSIT", 7400},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", 7500},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", 7600},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", 7700},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", 7800},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 7900},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", 8000},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", 8100},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 8200},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", 8300},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", 8400},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", 8500},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", 8600},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", 8700},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", 8800},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", 8900},
    {"TRANSIT LOCATION", 9000},
    {"TRANSIT READINGS", 9100},
    {"GUY ASSEMBLIES", 9200},
    {"GUY TENSION(SWING)", 9300},
    {"GUY TENSION(PULSE)", 9400},
    {"GUY TENSION(TANGENT INTERCEPT)", 9500},
    {"GUY TENSION(DIRECT READING)", 9600},
    {"TOWER VERTICALITY AND STRAIGHTNESS", 9700},
    {"TOWER TWIST", 9800},
    {"MEASURED GUY TENSIONS", 9900},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 10000},
    {"MEASURED TURNBUCKLE GAP", 10100},
    {"TENSION TEMPERATURE PULSE", 10200},
}};

}  // namespace

void SetUpTblFlag(frmPelmora& win, Workbook& BookV, std::int32_t SheetN, TreeNode& objNode) {
  if (SheetN < 2) return;
  try {
    BookV.SetSheet(SheetN);
    const std::int32_t v = VB::CLng(BookV.NumberRC(2, BookV.MaxCol()));
    SetNodeFlagImage(objNode, v < 0 ? kGrey : v > 0 ? kRed : kGreen);
  } catch (const VB::Error& e) {
    win.prompter().tell(e.description());
  } catch (const std::exception& e) {
    win.prompter().tell(e.what());
  }
}

void SetUpAllFlags(frmPelmora& win) {
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
    TreeNode& node = win.tvTables.Item(k);
    if (!node.Parent() || node.Tag.empty()) continue;
    float elevation = 0;
    const std::int16_t lc = General::ParseNodeTag(node.Tag, elevation);
    Workbook& book = lc != 0 ? win.bvLCTbls.at(static_cast<std::size_t>(lc - 1)) : win.bvGenTbls;
    const std::string name = lc != 0 && elevation > 0 ? node.Text + " @" + VB::CStr(elevation) : node.Text;
    SetUpTblFlag(win, book, FindTblInWBook(book, name), node);
  }
  SetUpAllParentFlags(win, 1);
}

void UpdateParentFlag(frmPelmora& win, std::int32_t PNodeId) {
  TreeNode* node = parentWithChildren(win, PNodeId);
  if (!node) return;
  std::int32_t visited = 0;
  const Flag flag = combined(*node, node->Children(), visited);
  SetNodeFlagImage(*node, flag);
  if (hasTag(*node, 0) && isTableNode(*node) && flag != kRed)
    SetUpTblFlag(win, win.bvGenTbls, FindTblInWBook(win.bvGenTbls, node->Text), *node);
}

void SetUpParentFlag(frmPelmora& win, std::int32_t PNodeId, std::int32_t& NextPNodeId) {
  NextPNodeId = 0;
  TreeNode* node = parentWithChildren(win, PNodeId);
  if (!node) return;
  std::int32_t visited = 0;
  const Flag flag = combined(*node, node->Children(), visited);
  NextPNodeId = PNodeId + visited;
  if (!hasTag(*node, 0) || !isTableNode(*node) || flag == kRed) SetNodeFlagImage(*node, flag);
  updateAncestors(win, *node);
}

void SetUpAllParentFlags(frmPelmora& win, std::int32_t startNodeId) {
  std::int32_t next = 0;
  for (std::int32_t k = win.tvTables.Count(); k >= startNodeId; --k)
    if (parentWithChildren(win, k)) SetUpParentFlag(win, k, next);
}

void SetUpNodeFlag(frmPelmora& win, TableCommandHost& host, std::int32_t nodeid) {
  if (nodeid < 1 || nodeid > win.tvTables.Count()) return;
  TreeNode& node = win.tvTables.Item(nodeid);
  if (node.Children() > 0) return;
  float elevation = 0;
  const std::int16_t lc = General::ParseNodeTag(node.Tag, elevation);
  const std::string title = lc != 0 && elevation > 0 ? node.Text + " @" + VB::CStr(elevation) : node.Text;
  host.CheckTbl(lc, title);
  Workbook& book = lc != 0 ? win.bvLCTbls.at(static_cast<std::size_t>(lc - 1)) : win.bvGenTbls;
  SetUpTblFlag(win, book, book.Sheet(), node);
  RefreshBranch(win, &node);
}

void SetUpFlagsForWindLoad(frmPelmora& win, TableCommandHost& host) {
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
    const TreeNode& node = win.tvTables.Item(k);
    if (node.Children() > 0 || hasTag(node, 0)) continue;
    float elevation = 0;
    const std::int16_t lc = General::ParseNodeTag(node.Tag, elevation);
    SetUpNodeFlag(win, host, GetNodeIDByTbl(win, node.Text, lc));
  }
}

void SetUpLevelFlags(frmPelmora& win, TableCommandHost& host, std::int32_t startNodeId) {
  if (!parentWithChildren(win, startNodeId)) return;
  for (std::int32_t k = startNodeId + 1; k <= win.tvTables.Count(); ++k) SetUpNodeFlag(win, host, k);
}

void RefreshBranch(frmPelmora& win, const TreeNode* curNode) {
  if (curNode) updateAncestors(win, *curNode);
}

std::int32_t GetNodeIDByTbl(const frmPelmora& win, std::string_view tblname, std::int32_t LCnum) {
  const std::string title = VB::UCase(tblname);
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
    const TreeNode& node = win.tvTables.Item(k);
    if (hasTag(node, LCnum) && VB::UCase(node.Text) == title) return k;
  }
  return 0;
}

std::int16_t LoadHelpForTable(std::string_view title, std::int16_t offset, std::string_view) {
  for (const auto& entry : kHelpBases)
    if (entry.title == title) return static_cast<std::int16_t>(entry.base + offset);
  return -100;
}
