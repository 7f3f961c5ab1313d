// The manager's listing of a workspace of many awkwardly named project files: which files it shows
// and in what order, worked out from the listing's rules: the guyed-mast pass, then the inspection
// pass, each in the folder's order (by character code); then the sort by the upper-cased project
// name, equal names in the order they were listed; the newest file selected, the first listed of
// equally new ones.
#include "listing_workspace.h"
#include "project_manager_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace fs = std::filesystem;
using namespace manager_test;

namespace {

class LargeListing : public ::testing::Test, public ManagerFixture {
protected:
  std::string ws = Folder("ws");

  // The files written, all of one time but for the two named, which are newer by an hour.
  void Write(const std::vector<ListingFile>& files, const std::vector<std::string>& newest = {}) {
    WriteListingWorkspace(refs, platform::ToPath(ws), files);
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const ListingFile& f : files) fs::last_write_time(platform::ToPath(ws) / platform::ToPath(f.file), base);
    for (const std::string& f : newest)
      fs::last_write_time(platform::ToPath(ws) / platform::ToPath(f), base + std::chrono::hours(1));
  }
  // The project names listed with both kinds shown, as the dialog starts the list: sorted by name.
  std::vector<std::string> Listed() {
    Make();
    dlg->Load();
    dlg->chkDisplTorvaleer = dlg->chkDisplInspec = true;
    dlg->LoadPrjLst(ws);
    return ListedNames();
  }
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    for (const auto& i : dlg->lstProjects.Items) names.push_back(i.Text);
    return names;
  }
};

TEST_F(LargeListing, OneFamilyOfEachKindOfNameInOrderWorkedOutByHand) {
  const std::vector<ListingFile> files = ListingWorkspaceFiles(22);
  ASSERT_EQ(files.size(), 22u);
  ASSERT_EQ(files.back().file, "mast1.brv");  // every family once
  Write(files);
  // "Z" (0x5A) before "_" (0x5F); "TOWER1" three times: "TOWER1.KRX" is before "Tower1.KRX" in the
  // folder, the inspection file after both; the upper-cased "\x8C", "\x9F", "\xC4" and "\xDF" after ASCII.
  EXPECT_EQ(Listed(),
            (std::vector<std::string>{"az1", "a_1", "Guy1", "mast1", "pole1", "SITE1", "TOWER1", "Tower1", "Tower1",
                                      "x?1", "y?1", "\x9C" "uvre1", "\xFF" "tre1", "\xC4rger1", "\xE4rger1",
                                      "\xDF" "e1"}));
  // Listed again while sorted descending: the keys reversed, equal ones still in the order listed.
  dlg->lstProjects_ColumnClick(1);
  dlg->LoadPrjLst(ws);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"\xDF" "e1", "\xC4rger1", "\xE4rger1", "\xFF" "tre1", "\x9C" "uvre1",
                                             "y?1", "x?1", "TOWER1", "Tower1", "Tower1", "SITE1", "pole1", "mast1",
                                             "Guy1", "a_1", "az1"}));
}

TEST_F(LargeListing, FiveHundredFilesListedAndSortedByTheListingsRules) {
  const std::vector<ListingFile> files = ListingWorkspaceFiles(500);
  ASSERT_EQ(files.size(), 500u);
  // Equally new: the one listed first (the folder's order) is selected, wherever the sort puts it.
  Write(files, {"TOWER7.KRX", "Guy9.KRX"});
  const std::vector<std::string> listed = Listed();
  const ProjectList& list = dlg->lstProjects;

  const std::vector<ListingFile> found = SearchOrder(files, true);
  const auto first = std::find_if(found.begin(), found.end(), [](const ListingFile& f) {
    return f.file == "TOWER7.KRX" || f.file == "Guy9.KRX";
  });
  ASSERT_NE(first, found.end());
  EXPECT_EQ(first->listed, "Guy9");
  EXPECT_EQ(listed, SortedNames(found));
  ASSERT_TRUE(list.SelectedItem());
  EXPECT_EQ(list.SelectedItem()->Text, first->listed);
}

}  // namespace
