/*
 * Checks the platform file functions against real files: path conversion, listing, tree removal,
 * copying, whole-file replacement, unique files and folder rights. The fixture gives each test a
 * folder of its own under the system's temporary folder and removes it afterwards, whatever rights
 * the test left on its contents. Several tests end by listing that folder, which shows that no
 * helper file was left behind. Failing system calls are injected through ladrix::file_calls, which
 * has to be switched off again before the next step.
 */
#include "file_system.h"
#include "unique_file.h"

#include "ladrix/file_calls.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
  // The random number keeps runs that share the temporary folder out of each other's files.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("file_system_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
  }
  // Rights are given back from the top down: a folder gets them before the iterator steps into it,
  // so one left without write or search permission can still be emptied. Errors go to ec because a
  // failed cleanup should not throw out of the teardown.
  void TearDown() override {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  // Makes missing parent folders, so tests can name nested files directly. The stream is a
  // temporary that closes at the end of the statement, so the bytes are in the file when write
  // returns.
  static void write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path root_;
};

// On Linux a backslash is an ordinary character in a file name, so without the conversion "C:\x"
// would be one single name and filename() would not give "x".
TEST(PlatformPath, AcceptsBothSeparators) {
  EXPECT_EQ(platform::ToPath("a\\b/c.txt"), fs::path("a/b/c.txt"));
  EXPECT_EQ(platform::ToPath("C:\\x").filename(), "x");
}

TEST(PlatformPath, TempFolderEndsWithSeparator) {
  const std::string t = platform::TempFolder();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), '/');
  EXPECT_TRUE(fs::is_directory(platform::ToPath(t)));
}

// The entries are made out of order (b before A, sub before other), so the expected lists also
// check the sorting. inner.txt must not appear, as a listing covers one level only.
TEST_F(FileSystemTest, ListsFilesAndFoldersApart) {
  write(root_ / "b.txt", "1");
  write(root_ / "A.txt", "2");
  write(root_ / "sub" / "inner.txt", "3");
  fs::create_directory(root_ / "other");
  EXPECT_EQ(platform::FolderFiles(root_), (std::vector<std::string>{"A.txt", "b.txt"}));
  EXPECT_EQ(platform::Subfolders(root_), (std::vector<std::string>{"other", "sub"}));
  std::error_code ec;
  EXPECT_TRUE(platform::FolderFiles(root_ / "missing", &ec).empty());
  EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
  // ec still holds the error of the missing folder here, so this call has to clear it for the next
  // check to pass.
  EXPECT_EQ(platform::Subfolders(root_, &ec).size(), 2u);
  EXPECT_FALSE(ec);
}

