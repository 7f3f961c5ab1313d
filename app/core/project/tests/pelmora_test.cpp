#include "pelmora.h"

#include "fixed_catalogue.h"
#include "scripted_prompter.h"
#include "table_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(frmPelmora, FreshWindowHoldsTheDefaults) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  EXPECT_EQ(win.prjStandard, "U");
  EXPECT_EQ(win.prjUnits, "I");
  EXPECT_EQ(win.PrjNOfLC, 0);
  EXPECT_TRUE(win.PrjNew);
  EXPECT_EQ(win.PrjIndexNum, 0);
  EXPECT_EQ(win.LastClicked, 1);
  EXPECT_EQ(win.LastNodeIndex, 2);
  EXPECT_EQ(win.PrjGuyTensTblFl, 0);
  EXPECT_EQ(win.ConvTargetStd, "");
  const TrackFlags fresh = win.Flags;
  EXPECT_TRUE(fresh.WasSaved);
  EXPECT_FALSE(fresh.NotImporWasSaved || fresh.HadDataCheck || fresh.DataIsOk || fresh.HadLoadCalc ||
               fresh.LoadCalcIsOk || fresh.HadAnalysisRun);
  EXPECT_EQ(win.InspRepTblFlags, (std::array<std::int16_t, 6>{}));
  EXPECT_EQ(win.GuyRowColor, 0xFFFF00);
  EXPECT_EQ(win.SumRowColor, 0x00FFFF);
  EXPECT_TRUE(win.bvLCTbls.empty());
  EXPECT_TRUE(win.LCTitles.empty());
  EXPECT_EQ(win.LCExpFormulaType.size(), 801u);
  EXPECT_EQ(win.tvTables.Count(), 0);
  EXPECT_EQ(&win.prompter(), &prompter);
}

TEST(frmPelmora, ProjectWideWorkbookSharesTheGrids) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  win.bvGenTbls.SetNumSheets(2);
  win.bvGenTbls.SetSheetName(2, "GUY GEOMETRY");
  EXPECT_EQ(win.bkGenTbls.NumSheets(), 2);
  EXPECT_EQ(win.bkGenTbls.SheetName(2), "GUY GEOMETRY");
  // The scratch object is a workbook of its own.
  EXPECT_NE(win.bvTemp.Handle(), win.bvGenTbls.Handle());
  EXPECT_EQ(win.bvTemp.NumSheets(), 1);
}

TEST(frmPelmora, AttachButtonPictureFollowsItsTag) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  EXPECT_EQ(win.cmdPrjAttach.Picture, 101);
  win.cmdPrjAttach.Tag = "a.jpg;b.pdf";
  win.SetAttachButtonPicture();
  EXPECT_EQ(win.cmdPrjAttach.Picture, 103);
  win.cmdPrjAttach.Tag.clear();
  win.SetAttachButtonPicture();
  EXPECT_EQ(win.cmdPrjAttach.Picture, 101);
}

TEST(BaseTblInfoListName, ByEditionStandardTowerTypeAndUnits) {
  struct Case {
    std::int16_t edition;
    const char* standard;
    std::int16_t tower;
    bool imperial;
    const char* want;
  };
  const Case cases[] = {
      {0, "G", 2, false, "TblInfoLstG_M"},     {0, "H", 3, true, "TblInfoLstGPole_I"},
      {0, "U", 1, true, "TblInfoLstU_I"},      {0, "U", 4, false, "TblInfoLstUPole_M"},
      {1, "C18", 2, true, "TblInfoLstC12_I"},  {0, "C12", 3, true, "TblInfoLstC12Pole_I"},
      {0, "C", 3, false, "TblInfoLstCPole_M"}, {0, "A", 3, true, "TblInfoLstA_I"},
      {0, "A1170", 4, true, "TblInfoLstA1170_I"}, {1, "I", 3, false, "TblInfoLstI_M"},
      {2, "G", 3, true, "TblInfoLstQuarvent_I"},  {2, "X", 1, false, "TblInfoLstQuarvent_M"},
      {0, "g", 1, true, ""},                   {0, "X", 1, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BaseTblInfoListName(c.edition, c.standard, c.tower, c.imperial), c.want)
        << c.edition << " " << c.standard << " " << c.tower;
}

}  // namespace
