/*
 * Checks the file name, folder and file system helpers against fixed texts and a real directory
 * tree. The tests on names need no files, while those on folders run in a fixture that creates its
 * own folder and deletes it afterwards. There touch builds the tree, path turns a file system path
 * into the text the helpers take, and ScriptedPrompter records what a lookup tells the user.
 */
#include "path_helpers.h"

#include "file_test.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(PathTexts, Extensions) {
  struct Case {
    const char* in;
    const char* want;
  };
  // The last extension is dropped, and a name without one gives an empty text, not the name. A
  // trailing dot does not count as an extension: "a.b." loses "b" as well, and "name." ends up
  // like "plain".
  const Case removed[] = {{"a.b.txt", "a.b"}, {"name.", ""}, {".hidden", ""}, {"plain", ""},
                          {"  x.PLM  ", "x"}, {"a.b.", "a"}};
  for (const auto& c : removed) EXPECT_EQ(CommonFunctions::RemoveExtension(c.in), c.want) << c.in;

  std::string name = "tower.plm";
  // The comparison ignores case, so ".PLM" is not added to a name that ends in ".plm".
  General::AddFileExtension(name, ".PLM");
  EXPECT_EQ(name, "tower.plm");
  name = "tower";
  General::AddFileExtension(name, ".PLM");
  EXPECT_EQ(name, "tower.PLM");
  name = "tower.dat";
  // A different extension is kept and the new one goes behind it.
  General::AddFileExtension(name, ".XML");
  EXPECT_EQ(name, "tower.dat.XML");
}

TEST(PathTexts, NamesAndFolders) {
  // Both separators must work whatever the platform, and a bare name is its own file name. Only
  // the last extension goes from the title, so ".v2" stays.
  const char* paths[] = {"C:\\work\\tower.v2.KRX", "/home/u/tower.v2.KRX", "tower.v2.KRX"};
  for (const char* p : paths) {
    EXPECT_EQ(CommonFunctions::GetFileName(p), "tower.v2.KRX") << p;
    EXPECT_EQ(CommonFunctions::GetFileNameFromPath(p), "tower.v2.KRX") << p;
    EXPECT_EQ(CommonFunctions::GetFileTitle(p), "tower.v2") << p;
  }
  // The folder keeps its closing separator, so a file name can be appended directly; a bare name
  // has an empty folder.
  EXPECT_EQ(CommonFunctions::GetFolderPath("C:\\work\\a.txt"), "C:\\work\\");
  EXPECT_EQ(CommonFunctions::GetFolderPath("/home/u/a.txt"), "/home/u/");
  EXPECT_EQ(CommonFunctions::GetFolderPath("a.txt"), "");
  // Unlike RemoveExtension, the title of a name without an extension is an error.
  EXPECT_THROW(CommonFunctions::GetFileTitle("C:\\work\\README"), VB::Error);
}

TEST(PathTexts, TempFolder) {
  const std::string t = CommonFunctions::GetTempFolder();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), '/');
}

