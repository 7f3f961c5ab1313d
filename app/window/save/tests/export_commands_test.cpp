/*
 * Drives CreateOTN and the two export commands with no real window, writer or user. The editor
 * tests pass CreateOTN a callback that plays the user while the form is shown, copy out what the
 * form holds and, where it saves, read the file back. The export tests give the commands a
 * scripted host that logs each call as a string, so one list shows both the order of the steps and
 * the flags passed. Within a test the log, the prompts and the wait dialog's counts add up across
 * commands, so later checks use the last entry or a fixed index.
 */
#include "export_commands.h"

#include "file_test.h"
#include "held_clipboard.h"
#include "ladrix_test/temp_dir.h"
#include "otn_editor.h"
#include "project_fixture.h"
#include "scripted_wait_dialog.h"

#include <gtest/gtest.h>

namespace {

struct OtnProject : ProjectFixture {
  ladrix_test::TempDir workspace;
  HeldClipboard clipboard;
  OtnProject() {
    win.prjName = "Ridge";
    win.prjUnits = "M";
    win.prjStandard = "C18";
    win.PrjClient = "Northern Power";
    win.PrjLocation = "Ridge 4";
  }
  // What the editor holds when it is shown.
  frmOTN shown(const std::function<void(frmOTN&)>& user = {}) {
    // A second form that only holds the copied fields; the form the callback receives is the one
    // CreateOTN works on.
    frmOTN seen(prompter, clipboard, platform::FromPath(workspace.path()));
    CreateOTN(win, prompter, clipboard, platform::FromPath(workspace.path()), [&](frmOTN& form) {
      seen.txtPI = form.txtPI;
      seen.txtMSEnabled = form.txtMSEnabled;
      seen.prjName = form.prjName;
      seen.prjUnits = form.prjUnits;
      // The fields are copied before the user acts, so the result shows the form as it was opened
      // and not what was typed later. An empty function must not be called, hence the test.
      if (user) user(form);
    });
    return seen;
  }
};

}  // namespace

TEST(CreateOTN, FillsTheEditorFromTheProject) {
  OtnProject p;
  const frmOTN seen = p.shown();
  EXPECT_EQ(seen.txtPI[1], "Northern Power");
  EXPECT_EQ(seen.txtPI[2], "Ridge 4");
  // The project's short code "C18" reaches the editor as the full name of the standard.
  EXPECT_EQ(seen.txtPI[3], "CSA-S37-18");
  EXPECT_EQ(seen.txtPI[0], "");
  EXPECT_EQ(seen.prjName, "Ridge");
  EXPECT_EQ(seen.prjUnits, "M");
  // No lattice mast materials: no member kind is used, Brace Bolts stays open.
  EXPECT_EQ(seen.txtMSEnabled, (std::array<bool, 7>{false, false, false, false, false, false, true}));
}

TEST(CreateOTN, MemberFieldsFollowTheLatticeMastMaterials) {
  OtnProject p;
  // Columns 3 to 8: legs, diagonals, horizontals, internal braces, sub-diagonals, sub-horizontals.
  p.table("LATTICE MAST MATERIALS", 8, {}, {{0.0, 10.0, 1.0, 0.0, 2.0, 0.0, 0.0, 0.0},
                                            {10.0, 20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4.0}});
  const frmOTN seen = p.shown([](frmOTN& form) {
    // Diagonals are 0 in both rows, so field 1 is disabled; text is forced in to show that the
    // save passes it over.
    form.txtMS[1] = "typed into a disabled field";
    form.cmdSave_Click();
  });
  // A kind counts as used when some row has a non-zero value: row 1 gives columns 3 and 5, row 2
  // gives column 8, so fields 0, 2 and 5 open. Field 6 is Brace Bolts, open here as it is without
  // materials.
  EXPECT_EQ(seen.txtMSEnabled, (std::array<bool, 7>{true, false, true, false, false, true, true}));
  const std::string file = ladrix_test::readFile(p.workspace.file("Ridge.OTN"));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), " @@M");
  EXPECT_EQ(file.find("STRENGTH DATA"), std::string::npos);  // only the disabled field held text
}

namespace {

// The program around the exports: a save that may be cancelled, a check of a given outcome, and
// writers that record the path they were given.
struct ScriptedExportHost : ExportHost {
  bool saveCancelled = false, checkPasses = true, writerFails = false;
  std::vector<std::string> calls;
  ScriptedWaitDialog wait;
  bool SavePrj(frmPelmora& win, std::int32_t type, std::string_view, bool) override {
    calls.push_back("SavePrj " + std::to_string(type));
    // A save that goes through clears PrjNew. A cancelled one leaves it set, so the next export
    // asks for the save again.
    if (!saveCancelled) win.PrjNew = false;
    return !saveCancelled;
  }
  bool CheckAllTbls(frmPelmora&, bool writeLogs, bool messages, bool tables, bool calculations) override {
    // The four digits follow the parameter order, so "1110" means everything but the calculations.
    calls.push_back(std::string("CheckAllTbls ") + (writeLogs ? "1" : "0") + (messages ? "1" : "0") + (tables ? "1" : "0") +
                    (calculations ? "1" : "0"));
    return checkPasses;
  }
  void DisplayCheckErrors(frmPelmora&) override { calls.push_back("DisplayCheckErrors"); }
  std::int32_t CreatePLMF(frmPelmora&, const std::string& path, bool convert, bool comments, bool errors, bool sort,
                          bool progress) override {
    // The five digits are convert, comments, errors, sort and progress. The suffix " waiting"
    // records that the wait dialog was open while the writer ran, which a count of openings and
    // closings could not show.
    calls.push_back("CreatePLMF " + path + " " + (convert ? "1" : "0") + (comments ? "1" : "0") + (errors ? "1" : "0") +
                    (sort ? "1" : "0") + (progress ? "1" : "0") + (wait.isOpen() ? " waiting" : ""));
    // Here 0 is success, while CreateInputF reports success with true.
    return writerFails ? 1 : 0;
  }
  bool CreateInputF(frmPelmora&, const std::string& path, std::string& failure) override {
    calls.push_back("CreateInputF " + path);
    // Set on success too; it stays empty until a test gives the writer something to say.
    failure = fileFailure;
    return !writerFails;
  }
  std::string fileFailure;  // the writer's words when its file fails
  dlgWait& Wait() override { return wait; }
};

struct Export : ProjectFixture {
  ladrix_test::TempDir workspace;
  ScriptedExportHost host;
  // Members are initialised in the order they are declared, so workspace and host must stay above
  // run, whose initialiser uses both.
  ExportRun run{host, prompter, platform::FromPath(workspace.path())};
  Export() {
    win.prjName = "North: 1";
    win.PrjNew = false;
  }
  // The colon in the project name "North: 1" cannot stand in every file system's names; the
  // exports write it as "~CL", which gives "North~CL 1".
  std::string file(const char* ext) const { return platform::FromPath(workspace.path() / ("North~CL 1" + std::string(ext))); }
};

}  // namespace

