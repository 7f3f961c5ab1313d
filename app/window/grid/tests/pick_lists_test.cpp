/*
 * The tests follow a pick list from the question whether a cell has one, through placing its
 * button and filling and sizing the list, to writing the chosen item back into the grid. Each
 * starts by filling project-wide sheets and selecting a cell, then calls the list code and reads
 * the outcome from the shared GridControls. The list's Tag links the steps: it can let a later
 * opening reuse the items, and it decides how a double-clicked item becomes cell text. It survives
 * from one opening to the next, so tests clear it where they need a fresh list.
 */
#include "pick_lists_fixture.h"
#include "file_test.h"
#include "list_button.h"
#include "pick_lists.h"
#include "pick_rules.h"

#include "refdb/database_builder.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// BookEndEdit leaves the text as it came, so a pick is neither changed nor refused. The column is
// read from the grid during the call, which shows where the active cell stood when each value was
// checked.
struct RecordingHost : PickerHost {
  frmPelmora* win = nullptr;
  std::vector<std::pair<std::int32_t, std::string>> checks;  // column, text
  frmPelmora* ActiveProject() override { return win; }
  void BookEndEdit(frmPelmora&, Workbook& grid, std::string& text, std::int16_t&) override {
    checks.emplace_back(grid.Col(), text);
  }
};

struct PickLists : ::testing::Test, GridFixture {
  // The random suffix keeps test runs from sharing catalogue files; SetUp creates the directory
  // and TearDown removes it with everything in it.
  fs::path dir = fs::temp_directory_path() / ("grid_pick_" + std::to_string(std::random_device{}()));
  GridControls ctl;
  EqualCells geo;
  PickListServices services;

  void SetUp() override {
    fs::create_directories(dir);
    // Both folders are the same directory, so a catalogue file written to dir is found whichever
    // of the two is searched.
    services.Folders = {platform::FromPath(dir), platform::FromPath(dir)};
    // A fixed 100 per byte makes column widths independent of installed fonts: "L2X2" measures
    // 400.
    services.TextWidth = [](std::string_view t) { return static_cast<std::int32_t>(t.size()) * 100; };
    services.Geometry = &geo;
  }
  void TearDown() override { fs::remove_all(dir); }
  // Nothing is reset here: the Tag, items and visibility left by the previous opening are still in
  // place when the new cell asks for its list.
  void open(const std::string& table, std::int32_t row, std::int32_t col) {
    loadCommonList(win, ctl, Select(table, row, col), services);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& i : ctl.lstCommonF1List.Items) t.push_back(i.Text);
    return t;
  }
};

TEST_F(PickLists, EligibilityByTableAndColumn) {
  struct Case {
    const char* title;
    std::int32_t col;
    bool want;
  };
  // Columns count from 1. An OFFSET table can have its list further right than the plain one:
  // ANTENNAS offers it in column 10, ANTENNAS OFFSET in column 12 and no longer in 10.
  const Case cases[] = {
      {"DISCRETE APPURTENANCES", 2, true},   {"DISCRETE APPURTENANCES", 3, false}, {"LADDER GEOMETRY OFFSET", 12, true},
      {"LADDER GEOMETRY", 9, false},         {"TOWER COMPONENTS", 2, true},        {"TOWER COMPONENTS", 5, false},
      {"TOWER COMPONENTS", 8, true},         {"ANTENNAS", 10, true},               {"ANTENNAS", 4, false},
      {"ANTENNAS OFFSET", 12, true},         {"ANTENNAS OFFSET", 10, false},       {"LATTICE MAST MATERIALS", 2, false},
      {"LATTICE MAST MATERIALS", 3, true},   {"LATTICE MAST MATERIALS", 9, true},  {"LATTICE MAST MATERIALS", 10, false},
      {"MATERIAL PROPERTIES", 1, true},      {"GUY ASSEMBLIES", 4, true},          {"GUY ASSEMBLIES", 5, false},
      {"GUY TENSION(SWING)", 2, false},      {"GUY TENSION(PULSE)", 3, true},      {"TRANSIT LOCATION", 6, true},
      {"SUPPRESS PRINTING - GUYED", 8, true}, {"SUPPRESS PRINTING - GUYED", 9, false}, {"EXTRA LOADINGS", 2, false},
  };
  for (const auto& c : cases) {
    // Titles repeat among the cases, so the book collects several sheets of one name. Select does
    // not stop at the first match and ends on the newest, which holds the same single value.
    AddTable(c.title, {{1.0}});
    EXPECT_EQ(HasCellList(win, Select(c.title, 2, c.col)), c.want) << c.title << " col " << c.col;
  }
  win.prjStandard = "P";  // no material lists outside the lattice standards
  EXPECT_FALSE(HasCellList(win, Select("LATTICE MAST MATERIALS", 2, 3)));
  // A pole's offset antenna table has its pipe column two places to the left.
  win.PrjTowerType = 3;
  EXPECT_TRUE(HasCellList(win, Select("ANTENNAS OFFSET", 2, 10)));
  EXPECT_FALSE(HasCellList(win, Select("ANTENNAS OFFSET", 2, 12)));
}

