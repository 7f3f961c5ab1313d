#include "header_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

namespace header_source {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kMarkers = "*#@$%&+~^?";
constexpr size_t kLineWidth = 80;  // the readers keep 80 characters of a heading or note line
constexpr int kMaxNesting = 16;

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw std::runtime_error(where.empty() ? message : where + ": " + message);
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

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  for (size_t b = text.find_first_not_of(kBlanks); b != std::string_view::npos; b = text.find_first_not_of(kBlanks, b)) {
    const size_t e = std::min(text.find_first_of(kBlanks, b), text.size());
    out.emplace_back(text.substr(b, e - b));
    b = e;
  }
  return out;
}

// The text between the bars of |text|, blanks kept.
std::string barred(const std::string& where, const std::string& value) {
  if (value.size() < 2 || value.front() != '|' || value.back() != '|')
    fail(where, "a line's text stands between two bars: |text|");
  return value.substr(1, value.size() - 2);
}

uint8_t kindOf(const std::string& where, const std::string& word) {
  if (word == "text") return hed::Text;
  if (word == "real") return hed::Real;
  if (word == "integer") return hed::Integer;
  fail(where, "unknown column kind \"" + word + "\" (text, real or integer)");
}

hed::Variant variantOf(const std::string& where, const std::string& word) {
  if (word == "input") return hed::Variant::Input;
  if (word == "output") return hed::Variant::Output;
  if (word == "mast") return hed::Variant::Mast;
  fail(where, "unknown variant \"" + word + "\" (input, output or mast)");
}

// The files are written into the build's data folder: a plain name, no path.
std::string fileName(const std::string& where, const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\ \t") != std::string::npos)
    fail(where, "a file is named without a folder: \"" + name + "\"");
  return name;
}

int wholeNumber(const std::string& where, const std::string& text, const std::string& what) {
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) fail(where, what + " is a whole number");
  return number;
}

std::optional<double> number(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isNumber(const std::string& text) { return number(text).has_value(); }

// A unit's factor: decimal numbers joined by "*" and "/", worked from the left, so that a factor is
// written as its exact definition (1/0.3048) rather than as a rounded quotient.
std::optional<double> quotient(const std::string& text) {
  double value = 0;
  char op = '*';
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find_first_of("*/", at), text.size());
    const std::optional<double> n = number(text.substr(at, end - at));
    if (!n || (op == '/' && *n == 0)) return std::nullopt;
    value = at == 0 ? *n : op == '*' ? value * *n : value / *n;
    if (end == text.size()) break;
    op = text[end];
    at = end + 1;
  }
  return value;
}

