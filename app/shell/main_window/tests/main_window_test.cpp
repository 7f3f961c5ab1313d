#include "file_test.h"
#include "main_window.h"

#include "ladrix/file_calls.h"
#include "main_window_host_fake.h"
#include "no_catalogue.h"
#include "pelmora.h"
#include "scratch_folder.h"
#include "scripted_prompter.h"
#include "startup_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class MainWindowStart : public ::testing::Test {
protected:
  void SetUp() override {
    root = ScratchFolder("frmmain");
    fs::create_directories(root / "prog");
    fs::create_directories(root / "user" / "Torvaleer");
  }
  void TearDown() override { fs::remove_all(root); }
  void WriteUserAppDir(const std::string& text) {
    std::ofstream(root / "prog" / "userappdir.txt", std::ios::binary) << text;
  }
  std::string prog() const { return platform::FromPath(root / "prog"); }
  std::string user() const { return platform::FromPath(root / "user"); }

  fs::path root;
  ScriptedPrompter prompter;
  FakeMainWindowHost host;
};

}  // namespace

// The user's own folder comes from the environment; the program folder's file decides only when
// the environment names none, so that one user's run never moves another's folder.
TEST(UserDataFolder, TheEnvironmentDecides) {
  struct Case {
    const char *userDir, *xdg, *home;
    std::optional<std::string> want;
    bool named;
  };
  const Case cases[] = {
      {"/data/mine", "/xdg", "/home/u", "/data/mine", true},
      {"", "/xdg", "/home/u", "/xdg/torvaleer", false},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/torvaleer", false},
      {nullptr, "", "", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const UserFolderChoice choice = UserDataFolder(c.userDir, c.xdg, c.home);
    EXPECT_EQ(choice.Folder, c.want);
    EXPECT_EQ(choice.NamedByUser, c.named);
    EXPECT_EQ(choice.Unspellable, "");
  }
}

// The environment holds paths as the file system spells them, in UTF-8: "ö" is 0xC3 0xB6 there and
// 0xF6 in the program's text, "é" 0xC3 0xA9 and 0xE9. A path the program cannot spell (here "Ω",
// 0xCE 0xA9, and a lone 0xF6) ends the start with the variable named, never a folder of other letters.
TEST(UserDataFolder, ReadsThePathsAsTheFileSystemSpellsThem) {
  struct Case {
    const char *userDir, *xdg, *home;
    std::optional<std::string> want;
    std::string unspellable;
  };
  const Case cases[] = {
      {nullptr, nullptr, "/h\xC3\xB6m\xC3\xA9", "/h\xF6m\xE9/.local/share/torvaleer", ""},
      {"/Pr\xC3\xBC" "fung \xC3\xB8", nullptr, nullptr, "/Pr\xFC" "fung \xF8", ""},
      {nullptr, "/x\xC3\xA4", "/home/u", "/x\xE4/torvaleer", ""},
      {nullptr, nullptr, "/\xCE\xA9mega", std::nullopt, "HOME"},
      {"/h\xF6m", nullptr, "/home/u", std::nullopt, "TORVALEER_USER_DIR"},
  };
  for (const Case& c : cases) {
    const UserFolderChoice choice = UserDataFolder(c.userDir, c.xdg, c.home);
    EXPECT_EQ(choice.Folder, c.want);
    EXPECT_EQ(choice.Unspellable, c.unspellable);
  }
  EXPECT_NE(UnspellableUserFolderText("HOME").find("HOME names cannot be used"), std::string::npos);
}

TEST_F(MainWindowStart, MissingOrEmptyUserAppDirClosesWithTheMessage) {
  for (const char* content : {static_cast<const char*>(nullptr), "", "   \r\nsecond line\r\n"}) {
    fs::remove(root / "prog" / "userappdir.txt");
    if (content) WriteUserAppDir(content);
    ScriptedPrompter p;
    frmMain main("TORVALEER", prog(), host, p, {});
    EXPECT_EQ(main.Load(), frmMain::LoadResult::Closed);
    ASSERT_EQ(p.prompts().size(), 1u);
    EXPECT_EQ(p.prompts()[0].text.rfind("ERROR: Can't find User Application Directory.\r\n", 0), 0u);
    main.Unload();  // a window that never loaded writes no settings
    EXPECT_FALSE(fs::exists(root / "user" / "Torvaleer" / "KORVEX.ENV"));
  }
}

// The folder named in TORVALEER_USER_DIR (or userappdir.txt) keeps the rights its user gave it, a
// group's shared folder too; the program's default folder of an earlier run becomes private.
TEST_F(MainWindowStart, ANamedUserFolderKeepsItsRightsAndTheDefaultOneBecomesPrivate) {
  fs::permissions(root / "user", fs::perms(02775));
  {
    frmMain main("TORVALEER", prog(), host, prompter, {});
    ASSERT_EQ(main.Load(user()), frmMain::LoadResult::Ready);
    EXPECT_EQ(fs::status(root / "user").permissions(), fs::perms(02775));
    EXPECT_EQ(fs::status(root / "user" / "Brevanthole").permissions(), fs::perms::owner_all);
  }
  fs::permissions(root / "user", fs::perms(0755));
  frmMain main("TORVALEER", prog(), host, prompter, {});
  ASSERT_EQ(main.Load(user(), true), frmMain::LoadResult::Ready);
  EXPECT_EQ(fs::status(root / "user").permissions(), fs::perms::owner_all);
}

TEST_F(MainWindowStart, ReadsTheDirectoryAndTheEdition) {
  struct Case { const char* line; const char* title; std::int16_t mode; const char* folder; const char* ext; };
  const Case cases[] = {{"/srv/u/", "TORVALEER", 0, "/srv/u/Torvaleer", ".KRX"},
                        {"  /srv/u  \r\n", "BREVANTHOLE 3", 1, "/srv/u/Brevanthole", ".BRV"},
                        {"/srv/u\\", "QUARVENTILOS", 2, "/srv/u/Quarventilos", ".QRV"},
                        {"/srv/u", "torvaleer", 2, "/srv/u/Quarventilos", ".QRV"},
                        {"/", "TORVALEER", 0, "//Torvaleer", ".KRX"},
                        // The file names the folder as the file system spells it: "ö" in UTF-8.
                        {"/srv/h\xC3\xB6m\r\n", "TORVALEER", 0, "/srv/h\xF6m/Torvaleer", ".KRX"}};
  for (const auto& c : cases) {
    WriteUserAppDir(c.line);
    ScriptedPrompter p;
    frmMain main(c.title, prog(), host, p, {});
    EXPECT_EQ(main.Load(), frmMain::LoadResult::Ready) << c.line;
    EXPECT_EQ(main.edition.EditionMode, c.mode) << c.title;
    EXPECT_EQ(main.edition.EditionDir, c.folder) << c.line;
    EXPECT_EQ(main.edition.PrjFileExt, c.ext);
    EXPECT_EQ(host.caption, c.title);
  }
}

TEST_F(MainWindowStart, StartUpOrderShapesAndShutDown) {
  WriteUserAppDir((root / "user").native());
  std::vector<std::string> steps;
  MainWindowServices s;
  std::string lockFolderGiven;
  s.ActivatePrevInstance = [&](const std::string& userAppDir) {
    steps.push_back("instance");
    lockFolderGiven = userAppDir;
    return platform::InstanceClaim{};
  };
  s.UpdateDBs = [&](int kind) { steps.push_back("db" + std::to_string(kind)); };
  s.StartHelpPanel = [&] { steps.push_back("help"); return true; };
  s.CreateTrayIcon = [&] { steps.push_back("tray"); };
  s.ShowNewVersionNotice = [&](bool force) { steps.push_back(force ? "notice!" : "notice"); };
  frmMain main("TORVALEER", prog(), host, prompter, s);
  ASSERT_EQ(main.Load(), frmMain::LoadResult::Ready);
  EXPECT_EQ(steps, (std::vector<std::string>{"instance", "db1", "db2", "help", "tray"}));
  EXPECT_EQ(lockFolderGiven, user());  // the lock may lie in the user folder, made private first
  // First start: the settings file was never written, so the defaults and no message.
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
  EXPECT_TRUE(main.HelpPanelOn);
  EXPECT_EQ(main.Shapes.ShapeColFactors[2], "25.3807");
  EXPECT_EQ(main.Shapes.ShapeColFactors[1], "");
  EXPECT_EQ(main.Shapes.ShapeSheetNames[7], "TUBE");
  EXPECT_EQ(main.Shapes.ShapeColUnitsM[5], " (mm)");

  main.Activate();
  main.Activate();
  EXPECT_EQ(host.managerOpened, std::vector<std::string>{""});  // the first activation only
  EXPECT_EQ(steps.back(), "notice");
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "notice"), 1);
  EXPECT_EQ(host.bands, (std::map<std::string, bool>{{"MainToolbar", true}}));

  ASSERT_TRUE(main.QueryClose());
  main.Unload();
  EXPECT_TRUE(fs::exists(root / "user" / "Torvaleer" / "KORVEX.ENV"));
}

