/*
 * Checks the way from database folders on disk to what the dialogs show. LogPaths walks a root
 * into parallel lists, where each file name has an index into the folder list; loadExternalDB adds
 * the type of each entry, and loadExternalDBtoTV turns the listing into a tree of groups and, if
 * wanted, entries. The tree and getListofAntennas depend on a listing loaded before. The last test
 * covers the rows built for the guy and line catalogues.
 */
#include "antenna_fixture.h"
#include "database_listing.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct Listings : AntennaFolder {
  // The program antenna database: groups A (a1, a2) and B, A/C (c1), and a file of no group.
  void programDatabase() {
    entry("AntennasDB/A/a1.txt", "Torvale,Panel\n");
    entry("AntennasDB/A/a2.txt", "Torvale,Dish\n");
    fs::create_directories(dir / "AntennasDB/B");
    entry("AntennasDB/A/C/c1.txt", "Torvale,Whip\n");
    entry("AntennasDB/Loose.txt", "Torvale,Loose\n");
    // These three files must not be listed as entries: two have other extensions, and Ant.TXT
    // differs from "txt" in case.
    plainFile("AntennasDB/antDBVersion.ver");
    plainFile("AntennasDB/A/Readme.doc");
    plainFile("AntennasDB/A/Ant.TXT");
  }
  // A key is the node's path below the root with backslashes, and the root's key is empty.
  std::vector<std::string> keys(const GroupTree& tree) const {
    std::vector<std::string> out;
    for (const auto& n : tree.nodes) out.push_back(n.key);
    return out;
  }
};

TEST_F(Listings, WalkListsFoldersBreadthFirstAndFilesByExactExtension) {
  programDatabase();
  plainFile("AntennasDB/A/Ant.txt.bak");
  std::vector<std::string> names, folderList;
  std::vector<std::int32_t> indexes;
  const std::string root = platform::FromPath(dir / "AntennasDB");
  modPathLogger::LogPaths(root, names, indexes, folderList, "txt");
  // A/C comes after B because a whole level is listed before the next one; each folder ends with a
  // separator.
  EXPECT_EQ(folderList, (std::vector<std::string>{root + "/", root + "/A/", root + "/B/", root + "/A/C/"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Loose.txt", "a1.txt", "a2.txt", "c1.txt"}));
  // Loose.txt lies in the root, folder 0, a1 and a2 in folder 1, and c1 in folder 3. B has no
  // file, so 2 does not occur.
  EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1, 1, 3}));
  // A trailing separator changes nothing; "*" takes every file.
  std::vector<std::string> all, again;
  modPathLogger::LogPaths(root + "/", all, indexes, again, "*");
  EXPECT_EQ(again, folderList);
  // The eight are the four entries, the version file, Readme.doc, Ant.TXT and Ant.txt.bak.
  EXPECT_EQ(all.size(), 8u);
}

TEST_F(Listings, WalkWithoutMatchesOrRoot) {
  plainFile("Empty/x.doc");
  std::vector<std::string> names{"kept"}, folderList{"kept"};
  std::vector<std::int32_t> indexes{7};
  modPathLogger::LogPaths(platform::FromPath(dir / "Missing"), names, indexes, folderList, "txt");
  // A missing root leaves the caller's names and indexes untouched, while an existing one without
  // matches replaces them with a single empty name at index 0.
  EXPECT_EQ(names, std::vector<std::string>{"kept"});
  EXPECT_EQ(indexes, std::vector<std::int32_t>{7});
  modPathLogger::LogPaths(platform::FromPath(dir / "Empty"), names, indexes, folderList, "txt");
  EXPECT_EQ(names, std::vector<std::string>{""});
  EXPECT_EQ(indexes, std::vector<std::int32_t>{0});
}

