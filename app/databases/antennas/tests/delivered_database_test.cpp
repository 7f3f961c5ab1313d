// The program's antenna and mount databases of the build, read as the program reads them.
#include "antenna_db_file.h"
#include "build_paths.h"
#include "database_listing.h"
#include "entry_lookups.h"
#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DeliveredDatabases, EveryEntryIsAProgramEntryWithMembersOfItsKind) {
  ScriptedPrompter prompter;
  // The user folders name a path that is not used, as the loads below ask for the program's
  // databases.
  const AntennaDatabaseFolders folders{PROGRAM_DATA_DIR, std::string(PROGRAM_DATA_DIR) + "/none", std::string(PROGRAM_DATA_DIR) + "/none"};
  for (std::int32_t kind : {1, 2}) {
    DatabaseListing listing;
    ASSERT_TRUE(modDataToColeection::loadExternalDB(prompter, folders, listing, false, kind, "txt"));
    ASSERT_FALSE(listing.fileNames.empty());
    for (std::size_t i = 0; i < listing.fileNames.size(); ++i) {
      // Listed folders end with a separator, so the name can be appended directly.
      const std::string path = listing.folders[listing.folderIndexes[i]] + listing.fileNames[i];
      // Index 0 is the root, and an entry there would get no node in the tree.
      ASSERT_NE(listing.folderIndexes[i], 0) << path << " lies in no group";
      EXPECT_FALSE(listing.entryTypes[i].empty()) << path;
      const auto lines = AntennaDBFile::ReadLines(platform::ToPath(path));
      // Three is the least: the type line, one member and the empty piece after the final line
      // end.
      ASSERT_GE(lines.size(), 3u) << path;
      EXPECT_EQ(lines[0][0], "Torvale") << path;
      // The loop skips the type line and that empty last piece. Antenna members end at the length,
      // the 13th field; mount members add the element type and id, making 15.
      for (std::size_t k = 1; k + 1 < lines.size(); ++k)
        EXPECT_EQ(lines[k].size(), kind == 1 ? 13u : 15u) << path << " line " << k;
      EXPECT_EQ(lines[lines.size() - 1].text(), "") << path << " ends its last line";
    }
  }
  const std::string arm = modCreatePlmFile::getPathToMountDB(prompter, folders, 2, "ex side arm");
  ASSERT_FALSE(arm.empty());
  // The arm has mounting pipes for 1 and 2 but none for 3.
  EXPECT_TRUE(General::isMountingPipe(prompter, arm, 1));
  EXPECT_TRUE(General::isMountingPipe(prompter, arm, 2));
  EXPECT_FALSE(General::isMountingPipe(prompter, arm, 3));
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
