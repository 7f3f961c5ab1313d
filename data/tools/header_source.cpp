#include "header_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace header_source {

namespace {

constexpr std::string_view kBlanks = " \t";

[[noreturn]] void fail(int line, const std::string& message) {
  throw std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message);
}

std::string trim(std::string_view text) {
  const size_t b = text.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(kBlanks) - b + 1));
}

std::vector<std::string> items(std::string_view text) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    out.push_back(trim(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// The text between the bars of |text|, blanks kept.
std::string barred(int line, const std::string& value) {
  if (value.size() < 2 || value.front() != '|' || value.back() != '|')
    fail(line, "a line's text stands between two bars: |text|");
  return value.substr(1, value.size() - 2);
}

uint8_t kindOf(int line, const std::string& word) {
  if (word == "text") return hed::Text;
  if (word == "real") return hed::Real;
  if (word == "integer") return hed::Integer;
  fail(line, "unknown column kind \"" + word + "\" (text, real or integer)");
}

std::vector<uint8_t> kinds(int line, const std::string& value) {
  std::vector<uint8_t> out;
  for (size_t b = value.find_first_not_of(kBlanks); b != std::string::npos; b = value.find_first_not_of(kBlanks, b)) {
    const size_t e = std::min(value.find_first_of(kBlanks, b), value.size());
    out.push_back(kindOf(line, value.substr(b, e - b)));
    b = e;
  }
  return out;
}

hed::Variant variantOf(int line, const std::string& word) {
  if (word == "input") return hed::Variant::Input;
  if (word == "output") return hed::Variant::Output;
  if (word == "mast") return hed::Variant::Mast;
  fail(line, "unknown variant \"" + word + "\" (input, output or mast)");
}

// The files are written into the build's data folder: a plain name, no path.
std::string fileName(int line, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\ \t") != std::string::npos)
    fail(line, "a file is named without a folder: \"" + name + "\"");
  return name;
}

int tableNumber(int line, const std::string& text) {
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) fail(line, "a table number is a whole number");
  return number;
}

bool isNumber(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

struct Table {
  int line = 0;  // of its "table" line
  std::array<hed::Entry, 2> entries;  // imperial, metric
};

void check(const Family& family, const Table& table) {
  const char* const unitNames[] = {"imperial", "metric"};
  for (size_t u = 0; u < 2; ++u) {
    const hed::Entry& e = table.entries[u];
    const std::string what = "table " + std::to_string(e.tableNumber) + " (" + unitNames[u] + "): ";
    const size_t columns = e.columnKinds.size();
    if (columns == 0) fail(table.line, what + "no kinds");
    if (e.headingLines.empty()) fail(table.line, what + "no heading line");
    if (e.format.empty()) fail(table.line, what + "no format");
    if (family.variant == hed::Variant::Mast) {
      if (!e.upperLimits.empty() || !e.lowerLimits.empty()) fail(table.line, what + "mast files hold no limits");
    } else if (e.upperLimits.size() != columns || e.lowerLimits.size() != columns) {
      fail(table.line, what + "upper and lower need one item per column");
    }
    if (family.variant == hed::Variant::Output && e.conversionFactors.empty())
      fail(table.line, what + "output files hold factors");
    if (!e.conversionFactors.empty() && e.conversionFactors.size() != columns)
      fail(table.line, what + "factors need one item per column");
    for (size_t c = 0; c < e.conversionFactors.size(); ++c)
      if (e.columnKinds[c] == hed::Real && !isNumber(e.conversionFactors[c]))
        fail(table.line, what + "the factor of column " + std::to_string(c + 1) + " is no number");
    try {
      hed::encodeFile(family.variant, std::span(&e, 1));
    } catch (const std::invalid_argument& error) {
      fail(table.line, what + error.what());
    }
  }
}

void checkFamily(const Family& family, bool variantGiven) {
  if (!variantGiven) fail(0, "no variant line");
  if (family.imperialFile.empty() || family.metricFile.empty()) fail(0, "no imperial or no metric file name");
  if (family.imperial.empty()) fail(0, "no tables");
  const bool factors = std::any_of(family.metric.begin(), family.metric.end(),
                                   [](const hed::Entry& e) { return !e.conversionFactors.empty(); });
  if (family.variant == hed::Variant::Output && !family.conversionFile.empty())
    fail(0, "output files carry their factors: no conversion file");
  if (family.variant != hed::Variant::Output && factors && family.conversionFile.empty())
    fail(0, "factors need a conversion file");
}

}  // namespace

Family readFamily(std::istream& source) {
  Family family;
  bool variantGiven = false;
  std::optional<Table> table;
  std::set<int> numbers;
  auto finishTable = [&] {
    if (!table) return;
    check(family, *table);
    family.imperial.push_back(std::move(table->entries[0]));
    family.metric.push_back(std::move(table->entries[1]));
    table.reset();
  };

  std::string text;
  for (int line = 1; std::getline(source, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string trimmed = trim(text);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    const size_t keyEnd = std::min(trimmed.find_first_of(kBlanks), trimmed.size());
    std::string key = trimmed.substr(0, keyEnd);
    const std::string value = trim(std::string_view(trimmed).substr(keyEnd));
    size_t firstUnit = 0, lastUnit = 1;
    if (key.ends_with(".i") || key.ends_with(".m")) {
      firstUnit = lastUnit = key.back() == 'i' ? 0 : 1;
      key.resize(key.size() - 2);
    }
    const bool bothUnits = firstUnit != lastUnit;

    if (key == "variant" || key == "imperial" || key == "metric" || key == "conversion") {
      if (table) fail(line, "\"" + key + "\" belongs before the first table");
      if (!bothUnits) fail(line, "\"" + key + "\" takes no unit mark");
      if (key == "variant") {
        family.variant = variantOf(line, value);
        variantGiven = true;
      }
      if (key == "imperial") family.imperialFile = fileName(line, value);
      if (key == "metric") family.metricFile = fileName(line, value);
      if (key == "conversion") family.conversionFile = fileName(line, value);
      continue;
    }
    if (key == "table") {
      if (!bothUnits) fail(line, "\"table\" takes no unit mark");
      finishTable();
      const int number = tableNumber(line, value);
      if (!numbers.insert(number).second) fail(line, "table " + value + " stands twice");
      table = Table{.line = line, .entries = {}};
      for (hed::Entry& e : table->entries) e.tableNumber = number;
      continue;
    }
    if (!table) fail(line, "\"" + key + "\" belongs inside a table");
    for (size_t u = firstUnit; u <= lastUnit; ++u) {
      hed::Entry& e = table->entries[u];
      if (key == "heading") e.headingLines.push_back(barred(line, value));
      else if (key == "note") e.noteLines.push_back(barred(line, value));
      else if (key == "kinds") e.columnKinds = kinds(line, value);
      else if (key == "format") e.format = value;
      else if (key == "upper") e.upperLimits = items(value);
      else if (key == "lower") e.lowerLimits = items(value);
      else if (key == "factors") e.conversionFactors = items(value);
      else fail(line, "unknown key \"" + key + "\"");
    }
  }
  finishTable();
  checkFamily(family, variantGiven);
  return family;
}

std::string conversionText(const Family& family) {
  std::string text;
  for (const hed::Entry& e : family.metric) {
    std::vector<std::string> factors;
    for (size_t c = 0; c < e.conversionFactors.size() && c < e.columnKinds.size(); ++c)
      if (e.columnKinds[c] == hed::Real) factors.push_back(e.conversionFactors[c]);
    if (factors.empty()) continue;
    text += std::to_string(e.tableNumber) + ", " + std::to_string(factors.size());
    for (const std::string& f : factors) text += ", " + f;
    text += '\n';
  }
  return text;
}

}  // namespace header_source
