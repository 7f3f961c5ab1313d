#include "find_tables.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The lookup as a walk over every sheet name, step by step, to hold the index against.
std::int32_t scanForTable(const Workbook& book, const std::string& wanted) {
  for (std::int32_t n = 1; n <= book.NumSheets(); ++n) {
    std::string s = book.SheetName(n);
    const auto wantedStar = wanted.find('*');
    if (s.find("LOAD_C") == std::string::npos && wanted.find("LOAD_C") != std::string::npos)
      s = (wantedStar == std::string::npos ? std::string() : wanted.substr(0, wantedStar + 1)) + s;
    if (wantedStar == std::string::npos && s.find('*') != std::string::npos) s = s.substr(s.find('*') + 1);
    if (VB::UCase(wanted) == VB::UCase(s)) return n;
  }
  return 0;
}

Workbook bookOf(const std::vector<std::string>& names) {
  Workbook book;
  book.SetNumSheets(static_cast<std::int32_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) book.SetSheetName(static_cast<std::int32_t>(i + 1), names[i]);
  return book;
}

TEST(FindTblInWBook, Cases) {
  const Workbook book = bookOf({"Sheet1", "GUY GEOMETRY", "LOAD_C2*WIND LOADING",
                                "LOAD_C3*WIND LOADING", "LOAD_C3*WIND LOADING @150", "EXTRA LOADINGS",
                                "LOAD_C3*EXTRA LOADINGS", "A*B"});
  struct Case {
    const char* wanted;
    std::int32_t want;
  };
  const Case cases[] = {
      {"GUY GEOMETRY", 2},
      {"guy geometry", 2},                // letter case is ignored
      {"WIND LOADING", 3},                // a bare title: the first load case holding it
      {"LOAD_C3*WIND LOADING", 4},        // not load case 2's sheet
      {"LOAD_C4*WIND LOADING", 0},
      {"LOAD_C3*GUY GEOMETRY", 2},        // a plain sheet meets a load-case name
      {"LOAD_C3*EXTRA LOADINGS", 6},      // the plain sheet comes first
      {"LOAD_C3*WIND LOADING @150", 5},   // a per-elevation sheet only with its suffix
      {"WIND LOADING @150", 5},
      {"LOAD_C2*WIND LOADING @150", 0},
      {"LOAD_C", 0},                      // "LOAD_C" without "*": compared by title
      {"B", 8},
      {"A*B", 8},                         // a "*" without "LOAD_C": whole names
      {"X*B", 0},
      {"MATERIAL TYPES", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindTblInWBook(book, c.wanted), c.want) << c.wanted;
    EXPECT_EQ(scanForTable(book, c.wanted), c.want) << c.wanted;
  }
  EXPECT_EQ(FindTblInWBook(Workbook(), "GUY GEOMETRY"), 0);  // a workbook of no table sheets
}

TEST(FindTblInWBook, LoadCaseTextIsCaseSensitiveInTheName) {
  // "load_c3*" is no load-case prefix: the name carries the load-case key's own prefix in front.
  const Workbook book = bookOf({"Sheet1", "load_c3*WIND LOADING", "WIND LOADING"});
  EXPECT_EQ(FindTblInWBook(book, "LOAD_C3*WIND LOADING"), 3);
  EXPECT_EQ(scanForTable(book, "LOAD_C3*WIND LOADING"), 3);
  EXPECT_EQ(FindTblInWBook(book, "load_c3*WIND LOADING"), 2);
}

TEST(FindTblInWBook, StaysRightAcrossAddsRenamesAndDeletes) {
  const std::vector<std::string> titles = {"WIND LOADING", "GUY GEOMETRY", "EXTRA LOADINGS", "wind loading"};
  auto randomName = [&](std::mt19937& rng) {
    const std::string title = titles[rng() % titles.size()];
    switch (rng() % 4) {
      case 0: return title;
      case 1: return "LOAD_C" + std::to_string(rng() % 3 + 1) + "*" + title;
      case 2: return "LOAD_C" + std::to_string(rng() % 3 + 1) + "*" + title + " @150";
      default: return "x*" + title;
    }
  };
  std::vector<std::string> queries;
  for (const auto& t : titles) {
    queries.push_back(t);
    queries.push_back("x*" + t);
    for (int lc = 1; lc <= 3; ++lc) {
      queries.push_back("LOAD_C" + std::to_string(lc) + "*" + t);
      queries.push_back("LOAD_C" + std::to_string(lc) + "*" + t + " @150");
    }
  }
  std::mt19937 rng(27);
  Workbook book;
  Workbook other;
  other.Attach(book.Handle());  // the index belongs to the workbook, not to one object
  for (int step = 0; step < 400; ++step) {
    switch (rng() % 5) {
      case 0:
      case 1:
        book.SetNumSheets(book.NumSheets() + 1);
        book.SetSheetName(book.NumSheets(), randomName(rng));
        break;
      case 2: book.SetSheetName(static_cast<std::int32_t>(rng() % book.NumSheets()) + 1, randomName(rng)); break;
      case 3:
        if (book.NumSheets() > 1) book.DeleteSheets(static_cast<std::int32_t>(rng() % book.NumSheets()) + 1, 1);
        break;
      default:
        if (book.NumSheets() > 3) book.SetNumSheets(book.NumSheets() - 2);
        break;
    }
    for (const auto& q : queries) {
      ASSERT_EQ(FindTblInWBook(other, q), scanForTable(book, q)) << "step " << step << ": " << q;
      ASSERT_EQ(FindTblInBook(other, q), [&] {
        for (std::int32_t n = 1; n <= book.NumSheets(); ++n)
          if (book.SheetName(n) == q) return n;
        return 0;
      }()) << q;
    }
  }
  // A copy of another workbook brings its names.
  Workbook copy;
  copy.CopyAll(book.Handle());
  for (const auto& q : queries) EXPECT_EQ(FindTblInWBook(copy, q), scanForTable(book, q)) << q;
}

TEST(FindTblInBook, ExactNameOnly) {
  const Workbook book = bookOf({"Sheet1", "wind loading", "WIND LOADING", "LOAD_C1*WIND LOADING"});
  EXPECT_EQ(FindTblInBook(book, "WIND LOADING"), 3);
  EXPECT_EQ(FindTblInBook(book, "wind loading"), 2);
  EXPECT_EQ(FindTblInBook(book, "Wind Loading"), 0);
  EXPECT_EQ(FindTblInBook(book, "LOAD_C1*WIND LOADING"), 4);
}

}  // namespace