TEST_F(MainWindowStart, SecondInstanceEndsWritingNothing) {
  WriteUserAppDir((root / "user").native());
  MainWindowServices s;
  bool updated = false;
  s.ActivatePrevInstance = [](const std::string&) {
    return platform::InstanceClaim{platform::InstanceClaim::Kind::HandedOver, "/run/user/7/torvaleer-TORVALEER.lock", {}};
  };
  s.UpdateDBs = [&](int) { updated = true; };
  frmMain main("TORVALEER", prog(), host, prompter, s);
  EXPECT_EQ(main.Load(), frmMain::LoadResult::OtherInstance);
  main.Unload();
  EXPECT_FALSE(updated);
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_FALSE(fs::exists(root / "user" / "Torvaleer" / "KORVEX.ENV"));
  // The hand-over is said on the standard error stream, not in a box.
  EXPECT_EQ(main.EndWord(), "TORVALEER is already running: its window was brought to the front, and this start ends.");
}

// A running instance that holds the lock but does not answer: the start says so in a box (and on the
// standard error stream) and ends, writing nothing; it never ends without a word.
TEST_F(MainWindowStart, AnUnreachableInstanceIsToldAndTheStartEnds) {
  WriteUserAppDir((root / "user").native());
  MainWindowServices s;
  bool updated = false;
  s.ActivatePrevInstance = [](const std::string&) {
    return platform::InstanceClaim{platform::InstanceClaim::Kind::Unreachable, "/u/torvaleer-TORVALEER.lock",
                                   "it took no request within 5 seconds"};
  };
  s.UpdateDBs = [&](int) { updated = true; };
  frmMain main("TORVALEER", prog(), host, prompter, s);
  EXPECT_EQ(main.Load(), frmMain::LoadResult::OtherInstanceUnreachable);
  main.Unload();
  EXPECT_FALSE(updated);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text,
            "TORVALEER is already running for this user (it holds the lock /u/torvaleer-TORVALEER.lock), but it does "
            "not answer: it took no request within 5 seconds.\r\n\r\nThis start ends. Switch to the running "
            "program's window; if it does not respond, end it and start the program again.");
  EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
  EXPECT_EQ(main.EndWord(), "TORVALEER is already running (lock /u/torvaleer-TORVALEER.lock) but does not answer: it "
                            "took no request within 5 seconds; this start ends.");
  EXPECT_FALSE(fs::exists(root / "user" / "Torvaleer" / "KORVEX.ENV"));
}