TEST_F(FileSystemTest, RemovesATreeWithReadOnlyContents) {
  write(root_ / "victim" / "deep" / "f.txt", "x");
  write(root_ / "victim" / "g.txt", "y");
  fs::permissions(root_ / "victim" / "g.txt", fs::perms::owner_read, fs::perm_options::replace);
  // Deleting an entry needs write permission on its folder, so f.txt cannot go until the removal
  // has given deep that right back. The read-only g.txt alone would not stop it.
  fs::permissions(root_ / "victim" / "deep", fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  EXPECT_TRUE(platform::RemoveFolderTree(root_ / "victim"));
  EXPECT_FALSE(fs::exists(root_ / "victim"));
  EXPECT_TRUE(fs::exists(root_));
}

// A path that ends in a separator has an empty filename(), so checks built on the last component
// must cope with it.
TEST_F(FileSystemTest, TrailingSeparatorNamesTheSameFolder) {
  write(root_ / "victim" / "f.txt", "x");
  EXPECT_TRUE(platform::RemoveFolderTree((root_ / "victim").string() + "/"));
  EXPECT_FALSE(fs::exists(root_ / "victim"));
}

TEST_F(FileSystemTest, RefusesDangerousTargets) {
  write(root_ / "real" / "keep.txt", "x");
  fs::create_directory_symlink(root_ / "real", root_ / "link");
  write(root_ / "plain.txt", "x");
  const char* home = std::getenv("HOME");

  EXPECT_FALSE(platform::RemoveFolderTree(""));
  EXPECT_FALSE(platform::RemoveFolderTree("/"));
  if (home && *home) {
    EXPECT_FALSE(platform::RemoveFolderTree(home));
    EXPECT_FALSE(platform::RemoveFolderTree(fs::path(home).parent_path()));
  }
  EXPECT_FALSE(platform::RemoveFolderTree(root_ / "link"));
  // The added "." makes the path resolve through the link to the real folder, so looking at the
  // last component alone would not notice the link.
  EXPECT_FALSE(platform::RemoveFolderTree(root_ / "link" / "."));
  EXPECT_FALSE(platform::RemoveFolderTree(root_ / "plain.txt"));
  EXPECT_FALSE(platform::RemoveFolderTree(root_ / "missing"));
  EXPECT_TRUE(fs::exists(root_ / "real" / "keep.txt"));
  EXPECT_TRUE(fs::exists(root_ / "plain.txt"));
}

TEST_F(FileSystemTest, RemovesLinksInsideWithoutFollowingThem) {
  write(root_ / "outside" / "keep.txt", "x");
  write(root_ / "victim" / "f.txt", "y");
  fs::create_directory_symlink(root_ / "outside", root_ / "victim" / "to_outside");
  EXPECT_TRUE(platform::RemoveFolderTree(root_ / "victim"));
  EXPECT_TRUE(fs::exists(root_ / "outside" / "keep.txt"));
}

TEST_F(FileSystemTest, CopiesBytesOfEverySize) {
  // The sizes cover an empty file, a single byte, both neighbours of 32767 and a length several
  // times larger, where an error at a block boundary would show.
  for (size_t size : {size_t{0}, size_t{1}, size_t{32766}, size_t{32767}, size_t{32768},
                      size_t{100000}}) {
    std::string bytes(size, '\0');
    // The pattern depends on the size as well as the position: the first byte is 1 for size 1 and
    // 255 for size 32767, so content left from the previous round does not pass as this round's.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + size);
    write(root_ / "src.bin", bytes);
    // At 39 bytes this is longer than the first two sources, so a copy that failed to shorten the
    // destination would leave a tail.
    write(root_ / "dst.bin", "old content that is longer than nothing");
    ASSERT_TRUE(platform::CopyFileBytes(root_ / "src.bin", root_ / "dst.bin")) << size;
    EXPECT_EQ(read(root_ / "dst.bin"), bytes) << size;
  }
  EXPECT_EQ(platform::FolderFiles(root_), (std::vector<std::string>{"dst.bin", "src.bin"}));
}

TEST_F(FileSystemTest, FailedCopyKeepsTheDestination) {
  write(root_ / "dst.bin", "keep");
  EXPECT_FALSE(platform::CopyFileBytes(root_ / "missing.bin", root_ / "dst.bin"));
  EXPECT_EQ(read(root_ / "dst.bin"), "keep");
  // The copy does not create missing folders for its destination.
  EXPECT_FALSE(platform::CopyFileBytes(root_ / "dst.bin", root_ / "no" / "such" / "dir.bin"));
}

TEST_F(FileSystemTest, CopyOntoItselfKeepsTheFile) {
  write(root_ / "same.bin", "content");
  // The two paths differ as text but name one file. Emptying the destination before reading the
  // source would lose the content.
  EXPECT_TRUE(platform::CopyFileBytes(root_ / "same.bin", root_ / "." / "same.bin"));
  EXPECT_EQ(read(root_ / "same.bin"), "content");
}

TEST_F(FileSystemTest, ReplacedTextIsWholeOrTheOldFileStays) {
  const fs::path target = root_ / "table.dat";
  write(target, "older and longer");
  platform::ReplaceFileText(target, "new\r\n");
  EXPECT_EQ(read(target), "new\r\n");
  // A target that cannot be replaced stays as it is, and nothing is left beside it.
  const fs::path inTheWay = root_ / "folder.dat";
  // A file cannot be renamed over a folder, so the replacement fails at its last step, after the
  // new text has been written.
  write(inTheWay / "inside", "x");
  EXPECT_THROW(platform::ReplaceFileText(inTheWay, "newest"), fs::filesystem_error);
  EXPECT_EQ(read(inTheWay / "inside"), "x");
  EXPECT_THROW(platform::ReplaceFileText(root_ / "missing" / "table.dat", "newest"), fs::filesystem_error);
  EXPECT_EQ(read(target), "new\r\n");
  EXPECT_EQ(platform::FolderFiles(root_), std::vector<std::string>{"table.dat"});
}

// The failure carries the cause of the call that failed, whichever of them it was.
TEST_F(FileSystemTest, FailedReplacementTellsTheSystemError) {
  const fs::path target = root_ / "table.dat";
  write(target, "old");
  struct Case { std::int64_t call; int error; };
  // The write, its close, the fsync and the rename (the fsync's own close is call 4).
  for (const Case c : {Case{1, ENOSPC}, Case{2, EIO}, Case{3, EROFS}, Case{5, EACCES}}) {
    ladrix::file_calls::FailCall(c.call, c.error);
    try {
      platform::ReplaceFileText(target, "new");
      ADD_FAILURE() << "call " << c.call << " failed unnoticed";
    } catch (const fs::filesystem_error& e) {
      EXPECT_EQ(e.code().value(), c.error) << "call " << c.call;
    }
    // Switches the injection off before the checks, so that it cannot reach any later call.
    ladrix::file_calls::FailCall(0, 0);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(platform::FolderFiles(root_), std::vector<std::string>{"table.dat"});
  }
  // Starts as "no error", so the comparison below also fails if nothing is thrown.
  std::error_code missing;
  try {
    platform::ReplaceFileText(root_ / "missing" / "table.dat", "new");
  } catch (const fs::filesystem_error& e) {
    missing = e.code();
  }
  EXPECT_EQ(missing, std::errc::no_such_file_or_directory);
}

// A file of an earlier run's name beside the target goes first when it is this user's; another
// user's file of that name (in a folder shared with a group) is theirs and refuses the write.
TEST_F(FileSystemTest, OnlyTheUsersOwnLeftoverMakesWay) {
  const fs::path target = root_ / "table.dat";
  write(target, "old");
  write(root_ / "table.dat.part", "left by a killed run");
  platform::ReplaceFileText(target, "new");
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(platform::FolderFiles(root_), std::vector<std::string>{"table.dat"});
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
  write(root_ / "table.dat.part", "another user's");
  // This part runs as the administrator, whom file permissions do not stop, so the refusal has to
  // come from a check of the owner.
  ASSERT_EQ(::chown((root_ / "table.dat.part").c_str(), 65534, 65534), 0);
  EXPECT_THROW(platform::ReplaceFileText(target, "newer"), fs::filesystem_error);
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(read(root_ / "table.dat.part"), "another user's");
}

TEST_F(FileSystemTest, UniqueFilesAreNewAndGoWithTheirOwner) {
  fs::path first, second;
  {
    platform::UniqueFile a(root_, "copy-XXXXXX.bmp"), b(root_, "copy-XXXXXX.bmp");
    // The paths are copied out because they are needed after the owners, and with them the files,
    // are gone.
    first = a.path(), second = b.path();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.extension(), ".bmp");
    EXPECT_EQ(fs::file_size(first), 0u);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
  EXPECT_THROW(platform::UniqueFile(root_ / "missing", "copy-XXXXXX"), fs::filesystem_error);
  // A name without the XXXXXX part leaves nothing to make unique and is refused.
  EXPECT_THROW(platform::UniqueFile(root_, "copy"), fs::filesystem_error);
}

}  // namespace

