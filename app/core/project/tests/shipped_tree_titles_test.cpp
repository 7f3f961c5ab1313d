// The tree's table nodes against the project-wide sheets that the shipped catalogue gives a
// project: a node's text is the title its sheet is found by.
#include "build_paths.h"
#include "pelmora.h"

#include "find_tables.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Tables the shipped lists do not hold for a project although its tree shows them: A1170 has no
// pole list (its poles take the lattice list), and the U pole list has no antenna tables (the
// file keeps antenna tables for the newer standards only).
std::set<std::string> notListed(std::int16_t edition, std::string_view standard, std::int16_t tower) {
  if (standard == "A1170" && tower >= 3)
    return {"POLE ASSEMBLY", "POLE SECTIONS", "POLE FLANGES", "FLANGE GUSSETS", "ACCESS HOLE IN SHELL",
            "ACCESS HOLE REINFORCING", "POLE RESISTANCES"};
  if (standard == "U" && tower >= 3 && edition != 2)
    return {"ANTENNAS", "ANTENNA MOUNTS", "ANTENNAS OFFSET", "ANTENNA MOUNTS OFFSET"};
  return {};
}

TEST(ShippedTreeTitles, EveryStructureTableFindsItsSheet) {
  for (std::int16_t edition : {0, 1, 2}) {
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    for (const char* standard : {"G", "H", "C12", "C18", "A1170", "U", "C", "A", "I"})
      for (std::int16_t tower : {1, 2, 3})
        for (bool offset : {false, true}) {
          SCOPED_TRACE(std::to_string(edition) + " " + standard + " " + std::to_string(tower) +
                       (offset ? " offset" : " polar"));
          frmPelmora win(prompter, catalogue);
          win.prjStandard = standard;
          win.PrjTowerType = tower;
          win.PrjIsAppOffset = offset;
          win.SetTblNames(standard, tower, "I");
          win.FillTableList(0);
          const std::set<std::string> skip = notListed(edition, standard, tower);
          std::int32_t tables = 0;
          for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k) {
            const TreeNode& node = win.tvTables.Item(k);
            const std::string& top = node.Root()->Text;
            // The load-case tables and the inspection tables have workbooks and lists of their own.
            if (top == "DEFAULT LOADING PARAMETERS" || top.starts_with("INSPECTION") || top == "PULSE CHART" ||
                top == "CALCULATOR")
              break;
            if (!node.Key().empty() || skip.contains(node.Text)) continue;
            ++tables;
            EXPECT_GT(FindTblInWBook(win.bvGenTbls, node.Text), 1) << node.Text;
          }
          const bool structure = edition == 2 || !((standard == std::string("A") || standard == std::string("I")) && tower == 3);
          EXPECT_EQ(tables > 0, structure);
        }
  }
}

}  // namespace
