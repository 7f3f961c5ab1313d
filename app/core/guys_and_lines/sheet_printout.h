// The pages of a printed sheet, without a printer: which rows and columns each page holds (the title
// rows repeated at the top of every page), and the header and footer texts with their codes expanded.
// The window side draws them on the chosen printer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Workbook;

// Header and footer in the spreadsheet's codes: "&L", "&C", "&R" start the left, centre or right part
// (text before any of them is left), "&A" the sheet name, "&P" the page number, "&N" the page count,
// "&&" an ampersand, "&" with two digits the point size of the whole line.
struct PageSetup {
  std::int32_t TitleRows = 0;  // rows 1 to TitleRows repeat at the top of every page
  std::string Header, Footer;
};

// Column widths and row heights in twips as the printout takes them.
inline constexpr std::int32_t kPrintDigitTwips = 105;     // a digit of the default font
inline constexpr std::int32_t kPrintDefaultColumn = 2304;  // nine digits, in 1/256 of a digit
inline constexpr std::int32_t kPrintDefaultRowTwips = 255;
std::int32_t PrintColumnTwips(const Workbook& sheet, std::int32_t col);
std::int32_t PrintRowTwips(const Workbook& sheet, std::int32_t row);

struct PrintedPage {
  std::int32_t Number = 1;
  std::vector<std::int32_t> Rows;  // the title rows, then the page's own rows
  std::int32_t Col1 = 1, Col2 = 1;
};

// The pages of the workbook's shown sheet on a printable area of width x height twips (below the
// header and above the footer): rows down the pages first, then the next columns across. Every page
// holds at least one row and one column of its own, whatever their size.
std::vector<PrintedPage> LayOutPages(const Workbook& sheet, const PageSetup& setup, std::int32_t width,
                                     std::int32_t height);

struct PageLine {
  std::string Left, Center, Right;
  double PointSize = 10;
};

// A header or footer of one page: the codes expanded for the sheet name and page number.
PageLine ExpandPageLine(std::string_view codes, std::string_view sheetName, std::int32_t page, std::int32_t pages);
