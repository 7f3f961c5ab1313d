/*
 * Checks the project dialog from loading to OK: what enables the OK button, what OK refuses and in
 * which words, and how units, tower type, import and site fields act on one another. The tests
 * play the window's part, setting a field and then calling its handler themselves. Tag gives the
 * outcome, "1" once OK is accepted and "0" while it is not, so tests that press OK again after a
 * success put it back to "0" first. The scripted prompter keeps the messages and hands out
 * answers, which must be queued before the click that asks.
 */
#include "new_project_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "county_record_bytes.h"
#include "import_file_scans.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "no_notes_window.h"
#include "refused_files.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

namespace {

// Holds one dialog with everything it is built from. Declaration order matters: folder is made
// from dir, and dlg takes folder, edition_, considerKa, prompter and notes, so dlg must stay last.
// The constructor's body runs after dlg is built, so the county and country files are there for
// load() but not for the dialog's constructor.
class ProjectDialogTest : public ::testing::Test {
protected:
  explicit ProjectDialogTest(std::int16_t edition = 0) : edition_(edition) {
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "1"));
    dir.write("Country.lst", "United States\nCanada\n");
  }
  // Loads without activating and chooses neither name nor tower type, for tests of the state
  // before those steps.
  void load() {
    dlg.Form_Load(false);
    dlg.txtWorkspace.Text = folder;
  }
  // The dialog with a name and a tower type, so that only the test under study can fail.
  void ready(int towerType = 2) {
    load();
    dlg.txtPrjName.Text = "Mast";
    dlg.txtPrjName_Change();
    dlg.opTowerType_Click(towerType);
    // Activation comes last: from here on a change of units converts H and clears flags, which it
    // does not do before.
    dlg.Form_Activate();
  }

  std::int16_t edition_;
  // A file of the folder as the program names it, and one written there first.
  std::string Named(std::string_view name) const { return platform::FromPath(dir.path() / name); }
  // Returns the path in the form the file name box takes, so it can be assigned there directly.
  std::string Written(std::string_view name, std::string_view bytes) const {
    dir.write(name, bytes);
    return Named(name);
  }

  ladrix_test::TempDir dir;
  std::string folder = platform::FromPath(dir.path()) + "/";  // the program's text, ending with its separator
  ScriptedPrompter prompter;
  NoNotesWindow notes;
  // Shared with the dialog: a test sets it after dlg is built and still sees the dialog read and
  // change it.
  bool considerKa = false;
  dlgOpenNewPrj dlg{folder, edition_, considerKa, prompter, notes};
};

TEST_F(ProjectDialogTest, OkNeedsANameAndATowerType) {
  load();
  EXPECT_FALSE(dlg.OKButton.Enabled);
  dlg.txtPrjName.Text = "   ";
  dlg.txtPrjName_Change();
  dlg.opTowerType_Click(1);
  // The tower type is chosen by now, so it is the name of blanks alone that keeps OK disabled.
  EXPECT_FALSE(dlg.OKButton.Enabled);
  dlg.txtPrjName.Text = " A ";
  dlg.txtPrjName_Change();
  EXPECT_TRUE(dlg.OKButton.Enabled);
}

// The same fixture for edition 2, where OK does not wait for a tower type.
struct CableNetworkDialogTest : ProjectDialogTest {
  CableNetworkDialogTest() : ProjectDialogTest(2) {}
};

TEST_F(CableNetworkDialogTest, TheNameAloneEnablesOk) {
  load();
  dlg.txtPrjName.Text = "Net";
  dlg.txtPrjName_Change();
  EXPECT_TRUE(dlg.OKButton.Enabled);
}

