/*
 * Checks that InstallDatabaseArchive merges a zip archive into a database folder completely or
 * leaves the folder as it was. Each test builds an archive in a temporary edition folder, installs
 * it and then looks at the files on disk. An empty returned text means success, and other text
 * means a refusal. The refusal tests also look for staging folders left beside the database.
 */
#include "archive_install.h"
#include "help_fixture.h"
#include "zip_builder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Starts each test with two files: a.db, which some archives replace, and mine.db, which no
// archive here names and which must therefore outlive every install.
struct Install : ::testing::Test {
  Install() : ed("archive_install") {
    ed.write("AntennasDB/Group/a.db", "old a");
    ed.write("AntennasDB/mine.db", "the user's");
  }
  std::string install(const std::vector<ZipEntry>& entries) {
    EXPECT_TRUE(WriteZip(ed.dir / "AntennasDB.zip", entries));
    return InstallDatabaseArchive(ed.dir / "AntennasDB.zip", ed.dir, "AntennasDB");
  }
  void expectUntouched() {
    EXPECT_EQ(ed.read("AntennasDB/Group/a.db"), "old a");
    EXPECT_EQ(ed.read("AntennasDB/mine.db"), "the user's");
    EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB/b.db"));
    // The leading dot matters: it finds staging names such as ".AntennasDB.new" but passes over
    // the folder itself and "AntennasDB.zip".
    for (const auto& e : std::filesystem::directory_iterator(ed.dir))
      EXPECT_EQ(e.path().filename().string().find(".AntennasDB"), std::string::npos) << e.path();
  }
  EditionFolder ed;
};

TEST_F(Install, AGoodArchiveReplacesAndAddsFiles) {
  EXPECT_EQ(install({{"AntennasDB/", ""}, {"AntennasDB/Group/a.db", "new a"}, {"AntennasDB/New/b.db", "b"}}), "");
  EXPECT_EQ(ed.read("AntennasDB/Group/a.db"), "new a");
  EXPECT_EQ(ed.read("AntennasDB/New/b.db"), "b");
  // The archive does not name this file: an install adds to the old folder and does not swap it
  // for the archive's content.
  EXPECT_EQ(ed.read("AntennasDB/mine.db"), "the user's");
  EXPECT_FALSE(std::filesystem::exists(ed.dir / ".AntennasDB.new"));
  EXPECT_FALSE(std::filesystem::exists(ed.dir / ".AntennasDB.old"));
}