TEST_F(PickLists, PartnerFormulaTablesOfferAListWhileThePartnerRowHoldsSomething) {
  const std::string t51 = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";
  const std::string t52 = "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM";
  AddTable(t51, {{1.0}});
  const std::int32_t s52 = AddTable(t52, {{std::string("G1"), 10.0}});
  // The partner sheet already has G1 in row 2, the same row as the selected cell, and still no
  // list is offered. The text put into its row 8 below is what turns the list on, and for column 6
  // but not for column 5.
  EXPECT_FALSE(HasCellList(win, Select(t51, 2, 6)));
  win.bvGenTbls.SetMaxRow(8);
  win.bvGenTbls.SetTextSRC(s52, 8, 1, "G2");
  EXPECT_TRUE(HasCellList(win, Select(t51, 2, 6)));
  EXPECT_FALSE(HasCellList(win, Select(t51, 2, 5)));
}

TEST_F(PickLists, ButtonAtTheCellAndLeftAsItWasForSeveralRanges) {
  AddTable("SHROUDS", {{1.0, 2.0, 3.0}, {1.0}});
  Workbook& g = Select("SHROUDS", 3, 3);
  // The cell's position is relative to the grid, so the tab's origin is added. Cell (3, 3) ends at
  // x = 3000 and starts at y = 2 * 250 = 500, which puts the button at x = 100 + 3000 - 285 = 2815
  // and y = 200 + 500 = 700.
  ctl.tclMain = {100, 200, 0, 0};
  ctl.xpStyleName = "Metallic";
  PlaceListButton(win, ctl, g, geo);
  ASSERT_TRUE(ctl.cmdListButton.Visible);
  EXPECT_EQ(ctl.cmdListButton.Picture, 3);
  // 17 + 2 pixels of 15 twips, right edge on the cell's right edge (column 3 ends at 3000).
  EXPECT_EQ(ctl.cmdListButton.Rect, (ControlRect{100 + 3000 - 285, 200 + 500, 285, 285}));
  EXPECT_EQ(ctl.cmdListButton.Region, (std::array<std::int32_t, 4>{3, 3, 16, 16}));
  EXPECT_EQ(g.GetAlignment(), 2);

  g.AddSelection(2, 1, 2, 1);  // two ranges: nothing changes
  PlaceListButton(win, ctl, g, geo);
  EXPECT_TRUE(ctl.cmdListButton.Visible);
  ctl.lstCommonF1List.Visible = true;
  g.SetSelection(2, 1, 3, 3);  // several cells: the button goes, an open list stays
  PlaceListButton(win, ctl, g, geo);
  EXPECT_FALSE(ctl.cmdListButton.Visible);
  EXPECT_TRUE(ctl.lstCommonF1List.Visible);
  ctl.lstCommonF1List.Tag = "LATTICE MAST MATERIALS";
  g.SetSelection(2, 4, 2, 4);  // a cell without a list empties the Tag and hides the list
  PlaceListButton(win, ctl, g, geo);
  EXPECT_FALSE(ctl.cmdListButton.Visible);
  EXPECT_FALSE(ctl.lstCommonF1List.Visible);
  EXPECT_EQ(ctl.lstCommonF1List.Tag, "");
}

