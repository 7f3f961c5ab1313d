/*
 * Fills small workbook tables, runs the collectors that turn their rows into model objects, and
 * checks the objects, the messages and the recorded failures; the later tests send the model
 * through the writers and compare the tables again. A Model holds the window, workbook, prompter,
 * tower model and load state of one project, and each collector adds to the collection it is
 * given. The load state joins the two halves: a collector that ends on an error leaves its name
 * there, and the writer of that kind then refuses. Material types are collected before the kinds
 * that refer to them by number.
 */
#include "model_collectors.h"
#include "table_writers.h"

#include "project_fixture.h"
#include "row_marks.h"

#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace modDataToColeection;

// Makes the cell a std::string, so that a row's initializer list mixes numbers with strings and
// not with character pointers.
const std::string S(const char* s) { return s; }

// The model's program folder holds a dish description file without entries.
struct Model : ProjectFixture {
  // The base class is constructed before these members, so its prompter exists when the model is
  // bound to it. The folder is declared before the model and so is destroyed after it.
  ladrix_test::TempDir folder;
  TowerModel model{prompter};
  ModelLoadState state;
  Model() {
    folder.write("microwaves.txt", "! no dishes\r\n");
    model.programFolder = folder.path();
  }
};

// Each case is one section from 0 to 10. Height 2.5 divides it evenly into four panels. Height 4
// leaves 2 over, which becomes a short last panel from 8 to 10; height 3 leaves 1 over, which gets
// no panel, so the last one ends at 9. Type "C" alternates from "Z", type "D" from "S", and "X
// Brace" gives "X" throughout.
TEST(StructureCollectors, LatticeSectionsCutIntoPanels) {
  struct Case {
    double bottom, top, height;
    const char* type;
    std::vector<double> tops;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {0, 10, 2.5, "C", {2.5, 5, 7.5, 10}, {"Z", "S", "Z", "S"}},
      {0, 10, 4, "D", {4, 8, 10}, {"S", "Z", "S"}},
      {0, 10, 3, "X Brace", {3, 6, 9}, {"X", "X", "X"}},
  };
  for (const Case& c : cases) {
    Model p;
    // The list after the column count names, counting from 1, the columns whose cells are strings;
    // here only the type in column 1. The other tables of these tests follow the same pattern.
    p.table("LATTICE PANEL GEOMETRY", 8, {1},
            {{S(c.type), 3.0, 1.0, c.bottom, c.top, 6.0, 4.0, c.height}});
    collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 77);
    ASSERT_EQ(p.model.colMastGeometry.Count(), int32_t(c.tops.size())) << c.height;
    float b = 0;
    for (int32_t k = 1; k <= p.model.colMastGeometry.Count(); ++k) {
      const auto& panel = p.model.colMastGeometry.item(k);
      EXPECT_FLOAT_EQ(panel->bottomelevation, b);
      EXPECT_FLOAT_EQ(panel->topelevation, float(c.tops[size_t(k - 1)]));
      EXPECT_EQ(panel->panelType(), c.codes[size_t(k - 1)]);
      // The panel height is the section's, not the distance between the elevations: the short
      // panel from 8 to 10 still reports 4.
      EXPECT_FLOAT_EQ(panel->panelheight, float(c.height));
      // The face width runs from 6 at the bottom to 4 at elevation 10, so it loses 0.2 per unit of
      // height. A panel that starts at 5 has a bottom width of 6 - 0.2 * 5 = 5.
      EXPECT_FLOAT_EQ(panel->fwbottom, float(6 - 0.2 * b));
      EXPECT_EQ(panel->Color, 77);
      // A panel's key is its bottom elevation as text, so two panels that start at the same
      // elevation would compete for one key.
      EXPECT_EQ(p.model.colMastGeometry.keyAt(k), VB::CStr(panel->bottomelevation));
      // The next panel must start where this one ended; a gap or an overlap would show at the next
      // round's first check.
      b = panel->topelevation;
    }
    EXPECT_TRUE(p.prompter.prompts().empty());
  }
}

// The sections stand in the table as 20 to 40, 0 to 20.05 and 40 to 40.2, and give two, one and
// one panels. In table order their bottoms would be 20, 30, 0 and 40, so the expected 0, 20, 30,
// 40 shows the sort at the collector's end.
TEST(StructureCollectors, PanelsTakeTheMaterialsReachingTheirTopAndSortByBottom) {
  Model p;
  p.table("LATTICE PANEL GEOMETRY", 8, {1},
          {{S("C"), 3.0, 1.0, 20.0, 40.0, 5.0, 5.0, 10.0},
           {S("C"), 3.0, 1.0, 0.0, 20.05, 5.0, 5.0, 20.05},
           {S("C"), 3.0, 1.0, 40.0, 40.2, 5.0, 5.0, 0.2}});
  p.table("LATTICE MAST MATERIALS", 9, {3, 4},
          {{0.0, 20.0, S("TC12"), S("7"), 3.0, 0.0, 4.0, 5.0, 0.0},
           {20.0, 40.0, S("1"), S("2"), 3.0, 0.0, 4.0, 5.0, 0.0}});
  collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0);
  ASSERT_EQ(p.model.colMastGeometry.Count(), 4);
  std::vector<float> bottoms;
  for (const auto& panel : p.model.colMastGeometry) bottoms.push_back(panel->bottomelevation);
  EXPECT_EQ(bottoms, (std::vector<float>{0, 20, 30, 40}));
  // The panel's top lies 0.05 above the end of the materials row, and the row is still taken. The
  // panel topped at 40.2 lies 0.2 above the last row's end and gets none, so the tolerance is
  // somewhere between the two.
  const auto& first = p.model.colMastGeometry.item(1)->members();  // top 20.05: the row 0-20
  // The cell "TC12" is split into number 12 and reference 1, while the plain "7" for the diagonal
  // gives number 7 and reference 0. Both parts are needed to tell the two kinds of cell apart.
  EXPECT_EQ(first->legmaterialID, 12);
  EXPECT_EQ(first->legref, 1);
  EXPECT_EQ(first->diagmaterialID, 7);
  EXPECT_EQ(first->diagonalref, 0);
  EXPECT_EQ(first->subdiagmaterialID, 4);
  EXPECT_EQ(first->subhorizmaterialID, 5);
  // Topped at 40.2, no row reaches it: the set stays as made.
  EXPECT_EQ(p.model.colMastGeometry.item(4)->members()->legmaterialID, 0);
  // The first panel of a second "C" section starts with "Z" again.
  EXPECT_EQ(p.model.colMastGeometry.item(2)->panelType(), "Z");
  // Sorting leaves the codes as they were given: the panels at 20 and 30 come from the table's
  // first section and keep their "Z" and "S".
  EXPECT_EQ(p.model.colMastGeometry.item(3)->panelType(), "S");
}

