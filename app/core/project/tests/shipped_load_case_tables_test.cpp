// Load cases over the shipped catalogue: every table node of a load case finds its sheet in the
// load case's workbook, for every edition with load cases, standard, tower type, units and
// exposure formula.
#include "build_paths.h"
#include "pelmora.h"

#include "find_tables.h"
#include "load_case_nodes.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Load-case tables the tree shows but the shipped list of the project does not hold: tower type 4
// takes the pole list, which has no guyed print options; A, A1170 and I have no pole list, and
// their lattice list no analysis print options.
std::string notListed(std::string_view standard, std::int16_t tower) {
  const bool poleList = standard != "A" && standard != "A1170" && standard != "I";
  if (tower == 4 && poleList) return "SUPPRESS PRINTING - GUYED";
  if (tower == 3 && !poleList) return "SUPPRESS PRINTING - ANALYSIS";
  return {};
}

TEST(ShippedLoadCaseTables, EveryLoadCaseTableNodeFindsItsSheet) {
  for (std::int16_t edition : {0, 2}) {
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    for (const char* standard : {"G", "H", "C12", "C18", "A1170", "U", "C", "A", "I"})
      for (std::int16_t tower : {1, 2, 3, 4})
        for (const char* units : {"I", "M"})
          for (std::int16_t formula : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::to_string(edition) + " " + standard + " " + std::to_string(tower) + " " + units +
                         " formula " + std::to_string(formula));
            frmPelmora win(prompter, catalogue);
            win.prjStandard = standard;
            win.PrjTowerType = tower;
            win.prjUnits = units;
            win.LCExpFormulaType[1] = formula;
            ASSERT_TRUE(win.AddLoadCaseToPrj(1, standard, tower, units));
            ASSERT_TRUE(edition == 2 ? win.AddQuarventLoadCaseToTblLst(1) : win.AddLoadCaseToTblLst(1));
            const TreeNode* loadCase = LoadCaseHeading(win.tvTables)->Child();
            ASSERT_NE(loadCase, nullptr);
            std::int32_t tables = 0;
            for (std::int32_t k = loadCase->Index() + 1; k <= win.tvTables.Count(); ++k, ++tables) {
              const TreeNode& node = win.tvTables.Item(k);
              // A node with children is a heading; the click shows its first table.
              if (node.Children() > 0 || (edition == 0 && node.Text == notListed(standard, tower))) continue;
              EXPECT_GT(FindTblInWBook(win.bvLCTbls[0], node.Text), 1) << node.Text;
            }
            EXPECT_GT(tables, 3);
          }
  }
}

}  // namespace