TEST_F(PickLists, ListBelowTheCellFlippedAtTheRightAndTheBottom) {
  AddTable("EXTRA LOADINGS", {{std::string("D")}});
  open("EXTRA LOADINGS", 2, 1);
  const PickList& l = ctl.lstCommonF1List;
  ASSERT_TRUE(l.Visible);
  EXPECT_TRUE(l.HideColumnHeaders);
  EXPECT_EQ(texts(), (std::vector<std::string>{"C", "D"}));
  // Items count from 1, so D, the second of C and D, is 2; 0 stands for no selection.
  EXPECT_EQ(l.SelectedItem, 2);  // the cell's value preselected
  const std::int32_t w = l.Columns[0].Width + l.Columns[1].Width;
  EXPECT_EQ(l.Rect, (ControlRect{0, 500, w, 500}));  // two cells high below row 2
  // Both limits are now too small. Below the cell the list would reach from 500 to 1000, past 700,
  // so it moves above and ends at the cell's top: 250 - 500 = -250, which is not clamped to 0.
  // Sideways it ends at the cell's right edge, 1000, and starts at 1000 - w.
  geo.width = 500;
  geo.height = 700;
  open("EXTRA LOADINGS", 2, 1);
  EXPECT_EQ(l.Rect, (ControlRect{1000 - w, 250 - 500, w, 500}));
  cmdListButton_Click(win, ctl, services);  // a second click closes the open list
  EXPECT_FALSE(l.Visible);
  cmdListButton_Click(win, ctl, services);
  EXPECT_TRUE(l.Visible);
  EXPECT_FALSE(ctl.lstTrussLegs.Visible);  // an empty second list stays hidden
}

TEST(ListSearchText, HashAndDigitsStandForTheDigits) {
  // The leading # is what makes the digits count alone: "B3" has none and stays whole, and a #
  // without digits is returned unchanged rather than as an empty text.
  EXPECT_EQ(ListSearchText("#12"), "12");
  EXPECT_EQ(ListSearchText("#PA7"), "7");
  EXPECT_EQ(ListSearchText("#"), "#");
  EXPECT_EQ(ListSearchText("B3"), "B3");
}

TEST_F(PickLists, MaterialListReusedWhileItsTagHolds) {
  // This is sheet 2, after the book's default one, which is why the SetTextSRC calls below name
  // sheet 2, row 2, column 1. The blanks around L2X2 are trimmed in the list, and 0.1875 lies
  // halfway between 0.187 and 0.188, so it goes to the even last digit, 8.
  AddTable("MATERIAL TYPES", {{std::string(" L2X2 "), 1.0, 2.0, 0.0, 2.0, 2.0, 0.1875, 0.0}});
  AddTable("LATTICE MAST MATERIALS", {{1.0, 2.0, 0.0}});
  AddTable("DISCRETE APPURTENANCES", {{1.0, std::string("#pa3")}});
  open("LATTICE MAST MATERIALS", 2, 3);
  const PickList& l = ctl.lstCommonF1List;
  EXPECT_EQ(l.Tag, "LATTICE MAST MATERIALS");
  ASSERT_EQ(l.Items.size(), 1u);
  EXPECT_EQ(l.Items[0].Text, "L2X2");
  EXPECT_EQ(l.Items[0].SubItems[5], "0.188");  // rounded to three decimals, halves to even
  // A freshly filled list is as wide as eight columns, while the same list reused under its Tag
  // takes the width of the first seven. The sums are kept apart so that both openings can be
  // checked.
  std::int32_t eight = 0, seven = 0;
  for (int c = 0; c < 8; ++c) (c < 7 ? seven : eight) += l.Columns[c].Width;
  EXPECT_EQ(l.Rect.Width, seven + eight);
  win.bvGenTbls.SetTextSRC(2, 2, 1, "C3X3");  // not reread while the Tag holds
  open("LATTICE MAST MATERIALS", 2, 3);
  EXPECT_EQ(l.Items[0].Text, "L2X2");
  EXPECT_EQ(l.Rect.Width, seven);
  open("DISCRETE APPURTENANCES", 2, 2);  // "#pa" in lower case: the material list, still reused
  EXPECT_EQ(l.Tag, "LATTICE MAST MATERIALS");
  EXPECT_EQ(l.Items[0].Text, "L2X2");
  ctl.lstCommonF1List.Tag.clear();  // a cell without a list ends the reuse
  // The new Tag names the table that asked, although the items still come from MATERIAL TYPES.
  // That is enough to end the reuse, and the C3X3 written earlier now appears.
  open("DISCRETE APPURTENANCES", 2, 2);
  EXPECT_EQ(l.Tag, "DISCRETE APPURTENANCES");
  EXPECT_EQ(l.Items[0].Text, "C3X3");
  win.bvGenTbls.SetTextSRC(2, 2, 1, "W8X31");  // rebuilt at every request under that Tag
  open("DISCRETE APPURTENANCES", 2, 2);
  EXPECT_EQ(l.Items[0].Text, "W8X31");
}

