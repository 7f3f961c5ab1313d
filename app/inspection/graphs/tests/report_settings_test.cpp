// The report settings dialog over the program's settings and one window's print flags: what it
// lists, the refusal for a tower without guys, the moves, and what OK and Cancel leave.
#include "report_settings.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Flags = std::array<std::int16_t, 6>;
constexpr std::string_view kRefusal = "This table can't be reported for the self-support tower project.";

struct ReportSettings : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  EnvSettings env;

  ReportSettings() {
    SetEnvDefaults(env, "/nowhere");
    env.RepHeaderFontName = "Arial";
    env.RepHeaderFontSize = 11;
    env.RepHeaderFontBold = true;
    env.RepDataFontName = "Missing Font";
    env.RepBorderWidth = 1.5f;
    env.RepHorGridLines = 1;
    win.PrjTowerType = 1;
    win.SetInspectrepTbls({1, 0, 1, 0, 1, 7});
  }

  // The dialog as the window opens it; act stands for the user, ok for the button pressed.
  void Run(const std::function<void(dlgRepSettings&)>& act, bool ok) {
    InspectionRepSettings(win, env, prompter, [&](dlgRepSettings& dlg) {
      act(dlg);
      if (ok) dlg.cmdOK_Click();
    }, [](const std::string& name) { return name == "Missing Font" ? std::string("Fallback Sans") : name; });
  }
  Flags flags() const {
    Flags f{};
    win.GetInspectrepTbls(f);
    return f;
  }
  static std::vector<std::string> texts(const dlgRepSettings& dlg) {
    std::vector<std::string> out;
    for (const auto& item : dlg.lstRepTbls) out.push_back(item.Text);
    return out;
  }
};

TEST_F(ReportSettings, ListsTheTablesInReportOrderWithTheirFlags) {
  Run([](dlgRepSettings& dlg) {
    EXPECT_FALSE(dlg.FormatTabVisible);
    EXPECT_EQ(dlg.Tag, "0");
    ASSERT_EQ(dlg.lstRepTbls.size(), 5u);
    EXPECT_EQ(dlg.lstRepTbls[0].Text, "TOWER VERTICALITY AND STRAIGHTNESS");
    const std::vector<bool> checked{true, false, true, false, true};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(dlg.lstRepTbls[k].Checked, checked[k]) << k;
    EXPECT_EQ(dlg.ListIndex, 0);
    EXPECT_EQ(dlg.txtBorderWidth, "1.5");
    EXPECT_TRUE(dlg.chkHorGridLines);
    EXPECT_EQ(dlg.txtHeaderFont.SizeText, "11");
  }, false);
}

// Moving TOWER TWIST up puts it and its check first; OK stores the order and the flags, the
// sixth flag passing through.
TEST_F(ReportSettings, MovesCarryTheCheckAndOkStoresThem) {
  win.SetInspectrepTbls({0, 1, 0, 0, 0, 7});
  Run([](dlgRepSettings& dlg) {
    dlg.SelectItem(1);
    dlg.MoveListItemUp();
    EXPECT_EQ(dlg.ListIndex, 0);
    dlg.MoveListItemUp();  // already first
    dlg.SelectItem(4);
    dlg.MoveListItemDown();  // already last
    EXPECT_EQ(dlg.ListIndex, 4);
    dlg.SelectItem(-1);
    dlg.MoveListItemDown();  // no current item
  }, true);
  EXPECT_EQ(env.InspRepTblTitles[0], "TOWER TWIST");
  EXPECT_EQ(env.InspRepTblTitles[1], "TOWER VERTICALITY AND STRAIGHTNESS");
  EXPECT_EQ(env.InspRepTblTitles[4], "MEASURED TURNBUCKLE GAP");
  EXPECT_EQ(flags(), (Flags{1, 0, 0, 0, 0, 7}));
}

TEST_F(ReportSettings, CancelKeepsOrderAndFlags) {
  const EnvSettings before = env;
  Run([](dlgRepSettings& dlg) {
    dlg.SelectItem(2);
    dlg.MoveListItemUp();
    dlg.lstRepTbls_ItemCheck(0, false);
  }, false);
  EXPECT_EQ(env.InspRepTblTitles, before.InspRepTblTitles);
  EXPECT_EQ(flags(), (Flags{1, 0, 1, 0, 1, 7}));
}

// OK untouched writes the same settings back, but for a data font the system replaced.
TEST_F(ReportSettings, OkUntouchedWritesTheSameSettings) {
  const EnvSettings before = env;
  Run([](dlgRepSettings&) {}, true);
  EXPECT_EQ(env.InspRepTblTitles, before.InspRepTblTitles);
  EXPECT_EQ(env.RepHeaderFontName, "Arial");
  EXPECT_EQ(env.RepHeaderFontSize, 11);
  EXPECT_TRUE(env.RepHeaderFontBold);
  EXPECT_FALSE(env.RepHeaderFontItalic);
  EXPECT_EQ(env.RepDataFontName, "Fallback Sans");
  EXPECT_EQ(env.RepDataFontSize, before.RepDataFontSize);
  EXPECT_EQ(env.RepBorderWidth, 1.5f);
  EXPECT_EQ(env.RepHorGridLines, 1);
  EXPECT_EQ(flags(), (Flags{1, 0, 1, 0, 1, 7}));
  EXPECT_TRUE(prompter.prompts().empty());
}

// A tower without guys: the guy tables are listed unchecked whatever their flags, checking one is
// refused, and OK stores 0 for them.
TEST_F(ReportSettings, GuyTablesAreRefusedForATowerWithoutGuys) {
  win.PrjTowerType = 2;
  win.SetInspectrepTbls({1, 1, 1, 1, 1, 0});
  Run([&](dlgRepSettings& dlg) {
    for (std::size_t k = 2; k < 5; ++k) EXPECT_FALSE(dlg.lstRepTbls[k].Checked) << k;
    dlg.lstRepTbls_ItemCheck(3, true);
    EXPECT_FALSE(dlg.lstRepTbls[3].Checked);
    dlg.lstRepTbls_ItemCheck(1, false);
    dlg.lstRepTbls_ItemCheck(1, true);  // not a guy table
  }, true);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{std::string(kRefusal)});
  EXPECT_EQ(flags(), (Flags{1, 1, 0, 0, 0, 0}));
}

// A border width that is no number keeps the setting; a font chosen rounds its size to even.
TEST_F(ReportSettings, FormatBoxes) {
  Run([](dlgRepSettings& dlg) {
    dlg.txtBorderWidth = ".";
    dlg.ChangeFont(dlg.txtHeaderFont, "Serif", 12.5, false, true);
    dlg.chkHorGridLines = false;
  }, true);
  EXPECT_EQ(env.RepBorderWidth, 1.5f);
  EXPECT_EQ(env.RepHeaderFontName, "Serif");
  EXPECT_EQ(env.RepHeaderFontSize, 12);
  EXPECT_TRUE(env.RepHeaderFontItalic);
  EXPECT_EQ(env.RepHorGridLines, 0);
}

}  // namespace