// The shortest plain decimal that reads back as the same double, or as the same single: output files hold
// single-precision values, and their factors share one list of 127 characters per table.
template <class Number> std::string shortest(Number value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

struct Unit {
  std::string imperial, metric, factorText, singleFactorText;
  double factor = 1;
};

struct Column {
  std::vector<std::string> nameParts;
  uint8_t kind = hed::Real;
  int width = 0, decimals = 0;
  const Unit* unit = nullptr;
  std::string lower, upper;  // imperial
  std::vector<std::string> codes;
};

struct Table {
  std::string where;  // of its "table" line
  std::array<hed::Entry, 2> entries;  // imperial, metric
  std::array<std::optional<std::string>, 2> titles;
  std::vector<Column> columns;
  std::vector<std::string> reportTitles;
  bool layoutKeys = false;  // kinds, format, limits or factors given directly
  bool joined = false;      // part 2 of a two-part table
};

struct SourceLine {
  std::string text, where;
};

// A metric limit: the imperial one divided by the factor, to five significant digits, rounded
// outwards so that every value within the imperial limits stays within the metric ones.
std::string metricLimit(const std::string& item, double factor, bool upper) {
  const std::optional<double> value = number(item);
  if (!value || factor == 1) return item;
  const double v = *value / factor;
  if (v == 0) return "0";
  const int decimals = 4 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const double scale = std::pow(10.0, decimals);
  const double scaled = v * scale;
  const double rounded = (upper ? std::ceil(scaled - 1e-6) : std::floor(scaled + 1e-6)) / scale;
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(std::max(decimals, 0));
  out << rounded;
  std::string text = out.str();
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

std::string descriptor(const Column& c) {
  if (c.kind == hed::Real) return "f" + std::to_string(c.width) + "." + std::to_string(c.decimals);
  return (c.kind == hed::Integer ? "i" : "a") + std::to_string(c.width);
}

// Runs of equal descriptors go as one repeated item: (a6,2i5,5f8.2).
std::string formatOf(const std::vector<Column>& columns) {
  std::string format = "(";
  for (size_t c = 0; c < columns.size();) {
    const std::string d = descriptor(columns[c]);
    size_t n = 1;
    while (c + n < columns.size() && descriptor(columns[c + n]) == d) ++n;
    format += (c ? "," : "") + (n > 1 ? std::to_string(n) : std::string()) + d;
    c += n;
  }
  return format + ")";
}

std::string rightAligned(const std::string& where, const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width - 1)
    fail(where, "\"" + text + "\" is wider than its column of " + std::to_string(width) + " characters");
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string unitLabel(const Column& c, size_t u) {
  const std::string& label = u == 0 ? c.unit->imperial : c.unit->metric;
  return label.empty() ? std::string() : "(" + label + ")";
}

// Kinds, FORMAT, column heading rows, notes, limits and factors of a table given by its columns.
void compose(hed::Variant variant, Table& table) {
  const std::string& where = table.where;
  if (table.layoutKeys) fail(where, "a table given by its columns takes no kinds, format, upper, lower or factors");
  int total = 0;
  for (const Column& c : table.columns) total += c.width;
  if (total > static_cast<int>(kLineWidth))
    fail(where, "the columns take " + std::to_string(total) + " characters; a heading line holds 80");

  // Markers are characters that no heading text of either file holds.
  std::string used;
  for (const hed::Entry& e : table.entries)
    for (const std::string& line : e.headingLines) used += line;
  for (const Column& c : table.columns) {
    for (const std::string& part : c.nameParts) used += part;
    used += c.unit->imperial + c.unit->metric;
  }
  std::vector<char> markers(table.columns.size(), 0);
  size_t next = 0;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].codes.empty()) continue;
    while (next < kMarkers.size() && used.find(kMarkers[next]) != std::string::npos) ++next;
    if (next == kMarkers.size()) fail(where, "more noted columns than free marker characters");
    markers[c] = kMarkers[next++];
  }

  size_t rows = 0;
  for (const Column& c : table.columns) rows = std::max(rows, c.nameParts.size());
  for (size_t u = 0; u < 2; ++u) {
    hed::Entry& e = table.entries[u];
    for (size_t r = 0; r < rows; ++r) {
      std::string line;
      for (const Column& c : table.columns) {
        const size_t blankRows = rows - c.nameParts.size();  // names stand on the lowest rows
        line += rightAligned(where, r < blankRows ? std::string() : c.nameParts[r - blankRows], c.width);
      }
      e.headingLines.push_back(line);
    }
    std::string unitRow;
    for (size_t c = 0; c < table.columns.size(); ++c)
      unitRow += rightAligned(where, (markers[c] ? std::string(1, markers[c]) : std::string()) + unitLabel(table.columns[c], u),
                              table.columns[c].width);
    if (unitRow.find_first_not_of(' ') != std::string::npos) e.headingLines.push_back(unitRow);

    for (size_t c = 0; c < table.columns.size(); ++c)
      for (size_t k = 0; k < table.columns[c].codes.size(); ++k)
        e.noteLines.push_back((k == 0 ? std::string(1, markers[c]) + " " : std::string("  ")) + table.columns[c].codes[k]);
    // The note reader leaves the last line out of every block: an empty line closes the last one.
    if (std::any_of(markers.begin(), markers.end(), [](char m) { return m != 0; })) e.noteLines.emplace_back();
    for (const std::string& line : e.noteLines)
      if (line.size() > kLineWidth) fail(where, "a note line holds at most 80 characters");

    e.columnKinds.clear();
    for (const Column& c : table.columns) e.columnKinds.push_back(c.kind);
    e.format = formatOf(table.columns);
    if (variant != hed::Variant::Mast) {
      for (const Column& c : table.columns) {
        const bool convert = u == 1 && c.kind == hed::Real;
        e.lowerLimits.push_back(convert ? metricLimit(c.lower, c.unit->factor, false) : c.lower);
        e.upperLimits.push_back(convert ? metricLimit(c.upper, c.unit->factor, true) : c.upper);
      }
    }
    // The metric file's factors turn its values into imperial ones; the imperial file's change nothing.
    for (const Column& c : table.columns)
      e.conversionFactors.push_back(u == 1 && c.kind == hed::Real
                                        ? (variant == hed::Variant::Output ? c.unit->singleFactorText : c.unit->factorText)
                                        : "1");
  }
}

