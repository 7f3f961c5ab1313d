// A project window with load cases for the load-case and table-click tests: a small catalogue
// whose lists hold project-wide tables, the load-case tables and, in the inspection edition, an
// inspection table at the end; the window's host is scripted.
#pragma once

#include "fixed_catalogue.h"
#include "load_case_nodes.h"
#include "one_column_table.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_window_host.h"
#include "tree_project.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline FixedCatalogue LoadCaseTestCatalogue(std::int16_t edition) {
  FixedCatalogue c(edition);
  auto t = [](const char* title, std::int32_t type = -1) { return OneColumnTable(title, type); };
  c.lists["TblInfoLstG_I"] = {t("HILL INFORMATION"), t("GUY GEOMETRY"),   t("WIND LOADING"),
                              t("LOAD FACTORS"),     t("NO SHEET", 0),    t("EXTRA LOADINGS"),
                              t(" "),                t("SUPPRESS PRINTING - GUYED")};
  c.lists["TblInfoLstG_M"] = {t("HILL INFORMATION"), t("WIND LOADING"), t("METRIC ONLY")};
  c.lists["TblInfoLstU_I"] = {t("HILL INFORMATION"), t("GUY GEOMETRY")};  // no load-case table
  c.lists["TblInfoLstQuarvent_I"] = {t("NETWORK NODES"), t("ENVIRONMENTAL LOADS"), t("LOAD FACTORS"),
                                     t("EXTRA LOADS ON NODES")};
  if (edition == 1) {
    c.lists["TblInfoLstG_I"].push_back(t("[5_1] INSPECTION"));
    c.inspection["TblInfoLstG_I"] = 1;
  }
  return c;
}

// The load-case tables of the G imperial list in order.
inline const std::vector<std::string> kGLoadCaseTitles{"WIND LOADING", "LOAD FACTORS", "EXTRA LOADINGS",
                                                       "SUPPRESS PRINTING - GUYED"};

// The load-case nodes under the heading, as "text tag", and the tags of their table nodes.
inline std::vector<std::string> LoadCaseNodes(const TableTree& tree) {
  std::vector<std::string> out;
  const TreeNode* heading = LoadCaseHeading(tree);
  if (!heading) return out;
  for (const TreeNode* node = heading->Child(); node; node = node->Next()) {
    std::string line = node->Text + " " + node->Tag + ":";
    for (const TreeNode* table = node->Child(); table; table = table->Next()) line += " " + table->Tag;
    out.push_back(line);
  }
  return out;
}

inline std::vector<std::string> SheetNames(const Workbook& book) {
  std::vector<std::string> names;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) names.push_back(book.SheetName(s));
  return names;
}

// "Sheet1", then "LOAD_C" + n + "*" + each title.
inline std::vector<std::string> LoadCaseSheets(std::int32_t n, const std::vector<std::string>& titles = kGLoadCaseTitles) {
  std::vector<std::string> names{"Sheet1"};
  for (const std::string& t : titles) names.push_back("LOAD_C" + std::to_string(n) + "*" + t);
  return names;
}

struct LoadCaseProject {
  explicit LoadCaseProject(std::int16_t edition = 0, std::string standard = "G", std::int16_t towerType = 1)
      : catalogue(LoadCaseTestCatalogue(edition)) {
    win.prjStandard = std::move(standard);
    win.PrjTowerType = towerType;
    win.prjUnits = "I";
    win.Flags = TrackFlags{true, true, true, true, true, true, true};
  }
  // Load cases 1 to count, each given its number as title and values that tell them apart.
  void AddLoadCases(std::int32_t count) {
    for (std::int32_t k = 1; k <= count; ++k) {
      ASSERT_TRUE(win.AddLoadCaseToPrj(win.PrjNOfLC + 1, win.prjStandard, win.PrjTowerType, win.prjUnits));
      const auto n = static_cast<std::size_t>(win.PrjNOfLC);
      win.LCTitles[n - 1] = "title " + std::to_string(n);
      win.LCOverrideLoads[n - 1] = static_cast<std::int16_t>(n % 2);
      win.LCGustOption[n - 1] = static_cast<std::int16_t>(n % 2);
      win.LCExpFormulaType[n] = static_cast<std::int16_t>(10 + n);
      win.LCExpValue[n] = static_cast<std::int16_t>(20 + n);
    }
  }

  // The project-wide sheets, a structure branch, the default-loading group and one branch per
  // load case, as the window's tree builders leave them.
  void BuildTree() {
    win.SetTblNames(win.prjStandard, win.PrjTowerType, win.prjUnits);
    TreeNode& structure = win.tvTables.Add("TOWER STRUCTURE", "TOWER STRUCTURE", "grey");
    win.tvTables.Add(&structure, tvwChild, {}, "HILL INFORMATION", "grey").SetTag(0);
    win.tvTables.Add(&structure, tvwChild, {}, "GUY GEOMETRY", "grey").SetTag(0);
    const bool cableNetwork = catalogue.EditionMode() == 2;
    for (std::int16_t n = 0; n <= win.PrjNOfLC; ++n)
      ASSERT_TRUE(cableNetwork ? win.AddQuarventLoadCaseToTblLst(n) : win.AddLoadCaseToTblLst(n));
    win.tvTables.SetSelectedItem(&win.tvTables.Item(2));
  }

  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ScriptedWindowHost host{win};
};
