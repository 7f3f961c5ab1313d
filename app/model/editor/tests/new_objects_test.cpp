/*
 * Drives the editor's add panel the way a user would: a fixture fills the input tables and loads
 * the form, a test picks an item by its text, writes the panel's fields and presses Done. The
 * outcome is read in three places, which should agree: the model's collections, the text of the
 * last prompt and the editor's selection list. Guys have an extra step in front of Done, since Set
 * fills the azimuth and distance rows that Done then turns into guys. The final test carries on to
 * Apply and reads the new line and its cluster back from the tables.
 */
#include "editor_fixture.h"

#include "scripted_table_host.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A guyed mast of face width 5 from 0 to 60 with material 12, five guys at 30 and six at 45,
// clusters 1 and 3; the guy database offers "EHS" of 0.5.
struct Adding : EditorFixture {
  // The project settings and the tables have to be in place before Form_Load, because the model
  // and the panels' lists under test come from that load. The two list controls at the end are
  // filled by hand afterwards.
  explicit Adding(const std::string& units = "I") {
    win.PrjTowerType = 1;
    win.prjStandard = "G";
    win.prjUnits = units;
    table("MATERIAL TYPES", 10, {1}, {{S("SR"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 60.0, 5.0, 5.0, 10.0}});
    std::vector<TestRow> guys;
    // Rows 0 to 4 lie at 30 and rows 5 to 10 at 45, so one level has a guy count that fits an
    // outrigger and the other does not. The total of 11 is written as a literal in later checks,
    // so a change here has to be carried over to them.
    for (int k = 0; k < 11; ++k)
      guys.push_back({k < 5 ? 30.0 : 45.0, 60.0 * k, S("EHS"), 0.5, 30.0, 20.0, 1.0, 60.0 * k, 2.0});
    table("GUY GEOMETRY", 9, {3}, guys);
    // The gap between ids 1 and 3 is deliberate input for the new cluster test: largest plus one
    // gives 4, whereas count plus one would give 3 and the first free id would be 2.
    table("TRANSMISSION LINE CLUSTERS", 8, {2},
          {{1.0, S("#12"), 4.0, 0.5, 0.0, 0.0, 0.0, 0.0}, {3.0, S("#12"), 4.0, 0.5, 0.0, 0.0, 0.0, 0.0}});
    table("TRANSMISSION LINES", 10, {1});
    table("LADDER GEOMETRY", 12, {});
    editor.Form_Load();
    // The blanks around the name matter: a guy made from this entry is expected to carry "EHS"
    // without them.
    editor.lvGuyCables.items = {{"  EHS ", "0.5"}};
    // The second and third columns together give the "LDF5" that the cluster row is expected to
    // hold after Apply.
    editor.lstTxLines.items = {{"", "LDF", "5"}};
  }
  TowerModel& m() { return editor.model(); }
  // Looks the item up by its text, so a test does not depend on its position in the list. A failed
  // ASSERT here leaves this helper only; the calling test runs on with the panel that was shown
  // before.
  void choose(const std::string& item) {
    const auto at = std::find(editor.cbAddApp.begin(), editor.cbAddApp.end(), item);
    ASSERT_NE(at, editor.cbAddApp.end()) << item;
    editor.SelectAddApp(int32_t(at - editor.cbAddApp.begin()));
  }
  // Everything the model holds that Done can add.
  int32_t objects() {
    // Clusters are left out of this sum, so a test that must prove no cluster was made has to
    // count them separately.
    return m().colMaterialTypes.Count() + m().colDiscreteApp.Count() + m().colMicrowave.Count() +
           m().colTxLines.Count() + m().colLadders.Count() + m().colGuyGeometry.Count() + m().colOutrigger.Count();
  }
  // Gives an empty string when nothing was told, so a comparison with an expected message fails
  // normally and back() is not called on an empty list.
  std::string told() const { return prompter.texts().empty() ? std::string() : prompter.texts().back(); }
  // Types the same azimuth and distance into rows 1 to rows. The control arrays are used from
  // index 1, so element 0 stays untouched.
  void guyRows(size_t rows, const char* azimuth, const char* distance) {
    for (size_t r = 1; r <= rows; ++r) {
      editor.txtAttachAzim[r].Text = azimuth;
      editor.txtAttachDist[r].Text = distance;
    }
  }
};

// Each check of Done on its panel: what it tells, and that nothing is made.
TEST(Done, ChecksTellWhatIsMissingAndMakeNothing) {
  // The fill step runs after the panel is chosen, so it changes the defaults that the panel has
  // just set.
  struct Case {
    const char* item;
    std::function<void(Adding&)> fill;
    const char* told;
  };
  // A case with an empty fill shows which check the panel's defaults run into first. For
  // "Transmission Line" that is the missing type, so the default elevations already pass. Material
  // cases depend on the shape option: option 5 asks for thickness and height, option 1 also for
  // width, option 2 also for flange, while option 8 accepts either height or width.
  const Case cases[] = {
      {"Ladder", [](Adding& p) { p.editor.txtTopElev.Text = "0"; }, "Please input Bottom and Top elevations."},
      {"Transmission Line", [](Adding& p) { p.editor.txtTopElev.Text = " 0"; }, "Please input Bottom and Top elevations."},
      {"Transmission Line", [](Adding&) {}, "Please select transmission line type from the list."},
      {"Microwave Antenna", [](Adding& p) { p.editor.txtMicroSize.Text = "0"; }, "Please input Antenna size."},
      {"Microwave Antenna", [](Adding&) {}, "Please select antenna type."},
      {"Antenna", [](Adding&) {}, "Please select antenna from the list."},
      {"Material", [](Adding& p) { p.editor.txtNoElem.Text = "0"; }, "Number of elements has to be more than zero."},
      {"Material", [](Adding&) {}, "Please select material type."},
      {"Material", [](Adding& p) { p.editor.optMatType[5].Value = true; p.editor.txtheight.Text = "3"; },
       "Thickness and Height  have to be specified."},
      {"Material", [](Adding& p) { p.editor.optMatType[1].Value = true; p.editor.txtWeb.Text = "0.25"; },
       "Thickness, Height and Width have to be specified."},
      {"Material", [](Adding& p) { p.editor.optMatType[2].Value = true; p.editor.txtWeb.Text = "0.25"; p.editor.txtWidth.Text = "4"; },
       "Thickness, Flange, Height and Width have to be specified."},
      {"Material", [](Adding& p) { p.editor.optMatType[8].Value = true; }, "Height or Width have to be specified."},
      {"Guys", [](Adding&) {}, "Please input Guy elevation."},
      {"Guys", [](Adding& p) { p.editor.txtGuyElev.Text = "30"; p.editor.optGuyConnct = {PanelOption{}, PanelOption{}, PanelOption{true}}; },
       "Please input Guy Spread."},
      {"Outrigger", [](Adding& p) { p.editor.cmbTRGuyElev.Clear(); }, "Please add Guy cables for an outrigger elevation."},
      {"Outrigger", [](Adding& p) { p.editor.txtOutrConnUpper.Text = "47"; }, "Please input Connection to the Mast elevations."},
      // Five guys at the level chosen.
      {"Outrigger", [](Adding& p) {
         // The level 30 is forced into the list because the panel itself offers just 45.
         // Connections at 32 and 28 are filled in so that the elevation check passes and the count
         // of five guys is what stops Done.
         p.editor.cmbTRGuyElev.Items = {"30"};
         p.editor.cmbTRGuyElev.ListIndex = 0;
         p.editor.txtOutrConnUpper.Text = "32";
         p.editor.txtOutrConnLower.Text = "28";
       },
       "Please check Guy Geometry data.\r\nNumber of guys on this level don't match Outrigger configuration."},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the prompts, fields and selection of one case out of the
    // next.
    Adding p;
    p.choose(c.item);
    c.fill(p);
    // Counted after the fill and directly before Done, so a difference can come from Done alone.
    const int32_t before = p.objects();
    const size_t clusters = size_t(p.m().colTxLinesCluster.Count());
    p.editor.cmdDone_Click();
    EXPECT_EQ(p.told(), c.told) << c.item;
    EXPECT_EQ(p.objects(), before) << c.told;
    EXPECT_EQ(size_t(p.m().colTxLinesCluster.Count()), clusters) << c.told;
    EXPECT_TRUE(p.editor.SelObjects.empty()) << c.told;
  }
}

TEST(Done, ALadderFromBottomToTopJoinsTheSelection) {
  Adding p;
  // One guy is selected beforehand to show that Done appends the new object to the selection and
  // does not replace it. The flag is set on the model object, so reloadSelection has to run to
  // bring it into SelObjects.
  p.m().colGuyGeometry.item(1)->Selected = true;
  p.editor.reloadSelection();
  p.choose("Ladder");
  // Stops here if the rail list is empty, since the material 12 expected below is the panel's
  // default choice from the material table.
  ASSERT_FALSE(p.editor.cmbRailMat.Items.empty());
  p.editor.txtBotElev.Text = "0";
  p.editor.txtTopElev.Text = "10";
  p.editor.txtRungWidth.Text = "18";
  p.editor.txtRungDist.Text = "12";
  // An unticked component is stored as material 0, while rail and safety rail keep the chosen 12.
  p.editor.chkLdrComp[1].Value = false;
  // Emptied just before Done, so lines found at the end prove that Done itself redrew the plan.
  p.views.plan.lines.clear();
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Ladder successfully added.");
  ASSERT_EQ(p.m().colLadders.Count(), 1);
  const clsladderGeometry& ladder = *p.m().colLadders.item(1);
  EXPECT_FLOAT_EQ(ladder.botelev, 0);
  EXPECT_FLOAT_EQ(ladder.TopElev, 10);
  EXPECT_FLOAT_EQ(ladder.rugwidth, 18);
  EXPECT_FLOAT_EQ(ladder.stepdist, 12);
  EXPECT_EQ(ladder.matrail, 12);
  EXPECT_EQ(ladder.matrung, 0);  // rungs unticked
  EXPECT_EQ(ladder.matsafrail, 12);
  EXPECT_TRUE(ladder.Selected);
  EXPECT_EQ(ladder.units, "I");
  ASSERT_EQ(p.editor.SelObjects.size(), 2u);  // the guy stays selected
  // Compares addresses: the selection must share the very object held in the model, as an edit
  // made through a copy would not reach the model.
  EXPECT_EQ(std::get<std::shared_ptr<clsladderGeometry>>(p.editor.SelObjects[1]).get(), &ladder);
  EXPECT_EQ(p.editor.lblSelObjCaption, "2 of 2");
  EXPECT_FALSE(p.views.plan.lines.empty());
}

TEST(Done, AppurtenanceDishAndTheirStrictFields) {
  Adding p;
  p.choose("Discrete Appurtenance");
  p.editor.txtElev.Text = "25";
  p.editor.txtlength.Text = "3";
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Discrete Appurtenance successfully added.");
  ASSERT_EQ(p.m().colDiscreteApp.Count(), 1);
  const clsDiscreteApp& app = *p.m().colDiscreteApp.item(1);
  // The material id is text in an appurtenance, unlike the number a ladder holds.
  EXPECT_EQ(app.MatId, "12");
  EXPECT_TRUE(app.isCenter && app.Selected);
  EXPECT_FLOAT_EQ(app.elevation, 25);
  EXPECT_FLOAT_EQ(app.Length, 3);
  // No entry chosen: the creator's error and nothing added.
  p.editor.cmbDAMaterials.ListIndex = -1;
  p.editor.cmdDone_Click();
  EXPECT_NE(p.told().find("AddNewAppurtenance"), std::string::npos) << p.told();
  EXPECT_EQ(p.m().colDiscreteApp.Count(), 1);

  p.choose("Microwave Antenna");
  // This picture stands for the type "HP", as the finished antenna shows below.
  p.editor.picMacrowave_Click(2);
  p.editor.txtMicroSize.Text = "6";
  // A parser that reads leading digits would take this as 30 and add the antenna. The field has to
  // be numeric as a whole, so Done must fail.
  p.editor.txtElev.Text = "30 ft";  // not a number as a whole
  p.editor.cmdDone_Click();
  EXPECT_NE(p.told().find("AddNewMacrowave"), std::string::npos) << p.told();
  EXPECT_EQ(p.m().colMicrowave.Count(), 0);
  // Only the elevation is corrected before the second attempt, so its success also shows that the
  // failed one left the chosen type and size in the panel.
  p.editor.txtElev.Text = "30";
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Microwave Antenna successfully added.");
  ASSERT_EQ(p.m().colMicrowave.Count(), 1);
  EXPECT_EQ(p.m().colMicrowave.item(1)->AntennaType, "HP");
  EXPECT_FLOAT_EQ(p.m().colMicrowave.item(1)->antennaSize, 6);
  EXPECT_FLOAT_EQ(p.m().colMicrowave.item(1)->elevation, 30);
}

// A material of its shape's sizes, a second equal one reported under the first one's id; the
// "Add New Material" of another panel returns there with the material in its lists.
TEST(Done, NewMaterialsAndTheWayBack) {
  Adding p;
  p.choose("Outrigger");
  // Leaves the Outrigger panel for the Material panel and remembers where to return. Done uses
  // that once and sets PrevAddAppIndex back to -1, so a later material does not jump back again.
  p.editor.cmdNewMat_Click(2);
  ASSERT_EQ(p.editor.cbAddApp[size_t(p.editor.cbAddAppIndex)], "Material");
  p.editor.optMatType[8].Value = true;  // "SR"
  // Height 0 is accepted for this shape because the width is given; one of the two is enough.
  p.editor.txtheight.Text = "0";
  p.editor.txtWidth.Text = "25";
  const int32_t before = p.m().colMaterialTypes.Count();
  p.editor.cmdDone_Click();
  ASSERT_EQ(p.m().colMaterialTypes.Count(), before + 1);
  std::shared_ptr<clsMaterialTypes> made;
  // The new id is not known in advance, so the material is found by its width of 25, a size the
  // fixture's row does not have.
  for (const auto& t : p.m().colMaterialTypes)
    if (t->horizontal == 25) made = t;
  ASSERT_TRUE(made);
  EXPECT_EQ(made->materialname, "SR");
  EXPECT_FLOAT_EQ(made->vertical, 0);
  const std::string id = VB::CStr(made->MatId);
  EXPECT_EQ(p.told(), "New Material #" + id + " successfully added.");
  EXPECT_EQ(p.editor.cbAddApp[size_t(p.editor.cbAddAppIndex)], "Outrigger");
  EXPECT_EQ(p.editor.PrevAddAppIndex, -1);
  const auto& offered = p.editor.cmbOutrMatUpper.Items;
  // rfind with position 0 tests whether the entry starts with the id. The dash is part of the
  // comparison so that an id such as 1 does not match an entry beginning with 12.
  EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [&](const std::string& e) { return e.rfind(id + "-", 0) == 0; }));
  // The same again, from the Material panel itself: nothing added, the same id told, and the
  // panel stays.
  p.choose("Material");
  // The same shape and sizes are entered once more because choosing the panel again may not be
  // relied on to keep them.
  p.editor.optMatType[8].Value = true;
  p.editor.txtheight.Text = "0";
  p.editor.txtWidth.Text = "25";
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.m().colMaterialTypes.Count(), before + 1);
  EXPECT_EQ(p.told(), "New Material #" + id + " successfully added.");
  EXPECT_EQ(p.editor.cbAddApp[size_t(p.editor.cbAddAppIndex)], "Material");
}

