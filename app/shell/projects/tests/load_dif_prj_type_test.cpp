/*
 * Checks the dialog that copies a project file to the other kind of project under a name the user
 * may change. SetUpMyDlg fills the labels and puts the source name in both boxes; OK then either
 * copies, sets Tag to "1" and hides, or refuses and stays open with Tag "0". Because a refusal
 * leaves the dialog usable, the last test takes one dialog through several refusals to a success.
 * The files are real ones in a temporary folder, so the tests also check what is on disk.
 */
#include "load_dif_prj_type.h"

#include "file_system.h"
#include "scripted_prompter.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(dlgLoadDifPrjType, LabelsFollowTheSourceKind) {
  struct Case {
    std::int32_t srcKind, newKind;
    const char *orgType, *orgName, *appName;
  };
  // Source kind 2 is labelled just like kind 1.
  const Case cases[] = {
      {1, 0, "BREVANTHOLE 3 Project", "BREVANTHOLE 3 Project Name", "TORVALEER Project Name"},
      {0, 1, "TORVALEER Project", "TORVALEER Project Name", "BREVANTHOLE 3 Project Name"},
      {2, 0, "BREVANTHOLE 3 Project", "BREVANTHOLE 3 Project Name", "TORVALEER Project Name"},
  };
  ScriptedPrompter prompter;
  for (const auto& c : cases) {
    dlgLoadDifPrjType dlg(prompter);
    dlg.SetUpMyDlg("Mast A", "/ws", c.srcKind, c.newKind);
    EXPECT_EQ(dlg.lbOrgType, c.orgType);
    EXPECT_EQ(dlg.lbOrgTypePrj, c.orgName);
    EXPECT_EQ(dlg.lbAppTypePrj, c.appName);
    EXPECT_EQ(dlg.txtOrgTypePrj, "Mast A");
    EXPECT_EQ(dlg.txtAppTypePrj, "Mast A");
    EXPECT_EQ(dlg.Tag, "0");
  }
}

struct Taking : ::testing::Test {
  TempFolder ws;
  ScriptedPrompter prompter;
  dlgLoadDifPrjType dlg{prompter};
  void SetUp() override {
    // With source kind 1 and new kind 0, Mast.BRV is the file copied and a .KRX file the target.
    WriteBytes(ws.path() / "Mast.BRV", "inspection");
    dlg.SetUpMyDlg("Mast", ws.str(), 1, 0);
  }
  std::vector<std::string> files() const { return platform::FolderFiles(ws.path()); }
};

TEST_F(Taking, KeepingTheNameCopiesToTheNewKind) {
  dlg.OKButton_Click();
  EXPECT_EQ(dlg.Tag, "1");
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_EQ(dlg.NewPrjName(), "Mast");
  EXPECT_EQ(files(), (std::vector<std::string>{"Mast.BRV", "Mast.KRX"}));
  // The bytes go over unchanged and the source stays: only the extension tells the kinds apart
  // here.
  EXPECT_EQ(ReadBytes(ws.path() / "Mast.KRX"), "inspection");
  EXPECT_EQ(ReadBytes(ws.path() / "Mast.BRV"), "inspection");
}

TEST_F(Taking, CancelAndEscapeLeaveNothing) {
  dlg.txtAppTypePrj = "New";
  // Enter (13) is not taken by the key handler and leaves the dialog open; only Escape cancels
  // here.
  EXPECT_FALSE(dlg.Form_KeyPress(13));
  EXPECT_FALSE(dlg.Hidden);
  EXPECT_TRUE(dlg.Form_KeyPress(dlgLoadDifPrjType::kEscape));
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_EQ(dlg.Tag, "0");
  // The typed "New" is not handed out after a cancel, so an empty name means that nothing was
  // chosen.
  EXPECT_EQ(dlg.NewPrjName(), "");
  // Shown again by hand, so that the next check sees the Cancel button do the hiding.
  dlg.Hidden = false;
  dlg.CancelButton_Click();
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_EQ(files(), std::vector<std::string>{"Mast.BRV"});
}

TEST_F(Taking, RefusalsKeepTheDialogOpen) {
  // A blank name: OK is disabled and does nothing.
  dlg.txtAppTypePrj = "   ";
  EXPECT_FALSE(dlg.OKButtonEnabled());
  dlg.OKButton_Click();
  EXPECT_FALSE(dlg.Hidden);

  // Cancel to the replace question: open, with the typed name.
  WriteBytes(ws.path() / "Taken.KRX", "guyed");
  dlg.txtAppTypePrj = " Taken ";
  // The answer has to be queued before the click that asks for it. The question names the trimmed
  // "Taken", while the box keeps its blanks.
  prompter.answerQuestion(PromptAnswer::Cancel);
  dlg.OKButton_Click();
  EXPECT_FALSE(dlg.Hidden);
  EXPECT_EQ(dlg.Tag, "0");
  EXPECT_EQ(dlg.txtAppTypePrj, " Taken ");
  EXPECT_EQ(ReadBytes(ws.path() / "Taken.KRX"), "guyed");
  EXPECT_NE(prompter.prompts().back().text.find("Project: Taken"), std::string::npos);

  // A path above 256 characters.
  dlg.txtAppTypePrj = std::string(260, 'n');
  dlg.OKButton_Click();
  EXPECT_FALSE(dlg.Hidden);
  EXPECT_EQ(prompter.prompts().back().text.rfind("File Name Is Too Long.", 0), 0u);
  EXPECT_EQ(files(), (std::vector<std::string>{"Mast.BRV", "Taken.KRX"}));

  // OK to the replace question copies over it.
  dlg.txtAppTypePrj = "Taken";
  prompter.answerQuestion(PromptAnswer::Ok);
  dlg.OKButton_Click();
  EXPECT_TRUE(dlg.Hidden);
  EXPECT_EQ(dlg.NewPrjName(), "Taken");
  // The old "guyed" content is gone, replaced by the source's bytes.
  EXPECT_EQ(ReadBytes(ws.path() / "Taken.KRX"), "inspection");
}

}  // namespace
