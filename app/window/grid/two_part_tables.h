// The two sheets "(part 1)" and "(part 2)" of an inspection formula table kept in step: the split
// pane's active row follows the pane in use, and the data rows of the part used last are copied
// into the other part.
#pragma once

#include <string_view>

class frmPelmora;

// Both titles are parts of two-part tables and name the same table (a title matches itself).
bool isTwoPartsOfSameTable(frmPelmora& win, std::string_view t1, std::string_view t2);
void SyncTwoPartRows(frmPelmora& win);
void SyncTwoPartData(frmPelmora& win);
