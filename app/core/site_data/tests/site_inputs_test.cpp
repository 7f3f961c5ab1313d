/*
 * Drives SiteInputs through its choices and handlers and checks the lists, boxes and flags left
 * behind. The fixture writes a small county file and country list to a temporary folder and hands
 * the inputs its own unit list, standard, flags, prompter and notes window, so a test changes the
 * surroundings by setting a fixture member. Tests that need filled lists call load() first. Select
 * and SetValue run the matching handler, while assigning ListIndex does not, which is why some
 * tests call the handler themselves.
 */
#include "site_inputs.h"

#include <gtest/gtest.h>

#include "county_record_bytes.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

namespace {

// Keeps each path and caption instead of opening a window, so a test can check what would have
// been shown.
struct RecordingNotesWindow : CountyNotesWindow {
  std::vector<std::pair<std::string, std::string>> shown;
  void ShowCountyNotes(const std::string& path, const std::string& caption) override { shown.emplace_back(path, caption); }
};

// Takes the texts in box order, which is also the order of the nine numbers in each county record,
// so one comparison covers them all.
std::vector<std::string> boxTexts(const SiteInputs& site) {
  std::vector<std::string> texts;
  for (const ControlState& box : site.SiteValueBoxes) texts.push_back(box.Text);
  return texts;
}

// A program folder with two states, and the dialog's controls the inputs read.
class SiteInputsTest : public ::testing::Test {
protected:
  // The constructor only writes the files and sets the units to Imperial; the inputs read nothing
  // until a test asks, so a test may still replace or remove a file.
  SiteInputsTest() {
    // A value of -1 marks a missing number and is shown as an empty box. The notes argument holds
    // one digit per note: "13" appears as "1,3".
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "13") +
                                CountyRecordBytes("AK", "ANCHORAGE", {85, 95, -1, 35, 0.25f, 0.75f, 48, 0.1f, 0.2f}, "2") +
                                CountyRecordBytes("GA", "APPLING", {110, 120, 40, 50, 0, 0.25f, 5, 0.3f, 0.4f}, ""));
    // Deliberately out of alphabetical order, because the inputs are expected to sort: Canada ends
    // up at position 1 and United States at position 2, the positions the tests select.
    dir.write("Country.lst", "Zimbabwe\nUnited States\nAustralia\nCanada\n");
    cbUnits.Items = {"Imperial", "Metric"};
    cbUnits.ListIndex = 0;
  }

  // Loading the topographic categories leaves nothing selected, so the final Select is needed to
  // pick the first one; it also runs the click handler, which closes the crest boxes and clears
  // run flags. Tests about flags therefore set them after load().
  void load() {
    site.LoadCountryList();
    site.FillStateList();
    site.LoadTopoCateg(2);
    site.cmbtopoCat222H.Select(0);
  }

  // Members are initialised in the order declared, so site has to stay last: its initialiser uses
  // the folder's path and binds to the controls, flags, prompter and notes window above it.
  ladrix_test::TempDir dir;
  DropDownList cbUnits;
  ControlState txtStandard;
  TrackFlags flags;
  ScriptedPrompter prompter;
  RecordingNotesWindow notes;
  SiteInputs site{platform::FromPath(dir.path()) + "/", cbUnits, txtStandard, flags, prompter, notes};
};