namespace {

// A user folder named as the home folder (or above it) keeps the rights the user gave it; a folder
// of the program's below it becomes the user's alone.
TEST_F(FileSystemTest, KeepsTheHomeFolderAsItIsAndMakesTheProgramsFoldersPrivate) {
  const fs::path home = root_ / "home", own = home / "torvaleer";
  fs::create_directories(own);
  // Set explicitly, since the mode of a newly created folder depends on the umask.
  fs::permissions(home, fs::perms(0755));
  fs::permissions(own, fs::perms(0755));
  const char* before = std::getenv("HOME");
  // setenv may invalidate the string getenv returned, so the value is copied; afterwards the
  // pointer only tells whether HOME was set at all.
  const std::string kept = before ? before : "";
  ::setenv("HOME", home.c_str(), 1);
  // Leaving the home folder or its parent alone counts as success, so the result does not tell
  // whether rights were changed; the modes checked at the end do.
  EXPECT_TRUE(platform::KeepFolderPrivate(home));
  EXPECT_TRUE(platform::KeepFolderPrivate(root_));
  EXPECT_TRUE(platform::KeepFolderPrivate(own));
  // Restored before the last checks. The checks above are EXPECTs, which carry on after a failure,
  // so a failed one does not leave the changed HOME to later tests.
  if (before) ::setenv("HOME", kept.c_str(), 1);
  else ::unsetenv("HOME");
  EXPECT_EQ(fs::status(home).permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(own).permissions(), fs::perms(0700));
}

}  // namespace
