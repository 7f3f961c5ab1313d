/*
 * Moves over the map by passing colours straight to the mouse handler, and checks the labels and
 * the Index that the map hands to the project dialog. Index runs from 0 for the fastest zone to 5
 * for the slowest, with -1 for no zone. The same Index can come from the city list, whose rows are
 * read from a file when the form is activated, and closing the map sets it back to -1.
 */
#include "wind_zone_map.h"

#include <gtest/gtest.h>

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "new_project_dialog.h"
#include "scripted_prompter.h"

namespace {

// Fills the notes parameter of the project dialog; these tests show no county notes.
struct NoNotes : CountyNotesWindow {
  void ShowCountyNotes(const std::string&, const std::string&) override {}
};

struct WindZoneMapTest : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dlgIndianMap map{platform::FromPath(dir.path()) + "/", prompter};
  // The project dialog that takes the picks.
  NoNotes notes;
  // Declared before dlg, as notes is, because the dialog's constructor takes both.
  bool ka = false;
  dlgOpenNewPrj dlg{platform::FromPath(dir.path()) + "/", 0, ka, prompter, notes};
};

TEST_F(WindZoneMapTest, EachZoneColourShowsItsSpeedAndZone) {
  struct Case {
    ColourValue colour;
    const char* speed;
    const char* zone;
    int index;
  };
  // The index counts against the zone number, as 6 minus the zone: zone 1 gives 5 and zone 6 gives
  // 0. Colours must match exactly, so a green value of 129 in place of 128 is already out of zone.
  const Case cases[] = {{RGB(0, 0, 255), "33 m/s", "1", 5},   {RGB(255, 255, 0), "39 m/s", "2", 4},
                        {RGB(0, 255, 255), "44 m/s", "3", 3}, {RGB(0, 255, 0), "47 m/s", "4", 2},
                        {RGB(255, 0, 255), "50 m/s", "5", 1}, {RGB(255, 128, 64), "55 m/s", "6", 0},
                        // A border, the sea, a colour one step off a zone's.
                        {RGB(0, 0, 0), "", "Out of Zone", -1},  {RGB(255, 128, 65), "", "Out of Zone", -1}};
  for (const Case& c : cases) {
    map.picIndMap_MouseMove(c.colour);
    EXPECT_EQ(map.lblWind, c.speed) << c.colour;
    EXPECT_EQ(map.lblWindZ, c.zone) << c.colour;
    EXPECT_EQ(map.Index, c.index) << c.colour;
  }
}

// The picked zone reaches the project dialog's list with its own speed.
TEST_F(WindZoneMapTest, APickSelectsTheSameSpeedInTheProjectDialog) {
  dlg.Form_Load(false);
  for (const WindZone& zone : dlgIndianMap::Zones) {
    map.picIndMap_MouseMove(zone.MapColour);
    dlg.WindZonePicked(map.Index);
    EXPECT_EQ(dlg.cbWindZ.Text(), std::to_string(zone.Zone) + " - " + zone.SpeedText);
  }
  // White is no zone's colour, and the list stands at zone 1 afterwards.
  map.picIndMap_MouseMove(RGB(255, 255, 255));
  dlg.WindZonePicked(map.Index);
  EXPECT_EQ(dlg.cbWindZ.Text(), "1 - 33 m/s");
}

TEST_F(WindZoneMapTest, TheWindZoneButtonTakesThePickAndACloseLeavesTheZone) {
  dlg.Form_Load(false);
  const size_t loadPrompts = prompter.prompts().size();  // no County.txt here
  dlg.cbWindZ.Select(2);
  // Stands in for showing the map: the button's handler passes its map here and reads the pick
  // once this returns. The double click accepts the zone last moved over, here index 0, zone 6.
  dlg.ShowWindZoneMap = [](dlgIndianMap& map) {
    EXPECT_EQ(map.Index, -1);
    map.picIndMap_MouseMove(RGB(255, 128, 64));
    map.picIndMap_DblClick();
  };
  dlg.lvButtons_H_Click();
  EXPECT_EQ(dlg.cbWindZ.Text(), "6 - 55 m/s");
  // The close drops the zone that the mouse was over, so zone 6 from the first pick stays and zone
  // 1 is not taken.
  dlg.ShowWindZoneMap = [](dlgIndianMap& map) {
    map.picIndMap_MouseMove(RGB(0, 0, 255));
    map.Form_Unload();
  };
  dlg.lvButtons_H_Click();
  EXPECT_EQ(dlg.cbWindZ.Text(), "6 - 55 m/s");
  EXPECT_EQ(prompter.prompts().size(), loadPrompts);
}

