/*
 * Checks the tree container on its own: a small fixture tree is changed through Add, Remove,
 * SetParent and SetKey, then read back through numbers, keys and sibling links. Numbers run from 1
 * in the order of insertion, whatever the place in the tree, and close up after a removal.
 * Failures arrive as VB::Error, which a helper turns into its number so that it can be compared
 * like a value. SetParent differs: it refuses a move by returning false.
 */
#include "table_tree.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives 0 when the call raises nothing, so a missing error shows up as a plain mismatch.
// Exceptions of other types pass through and fail the test.
int errorNumber(auto&& call) {
  try {
    call();
  } catch (const VB::Error& e) {
    return e.number();
  }
  return 0;
}

std::vector<std::string> texts(const std::vector<TreeNode*>& nodes) {
  std::vector<std::string> out;
  for (const auto* n : nodes) out.push_back(n->Text);
  return out;
}

// Walks the links from the first child along Next until null, so it tests the sibling chain itself
// and not only a stored list.
std::vector<std::string> children(const TreeNode& parent) {
  std::vector<std::string> out;
  for (const TreeNode* c = parent.Child(); c; c = c->Next()) out.push_back(c->Text);
  return out;
}

// A heading with two tables, a second heading, and a load-case branch.
struct SmallTree : ::testing::Test {
  // The tests use fixed numbers: 1 TOWER STRUCTURE, 2 GUY GEOMETRY, 3 MATERIAL TYPES, 4 LOADING
  // CONDITIONS, 5 the load case, 6 WIND LOADING. Another node added in SetUp would shift them. The
  // two pointers are kept across later additions, so a node must not move in memory when the tree
  // grows.
  TableTree tree;
  TreeNode* structure = nullptr;
  TreeNode* loads = nullptr;
  void SetUp() override {
    structure = &tree.Add("TOWER STRUCTURE", "TOWER STRUCTURE");
    tree.Add(structure, tvwChild, "", "GUY GEOMETRY", "grey");
    tree.Add(structure, tvwChild, "", "MATERIAL TYPES", "grey");
    loads = &tree.Add("LOADING CONDITIONS", "LOADING CONDITIONS", "grey");
    TreeNode& lc1 = tree.Add(loads, tvwChild, "", "1-\"A\"", "grey");
    tree.Add(&lc1, tvwChild, "", "WIND LOADING", "grey");
  }
};

TEST_F(SmallTree, IndexFollowsInsertionOrderWherever) {
  // Index 7: a new load case placed before load case 1, yet numbered last.
  TreeNode& lc0 = tree.Add(loads->Child(), tvwPrevious, "", "0-\"\"", "grey");
  ASSERT_EQ(tree.Count(), 7);
  EXPECT_EQ(lc0.Index(), 7);
  EXPECT_EQ(tree.Last(), &lc0);
  EXPECT_EQ(children(*loads), (std::vector<std::string>{"0-\"\"", "1-\"A\""}));
  for (int i = 1; i <= tree.Count(); ++i) EXPECT_EQ(tree.Item(i).Index(), i);
  EXPECT_EQ(tree.Item(2).Text, "GUY GEOMETRY");
  EXPECT_EQ(tree.Item(6).Text, "WIND LOADING");
}

TEST_F(SmallTree, RelationshipsPlaceAmongSiblings) {
  // For the four relationships below, the given node is a sibling and not the parent. "first" and
  // "last" go to the ends of its row, the other two directly beside it.
  TreeNode& guy = tree.Item(2);
  tree.Add(&guy, tvwFirst, "", "first");
  tree.Add(&guy, tvwLast, "", "last");
  tree.Add(&guy, tvwNext, "", "after guy");
  tree.Add(&guy, tvwPrevious, "", "before guy");
  EXPECT_EQ(children(*structure), (std::vector<std::string>{"first", "before guy", "GUY GEOMETRY",
                                                            "after guy", "MATERIAL TYPES", "last"}));
  // With no relative the node is the last top-level one.
  tree.Add(nullptr, tvwChild, "", "top");
  EXPECT_EQ(texts(tree.Roots()), (std::vector<std::string>{"TOWER STRUCTURE", "LOADING CONDITIONS", "top"}));
  // A value outside the enumeration raises error 5.
  EXPECT_EQ(errorNumber([&] { tree.Add(&guy, static_cast<TreeRelationship>(7), "", "x"); }), 5);
}

