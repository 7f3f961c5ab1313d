/*
 * Checks what a committed edit does to the selected object and to the model behind it: the stored
 * value, the redraw of both views, and the materials, groups, clusters and origin that some rows
 * reach. Most tests put objects in the selection with show(), commit a text under a category key
 * and a caption, then read the object, the grid rows or the recorded prompts. show() has to come
 * before such a commit, because it fills the rows and then empties the views' recorded lines. The
 * rotation and origin tests skip show() and commit to the second grid, pgLocOrigin.
 */
#include "editor_fixture.h"

#include "collection_functions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 3-legged lattice from 0 to 40 in metres with three appurtenances of type 12 ("SR1", one
// element, 1 x 1); the object shown is set by hand and edits go through the grid's commit.
struct Edited : Scene {
  Edited() {
    // Set before any grid is filled, since the captions carry the unit: with "M" the row is called
    // "Length(m)", and the commits below must name it exactly so.
    win.prjUnits = "M";
    // Gives pgLocOrigin its rows, which the rotation and origin tests commit to without calling
    // show().
    editor.fillUpLocOriginPropertyList();
  }
  TowerModel& m() { return editor.model(); }
  PropertyGrid& grid() { return editor.PropertyGrid; }
  // The 1 shows the first object, counted from one. The views are emptied last, so that lines
  // drawn while showing are not taken for the redraw of a later commit.
  void show(std::vector<SelectedObject> objects) {
    editor.SelObjects = std::move(objects);
    editor.showSelectObjProperties(1);
    views.profile.lines.clear();
    views.plan.lines.clear();
  }
  std::shared_ptr<clsDiscreteApp> app(int32_t k) { return m().colDiscreteApp.item(k); }
  // Key and caption are needed together to find a row, since a title such as "Azimuth" occurs
  // under more than one key.
  bool commit(const char* key, const std::string& caption, const std::string& value) {
    return grid().Commit(key, caption, value);
  }
  // Both views must have received lines since they were last emptied; a redraw of one alone does
  // not count.
  bool redrawn() const { return !views.profile.lines.empty() && !views.plan.lines.empty(); }
  // The material list entry of an id, as the "ID" choice offers it.
  std::string entry(int16_t id) {
    // The text before the first dash is read as the id, so "0- N/A" matches 0.
    for (const std::string& e : editor.MaterialList)
      if (VB::Val(e.substr(0, e.find('-'))) == id) return e;
    // An empty text means that the id is not offered, which is how a test sees whether a new type
    // has entered the list.
    return {};
  }
  // The key is the id as text, because types are looked up that way, as in item("12"). The
  // returned pointer is the one given to the model, so a test can see whether the shared type
  // itself was changed.
  std::shared_ptr<clsMaterialTypes> addType(int16_t id, const char* name, float h, float v) {
    auto t = std::make_shared<clsMaterialTypes>();
    t->MatId = id;
    t->materialname = name;
    t->horizontal = h;
    t->vertical = v;
    m().colMaterialTypes.Add(t, VB::CStr(id));
    return t;
  }
};

// Holds copies of the placement values, so an earlier state survives while the appurtenance itself
// is turned.
struct Snapshot {
  float elevation, azimuth, distance, plan;
};
Snapshot Where(const clsDiscreteApp& a) { return {a.elevation, a.azimuth, a.distance, a.hororient()}; }
// Azimuth and plan orientation get ten times the tolerance of elevation and distance. Angles are
// compared as plain numbers, without wrapping at 360, so 359.9999 and 0 would differ.
void ExpectSame(const Snapshot& got, const Snapshot& want, const char* what) {
  EXPECT_NEAR(got.elevation, want.elevation, 1e-4) << what;
  EXPECT_NEAR(got.azimuth, want.azimuth, 1e-3) << what;
  EXPECT_NEAR(got.distance, want.distance, 1e-4) << what;
  EXPECT_NEAR(got.plan, want.plan, 1e-3) << what;
}

}  // namespace

TEST(PropertyEdits, NumbersAreStoredAsTypedInTheCaptionsUnitsAndRedraw) {
  Edited e;
  e.show({e.app(1)});
  ASSERT_TRUE(e.commit("Key3", "Length(m)", "2.75"));
  EXPECT_FLOAT_EQ(e.app(1)->Length, 2.75f);
  EXPECT_TRUE(e.redrawn());
  // A text that does not begin with a number gives 0 without a word.
  e.commit("Key4", "Elevation(m)", "abc");
  EXPECT_FLOAT_EQ(e.app(1)->elevation, 0);
  EXPECT_TRUE(e.prompter.prompts().empty());
  // Only the shown object changes.
  EXPECT_FLOAT_EQ(e.app(2)->Length, 2);
}

