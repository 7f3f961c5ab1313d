// The list filler behind the in-cell list button: the pick list of the active cell's table and
// column, from the project-wide tables, the reference databases or fixed codes, then placed at
// the cell.
#pragma once

#include "database_lookups.h"
#include "grid_controls.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The antenna dialogs that a column of the antenna tables opens instead of a list.
class AntennaListDialogs {
public:
  virtual ~AntennaListDialogs() = default;
  virtual void ShowMountMemberPicker(Workbook& grid) = 0;
  virtual void ShowAntennaSearch(Workbook& grid) = 0;
};

// What the filler reads besides the window: the database folders, a text's width in twips for
// the column sizes, and the antenna dialogs.
struct PickListServices {
  DatabaseFolders Folders;
  std::function<std::int32_t(std::string_view)> TextWidth;
  AntennaListDialogs* Antennas = nullptr;
  const GridGeometry* Geometry = nullptr;
};

// Three numbers of a list's placement: its width in columns, its height in cells, and the column
// in which the cell's value is looked up (0 the item text).
struct ListPlacement {
  std::int16_t Cols = 7, Rows = 5, SearchCol = 1;
};

void loadCommonList(frmPelmora& win, GridControls& ctl, Workbook& grid, const PickListServices& services);
// The list button's click: an open list closes, else the list of the active grid's cell opens.
void cmdListButton_Click(frmPelmora& win, GridControls& ctl, const PickListServices& services);

// Step of the filler for the inspection tables; true when it built a list.
bool LoadInspectionList(frmPelmora& win, GridControls& ctl, std::string_view title, std::int32_t col,
                        const PickListServices& services, ListPlacement& place);

// The shared steps of building one list from a source table of the project-wide workbook.
namespace PickListBuild {
// A number as an item text: its shortest form.
std::string NumberText(double value);
// A number rounded to the decimals (halves to even), in its shortest form.
std::string RoundedText(double value, int decimals);
// Calls row(sheet, r) for every data row of the table's sheet (made the active sheet of
// bvGenTbls); a missing table leaves sheet 0 active and gives no rows.
void ForEachRow(frmPelmora& win, std::string_view title,
                const std::function<void(Workbook& book, std::int32_t row)>& row);
// Prepares the list for a refill with the headings, hidden or shown, flat or not.
void Prepare(GridControls& ctl, std::initializer_list<std::string_view> headings, bool hidden, bool flat,
             bool narrow = true);
}  // namespace PickListBuild