// A lock that cannot be used (here another user's file): told, and the start goes on.
TEST_F(MainWindowStart, AnUnusableLockIsToldAndTheStartGoesOn) {
  WriteUserAppDir((root / "user").native());
  MainWindowServices s;
  s.ActivatePrevInstance = [](const std::string&) {
    return platform::InstanceClaim{platform::InstanceClaim::Kind::Unguarded, "/u/torvaleer-TORVALEER.lock",
                                   "the lock /u/torvaleer-TORVALEER.lock belongs to another user (uid 65534)"};
  };
  frmMain main("TORVALEER", prog(), host, prompter, s);
  EXPECT_EQ(main.Load(), frmMain::LoadResult::Ready);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text.rfind("The lock that keeps TORVALEER to one running program cannot be used: "
                                             "the lock /u/torvaleer-TORVALEER.lock belongs to another user (uid "
                                             "65534).\r\n\r\nThe program starts without it",
                                             0),
            0u)
      << prompter.prompts()[0].text;
  EXPECT_TRUE(main.EndWord().empty());
  main.Unload();
  EXPECT_TRUE(fs::exists(root / "user" / "Torvaleer" / "KORVEX.ENV"));
}

TEST_F(MainWindowStart, ClosingAsksEveryProjectAndCancelKeepsRunning) {
  WriteUserAppDir((root / "user").native());
  frmMain main("TORVALEER", prog(), host, prompter, {});
  main.Load();
  NoCatalogue cat;
  frmPelmora a(prompter, cat), b(prompter, cat), c(prompter, cat);
  for (auto* w : {&a, &b, &c}) MRegistry::AddOpenPrjForm(main.open, *w);
  host.refuse[&b] = true;
  EXPECT_FALSE(main.QueryClose());
  EXPECT_EQ(host.asked, (std::vector<frmPelmora*>{&a, &b}));  // c is never asked
  host.refuse.clear();
  host.asked.clear();
  EXPECT_TRUE(main.QueryClose());
  EXPECT_EQ(host.asked.size(), 3u);
}

