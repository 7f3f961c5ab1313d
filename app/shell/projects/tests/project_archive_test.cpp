/*
 * Packs files into ZIP archives and unpacks them again inside temporary folders, checking both the
 * results and what is left on disk after a refusal. MakeZipArchive and ExtractZipArchive return an
 * empty string on success and a message otherwise, so the tests compare with "" or search the
 * message for a phrase. Archives that must be refused are built with WriteZip or raw bytes, and
 * the folders are then listed to show that nothing stray remains.
 */
#include "project_archive.h"

#include "file_system.h"
#include "temp_folder.h"
#include "zip_builder.h"

#include <gtest/gtest.h>

#include <zip.h>

namespace fs = std::filesystem;

namespace {

TEST(ProjectArchive, RoundTripKeepsNamesBytesAndTimes) {
  TempFolder from, to;
  // The length is given because the first byte is NUL, which would end a plain C string at once.
  // The CR LF pair and 0x1A would expose any text-mode translation on the way.
  const std::string binary("\x00\x01\xff\r\n\x1a", 6);
  WriteBytes(from.path() / "Tower.KRX", binary);
  fs::create_directory(from.path() / "Tower_pic");
  WriteBytes(from.path() / "Tower_pic" / "face.png", "png bytes");
  // Two days back, so files stamped with the time of unpacking would miss the tolerance below by
  // far.
  const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(48);
  fs::last_write_time(from.path() / "Tower.KRX", stamp);

  std::vector<ArchiveMember> members{{from.path() / "Tower.KRX", "Tower.KRX"}};
  // The prefix carries its own slash: "Tower_pic/" and "face.png" give the entry
  // "Tower_pic/face.png".
  for (auto& m : FolderMembers(from.path() / "Tower_pic", "Tower_pic/")) members.push_back(m);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].entryName, "Tower_pic/face.png");
  const fs::path archive = from.path() / "Tower.zip";
  ASSERT_EQ(MakeZipArchive(archive, members), "");
  EXPECT_FALSE(fs::exists(from.path() / ".Tower.zip.part"));

  ASSERT_EQ(ExtractZipArchive(archive, to.path()), "");
  EXPECT_EQ(ReadBytes(to.path() / "Tower.KRX"), binary);
  EXPECT_EQ(ReadBytes(to.path() / "Tower_pic" / "face.png"), "png bytes");
  EXPECT_EQ(fs::status(to.path() / "Tower_pic").permissions(), fs::perms::owner_all);  // a folder made is the user's alone
  // ZIP keeps times to two seconds.
  const auto kept = fs::last_write_time(to.path() / "Tower.KRX");
  EXPECT_LT(std::chrono::abs(kept - stamp), std::chrono::seconds(3));

  // A second unpacking never replaces what is there, and takes back what it wrote.
  fs::remove(to.path() / "Tower_pic" / "face.png");
  // The picture had to go first, since fs::remove deletes a folder only when it is empty.
  // Tower.KRX stays and is the file the second unpacking collides with.
  fs::remove(to.path() / "Tower_pic");
  EXPECT_NE(ExtractZipArchive(archive, to.path()).find("is there already"), std::string::npos);
  EXPECT_EQ(platform::FolderFiles(to.path()), std::vector<std::string>{"Tower.KRX"});
  EXPECT_FALSE(fs::exists(to.path() / "Tower_pic"));
}

TEST(ProjectArchive, MakingReplacesOnlyWhenCompleteAndReportsTheLibrarysMessage) {
  TempFolder folder;
  WriteBytes(folder.path() / "a.db", "a");
  const fs::path archive = folder.path() / "DB.zip";
  WriteBytes(archive, "old archive");
  // A member that cannot be read: the message, and the old file untouched.
  const std::string why = MakeZipArchive(archive, {{folder.path() / "a.db", "a.db"}, {folder.path() / "gone.db", "gone.db"}});
  EXPECT_NE(why, "");
  EXPECT_EQ(ReadBytes(archive), "old archive");
  // The exact listing also shows that the failed attempt left no partial archive behind.
  EXPECT_EQ(platform::FolderFiles(folder.path()), (std::vector<std::string>{"DB.zip", "a.db"}));
  EXPECT_NE(MakeZipArchive(archive, {}), "");
  // The target still exists here, so success means the old file was replaced; unpacking it below
  // proves that it is now a real archive.
  EXPECT_EQ(MakeZipArchive(archive, {{folder.path() / "a.db", "a.db"}}), "");
  TempFolder out;
  ASSERT_EQ(ExtractZipArchive(archive, out.path()), "");
  EXPECT_EQ(platform::FolderFiles(out.path()), std::vector<std::string>{"a.db"});
}