// Four collectors share one load state here. Two end on an error, one meets a repeated number
// without an error, and one has no table at all; a failure in one does not keep the next from
// running.
TEST(StructureCollectors, FailuresEndTheCollectorAndAreRecorded) {
  Model p;
  p.table("LATTICE PANEL GEOMETRY", 8, {1},
          {{S("X"), 3.0, 1.0, 10.0, 20.0, 5.0, 5.0, 5.0},
           {S("X"), 3.0, 1.0, 0.0, 10.0, 5.0, 5.0, 5.0},
           {S("X"), 3.0, 1.0, 20.0, 30.0, 5.0, 5.0, 0.0},
           {S("X"), 3.0, 1.0, 30.0, 40.0, 5.0, 5.0, 5.0}});
  p.table("POLE SECTIONS", 9, {1},
          {{S("base"), 12.0, 10.0, 24.0, 20.0, 0.25, 1.0, 0.0, 0.0},
           {S(" BASE"), 12.0, 10.0, 24.0, 20.0, 0.25, 1.0, 0.0, 0.0},
           {S("top"), 12.0, 10.0, 24.0, 20.0, 0.25, 1.0, 0.0, 0.0}});
  p.table("MATERIAL TYPES", 10, {1},
          {{S("l  2x2"), 7.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0},
           {S("PIPE"), 7.0, 1.0, 0.0, 3.0, 3.0, 0.25, 0.0, 0.0, 0.0}});
  // The first two rows give two panels each. The third has height 0 and raises error 11, so the
  // fourth row is never reached and four panels remain.
  collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0, &p.state);
  collectPoleSectionsData(p.win, p.model, p.model.colPoleSections, 0, &p.state);
  collectMaterialTypeData(p.win, p.model.colMaterialTypes, &p.state);
  collectTowerComponenntsData(p.win, p.model.colTowerComponents, &p.state);

  // Zero panel height: the panels read so far stay, in table order.
  ASSERT_EQ(p.model.colMastGeometry.Count(), 4);
  // The first panel still starts at 10, as in the table, although a later row starts at 0: the
  // error comes before the sort. Code that reads a failed collection can't count on ascending
  // elevations.
  EXPECT_FLOAT_EQ(p.model.colMastGeometry.item(1)->bottomelevation, 10);
  ASSERT_EQ(p.model.colPoleSections.Count(), 1);
  // Names are trimmed and put in capitals before they become keys. "base" and " BASE" are
  // therefore the same key, the second row raises error 457, and "top" is not read.
  EXPECT_EQ(p.model.colPoleSections.item(1)->sectionname, "BASE");
  ASSERT_EQ(p.model.colMaterialTypes.Count(), 1);
  // Both rows carry number 7. The first one stays and the second is dropped without a message,
  // unlike a repeated pole section. The name is put in capitals and its run of blanks is reduced
  // to one.
  EXPECT_EQ(p.model.colMaterialTypes.item("7")->materialname, "L 2X2");
  // The project has no table for this kind. The collection stays empty and nothing is told, which
  // the two texts expected below confirm.
  EXPECT_EQ(p.model.colTowerComponents.Count(), 0);

  const auto texts = p.prompter.texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Error 11 (Division by zero) in procedure collectMastGeometryData of modDataToColeection");
  EXPECT_EQ(texts[1], "Error 457 (This key is already associated with an element of this collection) "
                      "in procedure collectPoleSectionsData of modDataToColeection");
  EXPECT_TRUE(p.state.Failed("collectMastGeometryData"));
  EXPECT_TRUE(p.state.Failed("collectPoleSectionsData"));
  EXPECT_FALSE(p.state.Failed("collectMaterialTypeData"));
}

