#include "scripted_prompter.h"
#include "file_test.h"
#include "tray_area_view.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(TrayAreaView, ShowsTheTrayWindowsStateAndSendsItsEvents) {
  const auto dir = std::filesystem::temp_directory_path() / ("trayview_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TrayAreaView area;
  ScriptedPrompter prompter;
  frmSysTray tray(area, prompter, platform::FromPath(dir));
  area.attach(tray);
  std::vector<std::string> events;
  tray.SysTrayMouseUp = [&](int b) { events.push_back("up " + std::to_string(b)); };
  tray.SysTrayDoubleClick = [&](int b) { events.push_back("double " + std::to_string(b)); };
  tray.BalloonClicked = [&] { events.push_back("balloon"); };
  tray.MenuClick = [&](int i, const std::string& key) { events.push_back("menu " + std::to_string(i) + key); };

  tray.setToolTip("Torvaleer");
  EXPECT_EQ(area.trayIcon().toolTip(), "Torvaleer");
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  tray.setIconHandle(area.iconHandle(QIcon(picture)));
  EXPECT_FALSE(area.trayIcon().icon().isNull());
  tray.setIconHandle(0);
  EXPECT_TRUE(area.trayIcon().icon().isNull());

  emit area.trayIcon().activated(QSystemTrayIcon::Trigger);
  emit area.trayIcon().activated(QSystemTrayIcon::DoubleClick);
  emit area.trayIcon().activated(QSystemTrayIcon::Context);
  emit area.trayIcon().messageClicked();
  EXPECT_EQ(events, (std::vector<std::string>{"up 1", "double 1", "up 2", "balloon"}));

  // The menu shows the visible items as they stand when it opens.
  tray.AddMenuItem("Open", "open", true);
  tray.AddMenuItem("Check", "check", false);
  tray.EnableMenuItem(1, false);
  emit area.menu().aboutToShow();
  const auto actions = area.menu().actions();
  ASSERT_EQ(actions.size(), int(tray.menu().size()));
  EXPECT_EQ(actions[0]->text().toStdString(), tray.menu()[0].Caption);
  EXPECT_TRUE(actions[0]->font().bold());
  EXPECT_FALSE(actions[1]->isEnabled());
  actions[0]->trigger();
  EXPECT_EQ(events.back(), "menu 0open");
  std::filesystem::remove_all(dir);
}

}  // namespace
