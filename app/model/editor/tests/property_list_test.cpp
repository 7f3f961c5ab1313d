/*
 * Checks what the property grid shows for a selection: the categories and rows of each kind of
 * object, with their captions, values, choices and formats. Each test builds a Shown, sets up
 * objects by hand, calls show() and reads the rows back by category key and caption. Nothing is
 * committed to a grid here, so filling alone is under test. The grid and its Tag live on between
 * calls of show(), and several tests rely on that to see what a new filling replaces and what it
 * leaves. The last test does the same for the origin grid.
 */
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A 3-legged lattice from 0 to 40 whose selection is set by hand and shown.
struct Shown : Scene {
  explicit Shown(const char* units = "M") {
    // The units must be known before the origin grid and any later rows are filled, as captions
    // are built from them.
    win.prjUnits = units;
    editor.fillUpLocOriginPropertyList();
  }
  PropertyGrid& grid() { return editor.PropertyGrid; }
  TowerModel& m() { return editor.model(); }
  // Replaces the selection and shows its first object, as the count starts at one.
  void show(std::vector<SelectedObject> objects) {
    editor.SelObjects = std::move(objects);
    editor.showSelectObjProperties(1);
  }
  // Keeps the grid's order, so comparing with a full list checks the order of the rows and that
  // there are no extra ones, not just that a caption exists.
  std::vector<std::string> captions(const std::string& key) {
    std::vector<std::string> out;
    for (const PropertyRow* row : grid().RowsOf(key)) out.push_back(row->caption);
    return out;
  }
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const PropertyCategory& c : grid().Categories()) out.push_back(c.key);
    return out;
  }
};

// The vertical diameter comes before the horizontal one: Catalogue("LDF5", 28, 30) shows 28 in
// "Diam. Vertical".
std::shared_ptr<clsTxLineDB> Catalogue(const char* name, float dv, float dh) {
  auto entry = std::make_shared<clsTxLineDB>();
  entry->txname = name;
  entry->DV = dv;
  entry->DH = dh;
  return entry;
}

}  // namespace

TEST(PropertyList, UnitCaptionsFollowTheProjectUnits) {
  // units, discrete length, ladder width and step, guy attachment elevation and distance, guy diameter
  const std::tuple<const char*, const char*, const char*, const char*, const char*, const char*, const char*>
      cases[] = {
          {"M", "Length(m)", "Width(mm)", "Step(mm)", "Elevation(m)", "Distance(mm)", "Diameter(mm)"},
          {"I", "Length(ft)", "Width(in)", "Step(in)", "Elevation(ft)", "Distance(ft)", "Diameter(in)"},
      };
  for (const auto& [units, length, width, step, elevation, distance, diameter] : cases) {
    // A new fixture for each unit system, since the units are given when it is built.
    Shown s(units);
    auto app = std::make_shared<clsDiscreteApp>();
    app->Length = 2.5f;
    s.show({app});
    EXPECT_EQ(s.captions("Key3"), std::vector<std::string>{length});
    // The value is "2.5" under both "Length(m)" and "Length(ft)": the units change the caption,
    // while the stored number is shown unconverted.
    EXPECT_EQ(s.grid().GetChildValue("Key3", length), "2.5");
    s.show({std::make_shared<clsladderGeometry>()});
    EXPECT_EQ(s.captions("Key2"), (std::vector<std::string>{width, step}));
    auto guy = std::make_shared<clsGuyGeometry>();
    guy->attachedradius = 350;
    s.show({guy});
    // The attachment distance goes from mm to ft, whereas the ladder's width goes from mm to in,
    // so the caption of one length cannot be inferred from that of another.
    EXPECT_EQ(s.captions("Key3"), (std::vector<std::string>{elevation, distance, "Azimuth"}));
    EXPECT_EQ(s.grid().GetChildValue("Key3", distance), "350");
    EXPECT_EQ(s.captions("Key2")[1], diameter);
  }
}