TEST_F(PickLists, ListsByTheCellsContent) {
  AddTable("MATERIAL TYPES", {{std::string("L2X2")}});
  // The sheet holds 2 and 4 but not 3. Halves go to the even number, so 2.5 finds 2 and 3.5 finds
  // 4; rounding 2.5 up to 3 would find no element here.
  AddTable("LATTICE ELEMENTS", {{2.0, std::string("X")}, {4.0, std::string("K")}});
  AddTable("TOWER COMPONENTS", {{10.0}, {9.0}});
  AddTable("DISCRETE PROJECTED AREA", {{3.0, std::string("F"), 1.0}});
  AddTable("LATTICE MAST MATERIALS", {{1.0, 2.0, 2.5, 3.5, 5.0, std::string("TC10")}});
  // The capitals matter: #PA3 leads to the projected area list, whereas #pa3 in
  // MaterialListReusedWhileItsTagHolds gets the material list.
  AddTable("DISCRETE APPURTENANCES", {{1.0, std::string("#PA3")}});
  struct Case {
    const char* table;
    std::int32_t col;
    const char* tag;
  };
  const Case cases[] = {
      {"LATTICE MAST MATERIALS", 3, "LATTICE ELEMENTS"},        // 2.5 looks up 2
      {"LATTICE MAST MATERIALS", 4, "LATTICE ELEMENTS"},        // 3.5 looks up 4
      {"LATTICE MAST MATERIALS", 5, "LATTICE MAST MATERIALS"},  // 5 is no lattice element
      {"LATTICE MAST MATERIALS", 6, "TOWER COMPONENTS"},
      {"DISCRETE APPURTENANCES", 2, "DISCRETE APPURTENANCES_CaAa"},
  };
  for (const auto& c : cases) {
    // Without this, the LATTICE MAST MATERIALS Tag left by the third case could carry its material
    // list over into a later one.
    ctl.lstCommonF1List.Tag.clear();
    open(c.table, 2, c.col);
    EXPECT_EQ(ctl.lstCommonF1List.Tag, c.tag) << c.table << " col " << c.col;
  }
  EXPECT_EQ(texts(), std::vector<std::string>{"3"});
}

TEST_F(PickLists, BoltGroupsSortedAsTextAndMissingSourcesEmpty) {
  // Item text is column 1 and SubItems start at column 2, so the description in column 5 is
  // SubItems[3]. Its outer blanks go and inner runs shrink to one. As text "10" sorts before "9",
  // which makes the row of 9 the second item.
  AddTable("BOLT GROUPS", {{9.0, 1.0, 2.0, 3.0, std::string("  first   one ")}, {10.0}}, 5);
  AddTable("TOWER COMPONENTS", {{1.0}});
  open("TOWER COMPONENTS", 2, 7);
  EXPECT_EQ(ctl.lstCommonF1List.Tag, "BOLT GROUPS");
  EXPECT_EQ(texts(), (std::vector<std::string>{"10", "9"}));
  EXPECT_EQ(ctl.lstCommonF1List.Items[1].SubItems[3], "first one");
  // No "MATERIAL TYPES" and no "DISCRETE PROJECTED AREA": empty lists, no failure.
  AddTable("DESCRIPTION OF OUTRIGGER", {{1.0}});
  ctl.lstCommonF1List.Tag.clear();
  open("DESCRIPTION OF OUTRIGGER", 2, 4);
  EXPECT_EQ(ctl.lstCommonF1List.Tag, "LATTICE MAST MATERIALS");
  EXPECT_TRUE(ctl.lstCommonF1List.Items.empty());
}

TEST_F(PickLists, LineNamesFromTheImperialCatalogue) {
  std::ofstream(dir / refdb::txLineFileName('I'), std::ios::binary)
      << refdb::encodeTxLineDatabase(std::vector<refdb::TxLineEntry>{{"QR", 4.5f, 1, 1, 1, 0, "QRS4-50A"}, {"HJ", 0.1f, 1, 1, 1, 0, "HELIAX 1/2"}});
  // The project is metric, yet the only line catalogue written is the one for 'I', and its names
  // still fill the list. The entry stored second comes out first, so the file's order is not kept.
  win.prjUnits = "M";
  AddTable("TRANSMISSION LINES", {{std::string("X")}});
  open("TRANSMISSION LINES", 2, 1);
  EXPECT_EQ(ctl.lstCommonF1List.Tag, "TRANSMISSION LINES");
  ASSERT_EQ(ctl.lstCommonF1List.Items.size(), 2u);
  EXPECT_EQ(VB::Trim(ctl.lstCommonF1List.Items[0].Text), "HELIAX 1/2");
}

