// The help document's page of a table lists the columns the table has: a table of any list of the
// three editions' catalogues finds its columns, in their order and as its heading rows name them,
// in one of the column lists of its page, and every column list of a page is some list's table.
#include "catalogue_columns.h"

#include "build_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using catalogue_columns::catalogueLists;
using catalogue_columns::headings;

using Columns = std::vector<std::string>;

std::string helpDocument() {
  std::ifstream in(std::string(HELP_SOURCE_DIR) + "/Help.htm", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A text of the document as it reads: its entities written out, its runs of blanks made one.
std::string plain(std::string text) {
  for (const auto& [entity, c] : {std::pair{"&amp;", "&"}, {"&#x27;", "'"}, {"&rsquo;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}})
    for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), c);
  return std::regex_replace(text, std::regex(" +"), " ");
}

// Each table page's column lists, by the page's title: a page lists its columns in one table, or in
// one for each form the table takes.
std::map<std::string, std::vector<Columns>> helpPages(const std::string& html) {
  std::map<std::string, std::vector<Columns>> pages;
  const std::regex page(R"(<h2><a name="T\d+">(.*?)</a></h2>)");
  const std::regex columnTable(R"(<table class="cols"[^>]*>([\s\S]*?)</table>)");
  const std::regex column(R"(<tr><td rowspan="2">(\d+)</td><td>(?:<a name="[^"]*">)?(.*?)(?:</a>)?</td>)");
  for (auto p = std::sregex_iterator(html.begin(), html.end(), page); p != std::sregex_iterator(); ++p) {
    const size_t from = static_cast<size_t>(p->position() + p->length());
    const size_t to = std::min(html.find("<h1", from), html.find("<h2", from));
    const std::string body = html.substr(from, to == std::string::npos ? std::string::npos : to - from);
    std::vector<Columns>& lists = pages[plain((*p)[1])];
    for (auto t = std::sregex_iterator(body.begin(), body.end(), columnTable); t != std::sregex_iterator(); ++t) {
      const std::string rows = (*t)[1];
      Columns names;
      // A second part's columns go on from the first part's.
      unsigned long number = 0;
      for (auto c = std::sregex_iterator(rows.begin(), rows.end(), column); c != std::sregex_iterator(); ++c) {
        const unsigned long n = std::stoul((*c)[1]);
        EXPECT_TRUE(names.empty() || n == number + 1) << (*p)[1] << ": column " << n << " after " << number;
        number = n;
        names.push_back(plain((*c)[2]));
      }
      lists.push_back(names);
    }
  }
  return pages;
}

TEST(HelpColumns, EveryTablesPageListsItsColumnsAsTheCatalogueHeadsThem) {
  const std::map<std::string, std::vector<Columns>> pages = helpPages(helpDocument());
  ASSERT_FALSE(pages.empty());
  std::map<std::string, std::set<size_t>> used;  // by page, the column lists some table has
  for (const auto& [name, list] : catalogueLists()) {
    // The analysis outputs are results: the help pages are those of the input tables of their titles.
    if (name.starts_with("TblInfoLstTorvale") || name.starts_with("TblInfoLstVandrell")) continue;
    for (const TblInfo& t : list) {
      const auto page = pages.find(plain(t.Title));
      if (page == pages.end() || !t.HasSheet()) continue;
      // A pole list's outrigger entry holds the special factors' layout; a pole has no outrigger.
      if (t.Title == "DESCRIPTION OF OUTRIGGER" && name.find("Pole_") != std::string::npos) continue;
      Columns columns;
      // A word broken at its hyphen over two heading rows reads as one.
      for (const auto& h : headings(t)) columns.push_back(std::regex_replace(h.name, std::regex("- "), "-"));
      const std::vector<Columns>& forms = page->second;
      const auto form = std::find(forms.begin(), forms.end(), columns);
      if (form == forms.end()) {
        std::string shown;
        for (const std::string& c : columns) shown += "|" + c;
        ADD_FAILURE() << name << ": the help of " << t.Title << " lists no columns " << shown;
        continue;
      }
      used[page->first].insert(static_cast<size_t>(form - forms.begin()));
    }
  }
  for (const auto& [title, forms] : used)
    for (size_t k = 0; k < pages.at(title).size(); ++k)
      EXPECT_TRUE(forms.contains(k)) << title << ": column list " << k + 1 << " is no list's table";
}

}  // namespace