// Two projects in one test. The first has both appurtenance tables but leaves the offset flag
// unset, so only the polar rows are read; the second has the flag set and takes only the offset
// row. The last cell of a row is the group number, and 0 leaves the appurtenance ungrouped.
TEST(AppurtenanceCollectors, GroupsMaterialsAndTheOffsetTable) {
  Model p;
  p.win.PrjTowerType = 1;
  p.table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
  // Of the eight rows the third is blank and is passed over without ending the table. Three rows
  // go to the groups, at 10, 12 and 14, and four stay ungrouped, at 16 to 22.
  p.table("DISCRETE APPURTENANCES", 9, {2},
          {{10.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 5.0},
           {12.0, S("12.0"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 3.0},
           {},
           {14.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 5.0},
           {16.0, S("0"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {18.0, S(""), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {20.0, S("#MT12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {22.0, S("#PA3"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
  p.table("DISCRETE APPURTENANCES OFFSET", 11, {2},
          {{50.0, S("12"), 2.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
  collectMaterialTypeData(p.win, p.model.colMaterialTypes);
  collectDiscreteAppData(p.win, p.model, p.model.colDiscreteApp, p.model.colGroupDiscApp, 5, &p.state);

  // Groups 5, 3, 5: two groups, the third joins the first; "12.0" is type 12.
  ASSERT_EQ(p.model.colGroupDiscApp.Count(), 2);
  // Groups stand in the order in which their numbers first appear, not by number: 5 before 3. The
  // row at 14 joins group 5 although the row of group 3 lies between.
  EXPECT_EQ(p.model.colGroupDiscApp.item(1)->groupid, 5);
  EXPECT_EQ(p.model.colGroupDiscApp.item(1)->Count(), 2);
  EXPECT_EQ(p.model.colGroupDiscApp.item(2)->groupid, 3);
  // "12" and "12.0" must both resolve to the stored type 12; comparing the cells as text would
  // have added a second type.
  EXPECT_EQ(p.model.colMaterialTypes.Count(), 1);
  // An empty cell, a material reference and a CA/AA reference are rows like the others: the
  // collector reads on, each keeping its cell's text.
  ASSERT_EQ(p.model.colDiscreteApp.Count(), 4);
  const std::pair<float, const char*> ungrouped[] = {{16, "0"}, {18, ""}, {20, "#MT12"}, {22, "#PA3"}};
  for (int32_t k = 1; k <= 4; ++k) {
    const auto& app = *p.model.colDiscreteApp.item(k);
    EXPECT_FLOAT_EQ(app.elevation, ungrouped[k - 1].first);
    // The type cell is kept as text, because a number could not hold an empty cell or a reference
    // such as "#PA3". The number is taken from the text on request.
    EXPECT_EQ(app.MatId, ungrouped[k - 1].second);
    EXPECT_TRUE(app.isCenter);
    EXPECT_FALSE(app.isByOffset);
  }
  // "#MT12" leads to material number 12, while "#PA3" refers to something other than a material
  // type and gives 0, not 3.
  EXPECT_EQ(p.model.colDiscreteApp.item(3)->materialNumber(), 12);
  EXPECT_EQ(p.model.colDiscreteApp.item(4)->materialNumber(), 0);
  EXPECT_FALSE(p.state.Failed("collectDiscreteAppData"));
  EXPECT_TRUE(p.prompter.texts().empty());

  // The offset flag reads only the offset table.
  Model q;
  q.win.PrjTowerType = 1;
  q.win.PrjIsAppOffset = true;
  q.win.PrjOMFormat = 1;
  q.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 100.0, 5.0, 5.0, 10.0}});
  q.table("DISCRETE APPURTENANCES", 9, {2}, {{10.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
  q.table("DISCRETE APPURTENANCES OFFSET", 11, {2},
          {{50.0, S("12"), 2.0, 60.0, 1.0, 0.0, 1.0, 30.0, 0.0, 0.0, 0.0}});
  collectMastGeometryData(q.win, q.model, q.model.colMastGeometry, 0);
  collectDiscreteAppData(q.win, q.model, q.model.colDiscreteApp, q.model.colGroupDiscApp, 5);
  ASSERT_EQ(q.model.colDiscreteApp.Count(), 1);
  const auto& app = q.model.colDiscreteApp.item(1);
  EXPECT_TRUE(app->isByOffset);
  // With PrjOMFormat at 1 the appurtenance isn't placed by its centre, whereas the rows of the
  // first project, which leaves the format alone, gave true.
  EXPECT_FALSE(app->isCenter);
  EXPECT_FLOAT_EQ(app->faceazim, 60);
  EXPECT_FLOAT_EQ(app->legoffset, 1);
  EXPECT_FLOAT_EQ(app->hororient(), 30);
  EXPECT_TRUE(q.prompter.prompts().empty());
}

// Covers references to material types that may be missing, and ladders that take two rows each.
// The outrigger names upper type 9, which has no row, and lower type 3, which has one.
TEST(AppurtenanceCollectors, OutriggerMaterialsAndLadderPairs) {
  Model p;
  p.win.PrjTowerType = 1;
  p.win.PrjIsAppOffset = true;
  p.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 100.0, 5.0, 5.0, 10.0}});
  p.table("MATERIAL TYPES", 10, {1},
          {{S("L2X2"), 3.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0},
           {S("PIPE2"), 4.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0}});
  p.table("DESCRIPTION OF OUTRIGGER", 5, {}, {{50.0, 60.0, 40.0, 9.0, 3.0}});
  const int32_t ladders = p.table("LADDER GEOMETRY OFFSET", 12, {},
      {{1.0, 10.0, 1.5, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.0, 4.0, 4.0},
       {1.0, 30.0, 1.5, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0},
       {2.0, 40.0, 1.5, 1.0, 60.0, 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0},
       {2.0, 50.0, 1.5, 1.0, 60.0, 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0},
       {3.0, 70.0, 1.5, 1.0, 60.0, 3.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0}},
      false);
  // The second ladder's top row is a comment row: it is still read as that top.
  p.book.SetSheet(ladders);
  // Data rows start at sheet row 2, so row 3 is the second row given above, the one with elevation
  // 30. Its font is set to the comment colour across the 12 data columns and on to column 14,
  // where the row's comment text stands.
  p.book.SetSelection(3, 1, 3, 14);
  p.book.SetFont({.Color = WorkbookColor::Comment});
  collectMaterialTypeData(p.win, p.model.colMaterialTypes);
  collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0);
  collectOutrigData(p.win, p.model, p.model.colOutrigger, 99);
  collectLadderData(p.win, p.model, p.model.colLadders, 8);

  ASSERT_EQ(p.model.colOutrigger.Count(), 1);
  const auto& o = p.model.colOutrigger.item(1);
  // The colour passed in was 99. It is not applied here, because the upper type 9 was not found;
  // the lower type is still looked up.
  EXPECT_EQ(o->Color, 0);  // no upper material row
  EXPECT_EQ(o->lowermaterial->MatId, 3);
  // The type reached through the outrigger has its name padded with blanks, so a comparison with
  // "L2X2" needs a trim first.
  EXPECT_EQ(o->lowermaterial->materialname, "L2X2     ");
  // The unknown number 9 doesn't add a type to the collection.
  EXPECT_EQ(p.model.colMaterialTypes.Count(), 2);

  ASSERT_EQ(p.model.colLadders.Count(), 3);
  EXPECT_FLOAT_EQ(p.model.colLadders.item(1)->botelev, 10);
  // If the comment row were skipped as elsewhere, the row of 40 would become this ladder's top and
  // each later pair would shift by one.
  EXPECT_FLOAT_EQ(p.model.colLadders.item(1)->TopElev, 30);
  EXPECT_FLOAT_EQ(p.model.colLadders.item(2)->botelev, 40);  // row 3 after the pair
  EXPECT_FLOAT_EQ(p.model.colLadders.item(2)->TopElev, 50);
  EXPECT_FLOAT_EQ(p.model.colLadders.item(3)->botelev, 70);
  // The last ladder has no second row. It is kept with its bottom at 70 and the class's default
  // top of 10, so a top below the bottom is possible in the model.
  EXPECT_FLOAT_EQ(p.model.colLadders.item(3)->TopElev, 10);  // a lone bottom row: defaults
  EXPECT_TRUE(p.model.colLadders.item(1)->isByOffset);
  EXPECT_EQ(p.model.colLadders.item(1)->Color, 8);
  EXPECT_EQ(p.model.colMaterialTypes.Count(), 2);  // 4 was there: added at most once
}

// The line database holds the single entry LDF5, so one cluster finds an entry and three do not.
// The rows' ids are 1, 2, 3, 4, 2 and 5, and the repeated 2 ends the reading before 5.
TEST(LineCollectors, ClustersByIdWithTheirLineTypes) {
  Model p;
  p.win.prjStandard = "G";
  const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}};
  // The database must lie in the folder that userAppDir names, under the file name for 'I', before
  // the collector runs; the lookup of LDF5 depends on it.
  p.folder.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
  p.model.userAppDir = p.folder.path();
  p.table("TRANSMISSION LINE CLUSTERS", 8, {2},
          {{1.0, S(" LDF5 "), 4.0, 0.5, 0.0, 0.0, 0.0, 0.0},
           {2.0, S("#12"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25},
           {3.0, S("#C1"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25},
           {4.0, S("NONE"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25},
           {2.0, S("LDF5"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25},
           {5.0, S("LDF5"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25}});
  collectTxLineClusterData(p.win, p.model, p.model.colTxLinesCluster, &p.state);
  // Rows 1 to 4 are stored. The fifth repeats key "2" and raises error 457, so neither it nor the
  // row with id 5 is added.
  ASSERT_EQ(p.model.colTxLinesCluster.Count(), 4);
  const auto& named = p.model.colTxLinesCluster.item("1");
  // The table's text loses its outer blanks, while the entry's own name below stays padded to a
  // fixed width. Comparing the two needs a trim.
  EXPECT_EQ(named->txtype, "LDF5");
  ASSERT_TRUE(named->mtinfo);
  EXPECT_EQ(named->mtinfo->txname, "LDF5         ");
  EXPECT_FLOAT_EQ(named->mtinfo->DV, 1.25f);
  EXPECT_EQ(named->circnumoflines, 4);
  EXPECT_FALSE(p.model.colTxLinesCluster.item("2")->mtinfo);
  EXPECT_FALSE(p.model.colTxLinesCluster.item("3")->mtinfo);
  EXPECT_FALSE(p.model.colTxLinesCluster.item("4")->mtinfo);  // not in the database: no error
  // The repeated id ends the collector; the first cluster 2 stays.
  EXPECT_EQ(p.model.colTxLinesCluster.item("2")->txtype, "#12");
  EXPECT_TRUE(p.state.Failed("collectTxLineClusterData"));
  ASSERT_EQ(p.prompter.texts().size(), 1u);
  EXPECT_EQ(p.prompter.texts()[0], "Error 457 (This key is already associated with an element of this "
                                   "collection) in procedure collectTxLineClusterData of modDataToColeection");
}

// A run's mtinfo is a variant: a database entry, a material type, or nothing. The five polar rows
// reach each of these, and the second half reads offset rows into a separate collection.
TEST(LineCollectors, RunsWithTheirLineTypesAndOffsetPairs) {
  Model p;
  p.win.prjStandard = "G";
  p.win.PrjTowerType = 1;
  const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"},
                                                 {"LD", 6, 1.5f, 0.5f, 0.3f, 1, "#AB"}};
  p.folder.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
  p.model.userAppDir = p.folder.path();
  p.lattice(3, 5);
  p.table("MATERIAL TYPES", 10, {1}, {{S("PIPE2"), 12.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0}});
  p.table("TRANSMISSION LINES", 10, {1},
          {{S(" LDF5 "), 0.0, 50.0, 3.0, 2.0, 30.0, 2.0, 30.0, 90.0, 1.5},
           {S("#12"), 0.0, 40.0, 1.0, 2.0, 60.0, 2.0, 60.0, 0.0, 0.0},
           {S("#AB"), 0.0, 40.0, 1.0, 2.0, 90.0, 2.0, 90.0, 0.0, 0.0},
           {S("#C1"), 0.0, 40.0, 2.0, 2.0, 120.0, 2.0, 120.0, 0.0, 0.0},
           {S("NONE"), 0.0, 40.0, 1.0, 2.0, 150.0, 2.0, 150.0, 0.0, 0.0}});
  // The material types come first, so that "#12" finds type 12 already stored; the count checked
  // below would grow if the line had to add it.
  collectMaterialTypeData(p.win, p.model.colMaterialTypes);
  collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0);
  collectTxLineData(p.win, p.model, p.model.colTxLines, 5, &p.state);
  // A name missing from the database, such as "NONE", is no failure. Otherwise the writer would
  // refuse the whole kind because of one unknown line.
  ASSERT_TRUE(p.state.failed.empty());
  ASSERT_EQ(p.model.colTxLines.Count(), 5);
  const auto& named = *p.model.colTxLines.item(1);
  EXPECT_EQ(named.txtype, "LDF5");
  const auto* entry = std::get_if<std::shared_ptr<const clsTxLineDB>>(&named.mtinfo);
  ASSERT_TRUE(entry);
  EXPECT_FLOAT_EQ((*entry)->DV, 1.25f);
  EXPECT_EQ(named.numoflines, 3);
  EXPECT_FLOAT_EQ(named.spacing, 1.5f);
  EXPECT_EQ(named.Color, 5);
  std::vector<Face3D> faces;
  named.GetCoord(faces, -99999, 99999);
  // Each of the three lines contributes 10 faces, so the list has 30. The wide elevation limits
  // keep the whole run from 0 to 50 inside the range.
  EXPECT_EQ(faces.size(), 3u * 10u);  // three lines of the entry's outline
  // "#12" takes the material type that the table holds; it was there, so nothing is added.
  const auto* type = std::get_if<std::shared_ptr<const clsMaterialTypes>>(&p.model.colTxLines.item(2)->mtinfo);
  ASSERT_TRUE(type);
  EXPECT_EQ((*type)->MatId, 12);
  EXPECT_EQ(p.model.colMaterialTypes.Count(), 1);
  // "#" with letters is a database name; "#C" is a cluster's; an unknown name gets nothing.
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const clsTxLineDB>>(p.model.colTxLines.item(3)->mtinfo));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.model.colTxLines.item(4)->mtinfo));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(p.model.colTxLines.item(5)->mtinfo));

  // Offset rows in pairs: the row after a bottom row is its top even when it is a comment row.
  p.win.PrjIsAppOffset = true;
  const int32_t sheet = p.table("TRANSMISSION LINES OFFSET", 10, {2},
      {{1.0, S("LDF5"), 10.0, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.0},
       {1.0, S("LDF5"), 30.0, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 0.0},
       {2.0, S("LDF5"), 40.0, 1.0, 60.0, 2.0, 0.0, 1.0, 0.0, 0.0},
       {2.0, S("LDF5"), 50.0, 1.0, 60.0, 2.0, 0.0, 1.0, 0.0, 0.0},
       {3.0, S("LDF5"), 70.0, 1.0, 60.0, 3.0, 0.0, 1.0, 0.0, 0.0}},
      false);
  p.book.SetSheet(sheet);
  p.book.SetSelection(3, 1, 3, 12);
  p.book.SetFont({.Color = WorkbookColor::Comment});
  // A fresh collection keeps the offset runs apart from the five polar ones, since a collector
  // adds to what it is given.
  ModelCollection<clsTxLines> runs;
  collectTxLineData(p.win, p.model, runs, 0);
  ASSERT_EQ(runs.Count(), 3);
  EXPECT_FLOAT_EQ(runs.item(1)->topelevation, 30);
  EXPECT_FLOAT_EQ(runs.item(2)->bottomelevation, 40);
  EXPECT_FLOAT_EQ(runs.item(2)->topelevation, 50);
  EXPECT_FLOAT_EQ(runs.item(3)->bottomelevation, 70);
  EXPECT_FLOAT_EQ(runs.item(3)->topelevation, 10);  // a lone bottom row: the class defaults
  EXPECT_TRUE(runs.item(1)->isByOffset);
  // The sixth cell is 2 in this run's rows and 1 in the first run's, so the value also shows that
  // the run was built from its own pair.
  EXPECT_FLOAT_EQ(runs.item(2)->botfaceoffset, 2);
}

// Each table is read into the model and written back, and must hold the same rows afterwards. The
// values are whole numbers or fractions such as 1.5 that a float holds exactly, so equality can be
// tested; a value such as 0.1 is not exact in a float.
TEST(TableWriters, TransmissionLinesToTheModelAndBack) {
  for (const bool offset : {false, true}) {
    Model p;
    p.win.prjStandard = "G";
    p.win.PrjTowerType = 1;
    p.win.PrjIsAppOffset = offset;
    const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}};
    p.folder.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
    p.model.userAppDir = p.folder.path();
    p.lattice(3, 5);
    const std::vector<TestRow> rows = offset
        ? std::vector<TestRow>{{1.0, S("LDF5"), 10.0, 2.0, 60.0, 1.0, 0.0, 1.0, 90.0, 1.5},
                               {1.0, S("LDF5"), 30.0, 2.0, 60.0, 1.0, 0.0, 1.0, 90.0, 1.5},
                               {2.0, S("#C4"), 40.0, 1.0, 180.0, 2.0, 120.0, 1.0, 0.0, 0.0},
                               {2.0, S("#C4"), 50.0, 1.0, 180.0, 2.0, 120.0, 1.0, 0.0, 0.0}}
        : std::vector<TestRow>{{S("LDF5"), 0.0, 50.0, 2.0, 2.0, 30.0, 2.0, 30.0, 90.0, 1.5},
                               {S("#C4"), 0.0, 40.0, 1.0, 3.0, 60.0, 3.0, 60.0, 0.0, 0.0}};
    const std::string title = offset ? "TRANSMISSION LINES OFFSET" : "TRANSMISSION LINES";
    const int32_t sheet = p.table(title, 10, {offset ? 2 : 1}, rows);
    p.book.SetSheet(sheet);
    // A row's comment stands two columns after its last data column: column 12 for 10 columns, 14
    // for 12 and 11 for 9.
    p.book.SetTextRC(2, 12, " feed  lines ");
    collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0);
    collectTxLineData(p.win, p.model, p.model.colTxLines, 0, &p.state);
    TxLineAppBackToF1(p.win, p.model.colTxLines, &p.state);
    EXPECT_EQ(p.prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(p.rows(title, 10), rows) << offset;
    p.book.SetSheet(sheet);
    EXPECT_EQ(p.book.TextRC(2, 12), "feed  lines");  // trimmed
    if (offset) {
      EXPECT_EQ(p.book.TextRC(3, 12), "");  // the comment is the bottom row's
    }
  }
  // A kind that was not all read is not written back.
  Model p;
  // The failure is entered by hand under the collector's name, which is what the writer looks up.
  // The collection is empty, so a write that went ahead would clear the row; "LDF5" still in row 2
  // shows that it did not.
  p.state.failed.insert("collectTxLineData");
  const int32_t sheet = p.table("TRANSMISSION LINES", 10, {1},
                                {{S("LDF5"), 0.0, 50.0, 2.0, 2.0, 30.0, 2.0, 30.0, 90.0, 1.5}});
  TxLineAppBackToF1(p.win, p.model.colTxLines, &p.state);
  p.book.SetSheet(sheet);
  EXPECT_EQ(p.book.TextRC(2, 1), "LDF5");
  ASSERT_EQ(p.prompter.texts().size(), 1u);
  EXPECT_NE(p.prompter.texts()[0].find("Transmission Lines"), std::string::npos);
}

// Writes two clusters read from the table and one made in code. The rows come out in the
// collection's order, so the new cluster is the last row.
TEST(TableWriters, ClustersToTheModelAndBack) {
  Model p;
  p.win.prjStandard = "G";
  const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}};
  p.folder.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
  p.model.userAppDir = p.folder.path();
  const std::vector<TestRow> rows = {{1.0, S("LDF5"), 4.0, 0.5, 0.0, 0.0, 0.0, 0.0},
                                     {3.0, S("#12"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.75}};
  const int32_t sheet = p.table("TRANSMISSION LINE CLUSTERS", 8, {2}, rows);
  p.book.SetSheet(sheet);
  p.book.SetTextRC(3, 10, " bundle ");
  collectTxLineClusterData(p.win, p.model, p.model.colTxLinesCluster, &p.state);
  ASSERT_TRUE(p.state.failed.empty());
  // A cluster made in the editor: no table type, only its database entry, and the next free id.
  auto made = std::make_shared<clsTxLinesCluster>();
  made->clustid = 4;
  // The new cluster shares the first one's database entry and leaves txtype unset, so its line
  // type can come only from the entry.
  made->mtinfo = p.model.colTxLinesCluster.item("1")->mtinfo;
  made->rectnormnumoflines = 2;
  made->rectnormcc = 1.5f;
  p.model.colTxLinesCluster.Add(made, "4");
  EXPECT_TRUE(TxLineClusterBackToF1(p.win, p.model.colTxLinesCluster, &p.state));
  EXPECT_EQ(p.prompter.texts(), std::vector<std::string>{});
  std::vector<TestRow> want = rows;
  // The entry's name is written without its padding, as "LDF5". The two lines and their spacing of
  // 1.5 go to columns 5 and 6; the counts and spacings left unset go in as 0.
  want.push_back({4.0, S("LDF5"), 0.0, 0.0, 2.0, 1.5, 0.0, 0.0});
  EXPECT_EQ(p.rows("TRANSMISSION LINE CLUSTERS", 8), want);
  p.book.SetSheet(sheet);
  EXPECT_EQ(p.book.TextRC(3, 10), "bundle");
}

// A writer that stores nothing says so: a table the project lacks, a table without its record,
// a kind read only in part; the table keeps its rows. A missing table loses nothing when the model
// has no object of the kind.
TEST(TableWriters, AWriterThatStoresNothingSaysSo) {
  // Only None and NoSheetNoObject give true: in the first the row is replaced, in the second there
  // is nothing to lose. The other three give false and leave whatever rows there are.
  enum class Fault { None, NoSheet, NoSheetNoObject, NoRecord, ReadInPart };
  for (const Fault fault : {Fault::None, Fault::NoSheet, Fault::NoSheetNoObject, Fault::NoRecord, Fault::ReadInPart}) {
    Model p;
    const bool sheet = fault != Fault::NoSheet && fault != Fault::NoSheetNoObject;
    if (sheet) p.table("LADDER GEOMETRY", 12, {}, {{10.0, 30.0, 1.5, 1.0, 4.0, 100.0, 4.0, 100.0, 0.0, 3.0, 4.0, 0.0}});
    collectLadderData(p.win, p.model, p.model.colLadders, 0, &p.state);
    // Cleared only after the collector has run, so that the lost record concerns the writer alone.
    if (fault == Fault::NoRecord) p.win.TblInfoList.clear();
    if (fault == Fault::ReadInPart) p.state.failed.insert("collectLadderData");
    // The model's one ladder now runs from 1 to 2.
    p.model.colLadders.Clear();
    // The ladder runs from 1 to 2 while the table row starts at 10, so the first cell tells which
    // of them the table holds afterwards.
    if (fault != Fault::NoSheetNoObject) {
      auto ladder = std::make_shared<clsladderGeometry>();
      ladder->botelev = 1;
      ladder->TopElev = 2;
      p.model.colLadders.Add(ladder);
    }
    const bool stored = fault == Fault::None || fault == Fault::NoSheetNoObject;
    EXPECT_EQ(LadderrAppBackToF1(p.win, p.model.colLadders, &p.state), stored) << int(fault);
    const auto rows = p.rows("LADDER GEOMETRY", 12);
    // Replacing must not append: one ladder leaves exactly one row. A project without the table
    // gives an empty list, and the first cell is then not looked at.
    ASSERT_EQ(rows.size(), sheet ? 1u : 0u) << int(fault);
    if (sheet) {
      EXPECT_EQ(Num(rows[0][0]), fault == Fault::None ? 1 : 10) << int(fault);
    }
  }
}

// Sends six kinds through the model together, once with polar and once with offset tables. The
// tables for materials, guys and outriggers are the same in both rounds; the other three change
// their title, their columns or both.
TEST(TableWriters, TablesToTheModelAndBack) {
  for (const bool offset : {false, true}) {
    Model p;
    p.win.PrjTowerType = 1;
    p.win.PrjIsAppOffset = offset;
    p.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 100.0, 5.0, 5.0, 10.0}});
    const std::vector<TestRow> types = {
        {S("L2X2"), 3.0, 1.0, 90.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0},
        {S("PIPE2"), 4.0, 1.0, 0.0, 2.0, 2.0, 0.25, 0.0, 0.0, 0.0}};
    p.table("MATERIAL TYPES", 10, {1}, types);
    const std::vector<TestRow> guys = {{50.0, 0.0, S("EHS 1/2"), 0.5, 50.0, 60.0, 0.5, 0.0, 10.0},
                                       {50.0, 120.0, S("EHS 1/2"), 0.5, 50.0, 60.0, 0.5, 120.0, 10.0}};
    p.table("GUY GEOMETRY", 9, {3}, guys);
    const std::vector<TestRow> outriggers = {{50.0, 60.0, 40.0, 3.0, 4.0}};
    p.table("DESCRIPTION OF OUTRIGGER", 5, {}, outriggers);
    // The second row alone has a group, number 7 in its last cell. The writer puts grouped
    // appurtenances first, so the rows come back as second, first, third, fourth.
    const std::vector<TestRow> apps = offset
        ? std::vector<TestRow>{{10.0, S("3"), 2.0, 60.0, 1.0, 0.0, 1.0, 10.0, 0.0, 0.0, 0.0},
                               {12.0, S("4"), 2.0, 180.0, 1.0, 120.0, 1.0, 20.0, 0.0, 0.0, 7.0},
                               {14.0, S("#MT3"), 2.0, 60.0, 1.0, 0.0, 1.0, 30.0, 0.0, 0.0, 0.0},
                               {16.0, S("#PA1"), 2.0, 60.0, 1.0, 0.0, 1.0, 40.0, 0.0, 0.0, 0.0}}
        : std::vector<TestRow>{{10.0, S("3"), 2.0, 3.0, 10.0, 10.0, 0.0, 0.0, 0.0},
                               {12.0, S("4"), 2.0, 3.0, 20.0, 20.0, 0.0, 0.0, 7.0},
                               {14.0, S("#MT3"), 2.0, 3.0, 30.0, 30.0, 0.0, 0.0, 0.0},
                               {16.0, S("#PA1"), 2.0, 3.0, 40.0, 40.0, 0.0, 0.0, 0.0}};
    const std::string suffix = offset ? " OFFSET" : "";
    p.table("DISCRETE APPURTENANCES" + suffix, offset ? 11 : 9, {2}, apps);
    const std::vector<TestRow> dishes = offset
        ? std::vector<TestRow>{{S("HP"), 30.0, 0.0, 1.25, 60.0, 1.0, 0.0, 1.0, 0.375}}
        : std::vector<TestRow>{{S("HP"), 30.0, 0.0, 1.25, 4.0, 90.0, 0.375}};
    p.table("MICROWAVE PARABOLIC ANTENNAS" + suffix, offset ? 9 : 7, {1}, dishes);
    const std::vector<TestRow> ladders = offset
        ? std::vector<TestRow>{{1.0, 10.0, 1.5, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 3.0, 4.0, 0.0},
                               {1.0, 30.0, 1.5, 1.0, 60.0, 1.0, 0.0, 1.0, 0.0, 3.0, 4.0, 0.0},
                               {2.0, 40.0, 1.5, 1.0, 180.0, 2.0, 120.0, 1.0, 0.0, 0.0, 4.0, 0.0},
                               {2.0, 50.0, 1.5, 1.0, 180.0, 2.0, 120.0, 1.0, 0.0, 0.0, 4.0, 0.0}}
        : std::vector<TestRow>{{10.0, 30.0, 1.5, 1.0, 4.0, 100.0, 4.0, 100.0, 0.0, 3.0, 4.0, 0.0}};
    p.table("LADDER GEOMETRY" + suffix, 12, {}, ladders);
    const int32_t guySheet = p.sheetOf("GUY GEOMETRY");
    p.book.SetSheet(guySheet);
    p.book.SetTextRC(2, 11, "  first guy ");

    // With the types collected first, numbers 3 and 4 in the outrigger and ladder rows find their
    // types. A type added on the way would appear as an extra row when "MATERIAL TYPES" is
    // compared with its original.
    collectMaterialTypeData(p.win, p.model.colMaterialTypes, &p.state);
    collectMastGeometryData(p.win, p.model, p.model.colMastGeometry, 0, &p.state);
    collectLadderData(p.win, p.model, p.model.colLadders, 0, &p.state);
    collectDiscreteAppData(p.win, p.model, p.model.colDiscreteApp, p.model.colGroupDiscApp, 0, &p.state);
    collectGuyGeomData(p.win, p.model, p.model.colGuyGeometry, 0, &p.state);
    collectMicrowaveData(p.win, p.model, p.model.colMicrowave, 0, &p.state);
    collectOutrigData(p.win, p.model, p.model.colOutrigger, 0, &p.state);
    // A recorded failure would make a writer refuse and leave its table untouched, and the
    // comparisons below could then pass without anything having been written.
    ASSERT_TRUE(p.state.failed.empty());

    // Writing material types replaces their data rows, and the appurtenance writer may add a type
    // to that same table. The types therefore go first; in the other order a row just added would
    // be replaced.
    MaterialTypesBackToF1(p.win, p.model.colMaterialTypes, &p.state);
    DiscAppBackToF1(p.win, p.model, p.model.colDiscreteApp, p.model.colGroupDiscApp, &p.state);
    MicrowaveAppBackToF1(p.win, p.model.colMicrowave, &p.state);
    LadderrAppBackToF1(p.win, p.model.colLadders, &p.state);
    GuyGeometryBackToF1(p.win, p.model.colGuyGeometry, &p.state);
    OutriggerBackToF1(p.win, p.model.colOutrigger, &p.state);
    EXPECT_EQ(p.prompter.texts(), std::vector<std::string>{});

    EXPECT_EQ(p.rows("MATERIAL TYPES", 10), types);
    EXPECT_EQ(p.rows("GUY GEOMETRY", 9), guys);
    EXPECT_EQ(p.rows("DESCRIPTION OF OUTRIGGER", 5), outriggers);
    // The grouped appurtenance comes first; references in the type cell come back as they were.
    EXPECT_EQ(p.rows("DISCRETE APPURTENANCES" + suffix, offset ? 11 : 9),
              (std::vector<TestRow>{apps[1], apps[0], apps[2], apps[3]}));
    EXPECT_EQ(p.rows("MICROWAVE PARABOLIC ANTENNAS" + suffix, offset ? 9 : 7), dishes);
    EXPECT_EQ(p.rows("LADDER GEOMETRY" + suffix, 12), ladders);
    p.book.SetSheet(guySheet);
    EXPECT_EQ(p.book.TextRC(2, 11), "first guy");
    // The heading row and two guys make three rows.
    EXPECT_EQ(p.book.MaxRow(), 3);  // the rows follow the headings without a gap
    if (offset) {
      p.book.SetSheet(p.sheetOf("LADDER GEOMETRY OFFSET"));
      EXPECT_EQ(p.book.TextRC(3, 14), "");  // a comment stands in the bottom row only
    }
  }
}

