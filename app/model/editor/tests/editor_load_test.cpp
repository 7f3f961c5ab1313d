/*
 * Opens the editor on small projects and checks what the load leaves behind: choices, pick lists,
 * model collections, canvas scales, colours and captions. A test fills the project window, the
 * tables and the files of the temporary folder first, since Form_Load reads them, and then looks
 * at the editor's public state. The prompter records messages, so a load that should be silent is
 * checked by its empty list. Where cases differ in project data, a new fixture keeps one from
 * touching the next.
 */
#include "editor_fixture.h"

#include "refdb/database_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorLoad, ChoicesAndStructureFollowTheTowerType) {
  struct Case {
    int16_t type;
    size_t addItems, writeBackItems;
    bool lattice;
  };
  for (const Case& c : {Case{1, 8, 6, true}, Case{2, 6, 4, true}, Case{3, 6, 4, false},
                        Case{4, 6, 4, true}}) {
    EditorFixture f;
    f.win.PrjTowerType = c.type;
    // Both structures are on file for all four types, so the tower type alone decides which is
    // loaded: type 3 takes the pole sections, the others the lattice.
    f.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 5.0, 5.0, 10.0}});
    f.table("POLE SECTIONS", 9, {1}, {{S("base"), 12.0, 10.0, 24.0, 20.0, 0.25, 1.0, 0.0, 0.0}});
    f.editor.Form_Load();
    EXPECT_TRUE(f.editor.FormReady);
    // An assertion rather than an expectation, because the entries are indexed next and a short
    // list would be read past its end.
    ASSERT_EQ(f.editor.cbAddApp.size(), c.addItems) << c.type;
    EXPECT_EQ(f.editor.cbAddApp[0], "Material");
    EXPECT_EQ(f.editor.lvApplyChanges.size(), c.writeBackItems);
    if (c.type == 1) {
      EXPECT_EQ(f.editor.cbAddApp[7], "Outrigger");
      EXPECT_EQ(f.editor.lvApplyChanges[5].text, "Guys");
    }
    const TowerModel& m = f.editor.model();
    EXPECT_EQ(m.colMastGeometry.Count() > 0, c.lattice) << c.type;
    EXPECT_EQ(m.colPoleSections.Count() > 0, !c.lattice) << c.type;
    EXPECT_TRUE(f.prompter.prompts().empty());
  }
}

TEST(EditorLoad, CataloguesFillThePickLists) {
  for (int16_t type : {int16_t(1), int16_t(2)}) {
    EditorFixture f;
    f.win.PrjTowerType = type;
    // The unit letter has to match the one in the catalogue file names below, or the load would
    // look for other files.
    f.win.prjUnits = "M";
    const std::vector<refdb::TxLineEntry> lines = {{"LD", 5, 1.25f, 0.5f, 0.3f, 1, "LDF5"}};
    f.folder.write(refdb::txLineFileName('M'), refdb::encodeTxLineDatabase(lines));
    const std::vector<refdb::GuyEntry> guys = {{"EHS", 0.5f, 100, 1, 1, 2, 3, 0.1f}};
    // Written for type 2 as well, so its empty guy list comes from the tower type and not from an
    // absent catalogue.
    f.folder.write(refdb::guyFileName('M'), refdb::encodeGuyDatabase(guys));
    f.editor.Form_Load();
    ASSERT_EQ(f.editor.lstTxLines.items.size(), 1u);
    EXPECT_EQ(VB::Trim(f.editor.lstTxLines.items[0][0]), "LDF5");
    // Only a guyed mast lists its guys.
    EXPECT_EQ(f.editor.lvGuyCables.items.size(), type == 1 ? 1u : 0u);
    EXPECT_TRUE(f.prompter.prompts().empty());
  }
  // Without the catalogues the lists stay empty and nothing is said.
  EditorFixture bare;
  bare.win.PrjTowerType = 1;
  bare.editor.Form_Load();
  EXPECT_TRUE(bare.editor.lstTxLines.items.empty());
  EXPECT_TRUE(bare.editor.lvGuyCables.items.empty());
  EXPECT_TRUE(bare.prompter.prompts().empty());
}

TEST(EditorLoad, ClustersOnlyForTheStandardsThatHaveThem) {
  for (const char* standard : {"U", "C", "A", "A1170", "I", "G", "H"}) {
    EditorFixture f;
    f.win.PrjTowerType = 2;
    f.win.prjStandard = standard;
    // The same cluster row is offered under all seven standards; G and H load it, the other five
    // leave the collection empty.
    f.table("TRANSMISSION LINE CLUSTERS", 8, {2},
            {{2.0, S("#12"), 0.0, 0.0, 2.0, 0.25, 3.0, 0.25}});
    f.editor.Form_Load();
    const bool clusters = std::string(standard) == "G" || std::string(standard) == "H";
    EXPECT_EQ(f.editor.model().colTxLinesCluster.Count(), clusters ? 1 : 0) << standard;
  }
}

