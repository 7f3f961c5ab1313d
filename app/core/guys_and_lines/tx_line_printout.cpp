// The print-out of the shown sheet of transmission lines: its headings.
#include "tx_line_db.h"

namespace {

// Each line gives heading row, column, imperial text, metric text and alignment. Only the unit
// cells carry a second text, as (plf) against (kg/m); a null there prints the first text on both
// sheets.
constexpr PrintHeading kLineHeadings[] = {
    {2, 1, "Name", nullptr, 0},
    {1, 2, "Transmission Line Type   ", nullptr, 0},
    {2, 2, "Type", nullptr, 0},
    {2, 3, "  Nominal Size", nullptr, 0},
    {1, 4, "                     Diameter", nullptr, 0},
    {2, 4, "  Vertical", nullptr, HAlign::Center},
    {3, 4, "(in)", "(mm)", HAlign::Center},
    {2, 5, "Horizontal", nullptr, HAlign::Center},
    {3, 5, "(in)", "(mm)", HAlign::Center},
    {1, 6, "Weight/", nullptr, 0},
    {2, 6, "Unit Length", nullptr, HAlign::Center},
    {3, 6, "(plf)", "(kg/m)", HAlign::Center},
    {1, 7, "Shape", nullptr, HAlign::Center},
    {2, 7, "(0-Round", nullptr, 0},
    {3, 7, "1-Rect.)", nullptr, 0}};

}  // namespace

void TxLineDb::PrintDatabase(const Workbook& grid) {
  // The title follows the grid's current sheet, so the caller has to have the wanted sheet
  // selected before printing.
  const bool metric = grid.Sheet() == 2;
  buildPrintout(grid, std::string("TX-Line Database (") + (metric ? "Metric" : "Imperial") + " Units)",
                {.Headings = kLineHeadings, .WidenLastColumn = true, .HeadingColumnLines = true});
}