void check(const Family& family, const Table& table) {
  const char* const unitNames[] = {"imperial", "metric"};
  for (size_t u = 0; u < 2; ++u) {
    const hed::Entry& e = table.entries[u];
    const std::string what = "table " + std::to_string(e.tableNumber) + " (" + unitNames[u] + "): ";
    const size_t columns = e.columnKinds.size();
    if (columns == 0) fail(table.where, what + "no kinds");
    if (e.headingLines.empty()) fail(table.where, what + "no heading line");
    if (e.format.empty()) fail(table.where, what + "no format");
    if (family.variant == hed::Variant::Mast) {
      if (!e.upperLimits.empty() || !e.lowerLimits.empty()) fail(table.where, what + "mast files hold no limits");
    } else if (e.upperLimits.size() != columns || e.lowerLimits.size() != columns) {
      fail(table.where, what + "upper and lower need one item per column");
    }
    if (family.variant == hed::Variant::Output && e.conversionFactors.empty())
      fail(table.where, what + "output files hold factors");
    if (!e.conversionFactors.empty() && e.conversionFactors.size() != columns)
      fail(table.where, what + "factors need one item per column");
    for (size_t c = 0; c < e.conversionFactors.size(); ++c)
      if (e.columnKinds[c] == hed::Real && !isNumber(e.conversionFactors[c]))
        fail(table.where, what + "the factor of column " + std::to_string(c + 1) + " is no number");
    try {
      hed::encodeFile(family.variant, std::span(&e, 1));
    } catch (const std::invalid_argument& error) {
      fail(table.where, what + error.what());
    }
  }
}

void checkFamily(const Family& family, bool variantGiven) {
  if (!variantGiven) fail("", "no variant line");
  if (family.imperialFile.empty() || family.metricFile.empty()) fail("", "no imperial or no metric file name");
  if (family.imperial.empty()) fail("", "no tables");
  const bool factors = std::any_of(family.metric.begin(), family.metric.end(),
                                   [](const hed::Entry& e) { return !e.conversionFactors.empty(); });
  if (family.variant == hed::Variant::Output && !family.conversionFile.empty())
    fail("", "output files carry their factors: no conversion file");
  if (family.variant != hed::Variant::Output && factors && family.conversionFile.empty())
    fail("", "factors need a conversion file");
}

class Reader {
public:
  explicit Reader(const IncludeReader& include) : include_(include) {
    units_.emplace("-", Unit{"", "", "1", "1", 1});
  }

  void readText(std::istream& source, const std::string& name, int depth) {
    if (depth > kMaxNesting) fail(name, "includes and uses nest too deep");
    const std::string outer = std::exchange(file_, name);
    std::string text;
    for (int n = 1; std::getline(source, text); ++n) {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      line(text, (name.empty() ? "line " : name + " line ") + std::to_string(n), depth);
    }
    endDefinition();  // a definition ends with its file
    file_ = outer;
  }