TEST_F(SiteInputsTest, LoadShowsTheFirstCountyOfTheUsa) {
  load();
  EXPECT_EQ(site.cbCountry.Items, (std::vector<std::string>{"Australia", "Canada", "United States", "Zimbabwe"}));
  EXPECT_EQ(site.cbCountry.Text(), "United States");
  EXPECT_EQ(site.UsaCountryName, "United States");
  EXPECT_FALSE(site.chbOutsideUSA.Value);
  EXPECT_EQ(site.cbState.Items, (std::vector<std::string>{"AK", "GA"}));
  EXPECT_EQ(site.cbCounty.Items, (std::vector<std::string>{"ALEUTIANS EAST", "ANCHORAGE"}));
  // The record's two trailing -1 values come out as empty texts, not as "-1".
  EXPECT_EQ(boxTexts(site), (std::vector<std::string>{"90", "100", "30", "40", "0.5", "1", "60", "", ""}));
  EXPECT_EQ(site.txtNotes.Text, "1,3");
  EXPECT_TRUE(site.SiteValueBoxes[kVMin].Locked);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(SiteInputsTest, CountyAndStateChoicesRefillEveryBox) {
  load();
  // Set beforehand so that the choice of a county can be seen to clear it.
  flags.NotImporWasSaved = true;
  site.cbCounty.Select(1);
  EXPECT_EQ(boxTexts(site), (std::vector<std::string>{"85", "95", "", "35", "0.25", "0.75", "48", "0.1", "0.2"}));
  EXPECT_EQ(site.txtNotes.Text, "2");
  EXPECT_FALSE(flags.NotImporWasSaved);
  // A new state refills the county list and moves to its first county, so the boxes change without
  // a county being chosen.
  site.cbState.Select(1);
  EXPECT_EQ(site.cbCounty.Items, (std::vector<std::string>{"APPLING"}));
  EXPECT_EQ(boxTexts(site), (std::vector<std::string>{"110", "120", "40", "50", "0", "0.25", "5", "0.3", "0.4"}));
  EXPECT_EQ(site.txtNotes.Text, "");
}

TEST_F(SiteInputsTest, MetricShowsConvertedValues) {
  load();
  // Assigning the position runs no handler, so the boxes keep their Imperial texts until they are
  // filled again by the next call.
  cbUnits.ListIndex = 1;
  site.FillCountySiteValues();
  // The speed 90 times 0.44704 gives 40.2336, and the length 1 becomes 25.3807.
  EXPECT_EQ(site.SiteValueBoxes[kVMin].Text, "40.2336");
  EXPECT_EQ(site.SiteValueBoxes[kTiMax].Text, "25.3807");
  EXPECT_EQ(site.SiteValueBoxes[kSsMin].Text, "");  // -1 stays missing
  EXPECT_EQ(site.SiteValueBoxes[kSsMax].Text, "");
}

TEST_F(SiteInputsTest, CountyNotInTheFileEmptiesTheBoxes) {
  load();
  // Adds a third entry with no record behind it. Selecting it must empty all nine boxes and the
  // notes rather than leave the previous county's values on show.
  site.cbCounty.Items.push_back("NOT IN FILE");
  site.cbCounty.Select(2);
  EXPECT_EQ(boxTexts(site), std::vector<std::string>(9, ""));
  EXPECT_EQ(site.txtNotes.Text, "");
}

// Checking the box frees the values for typing but keeps the county's numbers as a starting point,
// while the state, county and notes controls are shut off. Unchecking must undo each of these,
// including what the user typed.
TEST_F(SiteInputsTest, OutsideUsaKeepsValuesEditableAndClearingRestoresTheCounty) {
  load();
  site.chbOutsideUSA.SetValue(true);
  EXPECT_EQ(boxTexts(site), (std::vector<std::string>{"90", "100", "30", "40", "0.5", "1", "60", "", ""}));
  EXPECT_FALSE(site.SiteValueBoxes[kVMax].Locked);
  EXPECT_EQ(site.SiteValueBoxes[kVMax].BackColor, SystemColour::Window);
  EXPECT_FALSE(site.cbState.Enabled);
  EXPECT_EQ(site.cbCounty.BackColor, SystemColour::ButtonFace);
  EXPECT_FALSE(site.lState.Enabled);
  EXPECT_EQ(site.txtNotes.Text, "");
  EXPECT_FALSE(site.txtNotes.Enabled);
  EXPECT_FALSE(site.btnNotes.Enabled);
  // With the USA no longer valid, the selection moves to another country, here the first in the
  // sorted list.
  EXPECT_EQ(site.cbCountry.Text(), "Australia");
  EXPECT_TRUE(site.chbOutsideUSA.Value);

  site.SiteValueBoxes[kVMax].Text = "130";  // typed by the user
  site.chbOutsideUSA.SetValue(false);
  // The typed 130 is dropped, since the value comes from the county record again.
  EXPECT_EQ(site.SiteValueBoxes[kVMax].Text, "100");
  EXPECT_EQ(site.txtNotes.Text, "1,3");
  EXPECT_TRUE(site.txtNotes.Enabled);
  // The notes are enabled again yet stay locked: they can be read but not edited.
  EXPECT_TRUE(site.txtNotes.Locked);
  EXPECT_TRUE(site.SiteValueBoxes[kVMax].Locked);
  EXPECT_EQ(site.SiteValueBoxes[kVMax].BackColor, SystemColour::ButtonFace);
  EXPECT_TRUE(site.cbState.Enabled);
  EXPECT_TRUE(site.btnNotes.Enabled);
  EXPECT_EQ(site.cbCountry.Text(), "United States");
}

TEST_F(SiteInputsTest, CountryChoiceSetsTheOutsideUsaBox) {
  load();
  flags.NotImporWasSaved = true;
  // Checking the box by hand moves the country to Australia, so this guards against that default
  // overwriting a country the user picked.
  site.cbCountry.Select(1);  // Canada: the box is checked and the chosen country stays
  EXPECT_TRUE(site.chbOutsideUSA.Value);
  EXPECT_EQ(site.cbCountry.Text(), "Canada");
  EXPECT_FALSE(flags.NotImporWasSaved);
  site.SiteValueBoxes[kVMin].Text = "77";
  site.cbCountry.Select(2);  // the USA entry brings the county values back
  EXPECT_FALSE(site.chbOutsideUSA.Value);
  EXPECT_EQ(site.SiteValueBoxes[kVMin].Text, "90");
}

// Neither line counts as the USA, so there is no entry to preselect. The outside-USA box must stay
// unchecked all the same, as no country was chosen.
TEST_F(SiteInputsTest, CountryListWithoutUsaSelectsNothing) {
  dir.write("Country.lst", "Canada\nMexico\n");
  site.LoadCountryList();
  EXPECT_EQ(site.cbCountry.ListIndex, -1);
  EXPECT_EQ(site.UsaCountryName, "");
  EXPECT_FALSE(site.chbOutsideUSA.Value);
}

// Missing files must not throw. The two loads together tell the user exactly once, and filling the
// values without a selected county still gives nine empty boxes.
TEST_F(SiteInputsTest, MissingFilesLeaveTheListsEmpty) {
  std::filesystem::remove(dir.file("County.txt"));
  std::filesystem::remove(dir.file("Country.lst"));
  site.LoadCountryList();
  site.FillStateList();
  EXPECT_TRUE(site.cbCountry.Items.empty());
  EXPECT_TRUE(site.cbState.Items.empty());
  EXPECT_TRUE(site.cbCounty.Items.empty());
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"File not found"}));
  site.FillCountySiteValues();
  EXPECT_EQ(boxTexts(site), std::vector<std::string>(9, ""));
}