TEST(PropertyList, OffsetRowsOfferTheAzimuthsOfTheLegCount) {
  for (const int16_t legs : {3, 4}) {
    Shown s;
    // Every section gets the same count, so the result does not depend on which section the editor
    // reads it from.
    for (const auto& section : s.m().colMastGeometry) section->numoflegs = legs;
    auto dish = std::make_shared<clsMicrowave>();
    // With this flag the location is given by face and leg offsets, which is why the rows below
    // list two azimuths, each with its offset.
    dish->isByOffset = true;
    dish->elevation = 20;
    dish->faceazim = 45;  // not a face azimuth: still shown
    dish->legazim = 120;
    dish->faceoffset = -1.5f;
    s.show({dish});
    EXPECT_EQ(s.captions("Key3"), (std::vector<std::string>{"Elevation(m)", "Face Azimuth", "Face Offset(m)",
                                                              "Leg Azimuth", "Leg Offset(m)"}));
    const PropertyRow* face = s.grid().Row("Key3", "Face Azimuth");
    const PropertyRow* leg = s.grid().Row("Key3", "Leg Azimuth");
    // Both pointers are used below, so a missing row has to end the test here.
    ASSERT_TRUE(face && leg);
    EXPECT_EQ(face->kind, PropertyKind::Choice);
    // Legs stand 360 / count apart and a face azimuth lies midway between two legs: with four legs
    // 45 and 135 give 90, with three 0 and 120 give 60.
    if (legs == 4) {
      EXPECT_EQ(face->choices, (std::vector<std::string>{"0", "90", "180", "270"}));
      EXPECT_EQ(leg->choices, (std::vector<std::string>{"45", "135", "225", "315"}));
    } else {
      EXPECT_EQ(face->choices, (std::vector<std::string>{"60", "180", "300"}));
      EXPECT_EQ(leg->choices, (std::vector<std::string>{"0", "120", "240"}));
    }
    // 45 is in neither list of face azimuths, yet it is shown as stored and not moved to the
    // nearest choice.
    EXPECT_EQ(face->value, "45");
    // 120 is one of the choices for three legs but not for four; the row shows it in both cases.
    EXPECT_EQ(leg->value, "120");
    // An offset may lie on either side, so its row has the signed kind and -1.5 keeps its sign.
    EXPECT_EQ(s.grid().Row("Key3", "Face Offset(m)")->kind, PropertyKind::SignedNumber);
    EXPECT_EQ(s.grid().GetChildValue("Key3", "Face Offset(m)"), "-1.5");
  }
}

TEST(PropertyList, ClusteredLineShowsTheClusterAndNoSpacing) {
  Shown s;
  auto cluster = std::make_shared<clsTxLinesCluster>();
  cluster->circnumoflines = 6;
  cluster->circradius = 120;
  cluster->rectnormcc = 40;
  cluster->mtinfo = Catalogue("LDF5", 28, 30);
  s.m().colTxLinesCluster.Add(cluster, "7");
  auto line = std::make_shared<clsTxLines>();
  // The text after "#C" is the key under which the cluster was added, here "7".
  line->txtype = "#C7";
  s.show({line});
  // A clustered line has Key2.1 and Key2.2 in the place of the single Key2, so code that looks up
  // rows by key must allow for both layouts.
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"Key1", "Key2.1", "Key2.2", "Key3", "Key4", "Key5", "Key6", "Key7"}));
  EXPECT_FALSE(s.grid().Categories()[1].expanded);
  EXPECT_FALSE(s.grid().Categories()[2].expanded);
  EXPECT_EQ(s.grid().Tag, "CLUST");
  EXPECT_EQ(s.grid().GetChildValue("Key2.1", "# of Lines"), "6");
  EXPECT_EQ(s.grid().GetChildValue("Key2.1", "Radius(mm)"), "120");
  EXPECT_EQ(s.captions("Key2.2"),
            (std::vector<std::string>{"Norm. # of Lines", "Norm. C/C(mm)", "Tangent. # of Lines", "Tangent. C/C(mm)"}));
  // Only the horizontal diameter has a unit in its caption; a row is found by its exact text, so
  // the vertical one must be asked for without it.
  EXPECT_EQ(s.captions("Key3"), (std::vector<std::string>{"Type", "Diam. Vertical", "Diam. Horizontal(mm)"}));
  EXPECT_EQ(s.grid().GetChildValue("Key3", "Type"), "LDF5");
  EXPECT_EQ(s.grid().GetChildValue("Key3", "Diam. Vertical"), "28");
  EXPECT_EQ(s.grid().GetChildValue("Key7", "Bottom"), "False");

  // A cluster the model does not hold: the categories stay, empty.
  line->txtype = "#C9";
  // The tag still reads "CLUST" from the first showing. Changing it makes the last check prove
  // that it is set even when the cluster is not found.
  s.grid().Tag = "TXL";
  s.show({line});
  EXPECT_EQ(s.keys()[1], "Key2.1");
  EXPECT_TRUE(s.grid().RowsOf("Key2.1").empty());
  EXPECT_TRUE(s.grid().RowsOf("Key2.2").empty());
  EXPECT_TRUE(s.grid().RowsOf("Key3").empty());
  EXPECT_EQ(s.grid().Tag, "CLUST");
}

