/*
 * Starts real programs such as true, touch, sleep and sh through the platform's process calls and
 * checks what comes back: exit codes, start errors, timeouts and the files the programs leave. The
 * programs must therefore be found on the machine running the tests. Tests that need files work in
 * a folder of their own under the temporary directory and remove it at the end. The wait pump
 * outlives the call that sets it, so the test using it takes it out again.
 */
#include "process.h"

#include "file_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

TEST(Process, ReturnsTheExitCode) {
  EXPECT_EQ(platform::RunAndWait("true", {}), 0);
  EXPECT_EQ(platform::RunAndWait("false", {}), 1);
  // A program that never started gives -1, which no exit status (0 to 255) can be mistaken for.
  EXPECT_EQ(platform::RunAndWait("no-such-program-here", {}), -1);
}

TEST(Process, TellsAFailedStartFromAFailedProgram) {
  const auto missing = platform::RunAndWaitFor("/no/such/program", {});
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.startError, ENOENT);
  const auto failed = platform::RunAndWaitFor("false", {});
  EXPECT_TRUE(failed.started);
  EXPECT_EQ(failed.exitCode, 1);
}

TEST(Process, PassesEachArgumentWhole) {
  // A shell would split the blanks and act on the semicolon; the program gets one argument.
  const fs::path dir = fs::temp_directory_path() / "process_test_args";
  fs::create_directories(dir);
  EXPECT_EQ(platform::RunAndWait("touch", {"a b; rm -rf x"}, dir), 0);
  EXPECT_TRUE(fs::exists(dir / "a b; rm -rf x"));
  fs::remove_all(dir);
}

TEST(Process, NonAsciiArgumentsAndProgramReachTheChildInUtf8) {
  // The program's texts are in the code page: "ä" is 0xE4 there, 0xC3 0xA4 in UTF-8.
  const fs::path dir = fs::temp_directory_path() / "process_test_non_ascii";
  fs::create_directories(dir);
  // The hex escape ends at "s", which is no hex digit, so the argument is the four bytes M, 0xE4,
  // s, t.
  EXPECT_EQ(platform::RunAndWait("touch", {"M\xE4st"}, dir), 0);
  EXPECT_TRUE(fs::exists(dir / "M\xC3\xA4st"));
  EXPECT_FALSE(fs::exists(dir / "M\xE4st"));
  // A program named with such a letter is found by its UTF-8 name.
  const fs::path script = dir / "r\xC3\xBCn.sh";
  // The temporary stream closes at the end of this statement; Linux refuses to execute a file
  // still open for writing.
  std::ofstream(script) << "#!/bin/sh\nexit 7\n";
  fs::permissions(script, fs::perms::owner_all);
  EXPECT_EQ(platform::RunAndWait((platform::FromPath(dir) + "/r\xFCn.sh"), {}), 7);
  fs::remove_all(dir);
}

TEST(Process, RunsInTheWorkingFolder) {

  const fs::path dir = fs::temp_directory_path() / "process_test_workdir";
  fs::create_directories(dir);
  EXPECT_EQ(platform::RunAndWait("touch", {"made_here"}, dir), 0);
  EXPECT_TRUE(fs::exists(dir / "made_here"));
  // A working folder that does not exist counts as a failed start, although "true" itself would
  // run.
  EXPECT_EQ(platform::RunAndWait("true", {}, dir / "missing"), -1);
  fs::remove_all(dir);
}

TEST(Process, StartsWithoutWaiting) {
  const fs::path dir = fs::temp_directory_path() / "process_test_detached";
  fs::create_directories(dir);
  const fs::path mark = dir / "mark";
  ASSERT_TRUE(platform::StartDetached("touch", {platform::FromPath(mark)}));
  // The child may not have run yet when StartDetached returns, so the file is polled for: 200
  // turns of 10 ms, about two seconds at most.
  for (int i = 0; i < 200 && !fs::exists(mark); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(mark));
  EXPECT_FALSE(platform::StartDetached("no-such-program-here", {}));
  fs::remove_all(dir);
}

TEST(Process, WaitsAtMostTheLimit) {
  const auto quick = platform::RunAndWaitAtMost("false", {}, {}, std::chrono::seconds(10));
  EXPECT_TRUE(quick.started);
  EXPECT_FALSE(quick.timedOut);
  EXPECT_EQ(quick.exitCode, 1);

  const auto start = std::chrono::steady_clock::now();
  const auto slow = platform::RunAndWaitAtMost("sleep", {"5"}, {}, std::chrono::milliseconds(100));
  // Three seconds lies well above the 100 ms limit, for a busy machine, and below the five the
  // program would sleep.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(slow.started);
  EXPECT_TRUE(slow.timedOut);

  const auto missing = platform::RunAndWaitAtMost("/no/such/program", {}, {}, std::chrono::seconds(1));
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.startError, ENOENT);
}

TEST(Process, TheWaitRunsThePumpUntilTheProgramEnds) {
  int pumped = 0;
  // The lambda holds a reference to a local, so the pump must be cleared before this test returns.
  platform::SetWaitPump([&pumped] {
    ++pumped;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  // 200 ms of a program at 10 ms a pause: some twenty pauses, the exit code kept.
  EXPECT_EQ(platform::RunAndWait("sh", {"-c", "sleep 0.2; exit 3"}), 3);
  EXPECT_GE(pumped, 5);
  const int before = pumped;
  const auto slow = platform::RunAndWaitAtMost("sleep", {"1"}, {}, std::chrono::milliseconds(100));
  EXPECT_TRUE(slow.timedOut);
  // 100 ms at 10 ms a pause gives about ten calls; three leaves room for late wake-ups.
  EXPECT_GE(pumped - before, 3);
  // Without a pump the wait blocks.
  platform::SetWaitPump(nullptr);
  const int after = pumped;
  EXPECT_EQ(platform::RunAndWait("sh", {"-c", "sleep 0.05; exit 4"}), 4);
  EXPECT_EQ(pumped, after);
}

}  // namespace
