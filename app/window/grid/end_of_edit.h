// The check of a finished cell edit on any of the four table grids: the column's format and
// alignment, the number test, the table's value check, the verdict colour, the cell note, the
// paired cell and the run state.
#pragma once

#include "table_command_host.h"
#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class GridHost;

// The partner column of col in a table whose rules judge two columns together; 0 when none.
std::int16_t PairedColumn(std::string_view title, std::int16_t col);

// A text column's value comes back with a leading apostrophe. Cancel becomes 1 when the edit is
// refused: "Invalid Number" for a text that is no number of its column's kind, the standard error
// message for any other failure, so that no value enters unchecked.
void BookEndEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                 std::int16_t& Cancel);
// The cells a paste wrote into the grid's current sheet, each checked as the end of an edit typed
// into it checks it, the table looked up once and the grid's cursor left where it is. An entry
// taken comes back as it is to be entered; one that is no number of its column's kind is marked
// and not told, so that the paste tells its refusals once; a check that fails is told once, its
// cells marked failed.
void CheckPastedEntries(frmPelmora& win, GridHost& host, Workbook& grid, std::vector<PastedEntry>& entries);
// The EndEdit handler of bkGenTbls: its errors get the standard message.
void bkGenTbls_EndEdit(frmPelmora& win, GridHost& host, std::string& EditString, std::int16_t& Cancel);
// The partner of (row, col) takes the message and the colour, unless the message is a range
// complaint or the partner carries one of its own.
void MarkPairedCell(frmPelmora& win, std::string_view title, std::int16_t loadCase,
                    std::int16_t sheet, std::int32_t row, std::int16_t col, std::int32_t color,
                    std::string_view message);