// Set at elevation 10 (face width 5) for each connection, in feet and in metres.
TEST(SetGuys, RowsFromTheConnectionAndTheFaceWidth) {
  struct Case {
    const char* units;
    size_t connection;
    const char* spread;
    std::vector<const char*> attach, anchor;
    const char* distance;
  };
  // With face width 5 the first distance is 5 x 0.577 = 2.885, and the metric case is that times
  // 1000. The second connection halves it to 1.4425 and turns the azimuths by 60. The third makes
  // two rows per attachment, with anchors 60 to either side: 60 gives 0 and 120, 300 gives 240 and
  // 360, the last not folded back to 0. Its distance equals the spread 3 divided by the square
  // root of 3. Distances are compared as text, so the number of digits counts too.
  const Case cases[] = {
      {"I", 0, "0", {"0", "120", "240"}, {"0", "120", "240"}, "2.885"},
      {"M", 0, "0", {"0", "120", "240"}, {"0", "120", "240"}, "2885"},
      {"I", 1, "0", {"60", "180", "300"}, {"60", "180", "300"}, "1.4425"},
      {"I", 2, "3", {"60", "60", "180", "180", "300", "300"}, {"0", "120", "120", "240", "240", "360"},
       "1.73205080756888"},
  };
  for (const Case& c : cases) {
    Adding p(c.units);
    p.choose("Guys");
    // Exactly one option is on, as in a real option group; setting one in code is not relied on to
    // clear the others.
    for (size_t k = 0; k < 3; ++k) p.editor.optGuyConnct[k].Value = k == c.connection;
    p.editor.txtGuyElev.Text = "10";
    p.editor.txtGuySpread.Text = c.spread;
    // A marker value that Set must leave alone, checked after the rows.
    p.editor.txtAnchRad[1].Text = "25";
    p.editor.cmdSetGuys_Click();
    for (size_t r = 1; r <= c.attach.size(); ++r) {
      EXPECT_EQ(p.editor.txtAttachAzim[r].Text, c.attach[r - 1]) << c.units << c.connection << r;
      EXPECT_EQ(p.editor.txtAnchAzim[r].Text, c.anchor[r - 1]) << c.units << c.connection << r;
      EXPECT_EQ(p.editor.txtAttachDist[r].Text, c.distance) << c.units << c.connection << r;
    }
    EXPECT_EQ(p.editor.txtAnchRad[1].Text, "25");  // the anchor radii keep their text
    if (c.attach.size() == 3) {
      // Three-guy connections stop at row 3, so row 4 still has its initial "0".
      EXPECT_EQ(p.editor.txtAttachAzim[4].Text, "0");
    }
  }
  // No elevation: nothing set.
  Adding p;
  p.choose("Guys");
  p.editor.cmdSetGuys_Click();
  EXPECT_EQ(p.editor.txtAttachDist[1].Text, "0");
}

