#include "out_tables.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

namespace out_tables {
namespace {

// Trimmed, runs of blanks single: a title as the report prints it.
std::string cleanTitle(const std::string& line) {
  std::string title;
  for (char ch : line) {
    const bool blank = ch == ' ' || ch == '\t';
    if (blank && (title.empty() || title.back() == ' ')) continue;
    title += blank ? ' ' : ch;
  }
  if (!title.empty() && title.back() == ' ') title.pop_back();
  return title;
}

// Upper case too: how the report matches a title line.
std::string layoutKeyOf(const std::string& line) {
  std::string key = cleanTitle(line);
  for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return key;
}

std::string checkedCell(const std::string& text, const std::string& title, const char* forbidden) {
  if (text.find_first_of(forbidden) != std::string::npos)
    throw std::runtime_error("table \"" + title + "\": \"" + text + "\" holds a character the layout cannot hold");
  return text;
}

// A comma at the end of a line adds no field, so an empty last cell takes one comma more.
std::string joined(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t c = 0; c < cells.size(); ++c) line += (c ? "," : "") + cells[c];
  if (cells.size() > 1 && cells.back().empty()) line += ",";
  return line + "\r\n";
}

std::string entryOf(const std::string& title, const std::vector<header_source::ColumnHeading>& headings,
                    const std::vector<header_source::ColumnUnit>& units) {
  size_t rows = 1;
  for (const auto& h : headings) rows = std::max(rows, h.nameParts.size());
  std::string entry = checkedCell(title, title, ",") + "\r\n" + std::to_string(rows) + "," +
                      std::to_string(headings.size()) + ",1\r\n";
  for (size_t r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    for (size_t c = 0; c < headings.size(); ++c) {
      const auto& parts = headings[c].nameParts;
      const size_t blankRows = rows - parts.size();
      const std::string name = r < blankRows ? std::string() : checkedCell(parts[r - blankRows], title, ",{};");
      cells.push_back(name + "{" + std::to_string(c + 1) + "}");
    }
    entry += joined(cells);
  }
  std::vector<std::string> unitCells, alignments, formats;
  for (size_t c = 0; c < headings.size(); ++c) {
    const header_source::ColumnUnit& u = units[c];
    const std::string imperial = checkedCell(u.imperial, title, ",;"), metric = checkedCell(u.metric, title, ",;");
    unitCells.push_back(imperial == metric ? imperial : imperial + ";" + metric);
    const bool number = headings[c].kind != hed::Text;
    alignments.push_back(number ? "\\qr" : "\\ql");
    const int decimals = headings[c].kind == hed::Real ? headings[c].decimals : 0;
    formats.push_back(!number ? std::string() : decimals > 0 ? "0." + std::string(decimals, '0') : "0");
  }
  // A text column last takes the pattern that leaves a value as it is.
  if (formats.back().empty()) formats.back() = "General";
  return entry + joined(unitCells) + joined(alignments) + joined(formats);
}

}  // namespace

std::string layoutText(const std::vector<header_source::Family>& families, const std::string& handWritten) {
  std::string text;
  std::set<std::string> titles;
  // The hand-written entries first, with CR LF endings. Between entries blank and "#" lines are
  // left out; inside one every line counts, a blank one being a row of empty cells.
  std::istringstream source(handWritten);
  std::vector<std::string> lines;
  for (std::string line; std::getline(source, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  for (size_t l = 0; l < lines.size();) {
    if (lines[l].empty() || lines[l].front() == '#') {
      ++l;
      continue;
    }
    const std::string title = lines[l];
    if (l + 1 >= lines.size()) throw std::runtime_error("entry \"" + title + "\" has no counts line");
    int heads = 0, columns = 0, units = 0;
    char comma1 = 0, comma2 = 0;
    std::istringstream counts(lines[l + 1]);
    if (!(counts >> heads >> comma1 >> columns >> comma2 >> units) || comma1 != ',' || comma2 != ',' || heads < 1 ||
        columns < 1 || units < 0)
      throw std::runtime_error("entry \"" + title + "\": \"" + lines[l + 1] + "\" is no counts line");
    size_t end = l + 2 + static_cast<size_t>(heads + units + 2);
    if (end > lines.size()) throw std::runtime_error("entry \"" + title + "\" ends before its format line");
    while (end < lines.size() && lines[end].starts_with("/@")) ++end;
    if (!titles.insert(layoutKeyOf(title)).second) throw std::runtime_error("entry \"" + title + "\" is written twice");
    for (; l < end; ++l) text += lines[l] + "\r\n";
  }
  for (const header_source::Family& family : families)
    for (size_t t = 0; t < family.imperial.size(); ++t) {
      if (family.columnHeadings[t].empty()) continue;
      const auto& lines = family.imperial[t].headingLines;
      const auto titled = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return !cleanTitle(l).empty(); });
      if (titled == lines.end()) continue;
      std::vector<std::string> named{cleanTitle(*titled)};
      for (const std::string& also : family.reportTitles[t]) named.push_back(cleanTitle(also));
      for (const std::string& title : named)
        if (titles.insert(layoutKeyOf(title)).second)
          text += entryOf(title, family.columnHeadings[t], family.columnUnits[t]);
    }
  return text;
}

}  // namespace out_tables
