/*
 * Adds, renumbers and finds the load-case nodes of the table tree. The Tag ties them together: -1
 * marks the load-case heading, any other value the load case whose table a node opens. Both public
 * add methods run through addLoadCase and differ in the heading and the row list they pass. Text
 * and Tag have to change together, because the lookups go by Tag and a load case's node shows its
 * number in its text.
 */
#include "load_case_nodes.h"

#include "editions.h"
#include "pelmora.h"
#include "table_tree_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <exception>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kDefaultLoading = "DEFAULT LOADING PARAMETERS";
constexpr std::string_view kLoadingConditions = "LOADING CONDITIONS";
constexpr std::string_view kSiteConditions = "SITE CONDITIONS";

// AlsoUPole3 lets a row in for standard "U" with tower type 3 even when its own lists leave that
// pair out, but it does not lift the LoadCasesOnly bar on load case 0.
bool rowIsShown(const LoadCaseRow& row, std::int16_t n, std::string_view standard, std::int16_t towerType) {
  if (row.LoadCasesOnly && n < 1) return false;
  const bool listed = row.Standards.Holds(standard) && TowerTypesHold(row.Towers, towerType);
  return listed || (row.AlsoUPole3 && standard == "U" && towerType == 3);
}

// The exposure formula type is kept for load cases 0 to 800 only.
std::string_view windFormulaTable(const frmPelmora& win, std::int16_t n) {
  if (n < 0 || n > kMaxLoadCaseSlot) throw VB::Error(9);
  return WindFormulaTitle(win.LCExpFormulaType[static_cast<std::size_t>(n)]);
}

// The relative of the load-case node: the heading made for load case 0 or for the first load
// case, the given node, or else the top of the branch of the node added last.
TreeNode& relativeNode(TableTree& tree, std::int16_t n, std::int16_t relSh, TreeNode* curNode,
                       std::string_view heading) {
  if (n < 1) return tree.Add(kDefaultLoading, kDefaultLoading, "grey");
  // Only load case 1 added as a child makes the heading. One inserted before an existing node
  // comes with tvwPrevious and so reuses the heading already there.
  if (relSh == tvwChild && n == 1) {
    TreeNode& node = tree.Add(heading, heading, "grey");
    node.SetTag(-1);
    return node;
  }
  if (curNode) return *curNode;
  // When load case 2 follows load case 1, the last node lies in load case 1's branch, whose root
  // is the heading, so load case 2 becomes its child. A last node without a parent gives no such
  // branch, hence the error.
  const TreeNode* last = tree.Last();
  if (!last || !last->Parent()) throw VB::Error(91);
  return *last->Root();
}

bool addLoadCase(frmPelmora& win, std::int16_t n, std::int16_t relSh, TreeNode* curNode,
                 std::string_view heading, std::span<const LoadCaseRow> rows) {
  TableTree& tree = win.tvTables;
  try {
    TreeNode* parent = &relativeNode(tree, n, relSh, curNode, heading);
    if (n >= 1)
      parent = &tree.Add(parent, static_cast<TreeRelationship>(relSh), {}, LoadCaseNodeText(n), "grey");
    // The last node is now the default-loading heading for load case 0 and the load case's own
    // node otherwise; the load-case heading keeps its -1.
    tree.Last()->SetTag(n);
    std::vector<std::pair<std::string_view, TreeNode*>> added;
    for (const LoadCaseRow& row : rows) {
      if (!rowIsShown(row, n, win.prjStandard, win.PrjTowerType)) continue;
      TreeNode* under = parent;
      // A row finds its parent only among the rows already added, so a parent has to stand earlier
      // in the list. Without a match the row goes directly under the load case.
      for (const auto& [text, node] : added)
        if (text == row.Parent) under = node;
      // A row without text stands for the exposure table and is named by the load case's formula
      // type, which must therefore be set before the nodes are added.
      const std::string_view text = row.Text.empty() ? windFormulaTable(win, n) : row.Text;
      TreeNode& node = tree.Add(under, tvwChild, {}, text, "grey");
      tree.Last()->SetTag(n);
      added.emplace_back(text, &node);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string LoadCaseNodeText(std::int16_t n) {
  return VB::CStr(n) + "-\"" + General::GetColumnLetters(n) + "\"";
}

void RenumberLoadCaseNode(TreeNode* node, std::int16_t k) {
  if (!node || !node->Parent() || node->Parent()->TagValue() != -1) return;
  node->Text = LoadCaseNodeText(k);
  // A table node's Tag names the workbook its click opens, at any depth (the cable network's
  // displacement tables stand one level down).
  const auto tagAll = [k](auto& self, TreeNode& under) -> void {
    // The lambda receives itself as its first argument so that it can call itself for the
    // children.
    under.SetTag(k);
    for (TreeNode* child = under.Child(); child; child = child->Next()) self(self, *child);
  };
  tagAll(tagAll, *node);
}

TreeNode* LoadCaseHeading(const TableTree& tree) {
  for (TreeNode* node : tree.Roots())
    if (node->TagValue() == -1) return node;
  return nullptr;
}

TreeNode* TableNodeOf(const TableTree& tree, std::int16_t loadCase, std::string_view title) {
  for (std::int32_t k = 1; k <= tree.Count(); ++k) {
    TreeNode& node = tree.Item(k);
    // The nodes of the default-loading group have Tag 0 as well, so a search for a project-wide
    // table would stop at them without the test of the root's text.
    if (node.TagValue() == loadCase && node.Text == title && node.Root()->Text != kDefaultLoading) return &node;
  }
  return nullptr;
}

bool frmPelmora::AddLoadCaseToTblLst(std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode) {
  const std::string_view heading =
      catalogue_.EditionMode() == kInspectionEdition ? kSiteConditions : kLoadingConditions;
  return addLoadCase(*this, LoadCaseN, relSh, curNode, heading, LoadCaseTableRows());
}

bool frmPelmora::AddQuarventLoadCaseToTblLst(std::int16_t LoadCaseN, std::int16_t relSh, TreeNode* curNode) {
  return addLoadCase(*this, LoadCaseN, relSh, curNode, kLoadingConditions, CableNetworkLoadCaseRows());
}
