/*
 * Checks where a click on a help link leads: an anchor found on the shown page opens nothing,
 * while one that is missing there opens the full help document at that anchor, through an opener
 * that just records addresses.
 */
#include "help_fixture.h"
#include "help_links.h"

#include <gtest/gtest.h>

namespace {

struct Links : ::testing::Test {
  // The opener holds a pointer to the fixture, so it must not outlive the test.
  AddressOpener opener() {
    return [this](const std::string& a) {
      opened.push_back(a);
      return true;
    };
  }
  RecordingBrowser browser;
  std::vector<std::string> opened;
};

TEST_F(Links, AnAnchorOnThePageOnlyScrolls) {
  browser.anchors = {"Intro", "Other"};
  EXPECT_FALSE(modOpenDefaultBrowser::OpenHelpLink(browser, "file:///ed/Help/TempFiles/a.htm#Other", "/ed", opener()));
  EXPECT_TRUE(opened.empty());
  // "Far" is not among the page's anchors, so the topic file's address is replaced by
  // Help/Help.htm of the edition folder, with the anchor kept.
  EXPECT_TRUE(modOpenDefaultBrowser::OpenHelpLink(browser, "file:///ed/Help/TempFiles/a.htm#Far", "/ed", opener()));
  ASSERT_EQ(opened, std::vector<std::string>{"file:///ed/Help/Help.htm#Far"});
  // No anchor, no target.
  EXPECT_FALSE(modOpenDefaultBrowser::OpenHelpLink(browser, "https://example.org/x", "/ed", opener()));
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Links, ThePanelsFlagIsOneShot) {
  EditionFolder ed("help_links");
  modBringHelpPart::HelpDocument help(ed.path());
  frmHelpDockPanel panel(help, browser, opener());
  help.HelpNavInternal = true;  // the program's own navigation
  panel.webHelpPanel_BeforeNavigate2(ed.path() + "/Help/TempFiles/a.htm#Far");
  EXPECT_TRUE(opened.empty());
  // The first navigation uses up the flag, so the same address counts as a click the next time.
  EXPECT_FALSE(help.HelpNavInternal);
  panel.webHelpPanel_BeforeNavigate2(ed.path() + "/Help/TempFiles/a.htm#Far");  // the user's click
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "file://" + ed.path() + "/Help/Help.htm#Far");
}

TEST_F(Links, HelpMenuAddresses) {
  OpenHelpDocument("/opt/ed", opener());
  OpenWebSite("https://www.torvaleer.example/", opener());
  EXPECT_EQ(opened, (std::vector<std::string>{"file:///opt/ed/Help/Help.htm", "https://www.torvaleer.example/"}));
}

}  // namespace