TEST(Done, GuysFromTheRowsAndTheOutriggerQuestion) {
  // "Legs" after Set: three guys, the first one's azimuth 0 included.
  Adding p;
  p.choose("Guys");
  // Selects the fixture's single cable entry. Without a selection Done makes no guys, as the last
  // block shows.
  p.editor.lvGuyCablesSelected = 0;
  p.editor.txtGuyElev.Text = "10";
  p.editor.cmdSetGuys_Click();
  const int32_t before = p.m().colGuyGeometry.Count();
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Guy Cables successfully added.");
  ASSERT_EQ(p.m().colGuyGeometry.Count(), before + 3);
  // item() counts from 1, so before + 1 is the first guy made by this Done.
  const clsGuyGeometry& first = *p.m().colGuyGeometry.item(before + 1);
  EXPECT_EQ(first.guytype, "EHS");
  EXPECT_FLOAT_EQ(first.diameter, 0.5f);
  EXPECT_FLOAT_EQ(first.elevation, 10);
  EXPECT_FLOAT_EQ(first.Height, 10);
  // A row with azimuth 0 is still a guy when its distance is filled, here 2.885. Treating azimuth
  // 0 alone as an empty row would lose the first leg.
  EXPECT_FLOAT_EQ(first.attachedazimuth, 0);
  EXPECT_FLOAT_EQ(first.attachedradius, 2.885f);
  EXPECT_FLOAT_EQ(p.m().colGuyGeometry.item(before + 3)->guyazimuth, 240);
  EXPECT_EQ(p.editor.SelObjects.size(), 3u);

  // "Torsion Resistor": six rows read, then the question; Yes shows the Outrigger panel.
  Adding t;
  t.choose("Guys");
  t.editor.lvGuyCablesSelected = 0;
  t.editor.optGuyConnct = {PanelOption{}, PanelOption{}, PanelOption{true}};
  t.editor.txtGuyElev.Text = "45";
  t.editor.txtGuySpread.Text = "3";
  // The rows are typed directly and Set is not pressed, so this checks that Done reads six rows
  // for this connection from the fields as they stand.
  t.guyRows(6, "10", "1");
  // The answer has to be queued before Done, because the question is asked inside that call.
  t.prompter.answerQuestion(PromptAnswer::Yes);
  t.editor.cmdDone_Click();
  EXPECT_EQ(t.m().colGuyGeometry.Count(), 11 + 6);
  EXPECT_EQ(t.prompter.prompts().back().text, "Do you want to add Outrigger on this guy level?");
  EXPECT_EQ(t.editor.cbAddApp[size_t(t.editor.cbAddAppIndex)], "Outrigger");
  EXPECT_TRUE(t.editor.place("frmOutrigger").Visible);

  // Rows of azimuth 0 and distance 0 make no guy; the redraw and the confirmation still run.
  Adding z;
  z.choose("Guys");
  z.editor.lvGuyCablesSelected = 0;
  z.editor.txtGuyElev.Text = "10";
  // Cleared so that lines found afterwards come from this Done, although it adds no guy.
  z.views.profile.lines.clear();
  z.editor.cmdDone_Click();
  EXPECT_EQ(z.m().colGuyGeometry.Count(), 11);
  EXPECT_EQ(z.told(), "New Guy Cables successfully added.");
  EXPECT_FALSE(z.views.profile.lines.empty());

  // No guy type chosen: nothing made, nothing told.
  Adding n;
  n.choose("Guys");
  // Elevation and rows are complete, which leaves the missing cable selection as the reason that
  // nothing happens.
  n.editor.txtGuyElev.Text = "10";
  n.guyRows(3, "10", "1");
  n.editor.cmdDone_Click();
  EXPECT_EQ(n.m().colGuyGeometry.Count(), 11);
  EXPECT_TRUE(n.prompter.prompts().empty());
}