TEST(PropertyEdits, EachKindDispatchesOnItsCategoryAndTitle) {
  Edited e;
  // None of these objects is added to the model: being in the selection is enough for an edit to
  // reach them.
  auto ladder = std::make_shared<clsladderGeometry>();
  auto dish = std::make_shared<clsMicrowave>();
  auto guy = std::make_shared<clsGuyGeometry>();
  auto outrigger = std::make_shared<clsOutrigger>();
  auto line = std::make_shared<clsTxLines>();
  struct Case {
    SelectedObject object;
    const char* key;
    const char* caption;
    const char* value;
    std::function<float()> got;
  };
  // Each lambda reads its property when called, after the commit, and flags are turned into float
  // so that one comparison serves all cases. The ladder's two "Elevation(m)" rows differ only by
  // key: Key3 sets the bottom, Key4 the top.
  const Case cases[] = {
      {ladder, "Key2", "Width(mm)", "450", [&] { return ladder->rugwidth; }},
      {ladder, "Key3", "Elevation(m)", "4", [&] { return ladder->botelev; }},
      {ladder, "Key4", "Elevation(m)", "24", [&] { return ladder->TopElev; }},
      {ladder, "Key4", "Azimuth", "60", [&] { return ladder->topazim; }},
      {ladder, "Key5", "Horizontal", "45", [&] { return ladder->orient; }},
      {ladder, "Key9", "Top", "True", [&] { return float(ladder->isTopLocked); }},
      {dish, "Key2", "Size(m)", "1.8", [&] { return dish->antennaSize; }},
      {dish, "Key3", "Azimuth", "200", [&] { return dish->polarazimuth; }},
      {dish, "Key3", "Distance(m)", "2.5", [&] { return dish->polarradius; }},
      {dish, "Key4", "Orientation", "33", [&] { return dish->antennaazim; }},
      {guy, "Key2", "Diameter(mm)", "12.7", [&] { return guy->diameter; }},
      {guy, "Key3", "Distance(mm)", "300", [&] { return guy->attachedradius; }},
      {guy, "Key4", "Distance(m)", "60", [&] { return guy->Radius; }},
      {guy, "Key4", "Height(m)", "-2", [&] { return guy->Height; }},
      {outrigger, "Key2", "Elevation(m)", "30", [&] { return outrigger->guyelevation; }},
      {outrigger, "Key3", "Lower Elevation(m)", "28", [&] { return outrigger->lowerelevation; }},
      {line, "Key2", "C/C Spacing(mm)", "40", [&] { return line->spacing; }},
      {line, "Key5", "Elevation(m)", "35", [&] { return line->topelevation; }},
      {line, "Key6", "Horizontal", "120", [&] { return line->txorientation; }},
      {line, "Key7", "Bottom", "True", [&] { return float(line->isBotLocked); }},
  };
  for (const Case& c : cases) {
    // Showing again for each case empties the views, so the lines of the case before cannot
    // satisfy the redraw check.
    e.show({c.object});
    ASSERT_TRUE(e.commit(c.key, c.caption, c.value)) << c.key << " " << c.caption;
    // Building a std::string makes this compare characters rather than addresses. "True" is
    // expected back as 1 and other texts as their number, so "-2" must give -2.
    EXPECT_FLOAT_EQ(c.got(), c.value == std::string("True") ? 1.0f : float(VB::Val(c.value)))
        << c.key << " " << c.caption;
    EXPECT_TRUE(e.redrawn()) << c.caption;
  }
  // The same title in another category sets another property: the guy's anchor azimuth.
  e.show({guy});
  e.commit("Key4", "Azimuth", "250");
  EXPECT_FLOAT_EQ(guy->guyazimuth, 250);
  EXPECT_FLOAT_EQ(guy->attachedazimuth, 0);
  // Texts are cleaned; every kind takes a comment.
  e.commit("Key2", "Guy Type", "  EHS   1/2 ");
  // Outer blanks go and an inner run shrinks to one: the three blanks between "EHS" and "1/2"
  // become a single one.
  EXPECT_EQ(guy->guytype, "EHS 1/2");
  e.commit("Key1", "Comment", " top  guy ");
  EXPECT_EQ(guy->COMMENT, "top guy");
}