TEST(ProjectArchive, UnsafeNames) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Dots count only as a whole path component, so "a..b" passes. Backslashes separate components
  // too: "a\..\x" is refused even though it would end up inside the folder.
  const Case cases[] = {
      {"Tower.KRX", true},        {"Tower_pic/face.png", true}, {"./a", true},     {"a..b", true},
      {"..", false},              {"../x", false},              {"a/../../x", false}, {"a\\..\\x", false},
      {"/abs", false},            {"\\abs", false},             {"C:x", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UnsafeEntryName(c.name).empty(), c.safe) << c.name;
}

TEST(ProjectArchive, AnArchiveWithAnUnsafeEntryWritesNothing) {
  struct Case {
    std::vector<ZipEntry> entries;
    const char* said;
  };
  // Each archive starts with a harmless entry, so a refusal must also leave that one unwritten.
  // The third field makes the entry a symbolic link with the text as its target.
  const std::vector<Case> cases = {
      {{{"Tower.KRX", "ok"}, {"../x", "escaped"}}, "steps out of its folder"},
      {{{"Tower.KRX", "ok"}, {"/abs", "absolute"}}, "absolute path"},
      {{{"Tower.KRX", "ok"}, {"link", "/etc/passwd", true}}, "symbolic link"},
  };
  for (const auto& c : cases) {
    TempFolder outer;
    // Unpacking one level down makes an escape visible: "../x" would land in the outer folder,
    // whose files are listed below.
    const fs::path inside = outer.path() / "inside";
    fs::create_directory(inside);
    const fs::path archive = outer.path() / "bad.zip";
    ASSERT_TRUE(WriteZip(archive, c.entries));
    const std::string why = ExtractZipArchive(archive, inside);
    EXPECT_NE(why.find(c.said), std::string::npos) << why;
    EXPECT_TRUE(platform::FolderFiles(inside).empty()) << c.said;
    EXPECT_EQ(platform::FolderFiles(outer.path()), std::vector<std::string>{"bad.zip"}) << c.said;
  }
}

TEST(ProjectArchive, NeverWritesThroughALinkInTheFolder) {
  TempFolder outer;
  const fs::path inside = outer.path() / "inside";
  const fs::path elsewhere = outer.path() / "elsewhere";
  fs::create_directories(inside);
  fs::create_directories(elsewhere);
  // The entry name is harmless by itself; the danger lies in the destination, where following this
  // link would put face.png into the other folder.
  fs::create_directory_symlink(elsewhere, inside / "Tower_pic");
  const fs::path archive = outer.path() / "pic.zip";
  ASSERT_TRUE(WriteZip(archive, {{"Tower_pic/face.png", "png"}}));
  EXPECT_NE(ExtractZipArchive(archive, inside).find("is a link"), std::string::npos);
  EXPECT_TRUE(platform::FolderFiles(elsewhere).empty());
}

TEST(ProjectArchive, DamagedOrForeignArchivesAreRefused) {
  TempFolder folder, out;
  WriteBytes(folder.path() / "not.zip", "this is no archive");
  EXPECT_NE(ExtractZipArchive(folder.path() / "not.zip", out.path()), "");
  const fs::path archive = folder.path() / "damaged.zip";
  // The last flag keeps the content readable as plain bytes in the archive, which the search below
  // depends on.
  ASSERT_TRUE(WriteZip(archive, {{"Tower.KRX", "abcdefghijklmnop", false, true}}));
  std::string bytes = ReadBytes(archive);
  const auto at = bytes.find("abcdefghijklmnop");
  ASSERT_NE(at, std::string::npos);
  // One letter changes and the length does not, so the archive's structure stays valid and only
  // the content's checksum gives the damage away.
  bytes[at + 3] = 'X';
  WriteBytes(archive, bytes);
  EXPECT_NE(ExtractZipArchive(archive, out.path()).find("damaged"), std::string::npos);
  EXPECT_TRUE(platform::FolderFiles(out.path()).empty());
}

}  // namespace