// Follows a comment row through a rewrite, then brings the outrigger writer to its two refusals
// one after the other.
TEST(TableWriters, RefusalsMessagesAndKeptCommentRows) {
  Model p;
  const int32_t guys = p.table("GUY GEOMETRY", 9, {3},
                               {{50.0, 0.0, S("A"), 0.5, 50.0, 60.0, 0.5, 0.0, 10.0},
                                {51.0, 0.0, S("B"), 0.5, 50.0, 60.0, 0.5, 0.0, 10.0},
                                {52.0, 0.0, S("C"), 0.5, 50.0, 60.0, 0.5, 0.0, 10.0}});
  p.book.SetSheet(guys);
  // Sheet row 3 is guy "B". With its font in the comment colour it is a comment row, so the
  // collector takes only "A" and "C".
  p.book.SetSelection(3, 1, 3, 11);
  p.book.SetFont({.Color = WorkbookColor::Comment});
  p.table("DESCRIPTION OF OUTRIGGER", 5, {}, {{50.0, 60.0, 40.0, 3.0, 100000.0}});
  p.win.TblInfoList.pop_back();  // the outrigger table without its record

  collectGuyGeomData(p.win, p.model, p.model.colGuyGeometry, 0, &p.state);
  ASSERT_EQ(p.model.colGuyGeometry.Count(), 2);
  // Removes "A", which leaves "C" as the one object to write. The table shrinks from three rows to
  // two: "C" moves up to row 2 and "B" follows in row 3, still marked as a comment.
  p.model.colGuyGeometry.Remove(1);
  GuyGeometryBackToF1(p.win, p.model.colGuyGeometry, &p.state);
  const auto rows = p.rows("GUY GEOMETRY", 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Txt(rows[0][2]), "C");
  EXPECT_EQ(Txt(rows[1][2]), "B");  // the comment row after the rewritten rows
  EXPECT_TRUE(mWorkspace::IsCommentedRow(p.book, guys, 3, false));

  // The last cell is the lower material's number, and 100000 is beyond the 32767 that an int16_t
  // number can hold. The collector records its failure, and its message is the first of the three
  // texts.
  collectOutrigData(p.win, p.model, p.model.colOutrigger, 0, &p.state);
  EXPECT_TRUE(p.state.Failed("collectOutrigData"));
  // Both reasons to refuse hold at this point, the lost record and the failed collector. The
  // message is about the record, so that is tested first.
  OutriggerBackToF1(p.win, p.model.colOutrigger, &p.state);
  // A copy of the remaining guy record under the outrigger's title is enough for the writer to
  // find one. It then goes on to the load state and refuses for that reason.
  p.win.TblInfoList.push_back(p.win.TblInfoList.back());
  p.win.TblInfoList.back().Title = "DESCRIPTION OF OUTRIGGER";
  OutriggerBackToF1(p.win, p.model.colOutrigger, &p.state);
  EXPECT_EQ(p.rows("DESCRIPTION OF OUTRIGGER", 5).size(), 1u);  // not touched
  const auto texts = p.prompter.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "Can't get table information. The Outrigger data can't be stored.");
  EXPECT_EQ(texts[2], "The Outrigger data were not all read from the table. The Outrigger data "
                      "can't be stored.");
}

