// Project-wide sheets of the inspection edition from the catalogue built over the shipped files:
// the inspection tables only where the list got them.
#include "build_paths.h"
#include "pelmora.h"

#include "program_catalogue.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(SetTblNames, InspectionSheetsOnlyWhereTheListHasThem) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 1);
  catalogue.SetUpAtOpening();
  struct Case {
    const char* standard;
    std::int16_t tower;
    std::int32_t projectWide;  // the rows before the run-3 "WIND LOADING"
    bool inspection;
    const char* last;  // the last project-wide sheet
  };
  const Case cases[] = {
      {"G", 1, 59, true, "TENSION TEMPERATURE PULSE"}, {"C18", 3, 48, false, "SUPPORTING BUILDING"},
      {"U", 4, 42, false, "SPECIAL  FACTORS"},         {"A1170", 2, 58, false, "SPECIAL  FACTORS"},
      {"I", 1, 46, false, "SPECIAL  FACTORS"},         {"C", 3, 37, true, "TENSION TEMPERATURE PULSE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    frmPelmora win(prompter, catalogue);
    win.SetTblNames(c.standard, c.tower, "M");
    const std::int32_t want = 1 + c.projectWide + (c.inspection ? 36 : 0);
    ASSERT_EQ(win.bvGenTbls.NumSheets(), want);
    EXPECT_EQ(win.bvGenTbls.SheetName(want), c.last);
  }
}

}  // namespace
