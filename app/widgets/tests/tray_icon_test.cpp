#include "tray_icon.h"

#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class Area : public TrayArea {
public:
  bool balloonsSupported() const override { return balloons; }
  void setTip(const std::string& t) override { tips.push_back(t); }
  void setIcon(uintptr_t i) override { icons.push_back(i); }
  void showBalloon(const std::string& m, const std::string&, int32_t, int32_t) override { shown.push_back(m); }
  bool balloons = true;
  std::vector<std::string> tips, shown;
  std::vector<uintptr_t> icons;
};

struct Tray : ::testing::Test {
  Tray() : dir(std::filesystem::temp_directory_path() / ("tray_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / "systray.txt");
  }
  ~Tray() override { std::filesystem::remove_all(dir); }
  std::string stored() const {
    std::ifstream in(dir / "systray.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void store(const std::string& text) { std::ofstream(dir / "systray.txt", std::ios::binary) << text; }
  void show(frmSysTray& t, const std::string& key, bool force = false) {
    t.ShowBalloonTip("New version", key, "Torvaleer", 1, 30000, 4, force);
  }
  std::filesystem::path dir;
  Area area;
  ScriptedPrompter prompter;
};

TEST_F(Tray, BalloonCountAtMostFourShowingsAfterTheFirst) {
  frmSysTray tray(area, prompter, platform::FromPath(dir));
  show(tray, "2.1");
  EXPECT_EQ(stored(), "2.1;1\r\n");
  for (int i = 0; i < 4; ++i) show(tray, "2.1");
  EXPECT_EQ(area.shown.size(), 5u);  // stored 4 is still shown, written 5
  EXPECT_EQ(stored(), "2.1;5\r\n");
  show(tray, "2.1");
  EXPECT_EQ(area.shown.size(), 5u);
  EXPECT_EQ(stored(), "2.1;5\r\n");
  show(tray, "2.2");  // another key restarts the count
  EXPECT_EQ(stored(), "2.2;1\r\n");
  store("2.2;9\r\n");
  show(tray, "2.2", true);  // forced: shown and still counted
  EXPECT_EQ(stored(), "2.2;10\r\n");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Tray, NoBalloonsAndDamagedCounts) {
  area.balloons = false;
  frmSysTray quiet(area, prompter, platform::FromPath(dir));
  show(quiet, "2.1");
  EXPECT_TRUE(area.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "systray.txt"));
  area.balloons = true;
  frmSysTray tray(area, prompter, platform::FromPath(dir));
  for (const char* damaged : {"2.1\r\n", "", "2.1;many\r\n"}) {
    store(damaged);
    show(tray, "2.1");  // a failed read counts 0: shown and rewritten as 1
    EXPECT_EQ(stored(), "2.1;1\r\n") << damaged;
  }
  ASSERT_EQ(prompter.texts().size(), 3u);
  EXPECT_NE(prompter.texts()[0].find("in procedure ReadFomSystrayFile of Form frmSysTray"), std::string::npos);
}

TEST_F(Tray, TipIconMenuAndNotifications) {
  frmSysTray tray(area, prompter, platform::FromPath(dir));
  tray.setToolTip(std::string(200, 'x'));
  EXPECT_EQ(tray.ToolTip().size(), 127u);
  tray.setIconHandle(7);
  tray.setIconHandle(7);  // the same picture sends nothing
  EXPECT_EQ(area.icons, std::vector<uintptr_t>{7});
  for (int i = 0; i < 5; ++i) tray.AddMenuItem("item" + std::to_string(i), "k" + std::to_string(i), i == 3);
  EXPECT_EQ(tray.DefaultMenuIndex(), 3);
  tray.setDefaultMenuIndex(9);
  EXPECT_EQ(tray.DefaultMenuIndex(), 0);
  tray.RemoveMenuItem(2);
  ASSERT_EQ(tray.menu().size(), 4u);
  EXPECT_EQ(tray.menu()[2].Caption, "item3");
  EXPECT_EQ(tray.menu()[3].Key, "k4");
  tray.RemoveMenuItem(0);
  EXPECT_EQ(tray.menu()[0].Caption, "");
  std::vector<std::string> events;
  tray.SysTrayDoubleClick = [&](int b) { events.push_back("double" + std::to_string(b)); };
  tray.SysTrayMouseUp = [&](int b) { events.push_back("up" + std::to_string(b)); };
  tray.BalloonClicked = [&] { events.push_back("balloon"); };
  tray.MenuClick = [&](int i, const std::string& k) { events.push_back(std::to_string(i) + k); };
  for (int code : {515, 517, 1029, 999}) tray.Notify(code);
  tray.MenuChosen(3);
  EXPECT_EQ(events, (std::vector<std::string>{"double1", "up2", "balloon", "3k4"}));
}

}  // namespace
