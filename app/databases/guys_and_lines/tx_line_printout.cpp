// The print-out of the shown sheet: a copy of it with three heading rows, borders and the page setup.
#include "tx_line_db.h"

#include "tx_line_file.h"
#include "vb_rules.h"

namespace {

constexpr std::int32_t kHeadingRows = 3;

struct Heading {
  std::int32_t row, col;
  const char* text;  // "$" stands for the length unit, "%" for the weight unit
  bool centred;
};
constexpr Heading kHeadings[] = {
    {2, 1, "Name", false},          {1, 2, "Transmission Line Type   ", false},
    {2, 2, "Type", false},          {2, 3, "  Nominal Size", false},
    {1, 4, "                     Diameter", false},
    {2, 4, "  Vertical", true},     {3, 4, "$", true},
    {2, 5, "Horizontal", true},     {3, 5, "$", true},
    {1, 6, "Weight/", false},       {2, 6, "Unit Length", true},
    {3, 6, "%", true},              {1, 7, "Shape", true},
    {2, 7, "(0-Round", false},      {3, 7, "1-Rect.)", false}};

void thinBorder(Workbook& grid, std::int16_t outline, std::int16_t sides, std::int16_t right) {
  grid.SetBorder(outline, sides, right, sides, sides, -1, -1, -1, -1, -1, -1);
}

}  // namespace

void TxLineDb::PrintDatabase(const Workbook& grid) {
  const std::int32_t shown = grid.Sheet();
  const bool metric = shown == 2;
  bkPrint.CopyAll(grid.Handle());
  if (bkPrint.NumSheets() > 1) bkPrint.DeleteSheets(metric ? 1 : 2, 1);
  bkPrint.SetSheet(1);
  bkPrint.SetSheetName(1, std::string("TX-Line Database (") + (metric ? "Metric" : "Imperial") + " Units)");
  const std::int32_t lastCol = bkPrint.MaxCol();
  const std::int32_t width = bkPrint.ColWidth(lastCol) < 0 ? kPrintDefaultColumn : bkPrint.ColWidth(lastCol);
  bkPrint.SetColWidth(lastCol, static_cast<std::int32_t>(VB::Round(width * 1.5)));

  bkPrint.SetSelection(1, 1, bkPrint.MaxRow(), lastCol);
  thinBorder(bkPrint, BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin);
  bkPrint.SetSelection(1, 1, kHeadingRows, lastCol);
  bkPrint.InsertRows();
  for (const Heading& h : kHeadings) {
    std::string text = h.text;
    if (text == "$") text = metric ? "(mm)" : "(in)";
    if (text == "%") text = metric ? "(kg/m)" : "(plf)";
    bkPrint.SetTextRC(h.row, h.col, text);
    if (h.centred) {
      bkPrint.SetSelection(h.row, h.col, h.row, h.col);
      bkPrint.SetAlignment(HAlign::Center);
    }
  }
  for (std::int32_t c = 2; c <= lastCol; ++c) {
    bkPrint.SetSelection(1, c, kHeadingRows, c);
    thinBorder(bkPrint, BorderStyle::Unchanged, BorderStyle::Unchanged, BorderStyle::Thin);
  }
  bkPrint.SetSelection(1, 1, kHeadingRows, lastCol);
  thinBorder(bkPrint, BorderStyle::Thin, BorderStyle::Unchanged, BorderStyle::Unchanged);
  bkPrint.SetSelection(1, 1, 1, 1);

  std::string version, title;
  CommonFunctions::GetAppVersion(App, version, title);
  PrintSetup.TitleRows = kHeadingRows;
  PrintSetup.Header = "&A&RPage &P";
  PrintSetup.Footer = "&08" + title + " v" + version + "  Torvale Inc.";
  if ((metric ? MetricMark : ImperialMark) == 2) PrintSetup.Footer += " [modified content]";
}