  Family finish() {
    endDefinition();
    finishTable();
    checkFamily(family_, variantGiven_);
    return std::move(family_);
  }

private:
  void line(const std::string& text, const std::string& where, int depth) {
    const std::string trimmed = trim(text);
    if (trimmed.empty() || trimmed.front() == '#') return;
    const size_t keyEnd = std::min(trimmed.find_first_of(kBlanks), trimmed.size());
    std::string key = trimmed.substr(0, keyEnd);
    const std::string value = trim(std::string_view(trimmed).substr(keyEnd));
    size_t firstUnit = 0, lastUnit = 1;
    if (key.ends_with(".i") || key.ends_with(".m")) {
      firstUnit = lastUnit = key.back() == 'i' ? 0 : 1;
      key.resize(key.size() - 2);
    }
    const bool bothUnits = firstUnit != lastUnit;
    static const std::set<std::string> kOutside = {"variant", "imperial", "metric", "conversion",
                                                   "include", "unit",    "define", "table"};
    const bool outside = kOutside.contains(key);
    if (outside && !bothUnits) fail(where, "\"" + key + "\" takes no unit mark");
    if (definition_ && !outside) {
      definition_->second.push_back({text, where});
      return;
    }
    if (outside) endDefinition();

    if (key == "variant" || key == "imperial" || key == "metric" || key == "conversion") {
      if (tablesBegun_) fail(where, "\"" + key + "\" belongs before the first table");
      if (key == "variant") {
        family_.variant = variantOf(where, value);
        variantGiven_ = true;
      }
      if (key == "imperial") family_.imperialFile = fileName(where, value);
      if (key == "metric") family_.metricFile = fileName(where, value);
      if (key == "conversion") {
        const std::vector<std::string> w = words(value);
        if (w.empty() || w.size() > 2) fail(where, "a conversion file is: name, and an offset of its table numbers");
        family_.conversionFile = fileName(where, w[0]);
        family_.conversionOffset = w.size() == 2 ? wholeNumber(where, w[1], "an offset") : 0;
      }
      return;
    }
    if (key == "include") {
      finishTable();
      if (!include_) fail(where, "this source includes nothing");
      // A path is relative to the source that names it.
      const std::string path = (std::filesystem::path(file_).parent_path() / value).lexically_normal().generic_string();
      std::istringstream in(include_(path));
      readText(in, path, depth + 1);
      return;
    }
    if (key == "unit") {
      finishTable();
      const std::vector<std::string> w = words(value);
      const std::optional<double> factor = w.size() == 4 ? quotient(w[3]) : std::nullopt;
      if (!factor || *factor <= 0) fail(where, "a unit is: name, imperial label, metric label, positive factor");
      if (!units_.emplace(w[0], Unit{w[1], w[2], shortest(*factor), shortest(static_cast<float>(*factor)), *factor}).second)
        fail(where, "unit " + w[0] + " stands twice");
      return;
    }
    if (key == "define") {
      finishTable();
      if (value.empty() || definitions_.contains(value)) fail(where, "a definition needs a name of its own");
      definition_.emplace(value, std::vector<SourceLine>{});
      return;
    }
    if (key == "table") {
      finishTable();
      tablesBegun_ = true;
      const std::vector<std::string> w = words(value);
      if (w.empty() || w.size() > 2) fail(where, "a table is: number, and the name of a definition");
      const int number = wholeNumber(where, w[0], "a table number");
      if (!numbers_.insert(number).second) fail(where, "table " + w[0] + " stands twice");
      table_ = Table{.where = where, .entries = {}, .titles = {}, .columns = {}, .reportTitles = {}};
      for (hed::Entry& e : table_->entries) e.tableNumber = number;
      if (w.size() == 2) use(w[1], where, depth);
      return;
    }
    if (!table_) fail(where, "\"" + key + "\" belongs inside a table");
    if (key == "use") {
      use(value, where, depth);
      return;
    }
    if (key == "part2of") {
      const int part1 = wholeNumber(where, value, "a table number");
      const int part2 = table_->entries[0].tableNumber;
      const auto joined = [&](const std::pair<int, int>& p) {
        return p.first == part1 || p.second == part1 || p.first == part2 || p.second == part2;
      };
      if (part1 == part2 || !numbers_.contains(part1) || table_->joined ||
          std::any_of(family_.twoPartTables.begin(), family_.twoPartTables.end(), joined))
        fail(where, "part 2 follows a table of its own that no other part joins");
      family_.twoPartTables.emplace_back(part1, part2);
      table_->joined = true;
      return;
    }
    if (key == "report") {
      if (!bothUnits) fail(where, "\"report\" takes no unit mark");
      table_->reportTitles.push_back(barred(where, value));
      return;
    }
    if (key == "column" || key == "codes" || key == "limit") {
      if (!bothUnits) fail(where, "\"" + key + "\" takes no unit mark");
      columnLine(key, value, where);
      return;
    }
    for (size_t u = firstUnit; u <= lastUnit; ++u) {
      hed::Entry& e = table_->entries[u];
      if (key == "heading") e.headingLines.push_back(barred(where, value));
      else if (key == "title") table_->titles[u] = barred(where, value);
      else if (key == "note") e.noteLines.push_back(barred(where, value));
      else if (key == "kinds") {
        e.columnKinds.clear();
        for (const std::string& word : words(value)) e.columnKinds.push_back(kindOf(where, word));
      } else if (key == "format") e.format = value;
      else if (key == "upper") e.upperLimits = items(value);
      else if (key == "lower") e.lowerLimits = items(value);
      else if (key == "factors") e.conversionFactors = items(value);
      else fail(where, "unknown key \"" + key + "\"");
      if (key != "heading" && key != "title" && key != "note") table_->layoutKeys = true;
    }
  }

