/*
 * Splits a sheet into printed pages and expands header and footer codes, without drawing anything.
 * LayOutPages measures rows and columns in twips, cuts each direction into runs that fit, and
 * crosses the two lists of runs into pages. ExpandPageLine stands apart and needs the page count,
 * so the layout has to be done before the lines are expanded.
 */
#include "sheet_printout.h"

#include "workbook.h"

#include <algorithm>
#include <cctype>
#include <cmath>

std::int32_t PrintColumnTwips(const Workbook& sheet, std::int32_t col) {
  const std::int32_t width = sheet.ColWidth(col);
  // A negative width stands for the default column: 2304 * 105 / 256 gives 945 twips. A width of 0
  // stays 0 and takes no room.
  return static_cast<std::int32_t>(std::lround((width < 0 ? kPrintDefaultColumn : width) * double{kPrintDigitTwips} / 256));
}

std::int32_t PrintRowTwips(const Workbook& sheet, std::int32_t row) {
  const std::int32_t height = sheet.RowHeight(row);
  return height < 0 ? kPrintDefaultRowTwips : height;
}

namespace {

// Runs of items that fit into room, each run at least one item long.
template <class Size>
std::vector<std::pair<std::int32_t, std::int32_t>> fittingRuns(std::int32_t first, std::int32_t last,
                                                               std::int32_t room, Size&& size) {
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;
  std::int32_t start = first, used = 0;
  for (std::int32_t k = first; k <= last; ++k) {
    const std::int32_t s = size(k);
    // The k > start test lets an item larger than the room have a run of its own instead of
    // closing an empty one. With room 600 and three items of 255, the third would make 765, so the
    // runs are 1 to 2 and 3 to 3.
    if (k > start && used + s > room) {
      runs.emplace_back(start, k - 1);
      start = k;
      used = 0;
    }
    used += s;
  }
  if (start <= last) runs.emplace_back(start, last);
  return runs;
}

}  // namespace

std::vector<PrintedPage> LayOutPages(const Workbook& sheet, const PageSetup& setup, std::int32_t width,
                                     std::int32_t height) {
  const std::int32_t titles = std::clamp(setup.TitleRows, 0, sheet.MaxRow());
  std::int32_t titleHeight = 0;
  for (std::int32_t r = 1; r <= titles; ++r) titleHeight += PrintRowTwips(sheet, r);
  const auto rowRuns = fittingRuns(titles + 1, sheet.MaxRow(), height - titleHeight,
                                   [&](std::int32_t r) { return PrintRowTwips(sheet, r); });
  const auto colRuns =
      fittingRuns(1, sheet.MaxCol(), width, [&](std::int32_t c) { return PrintColumnTwips(sheet, c); });
  std::vector<PrintedPage> pages;
  for (const auto& [col1, col2] : colRuns) {
    // A sheet of title rows alone still prints them once.
    const auto runs = rowRuns.empty() ? decltype(rowRuns){{1, 0}} : rowRuns;
    for (const auto& [row1, row2] : runs) {
      PrintedPage page;
      page.Number = static_cast<std::int32_t>(pages.size()) + 1;
      for (std::int32_t r = 1; r <= titles; ++r) page.Rows.push_back(r);
      // The run {1, 0} adds nothing here, which leaves a page of title rows alone.
      for (std::int32_t r = row1; r <= row2; ++r) page.Rows.push_back(r);
      page.Col1 = col1;
      page.Col2 = col2;
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

PageLine ExpandPageLine(std::string_view codes, std::string_view sheetName, std::int32_t page, std::int32_t pages) {
  PageLine line;
  std::string* part = &line.Left;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    // An ampersand at the very end has no code after it and is kept as text.
    if (codes[k] != '&' || k + 1 == codes.size()) {
      *part += codes[k];
      continue;
    }
    const char code = codes[++k];
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (digit(code) && k + 1 < codes.size() && digit(codes[k + 1])) {
      // Two digits are taken and no more: "&100" sets 10 points and leaves "0" as text. A later
      // size replaces an earlier one.
      line.PointSize = (code - '0') * 10 + (codes[k + 1] - '0');
      ++k;
      continue;
    }
    switch (std::toupper(static_cast<unsigned char>(code))) {
      case 'L': part = &line.Left; break;
      case 'C': part = &line.Center; break;
      case 'R': part = &line.Right; break;
      case 'A': *part += sheetName; break;
      case 'P': *part += std::to_string(page); break;
      case 'N': *part += std::to_string(pages); break;
      case '&': *part += '&'; break;
      default: part->append({'&', code});
    }
  }
  return line;
}