TEST(PropertyList, LineMaterialFromItsCatalogueEntryOrItsSectionType) {
  Shown s;
  auto line = std::make_shared<clsTxLines>();
  line->txtype = "LDF4";
  line->numoflines = 3;
  line->mtinfo = std::shared_ptr<const clsTxLineDB>(Catalogue("LDF4", 16, 17));
  s.show({line});
  EXPECT_EQ(s.grid().Tag, "TXL");
  EXPECT_EQ(s.grid().GetChildValue("Key2", "# of Lines"), "3");
  EXPECT_EQ(s.grid().GetChildValue("Key3", "Diam. Horizontal(mm)"), "17");

  // A number finds a type by its position and a text by its key, so this takes the first type
  // whatever its id is; the id is read from it on the next line.
  const std::shared_ptr<clsMaterialTypes> section = s.m().colMaterialTypes.item(1);
  const std::string id = VB::CStr(section->MatId);
  line->txtype = "#" + id;
  line->mtinfo = std::shared_ptr<const clsMaterialTypes>(section);
  s.show({line});
  EXPECT_EQ(s.grid().Tag, "MAT");
  EXPECT_EQ(s.captions("Key3"), (std::vector<std::string>{"ID", "Type", "Num. of Elements", "Proj. Horizontal",
                                                            "Proj. Vertical", "Web", "Flange"}));
  EXPECT_EQ(s.grid().GetChildValue("Key3", "ID"), id);
  EXPECT_EQ(s.grid().GetChildValue("Key3", "Type"), section->materialname);
  EXPECT_EQ(s.grid().Row("Key3", "Type")->inputMode, kUpperCaseInput);

  // Other kinds leave the tag alone; a line of no known type leaves Material empty.
  s.show({std::make_shared<clsladderGeometry>()});
  EXPECT_EQ(s.grid().Tag, "MAT");
  line->txtype = "ODD";
  // Takes away the section type of the step before; otherwise the line would still carry a known
  // material.
  line->mtinfo = {};
  s.show({line});
  EXPECT_EQ(s.grid().Tag, "MAT");
  EXPECT_TRUE(s.grid().RowsOf("Key3").empty());
}

// An id of no type, and the 0 of an empty part, show a default section under the id 0 and leave
// the model's types as they were: only an edit of the rows gives the object a material.
TEST(PropertyList, AMaterialIdOfNoTypeShowsADefaultAndAddsNone) {
  Shown s;
  // Counted before anything is shown, so that a type added merely by showing an object would be
  // noticed.
  const int32_t before = s.m().colMaterialTypes.Count();
  auto app = std::make_shared<clsDiscreteApp>();
  app->MatId = "57";
  auto ladder = std::make_shared<clsladderGeometry>();
  // Only the rails get a real type. The ladder's other two materials stay at 0 and serve as the
  // cases for Key7 and Key8.
  ladder->matrail = s.m().colMaterialTypes.item(1)->MatId;
  // A newly built type supplies the expected values, so the test need not repeat the defaults.
  const clsMaterialTypes fresh;
  struct Case {
    SelectedObject object;
    const char* key;
  };
  for (const Case& c : {Case{app, "Key2"}, Case{ladder, "Key8"}, Case{ladder, "Key7"}}) {
    s.show({c.object});
    EXPECT_EQ(s.m().colMaterialTypes.Count(), before) << c.key;
    EXPECT_EQ(s.grid().GetChildValue(c.key, "ID"), "0") << c.key;
    EXPECT_EQ(s.grid().GetChildValue(c.key, "Type"), fresh.materialname) << c.key;
    EXPECT_EQ(s.grid().GetChildValue(c.key, "Proj. Vertical"), VB::CStr(fresh.vertical)) << c.key;
    const PropertyRow* id = s.grid().Row(c.key, "ID");
    // The list holds one entry for each type of the model and "0- N/A" in front of them.
    ASSERT_EQ(id->choices.size(), size_t(before + 1)) << c.key;
    EXPECT_EQ(id->choices.front(), "0- N/A");
    EXPECT_EQ(id->format, "ID");
  }
  // The row showed the id 0, but the object keeps its "57": showing does not write back.
  EXPECT_EQ(app->MatId, "57");
  EXPECT_EQ(ladder->matsafrail, 0);
  // The stored type of the rails is shown under its own id.
  EXPECT_EQ(s.grid().GetChildValue("Key6", "ID"), VB::CStr(ladder->matrail));
}

