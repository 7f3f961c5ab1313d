#include "user_folder_setup.h"

#include "scratch_folder.h"
#include "file_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A program folder as the build lays it out: help, antenna databases, reference databases, logo.
fs::path ProgramFolder(const fs::path& root) {
  const fs::path p = root / "program";
  Write(p / "Help" / "Help.htm", "help v2");
  Write(p / "AntennasDB" / "Panels" / "P1.txt", "shipped panel");
  Write(p / "AntennaMountsDB" / "Arms" / "A1.txt", "shipped arm");
  Write(p / "TxlineI.db", "shipped lines");
  Write(p / "GuyI.db", "shipped guys");
  Write(p / "Shapes.def", "shapes");
  Write(p / "logohalf.bmp", "logo");
  Write(p / "County.txt", "not the user's");
  return p;
}

}  // namespace

TEST(UserFolderSetup, ANewUserFolderGetsWhatTheProgramShips) {
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root), user = root / "user";
  EXPECT_TRUE(UserFolderSetup::Install(program, user, false).empty());
  for (const char* edition : UserFolderSetup::kEditionFolders)
    EXPECT_EQ(Read(user / edition / "Help" / "Help.htm"), "help v2") << edition;
  EXPECT_EQ(Read(user / "AntennasDB" / "Panels" / "P1.txt"), "shipped panel");
  EXPECT_EQ(Read(user / "AntennaMountsDB" / "Arms" / "A1.txt"), "shipped arm");
  EXPECT_TRUE(fs::is_directory(user / "UserAntennasDB"));
  EXPECT_TRUE(fs::is_directory(user / "UserAntennaMountsDB"));
  for (const char* file : {"TxlineI.db", "GuyI.db", "Shapes.def", "logohalf.bmp"})
    EXPECT_EQ(Read(user / file), Read(program / file)) << file;
  EXPECT_FALSE(fs::exists(user / "County.txt")) << "the program folder's own files stay there";
}

// The user's databases, entries and antenna copies stay as they are, also under another letter
// case; the help is brought up to date.
TEST(UserFolderSetup, WhatTheUserFolderHoldsIsKept) {
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root), user = root / "user";
  Write(user / "Torvaleer" / "Help" / "Help.htm", "help v1");
  Write(user / "TxLineI.db", "the user's lines");
  Write(user / "GuyI.db", "the user's guys");
  Write(user / "AntennasDB" / "Mine" / "M.txt", "updated copy");
  Write(user / "UserAntennasDB" / "Own" / "O.txt", "own entry");
  EXPECT_TRUE(UserFolderSetup::Install(program, user, false).empty());
  EXPECT_EQ(Read(user / "Torvaleer" / "Help" / "Help.htm"), "help v2");
  EXPECT_EQ(Read(user / "TxLineI.db"), "the user's lines");
  EXPECT_FALSE(fs::exists(user / "TxlineI.db")) << "no second copy beside the user's under another case";
  EXPECT_EQ(Read(user / "GuyI.db"), "the user's guys");
  EXPECT_FALSE(fs::exists(user / "AntennasDB" / "Panels")) << "an antenna database with entries is the user's";
  EXPECT_EQ(Read(user / "UserAntennasDB" / "Own" / "O.txt"), "own entry");
}

TEST(UserFolderSetup, WhatCannotBeMadeIsListed) {
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root);
  Write(root / "user", "a file where the folder should be");
  const auto failed = UserFolderSetup::Install(program, root / "user", false);
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(failed.front(), platform::FromPath(root / "user"));
}

namespace {

unsigned Rights(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}

}  // namespace

// Under the usual umask 022 (homes of 0755 on many machines), every folder the start makes for the
// user is the user's alone, and so becomes the user folder of an earlier run that others could enter.
TEST(UserFolderSetup, TheFoldersMadeAreTheUsersAlone) {
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root), user = root / "home" / "share" / "torvaleer";
  const mode_t before = ::umask(022);
  EXPECT_TRUE(UserFolderSetup::Install(program, user, false).empty());
  std::vector<fs::path> folders{root / "home", root / "home" / "share", user};
  for (const auto& e : fs::recursive_directory_iterator(user))
    if (e.is_directory()) folders.push_back(e.path());
  EXPECT_GT(folders.size(), 10u);
  for (const fs::path& folder : folders) EXPECT_EQ(Rights(folder), 0700u) << folder;

  const fs::path old = root / "old";
  fs::create_directories(old / "Torvaleer");
  ::chmod(old.c_str(), 0755);
  EXPECT_TRUE(UserFolderSetup::Install(program, old, false).empty());
  EXPECT_EQ(Rights(old), 0700u);
  ::umask(before);
}

// A folder the user named keeps the rights the user gave it, a group's shared one too; the program's
// own folder keeps them when shared on purpose (sticky or set-group-id), as the temporary folder is.
// What the start makes inside is the user's alone all the same.
TEST(UserFolderSetup, NamedAndSharedFoldersKeepTheirRights) {
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root);
  const mode_t before = ::umask(022);
  const struct {
    const char* name;
    mode_t rights;
    bool named;
  } cases[] = {
      {"group", 02775, true}, {"plain", 0755, true}, {"sticky", 01777, false}, {"setgid", 02770, false},
      {"named sticky", 01777, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = root / c.name;
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.rights), 0);
    EXPECT_TRUE(UserFolderSetup::Install(program, folder, c.named).empty());
    EXPECT_EQ(Rights(folder), static_cast<unsigned>(c.rights));
    EXPECT_EQ(Rights(folder / "Torvaleer"), 0700u);
    EXPECT_EQ(Rights(folder / "UserAntennasDB"), 0700u);
  }
  ::umask(before);
}

// A user folder that is not the user's own (made by another user) keeps its rights: the start does
// not touch another user's folder.
TEST(UserFolderSetup, AnotherUsersFolderIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another user";
  const fs::path root = ScratchFolder("user_setup");
  const fs::path program = ProgramFolder(root), theirs = root / "theirs";
  fs::create_directories(theirs);
  ::chmod(theirs.c_str(), 0755);
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  UserFolderSetup::Install(program, theirs, false);
  EXPECT_EQ(Rights(theirs), 0755u);
}
