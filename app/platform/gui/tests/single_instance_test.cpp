// The single-instance guard as two starts meet it: the later one hands over to the running one, which
// comes to the front as it stands; a running one that does not answer, a lock file that is another user's, and a
// lock another user made first in the shared temporary folder, each as the start finds them.
#include "single_instance.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Kind = platform::InstanceClaim::Kind;

namespace {

// The runtime folder of the environment as a case sets it, put back after it.
class RuntimeDir {
public:
  explicit RuntimeDir(const char* value) {
    if (const char* was = std::getenv("XDG_RUNTIME_DIR")) kept_ = was;
    if (value) ::setenv("XDG_RUNTIME_DIR", value, 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }
  ~RuntimeDir() {
    if (kept_) ::setenv("XDG_RUNTIME_DIR", kept_->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }

private:
  std::optional<std::string> kept_;
};

// A title of this run alone, so that no instance of the program on the machine is met.
QString Title() { return QStringLiteral("SINGLE TEST %1").arg(::getpid()); }

fs::path UserFolder(const ladrix_test::TempDir& dir) {
  const fs::path user = dir.path() / "user";
  fs::create_directories(user);
  ::chmod(user.c_str(), 0700);
  return user;
}

// The user folders a start meets: where the test root puts it, and one so deep that the socket's
// path is longer than the system takes (108 bytes with its NUL).
std::vector<fs::path> UserFolders(const ladrix_test::TempDir& dir) {
  const fs::path deep = UserFolder(dir) / std::string(40, 'd') / "Bürø Ω" / std::string(40, 'e');
  fs::create_directories(deep);
  ::chmod(deep.c_str(), 0700);
  EXPECT_GT((deep / SingleInstance::SocketName(Title())).string().size(), 108u);
  return {UserFolder(dir), deep};
}

// A server the test makes at a socket's place, reached as a process reaches a path of any length:
// through a descriptor of its folder.
class ServerAt {
public:
  explicit ServerAt(const fs::path& socket) : folder_(::open(socket.parent_path().c_str(), O_PATH | O_DIRECTORY)) {
    listening_ = server_.listen(QStringLiteral("/proc/self/fd/%1/").arg(folder_) + QString::fromStdString(socket.filename().string()));
  }
  ~ServerAt() {
    server_.close();
    ::close(folder_);
  }
  bool listening() const { return listening_; }

private:
  int folder_;
  QLocalServer server_;
  bool listening_ = false;
};

// The later start's claim, made on a thread of its own while this thread runs the events by which
// the running instance answers.
platform::InstanceClaim LaterStart(const fs::path& user, int answerWait = 5000) {
  std::atomic<bool> done{false};
  platform::InstanceClaim claim;
  std::thread later([&] {
    SingleInstance second(Title());
    second.AnswerWait = answerWait;
    claim = second.ActivatePrevInstance(user);
    done = true;
  });
  QElapsedTimer waited;
  waited.start();
  while (!done && waited.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  later.join();
  QCoreApplication::processEvents();
  return claim;
}

}  // namespace

// Without XDG_RUNTIME_DIR the lock lies in the user folder, however deep; a later start hands over,
// and the running one is asked to come to the front. When it ends, its socket goes with it.
TEST(SingleInstance, ALaterStartHandsOverToTheRunningOne) {
  const RuntimeDir none(nullptr);
  ladrix_test::TempDir dir;
  for (const fs::path& user : UserFolders(dir)) {
    SCOPED_TRACE(user.string());
    const fs::path socket = user / SingleInstance::SocketName(Title());
    {
      SingleInstance first(Title());
      int raised = 0;
      first.Raise = [&] { ++raised; };
      const platform::InstanceClaim mine = first.ActivatePrevInstance(user);
      ASSERT_EQ(mine.kind, Kind::First) << mine.reason;
      EXPECT_EQ(mine.lock, platform::FromPath(user / SingleInstance::LockName(Title())));
      EXPECT_TRUE(fs::is_socket(socket));

      const platform::InstanceClaim later = LaterStart(user);
      EXPECT_EQ(later.kind, Kind::HandedOver) << later.reason;
      EXPECT_EQ(later.lock, mine.lock);
      EXPECT_EQ(raised, 1);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
  }
}

// A private runtime folder holds the lock when the session names one.
TEST(SingleInstance, APrivateRuntimeFolderHoldsTheLock) {
  ladrix_test::TempDir dir;
  const fs::path runtime = dir.path() / "run";
  fs::create_directories(runtime);
  ::chmod(runtime.c_str(), 0700);
  const RuntimeDir set(runtime.c_str());
  SingleInstance first(Title());
  const platform::InstanceClaim mine = first.ActivatePrevInstance(UserFolder(dir));
  ASSERT_EQ(mine.kind, Kind::First) << mine.reason;
  EXPECT_EQ(mine.lock, platform::FromPath(runtime / SingleInstance::LockName(Title())));
  EXPECT_EQ(LaterStart(UserFolder(dir)).kind, Kind::HandedOver);
}

// An instance holds the lock but cannot be reached (no socket, or one that takes no request): the
// later start says it cannot reach it, never that it handed over.
TEST(SingleInstance, ARunningOneThatDoesNotAnswerIsUnreachable) {
  const RuntimeDir none(nullptr);
  ladrix_test::TempDir dir;
  for (const fs::path& user : UserFolders(dir)) {
    SCOPED_TRACE(user.string());
    const platform::InstanceLock running(user / SingleInstance::LockName(Title()));
    ASSERT_EQ(running.state(), platform::InstanceLock::State::Ours);
    const fs::path socket = user / SingleInstance::SocketName(Title());

    SingleInstance second(Title());
    second.AnswerWait = 600;
    platform::InstanceClaim claim = second.ActivatePrevInstance(user);
    EXPECT_EQ(claim.kind, Kind::Unreachable);
    EXPECT_EQ(claim.lock, platform::FromPath(running.file()));
    EXPECT_EQ(claim.reason.rfind("its socket " + platform::FromPath(socket) + " cannot be reached (", 0), 0u) << claim.reason;

    // A socket that is there but takes no request: a hung instance.
    const ServerAt hung(socket);
    ASSERT_TRUE(hung.listening());
    claim = second.ActivatePrevInstance(user);
    EXPECT_EQ(claim.kind, Kind::Unreachable);
    EXPECT_EQ(claim.reason, "it took no request within 0.6 seconds");
  }
}

// A lock file in the lock's place that another user made: not taken for a running instance; the
// start goes on, told (Unguarded), and the file is left as it was.
TEST(SingleInstance, ALockFileOfAnotherUserIsNotARunningInstance) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
  const RuntimeDir none(nullptr);
  ladrix_test::TempDir dir;
  const fs::path user = UserFolder(dir);
  const fs::path theirs = user / SingleInstance::LockName(Title());
  std::ofstream(theirs) << "1\n";
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  SingleInstance start(Title());
  const platform::InstanceClaim claim = start.ActivatePrevInstance(user);
  EXPECT_EQ(claim.kind, Kind::Unguarded);
  EXPECT_EQ(claim.reason, "the lock " + platform::FromPath(theirs) + " belongs to another user (uid 65534)");
  struct stat st {};
  ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
}

// Another user made the lock and the socket first where they lay before (the shared temporary
// folder, under their predictable names): the start does not look there and runs as the first.
TEST(SingleInstance, ALockMadeFirstInTheSharedTemporaryFolderChangesNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
  const RuntimeDir none(nullptr);
  ladrix_test::TempDir dir;
  QString safe;
  for (QChar c : Title()) safe += c.isLetterOrNumber() ? c : QChar('_');
  const std::string old = (QDir::tempPath() + QStringLiteral("/torvaleer-%1-%2").arg(safe).arg(::getuid())).toStdString();
  for (const std::string& planted : {old + ".lock", old}) {
    std::ofstream(planted) << "66666 other-user\n";
    ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
  }
  {
    SingleInstance start(Title());
    const platform::InstanceClaim claim = start.ActivatePrevInstance(UserFolder(dir));
    EXPECT_EQ(claim.kind, Kind::First) << claim.reason;
    EXPECT_EQ(claim.lock.rfind(platform::FromPath(UserFolder(dir)), 0), 0u) << claim.lock;
  }
  fs::remove(old + ".lock");
  fs::remove(old);
}

// The window comes to the front where it is: a normal one keeps its place and size, a maximized
// one stays maximized, and a minimized one comes back maximized when it was so before.
TEST(BringToFront, KeepsThePlaceTheSizeAndTheMaximizedState) {
  QWidget window;
  window.setGeometry(100, 120, 400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect placed = window.geometry();
  BringToFront(window);
  EXPECT_EQ(window.geometry(), placed);
  EXPECT_FALSE(window.isMaximized());

  window.showMaximized();
  QTest::qWait(50);
  const QRect maximized = window.geometry();
  BringToFront(window);
  EXPECT_TRUE(window.isMaximized());
  EXPECT_EQ(window.geometry(), maximized);

  window.setWindowState(window.windowState() | Qt::WindowMinimized);
  ASSERT_TRUE(window.isMinimized());
  BringToFront(window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isMaximized());
}