TEST_F(Listings, ProgramDatabaseWithEntryTypesAndItsTree) {
  programDatabase();
  DatabaseListing listing;
  ASSERT_TRUE(modDataToColeection::loadExternalDB(prompter, folders, listing, false, 1, "txt"));
  // The types follow the order of the file names, so the same index serves both lists.
  EXPECT_EQ(listing.entryTypes, (std::vector<std::string>{"Loose", "Panel", "Dish", "Whip"}));
  GroupTree tree;
  // The last argument chooses groups alone; false adds the entries too.
  modDataToColeection::loadExternalDBtoTV(prompter, folders, tree, listing, false, 1, false);
  // Folders keep the order of the walk, each followed by its own entries. Loose.txt has no node,
  // as it lies in no group.
  EXPECT_EQ(keys(tree), (std::vector<std::string>{"", "\\A", "\\A\\a1.txt", "\\A\\a2.txt", "\\B", "\\A\\C",
                                                   "\\A\\C\\c1.txt"}));
  const std::string base = platform::FromPath(dir / "AntennasDB");
  EXPECT_EQ(tree.nodes[0].text, "Antenna Groups");
  EXPECT_EQ(tree.nodes[0].tag, base);
  const GroupNode& c = tree.nodes[tree.IndexOf("\\A\\C")];
  EXPECT_EQ(c.text, "C");
  EXPECT_EQ(c.tag, base + "/A/C");
  // B stands between A and A/C in the node list, so the parent is held as an index and cannot be
  // told from position.
  EXPECT_EQ(c.parent, tree.IndexOf("\\A"));
  const GroupNode& c1 = tree.nodes[tree.IndexOf("\\A\\C\\c1.txt")];
  EXPECT_EQ(c1.text, "c1");
  EXPECT_EQ(c1.tag, base + "/A/C/c1.txt");
  EXPECT_EQ(tree.Children(0), (std::vector<int>{tree.IndexOf("\\A"), tree.IndexOf("\\B")}));

  GroupTree groups;
  modDataToColeection::loadExternalDBtoTV(prompter, folders, groups, listing, false, 1, true);
  EXPECT_EQ(keys(groups), (std::vector<std::string>{"", "\\A", "\\B", "\\A\\C"}));
  std::vector<std::string> inA;
  // Group 1 is A in the folder list; c1 is left out because it belongs to the subfolder.
  modDataToColeection::getListofAntennas(1, listing, inA);
  EXPECT_EQ(inA, (std::vector<std::string>{"a1.txt", "a2.txt"}));
  EXPECT_FALSE(fs::exists(dir / "AntennaMountsDB"));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Listings, UserDatabaseIsMadeWhenMissingAndListsEmpty) {
  DatabaseListing listing;
  // The mount folder's setting ends with a separator: paths and keys come out the same. The folder
  // made is the user's alone under the usual umask.
  const mode_t before = ::umask(022);
  ASSERT_TRUE(modDataToColeection::loadExternalDB(prompter, folders, listing, true, 2, "txt"));
  ::umask(before);
  EXPECT_TRUE(fs::is_directory(dir / "UserAntennaMountsDB"));
  // A umask of 022 alone would leave 755, so 700 shows that the folder's rights are set on
  // purpose.
  EXPECT_EQ(fs::status(dir / "UserAntennaMountsDB").permissions(), fs::perms::owner_all);
  EXPECT_EQ(listing.folders, std::vector<std::string>{folders.UserAntMountDBDir});
  // An empty database is listed as one empty name with an empty type, so the lists are never
  // without an element here.
  EXPECT_EQ(listing.fileNames, std::vector<std::string>{""});
  EXPECT_EQ(listing.entryTypes, std::vector<std::string>{""});
  GroupTree tree;
  modDataToColeection::loadExternalDBtoTV(prompter, folders, tree, listing, true, 2, true);
  // The empty name gives no node, only the root remains.
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].text, "Antenna Mount Groups");

  entry("UserAntennaMountsDB/Arms/Side/S1.txt", "User,Side\n");
  // The same listing is loaded again; nothing of the earlier empty name shows in the new tree.
  ASSERT_TRUE(modDataToColeection::loadExternalDB(prompter, folders, listing, true, 2, "txt"));
  GroupTree again;
  modDataToColeection::loadExternalDBtoTV(prompter, folders, again, listing, true, 2, false);
  // Arms holds no entry itself but still appears, as the parent of Side.
  EXPECT_EQ(keys(again), (std::vector<std::string>{"", "\\Arms", "\\Arms\\Side", "\\Arms\\Side\\S1.txt"}));
  EXPECT_EQ(again.nodes[3].tag, platform::FromPath(dir / "UserAntennaMountsDB/Arms/Side/S1.txt"));

  // A missing program database is no failure and makes nothing.
  DatabaseListing program;
  EXPECT_TRUE(modDataToColeection::loadExternalDB(prompter, folders, program, false, 2, "txt"));
  EXPECT_TRUE(program.folders.empty());
  EXPECT_FALSE(fs::exists(dir / "AntennaMountsDB"));
}

TEST_F(Listings, UserDatabaseWithoutItsParentIsReported) {
  // Only the last folder of the path is made, so a missing parent makes the load return false with
  // a single prompt.
  folders.UserAntennaDBDir = platform::FromPath(dir / "no/such/UserAntennasDB");
  DatabaseListing listing;
  EXPECT_FALSE(modDataToColeection::loadExternalDB(prompter, folders, listing, true, 1, "txt"));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_NE(prompter.prompts()[0].text.find("in procedure loadExternalDB of Module modDataToColeection"),
            std::string::npos);
}

TEST(CatalogueLists, ElementZeroIsNotShown) {
  ListRows guys, lines;
  // Element zero of the parallel lists is a blank that is skipped, so four names give three rows.
  modDataToColeection::loadGuyNamestoLV(guys, {"", "EHS", "BB", "GAL"}, {"", "0.25", "0.375", "0.5"});
  EXPECT_EQ(guys.columns, (std::vector<std::string>{"Name", "Diameter"}));
  EXPECT_EQ(guys.items, (std::vector<std::vector<std::string>>{{"EHS", "0.25"}, {"BB", "0.375"}, {"GAL", "0.5"}}));
  modDataToColeection::loadTxLineNamestoLV(lines, {"", "LDF4-50A"}, {"", "HJ"}, {0, 0.5});
  EXPECT_EQ(lines.columns, (std::vector<std::string>{"Name", "Type", "Size"}));
  EXPECT_EQ(lines.items, (std::vector<std::vector<std::string>>{{"LDF4-50A", "HJ", "0.5"}}));
}

}  // namespace
