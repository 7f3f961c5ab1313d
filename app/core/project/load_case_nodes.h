// The text of a load case's node in the table tree: the number, "-" and its column letters
// between double quotes (1-"A", 27-"AA").
#pragma once

#include "table_tree.h"

#include <cstdint>
#include <string>

std::string LoadCaseNodeText(std::int16_t n);

// A node under the load-case heading (the node of Tag -1) becomes the node of load case k: its
// text, its Tag and the Tags of every node under it. Any other node, or none, is left alone.
void RenumberLoadCaseNode(TreeNode* node, std::int16_t k);

// The load-case heading: the first top-level node whose Tag is -1; null when there is none.
TreeNode* LoadCaseHeading(const TableTree& tree);