TEST(ExportCommands, ANewProjectIsSavedFirstAndACancelledSaveEndsSilently) {
  Export e;
  e.win.PrjNew = true;
  e.host.saveCancelled = true;
  EXPECT_FALSE(ExportToPLM(e.win, e.run));
  EXPECT_FALSE(ExportToDAT(e.win, e.run));
  // Each cancelled export stops at the save: neither the check nor a writer is reached, and no
  // wait dialog is opened.
  EXPECT_EQ(e.host.calls, (std::vector<std::string>{"SavePrj 1", "SavePrj 1"}));
  EXPECT_TRUE(e.prompter.prompts().empty());
  EXPECT_EQ(e.host.wait.openings(), 0);

  e.host.saveCancelled = false;
  EXPECT_TRUE(ExportToPLM(e.win, e.run));
  // Entries 0 and 1 are the two cancelled saves above, so this run's save, check and write are
  // entries 2, 3 and 4.
  EXPECT_EQ(e.host.calls.at(2), "SavePrj 1");
  EXPECT_EQ(e.host.calls.at(3), "CheckAllTbls 1110");
  // The escaped name in the workspace; imperial, no comments or errors, sorted, with its progress.
  EXPECT_EQ(e.host.calls.at(4), "CreatePLMF " + e.file(".PLM") + " 10011 waiting");
  EXPECT_EQ(e.prompter.prompts().back().text, "Export Complete");
  EXPECT_EQ(e.host.wait.closings(), 1);
}

TEST(ExportCommands, OutcomesAndTheDataErrors) {
  Export e;
  e.host.checkPasses = false;
  EXPECT_FALSE(ExportToPLM(e.win, e.run, false));  // quiet, but the data errors are told
  EXPECT_EQ(e.prompter.texts(), std::vector<std::string>{"Errors In The Data. Export To .PLM File Failed."});
  EXPECT_EQ(e.prompter.prompts().back().icon, PromptIcon::Critical);
  EXPECT_EQ(e.host.calls.back(), "DisplayCheckErrors");
  // The wait dialog is closed when the check fails as well, not only after a write.
  EXPECT_EQ(e.host.wait.closings(), 1);

  e.host.checkPasses = true;
  e.host.writerFails = true;
  // A quiet export whose writer fails returns false and adds no prompt, so the count must stand
  // still; the same failure without the quiet argument then prompts.
  const std::size_t told = e.prompter.prompts().size();
  EXPECT_FALSE(ExportToPLM(e.win, e.run, false));
  EXPECT_EQ(e.prompter.prompts().size(), told);
  EXPECT_FALSE(ExportToPLM(e.win, e.run));
  EXPECT_EQ(e.prompter.prompts().back().text, "Export Failed.");

  EXPECT_FALSE(ExportToDAT(e.win, e.run));
  EXPECT_EQ(e.host.calls.back(), "CreateInputF " + e.file(".DAT"));
  EXPECT_EQ(e.prompter.prompts().back().text, "Export Failed.");
  // A file that could not be written is named with its cause.
  e.host.fileFailure = "The file " + e.file(".DAT") + " was not saved: the disk is full";
  EXPECT_FALSE(ExportToDAT(e.win, e.run));
  // The host's words have no closing full stop; the command puts "Export Failed. " before them,
  // ends the sentence and adds the line about the earlier file. With empty words, as above, only
  // "Export Failed." is shown.
  EXPECT_EQ(e.prompter.prompts().back().text, "Export Failed. The file " + e.file(".DAT") +
                                                  " was not saved: the disk is full.\r\n\r\nA file exported "
                                                  "before is as it was.");
  EXPECT_EQ(e.prompter.prompts().back().icon, PromptIcon::Critical);
  e.host.fileFailure.clear();
  e.host.writerFails = false;
  EXPECT_FALSE(ExportToDAT(e.win, e.run));  // the command's own result says nothing
  EXPECT_EQ(e.prompter.prompts().back().text, "Export Complete");
  e.host.checkPasses = false;
  ExportToDAT(e.win, e.run);
  EXPECT_EQ(e.prompter.prompts().back().text, "Errors In The Data. Export To .DAT File Failed.");
}
