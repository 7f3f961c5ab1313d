#include "help_fixture.h"
#include "program_version.h"
#include "scripted_prompter.h"
#include "version_check.h"

#include <gtest/gtest.h>

namespace {

TEST(Versions, DottedNumbersCompareAsTheirDigits) {
  struct Case {
    const char *a, *b;
    bool newer;
  };
  // The results follow the digits with the dots left out: "1.10" is 110 against 19 for "1.9" and
  // so newer, while "2.0" is 20 against 191 for "1.9.1" and not newer. Texts without digits count
  // as 0.
  const Case kCases[] = {{"1.10", "1.9", true},  {"2.0", "1.9.1", false}, {"1.2.4", "1.2.3", true},
                         {"1.2.4", "1.2.4", false}, {"1.0", "0.0", true},  {"", "0.0", false},
                         {"abc", "0", false},     {"0.1", "", true}};
  for (const Case& c : kCases) EXPECT_EQ(isVersionGreater(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

class Area : public TrayArea {
public:
  bool balloonsSupported() const override { return true; }
  void setTip(const std::string&) override {}
  void setIcon(uintptr_t i) override { icons.push_back(i); }
  void showBalloon(const std::string& m, const std::string& t, int32_t, int32_t) override {
    messages.push_back(m);
    titles.push_back(t);
  }
  std::vector<std::string> messages, titles;
  std::vector<uintptr_t> icons;
};

// Keeps the callback instead of running it. Since stop clears it, a set tick means that the timer
// is running; started serves both as the id handed out and as the count of starts.
class Timers : public SystemTimers {
public:
  int start(int periodMs, std::function<void()> t) override {
    period = periodMs;
    tick = std::move(t);
    return ++started;
  }
  void stop(int) override { tick = nullptr; }
  int period = 0, started = 0;
  std::function<void()> tick;
};

const char kSite[] = "http://127.0.0.1:9/";

// Members are built in the order of their declaration, so ed, area and prompter must stay above
// tray, and web, timers and tray above notice, which is built from them.
struct Notice : ::testing::Test {
  explicit Notice(const std::string& title = "TORVALEER")
      : ed("version_notice"), tray(area, prompter, ed.path()),
        notice(web, prompter, tray, timers, WebSiteSettings{kSite, "insp.txt", 1000},
               VersionNoticeHost{title, ed.path(), 11, 22, [this] { ++dialogs; }, [this] { ++restored; }}) {
    // Starts on the first of the notice's two pictures, 11 and 22, so that the first tick has to
    // show 22.
    tray.setIconHandle(11);
  }
  void publish(const std::string& text) { web.pages[std::string(kSite) + "download/version.txt"] = text; }
  EditionFolder ed;
  TableWebClient web;
  ScriptedPrompter prompter;
  Area area;
  Timers timers;
  frmSysTray tray;
  VersionNotice notice;
  int dialogs = 0, restored = 0;
};

TEST_F(Notice, CheckForUpdatesAnswersAtOnce) {
  publish("99.0\r\n");
  notice.CheckForUpdates();
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(web.checked, std::vector<std::string>{kSite});

  publish(RunningVersionText());
  notice.CheckForUpdates();
  ASSERT_EQ(prompter.texts(), std::vector<std::string>{"No new version is available."});
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
  EXPECT_EQ(prompter.prompts()[0].title, "TORVALEER");

  // Without a connection both calls stay silent: the one prompt and the one dialog are those from
  // before.
  web.online = false;
  notice.CheckForUpdates();
  notice.ShowNewVersionNotice(true);
  EXPECT_EQ(prompter.prompts().size(), 1u);
  EXPECT_TRUE(area.messages.empty());
  EXPECT_EQ(dialogs, 1);
}

TEST_F(Notice, TheBalloonIsCountedPerVersionAndTheIconBlinks) {
  // A published version above the running one.
  const std::string newer = std::to_string(kProgramVersion.Major + 1) + ".2.1";
  // The carriage return and blanks must be cut off, or they would appear in the balloon text and
  // in systray.txt.
  publish(newer + "\r  ");
  for (int k = 0; k < 6; ++k) notice.ShowNewVersionNotice(false);
  // Shown while the stored count is 4 or less: five showings, then none at start-up.
  ASSERT_EQ(area.messages.size(), 5u);
  EXPECT_EQ(area.messages[0],
            "New version " + newer + " of the TORVALEER software is now available.\r\n"
            "Please click here to download and install these updates.");
  EXPECT_EQ(area.titles[0], "TORVALEER v" + RunningVersionText());
  EXPECT_EQ(ed.read("systray.txt").rfind(newer + ";5", 0), 0u) << ed.read("systray.txt");
  EXPECT_EQ(timers.period, 2000);
  // A button pressed and released on the icon does nothing.
  for (int code : {513, 514, 516, 517}) tray.Notify(code);
  EXPECT_EQ(restored, 0);
  EXPECT_EQ(area.messages.size(), 5u);
  EXPECT_EQ(dialogs, 0);
  // The double-click restores the window and always shows it.
  tray.Notify(515);
  EXPECT_EQ(restored, 1);
  // The stored count is already 5 here, so this sixth balloon shows that the double-click passes
  // over the limit.
  EXPECT_EQ(area.messages.size(), 6u);
  // Every tick swaps the two pictures.
  ASSERT_TRUE(timers.tick);
  timers.tick();
  EXPECT_EQ(tray.IconHandle(), 22u);
  timers.tick();
  EXPECT_EQ(tray.IconHandle(), 11u);
  // A newer version starts again from zero.
  publish(std::to_string(kProgramVersion.Major + 1) + ".2.2");
  notice.ShowNewVersionNotice(false);
  EXPECT_EQ(area.messages.size(), 7u);
}

struct CableNotice : Notice {
  CableNotice() : Notice("VANDRU") {}
};

TEST_F(CableNotice, TheCableNetworkEditionHasNoVersionFile) {
  // A newer version is published on purpose: the answer below must come from not asking for it,
  // which the empty web.fetched confirms.
  publish("99.0");
  notice.CheckForUpdates();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"No new version is available."});
  notice.ShowNewVersionNotice(false);
  EXPECT_TRUE(area.messages.empty());
  EXPECT_TRUE(web.fetched.empty());
  EXPECT_EQ(timers.started, 0);
}

TEST(NewVersionQuery, EachEditionReadsItsOwnFile) {
  TableWebClient web;
  // The address has no slash at its end, unlike kSite, and one must be put in before "download".
  const WebSiteSettings site{"http://h/base", "insp.txt", 1000};
  web.pages["http://h/base/download/insp.txt"] = " 3.9.99 \n";
  std::string version;
  EXPECT_TRUE(General::isNewVersionAvailable(web, site, "BREVANTHOLE 3", version));
  EXPECT_EQ(version, "3.9.99");  // six characters, cut
  EXPECT_FALSE(General::isNewVersionAvailable(web, site, "TORVALEER", version));
  // No page exists for this edition's file, and the result is overwritten with six blanks, so the
  // "3.9.99" of the call before does not linger.
  EXPECT_EQ(version, "      ");
  EXPECT_EQ(web.fetched.back(), "http://h/base/download/version.txt");
}

}  // namespace