// Needs no load(): the document's path is built from the program folder alone.
TEST_F(SiteInputsTest, SeeNotesOpensTheNotesDocument) {
  site.btnNotes_Click();
  ASSERT_EQ(notes.shown.size(), 1u);
  EXPECT_EQ(notes.shown[0].first, platform::FromPath(dir.path() / "CountyNotes.rtf"));
  EXPECT_EQ(notes.shown[0].second, "Notes");
}

TEST_F(SiteInputsTest, TopographicMethodsAndCategories) {
  load();
  EXPECT_EQ(site.cmbtopoCat222H.Items.size(), 6u);
  EXPECT_EQ(site.cmbtopoCat222H.Items[0], "1 - No Abrupt Changes ");

  // Methods are numbered from 1 while the option array starts at 0, so method 2 is
  // optTopoMethod[1]. It preselects position 2, the hill, which opens all three boxes and both
  // wind directions.
  site.optTopoMethod_Click(2);
  EXPECT_TRUE(site.optTopoMethod[1].Value);
  EXPECT_FALSE(site.optTopoMethod[0].Value);
  EXPECT_EQ(site.cmbtopoCat222H.Text(), "3 - Hill");
  EXPECT_TRUE(site.txtTopoH.Enabled && site.txtTopoL.Enabled && site.txtTopoX.Enabled);
  EXPECT_TRUE(site.optWindDirect[0].Enabled && site.optWindDirect[1].Enabled);

  // A height entered earlier must not survive a return to the first category, so the text is
  // expected back at "0" as well as the box closed.
  site.txtTopoH.Text = "40";
  site.cmbtopoCat222H.Select(0);
  for (const ControlState* box : {&site.txtTopoH, &site.txtTopoL, &site.txtTopoX}) {
    EXPECT_EQ(box->Text, "0");
    EXPECT_FALSE(box->Enabled);
    EXPECT_EQ(box->BackColor, SystemColour::ButtonFace);
  }
  EXPECT_FALSE(site.optWindDirect[1].Enabled);
  site.cmbtopoCat222H.Select(1);  // escarpment
  EXPECT_TRUE(site.txtTopoH.Enabled && site.txtTopoL.Enabled && site.txtTopoX.Enabled);
  EXPECT_TRUE(site.optWindDirect[0].Enabled);

  site.optTopoMethod_Click(1);
  EXPECT_EQ(site.cmbtopoCat222H.Items,
            (std::vector<std::string>{"1 - No Abrupt Changes ", "2 - Escarpment", "3 - Hill", "4 - Ridge"}));
  EXPECT_EQ(site.cmbtopoCat222H.ListIndex, 0);
  EXPECT_TRUE(site.frmTopoParam.Enabled);
  EXPECT_FALSE(site.optWindDirect[0].Enabled);
  site.cmbtopoCat222H.Select(3);  // Method 1 opens H only
  EXPECT_TRUE(site.txtTopoH.Enabled);
  EXPECT_FALSE(site.txtTopoL.Enabled);

  // Method 3 takes no parameters, so the whole frame is disabled and the category falls back to
  // the first.
  site.optTopoMethod_Click(3);
  EXPECT_FALSE(site.frmTopoParam.Enabled);
  EXPECT_EQ(site.cmbtopoCat222H.ListIndex, 0);

  // Refilling alone drops the selection; only a later Select sets one.
  site.LoadTopoCateg(2);
  EXPECT_EQ(site.cmbtopoCat222H.ListIndex, -1);
  // Method 4 is outside 1 to 3 and is ignored, so the six entries from the call before remain.
  site.LoadTopoCateg(4);
  EXPECT_EQ(site.cmbtopoCat222H.Items.size(), 6u);
}