TEST_F(SmallTree, SiblingChainParentAndRoot) {
  TreeNode& guy = tree.Item(2);
  TreeNode& mat = tree.Item(3);
  EXPECT_EQ(guy.Parent(), structure);
  EXPECT_EQ(guy.Next(), &mat);
  EXPECT_EQ(mat.Previous(), &guy);
  EXPECT_EQ(guy.Previous(), nullptr);
  EXPECT_EQ(mat.Next(), nullptr);
  EXPECT_EQ(mat.FirstSibling(), &guy);
  EXPECT_EQ(guy.LastSibling(), &mat);
  EXPECT_EQ(structure->Children(), 2);
  EXPECT_EQ(structure->Next(), loads);
  EXPECT_EQ(structure->Parent(), nullptr);
  // WIND LOADING lies two levels down, so Root has to climb past the load case. A root node is its
  // own root, as the next check shows.
  EXPECT_EQ(tree.Item(6).Root(), loads);
  EXPECT_EQ(loads->Root(), loads);
}

TEST_F(SmallTree, KeysAreUniqueAndFollowChanges) {
  EXPECT_EQ(&tree.Item("LOADING CONDITIONS"), loads);
  EXPECT_EQ(errorNumber([&] { tree.Add("LOADING CONDITIONS", "again"); }), 35602);
  EXPECT_EQ(tree.Count(), 6);  // the failed add left nothing
  // Item raises an error for an unknown key, while Find answers null.
  EXPECT_EQ(errorNumber([&] { tree.Item("SITE CONDITIONS"); }), 35601);
  EXPECT_EQ(tree.Find("SITE CONDITIONS"), nullptr);
  // Nodes without a key may share their texts.
  tree.Add(structure, tvwChild, "", "GUY GEOMETRY");
  // Changing a key obeys the same uniqueness rule as adding a node.
  EXPECT_EQ(errorNumber([&] { structure->SetKey("LOADING CONDITIONS"); }), 35602);
  loads->SetKey("SITE CONDITIONS");
  EXPECT_EQ(tree.Find("LOADING CONDITIONS"), nullptr);
  EXPECT_EQ(&tree.Item("SITE CONDITIONS"), loads);
  tree.Add("LOADING CONDITIONS", "LOADING CONDITIONS");  // the old key is free again
}

TEST_F(SmallTree, RemovalTakesTheBranchAndClosesUpIndexes) {
  TreeNode& tail = tree.Add(structure, tvwChild, "TAIL", "tail");  // Index 7
  // Selects a node inside the branch that is about to go, to show that the selection is cleared
  // when an ancestor is removed.
  tree.SetSelectedItem(&tree.Item(6));
  tree.Remove(loads->Index());  // 4, with its load case and table (5 and 6)
  ASSERT_EQ(tree.Count(), 4);
  // Three nodes numbered below 7 are gone, so the tail moves up from 7 to 4.
  EXPECT_EQ(tail.Index(), 4);
  EXPECT_EQ(&tree.Item(4), &tail);
  EXPECT_EQ(tree.SelectedItem(), nullptr);
  EXPECT_EQ(tree.Find("LOADING CONDITIONS"), nullptr);
  EXPECT_EQ(texts(tree.Roots()), (std::vector<std::string>{"TOWER STRUCTURE"}));
  EXPECT_EQ(children(*structure), (std::vector<std::string>{"GUY GEOMETRY", "MATERIAL TYPES", "tail"}));
  // Four nodes are left, so 5 is just past the end; 0 is out of range because counting starts at
  // 1.
  EXPECT_EQ(errorNumber([&] { tree.Remove(5); }), 35600);
  EXPECT_EQ(errorNumber([&] { tree.Item(0); }), 35600);
  // Succeeds because the removal has also released the key. The new node takes the next number
  // after the closed gap, 5.
  tree.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
  EXPECT_EQ(tree.Last()->Index(), 5);
}

