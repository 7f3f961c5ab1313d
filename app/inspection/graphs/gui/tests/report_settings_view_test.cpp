// The report settings dialog on screen, driven by keys and clicks: Esc keeps everything, a table
// moved up and OK store the order, a guy table of a tower without guys cannot be checked.
#include "report_settings_view.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "settings_file.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs the dialog against a real window object and settings, with prompts recorded. The window is
// built from the prompter and the catalogue, so both are declared before it.
struct ReportSettingsView : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  EnvSettings env;

  ReportSettingsView() {
    SetEnvDefaults(env, "/nowhere");
    win.PrjTowerType = 1;
    win.SetInspectrepTbls({1, 1, 1, 0, 1, 0});
  }

  // The dialog as the command shows it, the user's steps run on it while it is up.
  void Run(const std::function<void(dlgRepSettingsView&, QListWidget&)>& user) {
    // The view is shown without exec, so the steps run inline and must close the dialog
    // themselves. What is stored can be checked once Run has returned.
    InspectionRepSettings(win, env, prompter, [&](dlgRepSettings& dlg) {
      dlgRepSettingsView view(dlg);
      view.show();
      auto* list = view.findChild<QListWidget*>("lstRepTbls");
      ASSERT_NE(list, nullptr);
      user(view, *list);
      EXPECT_FALSE(view.isVisible());
    });
  }
  // Clicking the middle of a row selects it without touching its check box.
  static void Pick(QListWidget& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }
  static void Click(QWidget& view, const char* name) {
    // QAbstractButton covers both the arrow tool buttons and the OK push button.
    auto* button = view.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  std::array<std::int16_t, 6> flags() const {
    std::array<std::int16_t, 6> f{};
    win.GetInspectrepTbls(f);
    return f;
  }
};

TEST_F(ReportSettingsView, EscapeAfterReorderingKeepsEverything) {
  const auto titles = env.InspRepTblTitles;
  Run([](dlgRepSettingsView& view, QListWidget& list) {
    EXPECT_EQ(view.windowTitle(), "Report Settings");
    auto* tabs = view.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->isTabVisible(1)) << "the Format tab is hidden";
    Pick(list, 2);
    Click(view, "cmdMoveUp");
    EXPECT_EQ(list.item(1)->text(), "MEASURED GUY TENSIONS");
    // The key acts on the moved row, which must still be current after the list was rebuilt.
    QTest::keyClick(&list, Qt::Key_Space);  // unchecks it
    QTest::keyClick(&view, Qt::Key_Escape);
  });
  EXPECT_EQ(env.InspRepTblTitles, titles);
  EXPECT_EQ(flags(), (std::array<std::int16_t, 6>{1, 1, 1, 0, 1, 0}));
}

TEST_F(ReportSettingsView, TowerTwistMovedUpIsStoredFirstWithItsFlag) {
  // The first two flags differ, so the test can tell whether a flag travels with its title: 0, 1
  // must become 1, 0 after the move.
  win.SetInspectrepTbls({0, 1, 1, 0, 1, 0});
  Run([](dlgRepSettingsView& view, QListWidget& list) {
    Pick(list, 1);
    Click(view, "cmdMoveUp");
    EXPECT_EQ(list.currentRow(), 0);
    Click(view, "cmdMoveUp");  // at the top: nothing
    EXPECT_EQ(list.item(0)->text(), "TOWER TWIST");
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    // Row 4 is the last of the five rows, although six flags are stored.
    Pick(list, 4);
    Click(view, "cmdMoveDown");  // at the bottom: nothing
    EXPECT_EQ(list.item(4)->text(), "MEASURED TURNBUCKLE GAP");
    Click(view, "cmdOK");
  });
  EXPECT_EQ(env.InspRepTblTitles[0], "TOWER TWIST");
  EXPECT_EQ(env.InspRepTblTitles[1], "TOWER VERTICALITY AND STRAIGHTNESS");
  EXPECT_EQ(flags(), (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 0}));
}

TEST_F(ReportSettingsView, AGuyTableOfATowerWithoutGuysStaysUnchecked) {
  win.PrjTowerType = 2;
  Run([this](dlgRepSettingsView& view, QListWidget& list) {
    // Flag 2 is 1 in the fixture, yet the row starts unchecked for this tower type.
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
    Pick(list, 2);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
    // Exactly one message is expected: rebuilding the list after the refusal must not raise
    // another.
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"This table can't be reported for the self-support tower project."});
    Click(view, "cmdOK");
  });
  // OK stores the guy tables as off: flags 2 and 4 were 1 in the fixture and are now 0.
  EXPECT_EQ(flags(), (std::array<std::int16_t, 6>{1, 1, 0, 0, 0, 0}));
}

}  // namespace
