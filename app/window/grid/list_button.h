// The in-cell list button: which table columns offer a pick list, the button at the cell, and the
// placement of the pick lists at the cell with the entry that matches the cell preselected.
#pragma once

#include "grid_controls.h"

#include <cstdint>
#include <string>
#include <string_view>

// Whether the active cell of the grid offers a pick list.
bool HasCellList(frmPelmora& win, const Workbook& grid);
// After a selection change of the grid of the pane used last: hides the lists and the button for a
// single cell and shows the button at a cell that offers a list (left-aligning the cell).
void PlaceListButton(frmPelmora& win, GridControls& ctl, Workbook& grid, const GridGeometry& geo);
// Places the common list at the active cell, nCols columns wide and nRows cells high, selects the
// entry that matches the cell in column searchCol (0 the item text) and shows it with the focus.
void ShowCommonList(frmPelmora& win, GridControls& ctl, const Workbook& grid, const GridGeometry& geo,
                    std::int16_t nCols, std::int16_t nRows, std::int16_t searchCol);
// The same for a second list hanging below the common list; nothing while it is empty, and it
// does not take the focus.
void ShowSecondaryList(frmPelmora& win, GridControls& ctl, const Workbook& grid, const GridGeometry& geo,
                       PickList& list, std::int16_t nCols, std::int16_t nRows, std::int16_t searchCol);
// The text a cell's value is looked up by: "#" + digits stands for the digits.
std::string ListSearchText(std::string_view cellText);
// The picture of the button for the visual style's colour scheme.
std::int16_t ListButtonPicture(std::string_view xpStyleName);
