// Files beside a project file, as a killed save leaves its own or as the user keeps look-alikes, and
// the check that a save removed exactly the killed saves' files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace save_test {

enum class Made {
  SecondName,  // a second name of the project file
  Copy,        // a copy of its bytes
  OtherBytes,  // a file of its own
  Link,        // a symbolic link to it
};

struct Beside {
  std::string name;
  Made made;
  bool killedSaves;  // a file a killed save left; every other is the user's
};

inline std::string BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void MakeBeside(const std::filesystem::path& project, const std::vector<Beside>& files) {
  for (const Beside& f : files) {
    const std::filesystem::path at = project.parent_path() / f.name;
    switch (f.made) {
      case Made::SecondName: std::filesystem::create_hard_link(project, at); break;
      case Made::Copy: std::filesystem::copy_file(project, at); break;
      case Made::OtherBytes: std::ofstream(at, std::ios::binary) << "the user's own"; break;
      case Made::Link: std::filesystem::create_symlink(project, at); break;
    }
  }
}

// The killed saves' files are gone; the user's are there as they were made from the project's bytes.
inline void ExpectOnlyTheUsersStay(const std::filesystem::path& project, const std::vector<Beside>& files,
                                   const std::string& projectBytes) {
  for (const Beside& f : files) {
    SCOPED_TRACE(f.name);
    const std::filesystem::path at = project.parent_path() / f.name;
    std::error_code ec;
    const bool there = std::filesystem::symlink_status(at, ec).type() != std::filesystem::file_type::not_found;
    EXPECT_EQ(there, !f.killedSaves);
    if (!there || f.killedSaves) continue;
    if (f.made == Made::Link)
      EXPECT_TRUE(std::filesystem::is_symlink(at));
    else
      EXPECT_EQ(BytesOf(at), f.made == Made::OtherBytes ? "the user's own" : projectBytes);
  }
}

}  // namespace save_test