TEST_F(Install, AFirstInstallMakesTheFolder) {
  std::filesystem::remove_all(ed.dir / "AntennasDB");
  // Under this mask a folder made with default rights would get 0755, so the 0700 checked below
  // has to come from the install. The mask belongs to the whole process and is put back right
  // after.
  const mode_t before = ::umask(022);
  // The first entry uses a backslash, which has to act as a separator: the file is expected at
  // AntennasDB/x.db.
  EXPECT_EQ(install({{"AntennasDB\\x.db", "x"}, {"AntennasDB/Group/y.db", "y"}}), "");
  ::umask(before);
  EXPECT_EQ(ed.read("AntennasDB/x.db"), "x");
  // The folders made are the user's alone.
  for (const char* folder : {"AntennasDB", "AntennasDB/Group"}) {
    struct stat st {};
    ASSERT_EQ(::stat((ed.dir / folder).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
  }
}

TEST_F(Install, UnsafeOrForeignEntriesChangeNothing) {
  // Every list but the empty one begins with a good b.db, so an install that wrote entries before
  // checking them all would leave that file behind for expectUntouched to find.
  const std::vector<std::vector<ZipEntry>> kRefused = {
      {{"AntennasDB/b.db", "b"}, {"AntennasDB/../evil.txt", "x"}},
      {{"AntennasDB/b.db", "b"}, {"/tmp/evil.txt", "x"}},
      {{"AntennasDB/b.db", "b"}, {"C:/evil.txt", "x"}},
      {{"AntennasDB/b.db", "b"}, {"Other/evil.txt", "x"}},
      {{"AntennasDB/b.db", "b"}, {"evil.txt", "x"}},
      {{"AntennasDB/b.db", "b"}, {"AntennasDB/link", "/etc/passwd", true}},
      {},
  };
  for (const auto& entries : kRefused) {
    EXPECT_NE(install(entries), "") << (entries.empty() ? "empty" : entries.back().name);
    expectUntouched();
  }
  // Where "AntennasDB/../evil.txt" and the bare "evil.txt" would land if they were written.
  EXPECT_FALSE(std::filesystem::exists(ed.dir / "evil.txt"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
}

TEST_F(Install, ALinkInTheOldFolderIsNotWrittenThrough) {
  EditionFolder elsewhere("archive_elsewhere");
  std::filesystem::create_directory_symlink(elsewhere.dir, ed.dir / "AntennasDB/Linked");
  // The entry's own name is plain; what makes it fail is the link that already stands in the
  // user's folder under "Linked".
  EXPECT_NE(install({{"AntennasDB/Linked/a.db", "x"}}), "");
  EXPECT_FALSE(std::filesystem::exists(elsewhere.dir / "a.db"));
  EXPECT_TRUE(std::filesystem::is_symlink(ed.dir / "AntennasDB/Linked"));
  EXPECT_FALSE(std::filesystem::exists(ed.dir / ".AntennasDB.new"));
  EXPECT_EQ(ed.read("AntennasDB/Group/a.db"), "old a");
}

TEST_F(Install, ADamagedArchiveChangesNothing) {
  ASSERT_TRUE(WriteZip(ed.dir / "AntennasDB.zip", {{"AntennasDB/b.db", std::string(4000, 'b')}}));
  std::string bytes = ed.read("AntennasDB.zip");
  // A zip keeps its directory of entries at the end, so cutting off the second half takes that
  // away.
  bytes.resize(bytes.size() / 2);
  ed.write("AntennasDB.zip", bytes);
  EXPECT_NE(InstallDatabaseArchive(ed.dir / "AntennasDB.zip", ed.dir, "AntennasDB"), "");
  // One byte changed in a stored entry: its checksum no longer fits.
  ASSERT_TRUE(WriteZip(ed.dir / "AntennasDB.zip", {{"AntennasDB/b.db", "0123456789abcdef", false, true}}));
  bytes = ed.read("AntennasDB.zip");
  const size_t at = bytes.find("0123456789abcdef");
  ASSERT_NE(at, std::string::npos);
  // The entry is stored uncompressed, so its text can be found in the raw bytes. Turning the 3
  // into X keeps every length and offset right and leaves just the checksum to tell the damage.
  bytes[at + 3] = 'X';
  ed.write("AntennasDB.zip", bytes);
  EXPECT_NE(InstallDatabaseArchive(ed.dir / "AntennasDB.zip", ed.dir, "AntennasDB"), "");
  ed.write("AntennasDB.zip", "not an archive");
  EXPECT_NE(InstallDatabaseArchive(ed.dir / "AntennasDB.zip", ed.dir, "AntennasDB"), "");
  expectUntouched();
}

}  // namespace

namespace {

// A link left where the install stages its folder goes as a link: what it points to is not
// written into. An entry spelled in another letter case replaces the folder's file of that name.
TEST_F(Install, LeftoverLinksAreNotFollowedAndCaseVariantsReplace) {
  const auto elsewhere = ed.dir / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, ed.dir / ".AntennasDB.new");
  EXPECT_EQ(install({{"AntennasDB/Group/A.DB", "new a"}}), "");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  EXPECT_EQ(ed.read("AntennasDB/Group/a.db"), "new a");
  EXPECT_FALSE(std::filesystem::exists(ed.dir / "AntennasDB/Group/A.DB"));
  // On a file system that tells letter cases apart, a plain copy would leave both a.db and A.DB;
  // one entry shows that the old file was replaced under its old spelling.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ed.dir / "AntennasDB/Group"), {}), 1);
  // symlink_status looks at the link itself; a plain exists would follow it and miss a link whose
  // target is gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ed.dir / ".AntennasDB.new")));
}

}  // namespace
