/*
 * Checks the code behind clicks in the table grids: looking up a mount, building the text of the
 * resistance box, showing column notes in the footer and placing the controls beside a grid. Each
 * test fills the fixture's window with sheets, calls the functions on it and reads the result from
 * the window, the prompter or the controls. A click test goes through BookClick, which takes the
 * record collection and the footer as arguments and reports the next footer step in its outcome.
 * The layout tests hand over a context with the cell geometry and the pane's rectangle, so the
 * expected positions are plain sums.
 */
#include "cell_click.h"
#include "pick_lists_fixture.h"
#include "mount_lookup.h"
#include "scripted_table_host.h"
#include "side_controls.h"

#include <gtest/gtest.h>

namespace {

struct Details : ::testing::Test, GridFixture {
  // Stays ahead of commands: members are initialised in the order of their declaration, and the
  // host is built from this pointer.
  Workbook* commentGrid = nullptr;
  ScriptedTableHost commands{commentGrid};
};

// The two lookups signal a miss differently. FindMountById returns the text "0", while
// FindMountRecById returns true for a miss and false once the record is filled.
TEST_F(Details, MountLookupsTakeOneNonBlankRowForNameAndPosition) {
  g_structures::AntennaMounts rec{};
  rec.values[0] = 99;
  EXPECT_EQ(FindMountById(win, 1), "0");  // no table
  EXPECT_TRUE(FindMountRecById(win, 1, rec));
  // A miss leaves the caller's record as it was, so the 99 survives.
  EXPECT_EQ(rec.values[0], 99);
  // Two rows share identifier 4, and the first one wins: elevation 50, not 70. In the record,
  // values[0] comes from column 2, values[1] and values[2] from columns 4 and 5, and values[5]
  // from column 8; the name in column 3 is left out.
  AddTable("ANTENNA MOUNTS", {{4.0, 50.0, std::string("  SIDE   ARM "), 3.0, 90.0, 10.0, 20.0, 30.0},
                              {4.0, 70.0, std::string("OTHER"), 5.0, 45.0},
                              {}, {}},
           8);
  // Outer blanks are trimmed and the inner run of three shrinks to one, so names typed with
  // different spacing compare equal.
  EXPECT_EQ(FindMountById(win, 4), "SIDE ARM");
  EXPECT_FALSE(FindMountRecById(win, 4, rec));
  EXPECT_EQ(rec.values[0], 50);
  EXPECT_EQ(rec.values[1], 3);
  EXPECT_EQ(rec.values[2], 90);
  EXPECT_EQ(rec.values[5], 30);
  // Blank rows are no mount of identifier 0.
  EXPECT_EQ(FindMountById(win, 0), "0");
  EXPECT_TRUE(FindMountRecById(win, 0, rec));
}

TEST_F(Details, PoleOffsetMountsReadTheirOrientationFromThePolesColumns) {
  win.PrjIsAppOffset = true;
  win.PrjTowerType = 3;
  AddTable("ANTENNA MOUNTS OFFSET", {{7.0, 40.0, std::string("PIPE"), 0.0, 2.0, 11.0, 12.0, 13.0}}, 8);
  g_structures::AntennaMounts rec{};
  // Columns 6 to 8 (11, 12, 13) land in values[3] to values[5], the orientation part of the
  // record.
  EXPECT_FALSE(FindMountRecById(win, 7, rec));
  EXPECT_EQ(rec.values[0], 40);
  EXPECT_EQ(rec.values[3], 11);
  EXPECT_EQ(rec.values[4], 12);
  EXPECT_EQ(rec.values[5], 13);
}

// A record in feet-and-kips style units shared by the tests below. L_over_r is zero, which the
// metric copy test relies on, and the shear and bearing fields keep their defaults.
clsResistanceValues Sample() {
  clsResistanceValues r;
  r.fu(65.0);
  r.fy = 50;
  r.Fy_prm = 45;
  r.area = 1.5f;
  r.rx = 0.5f;
  r.ry = 0.6f;
  r.rz = 0.3f;
  r.memlength = 48;
  r.L_over_r = 0;
  // Has more digits than either output keeps: the box shows 80.12346, the metric copy holds
  // 80.123.
  r.KL_over_r = 80.123456f;
  r.formula = 2;
  r.lambda = 1.25f;
  r.mCr = 1;
  r.mTr = 2;
  r.CR = 1;
  r.tR = 2;
  return r;
}

TEST_F(Details, DetailsBoxLines) {
  clsResistanceValues r = Sample();
  // The label before lambda is one raw byte, so the box text is not valid UTF-8 and has to be
  // compared byte by byte.
  const std::string a = "\xe5";
  EXPECT_EQ(ResistanceDetailsText(r),
            "Fu = 65\r\nFy = 50   Fy' = 45\r\nArea = 1.5\r\nrx = 0.5   ry = 0.6   rz = 0.3\r\nL= 48\r\nL/r = 0\r\n"
            "kL/r Formula  = 2   kL/r = 80.12346\r\n" + a + " = 1.25\r\nMember Resistance\r\nCr = 1   Tr = 2\r\n\r\n"
            "Governing Resistances\r\nCr = 1   Tr = 2\r\n");
  // With these fields filled, the bearing and shear section appears between the member and the
  // governing lines, where the text above has just an empty line.
  r.vr = 3;
  r.Brt = 4;
  r.Agv = 1;
  r.Anv = 2;
  r.Ant = 3;
  r.Ane = 4;
  r.Trm = 5;
  r.BS = 6;
  r.T_O = 7;
  // Agrees with the Min line of the text: the smallest of Trm 5, BS 6 and T_O 7.
  r.Trc = 5;
  const std::string text = ResistanceDetailsText(r);
  EXPECT_NE(text.find("Cr = 1   Tr = 2\r\nBearing and Shear Resistance\r\nVr = 3  Br = 4\r\n"
                      "Agv = 1 Anv = 2 Ant = 3 Ane = 4\r\nTr = 5 Block-Shear = 6 Tear-Out = 7\r\n"
                      "Min(Tr,Block Shear,Tear-Out) = 5\r\nGoverning Resistances\r\n"),
            std::string::npos);
}

TEST_F(Details, MetricCopyWithTheKipFactorAndKLrWhenLrIsZero) {
  const clsResistanceValues m = convertResValuesToM(Sample());
  EXPECT_FLOAT_EQ(m.mCr, 4.448f);   // 1 kip
  EXPECT_FLOAT_EQ(m.mTr, 8.896f);
  EXPECT_FLOAT_EQ(m.fy, 344.738f);  // 50 ksi
  // Square inches to square millimetres: 1.5 * 645.16 = 967.74. The length below goes from inches
  // to millimetres: 48 * 25.4 = 1219.2.
  EXPECT_FLOAT_EQ(m.area, 967.74f);
  EXPECT_FLOAT_EQ(m.memlength, 1219.2f);
  // A ratio has no unit, so it is not converted, just rounded to three decimals. It must come
  // through even though L/r is zero.
  EXPECT_FLOAT_EQ(m.KL_over_r, 80.123f);
  EXPECT_EQ(m.formula, 2);
}

TEST_F(Details, ClickOnAMemberColumnShowsItsRecordByKey) {
  win.prjUnits = "M";
  AddTable("FACTORED MEMBER RESISTANCES CALCULATED", {{10.0, 20.0}}, 10);
  clsResistValuesCollect col;
  // Records are stored under keys in feet while the sheet holds metres. 10 m gives 32.808 and 20 m
  // gives 65.616, not the 65.617 that dividing by 0.3048 and rounding would give, so a key made
  // with other arithmetic would miss its record.
  col.Add(Sample(), "32.808-65.616-Diagonal");
  frmFooter footer;
  Workbook& g = Select("FACTORED MEMBER RESISTANCES CALCULATED", 2, 6);
  EXPECT_EQ(ResistanceKey(g, 2, "M", "Diagonal"), "32.808-65.616-Diagonal");
  EXPECT_FALSE(BookClick(win, commands, g, 2, 3, col, footer, false, "Torvaleer").detailsShown);  // Leg: no record
  EXPECT_FALSE(BookClick(win, commands, g, 2, 11, col, footer, false, "Torvaleer").detailsShown);
  ASSERT_TRUE(BookClick(win, commands, g, 2, 6, col, footer, false, "Torvaleer").detailsShown);
  // One prompt in all: the two clicks without a record stayed silent.
  ASSERT_EQ(prompter.prompts().size(), 1u);
  // The stored record has Cr = 1 kip; the box shows it converted because the project's units are
  // "M".
  EXPECT_NE(prompter.prompts()[0].text.find("Cr = 4.448"), std::string::npos);
  // An empty kind means the column belongs to no member; in this table the leg columns start at 5.
  EXPECT_EQ(ResistanceMemberKind("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", 4), "");
  EXPECT_EQ(ResistanceMemberKind("FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", 5), "Leg");
}

TEST_F(Details, HeadingClickShowsTheColumnNotes) {
  TblInfo t;
  t.Title = "SHROUDS";
  t.ColNotes = {{2, {"[2]", "Shroud length", ""}}};
  win.TblInfoList = {t};
  AddTable("SHROUDS", {{1.0}}, 4);
  frmFooter footer;
  Workbook& g = Select("SHROUDS", 1, 2);
  ClickOutcome out = BookClick(win, commands, g, 1, 2, {}, footer, false, "");
  EXPECT_TRUE(out.heading);
  // The caption opens with a blank and a carriage return, then gives each note line its own
  // carriage return. The empty third note adds nothing.
  EXPECT_EQ(footer.Caption, " \r[2]\rShroud length\r");
  EXPECT_EQ(out.footer, FooterStep::Show);
  // The heading is row 1, and the click moves the cursor down to the first data row.
  EXPECT_EQ(g.Row(), 2);
  g.SetSelection(1, 3, 1, 3);
  out = BookClick(win, commands, g, 1, 3, {}, footer, true, "");
  // Column 3 has no notes, so the footer left from the click before is to be taken down.
  EXPECT_EQ(out.footer, FooterStep::Unload);
  EXPECT_EQ(commands.menuRecomputes, 2);  // every click refreshes the menus
}

TEST_F(Details, SideControlsByStandard) {
  EqualCells geo;
  GridControls grid;
  SideControls sc;
  SideControlContext cx{geo, grid.tclMain, grid.Screen, {}};
  const std::string exp = "LOAD_C1*EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
  const std::string wind = "LOAD_C1*WIND LOADING";
  win.PrjNOfLC = 1;
  win.bkLCTbls.SetNumSheets(2);
  win.bkLCTbls.SetSheetName(1, exp);
  win.bkLCTbls.SetSheetName(2, wind);
  struct Case {
    const char* standard;
    std::int16_t towerType;
    bool value, type, gust;
  };
  // The table display asks for the gust panel only under the standards that have one.
  const Case cases[] = {{"U", 1, false, false, true}, {"U", 3, false, true, true}, {"I", 1, false, false, true},
                        {"G", 1, true, true, true},   {"A1170", 1, true, true, false}};
  for (const auto& c : cases) {
    win.prjStandard = c.standard;
    win.PrjTowerType = c.towerType;
    sc = SideControls{};
    win.bkLCTbls.SetSheet(1);
    cmbExpValue_Show(win, sc, win.bkLCTbls, cx);
    cmbExpType_Show(win, sc, win.bkLCTbls, cx);
    EXPECT_EQ(sc.cmbExpValue.Visible, c.value) << c.standard << c.towerType;
    EXPECT_EQ(sc.cmbExpType.Visible, c.type) << c.standard << c.towerType;
    EXPECT_EQ(sc.picExpFactor.Visible, c.type) << c.standard << c.towerType;
    win.bkLCTbls.SetSheet(2);
    // Shown beforehand, so the A1170 case proves that the call hides the panel and does not merely
    // leave it hidden.
    sc.picfrmGh.Visible = true;
    ShowGustFactorPanel(win, sc, win.bkLCTbls, cx);
    EXPECT_EQ(sc.picfrmGh.Visible, c.gust) << c.standard << c.towerType;
  }
  // The panel shows the load case's own option.
  win.prjStandard = "G";
  win.txtGh = "1";
  ShowGustFactorPanel(win, sc, win.bkLCTbls, cx);
  EXPECT_EQ(sc.optGhDef, 1);
  win.prjStandard = "A1170";
  win.bkLCTbls.SetSheet(1);
  // Changed after cx was built, yet the positions below follow it: the context refers to the
  // grid's own rectangle, which must outlive it.
  grid.tclMain = {100, 1000, 0, 0};
  cmbExpType_Show(win, sc, win.bkLCTbls, cx);
  EXPECT_EQ(sc.cmbExpType.Entries[0], "Mzcat Formula");
  EXPECT_EQ(sc.picExpFactor.Rect.Left, 100 + 5000 + 30);  // column 6
  EXPECT_EQ(sc.picExpFactor.Rect.Top, 1000 + 25 + 500);
}

TEST_F(Details, ComboBoxesOnlyGrowAndApplySitsRightOfColumnSeven) {
  EqualCells geo;
  GridControls grid;
  SideControls sc;
  // Stands in for the font: every character counts 7 wide, so widths depend on the text length
  // alone.
  SideControlContext cx{geo, grid.tclMain, grid.Screen,
                        [](std::string_view t) { return static_cast<std::int32_t>(t.size()) * 7; }};
  win.bkGenTbls.SetSheetName(1, "DISCRETE APPURTENANCES OFFSET");
  cmbOMFormat_Show(win, sc, win.bkGenTbls, cx);
  // The longest entry has 24 characters: 15 * (168 + 20) = 2820, plus 15 * 17 = 255, makes 3075.
  EXPECT_EQ(sc.cmbOMtable.Rect.Width, 15 * 17 + 15 * (24 * 7 + 20));  // "Position by Centre Point"
  EXPECT_EQ(sc.cmbOMtable.Rect.Left, 6000 + 30);
  // Wider than the 3075 the entries need, so a second show must leave it alone.
  sc.cmbOMtable.Rect.Width = 9000;
  cmbOMFormat_Show(win, sc, win.bkGenTbls, cx);
  EXPECT_EQ(sc.cmbOMtable.Rect.Width, 9000);
  cmdApply_Show(win, sc, win.bkGenTbls, cx);
  EXPECT_EQ(sc.cmdApply.Rect.Left, 6000 + 2000 + 30);
}

}  // namespace
