/*
 * Runs the whole project setup, from the choice of a standard to a filled project window, with a
 * scripted host in place of the user, the file readers and the table checks. RunPrjSetupDialog
 * calls the host, which runs the test's script on each dialog and logs later steps in calls;
 * comparing that list pins both the steps and their order. A new project passes through the
 * standard dialog, the project dialog, window creation and then an import or an empty start. An
 * open project skips the first dialog and has its own window changed. The last fixture adds load
 * cases to see how changed properties reach their sheets.
 */
#include "project_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "county_record_bytes.h"
#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "fixed_catalogue.h"
#include "no_notes_window.h"
#include "one_column_table.h"
#include "load_case_fixture.h"
#include "scripted_prompter.h"

namespace {

// The user's part is scripted: what each dialog does before it closes.
struct ScriptedSetupHost : ProjectSetupHost {
  ScriptedSetupHost(Prompter& prompter, const CatalogueLists& catalogue) : prompter(prompter), catalogue(catalogue) {}
  // Accepts whatever standard is offered, so a test that is not about this dialog only sets
  // lastStandard.
  std::function<void(dlgStandard&)> standardUser = [](dlgStandard& d) { d.OKButton_Click(); };
  // There is no default: calling an empty std::function throws, so a test that gets as far as the
  // project dialog must set this first.
  std::function<void(dlgOpenNewPrj&)> projectUser;
  // Entries pile up over several runs, so a test that runs the setup again clears the list before
  // comparing it.
  std::vector<std::string> calls;
  // The host owns the windows it creates. Holding them by pointer keeps the references it returned
  // valid when the vector grows.
  std::vector<std::unique_ptr<frmPelmora>> windows;
  // Both references are only borrowed, so the prompter and the catalogue must outlive the host.
  Prompter& prompter;
  const CatalogueLists& catalogue;
  int standardShown = 0;
  std::string standardOffered;

