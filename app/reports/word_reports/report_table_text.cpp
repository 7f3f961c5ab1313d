#include "report_table_text.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>

namespace modWordAutomation {

namespace {

// A value under its column's cleaned pattern. Cleaning leaves no control character, CR LF
// included, in the text.
std::string shownValue(const std::string& value, std::string_view pattern) {
  std::string text = FileFunctions::CleanString(value, true);
  if (pattern.empty() || !VB::IsNumeric(text)) return text;
  return VB::Format(VB::CDbl(text), pattern);
}

// One text row as the cells of a table of `columns` columns: missing cells are empty, and text
// beyond the last column joins the last cell rather than being lost.
std::vector<WordDoc::Cell> rowOf(Texts texts, int columns) {
  std::vector<WordDoc::Cell> row(static_cast<size_t>(columns));
  for (size_t i = 0; i < texts.size() && columns > 0; ++i) {
    WordDoc::Paragraph& p = row[std::min(i, row.size() - 1)].paragraphs.front();
    if (i >= row.size()) p.text(" ");
    p.text(std::move(texts[i]));
  }
  return row;
}

}  // namespace

std::string TableValue(const std::string& value, const std::string& format) {
  return shownValue(value, FileFunctions::CleanString(format, false));
}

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
    result.table.rows.push_back(rowOf(std::move(row), columns));
  }
  // A unit row with no unit would show as an empty shaded band under the headings.
  const bool unitRow = std::any_of(units.begin(), units.end(), [](const std::string& u) { return !VB::Trim(u).empty(); });
  if (unitRow) result.table.rows.push_back(rowOf(units, columns));
  result.headingRows = headerRows + (unitRow ? 1 : 0);
  Texts patterns;
  for (const std::string& format : formats) patterns.push_back(FileFunctions::CleanString(format, false));
  for (const Texts& values : data) {
    Texts row;
    for (size_t c = 0; c < values.size(); ++c)
      row.push_back(shownValue(values[c], c < patterns.size() ? std::string_view(patterns[c]) : std::string_view()));
    result.table.rows.push_back(rowOf(std::move(row), columns));
  }
  return result;
}

}  // namespace modWordAutomation
