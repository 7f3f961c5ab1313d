/*
 * Reads the catalogue's tables once for modes 0, 1 and 2, and turns a table's heading lines into
 * one name and unit per column. The column widths drive the cutting: each width claims the next
 * stretch of every heading line, so a short line simply gives empty cells for the columns past its
 * end. A prompter message while loading is recorded as a test failure.
 */
#include "catalogue_columns.h"

#include "build_paths.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue_columns {

const std::map<std::string, std::vector<TblInfo>>& catalogueLists() {
  static const std::map<std::string, std::vector<TblInfo>> all = [] {
    std::map<std::string, std::vector<TblInfo>> lists;
    for (const std::int16_t mode : {0, 1, 2}) {
      ScriptedPrompter prompter;
      ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, mode);
      catalogue.SetUpAtOpening();
      for (const std::string& name : ProgramCatalogue::ListNames(mode))
        if (!lists.contains(name) && !name.starts_with("TblInfoLstMast") && !name.starts_with("TblInfoLstSelvaq"))
          lists.emplace(name, catalogue.List(name));
      EXPECT_EQ(prompter.texts(), std::vector<std::string>{}) << mode;
    }
    return lists;
  }();
  return all;
}

std::vector<Heading> headings(const TblInfo& t) {
  std::vector<std::pair<size_t, size_t>> spans;
  size_t at = 0;
  for (const int16_t w : t.ColWidths) {
    spans.emplace_back(at, static_cast<size_t>(w));
    at += static_cast<size_t>(w);
  }
  auto slice = [](const std::string& line, std::pair<size_t, size_t> s) {
    return s.first < line.size() ? VB::Trim(line.substr(s.first, s.second)) : std::string();
  };
  // The title and the description stand above the column rows; a unit row holds labels only.
  std::vector<std::string> rows(t.HeadLines.begin() + std::min<size_t>(2, t.HeadLines.size()), t.HeadLines.end());
  // Each cell of the last row must be blank, a single character, or end in ')' with its '(' at
  // place 0 or 1: "(ft)" and "1(ft)" pass, "WIND (psf)" does not. A wholly blank last row passes
  // too.
  const bool unitRow = !rows.empty() && std::all_of(spans.begin(), spans.end(), [&](auto s) {
    const std::string cell = slice(rows.back(), s);  // a label, a note marker or both
    return cell.size() <= 1 || (cell.back() == ')' && cell.find('(') <= 1);
  });
  std::vector<Heading> out;
  for (const auto& s : spans) {
    Heading h;
    for (size_t r = 0; r + (unitRow ? 1 : 0) < rows.size(); ++r) {
      const std::string part = slice(rows[r], s);
      if (!part.empty()) h.name += (h.name.empty() ? "" : " ") + part;
    }
    if (unitRow) {
      const std::string cell = slice(rows.back(), s);
      // For "1(ft)" the bracket stands at 1 and the size is 5, so 5 - 1 - 2 = 2 characters are
      // kept: "ft".
      if (const size_t open = cell.find('('); open != std::string::npos)
        h.unit = cell.substr(open + 1, cell.size() - open - 2);
    }
    out.push_back(h);
  }
  return out;
}

}  // namespace catalogue_columns
