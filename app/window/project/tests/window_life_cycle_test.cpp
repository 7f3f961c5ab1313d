/*
 * Closes and activates project windows and checks the files, the list of open windows and the
 * calls made to the host. UnloadPrj asks about saving when the flags call for it; a Cancel or a
 * failed save leaves the window listed with its undo intact, while a completed close drops both
 * and writes the run-state file. ActivatePrj needs no list of open windows and runs on the plain
 * SavingFixture.
 */
#include "saving_fixture.h"

#include "scripted_window_host.h"
#include "window_life_cycle.h"

namespace {

// Logs the calls as strings in the order they arrive, so a test can check what was called, what
// was not and what came last.
class RecordingClosingHost : public WindowClosingHost {
public:
  void EnableMenus() override { events.push_back("EnableMenus"); }
  void SaveSplitterTVWidth(const frmPelmora&) override { events.push_back("SaveSplitterTVWidth"); }
  void UnloadDialog(std::string_view name) override { events.push_back("unload " + std::string(name)); }
  void SetStatusPanelText(int panel, std::string_view text) override {
    events.push_back("panel " + std::to_string(panel) + "=" + std::string(text));
  }
  // Compares addresses, so two windows with equal contents are still told apart.
  bool ErrListFormIs(const frmPelmora& win) override { return errListForm == &win; }
  void HideErrorStrip() override {
    events.push_back("HideErrorStrip");
    errListForm = nullptr;
  }
  const frmPelmora* errListForm = nullptr;
  std::vector<std::string> events;
};

// Two windows are registered, so closing win leaves one behind and PrjIsOpen has to stay true.
struct ClosingFixture : SavingFixture {
  ClosingFixture() {
    MRegistry::AddOpenPrjForm(open, other);
    MRegistry::AddOpenPrjForm(open, win);
    // The count is a field apart from the list, so it is set here to match the two entries.
    open.OpenPrjCount = 2;
    open.PrjIsOpen = true;
    // Asking for TOWER creates the buffer, so Count() starts at 1 and clsUndo has something to
    // hold until the close.
    win.UndoBuffers.item("TOWER");
    win.clsUndo = win.UndoBuffers.item("TOWER");
    // WasSaved starts true and NotImporWasSaved false, so a close asks unless a test sets the
    // latter to true.
    win.Flags = TrackFlags{false, true, true, true, false, false, false};
  }
  frmPelmora other{prompter, catalogue};
  OpenPrjWindows open;
  RecordingClosingHost host;
  WindowClosing closing{saving, open, host, {}};
};

TEST(UnloadPrjTest, AsksByTheFlags) {
  struct Case {
    bool wasSaved, notImported, asks;
  };
  // One false flag is enough to bring up the question, whichever of the two it is.
  for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
    ClosingFixture f;
    f.win.Flags.WasSaved = c.wasSaved;
    f.win.Flags.NotImporWasSaved = c.notImported;
    // No closes the window without calling the writer, and the checks that follow are the same as
    // for a close that never asked.
    if (c.asks) f.prompter.answerQuestion(PromptAnswer::No);
    EXPECT_TRUE(UnloadPrj(f.win, f.closing));
    EXPECT_EQ(f.prompter.prompts().size(), c.asks ? 1u : 0u);
    EXPECT_TRUE(f.writer.calls.empty());
    EXPECT_EQ(f.open.OpenPrjForms, std::vector<frmPelmora*>{&f.other});
    EXPECT_EQ(f.open.OpenPrjCount, 1);
    EXPECT_TRUE(f.open.PrjIsOpen);
    EXPECT_TRUE(fs::exists(f.workspace / "Mast 1.FLG"));
    EXPECT_EQ(f.win.UndoBuffers.Count(), 0);
    EXPECT_FALSE(f.win.clsUndo);
  }
}

TEST(UnloadPrjTest, CancelKeepsTheWindowAndItsUndo) {
  ClosingFixture f;
  f.prompter.answerQuestion(PromptAnswer::Cancel);
  EXPECT_FALSE(UnloadPrj(f.win, f.closing));
  const auto& prompt = f.prompter.prompts().at(0);
  EXPECT_EQ(prompt.text, "Would you like to save the project?\rProject: Mast 1");
  EXPECT_EQ(prompt.title, "Confirmation");
  EXPECT_EQ(prompt.buttons, PromptButtons::YesNoCancel);
  EXPECT_EQ(f.open.OpenPrjForms.size(), 2u);
  EXPECT_EQ(f.open.OpenPrjCount, 2);
  EXPECT_EQ(f.win.UndoBuffers.Count(), 1);
  EXPECT_TRUE(f.win.clsUndo);
  EXPECT_FALSE(fs::exists(f.workspace / "Mast 1.FLG"));
  // A refused close still enables the menus and stores the tree width, but unloads no dialog and
  // leaves the status panels alone.
  EXPECT_EQ(f.host.events, (std::vector<std::string>{"EnableMenus", "SaveSplitterTVWidth"}));
}

