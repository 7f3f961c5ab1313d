// Switching a whole project between the polar and the offset tables of its appurtenances, lines
// and ladders.
#pragma once

#include <functional>

class TreeNode;
class frmPelmora;

// Converts every twin table the table tree names into the other form, renames the tree's entries,
// flips PrjIsAppOffset and marks the project changed and unchecked; then shows the
// "APPURTENANCES" entry through showNode (the tree's click). All conversions are made on a copy of
// the project-wide tables first: a failure is shown and leaves tables, tree and flags as they were.
void ConvertAppPolarOffset(frmPelmora& win, const std::function<void(TreeNode&)>& showNode);
