#include "profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

struct ProfileFolder {
  ProfileFolder() : path(std::filesystem::temp_directory_path() / ("profile_file_test_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ProfileFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path file(const char* name) const { return path / name; }
  void write(const char* name, const std::string& text) const { std::ofstream(file(name), std::ios::binary) << text; }
  std::string read(const char* name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path path;
};

}  // namespace

TEST(ProfileFile, KeepsOtherLinesAndTheFilesLineEnd) {
  ProfileFolder f;
  f.write("u.db", "; units\r\n[GroupNames]\r\n0=Base\r\n\r\n[Base]\r\nD0=Decimal\r\n");
  const ProfileFile p(f.file("u.db"));
  p.Write("groupnames", "1", "Length");  // after the section's last key, before its blank line
  p.Write("BASE", "d0", "Dec");          // the stored spelling of the key stays
  p.Write("Length", "D0", "");           // a new section at the end; an empty value keeps the key
  EXPECT_EQ(f.read("u.db"),
            "; units\r\n[GroupNames]\r\n0=Base\r\n1=Length\r\n\r\n[Base]\r\nD0=Dec\r\n[Length]\r\nD0=\r\n");
  EXPECT_EQ(p.Read("Length", "d0"), std::optional<std::string>(""));
  EXPECT_EQ(p.Read("Length", "D1"), std::nullopt);
  EXPECT_EQ(p.Read("Missing", "D0"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(f.path / "u.db.part"));
}

TEST(ProfileFile, ANewFileTakesTheGivenLineEndAndAMissingFolderIsRefused) {
  ProfileFolder f;
  ProfileFile(f.file("n.db"), "\r\n").Write("S", "K", "a=b");
  EXPECT_EQ(f.read("n.db"), "[S]\r\nK=a=b\r\n");
  EXPECT_EQ(ProfileFile(f.file("n.db")).Read("s", "k"), std::optional<std::string>("a=b"));

  const ProfileFile elsewhere(f.path / "no folder" / "x.db");
  EXPECT_THROW(elsewhere.Write("S", "K", "v"), std::runtime_error);
  EXPECT_EQ(elsewhere.Read("S", "K"), std::nullopt);
}

TEST(ProfileFile, AFailedWriteKeepsTheOldFile) {
  ProfileFolder f;
  f.write("k.db", "[S]\nK=old\n");
  const ProfileFile p(f.file("k.db"));
  EXPECT_THROW(p.Write("S", "K", "two\nlines"), std::runtime_error);
  // The replacement cannot be made: a folder stands where the new file would be written.
  std::filesystem::create_directory(f.path / "k.db.part");
  EXPECT_THROW(p.Write("S", "K", "new"), std::runtime_error);
  EXPECT_EQ(f.read("k.db"), "[S]\nK=old\n");
}
