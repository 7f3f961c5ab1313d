#include "project_manager_fixture.h"
#include "workspace_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;
using namespace manager_test;

namespace {

void Age(const std::string& path, int hoursAgo) {
  fs::last_write_time(platform::ToPath(path), fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
}

std::vector<std::string> Names(const ProjectList& list) {
  std::vector<std::string> names;
  for (const auto& i : list.Items) names.push_back(i.Text);
  return names;
}

TEST(ProjectListCodes, TextsOfTheStoredCodes) {
  EXPECT_EQ(StandardText(0), "EIA-222-F");
  EXPECT_EQ(StandardText(9), "CSA-S37-18");
  EXPECT_EQ(StandardText(10), "");
  EXPECT_EQ(TowerTypeText(4), "Tubular Pole");
  EXPECT_EQ(TowerTypeText(-1), "Unknown Structure");
  EXPECT_EQ(ProjectKindText(1), "BREVANTHOLE 3");
  EXPECT_EQ(ProjectKindText(7), "Unknown Structure");
  EXPECT_EQ(VersionText(508), "5.0.8");
  EXPECT_EQ(VersionText(1234), "1.2.3");
}

TEST(ProjectListCodes, DateKeys) {
  struct Case {
    const char* text;
    const char* key;  // nullptr: no date
  };
  const Case cases[] = {{"3/4/2019", "20190304000000"},  {"12/31/2026 23:59:58", "20261231235958"},
                        {"2021-06-05", "20210605000000"}, {" 2/29/2024 ", "20240229000000"},
                        {"2/29/2023", nullptr},           {"13/1/2020", nullptr},
                        {"EIA-222-F", nullptr},           {"", nullptr},
                        {"5.0.8", nullptr}};
  for (const Case& c : cases) {
    const auto key = DateKey(c.text);
    if (c.key) EXPECT_EQ(key.value_or("none"), c.key) << c.text;
    else EXPECT_FALSE(key) << c.text;
  }
}

class ProjectListing : public ::testing::Test, public ManagerFixture {
protected:
  std::string ws;
  void SetUp() override {
    ws = Folder("ws");
    Make();
    dlg->Load();
    dlg->chkDisplTorvaleer = true;
  }
  std::string File(const std::string& name) const { return ws + "/" + name; }
};

TEST_F(ProjectListing, ProjectsShowTheirMetadataAndTheNewestIsSelected) {
  WriteProject(refs, File("Ridge.KRX"));
  WriteProject(refs, File("Pole~SLA.KRX"), {.standard = 0, .towerType = 3, .projType = 1, .version = 701,
                                          .title = "Pole", .location = "", .built = "", .modified = ""});
  std::ofstream(platform::ToPath(File("Broken.KRX"))) << "not a project file";  // cannot be read: not listed
  std::ofstream(platform::ToPath(File("Notes.txt"))) << "x";
  Age(File("Ridge.KRX"), 5);
  Age(File("Pole~SLA.KRX"), 1);

  dlg->LoadPrjLst(ws);
  ASSERT_EQ(dlg->lstProjects.Items.size(), 2u);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"Pole/A", "Ridge"}));  // sorted by name
  const ProjectListItem& ridge = dlg->lstProjects.Items[1];
  const std::string modified = ridge.SubItems[3];
  EXPECT_EQ(ridge.SubItems, (std::vector<std::string>{"TORVALEER", "Guyed Lattice", "TIA-222-G", modified, "5.0.8",
                                                      "3/4/2019", "5/6/2021", "Ridge Road", "Mast at the ridge"}));
  EXPECT_TRUE(DateKey(modified));
  const ProjectListItem& pole = dlg->lstProjects.Items[0];
  EXPECT_EQ(pole.SubItems[0], "BREVANTHOLE 3");  // the kind stored in the file, not its extension
  EXPECT_EQ(pole.SubItems[2], "EIA-222-F");
  EXPECT_EQ(pole.SubItems[4], "7.0.1");
  ASSERT_TRUE(dlg->lstProjects.Selected);
  EXPECT_EQ(dlg->SelectedItem()->Text, "Pole/A");
  EXPECT_EQ(pole.Icon, "Close");

  // A project of another kind cannot be opened here, only loaded.
  const PrjCommandStates s = dlg->UpdatePrjButtons();
  EXPECT_FALSE(s.Open);
  EXPECT_TRUE(s.Delete && s.Rename && s.New);
  EXPECT_FALSE(s.Load);  // no load-as-another-kind procedure in this program
}