// Numbers 1 to 1001 and 1003 are in use, which leaves a gap at 1002. The test looks for a stored
// type, adds one in the gap, finds it again, and adds another after the last number.
TEST(TableWriters, MaterialTypeLookupAddsTheTypeItself) {
  Model p;
  std::vector<TestRow> rows;
  for (int i = 1; i <= 1001; ++i) rows.push_back({S("PL"), double(i), 1.0, 0.0, 1.0, 1.0, 1.0, 0.0});
  rows.push_back({S("L3X3"), 1003.0, 1.0, 0.0, 3.0, 3.0, 0.25, 0.0});
  const int32_t sheet = p.table("MATERIAL TYPES", 10, {1}, rows, false);
  clsMaterialTypes angle;
  angle.materialname = "L 3X3";
  angle.vertical = 3;
  angle.horizontal = 3;
  angle.thickness = 0.25f;
  // The table says "L3X3" and the type "L 3X3". They match by shape kind and dimensions, not by
  // the whole name.
  EXPECT_EQ(setMaterialType(p.win, angle), 1003);
  angle.orientation = 90;
  angle.numofelements = 2;
  // Orientation 90 and two elements no longer fit the stored row, so a row is added under 1002,
  // the smallest free number.
  EXPECT_EQ(setMaterialType(p.win, angle), 1002);  // numbers above 1000 are in use too
  p.book.SetSheet(sheet);
  const int32_t last = p.book.MaxRow();
  // The new row gets only the shape kind as its name; the sizes stand in the dimension columns.
  // The later lookup must therefore match "L" with "L 3X3", or each call would add another row.
  EXPECT_EQ(p.book.TextRC(last, 1), "L");
  EXPECT_EQ(p.book.NumberRC(last, 3), 2);
  EXPECT_EQ(p.book.NumberRC(last, 4), 90);
  EXPECT_EQ(setMaterialType(p.win, angle), 1002);  // found again: no second row
  EXPECT_EQ(p.book.MaxRow(), last);
  clsMaterialTypes pipe;
  pipe.materialname = "PIPE 2 STD";
  // With 1002 now taken and 1003 in use from the start, the next free number is 1004. "PIPE 2 STD"
  // is likewise cut down to its kind.
  EXPECT_EQ(setMaterialType(p.win, pipe), 1004);
  EXPECT_EQ(p.book.TextRC(p.book.MaxRow(), 1), "PIPE");
  EXPECT_TRUE(p.prompter.prompts().empty());
}

}  // namespace