TEST_F(ProjectDialogTest, AnExistingProjectStopsOkOnlyForANewProject) {
  dir.write("Mast.KRX", "x");
  ready();
  dlg.OKButton_Click();
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Project Mast already exists.\rPlease change the name of the current project.");
  EXPECT_EQ(prompter.prompts()[0].title, "Project Name");
  EXPECT_EQ(dlg.Tag, "0");
  // The caption decides: as "Project Properties" the same name with the same file on disk is
  // accepted, and no second message appears.
  dlg.Caption = "Project Properties";
  dlg.OKButton_Click();
  EXPECT_EQ(dlg.Tag, "1");
  EXPECT_FALSE(dlg.Visible);
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

// A project's longest files are its autosave copies while written, "<ws>/<name>/<name>.KRX" with
// "_", a 22-character stamp and ".saving.XXXXXX" (37 bytes) after the project file's name: their name
// must fit 255 bytes, their path 4095. Deep workspaces are fine up to that.
TEST_F(ProjectDialogTest, OkRefusesNamesWhoseFilesWouldNotFitSayingWhy) {
  // The test creates neither of these folders, so the cases turn on lengths alone.
  const std::string deep = folder + std::string(150, 'd') + "/" + std::string(150, 'e');
  const std::string deepest = "/" + std::string(4100, 'w');
  // "<ws>/Mast.KRX" and "/Mast/" with the 37 bytes of a copy: the workspace may take the rest.
  const std::size_t room = 4095 - (1 + 8) - (4 + 1) - 37;
  struct Case {
    std::string workspace, name;
    std::string said;  // empty: accepted
  };
  // With 214 characters a copy's name is 214 + 4 for ".KRX" + 37 = 255 bytes, the last length
  // allowed; 215 gives 256. Each limit is tested on both sides, so a shift by one shows.
  const Case cases[] = {
      {deep, "Mast", ""},
      {deep, std::string(214, 'n'), ""},  // copies' names of 255 bytes
      {deep, std::string(215, 'n'),
       "The project name is too long. The backup copies of the project would have names of 256 bytes; the "
       "system allows 255.\r\nSpecify a shorter project name."},
      {deepest.substr(0, room), "Mast", ""},  // copies' paths of 4095 bytes
      {deepest.substr(0, room + 1), "Mast",
       "File Name Is Too Long.Max File Name Length is 4053\r\nChange Project Name or Workspace.\r\nFile Name: " +
           deepest.substr(0, room + 1) +
           "/Mast.KRX\r\nThe backup copies of the project would have paths of 4096 bytes; the system allows 4095."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    // A new prompter and dialog for each case, so that the message counts below are exact and no
    // earlier refusal remains.
    ScriptedPrompter p;
    dlgOpenNewPrj d{folder, 0, considerKa, p, notes};
    d.Form_Load(false);
    d.txtWorkspace.Text = c.workspace;
    d.txtPrjName.Text = c.name;
    d.txtPrjName_Change();
    d.opTowerType_Click(2);
    d.Form_Activate();
    d.OKButton_Click();
    EXPECT_EQ(d.Tag, c.said.empty() ? "1" : "0");
    if (c.said.empty()) {
      EXPECT_TRUE(p.prompts().empty());
    } else {
      ASSERT_EQ(p.prompts().size(), 1u);
      EXPECT_EQ(p.prompts()[0].text, c.said);
      EXPECT_EQ(p.prompts()[0].icon, PromptIcon::Critical);
    }
  }
}

TEST_F(ProjectDialogTest, KdRangeIsTestedAtOk) {
  struct Case { const char* kd; bool passes; };
  // Both ends of the range are accepted. An empty or blank box is refused rather than taken as 0.
  const Case cases[] = {{"1.5", false}, {"", false}, {"  ", false}, {"0", true}, {"1", true}, {"abc", true}};
  for (const Case& c : cases) {
    ready();
    dlg.txtKdAp.Text = c.kd;
    // Clears the outcome of the case before, which would otherwise pass for this one's.
    dlg.Tag = "0";
    const size_t before = prompter.prompts().size();
    dlg.OKButton_Click();
    EXPECT_EQ(dlg.Tag == "1", c.passes) << c.kd;
    if (!c.passes) {
      ASSERT_EQ(prompter.prompts().size(), before + 1) << c.kd;
      EXPECT_EQ(prompter.prompts().back().text, "The value is wrong.Input the value between 0 and 1");
      EXPECT_EQ(dlg.SSSetTab, 2);
      EXPECT_EQ(dlg.Focused, &dlg.txtKdAp);
      // The refused text is selected for retyping without its blanks: 3 characters for "1.5", 2 -
      // 2 = 0 for the two blanks.
      EXPECT_EQ(dlg.txtKdAp.SelLength, int(std::string(c.kd).size()) - (c.kd[0] == ' ' ? 2 : 0));
    }
  }
}

TEST_F(ProjectDialogTest, KaMaximumIsTestedWhenItLosesTheFocus) {
  ready();
  dlg.txtKaMax.Text = "0.05";
  dlg.txtKaMax_LostFocus();
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The value is wrong.Input the value between 0.1 and 1");
  EXPECT_EQ(dlg.Focused, &dlg.txtKaMax);
  // The lower limit itself is allowed, so the count of messages stays at one.
  dlg.txtKaMax.Text = "0.1";
  dlg.txtKaMax_LostFocus();
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

TEST_F(ProjectDialogTest, TowerTypeWritesDefaultCoefficientsAndTheImportCaption) {
  ready(3);
  EXPECT_EQ(dlg.txtKdStr.Text, "0.95");
  EXPECT_EQ(dlg.txtKdAp.Text, "0.95");
  EXPECT_EQ(dlg.txtKaMax.Text, "0.6");
  // Typed and locked before the next click to show that choosing a tower type overwrites the
  // value, 0.5 becoming 0.85, and releases the lock.
  dlg.txtKdStr.Text = "0.5";
  dlg.chkkaLock.Value = true;
  dlg.opTowerType_Click(1);
  EXPECT_EQ(dlg.txtKdStr.Text, "0.85");
  EXPECT_FALSE(dlg.chkkaLock.Value);
}

// The caption names the kinds the dialog imports: .DAT and RISA Tower files until the TsTower
// import is there, then those of the tower type.
TEST_F(ProjectDialogTest, TheImportCaptionNamesTheKindsImported) {
  struct Case {
    bool others;
    int towerType;  // 0: as loaded
    const char* caption;
  };
  const Case cases[] = {
      {false, 0, "from Torvale(.DAT) or RISATower/TNX(.ERI)files "},
      {false, 3, "from Torvale(.DAT) or RISATower/TNX(.ERI)files "},
      {false, 1, "from Torvale(.DAT) or RISATower/TNX(.ERI)files "},
      {true, 0, "from Torvale(.DAT), RISATower/TNX(.ERI) or TSTower files"},
      {true, 3, "from Torvale(.DAT) or RISATower/TNX(.ERI)files "},
      {true, 2, "from Torvale(.DAT), RISATower/TNX(.ERI) or TSTower files"},
  };
  for (const Case& c : cases) {
    // One dialog serves all cases, and where the tower type is 0 only load() follows, so the flag
    // has to be set before it for the caption to be right.
    dlg.OtherImportsAvailable = c.others;
    load();
    if (c.towerType) dlg.opTowerType_Click(c.towerType);
    EXPECT_EQ(dlg.chbFromDatCaption, c.caption) << c.others << " " << c.towerType;
  }
}

// A file the dialog does not import is refused at OK as a missing one is, and the dialog stays:
// it would otherwise give an empty project without a word.
TEST_F(ProjectDialogTest, OkRefusesAFileOfAKindNotImported) {
  struct Case {
    const char* name;
    bool others;
    bool accepted;
  };
  // The refused files do exist, so it is their extension that counts: .dat and .eri are taken with
  // the flag off, .tsg only with it on, and .txt in neither state.
  const Case cases[] = {
      {"site.eri", false, true},  {"site.TSG", false, false}, {"site.tst", false, false},
      {"site.txt", false, false}, {"site", false, false},     {"site.dat", false, true},
      {"site.tsg", true, true},   {"site.txt", true, false},
  };
  for (const Case& c : cases) {
    ready(3);  // a pole: a .DAT file asks nothing about guys
    dlg.OtherImportsAvailable = c.others;
    dlg.chbFromDat.SetValue(true);
    // The content has no units line, so the .eri case reads as Imperial, the dialog's units here,
    // and raises no question.
    dlg.txtFileName.Text = Written(c.name, "Tower\n");
    const std::size_t before = prompter.prompts().size();
    dlg.OKButton_Click();
    EXPECT_EQ(dlg.Tag, c.accepted ? "1" : "0") << c.name;
    if (c.accepted) {
      EXPECT_EQ(prompter.prompts().size(), before) << c.name;
    } else {
      ASSERT_EQ(prompter.prompts().size(), before + 1) << c.name;
      EXPECT_EQ(prompter.prompts().back().text, "File or Path doesn't exist.") << c.name;
      EXPECT_EQ(prompter.prompts().back().title, "Wrong file/path") << c.name;
      EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical) << c.name;
    }
  }
}

TEST(ConvertLength, RoundsToTwoDecimalsBetweenUnits) {
  struct Case { double value; const char* from; const char* to; double want; };
  // 10 ft is 3.048 m, rounded to 3.05, and 3.05 m is 10.0066 ft, rounded to 10.01, so a round trip
  // does not restore the value. The value stays as it is when a unit is empty or both name the
  // same system, whatever the letter case.
  const Case cases[] = {{10, "I", "M", 3.05}, {3.05, "M", "I", 10.01}, {10, "I", "i", 10}, {10, "", "M", 10},
                        {10, "M", "", 10}, {10, "Metric", "mm", 10}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ConvertLength(c.value, c.from, c.to), c.want) << c.from << c.to;
}

TEST_F(ProjectDialogTest, UnitsChangeConvertsHOnlyAfterActivation) {
  load();
  dlg.Site.txtH.Text = "10";
  dlg.cbUnits.Select(1);  // not active yet: captions only
  EXPECT_EQ(dlg.Site.txtH.Text, "10");
  EXPECT_EQ(dlg.lUnits[0].Text, "m/sec");
  EXPECT_EQ(dlg.lUnits[6].Text, "mm");
  EXPECT_EQ(dlg.lbltopoUnits[2].Text, "(m)");
  EXPECT_EQ(dlg.Site.lUnitsH.Text, "(m)");
  // Back to the first units before activation, so that the conversion below starts from an H of 10
  // in feet.
  dlg.cbUnits.Select(0);
  dlg.Form_Activate();
  dlg.PrjFlags = {true, true, true, true, true, true, true};
  dlg.cbUnits.Select(1);
  EXPECT_EQ(dlg.Site.txtH.Text, "3.05");
  // A change of units clears the flags except the first and the sixth.
  EXPECT_EQ(dlg.PrjFlags, (TrackFlags{true, false, false, false, false, true, false}));
  dlg.cbUnits.Select(0);
  // Converted from the rounded 3.05, not from the 10 first typed.
  EXPECT_EQ(dlg.Site.txtH.Text, "10.01");
  EXPECT_EQ(dlg.lUnits[0].Text, "mph");
  EXPECT_EQ(dlg.Site.lblunitszs.Text, "(ft)");
}

TEST_F(ProjectDialogTest, DatImportAsksAboutGuys) {
  // Both files open with the GUY GEOMETRY line, so that line alone does not count as guys. The
  // guyed file has it again, where letter case and surrounding blanks make no difference.
  const std::string guyed = Written("guyed.dat", "GUY GEOMETRY\r\nTITLE\r\n  guy geometry  \r\n");
  const std::string bare = Written("bare.DAT", "GUY GEOMETRY\r\nMAST GEOMETRY\r\n");
  EXPECT_TRUE(FindGuyGeomInDat(guyed));
  EXPECT_FALSE(FindGuyGeomInDat(bare));
  // The scan itself throws for a missing file, while OK, at the end of this test, reports one with
  // a message.
  EXPECT_THROW(FindGuyGeomInDat(Named("missing.dat")), VB::Error);

  ready(1);
  dlg.chbFromDat.SetValue(true);
  dlg.txtFileName.Text = bare;
  // Tower type 1 expects guys and the file has none, so OK asks; No leaves the dialog open.
  prompter.answerQuestion(PromptAnswer::No);
  dlg.OKButton_Click();
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "The DAT file doesn't contain guys information.\r\nDo you want to continue?");
  EXPECT_EQ(prompter.prompts()[0].title, "Confirmation");
  EXPECT_EQ(dlg.Tag, "0");

  dlg.opTowerType_Click(3);  // a pole asks nothing
  dlg.OKButton_Click();
  EXPECT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(dlg.Tag, "1");

  dlg.Tag = "0";
  // Tower type 2 is the reverse case: it expects no guys, so a file that has them raises the
  // question.
  dlg.opTowerType_Click(2);
  dlg.txtFileName.Text = guyed;
  prompter.answerQuestion(PromptAnswer::Yes);
  dlg.OKButton_Click();
  EXPECT_EQ(prompter.prompts().back().text, "The DAT file contains guys information.\r\nDo you want to continue?");
  EXPECT_EQ(dlg.Tag, "1");

  dlg.Tag = "0";
  // No answer is queued, because a missing file is reported and not asked about.
  dlg.txtFileName.Text = Named("missing.dat");
  dlg.OKButton_Click();
  EXPECT_EQ(prompter.prompts().back().text, "File or Path doesn't exist.");
  EXPECT_EQ(dlg.Tag, "0");
}

// A .DAT file that is no table file is refused by OK at once, naming it and why, and the dialog
// stays: a pipe that nobody writes, a device without end, a file far beyond any table file.
TEST_F(ProjectDialogTest, OkRefusesWhatIsNoTableFileAtOnce) {
  // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
  // read of this file would hang the dialog.
  platform_test::UnwrittenPipe pipe(dir.path() / "pipe.DAT");
  // The link has a .DAT name but leads to a device, so the test has to look at what the link
  // points to.
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.DAT");
  // 2 GiB, far above the 16 MB limit; a sparse file takes hardly any disk space. The shift is done
  // in uintmax_t because 2147483648 does not fit a 32-bit int.
  platform_test::MakeSparseFile(dir.path() / "huge.DAT", std::uintmax_t{2} << 30);
  const struct {
    const char* file;
    const char* told;
  } cases[] = {{"pipe.DAT", "The file pipe.DAT is not a regular file"},
               {"zero.DAT", "The file zero.DAT is not a regular file"},
               {"huge.DAT", "The file huge.DAT is larger than any table text input file (16 MB)"}};
  for (const auto& c : cases) {
    // With this tower type OK has to look into a .DAT file for guys, which is where reading one of
    // these would stall.
    ready(1);
    dlg.chbFromDat.SetValue(true);
    dlg.txtFileName.Text = Named(c.file);
    const std::size_t before = prompter.prompts().size();
    const auto started = std::chrono::steady_clock::now();
    dlg.OKButton_Click();
    // The time limit is part of the test: a dialog that read the files first might give the same
    // message, only much later.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.file;
    ASSERT_EQ(prompter.prompts().size(), before + 1) << c.file;
    EXPECT_EQ(prompter.prompts().back().text, c.told);
    EXPECT_EQ(prompter.prompts().back().title, "Wrong file/path");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
    EXPECT_EQ(dlg.Tag, "0") << c.file;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

TEST_F(ProjectDialogTest, EriImportAsksAboutUnits) {
  struct Case { const char* text; const char* units; };
  // The first units line decides, so SI followed by US gives "M". The key is matched with its
  // letter case and may stand inside a line, as in "a=UnitsSystem=SI"; a file without a match
  // counts as Imperial.
  const Case cases[] = {{"a\nUnitsSystem=US\n", "I"}, {"UnitsSystem=SI\nUnitsSystem=US\n", "M"},
                        {"unitssystem=si\n", "I"}, {"", "I"},
                        {"x\r\nUnitsSystem=SI\r\nUnitsSystem=US\r\n", "M"}, {"UnitsSystem=US", "I"},
                        {"a=UnitsSystem=SI\nUnitsSystem=US\n", "M"}};
  for (const Case& c : cases) EXPECT_EQ(FindPrjUnitsERI(Written("t.eri", c.text)), c.units) << c.text;
  {
    // A pipe is never waited on: it is there, holds no units, and the import refuses it.
    platform_test::UnwrittenPipe pipe(dir.path() / "pipe.eri");
    EXPECT_TRUE(General::FileExists(platform::FromPath(pipe.path())));
    EXPECT_EQ(FindPrjUnitsERI(platform::FromPath(pipe.path())), "I");
    EXPECT_FALSE(pipe.waitedOn());
  }

  const std::string eri = Written("plain.ERI", "Tower\n");
  ready(2);
  dlg.OtherImportsAvailable = true;
  dlg.chbFromDat.SetValue(true);
  dlg.txtFileName.Text = eri;
  // The file names no units and so counts as Imperial; switching the dialog to metric makes the
  // two differ, which raises the question.
  dlg.cbUnits.Select(1);
  prompter.answerQuestion(PromptAnswer::No);
  dlg.OKButton_Click();
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Data in the ERI file is in Imperial units.\r\nDo you want to continue?");
  EXPECT_EQ(dlg.Tag, "0");
}

TEST_F(ProjectDialogTest, ImportNeedsATowerType) {
  dlg.OtherImportsAvailable = false;
  load();
  dlg.chbFromDat.SetValue(true);
  // Without a tower type the tick is taken back at once, and the file name box stays disabled.
  EXPECT_FALSE(dlg.chbFromDat.Value);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Please Select Type Of Tower.");
  EXPECT_FALSE(dlg.txtFileName.Enabled);
  dlg.opTowerType_Click(1);
  dlg.chbFromDat.SetValue(true);
  EXPECT_TRUE(dlg.txtFileName.Enabled);
  EXPECT_TRUE(dlg.btnBrowse.Enabled);
  // The path stands for the user's pick in the file window.
  prompter.answerText(std::string("/x/t.dat"));
  dlg.btnBrowse_Click();
  EXPECT_EQ(prompter.prompts().back().filter, "Input Files (*.dat; *.eri)|*.dat;*.eri");
  // Changed between two clicks to show that the filter is made anew each time the button is
  // pressed.
  dlg.OtherImportsAvailable = true;
  prompter.answerText(std::string("/x/t.tsg"));
  dlg.btnBrowse_Click();
  EXPECT_EQ(prompter.prompts().back().filter, "Input Files (*.dat; *.eri; *.tsg)|*.dat;*.eri;*.tsg");
  EXPECT_EQ(dlg.txtFileName.Text, "/x/t.tsg");
}

TEST_F(ProjectDialogTest, WindZoneMapIndexCountsFromTheHighestSpeed) {
  load();
  // Starts from a middle entry, so that an ignored index can be told from one that moves the
  // choice to either end.
  dlg.cbWindZ.Select(2);
  dlg.WindZonePicked(-1);
  EXPECT_EQ(dlg.cbWindZ.Text(), "3 - 44 m/s");
  // Index i on the map selects entry 5 - i of the box: 0 gives the last, zone 6, and 5 gives the
  // first, zone 1. The indexes -1 and 6 lie outside and leave the choice as it was.
  dlg.WindZonePicked(0);
  EXPECT_EQ(dlg.cbWindZ.Text(), "6 - 55 m/s");
  dlg.WindZonePicked(5);
  EXPECT_EQ(dlg.cbWindZ.Text(), "1 - 33 m/s");
  dlg.WindZonePicked(6);
  EXPECT_EQ(dlg.cbWindZ.Text(), "1 - 33 m/s");
}

TEST_F(ProjectDialogTest, OnlyAUserClickOnKaChangesTheSetting) {
  considerKa = true;
  load();
  EXPECT_TRUE(dlg.chkKa.Value);
  dlg.chkKa.SetValue(false);  // by code or keyboard
  EXPECT_TRUE(considerKa);
  // The mouse press has to come before the change of value; that is what marks the change as the
  // user's own.
  dlg.chkKa_MouseDown();
  dlg.chkKa.SetValue(true);
  dlg.chkKa_MouseDown();
  dlg.chkKa.SetValue(false);
  EXPECT_FALSE(considerKa);
}

TEST_F(ProjectDialogTest, SupportAndIterationRules) {
  load();
  EXPECT_FALSE(dlg.txtElevBase.Enabled);
  // Set beforehand so that the next selection can be seen to clear it.
  dlg.PrjFlags.NotImporWasSaved = true;
  dlg.cbSupport.Select(1);
  EXPECT_TRUE(dlg.txtElBase.Enabled);
  EXPECT_FALSE(dlg.PrjFlags.NotImporWasSaved);
  dlg.txtElBase.Text = "12";
  // Going back to the first support discards the typed 12 and locks the box at 0, so no old
  // elevation remains behind a disabled field.
  dlg.cbSupport.Select(0);
  EXPECT_EQ(dlg.txtElBase.Text, "0");
  EXPECT_FALSE(dlg.txtElBase.Enabled);
  EXPECT_FALSE(dlg.txtNumOfIts.Enabled);
  dlg.chbLargeDsp.SetValue(true);
  EXPECT_TRUE(dlg.txtNumOfIts.Enabled);
  EXPECT_TRUE(dlg.lblNumOfItsDefault.Enabled);
}

TEST_F(ProjectDialogTest, ActivationLocksTheNameAndPlacesTheAustralianFrame) {
  load();
  dlg.Caption = "Project Properties";
  dlg.Standard = "A1170";
  dlg.Form_Activate();
  EXPECT_TRUE(dlg.txtPrjName.Locked);
  EXPECT_TRUE(dlg.frmAusParam.Visible);
  EXPECT_FALSE(dlg.Frame5.Visible);
  EXPECT_FALSE(dlg.frLocation0.Visible);
  // Activating the same dialog again with another caption and standard must undo the lock and the
  // frames, so both are read at each activation and not only at loading.
  dlg.Caption = "New Project";
  dlg.Standard = "U";
  dlg.Form_Activate();
  EXPECT_FALSE(dlg.txtPrjName.Locked);
  EXPECT_FALSE(dlg.frmAusParam.Visible);
  EXPECT_EQ(dlg.CurUnits, "I");
}

// These filters return true for a key they do not let through. A point is fine in a decimal number
// but not in the number of iterations, which is a whole one.
TEST_F(ProjectDialogTest, KeyFilters) {
  int16_t key = 'a';
  EXPECT_TRUE(dlg.NumberKeyPress(key));
  key = '.';
  EXPECT_FALSE(dlg.NumberKeyPress(key));
  key = '.';
  EXPECT_TRUE(dlg.txtNumOfIts_KeyPress(key));
  // With the box empty the minus would be the first character, where a temperature may have one.
  dlg.txtDesignTemp.Text = "";
  key = '-';
  EXPECT_FALSE(dlg.txtDesignTemp_KeyPress(key));
}

}  // namespace
