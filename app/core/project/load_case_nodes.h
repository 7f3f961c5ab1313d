// The text of a load case's node in the table tree: the number, "-" and its column letters
// between double quotes (1-"A", 27-"AA").
#pragma once

#include "table_tree.h"

#include <cstdint>
#include <string>

std::string LoadCaseNodeText(std::int16_t n);

// The load-case heading: the first top-level node whose Tag is -1; null when there is none.
TreeNode* LoadCaseHeading(const TableTree& tree);
