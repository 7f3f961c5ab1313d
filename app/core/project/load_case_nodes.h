// The text of a load case's node in the table tree: the number, "-" and its column letters
// between double quotes (1-"A", 27-"AA").
#pragma once

#include "table_tree.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string LoadCaseNodeText(std::int16_t n);

// A node under the load-case heading (the node of Tag -1) becomes the node of load case k: its
// text, its Tag and the Tags of every node under it. Any other node, or none, is left alone.
void RenumberLoadCaseNode(TreeNode* node, std::int16_t k);

// The load-case heading: the first top-level node whose Tag is -1; null when there is none.
TreeNode* LoadCaseHeading(const TableTree& tree);

// The node that shows the table of that title in load case loadCase (0: the project-wide table);
// null when the tree has none. The default-loading group's nodes show no table and are passed over.
TreeNode* TableNodeOf(const TableTree& tree, std::int16_t loadCase, std::string_view title);
