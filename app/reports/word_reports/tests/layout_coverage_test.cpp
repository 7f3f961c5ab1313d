// Every table the Word report can be handed finds its layout in the program folder's outtbls.txt:
// a table without one is left out of the report without a word. The trees are the program's own,
// built over the shipped catalogue for every standard, tower type and appurtenance form.
#include "build_paths.h"
#include "out_table_layout.h"
#include "report_tables.h"

#include "guyed_mast_results_tree.h"
#include "guyed_output_fixture.h"
#include "loads_results_tree.h"
#include "mast_results_tree.h"
#include "pelmora.h"
#include "pole_results_tree.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kStandards[] = {"G", "H", "C12", "C18", "A1170", "U", "C", "A", "I"};

// The tables below a node, at any depth: the nodes without a key, apart from the group nodes of
// the report's walk, the load cases' nodes and the torsion resistors' levels.
void tablesBelow(const TreeNode& node, std::set<std::string>& out) {
  const bool holdsNodesOnly = node.Key() == "LOADING CONDITIONS" || node.Key().ends_with("TORSION RESISTORS");
  for (const TreeNode* c = node.Child(); c; c = c->Next()) {
    const bool group = c->Text == "TVQ MAST LOADINGS" || c->Text == "TORVALE LOADING" || c->Text == "MAST LOADING";
    if (!holdsNodesOnly && c->Key().empty() && !group) out.insert(c->Text);
    tablesBelow(*c, out);
  }
}

// Each missing layout key with the project that shows its table.
using Missing = std::map<std::string, std::string>;

// The file is read once per key and standard: the trees of many projects repeat their tables.
bool found(const std::string& key, const std::string& standard) {
  static std::map<std::pair<std::string, std::string>, bool> known;
  const auto [it, fresh] = known.try_emplace({key, standard}, false);
  if (!fresh) return it->second;
  ScriptedPrompter prompter;
  modReportTables::OutTblLayout layout;
  const int16_t read = modReportTables::ReadOutTblConfig(prompter, PROGRAM_DATA_DIR, key, standard, "I", layout);
  EXPECT_TRUE(prompter.texts().empty()) << key;
  return it->second = read == 0;
}

void check(frmPelmora& win, const std::set<std::string>& titles, bool isInput, const std::string& project,
           Missing& missing) {
  for (const std::string& title : titles) {
    int16_t legs = 0;
    const std::string key = OutTblLayoutKey(win, title, isInput, legs);
    // A force table's key follows the tower's leg count: both counts need their entry.
    const std::vector<std::string> keys =
        legs == 0 ? std::vector<std::string>{key} : std::vector<std::string>{title + " x3", title + " x4"};
    for (const std::string& k : keys)
      if (!found(k, win.prjStandard)) missing.emplace(k, project);
  }
}

// The results trees of one project: the calculated loads, and the analysis of its tower type with
// two load cases, the maxima and a torsion resistor.
std::set<std::string> resultsTables(frmPelmora& win) {
  std::set<std::string> titles;
  AddLoadsRepToTrView(win, 1, tvwChild, nullptr);
  for (const TreeNode* root : win.tvLoadsRep.Roots()) tablesBelow(*root, titles);
  win.tvLoadsRep.Clear();
  GuyedOutput output;
  output.Open({150});
  for (std::int16_t n = 0; n <= 3; ++n) {
    const bool maxima = n == 3;
    switch (win.PrjTowerType) {
      case 1: AddTorvaleRepToTrView(win, n, 1, tvwChild, nullptr, maxima, false); break;
      case 2:
        AddMASTRepToTrView(win, n, tvwChild, nullptr, maxima);
        AddTorvaleRepToTrView(win, n, 1, tvwChild, nullptr, maxima, true);
        break;
      default: AddVandrellRepToTrView(win, n, tvwChild, nullptr, maxima); break;
    }
  }
  for (const TreeNode* root : win.tvLoadsRep.Roots()) tablesBelow(*root, titles);
  return titles;
}

// The input tree's tables the loads document writes: those of the structure, the appurtenances
// and the load cases.
std::set<std::string> inputTables(const frmPelmora& win) {
  std::set<std::string> titles;
  for (const char* part : {"TOWER STRUCTURE", "APPURTENANCES", "LOADING CONDITIONS"})
    if (const TreeNode* node = win.tvTables.Find(part)) tablesBelow(*node, titles);
  return titles;
}

}  // namespace

TEST(LayoutCoverage, EveryTableOfTheTreesHasItsLayout) {
  // The report views, and so the report command, are the guyed-mast edition's (0): the other
  // editions hide the view buttons.
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpAtOpening();
  Missing missing;
  for (const char* standard : kStandards)
    for (std::int16_t tower : {1, 2, 3, 4})
      for (bool offset : {false, true}) {
        const std::string project =
            std::string(standard) + ", tower " + std::to_string(tower) + (offset ? ", offset" : ", polar");
        frmPelmora win(prompter, catalogue);
        win.prjStandard = standard;
        win.prjUnits = "I";
        win.PrjTowerType = tower;
        win.PrjIsAppOffset = offset;
        win.SetTblNames(standard, tower, "I");
        win.FillTableList(2);
        const std::set<std::string> input = inputTables(win);
        if (tower == 1) {
          EXPECT_FALSE(input.empty()) << project;
        }
        check(win, input, true, project, missing);
        check(win, resultsTables(win), false, project, missing);
      }
  for (const auto& [key, project] : missing) ADD_FAILURE() << "no layout for \"" << key << "\" (" << project << ")";
}