TEST(EditorLoad, CanvasScalesFromTheExtents) {
  EditorFixture f;
  f.win.PrjTowerType = 2;
  // Replaced before the load because the scale depends on the pixel size. 120 units over 600
  // pixels are 0.2 a pixel, so 300 pixels show 60 units, centred from -30 to 30.
  f.views.profile = RecordingCanvas(300, 600);
  f.table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 4.0, 1.0, 0.0, 120.0, 20.0, 20.0, 10.0}});
  f.editor.Form_Load();
  EXPECT_FLOAT_EQ(f.editor.MaxX, 10);
  EXPECT_FLOAT_EQ(f.editor.MaxY, 120);
  const Canvas& profile = f.views.profile;
  EXPECT_FLOAT_EQ(profile.ScaleTop, 120);
  EXPECT_FLOAT_EQ(profile.ScaleHeight, -120);
  EXPECT_FLOAT_EQ(profile.ScaleWidth, 60);
  EXPECT_FLOAT_EQ(profile.ScaleLeft, -30);

  // The plan takes the larger of the two extents and doubles it: max(10, 12) * 2 = 24, so it runs
  // from 24 down to -24.
  f.editor.MaxX = 10;
  f.editor.MaxZ = 12;
  f.editor.placeCanvasScales();
  const Canvas& plan = f.views.plan;
  EXPECT_FLOAT_EQ(plan.ScaleTop, 24);
  EXPECT_FLOAT_EQ(plan.ScaleTop + plan.ScaleHeight, -24);
  EXPECT_FLOAT_EQ(plan.ScaleLeft, -24);

  // With no geometry the extents fall back to 500. The plan then reaches 2 * 500 = 1000, while the
  // profile starts at the height itself.
  EditorFixture empty;
  empty.editor.Form_Load();
  EXPECT_EQ(empty.editor.MaxX, 500);
  EXPECT_EQ(empty.editor.MaxY, 500);
  EXPECT_EQ(empty.editor.MaxZ, 500);
  EXPECT_FLOAT_EQ(empty.views.plan.ScaleTop, 1000);
  EXPECT_FLOAT_EQ(empty.views.profile.ScaleTop, 500);
}

TEST(EditorLoad, ColoursFileSetsOnlyTheLinesItHas) {
  EditorFixture f;
  f.editor.ObjColors = {0, 11, 12, 13, 14, 15, 16};
  f.folder.write("orlistan.env", "1\r\n2\r\n3\r\n 4 4\r\n55x\r\n");
  f.editor.LoadColorsFromEnv();
  EXPECT_EQ(f.editor.ObjColors, (std::array<int32_t, 7>{0, 11, 12, 13, 55, 44, 16}));

  f.folder.write("orlistan.env", "1\n2\n3\n4\n5\nsix\n7.5\n888\n9\n10\n11\n");
  f.editor.LoadColorsFromEnv();
  // Line 8 is not a colour; 7.5 rounds to the even 8; a line without a number is black.
  EXPECT_EQ(f.editor.ObjColors, (std::array<int32_t, 7>{0, 9, 8, 0, 5, 4, 10}));
}

TEST(EditorLoad, ReopeningKeepsColoursAndStartsTheViewAgain) {
  EditorFixture f;
  f.editor.Form_Load();
  f.editor.ObjColors[3] = 0x00FF00;
  f.editor.ViewAngle = 1.2;
  f.editor.LocalOriginX = 5;
  f.editor.LocalRotY = 30;
  // Drops the model but not the editor object: asking for the model now throws, while the colours
  // are still there for the next load.
  f.editor.Form_Unload();
  EXPECT_THROW(f.editor.model(), VB::Error);
  f.editor.Form_Load();
  EXPECT_EQ(f.editor.ObjColors[3], 0x00FF00);
  EXPECT_EQ(f.editor.ViewAngle, 0);
  EXPECT_EQ(f.editor.LocalOriginX, 0);
  EXPECT_EQ(f.editor.LocalRotY, 0);
}

TEST(EditorLoad, WithoutAProjectWindowTheLoadStopsUnready) {
  EditorFixture f;
  f.editor.CurrForm = nullptr;
  f.editor.Form_Load();
  EXPECT_FALSE(f.editor.FormReady);
  ASSERT_FALSE(f.prompter.texts().empty());
  // Error 91 is Visual Basic's number for using an object variable that is not set, here the null
  // CurrForm.
  EXPECT_NE(f.prompter.texts()[0].find("Error 91"), std::string::npos);
  f.editor.RefreshConvas();  // draws only once loaded
  EXPECT_TRUE(f.views.profile.lines.empty());
}

TEST(EditorLoad, UnitCaptions) {
  struct Case {
    const char* units;
    const char* control;
    const char* caption;
  };
  const Case cases[] = {{"M", "lblCircRadius", "Radius(mm)"}, {"M", "lblAttDist", "Dist.(mm)"},
                        {"M", "lblAnchRad", "Radius(m)"},     {"I", "lblAttDist", "Dist.(ft)"},
                        {"I", "lblCircRadius", "Radius(in)"}};
  for (const Case& c : cases) {
    EditorFixture f;
    f.win.prjUnits = c.units;
    f.editor.SetUnitCaptions();
    // Were the suffix added to the current caption, the second call would give "Radius(mm)(mm)".
    f.editor.SetUnitCaptions();  // the designed caption, not the last one, takes the suffix
    EXPECT_EQ(f.editor.Captions[c.control], c.caption);
  }
}

TEST(EditorLoad, ElevationBoxWithoutANumberFallsBackOnFocusLoss) {
  EditorFixture f;
  f.editor.Form_Load();
  struct Case {
    bool maximum;
    const char* typed;
    const char* left;
  };
  // The two boxes fall back to opposite ends, so an unreadable limit excludes nothing. Text that
  // is a number stays as typed.
  for (const Case& c : {Case{false, "", "-99999"}, Case{true, "abc", "99999"},
                        Case{false, "12.5", "12.5"}}) {
    (c.maximum ? f.editor.txtMaxElev : f.editor.txtMinElev) = c.typed;
    f.editor.txtElev_LostFocus(c.maximum);
    EXPECT_EQ(c.maximum ? f.editor.txtMaxElev : f.editor.txtMinElev, c.left);
  }
  EXPECT_TRUE(f.prompter.prompts().empty());
}

}  // namespace
