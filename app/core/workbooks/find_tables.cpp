#include "find_tables.h"

#include <algorithm>

namespace {

constexpr std::string_view kLoadCase = "LOAD_C";

bool hasLoadCase(std::string_view name) { return name.find(kLoadCase) != std::string_view::npos; }

// The first of the sheets whose name passes the test, 0 when none.
template <typename Test>
std::int32_t firstWhere(const Workbook& book, std::span<const std::int32_t> sheets, Test test) {
  for (const std::int32_t n : sheets)
    if (test(book.SheetName(n))) return n;
  return 0;
}

std::int32_t firstOf(std::span<const std::int32_t> sheets) { return sheets.empty() ? 0 : sheets.front(); }

}  // namespace

std::int32_t FindTblInWBook(const Workbook& BookV, std::string_view tableName) {
  const auto star = tableName.find('*');
  // A bare title (also one that names "LOAD_C" without a "*") meets every sheet by its title.
  if (star == std::string_view::npos) {
    return firstOf(BookV.SheetsTitled(tableName));
  }
  const auto named = BookV.SheetsNamed(tableName);
  if (!hasLoadCase(tableName)) return firstOf(named);
  // A load-case name meets load-case sheets by their whole name, and other sheets with its own
  // prefix put in front of theirs.
  const std::int32_t whole = firstWhere(BookV, named, hasLoadCase);
  const std::int32_t bare = firstWhere(BookV, BookV.SheetsNamed(tableName.substr(star + 1)),
                                       [](std::string_view s) { return !hasLoadCase(s); });
  if (whole == 0 || bare == 0) return std::max(whole, bare);
  return std::min(whole, bare);
}

std::int32_t FindTblInBook(const Workbook& Book, std::string_view tableName) {
  return firstWhere(Book, Book.SheetsNamed(tableName),
                    [&](std::string_view s) { return s == tableName; });
}
