// The status icons of the window's results tree: an output table that holds data shows "green"
// (and so does its parent), an empty one "grey". Apart from the input tree's icons because the
// four-legged tables' sheet names ask the tower's leg count of the table-to-model bridge.
#pragma once

class frmPelmora;
class TreeNode;

// The icons of the sibling chain that starts at objNode, each node's children first. A failure
// shows the standard message naming SetUpNodeFlagForOutTbls.
void SetUpNodeFlagForOutTbls(frmPelmora& win, TreeNode* objNode);