// Gives a test an empty folder of its own. TearDown also runs after a failed ASSERT, so the tree
// goes away in that case too.
class FolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The random number keeps test runs at the same time from sharing a folder.
    root_ = fs::temp_directory_path() / ("path_helpers_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  // The parent folders come first because a stream does not create them. The temporary stream
  // closes at the end of its statement, so the content is written before a helper looks at the
  // file.
  void touch(const fs::path& p, const std::string& content = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  std::string path(const fs::path& p) const { return platform::FromPath(p); }
  fs::path root_;
};

TEST_F(FolderTest, FileTests) {
  touch(root_ / "tower.KRX");
  EXPECT_TRUE(General::FileExists(path(root_ / "tower.KRX")));
  EXPECT_FALSE(General::FileExists(path(root_ / "missing.KRX")));
  // An existing path is not enough: a folder is not a file.
  EXPECT_FALSE(General::FileExists(path(root_)));
  EXPECT_FALSE(General::FileExists(""));

  EXPECT_TRUE(General::AnyFileWithBaseName("tower", path(root_)));
  // The base name must match as a whole, not as a prefix.
  EXPECT_FALSE(General::AnyFileWithBaseName("tow", path(root_)));
  EXPECT_FALSE(General::AnyFileWithBaseName("tower", path(root_ / "missing")));
}

TEST_F(FolderTest, FolderFileListIsLargestFirst) {
  EXPECT_EQ(General::GetFolderFileList(path(root_)), ";");
  // A missing folder gives the same ";" as an empty one, so the result does not tell them apart.
  EXPECT_EQ(General::GetFolderFileList(path(root_ / "missing")), ";");
  touch(root_ / "b.txt");
  touch(root_ / "a.txt");
  touch(root_ / "C.txt");
  fs::create_directory(root_ / "zfolder");
  // The order is by name in descending byte values, b (98), a (97), C (67), since the files are
  // all one byte long. The subfolder is left out.
  EXPECT_EQ(General::GetFolderFileList(path(root_)), "b.txt;a.txt;C.txt;");
}

TEST_F(FolderTest, LocatesInDirectSubfoldersOnly) {
  touch(root_ / "Tower.KRX");  // the folder itself is not searched
  touch(root_ / "one" / "tower.krx");
  touch(root_ / "two" / "TOWER.KRX");
  touch(root_ / "two" / "deep" / "other.krx");
  ScriptedPrompter prompter;
  // Both subfolders hold a match when case is ignored; the one in "two" is expected, spelled as on
  // disk.
  EXPECT_EQ(FileFunctions::LocateFileInFolder(prompter, path(root_), "tower.KRX"),
            path(root_ / "two" / "TOWER.KRX"));
  // This file lies two levels down, out of reach, and finding nothing raises no prompt.
  EXPECT_EQ(FileFunctions::LocateFileInFolder(prompter, path(root_), "other.krx"), "");
  EXPECT_TRUE(prompter.prompts().empty());

  EXPECT_EQ(FileFunctions::LocateFileInFolder(prompter, path(root_ / "missing"), "x"), "");
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Error 76 (Path not found) in procedure LocateFileInFolder of Module FileFunctions"}));
}

TEST_F(FolderTest, DeleteFolder) {
  touch(root_ / "gone" / "inner" / "f.txt");
  // A closing backslash is accepted, and the contents go with the folder.
  EXPECT_TRUE(FileFunctions::DeleteFolder(path(root_ / "gone") + "\\"));
  EXPECT_FALSE(fs::exists(root_ / "gone"));
  EXPECT_FALSE(FileFunctions::DeleteFolder(path(root_ / "gone")));
  EXPECT_FALSE(FileFunctions::DeleteFolder(""));
  EXPECT_FALSE(FileFunctions::DeleteFolder("/"));
  EXPECT_FALSE(FileFunctions::DeleteFolder("\\"));
  touch(root_ / "real" / "keep.txt");
  // A link to a folder is refused, and the folder it points to keeps its file.
  fs::create_directory_symlink(root_ / "real", root_ / "link");
  EXPECT_FALSE(FileFunctions::DeleteFolder(path(root_ / "link")));
  EXPECT_TRUE(fs::exists(root_ / "real" / "keep.txt"));
}

TEST_F(FolderTest, CopyBinaryFile) {
  std::string bytes(32767, '\0');
  // The bytes include NUL, CR, LF and values above 127, so a copy that treats them as text would
  // show. A period of 251 also reveals a block shifted by a power of two.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  touch(root_ / "src.bin", bytes);
  ASSERT_TRUE(CommonFunctions::CopyBinaryFile(path(root_ / "src.bin"), path(root_ / "dst.bin")));
  std::ifstream in(root_ / "dst.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  touch(root_ / "empty.bin", "");
  // An empty source is a success and still creates the target; a missing source is a failure.
  EXPECT_TRUE(CommonFunctions::CopyBinaryFile(path(root_ / "empty.bin"), path(root_ / "e2.bin")));
  EXPECT_EQ(fs::file_size(root_ / "e2.bin"), 0u);
  EXPECT_FALSE(CommonFunctions::CopyBinaryFile(path(root_ / "none.bin"), path(root_ / "x.bin")));
}

}  // namespace