  void ShowStandardDialog(dlgStandard& d) override {
    ++standardShown;
    // Noted before the script runs, so this is the standard the dialog opened with, not the one
    // the script picks.
    standardOffered = *StandardCodeOfOption(d.Selected());
    standardUser(d);
  }
  void ShowProjectDialog(dlgOpenNewPrj& d) override {
    // Activation comes before the script, which thus finds the dialog in the state a user would
    // see.
    d.Form_Activate();
    projectUser(d);
  }
  frmPelmora& CreateProjectWindow() override { return *windows.emplace_back(std::make_unique<frmPelmora>(prompter, catalogue)); }
  void BeginBusy() override { calls.push_back("busy"); }
  void EndBusy() override { calls.push_back("idle"); }
  void SetStandardFlag(frmPelmora&) override { calls.push_back("flag"); }
  void SetInspectrepTbls(frmPelmora&, const std::array<bool, 6>& flags) override {
    // Only the third flag is logged. In the tests below a "G" project gives "all" with tower type
    // 1 and "two" with type 2.
    calls.push_back(std::string("report ") + (flags[2] ? "all" : "two"));
  }
  // The .DAT reader's answer, and the units of the window and of the call when it read.
  bool datLoads = false;
  std::string datUnits;
  bool LoadDATFile(frmPelmora& win, const std::string& path, std::string&, const std::string&,
                   const std::string& units) override {
    calls.push_back("dat " + path);
    // Joins the window's units and the argument into one text, so "M M" means that both were
    // metric at the time of reading.
    datUnits = win.prjUnits + " " + units;
    return datLoads;
  }
  // The import's answer: the table file it wrote, or nothing when it failed.
  std::optional<std::string> risaTable;
  bool ReadRisaFile(const std::string& path, std::string& tableFile) override {
    calls.push_back("risa " + path);
    // On failure the caller's string is left untouched, so the setup has to go by the returned
    // false and not by the path.
    if (risaTable) tableFile = *risaTable;
    return risaTable.has_value();
  }
  std::optional<std::string> tsTowerTable;
  bool ReadTsTowerFile(const std::string& path, std::string& tableFile) override {
    calls.push_back("tstower " + path);
    if (tsTowerTable) tableFile = *tsTowerTable;
    return tsTowerTable.has_value();
  }
  bool CheckAllTbls(frmPelmora&, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) override {
    // Each flag prints as 0 or 1 in parameter order: "check 1010" means WriteToFl and isBRVcheck
    // are set, ShowMsgs and isISCalcCheck are not.
    calls.push_back("check " + std::to_string(WriteToFl) + std::to_string(ShowMsgs) + std::to_string(isBRVcheck) +
                    std::to_string(isISCalcCheck));
    return true;
  }
  void AddLoadCaseToPrj(frmPelmora& win, std::int32_t n, const std::string& standard, std::int16_t towerType,
                        const std::string& units) override {
    // Unlike most steps here this one does real work on the window, which is why a test can expect
    // PrjNOfLC to be 1 afterwards.
    win.AddLoadCaseToPrj(n, standard, towerType, units);
    calls.push_back("load case");
  }
  void LoadNewEmptyPrj(frmPelmora&) override { calls.push_back("empty"); }
  // Only logs the request; the window's units stay as they were.
  void ChangeUnits(frmPelmora&, const std::string& units) override { calls.push_back("units " + units); }
};

class ProjectSetupTest : public ::testing::Test {
protected:
  ProjectSetupTest() {
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "1"));
    dir.write("Country.lst", "United States\nCanada\n");
    // The workspace is a folder of its own below the one with the county and country files, and
    // the two paths are passed separately in the settings.
    std::filesystem::create_directory(dir.path() / "ws");
  }
  ProjectSetupSettings settings() {
    // The tests read lastStandard and lastUnits after the run although the settings object is
    // local to run, so these members must bind to the fixture's variables and not to copies.
    return {lastStandard,
            lastUnits,
            considerKa,
            platform::FromPath(dir.path() / "ws"),
            platform::FromPath(dir.path()) + "/",
            edition};
  }
  // The window pointer is passed by reference: for a new project it goes in null and comes back
  // set once a window has been made.
  bool run(bool newProject, frmPelmora*& win) {
    auto s = settings();
    return RunPrjSetupDialog(newProject, win, host, s, prompter, notes);
  }

  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  NoNotesWindow notes;
  // The lambda is called at once, so the catalogue has its lists before the host below takes a
  // reference to it. Both lists get the same two tables.
  FixedCatalogue catalogue = [] {
    FixedCatalogue c;
    for (const char* list : {"TblInfoLstG_I", "TblInfoLstU_I"})
      c.lists[list] = {OneColumnTable("GUY GEOMETRY", -1), OneColumnTable("WIND LOADING", -1)};
    return c;
  }();
  // Members are initialised in the order of their declaration, so the host has to stay below the
  // prompter and the catalogue.
  ScriptedSetupHost host{prompter, catalogue};
  std::string lastStandard, lastUnits;
  bool considerKa = false;
  std::int16_t edition = 0;
};

TEST_F(ProjectSetupTest, StandardDialogStartsFromTheLastStandard) {
  struct Case { const char* last; const char* offered; };
  // With nothing remembered "G" is offered, a known standard is offered again, and an unknown one
  // such as "XX" gives "H".
  const Case cases[] = {{"", "G"}, {"C18", "C18"}, {"XX", "H"}};
  for (const Case& c : cases) {
    lastStandard = c.last;
    host.standardUser = [](dlgStandard& d) { d.CancelButton_Click(); };
    frmPelmora* win = nullptr;
    EXPECT_FALSE(run(true, win));
    EXPECT_EQ(host.standardOffered, c.offered) << c.last;
    EXPECT_EQ(win, nullptr);
    // Cancelling must not write the fallback back: after "XX" the dialog offered "H", yet "XX" is
    // still remembered.
    EXPECT_EQ(lastStandard, c.last);
  }
}

TEST_F(ProjectSetupTest, CancellingTheProjectDialogKeepsTheChosenStandard) {
  host.standardUser = [](dlgStandard& d) {
    // Option 6 is the standard "I", as the remembered value shows after the run.
    d.Select(6);
    d.OKButton_Click();
  };
  // Both start as true, so the false expected below also proves that the script ran and read the
  // dialog.
  bool offeredPole = true, offeredParameters = true;
  host.projectUser = [&](dlgOpenNewPrj& d) {
    offeredPole = d.opTowerType[2].Visible;
    offeredParameters = d.TabVisible[2];
    d.CancelButton_Click();
  };
  frmPelmora* win = nullptr;
  EXPECT_FALSE(run(true, win));
  // The standard is remembered as soon as its own dialog is accepted, even though the project
  // dialog is cancelled afterwards.
  EXPECT_EQ(lastStandard, "I");
  // The window is created only after the project dialog is accepted, so a cancelled setup leaves
  // nothing to discard.
  EXPECT_TRUE(host.windows.empty());
  EXPECT_FALSE(offeredPole);
  EXPECT_FALSE(offeredParameters);
}

