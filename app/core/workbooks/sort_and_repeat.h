// The two table commands of the project window that go through a dialog: sorting the data rows
// of the table in the main pane by key columns, and appending copies of the current guy row of
// "GUY GEOMETRY" with stepped azimuths.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class frmPelmora;
class TableCommandHost;

// The sort dialog's answer after OK: the chosen columns in key order, each by its place in the
// list offered (from 1), and the direction.
struct SortTblAnswer {
  std::vector<std::int32_t> keys;
  bool descending = false;
};

// The repeat dialog's answer after OK: the texts of its three boxes.
struct RepGuyAnswer {
  std::string count, guyAzimuth, attachAzimuth;
};

// The dialogs "Sort Table" (dlgSortTbl) and "Repeat Guy" (dlgRepGuy), run modally; nothing after
// Cancel.
class RowDialogs {
public:
  virtual ~RowDialogs() = default;
  // columnItems: the names of the columns offered, in column order.
  virtual std::optional<SortTblAnswer> RunSortTbl(const std::vector<std::string>& columnItems) = 0;
  virtual std::optional<RepGuyAnswer> RunRepGuy() = 0;
};

// Sorts the table shown in the main pane by the dialog's keys; a blank last row stays last.
void SortMenuClick(frmPelmora& win, TableCommandHost& host, RowDialogs& dialogs);

// Asks for the count and the two azimuth steps and repeats the current guy row.
void RepGuyMenuClick(frmPelmora& win, TableCommandHost& host, RowDialogs& dialogs);

// On "GUY GEOMETRY" of the project-wide grid only: count copies of the current row after the last
// data row, the guy azimuth (column 2) and the attachment azimuth (column 8) growing by their
// steps from copy to copy; the azimuths are not brought back into 0 to 360.
void RepeatGuyRow(frmPelmora& win, TableCommandHost& host, std::int16_t count, std::int16_t guyStep,
                  std::int16_t attachStep);

// Copies columns 1 to the last but one of the row into a new last row, which becomes the selection.
void AppendRowCopy(Workbook& grid, std::int32_t row);
