// The results tree's events: a click shows a node's table in the report grid with its load case's
// title and, for a guyed-mast analysis, its iteration count; a right click offers to apply the
// report selection; a changed check mark spreads down and up the tree; and the selection of one
// load case applied to every loading condition.
#pragma once

#include <cstdint>
#include <string_view>

class frmPelmora;
class TreeNode;

// Above this many iterations a load case did not converge: its warning shows in the grid's place.
inline constexpr std::int32_t kMaxConvergedIterations = 30;
inline constexpr std::string_view kStabilityWarningFile = "LoadingStabilityWarning.rtf";

// Shows the table of the node (a group's first leaf) on tab 2; the warning text is read from the
// program folder. A table without a sheet in its workbook leaves the grid hidden. Errors are told
// with the standard message, what was done before them staying.
void tvLoadsRep_NodeClick(frmPelmora& win, TreeNode& node, std::string_view programDir);

// The right button (2) with a node of a load case or the maxima selected pops up the main window's
// "mnuPopupApllySelect"; the selected node decides, not the one under the pointer.
void tvLoadsRep_MouseUp(frmPelmora& win, std::int16_t button);

// The node's check mark, as it now stands, spreads to its branch and up its ancestors; the report
// selection has changed.
void tvLoadsRep_NodeCheck(frmPelmora& win, TreeNode& node);

// The marks of the selected node (a table) or of its children (a load case's tables) go to every
// node of the same text. Every selectIndex means every loading condition. Errors are told with the
// standard message.
void applyReportSelection(frmPelmora& win, std::int16_t selectIndex);
