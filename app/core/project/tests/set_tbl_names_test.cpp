#include "pelmora.h"

#include "fixed_catalogue.h"
#include "one_column_table.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TblInfo table(const char* title, std::int32_t type = -1) { return OneColumnTable(title, type); }

std::vector<std::string> sheets(const Workbook& book) {
  std::vector<std::string> names;
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) names.push_back(book.SheetName(s));
  return names;
}

FixedCatalogue catalogue(std::int16_t edition) {
  FixedCatalogue c(edition);
  const std::vector<TblInfo> lattice = {table("HILL INFORMATION"), table("NO SHEET", 0), table("GUY GEOMETRY"),
                                        table("WIND LOADING"), table("LOAD FACTORS"), table("TOWER TWIST")};
  c.lists["TblInfoLstG_I"] = lattice;
  c.lists["TblInfoLstA1170_M"] = lattice;
  c.lists["TblInfoLstQuarvent_I"] = {table("NETWORK NODES"), table("ENVIRONMENTAL LOADS"), table("LOAD FACTORS")};
  c.lists["TblInfoLstU_I"] = {table("HILL INFORMATION"), table("GUY GEOMETRY")};
  c.inspection["TblInfoLstG_I"] = 1;
  return c;
}

TEST(SetTblNames, ProjectWideSheetsUpToTheFirstLoadCaseTable) {
  struct Case {
    std::int16_t edition;
    const char* standard;
    std::int16_t tower;
    const char* units;
    std::vector<std::string> want;
    std::int32_t shown;
  };
  const Case cases[] = {
      {0, "G", 1, "i", {"Sheet1", "HILL INFORMATION", "GUY GEOMETRY"}, 2},
      {1, "H", 2, "I", {"Sheet1", "HILL INFORMATION", "GUY GEOMETRY", "TOWER TWIST"}, 2},
      {0, "A1170", 3, "i", {"Sheet1", "HILL INFORMATION", "GUY GEOMETRY"}, 2},  // "i" is metric here
      {2, "X", 9, "I", {"Sheet1", "NETWORK NODES"}, 2},
      {0, "G", 3, "I", {"Sheet1"}, 1},  // no pole list in this catalogue
      {0, "Q", 1, "I", {"Sheet1"}, 1},
      // No load-case table in the list: every record, no inspection tables, sheet 2 not shown.
      {1, "U", 1, "I", {"Sheet1", "HILL INFORMATION", "GUY GEOMETRY"}, 1},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    const FixedCatalogue lists = catalogue(c.edition);
    frmPelmora win(prompter, lists);
    win.SetTblNames(c.standard, c.tower, c.units);
    EXPECT_EQ(sheets(win.bvGenTbls), c.want) << c.edition << " " << c.standard;
    EXPECT_EQ(win.bkGenTbls.Sheet(), c.shown) << c.edition << " " << c.standard;
    EXPECT_TRUE(prompter.prompts().empty());
  }
}

}  // namespace