TEST_F(PickLists, PickRulesByTag) {
  RecordingHost host;
  host.win = &win;
  AddTable("TOWER COMPONENTS", {{1.0, 0.0}});
  struct Case {
    const char* tag;
    const char* text;
    std::vector<std::string> sub;
    std::string cell;
    bool checkFirst;
  };
  // The cell is the same throughout and only the Tag differs. Materials write the first sub-item,
  // the [5_4] table the second, and the others the item's own text, some with a prefix: 12 becomes
  // TC12 for components, while 3 becomes B3 for bolt groups and #PA3 for projected areas.
  const Case cases[] = {
      {"LATTICE MAST MATERIALS", "L2X2", {"7"}, "7", true},
      {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", "G1", {"10", "2.12"}, "2.12", true},
      {"LATTICE ELEMENTS", "12", {}, "12", false},
      {"TOWER COMPONENTS", "12", {}, "TC12", false},
      {"BOLT GROUPS", "3", {}, "B3", false},
      {"DISCRETE APPURTENANCES_CaAa", "3", {}, "#PA3", false},
      {"MLTN_BREVANTHOLE_TEXT", "L", {"(Left)"}, "L", false},
  };
  for (const auto& c : cases) {
    Workbook& g = Select("TOWER COMPONENTS", 2, 2);
    // A known old value makes a pick that writes nothing fail the comparison.
    g.SetTextRC(2, 2, "old");
    ctl.lstCommonF1List.Items = {{c.text, c.sub}};
    ctl.lstCommonF1List.SelectedItem = 1;
    ctl.lstCommonF1List.Tag = c.tag;
    ctl.lstCommonF1List.Visible = true;
    host.checks.clear();
    lstCommonF1List_DblClick(win, ctl, host);
    EXPECT_EQ(g.TextRC(2, 2), c.cell) << c.tag;
    ASSERT_EQ(host.checks.size(), 1u);
    // The host is handed the finished text, prefix included, and not the bare item.
    EXPECT_EQ(host.checks[0].second, c.cell) << c.tag;
    EXPECT_FALSE(ctl.lstCommonF1List.Visible);
  }
}

TEST_F(PickLists, GuyPickWritesFourCellsOfTheRow) {
  RecordingHost host;
  AddTable("GUY ASSEMBLIES", {{std::string("T1"), 0.0, 0.0, std::string("N"), 0.0, std::string("")}}, 7);
  Workbook& g = Select("GUY ASSEMBLIES", 2, 3);
  // The item's text goes to column 3 and the sub-items to columns 2, 6 and 5, while the last one,
  // 100, reaches no cell. The checks still run from left to right, 2, 3, 5, 6, whichever column
  // was selected, and the active cell ends on 6.
  ctl.lstCommonF1List.Items = {{"120", {"240", " EHS ", "0.5", "100"}}};
  ctl.lstCommonF1List.SelectedItem = 1;
  ctl.lstCommonF1List.Tag = "GUY ASSEMBLIES";
  lstCommonF1List_DblClick(win, ctl, host);
  EXPECT_EQ(g.NumberRC(2, 2), 240);
  EXPECT_EQ(g.NumberRC(2, 3), 120);
  EXPECT_EQ(g.NumberRC(2, 5), 0.5);
  EXPECT_EQ(g.TextRC(2, 6), " EHS ");
  EXPECT_EQ(g.TextRC(2, 1), "T1");
  EXPECT_EQ(g.TextRC(2, 4), "N");
  EXPECT_EQ(g.Col(), 6);
  const std::vector<std::pair<std::int32_t, std::string>> want{{2, "240"}, {3, "120"}, {5, "0.5"}, {6, " EHS "}};
  EXPECT_EQ(host.checks, want);
}

TEST_F(PickLists, InspectionListsAndTheirKeys) {
  const std::string t52 = "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM";
  const std::string t53 = "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION";
  // Both values lie exactly halfway at two decimals and go to the even digit: 2.125 gives 2.12 and
  // 2.375 gives 2.38.
  AddTable(t52, {{std::string("G1"), 10.0, 0.0, 0.0, 0.0, 0.0, 2.125}, {std::string("G2"), 20.0, 0.0, 0.0, 0.0, 0.0, 2.375}});
  AddTable(t53, {{std::string("G1")}}, 7);
  open(t53, 2, 6);
  const PickList& l = ctl.lstCommonF1List;
  EXPECT_EQ(l.Tag, "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION");
  ASSERT_EQ(l.Items.size(), 2u);
  EXPECT_EQ(l.Items[0].SubItems[1], "2.12");
  EXPECT_EQ(l.Items[1].SubItems[1], "2.38");
  EXPECT_EQ(l.Rect.Height, 3 * 250);  // rows + 1
  EXPECT_EQ(l.SelectedItem, 0);       // search column 3 does not exist

  AddTable("TRANSIT LOCATION", {{std::string("T1")}, {std::string("T2")}, {std::string("T3")}, {std::string("T4")},
                                {std::string("T5")}, {std::string("T6")}, {std::string("T7")}});
  AddTable("GUY TENSION(PULSE)", {{std::string("T2"), 0.0, std::string("L")}});
  open("GUY TENSION(PULSE)", 2, 1);
  EXPECT_EQ(l.Tag, "TRANSIT LOCATION");
  EXPECT_EQ(l.Items.size(), 7u);
  // Seven items do not get rows + 1 = 8 rows as the two-item list above did with 3; the height
  // stops at five, 1250.
  EXPECT_EQ(l.Rect.Height, 5 * 250);
  EXPECT_EQ(l.SelectedItem, 2);
  open("GUY TENSION(PULSE)", 2, 3);
  EXPECT_EQ(l.Tag, "MLTN_BREVANTHOLE_TEXT");
  EXPECT_EQ(texts(), (std::vector<std::string>{"N", "L", "R"}));
  EXPECT_EQ(l.Items[1].SubItems[0], "(Left)");
  open("TRANSIT LOCATION", 2, 6);
  EXPECT_EQ(l.Tag, "MLTN_BREVANTHOLE_NUMBER");
  EXPECT_EQ(l.Items[0].SubItems[0], "(Corner)");
}

TEST_F(PickLists, GuyListBlankForAnUnknownGuyAndMetricModulusDividedOnce) {
  // Here the catalogue for the project's own units is written, 'M', unlike the transmission lines,
  // which come from the 'I' file in a metric project too.
  std::ofstream(dir / refdb::guyFileName('M'), std::ios::binary) << refdb::encodeGuyDatabase(
      std::vector<refdb::GuyEntry>{{"EHS", 10.0f, 100, 2.0f, 50.0f, 200000, 180000, 0.5f}});
  win.prjUnits = "M";
  // The unknown guy stands between two rows that use the same catalogue entry. Values left over
  // from the first row would show in the second, and a modulus divided in place would show in the
  // third as 0.18 instead of 180000 / 1000 = 180. The padded " EHS " still finds its entry.
  AddTable("GUY GEOMETRY", {{30.0, 120.0, std::string(" EHS "), 10.0, 1.0, 2.0, 3.0, 4.0, 5.0},
                            {60.0, 0.0, std::string("XX"), 10.0},
                            {90.0, 0.0, std::string("EHS"), 10.0}});
  AddTable("GUY ASSEMBLIES", {{std::string("T1")}}, 6);
  open("GUY ASSEMBLIES", 2, 2);
  const PickList& l = ctl.lstCommonF1List;
  EXPECT_EQ(l.Tag, "GUY ASSEMBLIES");
  ASSERT_EQ(l.Items.size(), 3u);
  EXPECT_EQ(l.Items[0].SubItems[1], " EHS ");  // shown as the cell holds it
  EXPECT_EQ(l.Items[0].SubItems[8], "2");     // weight
  EXPECT_EQ(l.Items[0].SubItems[10], "180");   // the prestretched modulus / 1000
  EXPECT_EQ(l.Items[1].SubItems[10], "");      // unknown guy: no values of the row before
  EXPECT_EQ(l.Items[1].SubItems[8], "");
  EXPECT_EQ(l.Items[2].SubItems[10], "180");   // not divided again
}

}  // namespace