TEST_F(ProjectListing, DisplayBoxesChooseTheKindsOfFilesListed) {
  WriteProject(refs, File("Mast.KRX"));
  WriteProject(refs, File("Check.BRV"), {.projType = 1});
  dlg->chkDisplTorvaleer = false;
  dlg->LoadPrjLst(ws);
  EXPECT_TRUE(dlg->lstProjects.Items.empty());
  const PrjCommandStates empty = dlg->UpdatePrjButtons();
  EXPECT_FALSE(empty.Open || empty.Delete || empty.Rename || empty.Export);
  EXPECT_TRUE(empty.New);

  dlg->tvWorkSpaces.SetSelectedItem(&dlg->tvWorkSpaces.Add("", "w"));
  dlg->ViewingWrkSpc = ws;
  dlg->SetDisplayBox(dlg->chkDisplInspec, true);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"Check"}));
  dlg->SetDisplayBox(dlg->chkDisplTorvaleer, true);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"Check", "Mast"}));
}

TEST_F(ProjectListing, AnOpenProjectOfThisKindShowsTheOpenIcon) {
  WriteProject(refs, File("Mast.KRX"));
  WriteProject(refs, File("Other.KRX"), {.projType = 1});
  OpenProjects windows(prompter);
  windows.Open(open, std::vector<std::string>{"Mast", "Other"});
  dlg->LoadPrjLst(ws);
  ASSERT_EQ(dlg->lstProjects.Items.size(), 2u);
  EXPECT_EQ(dlg->lstProjects.Items[0].Icon, "Open");
  EXPECT_EQ(dlg->lstProjects.Items[1].Icon, "Close");  // open, but of another kind
}

TEST_F(ProjectListing, FirstClicksSortNamesDescendingAndDatesNewestFirst) {
  for (const auto& [name, hours] : std::vector<std::pair<std::string, int>>{{"b", 48}, {"a", 24}, {"c", 72}}) {
    WriteProject(refs, File(name + ".KRX"));
    Age(File(name + ".KRX"), hours);
  }
  dlg->LoadPrjLst(ws);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"a", "b", "c"}));
  dlg->lstProjects_ColumnClick(1);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"c", "b", "a"}));
  dlg->lstProjects_ColumnClick(5);  // "Project Modified"
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dlg->lstProjects.SortOrder, 1);
  dlg->lstProjects_ColumnClick(5);
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(dlg->lstProjects.SortOrder, 0);
  EXPECT_EQ(dlg->SelectedItem()->Text, "a");  // the selection follows its item
}

TEST(CableNetworkListing, QuarventFilesThroughTheCableNetworkLibrary) {
  ManagerFixture f;
  const std::string ws = f.Folder("ws");
  WriteCableProject(ws + "/Net.QRV");
  WriteProject(f.refs, ws + "/Mast.KRX");
  std::ofstream(platform::ToPath(ws + "/Bad.QRV")) << "garbage";
  dlgProjectManager& dlg = f.Make(2);
  dlg.Load();
  dlg.LoadPrjLst(ws);
  ASSERT_EQ(dlg.lstProjects.Items.size(), 1u);
  const ProjectListItem& net = dlg.lstProjects.Items[0];
  EXPECT_EQ(net.Text, "Net");
  const std::vector<std::string> want{"QUARVENTILOS", net.SubItems[1], "3/4/2019", "5/6/2021", "",
                                      "Ridge Road",   "Mast at the ridge"};
  EXPECT_EQ(net.SubItems, want);
  EXPECT_EQ(dlg.lstProjects.Columns[3].Heading, "Network Built");
  const PrjCommandStates s = dlg.UpdatePrjButtons();
  EXPECT_TRUE(s.Open);
  EXPECT_FALSE(s.LoadVisible || s.ImportVisible || s.ExportVisible);
}

