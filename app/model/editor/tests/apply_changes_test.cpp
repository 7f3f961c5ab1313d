#include "editor_fixture.h"

#include "scripted_table_host.h"

#include <gtest/gtest.h>

namespace {

// A project with one row of each kind the editor writes back, its grid sharing the tables as the
// project window's does; the editor loaded on it with the window's checks.
struct Applied : EditorFixture {
  Workbook* commentGrid = &win.bkGenTbls;
  ScriptedTableHost checks{commentGrid};
  explicit Applied(int16_t towerType = 1, const std::string& standard = "G", bool ladders = true) {
    win.PrjTowerType = towerType;
    win.prjStandard = standard;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 4.0, 4.0, 10.0}});
    table("DISCRETE APPURTENANCES", 9, {2},
          {{5.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {15.0, S("12"), 2.0, 3.0, 180.0, 0.0, 0.0, 0.0, 1.0},
           {25.0, S("12"), 2.0, 3.0, 90.0, 0.0, 0.0, 0.0, 1.0}});
    if (ladders)
      table("LADDER GEOMETRY", 12, {}, {{10.0, 30.0, 1.5, 1.0, 4.0, 100.0, 4.0, 100.0, 0.0, 0.0, 0.0, 0.0}});
    table("GUY GEOMETRY", 9, {3}, {{30.0, 0.0, S("EHS"), 0.5, 30.0, 15.0, 0.5, 0.0, 2.0}});
    table("DESCRIPTION OF OUTRIGGER", 5, {}, {{30.0, 32.0, 28.0, 12.0, 12.0}});
    if (HasClusters(standard))
      table("TRANSMISSION LINE CLUSTERS", 8, {2}, {{1.0, S("#12"), 4.0, 0.5, 0.0, 0.0, 0.0, 0.0}});
    table("TRANSMISSION LINES", 10, {1}, {{S("#C1"), 0.0, 40.0, 1.0, 2.0, 30.0, 2.0, 30.0, 0.0, 0.0}});
    win.bkGenTbls.Attach(win.bvGenTbls.Handle());
    editor.CurrFormTables = &checks;
    editor.Form_Load();
  }
  static bool HasClusters(const std::string& standard) { return frm3DGraphics::HasTxLineClusters(standard); }
  TowerModel& m() { return editor.model(); }
  // Every object of every kind selected, as a drag over the whole model leaves them.
  void selectAll() {
    for (const auto& a : m().colDiscreteApp) a->Selected = true;
    for (const auto& g : m().colGroupDiscApp)
      for (const auto& a : *g) a->Selected = true;
    for (const auto& o : m().colLadders) o->Selected = true;
    for (const auto& o : m().colTxLines) o->Selected = true;
    for (const auto& o : m().colMicrowave) o->Selected = true;
    for (const auto& o : m().colGuyGeometry) o->Selected = true;
    for (const auto& o : m().colOutrigger) o->Selected = true;
  }
  void deleteAnswering(PromptAnswer answer) {
    prompter.answerQuestion(answer);
    editor.cmdDelete_Click();
  }
  size_t rowsOf(const char* title, int32_t cols) { return rows(title, cols).size(); }
};

TEST(ApplyChanges, TheToggleShowsTheFrameAndTheListFollowsTheTower) {
  Applied guyed;
  EXPECT_FALSE(guyed.editor.frmApplyChangesVisible);
  guyed.editor.cmdApply_Click(true);
  EXPECT_TRUE(guyed.editor.frmApplyChangesVisible);
  guyed.editor.cmdApply_Click(false);
  EXPECT_FALSE(guyed.editor.frmApplyChangesVisible);
  EXPECT_EQ(guyed.editor.lvApplyChanges.size(), 6u);
  Applied tower(2);
  EXPECT_EQ(tower.editor.lvApplyChanges.size(), 4u);
}