TEST(PropertyEdits, WholeNumbersRoundHalvesToEvenAndAnOverflowStopsBeforeTheRedraw) {
  Edited e;
  auto line = std::make_shared<clsTxLines>();
  // 12.5 goes down to 12 and 13.5 up to 14, each to its even neighbour; rounding halves up would
  // turn the first into 13. 32767 is the largest value an int16_t can hold.
  const std::pair<const char*, int16_t> cases[] = {{"12.5", 12}, {"13.5", 14}, {"2.49", 2}, {"32767", 32767}};
  for (const auto& [typed, stored] : cases) {
    e.show({line});
    e.commit("Key2", "# of Lines", typed);
    EXPECT_EQ(line->numoflines, stored) << typed;
  }
  e.show({line});
  e.commit("Key2", "# of Lines", "70000");
  // 70000 does not fit in 16 bits, so the field keeps the 32767 stored by the last case above.
  EXPECT_EQ(line->numoflines, 32767);
  ASSERT_EQ(e.prompter.texts().size(), 1u);
  EXPECT_NE(e.prompter.texts()[0].find("Overflow"), std::string::npos);
  EXPECT_NE(e.prompter.texts()[0].find("PropertyGrid_ValueChanged"), std::string::npos);
  EXPECT_NE(e.prompter.texts()[0].find("frm3DGraphics"), std::string::npos);
  EXPECT_TRUE(e.views.profile.lines.empty());
  EXPECT_TRUE(e.views.plan.lines.empty());
}

TEST(PropertyEdits, GroupIdRegroupsOnlyWhenItChanges) {
  Edited e;
  // A second appurtenance whose group id was set without regrouping: a regroup would move it.
  e.app(2)->groupid = 5;
  // Kept as a pointer because regrouping takes the object out of colDiscreteApp, after which its
  // index there no longer finds it.
  const auto shown = e.app(1);
  e.show({shown});
  // The id is 0 already, so nothing may be regrouped and the waiting 5 of the second appurtenance
  // has no effect yet.
  e.commit("Key1", "Group ID", "0");
  EXPECT_EQ(e.m().colDiscreteApp.Count(), 3);
  EXPECT_EQ(e.m().colGroupDiscApp.Count(), 0);

  e.commit("Key1", "Group ID", "7");
  EXPECT_EQ(shown->groupid, 7);
  // One regroup serves the whole model: the shown object goes to group 7 and the second one to its
  // waiting group 5, which leaves only the third ungrouped.
  ASSERT_EQ(e.m().colGroupDiscApp.Count(), 2);
  EXPECT_EQ(e.m().colDiscreteApp.Count(), 1);
  // Searches the groups for the object itself and returns the id of the group that holds it, not
  // the object's own groupid, so a changed id without a move would be noticed. 0 means that no
  // group holds it.
  auto groupOf = [&](const std::shared_ptr<clsDiscreteApp>& a) {
    for (const auto& g : e.m().colGroupDiscApp)
      for (const auto& member : *g)
        if (member == a) return int(g->groupid);
    return 0;
  };
  EXPECT_EQ(groupOf(shown), 7);

  e.commit("Key1", "Group ID", "0");
  EXPECT_EQ(groupOf(shown), 0);
  ASSERT_EQ(e.m().colDiscreteApp.Count(), 2);
  // An object that leaves its group is appended, so it now comes after the one that was never
  // grouped.
  EXPECT_EQ(e.m().colDiscreteApp.item(2), shown);
  EXPECT_EQ(e.m().colGroupDiscApp.Count(), 2) << "the emptied group stays";
}

TEST(PropertyEdits, TheIdChoiceSetsTheMaterialAndShowsItsRows) {
  Edited e;
  // The lower-case name lets the Type row be seen to show capitals.
  e.addType(3, "l2x2", 2, 2.5f);
  e.show({e.app(1)});
  e.commit("Key2", "ID", e.entry(3));
  EXPECT_EQ(e.app(1)->MatId, "3");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "ID"), "3");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "Type"), "L2X2");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "Proj. Horizontal"), "2");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "Proj. Vertical"), "2.5");
  EXPECT_EQ(e.grid().Row("Key2", "ID")->choices, e.editor.MaterialList);

  // The front entry is "0- N/A": the object is left with the id "0" and the rows show an empty
  // name and zeros.
  e.commit("Key2", "ID", e.editor.MaterialList.front());
  EXPECT_EQ(e.app(1)->MatId, "0");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "ID"), "0");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "Type"), "");
  for (const char* row : {"Num. of Elements", "Proj. Horizontal", "Proj. Vertical", "Flange", "Web"})
    EXPECT_EQ(e.grid().GetChildValue("Key2", row), "0") << row;
}