TEST(ProjectDialogVisibility, ByStandardAndEdition) {
  struct Case { const char* standard; bool pole, parameters, ka, importance, support; };
  // The columns vary independently: "C" and "C12" differ only in the Ka box and the support list,
  // and "A1170" has the parameters tab but no Ka box.
  const Case cases[] = {{"A", false, false, false, false, false}, {"I", false, false, false, true, false},
                        {"U", true, false, false, true, true},    {"C", true, false, false, true, false},
                        {"C12", true, false, true, true, true},   {"C18", true, false, true, true, true},
                        {"G", true, true, true, false, false},    {"H", true, true, true, false, false},
                        {"A1170", true, true, false, true, false}};
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  NoNotesWindow notes;
  bool ka = false;
  for (const Case& c : cases) {
    // A new dialog for each standard keeps visibility set for one row from carrying over into the
    // next.
    dlgOpenNewPrj dlg(platform::FromPath(dir.path()) + "/", 0, ka, prompter, notes);
    SetDialogVisibility(dlg, c.standard, 0, true);
    EXPECT_EQ(dlg.opTowerType[2].Visible, c.pole) << c.standard;
    EXPECT_EQ(dlg.TabVisible[2], c.parameters) << c.standard;
    EXPECT_EQ(dlg.chkKa.Visible, c.ka) << c.standard;
    EXPECT_EQ(dlg.txtImporFact.Visible, c.importance) << c.standard;
    EXPECT_EQ(dlg.cbSuppon.Visible, c.support) << c.standard;
    EXPECT_EQ(dlg.frmISParam.Visible, std::string(c.standard) == "I") << c.standard;
  }
  // In edition 2 the edition overrides the standard: "U" shows the support list and the third
  // tower option in edition 0, but here the list and the whole tower type frame are hidden.
  dlgOpenNewPrj net(platform::FromPath(dir.path()) + "/", 2, ka, prompter, notes);
  net.Orientation.txtFaces.Text = "5";
  SetDialogVisibility(net, "U", 2, true);
  EXPECT_FALSE(net.TabVisible[2]);
  EXPECT_FALSE(net.TabVisible[3]);
  EXPECT_FALSE(net.frFromDat.Visible);
  EXPECT_FALSE(net.frTowerType.Visible);
  EXPECT_FALSE(net.cbSuppon.Visible);
  // The 5 typed above is replaced, so this edition settles on 3 faces whatever the box held.
  EXPECT_EQ(net.Orientation.txtFaces.Text, "3");
}

TEST_F(ProjectSetupTest, AnEmptyGuyedProject) {
  lastStandard = "G";
  host.projectUser = [](dlgOpenNewPrj& d) {
    d.txtPrjName.Text = " Mast ";
    // The click takes the tower type itself, 1 here, unlike the opTowerType array, which counts
    // from 0.
    d.opTowerType_Click(1);
    // A title of blanks counts as missing and is replaced by the default title, while the name
    // above only loses its outer blanks.
    d.txtPrjTitle.Text = "   ";
    d.cbTerrain.Select(2);
    d.OKButton_Click();
  };
  frmPelmora* win = nullptr;
  ASSERT_TRUE(run(true, win));
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->prjName, "Mast");
  EXPECT_EQ(win->prjStandard, "G");
  EXPECT_EQ(win->prjUnits, "I");
  EXPECT_EQ(win->PrjTowerType, 1);
  EXPECT_EQ(win->PrjOMFormat, 1);
  EXPECT_EQ(win->txtPrjTitle, "No Project Title");
  EXPECT_EQ(win->PrjNOfLC, 1);
  EXPECT_EQ(win->PrjTerrain, 2);
  EXPECT_EQ(lastUnits, "I");
  // The load case is added before the empty project is loaded, and both happen between "busy" and
  // "idle". The report tables and the standard flag are set before the busy state begins.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"report all", "flag", "busy", "load case", "empty", "idle"}));
}