  void columnLine(const std::string& key, const std::string& value, const std::string& where) {
    std::vector<Column>& columns = table_->columns;
    if (key == "codes") {
      if (columns.empty()) fail(where, "codes follow the column they explain");
      columns.back().codes.push_back(barred(where, value));
      return;
    }
    const std::vector<std::string> w = words(value);
    if (key == "limit") {
      if (w.size() != 3) fail(where, "a limit is: column, lower, upper");
      const int c = wholeNumber(where, w[0], "a column number");
      if (c < 1 || c > static_cast<int>(columns.size())) fail(where, "no column " + w[0] + " to limit");
      columns[static_cast<size_t>(c - 1)].lower = w[1];
      columns[static_cast<size_t>(c - 1)].upper = w[2];
      return;
    }
    const size_t close = value.find('|', 1);
    if (value.empty() || value.front() != '|' || close == std::string::npos)
      fail(where, "a column begins with its name between two bars");
    Column c;
    for (size_t b = 1;;) {
      const size_t slash = value.find('/', b);
      c.nameParts.push_back(trim(std::string_view(value).substr(b, std::min(slash, close) - b)));
      if (slash == std::string::npos || slash > close) break;
      b = slash + 1;
    }
    const std::vector<std::string> rest = words(std::string_view(value).substr(close + 1));
    if (rest.size() != 5) fail(where, "a column is: |name| kind width unit lower upper");
    c.kind = kindOf(where, rest[0]);
    const size_t point = rest[1].find('.');
    c.width = wholeNumber(where, rest[1].substr(0, point), "a column width");
    if ((point != std::string::npos) != (c.kind == hed::Real)) fail(where, "a real column's width has decimals, no other");
    if (point != std::string::npos) c.decimals = wholeNumber(where, rest[1].substr(point + 1), "the decimals");
    if (c.width < 2 || c.decimals >= c.width - 1) fail(where, "a column width of 2 or more, with room for its decimals");
    const auto unit = units_.find(rest[2]);
    if (unit == units_.end()) fail(where, "unknown unit \"" + rest[2] + "\"");
    c.unit = &unit->second;
    // A text column shows its unit; only real columns convert.
    if (c.kind == hed::Integer && c.unit->factor != 1) fail(where, "an integer column takes no unit that converts");
    c.lower = rest[3];
    c.upper = rest[4];
    if (c.kind != hed::Text && (!isNumber(c.lower) || !isNumber(c.upper)))
      fail(where, "a number column's limits are numbers");
    columns.push_back(std::move(c));
  }

