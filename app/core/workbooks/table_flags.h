// The status icons of the window's table tree: a table node shows its sheet's status cell (row 2
// of the last column: -1 no data, 0 checked without errors, else the count of cells in error) as
// "grey", "green" or "red"; a parent shows the combined state of its children.
#pragma once

#include "table_tree.h"
#include "workbook.h"

#include <cstdint>
#include <string_view>

class frmPelmora;
class TableCommandHost;

// The icon of one node from one sheet's status cell, which becomes the active sheet; nothing for
// a sheet below 2. A failure shows its description.
void SetUpTblFlag(frmPelmora& win, Workbook& BookV, std::int32_t SheetN, TreeNode& objNode);

// Every table node's icon from its sheet, then every parent from its children.
void SetUpAllFlags(frmPelmora& win);

// Node PNodeId takes the combined colour of its children; a project-wide table with sub-tables
// shows its own table's state unless a sub-table is in error. Nothing for a node outside the tree
// or without children.
void UpdateParentFlag(frmPelmora& win, std::int32_t PNodeId);

// Combines the children of node PNodeId (a table node keeps its own icon unless a child is red),
// then updates every ancestor. NextPNodeId: PNodeId + the children visited, 0 when nothing was done.
void SetUpParentFlag(frmPelmora& win, std::int32_t PNodeId, std::int32_t& NextPNodeId);

// Every parent from the last node down to startNodeId; children, made after their parents,
// are combined first.
void SetUpAllParentFlags(frmPelmora& win, std::int32_t startNodeId);

// Checks the table of leaf node nodeid again (the host's CheckTbl rewrites its status cell), then
// its icon and its ancestors'. Nothing for a node outside the tree or with children.
void SetUpNodeFlag(frmPelmora& win, TableCommandHost& host, std::int32_t nodeid);
// SetUpNodeFlag for every load-case table node.
void SetUpFlagsForWindLoad(frmPelmora& win, TableCommandHost& host);
// SetUpNodeFlag for every node after startNodeId, which must have children.
void SetUpLevelFlags(frmPelmora& win, TableCommandHost& host, std::int32_t startNodeId);

// Every ancestor of the node, nearest first; nothing for no node.
void RefreshBranch(frmPelmora& win, const TreeNode* curNode);

// The first node whose text is the title (letter case ignored) and whose tag is the load case
// (0 for project-wide); 0 when there is none.
std::int32_t GetNodeIDByTbl(const frmPelmora& win, std::string_view tblname, std::int32_t LCnum);

// The help part of a table: the table's base number plus the offset (the clicked column of the
// project-wide grid, 0 from the tree); -100 for a title without help.
std::int16_t LoadHelpForTable(std::string_view title, std::int16_t offset, std::string_view standard);