TEST_F(ProjectSetupTest, ADatImportThatFailsStartsEmpty) {
  lastStandard = "U";
  dir.write("tower.dat", "T\n");
  const std::string dat = platform::FromPath(dir.path() / "tower.dat");
  host.projectUser = [&](dlgOpenNewPrj& d) {
    d.txtPrjName.Text = "Tower";
    d.opTowerType_Click(2);
    d.chbFromDat.SetValue(true);
    // The scripted reader never opens the file; it logs the path and answers with datLoads, which
    // is false here.
    d.txtFileName.Text = dat;
    d.OKButton_Click();
  };
  frmPelmora* win = nullptr;
  ASSERT_TRUE(run(true, win));
  // The failed read is followed by the same two steps as an empty project, within the same busy
  // period, and the setup still succeeds.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"report two", "flag", "busy", "dat " + dat, "load case", "empty", "idle"}));
  EXPECT_EQ(win->PrjOMFormat, 0);
}

// The RISA Tower import writes its table file, which the .DAT reader then loads; an import that
// fails loads nothing, an older table file included, and makes no project.
TEST_F(ProjectSetupTest, ARisaImportLoadsItsTableFileOrMakesNoProject) {
  lastStandard = "U";
  dir.write("tower.eri", "UnitsSystem=US\n");
  const std::string eri = platform::FromPath(dir.path() / "tower.eri");
  host.projectUser = [&](dlgOpenNewPrj& d) {
    d.txtPrjName.Text = "Tower";
    d.opTowerType_Click(2);
    d.chbFromDat.SetValue(true);
    d.txtFileName.Text = eri;
    d.OKButton_Click();
  };
  const std::string table = platform::FromPath(dir.path() / "ws" / "TOWER.dat");
  // The script makes up this path and writes no such file. Finding it in the "dat" entry shows
  // that the reader gets the path returned by the import, not the one typed in the dialog.
  host.risaTable = table;
  frmPelmora* win = nullptr;
  ASSERT_TRUE(run(true, win));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"report two", "flag", "busy", "risa " + eri, "dat " + table,
                                                  "load case", "empty", "idle"}));
  host.calls.clear();
  // Without a table the import reports failure. The expected list then has no "dat" entry, yet
  // still ends with "idle", so the busy state is left on this path too.
  host.risaTable.reset();
  EXPECT_FALSE(run(true, win));
  EXPECT_NE(win, nullptr);  // for the host to discard
  EXPECT_EQ(host.calls, (std::vector<std::string>{"report two", "flag", "busy", "risa " + eri, "idle"}));
}

// The TsTower table file is read as metric; an imperial project is converted and checked after it.
TEST_F(ProjectSetupTest, ATsTowerImportIsReadAsMetricThenConverted) {
  lastStandard = "G";
  dir.write("site.tst", "TSTower-Latticed\r\n");
  const std::string tst = platform::FromPath(dir.path() / "site.tst");
  std::string units = "I";
  host.projectUser = [&](dlgOpenNewPrj& d) {
    d.txtPrjName.Text = "Site";
    d.opTowerType_Click(2);
    d.chbFromDat.SetValue(true);
    d.txtFileName.Text = tst;
    // Position 1 in the list is metric and 0 imperial. The script captures units by reference, so
    // the loop below can change the choice without a new script.
    d.cbUnits.Select(units == "M" ? 1 : 0);
    d.OKButton_Click();
  };
  const std::string table = platform::FromPath(dir.path() / "ws" / "SITE.dat");
  host.tsTowerTable = table;
  host.datLoads = true;
  struct Case {
    const char* units;
    bool loads;
    std::vector<std::string> after;  // the calls after the reading
    const char* windowUnits;
  };
  const Case cases[] = {
      {"I", true, {"units I", "check 1010", "idle"}, "M"},  // the scripted conversion changes nothing
      {"M", true, {"idle"}, "M"},
      {"I", false, {"load case", "empty", "idle"}, "I"},
  };
  for (const Case& c : cases) {
    units = c.units;
    host.datLoads = c.loads;
    host.calls.clear();
    frmPelmora* win = nullptr;
    ASSERT_TRUE(run(true, win)) << c.units;
    // The part common to all cases comes first, and the calls that depend on units and outcome are
    // appended to it.
    std::vector<std::string> want{"report two", "flag", "busy", "tstower " + tst, "dat " + table};
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(host.calls, want) << c.units << c.loads;
    // Checked for the imperial project too: the window and the argument are both metric while the
    // file is read.
    EXPECT_EQ(host.datUnits, "M M");
    EXPECT_EQ(win->prjUnits, c.windowUnits) << c.units << c.loads;
  }
  host.calls.clear();
  host.tsTowerTable.reset();
  frmPelmora* win = nullptr;
  EXPECT_FALSE(run(true, win));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"report two", "flag", "busy", "tstower " + tst, "idle"}));
}

