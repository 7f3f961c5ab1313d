#include "report_table_text.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>

namespace modWordAutomation {

std::string TableValue(const std::string& value, const std::string& format) {
  const std::string text = VB::Replace(FileFunctions::CleanString(value, true), "\r\n", " ");
  const std::string pattern = FileFunctions::CleanString(format, false);
  if (pattern.empty() || !VB::IsNumeric(text)) return text;
  return VB::Format(VB::CDbl(text), pattern);
}

namespace {

// One text row as the cells of a table of `columns` columns: missing cells are empty, and text
// beyond the last column joins the last cell rather than being lost.
std::vector<WordDoc::Cell> rowOf(const Texts& texts, int columns) {
  std::vector<WordDoc::Cell> row(static_cast<size_t>(columns));
  for (size_t i = 0; i < texts.size() && columns > 0; ++i) {
    WordDoc::Paragraph& p = row[std::min(i, row.size() - 1)].paragraphs.front();
    if (i >= row.size()) p.text(" ");
    p.text(texts[i]);
  }
  return row;
}

}  // namespace

TableText BuildTableText(int headerRows, int columns, const TextRows& header, const Texts& units,
                         const Texts& formats, const TextRows& data) {
  if (columns < 1) throw VB::Error(5);  // no table of no columns
  TableText result;
  for (int r = 1; r <= headerRows; ++r) {
    Texts row;
    for (int c = 1; c <= columns; ++c) {
      if (static_cast<size_t>(r) > header.size() || static_cast<size_t>(c) > header[r - 1].size())
        throw VB::Error(9);
      const std::string& text = header[r - 1][c - 1];
      if (text.rfind("/mv", 0) == 0) result.merges.push_back({{r - 1, c}, {r, c}});
      else if (text.rfind("/mh", 0) == 0) result.merges.push_back({{r, c - 1}, {r, c}});
      row.push_back(VB::Replace(VB::Replace(text, "/mv", ""), "/mh", ""));
    }
    result.table.rows.push_back(rowOf(row, columns));
  }
  // A unit row with no unit would show as an empty shaded band under the headings.
  const bool unitRow = std::any_of(units.begin(), units.end(), [](const std::string& u) { return !VB::Trim(u).empty(); });
  if (unitRow) result.table.rows.push_back(rowOf(units, columns));
  result.headingRows = headerRows + (unitRow ? 1 : 0);
  for (const Texts& values : data) {
    Texts row;
    for (size_t c = 0; c < values.size(); ++c)
      row.push_back(TableValue(values[c], c < formats.size() ? formats[c] : std::string()));
    result.table.rows.push_back(rowOf(row, columns));
  }
  return result;
}

}  // namespace modWordAutomation