TEST(PropertyEdits, ADimensionEditMovesTheObjectToAnEqualOrANewTypeLeavingTheSharedOne) {
  Edited e;
  e.addType(1, "X", 9, 9);  // 1 is taken: the first free id is 2
  e.show({e.app(1)});
  // All three appurtenances refer to this type, so changing it in place would alter the two that
  // were not edited.
  const auto shared = e.m().colMaterialTypes.item("12");
  e.commit("Key2", "Num. of Elements", "2");
  EXPECT_EQ(e.app(1)->MatId, "2");
  EXPECT_EQ(e.grid().GetChildValue("Key2", "ID"), "2");
  ASSERT_TRUE(modCollectionFunc::isItemExist(e.m().colMaterialTypes, "2"));
  EXPECT_EQ(e.m().colMaterialTypes.item("2")->numofelements, 2);
  EXPECT_EQ(shared->numofelements, 1);
  EXPECT_EQ(e.app(2)->MatId, "12");
  EXPECT_FALSE(e.entry(2).empty()) << "the new type is offered";
  // A count that is no whole number in range builds no type: the object keeps its own.
  e.commit("Key2", "Num. of Elements", "70000");
  EXPECT_EQ(e.app(1)->MatId, "2");
  ASSERT_EQ(e.prompter.texts().size(), 1u);
  // This failure is reported under another routine than the overflow of "# of Lines", which names
  // PropertyGrid_ValueChanged.
  EXPECT_NE(e.prompter.texts()[0].find("setMaterialToPropertyGrid"), std::string::npos);
  e.commit("Key2", "Num. of Elements", "2");
  // Back to one element: the equal type 12 again, nothing added.
  const int32_t types = e.m().colMaterialTypes.Count();
  e.commit("Key2", "Num. of Elements", "1");
  EXPECT_EQ(e.app(1)->MatId, "12");
  // The equal count also shows that type 2 stays in the model, although no appurtenance refers to
  // it any more.
  EXPECT_EQ(e.m().colMaterialTypes.Count(), types);
}

TEST(PropertyEdits, ALinesMaterialRowsOtherThanTheIdChangeNothing) {
  Edited e;
  const auto type = e.addType(3, "L2X2", 2, 2);
  auto line = std::make_shared<clsTxLines>();
  // "#" followed by an id marks a section type. The test sets both this text and mtinfo, which
  // holds the type itself.
  line->txtype = "#3";
  line->mtinfo = std::shared_ptr<const clsMaterialTypes>(type);
  e.show({line});
  // The tag tells where the material rows come from: "MAT" a section type, "TXL" a catalogue
  // entry, "CLUST" a cluster.
  ASSERT_EQ(e.grid().Tag, "MAT");
  e.commit("Key3", "Proj. Horizontal", "7");
  EXPECT_FLOAT_EQ(type->horizontal, 2);
  EXPECT_EQ(line->txtype, "#3");
  const int32_t types = e.m().colMaterialTypes.Count();
  e.commit("Key3", "ID", e.entry(12));
  EXPECT_EQ(line->txtype, "#12");
  EXPECT_EQ(e.grid().GetChildValue("Key3", "Type"), "SR1");
  EXPECT_EQ(e.m().colMaterialTypes.Count(), types);
}