TEST_F(ProjectSetupTest, PropertiesRenameOnlyTheProjectFileForACaseChange) {
  const std::filesystem::path ws = dir.path() / "ws";
  dir.write("ws/Mast.KRX", "x");
  dir.write("ws/Mast.OTN", "x");
  frmPelmora win(prompter, catalogue);
  win.prjName = "Mast";
  win.prjStandard = "U";
  win.PrjTowerType = 2;
  win.prjUnits = "I";
  win.PrjNumofLegs = 3;
  host.projectUser = [](dlgOpenNewPrj& d) {
    d.txtPrjName.Text = "MAST";
    d.cbUnits.Select(1);
    d.OKButton_Click();
  };
  // The setup takes a reference to a pointer, so the existing window needs a pointer variable. The
  // false passed with it selects the properties of an open project.
  frmPelmora* open = &win;
  ASSERT_TRUE(run(false, open));
  EXPECT_EQ(win.prjName, "MAST");
  EXPECT_TRUE(std::filesystem::exists(ws / "MAST.KRX"));
  // This needs a file system that tells upper from lower case; otherwise the old name would still
  // find the renamed file.
  EXPECT_FALSE(std::filesystem::exists(ws / "Mast.KRX"));
  EXPECT_TRUE(std::filesystem::exists(ws / "Mast.OTN"));
  // The units changed from "I" to "M", so one conversion is requested. None of the steps of a new
  // project appear, not even the busy state.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"units M"}));
  EXPECT_EQ(lastUnits, "M");
  EXPECT_EQ(host.standardShown, 0);
}

}  // namespace

namespace {

// Properties of a project with load cases: the terrain and the risk coefficient reach "WIND
// LOADING" only where it held the old value.
struct PropertiesLoadCases : ::testing::Test, LoadCaseProject {
  PropertiesLoadCases() {
    dir.write("County.txt", CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "1"));
    dir.write("Country.lst", "United States\n");
    // The project file of the open project "Mast", placed in the workspace that the settings below
    // name.
    dir.write("ws/Mast.KRX", "x");
  }
  ladrix_test::TempDir dir;
  NoNotesWindow notes;
  // The prompter and the catalogue come from the LoadCaseProject base, which is constructed before
  // this member, so the references are valid.
  ScriptedSetupHost host{prompter, catalogue};
  std::string lastStandard, lastUnits;
  bool considerKa = false;
};

TEST_F(PropertiesLoadCases, TerrainOneBecomesThreeWhereItHeldOne) {
  build(2);
  win.prjName = "Mast";
  win.prjStandard = "I";
  win.PrjTowerType = 2;
  win.PrjNumofLegs = 3;
  // The sheets hold the terrain counted from 1: window value 0 stands as 1 in column 8, and value
  // 2 as 3.
  win.PrjTerrain = 0;
  win.PrjWindZ = 1;
  // SetNumberRC takes only a row and a column, so the sheet has to be selected first.
  book(1).SetSheet(FindTblInWBook(book(1), "WIND LOADING"));
  book(1).SetNumberRC(kDataRow, 8, 1);
  book(2).SetSheet(FindTblInWBook(book(2), "WIND LOADING"));
  // Load case 2 holds 2, which differs from the old value 0 + 1 = 1, so the change must leave it
  // alone while load case 1 goes from 1 to 3.
  book(2).SetNumberRC(kDataRow, 8, 2);
  host.projectUser = [](dlgOpenNewPrj& d) {
    d.cbTerrain.Select(2);
    d.OKButton_Click();
  };
  ProjectSetupSettings s{lastStandard,
                         lastUnits,
                         considerKa,
                         platform::FromPath(dir.path() / "ws"),
                         platform::FromPath(dir.path()) + "/",
                         0};
  frmPelmora* open = &win;
  ASSERT_TRUE(RunPrjSetupDialog(false, open, host, s, prompter, notes));
  EXPECT_EQ(win.PrjTerrain, 2);
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 8), 3);
  EXPECT_EQ(number(2, "WIND LOADING", kDataRow, 8), 2);
  EXPECT_EQ(number(1, "WIND LOADING", kDataRow, 2), 81);  // the other columns stay
}

}  // namespace
