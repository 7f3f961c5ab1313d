// A project window for the table-tree tests: an edition, a standard, a tower type and the
// appurtenance form, and the tree read back as the tests compare it.
#pragma once

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <initializer_list>
#include <string>
#include <vector>

// Node texts as the tests list them.
using Lines = std::vector<std::string>;

// The parts one after the other.
inline Lines concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct TreeProject {
  TreeProject(std::int16_t edition, std::string standard, std::int16_t towerType, bool offset = false)
      : catalogue(edition) {
    win.prjStandard = std::move(standard);
    win.PrjTowerType = towerType;
    win.PrjIsAppOffset = offset;
  }
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
};

// The tree as it shows: every node on a line, indented by two blanks a level.
inline void outlineOf(const std::vector<TreeNode*>& level, int depth, std::vector<std::string>& out) {
  for (const TreeNode* node : level) {
    out.push_back(std::string(2 * depth, ' ') + node->Text);
    std::vector<TreeNode*> children;
    for (TreeNode* c = node->Child(); c; c = c->Next()) children.push_back(c);
    outlineOf(children, depth + 1, out);
  }
}
inline std::vector<std::string> Outline(const TableTree& tree) {
  std::vector<std::string> out;
  outlineOf(tree.Roots(), 0, out);
  return out;
}

inline std::vector<std::string> ChildTexts(const TreeNode& node) {
  std::vector<std::string> out;
  for (const TreeNode* c = node.Child(); c; c = c->Next()) out.push_back(c->Text);
  return out;
}

inline std::vector<std::string> RootTexts(const TableTree& tree) {
  std::vector<std::string> out;
  for (const TreeNode* n : tree.Roots()) out.push_back(n->Text);
  return out;
}

// The first node of that text in insertion order, or null.
inline TreeNode* NodeWithText(const TableTree& tree, std::string_view text) {
  for (std::int32_t k = 1; k <= tree.Count(); ++k)
    if (tree.Item(k).Text == text) return &tree.Item(k);
  return nullptr;
}