// Unticked kinds keep their rows whatever the model holds; the material types are written every
// time; the checks run as the project window's own and the message follows.
TEST(ApplyChanges, UntickedKindsKeepTheirRowsAndMaterialTypesAreAlwaysWritten) {
  Applied p;
  p.selectAll();
  p.deleteAnswering(PromptAnswer::Yes);
  ASSERT_EQ(p.m().colLadders.Count(), 0);
  p.m().AddMaterialType("PL", 1, 2, 3, 0.25f, 0);
  for (CheckedItem& item : p.editor.lvApplyChanges) item.checked = false;
  p.editor.cmdApplyChanges_Click();
  EXPECT_EQ(p.rowsOf("MATERIAL TYPES", 10), 2u);
  EXPECT_EQ(p.rowsOf("DISCRETE APPURTENANCES", 9), 3u);
  for (const char* kept : {"LADDER GEOMETRY", "GUY GEOMETRY", "DESCRIPTION OF OUTRIGGER", "TRANSMISSION LINES",
                           "TRANSMISSION LINE CLUSTERS"})
    EXPECT_EQ(p.rowsOf(kept, 5), 1u) << kept;
  EXPECT_EQ(p.checks.fullChecks, 1);
  EXPECT_EQ(p.checks.lastFullCheck, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_EQ(p.prompter.texts().back(), "All changes are applied.");
  // The grid shows what was written: it shares the project's tables again.
  EXPECT_EQ(p.win.bkGenTbls.Handle(), p.win.bvGenTbls.Handle());
}

// Every kind ticked: the deletions reach the tables; on a self-supporting tower guys and
// outriggers are never written back.
TEST(ApplyChanges, TickedKindsAreRewrittenGuysAndOutriggersOnGuyedMastsOnly) {
  for (const int16_t towerType : {1, 2}) {
    Applied p(towerType);
    p.selectAll();
    p.deleteAnswering(PromptAnswer::Yes);
    p.editor.cmdApplyChanges_Click();
    const size_t guyRows = towerType == 1 ? 0u : 1u;
    EXPECT_EQ(p.rowsOf("GUY GEOMETRY", 9), guyRows) << towerType;
    EXPECT_EQ(p.rowsOf("DESCRIPTION OF OUTRIGGER", 5), guyRows) << towerType;
    for (const char* emptied : {"DISCRETE APPURTENANCES", "LADDER GEOMETRY", "TRANSMISSION LINES",
                                "TRANSMISSION LINE CLUSTERS"})
      EXPECT_EQ(p.rowsOf(emptied, 5), emptied == std::string("TRANSMISSION LINE CLUSTERS") ? 1u : 0u)
          << emptied;  // clusters are not deleted: the row stays with the model's cluster
    EXPECT_EQ(p.prompter.texts().back(), "All changes are applied.") << towerType;
  }
}

// A cluster the model gained is written with the lines under standards that keep clusters.
TEST(ApplyChanges, ClustersGoWithTheTransmissionLines) {
  for (const char* standard : {"G", "H", "C18", "C12", "U"}) {
    Applied p(1, standard);
    auto cluster = std::make_shared<clsTxLinesCluster>();
    cluster->clustid = 7;
    cluster->txtype = "#12";
    cluster->circnumoflines = 3;
    p.m().colTxLinesCluster.Add(cluster, "7");
    p.editor.cmdApplyChanges_Click();
    EXPECT_EQ(p.rowsOf("TRANSMISSION LINE CLUSTERS", 8), Applied::HasClusters(standard) ? 2u : 0u) << standard;
    EXPECT_EQ(p.prompter.texts().back(), "All changes are applied.") << standard;
  }
}

// A kind whose table was not written is named, and the checks still run; without objects of the
// kind nothing is lost.
TEST(ApplyChanges, KindsLeftUnwrittenAreNamed) {
  Applied p(1, "G", false);
  p.editor.cmdApplyChanges_Click();
  EXPECT_EQ(p.prompter.texts().back(), "All changes are applied.");
  p.m().colLadders.Add(std::make_shared<clsladderGeometry>());
  p.editor.cmdApplyChanges_Click();
  EXPECT_EQ(p.checks.fullChecks, 2);
  EXPECT_EQ(p.prompter.texts().back(), "These changes are not applied, their tables were not written: Ladders.");
  // Unticked, the missing table is no change left out.
  p.editor.lvApplyChanges[0].checked = false;
  p.editor.cmdApplyChanges_Click();
  EXPECT_EQ(p.prompter.texts().back(), "All changes are applied.");
}

TEST(DeleteSelected, NoKeepsTheModelAndStillRebuildsTheSelection) {
  Applied p;
  p.selectAll();
  ASSERT_TRUE(p.editor.SelObjects.empty());
  p.views.profile.lines.clear();
  p.deleteAnswering(PromptAnswer::No);
  EXPECT_EQ(p.prompter.prompts().back().text, "Do you want to delete all selected items?");
  EXPECT_EQ(p.m().colDiscreteApp.Count() + p.m().colLadders.Count() + p.m().colGuyGeometry.Count() +
                p.m().colOutrigger.Count() + p.m().colTxLines.Count(),
            5);
  EXPECT_EQ(p.editor.SelObjects.size(), 7u);
  EXPECT_FALSE(p.views.profile.lines.empty());  // drawn again
  EXPECT_EQ(p.editor.lblSelObjCaption, "7 of 7");
}

// Groups: some members deleted keep the group; all of them take it away.
TEST(DeleteSelected, AGroupItEmptiesGoes) {
  Applied p;
  ASSERT_EQ(p.m().colGroupDiscApp.Count(), 1);
  p.m().colGroupDiscApp.item(1)->item(2)->Selected = true;
  p.m().colLadders.item(1)->Selected = true;
  p.deleteAnswering(PromptAnswer::Yes);
  ASSERT_EQ(p.m().colGroupDiscApp.Count(), 1);
  EXPECT_EQ(p.m().colGroupDiscApp.item(1)->Count(), 1);
  EXPECT_FLOAT_EQ(p.m().colGroupDiscApp.item(1)->item(1)->elevation, 15);
  EXPECT_EQ(p.m().colLadders.Count(), 0);
  EXPECT_EQ(p.m().colDiscreteApp.Count(), 1);
  EXPECT_TRUE(p.editor.SelObjects.empty());
  p.m().colGroupDiscApp.item(1)->item(1)->Selected = true;
  p.deleteAnswering(PromptAnswer::Yes);
  EXPECT_EQ(p.m().colGroupDiscApp.Count(), 0);
  EXPECT_EQ(p.m().colDiscreteApp.Count(), 1);
  // The tables are not touched until Apply.
  EXPECT_EQ(p.rowsOf("DISCRETE APPURTENANCES", 9), 3u);
}

}  // namespace
