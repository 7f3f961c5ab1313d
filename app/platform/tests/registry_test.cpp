#include "registry.h"

#include "file_test.h"
#include "ladrix/file_calls.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

struct TempFolder {
  TempFolder() : path(std::filesystem::temp_directory_path() / ("registry_test_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path path;
};

}  // namespace

TEST(Registry, MissingFileSectionOrKeyGivesTheDefault) {
  TempFolder t;
  Registry r(t.path);
  EXPECT_EQ(r.GetSetting("Torvaleer", "MainForm", "TblListSplitWidth", "7"), "7");
  r.SaveSetting("Torvaleer", "MainForm", "Other", "1");
  EXPECT_EQ(r.GetSetting("Torvaleer", "MainForm", "TblListSplitWidth"), "");
  EXPECT_EQ(r.GetSetting("Torvaleer", "Elsewhere", "Other", "d"), "d");
}

TEST(Registry, WritesSectionsAndKeysAndReplacesAValue) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("Torvaleer", "MainForm", "TblListSplitWidth", "2400");
  r.SaveSetting("Torvaleer", "Paths", "Workspace", "/home/u/ws = 1");
  r.SaveSetting("Torvaleer", "MainForm", "Top", "15");
  r.SaveSetting("Torvaleer", "mainform", "tbllistsplitwidth", "1000");  // names ignore case
  EXPECT_EQ(t.read("Torvaleer.ini"),
            "[MainForm]\nTblListSplitWidth=1000\nTop=15\n[Paths]\nWorkspace=/home/u/ws = 1\n");
  EXPECT_EQ(Registry(t.path).GetSetting("Torvaleer", "Paths", "Workspace"), "/home/u/ws = 1");
  EXPECT_FALSE(std::filesystem::exists(t.path / "Torvaleer.ini.part"));
}

TEST(Registry, TitlesStayInsideTheFolderAndValuesOnOneLine) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("../evil/x", "S", "K", "v");
  EXPECT_TRUE(std::filesystem::exists(t.path / ".._evil_x.ini"));
  EXPECT_EQ(r.GetSetting("../evil/x", "S", "K"), "v");
  EXPECT_THROW(r.SaveSetting("T", "S", "K", "a\nb=c"), std::runtime_error);
}

namespace {
unsigned Rights(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}
}  // namespace

// Under the usual umask 022 the settings folder and the folders made above it are the user's alone;
// a folder of an earlier run that others could read becomes so at the next write.
TEST(Registry, TheSettingsFolderIsTheUsersAlone) {
  TempFolder t;
  const mode_t before = ::umask(022);
  Registry(t.path / "config" / "torvaleer").SaveSetting("T", "S", "K", "v");
  EXPECT_EQ(Rights(t.path / "config"), 0700u);
  EXPECT_EQ(Rights(t.path / "config" / "torvaleer"), 0700u);
  std::filesystem::create_directories(t.path / "old");
  ::chmod((t.path / "old").c_str(), 0755);
  Registry(t.path / "old").SaveSetting("T", "S", "K", "v");
  EXPECT_EQ(Rights(t.path / "old"), 0700u);
  ::umask(before);
}

// A write that fails names the file and the cause, and the old file stays.
TEST(Registry, AFailedWriteNamesTheFileAndTheCause) {
  TempFolder t;
  Registry r(t.path);
  r.SaveSetting("T", "S", "K", "old");
  ladrix::file_calls::FailCall(1, ENOSPC);
  try {
    r.SaveSetting("T", "S", "K", "new");
    ADD_FAILURE() << "the failed write went through";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "The settings file " + platform::FromPath(t.path / "T.ini") +
                                         " was not saved: the disk is full (No space left on device)");
  }
  ladrix::file_calls::FailCall(0, 0);
  EXPECT_EQ(r.GetSetting("T", "S", "K"), "old");
}

namespace {

// The environment's value of a name, put back at the end of the scope.
class EnvironmentValue {
public:
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvironmentValue() {
    if (was_) ::setenv(name_, was_->c_str(), 1);
    else ::unsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
  const char* name_;
  std::optional<std::string> was_;
};

}  // namespace

// The settings folder from the environment; without HOME and XDG_CONFIG_HOME the home folder of the
// account, never the shared temporary folder where another user could leave settings to be read.
TEST(Registry, TheSettingsFolderIsNeverInTheSharedTemporaryFolder) {
  const struct passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  const std::filesystem::path accountHome = account->pw_dir;
  const struct {
    const char *xdg, *home;
    std::filesystem::path want;
  } cases[] = {
      {"/xdg", "/home/u", "/xdg/torvaleer"},
      {"", "/home/u", "/home/u/.config/torvaleer"},
      {nullptr, nullptr, accountHome / ".config" / "torvaleer"},
      {"", "", accountHome / ".config" / "torvaleer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::FromPath(c.want));
    const EnvironmentValue xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    const std::filesystem::path folder = Registry::UserConfigFolder("torvaleer");
    EXPECT_EQ(folder, c.want);
    const std::string temp = std::filesystem::temp_directory_path().string();
    EXPECT_NE(platform::FromPath(folder).rfind(temp, 0), 0u) << folder;
  }
}

// A settings folder of another user, who could have left settings there to be read, is refused:
// reads give the defaults and a write says why, the folder and its files untouched.
TEST(Registry, AFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another user";
  TempFolder t;
  std::filesystem::create_directories(t.path);
  std::ofstream(t.path / "T.ini", std::ios::binary) << "[S]\nK=planted\n";
  ASSERT_EQ(::chmod(t.path.c_str(), 0755), 0);
  ASSERT_EQ(::chown(t.path.c_str(), 65534, 65534), 0);
  Registry r(t.path);
  EXPECT_EQ(r.GetSetting("T", "S", "K", "default"), "default");
  try {
    r.SaveSetting("T", "S", "K", "mine");
    ADD_FAILURE() << "the write went into another user's folder";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "The settings were not saved: the settings folder " + platform::FromPath(t.path) +
                                         " belongs to another user (uid 65534)");
  }
  EXPECT_EQ(t.read("T.ini"), "[S]\nK=planted\n");
  EXPECT_EQ(Rights(t.path), 0755u);

  // A file another user left in the user's own folder reads as empty too.
  ASSERT_EQ(::chown(t.path.c_str(), 0, 0), 0);
  ASSERT_EQ(::chown((t.path / "T.ini").c_str(), 65534, 65534), 0);
  EXPECT_EQ(r.GetSetting("T", "S", "K", "default"), "default");

  // No folder known at all: the same.
  Registry none{std::filesystem::path()};
  EXPECT_EQ(none.GetSetting("T", "S", "K", "default"), "default");
  EXPECT_THROW(none.SaveSetting("T", "S", "K", "v"), std::runtime_error);
}
