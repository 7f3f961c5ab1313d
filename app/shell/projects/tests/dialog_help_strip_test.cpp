/*
 * Drives a help strip against a help page and a topic map written to the fixture's own folder, and
 * reads the outcome from a browser that records each address it is sent to. Mode and tab give a
 * help number, the map turns that number into a page file and an anchor, and the browser gets both
 * in one address. The fixture switches the help panel on, so a test that wants no help must switch
 * it off before its first call.
 */
#include "dialog_help_strip.h"
#include "help_fixture.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

struct Strip : ::testing::Test {
  Strip() : ed("dialog_help_strip"), help(ed.path()), strip(help, browser, prompter) {
    ed.write("Help/Help.htm",
             "<html><body>\n<h1>Guide</h1>\n<h2><a name=\"NewMain\">New</a></h2><p>n</p>\n"
             "<h2><a name=\"PropMain\">Properties</a></h2><p>p</p>\n<h1>End</h1>\n</body></html>");
    // The third field becomes the page's file name and the fourth its anchor, so number 11 gives
    // new_main.htm#NewMain.
    ed.write("Help/IDHelp.txt", "11,x,new_main,NewMain,x\n21,x,prop_main,PropMain,x\n");
    help.HelpPanelOn = true;
  }
  // Members are built in declaration order: help needs the path of ed, and strip needs the three
  // before it, so strip stays last.
  EditionFolder ed;
  modBringHelpPart::HelpDocument help;
  RecordingBrowser browser;
  ScriptedPrompter prompter;
  DialogHelpStrip strip;
};

TEST_F(Strip, EachModeAndTabShowsItsTopic) {
  strip.ShowTabHelp(true, 0);
  strip.ShowTabHelp(false, 0);
  ASSERT_EQ(browser.visited.size(), 2u);
  EXPECT_EQ(browser.visited[0], ed.path() + "/Help/TempFiles/new_main.htm#NewMain");
  EXPECT_EQ(browser.visited[1], ed.path() + "/Help/TempFiles/prop_main.htm#PropMain");
  EXPECT_EQ(strip.HelpPagePath, ed.path() + "/Help/TempFiles/prop_main.htm");
  EXPECT_TRUE(help.HelpNavInternal);
  strip.WebBrowser_BeforeNavigate2();
  EXPECT_FALSE(help.HelpNavInternal);
  // Tower Orientation has no topic: the page stays; a tab without a map line shows nothing.
  strip.ShowTabHelp(false, 3);
  strip.ShowTabHelp(true, 1);
  EXPECT_EQ(browser.visited.size(), 2u);
  EXPECT_EQ(strip.HelpPagePath, ed.path() + "/Help/TempFiles/prop_main.htm");
  // Numbers count up with the tab from 11 in one mode and 21 in the other: 11 + 2 = 13, 21 + 1 =
  // 22. Tab 1 above gives 12, which the map lacks.
  EXPECT_EQ(DialogHelpStrip::HelpIdOf(true, 2), 13);
  EXPECT_EQ(DialogHelpStrip::HelpIdOf(false, 1), 22);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Strip, AnIncompletePageIsAskedForAgainWithinItsTime) {
  browser.ready = 1;
  strip.PageWaitMs = 20;
  // How often the page is asked for within 20 ms depends on timing, so only a minimum of two is
  // checked. The repeated address has no anchor.
  strip.ShowTabHelp(true, 0);
  ASSERT_GE(browser.visited.size(), 2u);
  EXPECT_EQ(browser.visited[1], ed.path() + "/Help/TempFiles/new_main.htm");
}

TEST_F(Strip, WithoutHelpNothingShowsAndTheButtonHides) {
  help.HelpPanelOn = false;
  strip.ShowTabHelp(true, 0);
  EXPECT_TRUE(browser.visited.empty());
  EXPECT_FALSE(strip.cmdHelpVisible());
}

TEST_F(Strip, TheButtonOpensAndClosesTheStrip) {
  // Closed, the result is the first two numbers, 30 + 400 = 430; opening the strip adds the third,
  // 250, giving 680.
  EXPECT_FLOAT_EQ(strip.Load({30, 400, 250}), 430);
  EXPECT_FALSE(strip.HelpShown);
  EXPECT_FLOAT_EQ(strip.cmdHelp_Click(), 680);
  EXPECT_TRUE(strip.HelpShown);
  EXPECT_FLOAT_EQ(strip.cmdHelp_Click(), 430);
  EXPECT_FALSE(strip.HelpShown);
}

}  // namespace