TEST(UnloadPrjTest, YesSavesAndAFailedSaveKeepsTheWindowOpen) {
  ClosingFixture f;
  f.writer.fails = true;
  f.prompter.answerQuestion(PromptAnswer::Yes);
  EXPECT_FALSE(UnloadPrj(f.win, f.closing));
  EXPECT_EQ(f.writer.calls.size(), 1u);
  EXPECT_EQ(f.open.OpenPrjCount, 2);
  // The undo buffers may go only after the save has succeeded; dropped earlier, they would be lost
  // to a window that stays open.
  EXPECT_EQ(f.win.UndoBuffers.Count(), 1);

  f.writer.fails = false;
  // The second close asks again, because the failed save left the flags as they were.
  f.prompter.answerQuestion(PromptAnswer::Yes);
  EXPECT_TRUE(UnloadPrj(f.win, f.closing));
  EXPECT_TRUE(fs::exists(f.workspace / "Mast 1.KRX"));
  EXPECT_EQ(f.open.OpenPrjCount, 1);
  // The run-state file is written after the save: saved.
  EXPECT_EQ(ReadText(f.workspace / "Mast 1.FLG").substr(0, 5), "True ");
}

TEST(UnloadPrjTest, EmptyBackupFolderGoesAndAFullOneStays) {
  for (bool full : {false, true}) {
    ClosingFixture f;
    // With both flags true no question comes up, so no answer has to be scripted.
    f.win.Flags.NotImporWasSaved = true;
    // The backup folder bears the project's name and sits beside its file. It is removed only when
    // empty, so existing backups outlive the close.
    fs::create_directory(f.workspace / "Mast 1");
    if (full) f.Touch("Mast 1/Mast 1_2026_01_01_01_00_00_PM.KRX");
    EXPECT_TRUE(UnloadPrj(f.win, f.closing));
    EXPECT_EQ(fs::exists(f.workspace / "Mast 1"), full);
  }
}

TEST(UnloadPrjTest, ErrorStripHiddenOnlyForItsWindow) {
  for (bool own : {true, false}) {
    ClosingFixture f;
    f.win.Flags.NotImporWasSaved = true;
    // The strip may belong to another open window, in which case closing this one must leave it
    // showing.
    f.host.errListForm = own ? &f.win : &f.other;
    EXPECT_TRUE(UnloadPrj(f.win, f.closing));
    const bool hidden =
        std::find(f.host.events.begin(), f.host.events.end(), "HideErrorStrip") != f.host.events.end();
    EXPECT_EQ(hidden, own);
    // The tree width is stored last, after the dialogs are unloaded and the strip is hidden.
    EXPECT_EQ(f.host.events.back(), "SaveSplitterTVWidth");
    EXPECT_NE(std::find(f.host.events.begin(), f.host.events.end(), "unload dlgSupportBuilding"),
              f.host.events.end());
  }
}

TEST(UnloadPrjTest, EmptiesTheTemporaryHelpFolder) {
  ClosingFixture f;
  f.win.Flags.NotImporWasSaved = true;
  fs::create_directories(f.root / "edition/Help/TempFiles");
  std::ofstream(f.root / "edition/Help/TempFiles/page.htm") << "x";
  f.closing.EditionDir = platform::FromPath(f.root / "edition");
  EXPECT_TRUE(UnloadPrj(f.win, f.closing));
  // Only the contents go; the folder itself remains.
  EXPECT_TRUE(fs::is_empty(f.root / "edition/Help/TempFiles"));
}

TEST(ActivatePrjTest, ResetsTheWindowsMemoryAndRenamesReportPictures) {
  // Edition 1 moves doc_Twist.jpg over the existing Twist.jpg, so the text becomes "new" and the
  // doc_ file is gone. Edition 0 leaves both pictures as they are.
  for (std::int16_t edition : {0, 1}) {
    SavingFixture f(edition);
    f.win.ConvTargetStd = "G";
    f.win.LCTblsHasFocus = f.win.forseKeepDlg = true;
    f.win.LastClicked = 2;
    fs::create_directory(f.workspace / "Mast 1_pic");
    f.Touch("Mast 1_pic/doc_Twist.jpg", "new");
    f.Touch("Mast 1_pic/Twist.jpg", "old");
    // Has the prefix but is no picture, so it must keep its name in both editions.
    f.Touch("Mast 1_pic/doc_notes.txt", "txt");
    ScriptedWindowHost host(f.win);
    ActivatePrj(f.win, host);
    EXPECT_TRUE(f.win.ConvTargetStd.empty());
    EXPECT_FALSE(f.win.LCTblsHasFocus || f.win.forseKeepDlg);
    EXPECT_TRUE(f.win.ViewTblList);
    EXPECT_EQ(f.win.LastClicked, 1);
    EXPECT_EQ(host.log.front(), "EnableMenus");
    EXPECT_EQ(ReadText(f.workspace / "Mast 1_pic/Twist.jpg"), edition == 1 ? "new" : "old");
    EXPECT_EQ(fs::exists(f.workspace / "Mast 1_pic/doc_Twist.jpg"), edition == 0);
    EXPECT_TRUE(fs::exists(f.workspace / "Mast 1_pic/doc_notes.txt"));
  }
}

}  // namespace
