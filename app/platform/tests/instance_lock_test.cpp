// The single-instance lock: where it lies (never in the shared temporary folder), that a running
// process holds it and the system lets it go when that process ends, however it ends, and that a lock
// file another user made, a link or a folder in its place is refused rather than taken for a running
// instance.
#include "instance_lock.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::InstanceLock;
using platform::InstanceLockFolder;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

fs::path Folder(const fs::path& at, mode_t mode) {
  fs::create_directories(at);
  ::chmod(at.c_str(), mode);
  return at;
}

// A process of its own that holds the lock file until it is killed. Its lock is taken before the
// constructor returns.
class LockHolder {
public:
  explicit LockHolder(const fs::path& lock) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      const char answer = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      (void)::write(ready[1], &answer, 1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 'n';
    holds_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~LockHolder() { Kill(); }
  bool holds() const { return holds_; }
  // Ends the process as a crash would: no chance to let the lock go itself.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

}  // namespace

TEST(InstanceLockFolder, ThePrivateRuntimeFolderElseTheUserFolder) {
  ladrix_test::TempDir dir;
  const fs::path runtime = Folder(dir.path() / "run", 0700), user = Folder(dir.path() / "user", 0700);
  std::string why;
  EXPECT_EQ(InstanceLockFolder(runtime.c_str(), user, why), runtime);
  // No runtime folder named, or a relative one: the user folder.
  EXPECT_EQ(InstanceLockFolder(nullptr, user, why), user);
  EXPECT_EQ(InstanceLockFolder("", user, why), user);
  EXPECT_EQ(InstanceLockFolder("run", user, why), user);
  // A runtime folder others may enter, or a missing one: the user folder.
  ::chmod(runtime.c_str(), 0755);
  EXPECT_EQ(InstanceLockFolder(runtime.c_str(), user, why), user);
  EXPECT_EQ(InstanceLockFolder((dir.path() / "missing").c_str(), user, why), user);
  // The shared temporary folder never: everyone may write there.
  const fs::path shared = Folder(dir.path() / "tmp", 01777);
  EXPECT_EQ(InstanceLockFolder(shared.c_str(), user, why), user);
  EXPECT_EQ(InstanceLockFolder(shared.c_str(), shared, why), std::nullopt);
  EXPECT_EQ(why, platform::FromPath(shared) + " is open to other users, and " + platform::FromPath(shared) + " is open to other users");
  // A user folder that others may write serves neither; one they may only read still keeps the lock
  // out of their reach.
  ::chmod(user.c_str(), 0775);
  EXPECT_EQ(InstanceLockFolder(nullptr, user, why), std::nullopt);
  EXPECT_EQ(why, platform::FromPath(user) + " is open to other users");
  ::chmod(user.c_str(), 0755);
  EXPECT_EQ(InstanceLockFolder(nullptr, user, why), user);
}

TEST(InstanceLockFolder, AnotherUsersFolderIsNeverTaken) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder to another user";
  ladrix_test::TempDir dir;
  const fs::path runtime = Folder(dir.path() / "run", 0700), user = Folder(dir.path() / "user", 0700);
  ASSERT_EQ(::chown(runtime.c_str(), kOtherUser, kOtherUser), 0);
  std::string why;
  EXPECT_EQ(InstanceLockFolder(runtime.c_str(), user, why), user);
  ASSERT_EQ(::chown(user.c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_EQ(InstanceLockFolder(runtime.c_str(), user, why), std::nullopt);
  EXPECT_NE(why.find("belongs to another user (uid 65534)"), std::string::npos) << why;
}

// One holder at a time, in one process as between processes; the lock is the user's alone.
TEST(InstanceLock, OneHolderAndNoStaleLockAfterACrash) {
  ladrix_test::TempDir dir;
  const fs::path file = dir.path() / "torvaleer-TORVALEER.lock";
  {
    const mode_t before = ::umask(022);
    InstanceLock first(file);
    ::umask(before);
    ASSERT_EQ(first.state(), InstanceLock::State::Ours) << first.reason();
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    InstanceLock second(file);
    EXPECT_EQ(second.state(), InstanceLock::State::Held);
  }
  EXPECT_EQ(InstanceLock(file).state(), InstanceLock::State::Ours) << "the lock went with its holder";

  LockHolder running(file);
  ASSERT_TRUE(running.holds());
  EXPECT_EQ(InstanceLock(file).state(), InstanceLock::State::Held);
  running.Kill();  // the running instance crashes
  EXPECT_EQ(InstanceLock(file).state(), InstanceLock::State::Ours) << "a crashed holder leaves no stale lock";
}

// What stands in the lock's place and is not the user's own lock file is refused, with the reason:
// it is never taken for a running instance.
TEST(InstanceLock, ALinkAFolderOrAPipeIsRefused) {
  ladrix_test::TempDir dir;
  const fs::path target = dir.path() / "elsewhere";
  std::ofstream(target) << "not a lock";
  fs::create_symlink(target, dir.path() / "link.lock");
  fs::create_directory(dir.path() / "folder.lock");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.lock").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case& c : {Case{"link.lock", "is a link"}, Case{"folder.lock", "is a folder"},
                        Case{"pipe.lock", "is not a regular file"}}) {
    const InstanceLock lock(dir.path() / c.name);
    EXPECT_EQ(lock.state(), InstanceLock::State::Refused) << c.name;
    EXPECT_EQ(lock.reason(), "the lock " + platform::FromPath(dir.path() / c.name) + " " + c.reason);
  }
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a lock");
}

// A lock file made by another user (here given to "nobody") and held, as another user could make it
// first in the shared temporary folder before: refused as not the user's, never taken for a running
// instance of this user; the lock's own folder is the user's, where no other user can make it.
TEST(InstanceLock, ALockMadeByAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
  ladrix_test::TempDir dir;
  const fs::path shared = Folder(dir.path() / "tmp", 01777), user = Folder(dir.path() / "user", 0700);
  const fs::path theirs = shared / "torvaleer-TORVALEER.lock";
  std::ofstream(theirs) << "12345\n";
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  LockHolder other(theirs);
  ASSERT_TRUE(other.holds());

  const InstanceLock taken(theirs);
  EXPECT_EQ(taken.state(), InstanceLock::State::Refused);
  EXPECT_EQ(taken.reason(), "the lock " + platform::FromPath(theirs) + " belongs to another user (uid 65534)");

  std::string why;
  const auto folder = InstanceLockFolder(shared.c_str(), user, why);
  ASSERT_EQ(folder, user);
  EXPECT_EQ(InstanceLock(*folder / "torvaleer-TORVALEER.lock").state(), InstanceLock::State::Ours);

  // Not held, only left there by the other user: refused all the same.
  other.Kill();
  EXPECT_EQ(InstanceLock(theirs).state(), InstanceLock::State::Refused);
}