// Starts with every listed flag true, so the comparison shows both which are cleared and that the
// first and sixth are left alone.
TEST_F(SiteInputsTest, CategoryChoicesClearTheRunFlags) {
  load();
  const TrackFlags all{true, true, true, true, true, true, true};
  flags = all;
  site.cmbtopoCat222H.Select(1);
  EXPECT_EQ(flags, (TrackFlags{true, false, false, false, false, true, false}));
  flags = all;
  site.cbTopoCateg.Items = {"1 - No Abrupt Changes ", "2 - Escarpment", "3 - Hill", "4 - Ridge",
                            "5 - Site Specific Investigation"};
  site.cbTopoCateg.Select(2);
  EXPECT_TRUE(site.txtH.Enabled);
  EXPECT_EQ(site.txtH.BackColor, SystemColour::Window);
  EXPECT_EQ(flags, (TrackFlags{true, false, false, false, false, true, false}));
  // Position 4 is category 5, outside the 2 to 4 that take a crest height. The position is
  // assigned directly so that only the drop handler runs.
  site.cbTopoCateg.ListIndex = 4;
  site.cbTopoCateg_DragDrop();
  EXPECT_FALSE(site.txtH.Enabled);
  EXPECT_EQ(site.txtH.BackColor, SystemColour::Window);  // a drop leaves the background
  site.cbTopoCateg.Select(0);
  EXPECT_EQ(site.txtH.BackColor, SystemColour::ButtonFace);
}

