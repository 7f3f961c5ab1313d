// A project window whose results tree the tests build, and readings of a built tree.
#pragma once

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ResultsTreeTest : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};

  TableTree& tree() { return win.tvLoadsRep; }
  void project(const std::string& standard, std::int16_t towerType, const std::string& units = "I") {
    win.prjStandard = standard;
    win.PrjTowerType = towerType;
    win.prjUnits = units;
  }
};

inline std::vector<std::string> childTexts(const TreeNode& node) {
  std::vector<std::string> texts;
  for (TreeNode* c = node.Child(); c; c = c->Next()) texts.push_back(c->Text);
  return texts;
}

inline std::vector<std::string> rootTexts(const TableTree& tree) {
  std::vector<std::string> texts;
  for (const TreeNode* r : tree.Roots()) texts.push_back(r->Text);
  return texts;
}

inline std::int32_t descendants(const TreeNode& node) {
  std::int32_t n = 0;
  for (TreeNode* c = node.Child(); c; c = c->Next()) n += 1 + descendants(*c);
  return n;
}

// Every node below node, the node itself not included, in tree order.
inline void collect(TreeNode& node, std::vector<TreeNode*>& out) {
  for (TreeNode* c = node.Child(); c; c = c->Next()) {
    out.push_back(c);
    collect(*c, out);
  }
}
inline std::vector<TreeNode*> below(TreeNode& node) {
  std::vector<TreeNode*> all;
  collect(node, all);
  return all;
}

// A tree as a string per node: indentation by depth, the text and, in brackets, the key when the
// node has one.
inline void outlineOf(const TreeNode& node, int depth, std::vector<std::string>& out) {
  std::string line(static_cast<std::size_t>(2 * depth), ' ');
  line += node.Text;
  if (!node.Key().empty()) line += " [" + node.Key() + "]";
  out.push_back(line);
  for (TreeNode* c = node.Child(); c; c = c->Next()) outlineOf(*c, depth + 1, out);
}
inline std::vector<std::string> outline(const TreeNode& node) {
  std::vector<std::string> out;
  outlineOf(node, 0, out);
  return out;
}