TEST(PropertyEdits, ACatalogueEditChangesTheLinesOwnEntryAndAClusterEditEveryLineOfIt) {
  Edited e;
  auto entry = std::make_shared<clsTxLineDB>();
  entry->txname = "LDF4-50A";
  entry->DH = 12;
  auto line = std::make_shared<clsTxLines>();
  line->txtype = "LDF4-50A";
  line->mtinfo = std::shared_ptr<const clsTxLineDB>(entry);
  e.show({line});
  ASSERT_EQ(e.grid().Tag, "TXL");
  e.commit("Key3", "Diam. Horizontal(mm)", "16");
  e.commit("Key3", "Type", " LDF5 ");
  // An edit gives the line another entry, so mtinfo is read only after both commits. std::get
  // throws if it held anything but a catalogue entry.
  const auto& now = *std::get<std::shared_ptr<const clsTxLineDB>>(line->mtinfo);
  EXPECT_FLOAT_EQ(now.DH, 16);
  EXPECT_EQ(now.txname, "LDF5");
  EXPECT_FLOAT_EQ(entry->DH, 12) << "the entry the line was given stays";

  auto cluster = std::make_shared<clsTxLinesCluster>();
  cluster->circnumoflines = 3;
  cluster->mtinfo = std::make_shared<clsTxLineDB>();
  e.m().colTxLinesCluster.Add(cluster, "4");
  auto first = std::make_shared<clsTxLines>(), second = std::make_shared<clsTxLines>();
  // "#C" followed by a key names a cluster, here the one added under "4"; both lines share it.
  first->txtype = second->txtype = "#C4";
  e.m().colTxLines.Add(first);
  e.m().colTxLines.Add(second);
  e.show({first, second});
  ASSERT_EQ(e.grid().Tag, "CLUST");
  e.commit("Key2.1", "# of Lines", "6");
  e.commit("Key2.2", "Tangent. C/C(mm)", "55");
  e.commit("Key3", "Diam. Vertical", "9");
  EXPECT_EQ(cluster->circnumoflines, 6);
  EXPECT_FLOAT_EQ(cluster->recttangcc, 55);
  EXPECT_FLOAT_EQ(cluster->mtinfo->DV, 9);
  EXPECT_EQ(first->numoflines, 1) << "the line's own count is not the cluster's";
  // The cluster is changed in place, unlike the single line's entry above, and that is how both
  // lines get the edit.
  EXPECT_EQ(e.m().colTxLinesCluster.item("4").get(), cluster.get());
}

TEST(PropertyEdits, RotationTurnsTheSelectedAppurtenancesByTheStepFromTheLastAngle) {
  Edited e;
  // Works out the expected placement by applying the turns one after another to a copy, leaving
  // the model's object alone. It starts from the object's present state, so all three snapshots
  // must be taken before the first commit.
  auto turned = [&](std::initializer_list<float> ups) {
    clsDiscreteApp copy = *e.app(3);
    for (float up : ups) copy.rotate(e.m(), {0, 0, 0}, 0, up, 0);
    return Where(copy);
  };
  const Snapshot by90 = turned({90});
  const Snapshot back60 = turned({90, -60});
  const Snapshot further = turned({90, -60, 90});
  auto ladder = std::make_shared<clsladderGeometry>();
  const float ladderTop = ladder->TopElev;
  e.editor.SelObjects = {e.app(3), ladder};
  e.editor.pgLocOrigin.Commit("Key2", "Up", "90");
  ExpectSame(Where(*e.app(3)), by90, "90");
  // The row holds an angle, not a step: going from 90 to 30 turns the object by 30 - 90 = -60.
  e.editor.pgLocOrigin.Commit("Key2", "Up", "30");
  ExpectSame(Where(*e.app(3)), back60, "30 after 90");
  EXPECT_FLOAT_EQ(ladder->TopElev, ladderTop) << "other kinds do not turn";
  // A mouse-up fills the grid again: the row shows 0 and 90 turns by a further 90.
  e.editor.picConvas_MouseUp(1, 1, 0, 0, 0);
  EXPECT_EQ(e.editor.pgLocOrigin.GetChildValue("Key2", "Up"), "0");
  // Selected by hand again, so that the next turn does not depend on what the mouse-up did to the
  // selection.
  e.editor.SelObjects = {e.app(3)};
  e.editor.pgLocOrigin.Commit("Key2", "Up", "90");
  ExpectSame(Where(*e.app(3)), further, "90 after the refill");
}

TEST(PropertyEdits, ANewOriginMovesNoObject) {
  Edited e;
  e.editor.SelObjects = {e.app(1)};
  const Snapshot before = Where(*e.app(1));
  const float markerLeft = e.editor.shpLocOrigin[1].Left;
  e.editor.pgLocOrigin.Commit("Key1", "East", "5");
  e.editor.pgLocOrigin.Commit("Key1", "Up", "12");
  // East is kept in X and Up in Y, so the vertical axis is Y.
  EXPECT_FLOAT_EQ(e.editor.LocalOriginX, 5);
  EXPECT_FLOAT_EQ(e.editor.LocalOriginY, 12);
  ExpectSame(Where(*e.app(1)), before, "origin moved");
  EXPECT_NE(e.editor.shpLocOrigin[1].Left, markerLeft) << "the marker follows the origin";
}