TEST(PropertyList, EachKindShowsItsCategoriesInOrder) {
  Shown s;
  s.show({std::make_shared<clsladderGeometry>()});
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9"}));
  // Categories() counts from zero, so index 7 is Key8, and the indexes 5 and 8 below are Key6 and
  // Key9.
  EXPECT_EQ(s.grid().Categories()[7].title, "Material Safety Rail");
  EXPECT_FALSE(s.grid().Categories()[5].expanded);
  EXPECT_TRUE(s.grid().Categories()[8].expanded);
  EXPECT_EQ(s.grid().Categories()[2].description, "in respect to tower north");
  EXPECT_FALSE(s.grid().HelpVisible);

  auto outrigger = std::make_shared<clsOutrigger>();
  outrigger->guyelevation = 31;
  s.show({outrigger});
  EXPECT_EQ(s.grid().GetChildValue("Key1", "Apprt. Type"), "Outrigger");
  EXPECT_EQ(s.grid().GetChildValue("Key2", "Elevation(m)"), "31");
  EXPECT_EQ(s.captions("Key5").size(), 7u);

  auto app = std::make_shared<clsDiscreteApp>();
  app->vertorient = -30;
  s.show({app});
  EXPECT_EQ(s.captions("Key1"), (std::vector<std::string>{"Apprt. Type", "Group ID", "Comment"}));
  EXPECT_EQ(s.grid().Row("Key1", "Comment")->format, "MX:80");
  EXPECT_EQ(s.grid().Row("Key5", "Vertical")->format, "-90:90");
  // The sign is kept, and -30 lies within the -90 to 90 of the row's format.
  EXPECT_EQ(s.grid().GetChildValue("Key5", "Vertical"), "-30");
  EXPECT_EQ(s.captions("Key4"), (std::vector<std::string>{"Elevation(m)", "Distance(m)", "Azimuth"}));
}

TEST(PropertyList, StepsRefillForTheShownObjectAndAnEmptySelectionClears) {
  Shown s;
  auto a = std::make_shared<clsMicrowave>(), b = std::make_shared<clsMicrowave>();
  a->AntennaType = "HP";
  b->AntennaType = "PAR";
  // The two dishes differ only in their type text, so the Type row tells which one is shown; the
  // guy at the end makes the step change the kind as well.
  s.show({a, b, std::make_shared<clsGuyGeometry>()});
  EXPECT_EQ(s.grid().GetChildValue("Key2", "Type"), "HP");
  s.editor.btnNextObj_Click();
  EXPECT_EQ(s.grid().GetChildValue("Key2", "Type"), "PAR");
  s.editor.btnNextObj_Click();
  EXPECT_EQ(s.grid().GetChildValue("Key1", "Apprt. Type"), "Guy Cable");
  s.editor.SelObjects.clear();
  // Clearing is the work of this call. Filling directly, as done further down, returns without
  // touching the categories.
  s.editor.showSelectObjProperties(0);
  EXPECT_TRUE(s.grid().Categories().empty());
  // Filling with nothing selected leaves the grid as it is.
  s.grid().AddCategory("Key1", "General", "");
  s.editor.fillUpPropertyList();
  EXPECT_EQ(s.grid().Categories().size(), 1u);
}

TEST(PropertyList, OriginGridShowsTheOriginAndResetsTheRotations) {
  Shown s;
  EXPECT_TRUE(s.editor.pgLocOrigin.Visible);
  s.editor.LocalOriginX = -3.5f;
  s.editor.LocalOriginY = 2;
  s.editor.LocalOriginZ = -7;
  // Angles left over from earlier turns, given so that the reset to zero can be seen.
  s.editor.LocalRotX = 15;
  s.editor.LocalRotZ = -40;
  s.editor.fillUpLocOriginPropertyList();
  const PropertyGrid& g = s.editor.pgLocOrigin;
  // North is kept in Z, East in X and Up in Y, so the rows do not follow the order of the fields.
  EXPECT_EQ(g.GetChildValue("Key1", "North"), "-7");
  EXPECT_EQ(g.GetChildValue("Key1", "East"), "-3.5");
  EXPECT_EQ(g.GetChildValue("Key1", "Up"), "2");
  EXPECT_EQ(g.Row("Key1", "North")->kind, PropertyKind::Number);
  for (const char* axis : {"North", "East", "Up"}) {
    EXPECT_EQ(g.GetChildValue("Key2", axis), "0");
    EXPECT_EQ(g.Row("Key2", axis)->kind, PropertyKind::Angle);
  }
  // The stored angles have to return to zero together with the rows. A typed angle turns by its
  // difference from the last one, so with a leftover 15 a typed 30 would turn by only 15.
  EXPECT_EQ(s.editor.LocalRotX, 0);
  EXPECT_EQ(s.editor.LocalRotY, 0);
  EXPECT_EQ(s.editor.LocalRotZ, 0);
}