// Names made outside the program in a workspace folder, as the file system holds them. A name is
// listed only when every command acts on that very file; the others are left out, and a Rename or a
// Delete of a project whose file is not there says so and touches nothing.
TEST_F(ProjectListing, ListedNamesAreOnlyThoseTheCommandsActOnExactly) {
  const fs::path folder = platform::ToPath(ws);
  struct Case {
    const char* onDisk;  // the file's bytes, UTF-8 where the file system names it so
    const char* listed;  // the project shown, the program's text; nullptr: left out
  };
  const Case cases[] = {
      {"a\\b.KRX", nullptr},                  // a backslash: the program's texts read it as a separator
      {"Mast C?.KRX", nullptr},                // its project "Mast C?" is the file "Mast C~QM.KRX"
      {"Mast~1.KRX", nullptr},                 // its project "Mast~1" is the file "Mast~TL1.KRX"
      {"M\xE4st raw.KRX", nullptr},            // 0xE4 alone is no UTF-8
      {"Mast \xC5\x81.KRX", nullptr},          // "\xC5\x81" is U+0141, which the code page lacks
      {"Mast D~QM.KRX", "Mast D?"},            // the program's own names of the same letters
      {"Mast~TL2.KRX", "Mast~2"},
      {"c~BSd.KRX", "c\\d"},
      {"M\xC3\xA4st \xC3\xB8.KRX", "M\xE4st \xF8"},  // "\xE4" and "\xF8" in UTF-8
  };
  fs::create_directories(folder / "a");
  WriteProjectAt(refs, folder / "a" / "b.KRX", {.title = "the other file"});
  for (const Case& c : cases) WriteProjectAt(refs, folder / c.onDisk);
  dlg->LoadPrjLst(ws);
  // In the list's order, by the upper-cased name: "\xC4" (0xC4) after the letters of ASCII.
  EXPECT_EQ(Names(dlg->lstProjects), (std::vector<std::string>{"c\\d", "Mast D?", "Mast~2", "M\xE4st \xF8"}));

  // Each left out is told "File not found" by a Rename or Delete of the project its name would give,
  // and stays as it is.
  for (const char* project : {"a\\b", "Mast C?", "Mast~1"}) {
    SCOPED_TRACE(project);
    const std::size_t told = prompter.prompts().size();
    EXPECT_TRUE(mWorkspace::RenamePrj(prompter, project, ws, "Renamed", 0));
    mWorkspace::DeletePrj(prompter, project, ws, 0);
    const std::vector<std::string> texts = prompter.texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<long>(told), texts.end()),
              (std::vector<std::string>{"File not found", "File not found"}));
  }
  for (const Case& c : cases)
    if (!c.listed) {
      EXPECT_TRUE(fs::exists(folder / c.onDisk)) << c.onDisk;
    }
  EXPECT_FALSE(fs::exists(folder / "Renamed.KRX"));

  // Each listed is renamed and deleted as that very file.
  const std::size_t told = prompter.prompts().size();
  EXPECT_FALSE(mWorkspace::RenamePrj(prompter, "Mast D?", ws, "Mast E?", 0));
  EXPECT_FALSE(fs::exists(folder / "Mast D~QM.KRX"));
  EXPECT_TRUE(fs::exists(folder / "Mast E~QM.KRX"));
  EXPECT_FALSE(mWorkspace::RenamePrj(prompter, "M\xE4st \xF8", ws, "M\xE4st \xE5", 0));
  EXPECT_TRUE(fs::exists(folder / "M\xC3\xA4st \xC3\xA5.KRX"));
  for (const char* project : {"Mast E?", "Mast~2", "c\\d", "M\xE4st \xE5"}) mWorkspace::DeletePrj(prompter, project, ws, 0);
  EXPECT_EQ(prompter.prompts().size(), told) << ::testing::PrintToString(prompter.texts());
  dlg->LoadPrjLst(ws);
  EXPECT_TRUE(dlg->lstProjects.Items.empty()) << ::testing::PrintToString(Names(dlg->lstProjects));
  for (const Case& c : cases)
    if (!c.listed) {
      EXPECT_TRUE(fs::exists(folder / c.onDisk)) << c.onDisk;
    }
}

}  // namespace