TEST_F(SiteInputsTest, TopographyByStandard) {
  txtStandard.Text = "TIA-222-H";
  site.EnableTopoFeature();
  EXPECT_FALSE(site.frm222G.Visible);
  EXPECT_TRUE(site.frm222H.Visible);
  EXPECT_FALSE(site.cbTopoCateg.Visible || site.txtH.Visible || site.Label14.Visible || site.Label1.Visible ||
               site.lUnitsH.Visible);
  EXPECT_EQ(site.Label16.Text, "Risk Category");
  EXPECT_EQ(site.cbStrClass.Items, (std::vector<std::string>{"I", "II", "III", "IV"}));
  EXPECT_TRUE(site.txtZs.Visible && site.lblZs.Visible && site.lblunitszs.Visible);

  // The class is carried over by position, and "III" is at position 2 in both lists, so it is
  // still selected after the switch.
  site.cbStrClass.Select(2);
  txtStandard.Text = "TIA-222-G";
  site.EnableTopoFeature();
  EXPECT_TRUE(site.frm222G.Visible);
  EXPECT_FALSE(site.frm222H.Visible);
  EXPECT_EQ(site.Label16.Text, "Structure Class");
  EXPECT_EQ(site.cbStrClass.Items, (std::vector<std::string>{"I", "II", "III"}));
  EXPECT_EQ(site.cbStrClass.ListIndex, 2);
  EXPECT_FALSE(site.txtZs.Visible);

  // This standard matches neither arrangement, so the labels and lists of the previous one stay
  // and no error is told.
  txtStandard.Text = "EIA-222-F";
  site.EnableTopoFeature();
  EXPECT_EQ(site.Label16.Text, "Structure Class");
  EXPECT_TRUE(prompter.prompts().empty());
}

// Position 3, "IV", exists only in the four-entry list. Selecting it again among three fails with
// error 380, but the frames and the list have been switched by then and stay so.
TEST_F(SiteInputsTest, RememberedClassMissingFromTheNewList) {
  txtStandard.Text = "TIA-222-H";
  site.EnableTopoFeature();
  site.cbStrClass.Select(3);
  txtStandard.Text = "TIA-222-G";
  site.EnableTopoFeature();
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{
                                  "Error 380 (Invalid property value) in procedure EnableTopoFeature of Form dlgOpenNewPrj"}));
  EXPECT_TRUE(site.frm222G.Visible);
  EXPECT_EQ(site.cbStrClass.Items.size(), 3u);
}

// A refused key is reported as true and set to 0; an accepted one is false and unchanged. The dot
// tells the filters apart: the height box refuses it, the other three let it through.
TEST_F(SiteInputsTest, TopographyKeyFilters) {
  int16_t key = '.';
  EXPECT_TRUE(site.txtTopoH_KeyPress(key));
  EXPECT_EQ(key, 0);
  for (auto press : {&SiteInputs::txtTopoL_KeyPress, &SiteInputs::txtTopoX_KeyPress, &SiteInputs::txtZs_KeyPress}) {
    key = '.';
    EXPECT_FALSE((site.*press)(key));
    EXPECT_EQ(key, '.');
  }
}

TEST(DropDownList, SortedInsertKeepsTheSelection) {
  DropDownList list;
  list.Sorted = true;
  list.AddItem("beta");
  // With "beta" selected at 0, inserting "Alpha" ahead of it must move the selection to 1, or the
  // list would silently show another entry.
  list.Select(0);
  list.AddItem("Alpha");
  list.AddItem("gamma");
  EXPECT_EQ(list.Items, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(list.Text(), "beta");
  // Setting a text matches without regard to case, and one not in the list clears the selection.
  // Selecting a position past the end throws instead.
  list.SetText("GAMMA");
  EXPECT_EQ(list.ListIndex, 2);
  list.SetText("delta");
  EXPECT_EQ(list.ListIndex, -1);
  EXPECT_THROW(list.Select(3), VB::Error);
}

}  // namespace