TEST(Done, AnOutriggerAtALevelOfSixGuys) {
  Adding p;
  p.choose("Outrigger");
  // Of the two guy levels, only 45 with its six guys is offered; 30 has five and is left out.
  ASSERT_EQ(p.editor.cmbTRGuyElev.Items, std::vector<std::string>{"45"});
  p.editor.txtOutrConnUpper.Text = "47";
  p.editor.txtOutrConnLower.Text = "43";
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Outrigger successfully added.");
  ASSERT_EQ(p.m().colOutrigger.Count(), 1);
  const clsOutrigger& o = *p.m().colOutrigger.item(1);
  EXPECT_FLOAT_EQ(o.guyelevation, 45);
  EXPECT_FLOAT_EQ(o.upperelevation, 47);
  EXPECT_FLOAT_EQ(o.lowerelevation, 43);
  // No material was chosen in this test, so both ids are the panel's default, the fixture's
  // material 12.
  EXPECT_EQ(o.uppermatID, 12);
  EXPECT_EQ(o.lowermatID, 12);
}

// A line in a new cluster: its id follows the largest (clusters 1 and 3 give 4), and Apply
// writes the line and its cluster.
TEST(Done, ALineInANewClusterIsWrittenWithItsCluster) {
  Adding p;
  // The editor's table host is replaced by one over the fixture's own grid, and the grid is
  // attached to its control, so that Apply has somewhere to write and the rows can be read back.
  Workbook* grid = &p.win.bkGenTbls;
  ScriptedTableHost checks{grid};
  p.win.bkGenTbls.Attach(p.win.bvGenTbls.Handle());
  p.editor.CurrFormTables = &checks;
  p.choose("Transmission Line");
  ASSERT_TRUE(p.editor.place("frmClust").Visible);
  p.editor.lstTxLinesSelected = 0;
  p.editor.txtTopElev.Text = "40";
  p.editor.chkCluster.Value = true;
  // Setting Value in code does not run the handler here, so the click is called by hand after it.
  p.editor.chkCluster_Click();
  p.editor.optClustShp[0].Value = true;
  p.editor.txtRectNormLine.Text = "2";
  p.editor.txtRectNormCC.Text = "1.5";
  p.editor.txtRectTangLine.Text = "3";
  p.editor.txtRectTangCC.Text = "2";
  p.editor.cmdDone_Click();
  EXPECT_EQ(p.told(), "New Transmission Line successfully added.");
  ASSERT_EQ(p.m().colTxLinesCluster.Count(), 3);
  // Checks the key as well as the count: the id 4 must be the key under which the cluster is
  // found.
  EXPECT_EQ(p.m().colTxLinesCluster.keyAt(3), "4");
  ASSERT_EQ(p.m().colTxLines.Count(), 1);
  // A line in a cluster does not carry the cable's name. Its type is "#C" and the cluster id, so 4
  // gives "#C4", and the cable is named in the cluster's row.
  EXPECT_EQ(p.m().colTxLines.item(1)->txtype, "#C4");
  EXPECT_FLOAT_EQ(p.m().colTxLines.item(1)->topelevation, 40);

  p.editor.cmdApplyChanges_Click();
  EXPECT_EQ(p.told(), "All changes are applied.");
  const auto lines = p.rows("TRANSMISSION LINES", 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Txt(lines[0][0]), "#C4");
  const auto clusters = p.rows("TRANSMISSION LINE CLUSTERS", 8);
  ASSERT_EQ(clusters.size(), 3u);
  // Id and cable come first; the last four values are the normal count and spacing, 2 and 1.5,
  // then the tangential ones, 3 and 2. Mixing up the two directions would show here, as the pairs
  // differ.
  EXPECT_EQ(clusters[2], (TestRow{4.0, S("LDF5"), 0.0, 0.0, 2.0, 1.5, 3.0, 2.0}));
}

}  // namespace