TEST_F(WindZoneMapTest, CityListSkipsCommentsAndPicksByItsSpeed) {
  // A line with $$ anywhere in it is skipped, so five lines give three rows. The blanks around the
  // name and the speed are trimmed.
  dir.write(dlgIndianMap::kCityFileName, "$$ speeds in m/s\r\nChennai , 50\r\nSomewhere, 40\r\n x $$ y\r\nPort, 55\r\n");
  map.Form_Load();
  map.Form_Activate();
  ASSERT_TRUE(map.lvCitiesVisible);
  EXPECT_EQ(map.lvCitiesColumns, (std::vector<std::string>{"City/Town", "Basic Wind Speed"}));
  ASSERT_EQ(map.lvCities.size(), 3u);
  EXPECT_EQ(map.lvCities[0].Text, "Chennai");
  EXPECT_EQ(map.lvCities[0].SubItems, std::vector<std::string>{"50"});
  map.lvCities_Click(0);
  EXPECT_EQ(map.Index, 1);
  EXPECT_TRUE(map.lblWind.empty());  // a click leaves the labels
  // No zone has a speed of 40, so the index falls back to -1 and does not keep the 1 that
  // Chennai's 50 gave.
  map.lvCities_Click(1);
  EXPECT_EQ(map.Index, -1);
  map.lvCities_DblClick(2);
  EXPECT_EQ(map.Index, 0);
  EXPECT_FALSE(map.Visible);
  // A second activation does not add the rows again.
  map.Form_Activate();
  EXPECT_EQ(map.lvCities.size(), 3u);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(WindZoneMapTest, ABadCityFileStopsTheListWhereItFailed) {
  struct Case {
    const char* file;
    size_t rows;
  };
  // Three fields in a line, or an empty line, end the reading. Row A stays, and C is never reached
  // in either file.
  const Case cases[] = {{"A, 33\nB, 39, 40\nC, 44\n", 1}, {"A, 33\n\nC, 44\n", 1}};
  for (const Case& c : cases) {
    dir.write(dlgIndianMap::kCityFileName, c.file);
    // A prompter and a map for each case, so that the prompts and rows counted are those of one
    // file.
    ScriptedPrompter local;
    dlgIndianMap m(platform::FromPath(dir.path()) + "/", local);
    m.Form_Activate();
    EXPECT_TRUE(m.lvCitiesVisible) << c.file;
    EXPECT_EQ(m.lvCities.size(), c.rows) << c.file;
    ASSERT_EQ(local.prompts().size(), 1u) << c.file;
    EXPECT_NE(local.prompts()[0].text.find("in procedure Form_Activate of Form dlgIndianMap"), std::string::npos)
        << local.prompts()[0].text;
  }
}

TEST_F(WindZoneMapTest, ACityWithoutANumberKeepsTheIndex) {
  dir.write(dlgIndianMap::kCityFileName, "A, 47\nB, fast\nC\n");
  map.Form_Activate();
  map.lvCities_Click(0);
  // Row 1 has a word for its speed and row 2 has none. Both clicks fail and leave the 2 that row
  // 0's speed of 47 gave, with one message each.
  for (int row : {1, 2}) {
    map.lvCities_Click(row);
    EXPECT_EQ(map.Index, 2);
  }
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_NE(prompter.prompts()[0].text.find("Error 13 "), std::string::npos) << prompter.prompts()[0].text;
  EXPECT_NE(prompter.prompts()[0].text.find("lvCities_Click of Form dlgIndianMap"), std::string::npos);
}

TEST_F(WindZoneMapTest, WithoutTheCityFileTheListStaysHiddenAndTheCloseBoxGivesNoZone) {
  map.Form_Load();
  map.Form_Activate();
  EXPECT_FALSE(map.lvCitiesVisible);
  // Sets Index to 5 first, so the -1 below can only come from the close.
  map.picIndMap_MouseMove(RGB(0, 0, 255));
  map.Form_Unload();
  EXPECT_EQ(map.Index, -1);
  EXPECT_FALSE(map.Visible);
}

}  // namespace