TEST_F(MainWindowStart, DispatchIsExactAndUnbuiltCommandsAreDisabled) {
  WriteUserAppDir((root / "user").native());
  std::vector<std::vector<std::string>> started;
  MainWindowServices s;
  s.Calculator = {"gnome-calculator"};
  s.StartProgram = [&](const std::vector<std::string>& cmd) { started.push_back(cmd); return true; };
  int converters = 0;
  s.Commands["mnuUnitConv"] = [&] { ++converters; };
  frmMain main("BREVANTHOLE 3", prog(), host, prompter, s);
  main.Load();
  int exits = 0;
  main.CloseRequested = [&] { ++exits; };

  main.ExecMenuCommand("mnufileexit");
  main.ExecMenuCommand("mnuFileExit ");
  main.ExecMenuCommand("mnuFileSave");  // not built: nothing, and disabled
  EXPECT_EQ(exits, 0);
  main.ExecMenuCommand("mnuFileExit");
  EXPECT_EQ(exits, 1);
  main.ExecMenuCommand("mnuHelpAbout");
  EXPECT_EQ(host.about, 1);
  main.ExecMenuCommand("mnuWinCalc");
  main.ToolbarButtonClick("cBrvrecToolbar", "wincalc");
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"gnome-calculator"}, {"gnome-calculator"}}));

  // The converter button runs the program's own command, with no project window open.
  main.ToolbarButtonClick("cBrvrecToolbar", "converter");
  EXPECT_EQ(converters, 1);
  EXPECT_TRUE(host.shown.Buttons.at("cBrvrecToolbar").at("converter").Enabled);

  EXPECT_EQ(MenuCommandNames().size(), 83u);
  for (const auto& name : MenuCommandNames())
    EXPECT_EQ(host.shown.Items.at(name).Enabled && !main.CommandAvailable(name), false) << name;
  EXPECT_FALSE(host.shown.Items.at("mnuFileSave").Enabled);
  EXPECT_TRUE(host.shown.Items.at("mnuWinCalc").Visible);
  EXPECT_TRUE(host.shown.Items.at("mnuWinCalc").Enabled);
  EXPECT_TRUE(host.shown.Buttons.at("cBrvrecToolbar").at("wincalc").Enabled);
  EXPECT_FALSE(host.shown.Buttons.at("cBrvrecToolbar").at("new").Enabled);
}

TEST_F(MainWindowStart, NoCalculatorHidesItsItem) {
  WriteUserAppDir((root / "user").native());
  frmMain main("BREVANTHOLE 3", prog(), host, prompter, {});
  main.Load();
  EXPECT_FALSE(main.CommandAvailable("mnuWinCalc"));
  EXPECT_FALSE(host.shown.Items.at("mnuWinCalc").Visible);
  EXPECT_FALSE(host.shown.Buttons.at("cBrvrecToolbar").at("wincalc").Enabled);
}

TEST_F(MainWindowStart, CsvToggleWritesTheSettingsAtOnce) {
  WriteUserAppDir((root / "user").native());
  frmMain main("TORVALEER", prog(), host, prompter, {});
  main.Load();
  const auto env = root / "user" / "Torvaleer" / "KORVEX.ENV";
  EXPECT_TRUE(main.menus.Item("mnuToolIntOptLoadsCSV").Checked);
  for (const char* want : {"0", "1"}) {
    main.mnuToolIntOptLoadsCSV_Click();
    std::ifstream in(env, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("intermidiate results file in Pelmora or not **\r\n" + std::string(want) + "\r\n"),
              std::string::npos)
        << want;
  }
  EXPECT_TRUE(main.menus.Item("mnuToolIntOptLoadsCSV").Checked);
  // A missing edition folder: the item's error message, the check mark already switched.
  fs::remove_all(root / "user" / "Torvaleer");
  prompter.prompts();
  const auto before = prompter.prompts().size();
  main.mnuToolIntOptLoadsCSV_Click();
  ASSERT_EQ(prompter.prompts().size(), before + 1);
  EXPECT_NE(prompter.prompts().back().text.find("in procedure mnuToolIntOptLoadsCSV_Click of Form frmMain"),
            std::string::npos);
}