TEST_F(SmallTree, SetParentMovesTheBranchButNeverUnderItself) {
  TreeNode& lc1 = *loads->Child();
  TreeNode& wind = *lc1.Child();
  // Under itself or under its own descendant: refused, nothing moves.
  EXPECT_FALSE(tree.SetParent(*loads, loads));
  // The load table is a grandchild of the node being moved, so the check must look at all
  // ancestors and not only at the direct parent.
  EXPECT_FALSE(tree.SetParent(*loads, &wind));
  EXPECT_EQ(lc1.Parent(), loads);
  EXPECT_EQ(texts(tree.Roots()), (std::vector<std::string>{"TOWER STRUCTURE", "LOADING CONDITIONS"}));

  // The branch goes as a whole, last among its new siblings, keeping its numbers.
  ASSERT_TRUE(tree.SetParent(lc1, structure));
  EXPECT_EQ(children(*structure), (std::vector<std::string>{"GUY GEOMETRY", "MATERIAL TYPES", "1-\"A\""}));
  EXPECT_EQ(loads->Children(), 0);
  EXPECT_EQ(wind.Root(), structure);
  // Moving a branch changes its place but not its number, unlike a removal.
  EXPECT_EQ(lc1.Index(), 5);
  // A null parent makes the branch a root, placed last.
  ASSERT_TRUE(tree.SetParent(lc1, nullptr));
  EXPECT_EQ(texts(tree.Roots()), (std::vector<std::string>{"TOWER STRUCTURE", "LOADING CONDITIONS", "1-\"A\""}));
  EXPECT_EQ(lc1.Parent(), nullptr);
  EXPECT_EQ(structure->Children(), 2);
}

TEST(TableTree, NodeValuesAndSelection) {
  TableTree tree;
  TreeNode& n = tree.Add("", "WIND LOADING", "grey");
  EXPECT_EQ(n.Image, "grey");
  EXPECT_FALSE(n.Checked);
  EXPECT_FALSE(n.Expanded);
  EXPECT_EQ(n.BackColor, kTreeWindowBackground);
  EXPECT_EQ(n.Tag, "");
  EXPECT_EQ(n.TagValue(), 0);
  n.SetTag(-1);
  EXPECT_EQ(n.Tag, "-1");
  EXPECT_EQ(n.TagValue(), -1);
  // TagValue reads the leading number and stops at the first character that does not belong to it,
  // so "12 @4.5" gives 12.
  n.Tag = "12 @4.5";
  EXPECT_EQ(n.TagValue(), 12);
  EXPECT_FALSE(n.Selected());
  tree.SetSelectedItem(&n);
  EXPECT_TRUE(n.Selected());
  EXPECT_EQ(tree.SelectedItem(), &n);
  TableTree other;
  TreeNode& foreign = other.Add("", "x");
  // A node of another tree is refused with the same error as an unknown key, both as selection and
  // as relative for Add.
  EXPECT_EQ(errorNumber([&] { tree.SetSelectedItem(&foreign); }), 35601);
  EXPECT_EQ(errorNumber([&] { tree.Add(&foreign, tvwChild, "", "y"); }), 35601);
  // Clearing must also drop the selection, which would otherwise point to a node that no longer
  // exists.
  tree.Clear();
  EXPECT_EQ(tree.Count(), 0);
  EXPECT_EQ(tree.Last(), nullptr);
  EXPECT_EQ(tree.SelectedItem(), nullptr);
}

}  // namespace
