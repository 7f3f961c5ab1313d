// The table tree's check marks, which keep a branch and its ancestors in step and say which load
// cases "Delete Selected" takes, and its mouse events: the button pressed last, a load case's
// title as its node's tooltip, and the right-button menus.
#include "pelmora.h"

#include "editions.h"
#include "load_case_nodes.h"
#include "project_window_host.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr auto kHighlight = static_cast<std::int32_t>(0x8000000Du);  // the system highlight colour
constexpr std::int16_t kRightButton = 2;

// The guy-tension tables and the menu items of their methods.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kGuyTensionItems{{
    {"mnuSwing", "GUY TENSION(SWING)"},
    {"mnuPulse", "GUY TENSION(PULSE)"},
    {"mnuIntercept", "GUY TENSION(TANGENT INTERCEPT)"},
    {"mnuDirRead", "GUY TENSION(DIRECT READING)"},
}};

}  // namespace

// The node's own mark must already hold its new state: it is handed down to the whole branch, then
// every ancestor is worked out again from its children.
void frmPelmora::tvTables_NodeCheck(TreeNode& node) {
  CheckNodes(node, node.Checked);
  checkParent(node);
}

// Sets the marks below the node but not its own, and colours as it goes: ticking the heading
// highlights it and its load cases, while the tables, having no children, stay white.
void frmPelmora::CheckNodes(TreeNode& node, bool state) {
  node.BackColor = kWhite;
  if (node.Child() && state) node.BackColor = kHighlight;
  for (TreeNode* child = node.Child(); child; child = child->Next()) {
    child->Checked = state;
    CheckNodes(*child, state);
  }
  if (!node.Checked && !node.Child() && node.Parent()) node.Parent()->Checked = false;
}

// Goes from the bottom up because each parent's new mark is an input for the next: with one of two
// tables clear, the load case is cleared and so is the heading. Colours are not touched.
void frmPelmora::checkParent(TreeNode& node) {
  for (TreeNode* at = &node; at->Parent(); at = at->Parent()) {
    TreeNode& parent = *at->Parent();
    bool all = true;
    for (TreeNode* child = parent.Child(); child; child = child->Next()) all = all && child->Checked;
    parent.Checked = all;
  }
}

// Marks only the matching nodes and their ancestors; children and colours stay as they are.
void frmPelmora::CheckNodesSameName(TableTree& tree, std::string_view text, bool state) {
  const std::int32_t count = tree.Count();
  for (std::int32_t k = 1; k <= count; ++k) {
    TreeNode& node = tree.Item(k);
    if (node.Text != text) continue;
    node.Checked = state;
    checkParent(node);
  }
}

bool frmPelmora::isLCchecked() const {
  const TreeNode* heading = LoadCaseHeading(tvTables);
  if (!heading) return false;
  for (const TreeNode* node = heading->Child(); node; node = node->Next())
    if (node->Checked) return true;
  return false;
}

void frmPelmora::tvTables_MouseDown(std::int16_t button) { LastTreeButton = button; }

void frmPelmora::tvTables_MouseMove(const TreeNode* node) {
  if (!node) return;
  const double n = node->TagValue();
  // Tables carry a positive tag as well, so having children is what tells a load case's node from
  // them.
  const bool loadCaseNode = !node->Tag.empty() && n > 0 && node->Children() > 0;
  // Tags count from 1 and titles from 0: tag 2 shows LCTitles[1], and a number above the title
  // count shows empty text.
  tvTables.ToolTipText = loadCaseNode && n <= static_cast<double>(LCTitles.size())
                             ? LCTitles[static_cast<std::size_t>(n) - 1]
                             : std::string();
}

void frmPelmora::tvTables_MouseUp(std::int16_t button) {
  if (button != kRightButton) return;
  const TreeNode* selected = tvTables.SelectedItem();
  if (!selected) return;
  const std::int16_t edition = catalogue_.EditionMode();
  if (edition == kInspectionEdition) {
    bool guyTension = false;
    for (const auto& [item, title] : kGuyTensionItems) guyTension = guyTension || selected->Text == title;
    if (!guyTension) return;
    // Sets all four items, so the mark of an earlier choice goes and just the selected table's
    // method is ticked.
    for (const auto& [item, title] : kGuyTensionItems) host().SetMenuItemChecked(item, selected->Text == title);
    host().PopupMenu("mnuGuyTenCalcType");
    return;
  }
  if (edition != 0 && edition != 2) return;
  if (selected->Text == "LOADING CONDITIONS" || (selected->TagValue() > 0 && PrjNOfLC > 0)) {
    // Set afresh before the popup, by whether some load case is ticked and not by which node is
    // selected.
    host().SetMenuItemEnabled("mnuToolsDelSelLC", isLCchecked());
    host().PopupMenu("mnuLC");
  }
}