  void use(const std::string& name, const std::string& where, int depth) {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) fail(where, "no definition \"" + name + "\"");
    if (depth > kMaxNesting) fail(where, "includes and uses nest too deep");
    for (const SourceLine& l : found->second) line(l.text, l.where, depth + 1);
  }

  void endDefinition() {
    if (!definition_) return;
    definitions_.insert(std::move(*definition_));
    definition_.reset();
  }

  void finishTable() {
    if (!table_) return;
    Table& t = *table_;
    for (size_t u = 0; u < 2; ++u)
      if (t.titles[u]) t.entries[u].headingLines.insert(t.entries[u].headingLines.begin(), *t.titles[u]);
    std::vector<ColumnUnit> units;
    std::vector<ColumnHeading> headings;
    if (!t.columns.empty()) {
      compose(family_.variant, t);
      for (const Column& c : t.columns) {
        units.push_back({c.unit->imperial, c.unit->metric});
        headings.push_back({c.nameParts, c.kind, c.decimals});
      }
    }
    check(family_, t);
    family_.imperial.push_back(std::move(t.entries[0]));
    family_.metric.push_back(std::move(t.entries[1]));
    family_.columnUnits.push_back(std::move(units));
    family_.columnHeadings.push_back(std::move(headings));
    family_.reportTitles.push_back(std::move(t.reportTitles));
    table_.reset();
  }

  const IncludeReader& include_;
  Family family_;
  bool variantGiven_ = false, tablesBegun_ = false;
  std::map<std::string, Unit> units_;
  std::map<std::string, std::vector<SourceLine>> definitions_;
  std::optional<std::pair<std::string, std::vector<SourceLine>>> definition_;
  std::optional<Table> table_;
  std::set<int> numbers_;
  std::string file_;  // the source being read; empty for the main one
};

}  // namespace

Family readFamily(std::istream& source, const IncludeReader& include) {
  Reader reader(include);
  reader.readText(source, "", 0);
  return reader.finish();
}

Family readFamilyFile(const std::filesystem::path& path) {
  auto readFile = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::filesystem::path folder = path.parent_path();
  std::istringstream source(readFile(path));
  return readFamily(source, [&](const std::string& name) { return readFile(folder / name); });
}

std::string conversionText(const Family& family) {
  const auto realFactors = [&](int number) {
    std::vector<std::string> factors;
    for (const hed::Entry& e : family.metric) {
      if (e.tableNumber != number) continue;
      for (size_t c = 0; c < e.conversionFactors.size() && c < e.columnKinds.size(); ++c)
        if (e.columnKinds[c] == hed::Real) factors.push_back(e.conversionFactors[c]);
    }
    return factors;
  };
  std::string text;
  for (const hed::Entry& e : family.metric) {
    std::vector<std::string> factors = realFactors(e.tableNumber);
    for (const auto& [part1, part2] : family.twoPartTables) {
      if (e.tableNumber != part1 && e.tableNumber != part2) continue;
      factors = realFactors(part1);
      const std::vector<std::string> second = realFactors(part2);
      factors.insert(factors.end(), second.begin(), second.end());
    }
    if (factors.empty()) continue;
    text += std::to_string(e.tableNumber + family.conversionOffset) + ", " + std::to_string(factors.size());
    for (const std::string& f : factors) text += ", " + f;
    text += '\n';
  }
  return text;
}

}  // namespace header_source