// The settings not written at the end of the program (here the rename of the new file fails, as
// on a failing disk): the user is told, with the file and the cause, and the old file stays.
TEST_F(MainWindowStart, SettingsNotSavedAtExitAreTold) {
  WriteUserAppDir((root / "user").native());
  frmMain main("TORVALEER", prog(), host, prompter, {});
  ASSERT_EQ(main.Load(), frmMain::LoadResult::Ready);
  const auto env = root / "user" / "Torvaleer" / "KORVEX.ENV";
  main.Unload();
  std::ifstream in(env, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  ASSERT_FALSE(old.str().empty());
  main.env.LastPrjUnits = "M";
  const auto before = prompter.prompts().size();
  for (std::int64_t call = 1; call <= 5; ++call) {
    SCOPED_TRACE("call " + std::to_string(call));
    ladrix::file_calls::FailCall(call, call == 1 ? ENOSPC : EIO);
    main.Unload();
    ladrix::file_calls::FailCall(0, 0);
    ASSERT_EQ(prompter.prompts().size(), before + static_cast<std::size_t>(call));
    const auto& told = prompter.prompts().back();
    EXPECT_EQ(told.text.rfind("The settings file " + platform::FromPath(env) + " was not saved: ", 0), 0u) << told.text;
    EXPECT_NE(told.text.find(call == 1 ? "the disk is full" : "the disk reported an error"), std::string::npos)
        << told.text;
    EXPECT_NE(told.text.find("will not be there at the next start"), std::string::npos) << told.text;
    EXPECT_EQ(told.icon, PromptIcon::Critical);
    std::ifstream again(env, std::ios::binary);
    std::stringstream now;
    now << again.rdbuf();
    EXPECT_EQ(now.str(), old.str());
  }
}

// The intermediate-results choice on a full disk: the item's error message says the disk is full and
// names the file (it said "Path not found" before); the old file stays.
TEST_F(MainWindowStart, CsvToggleOnAFullDiskSaysSo) {
  WriteUserAppDir((root / "user").native());
  frmMain main("TORVALEER", prog(), host, prompter, {});
  ASSERT_EQ(main.Load(), frmMain::LoadResult::Ready);
  main.mnuToolIntOptLoadsCSV_Click();
  const auto env = root / "user" / "Torvaleer" / "KORVEX.ENV";
  ASSERT_TRUE(fs::exists(env));
  const auto before = prompter.prompts().size();
  ladrix::file_calls::FailCall(1, ENOSPC);
  main.mnuToolIntOptLoadsCSV_Click();
  ladrix::file_calls::FailCall(0, 0);
  ASSERT_EQ(prompter.prompts().size(), before + 1);
  EXPECT_EQ(prompter.prompts().back().text,
            "Error 61 (The settings file " + platform::FromPath(env) +
                " was not saved: the disk is full (No space left on device)) in procedure "
                "mnuToolIntOptLoadsCSV_Click of Form frmMain");
}

TEST_F(MainWindowStart, ViewTogglesFlipChecksAndPanels) {
  WriteUserAppDir((root / "user").native());
  frmMain main("BREVANTHOLE 3", prog(), host, prompter, {});
  main.Load();
  main.ExecMenuCommand("mnuViewToolBar");
  EXPECT_EQ(host.bands, (std::map<std::string, bool>{{"BrvrecToolbar", false}}));
  main.ExecMenuCommand("mnuViewStatusBar");
  EXPECT_FALSE(host.statusBar);
  main.ExecMenuCommand("mnuViewHelpDlgs");
  EXPECT_FALSE(main.env.ShowPopUpDlgs);
  EXPECT_EQ(host.pickersClosed, 1);
  EXPECT_FALSE(host.helpPanel);
  EXPECT_TRUE(host.shown.Items.at("mnuViewPopUpDlg").Checked);  // the assistant item keeps its mark
  main.ExecMenuCommand("mnuViewHelpDlgs");
  EXPECT_TRUE(main.env.ShowPopUpDlgs);
  EXPECT_TRUE(host.helpPanel);
  main.ExecMenuCommand("mnuViewPopUpDlg");
  EXPECT_FALSE(main.env.ShowPopUpDlgs);
  EXPECT_EQ(host.pickersClosed, 2);
}

TEST_F(MainWindowStart, SplitViewCommandsActOnTheActiveProjectWindow) {
  WriteUserAppDir((root / "user").native());
  frmMain main("TORVALEER", prog(), host, prompter, {});
  main.Load();
  main.ExecMenuCommand("mnuSplitViewHor");  // no project window: nothing
  EXPECT_TRUE(host.panes.empty());
  NoCatalogue cat;
  frmPelmora win(prompter, cat);
  host.active = &win;
  for (const char* menu : {"mnuSplitViewHor", "mnuSplitViewVer", "mnuSplitViewNone"}) main.ExecMenuCommand(menu);
  using Pane = std::pair<frmPelmora*, SplitPane>;
  EXPECT_EQ(host.panes, (std::vector<Pane>{{&win, SplitPane::Horizontal}, {&win, SplitPane::Vertical}, {&win, SplitPane::None}}));
}

TEST_F(MainWindowStart, ResistancesButtonRunsTheActiveWindowsCommand) {
  WriteUserAppDir((root / "user").native());
  std::vector<frmPelmora*> runs;
  MainWindowServices s;
  s.ProjectCommands["CalculateResistances"] = [&](frmPelmora& w) { runs.push_back(&w); };
  frmMain main("TORVALEER", prog(), host, prompter, s);
  main.Load();
  main.ToolbarButtonClick("cMainToolbar", "calcresist");  // no project window: nothing
  EXPECT_TRUE(runs.empty());
  NoCatalogue cat;
  frmPelmora win(prompter, cat);
  host.active = &win;
  main.ToolbarButtonClick("cMainToolbar", "calcresist");
  EXPECT_EQ(runs, std::vector<frmPelmora*>{&win});
}

namespace {

// A window that shows the project manager by running the user's action on it.
class ManagerWindowHost : public FakeMainWindowHost {
public:
  void ShowProjectManager(dlgProjectManager& dlg) override {
    shownIn.push_back(dlg.Setup().EditionDir);
    if (act) act(dlg);
  }
  std::vector<std::string> shownIn;
  std::function<void(dlgProjectManager&)> act;
};

}  // namespace

TEST_F(MainWindowStart, WorkspaceCommandsGoThroughTheProjectManager) {
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);  // the manager's layout settings
  WriteUserAppDir((root / "user").native());
  ManagerWindowHost window;
  std::vector<std::string> opened;
  MainWindowServices services;
  services.OpenPrj = [&](bool NewPrj, const std::string& path, std::int32_t kind) {
    opened.push_back((NewPrj ? "new " : "open ") + path + " " + std::to_string(kind));
  };
  frmMain main("TORVALEER", prog(), window, prompter, services);
  ASSERT_EQ(main.Load(), frmMain::LoadResult::Ready);
  for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuSwitchWorkspace", "mnuWindowCloseAll"})
    EXPECT_TRUE(main.CommandAvailable(name)) << name;

  // No workspace yet: New asks the manager, whose New starts the project.
  window.act = [](dlgProjectManager& dlg) { dlg.btnNewPrj_Click(); };
  main.ExecMenuCommand("mnuFileNew");
  EXPECT_EQ(window.shownIn, (std::vector<std::string>{user() + "/Torvaleer"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"new  0"}));
  EXPECT_TRUE(fs::exists(root / "user" / "Torvaleer" / "WorkSPLst.trv"));

  // With a current workspace New starts at once; Workspaces shows the manager, Close ends it.
  main.CurWorkSpace = user();
  main.ExecMenuCommand("mnuFileNew");
  window.act = [](dlgProjectManager& dlg) { dlg.CancelButton_Click(); };
  main.ExecMenuCommand("mnuSwitchWorkspace");
  main.ToolbarButtonClick("cMainToolbar", "open");
  EXPECT_EQ(window.shownIn.size(), 3u);
  EXPECT_EQ(opened.size(), 2u);

  // Close All asks the active window to close; one that stays open ends the loop.
  NoCatalogue catalogue;
  frmPelmora win(prompter, catalogue);
  window.active = &win;
  main.open.OpenPrjCount = 1;
  window.refuse[&win] = true;
  main.ExecMenuCommand("mnuWindowCloseAll");
  EXPECT_EQ(window.asked, (std::vector<frmPelmora*>{&win}));
}
