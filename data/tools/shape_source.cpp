#include "shape_source.h"

#include "workbook.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace shape_source {

namespace {

constexpr std::size_t kDesignationLength = 20;

// The meaningful lines: neither blank nor a comment, with their line numbers.
std::vector<std::pair<int, std::string>> Lines(std::istream& source) {
  std::vector<std::pair<int, std::string>> out;
  std::string text;
  for (int n = 1; std::getline(source, text); ++n) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    out.emplace_back(n, text);
  }
  return out;
}

[[noreturn]] void Refuse(int line, const std::string& why) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + why);
}

}  // namespace

bool IsShapeSource(std::string_view text) {
  std::istringstream in{std::string(text)};
  const auto lines = Lines(in);
  if (lines.empty()) return false;
  std::istringstream words(lines.front().second);
  std::string kind, more;
  return (words >> kind) && kind == "shapes" && !(words >> more);
}

void ReadShapeSource(std::istream& source, const ShapeArrays& tables, Workbook& book) {
  const auto lines = Lines(source);
  if (lines.empty() || !IsShapeSource(lines.front().second)) throw std::runtime_error("the source begins with \"shapes\"");
  const auto& names = tables.ShapeSheetNames;
  book.SetNumSheets(static_cast<std::int32_t>(names.size()));
  std::vector<std::int32_t> rows(names.size(), 0);
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheetName(s, names[s - 1]);
    book.SetSheet(s);
    book.SetMaxCol(6);
    book.SetMaxRow(1);
  }
  for (auto it = std::next(lines.begin()); it != lines.end(); ++it) {
    const int line = it->first;
    std::istringstream in(it->second);
    std::vector<std::string> f{std::istream_iterator<std::string>(in), {}};
    if (f.size() != 7) Refuse(line, "a shape has seven fields: type, US and SI designations, four dimensions");
    const auto type = std::find(names.begin(), names.end(), f[0]);
    if (type == names.end()) Refuse(line, "no shape type \"" + f[0] + "\"");
    for (int k = 1; k <= 2; ++k)
      if (f[k].size() > kDesignationLength) Refuse(line, "a designation longer than 20 characters: " + f[k]);
    const auto sheet = static_cast<std::int32_t>(type - names.begin()) + 1;
    book.SetSheet(sheet);
    const std::int32_t row = ++rows[sheet - 1];
    if (row > book.MaxRow()) book.SetMaxRow(row);
    book.SetTextRC(row, 1, f[1]);
    book.SetTextRC(row, 2, f[2]);
    for (int k = 3; k < 7; ++k) {
      double v = 0;
      const auto [end, ec] = std::from_chars(f[k].data(), f[k].data() + f[k].size(), v);
      if (ec != std::errc() || end != f[k].data() + f[k].size() || v < 0) Refuse(line, "no dimension: " + f[k]);
      book.SetNumberRC(row, k, v);
    }
  }
  book.SetSheet(1);
}

}  // namespace shape_source
