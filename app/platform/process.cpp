/*
 * Starts other programs and either waits for their end, with or without a limit, or lets them run
 * on. Every start goes through spawn. The waiting calls then poll in waitPumping, which keeps
 * running the function set with SetWaitPump, while a child left running gets a detached thread
 * that collects its exit status.
 */
#include "process.h"

#include "text_encoding.h"

#include <spawn.h>
#include <cerrno>
#include <sys/wait.h>

#include <optional>
#include <thread>
#include <utility>

extern char** environ;

namespace platform {

namespace {

// Spawns the program; the child's id, or -1 with the reason in error. The program's name and its
// arguments, the program's texts, reach it in UTF-8 as every program on the system reads them.
pid_t spawn(const std::string& programText, const std::vector<std::string>& argTexts,
            const std::filesystem::path& workdir, int* error = nullptr) {
  const std::string program = TextEncoding::Utf8FromCp1252(programText);
  std::vector<std::string> args;
  for (const auto& a : argTexts) args.push_back(TextEncoding::Utf8FromCp1252(a));
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  // argv only points into program and args, so it is filled once args is complete: a growing args
  // could move its strings and leave these pointers dangling.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  int rc = posix_spawn_file_actions_init(&actions);
  if (rc != 0) {
    if (error) *error = rc;
    return -1;
  }
  pid_t pid = -1;
  // The posix_spawn calls return their error number instead of setting errno, so rc carries the
  // first failure through to error. If the folder change cannot be recorded, nothing is spawned.
  if (!workdir.empty()) rc = posix_spawn_file_actions_addchdir_np(&actions, workdir.c_str());
  if (rc == 0) rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  if (rc != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (error) *error = rc;
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child ended by a signal has no exit code and gives -1, as a failed wait does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::function<void()>& waitPump() {
  static std::function<void()> pump;
  return pump;
}

using Clock = std::chrono::steady_clock;

// Waits for the child to end, until the deadline at most when one is given, the pump running
// meanwhile; whether it ended, with its exit code in exitCode.
bool waitPumping(pid_t pid, std::optional<Clock::time_point> end, int& exitCode) {
  // A copy, so a pump that calls SetWaitPump while it runs does not destroy the function being
  // executed.
  const std::function<void()> pump = waitPump();
  if (!pump && !end) {
    exitCode = waitFor(pid);
    return true;
  }
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return true;
    }
    if (done < 0 && errno != EINTR) return true;
    // Checked after waitpid, so a child that has already ended counts as ended even when the
    // deadline has passed. A slow pump can delay this check beyond the limit.
    if (end && Clock::now() >= *end) return false;
    if (pump) pump();
    else std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

void SetWaitPump(std::function<void()> pump) { waitPump() = std::move(pump); }

std::function<void()> WaitPump() { return waitPump(); }

int RunAndWait(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& workdir) {
  return RunAndWaitFor(program, args, workdir).exitCode;
}

ProcessOutcome RunAndWaitFor(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& workdir) {
  ProcessOutcome outcome;
  const pid_t pid = spawn(program, args, workdir, &outcome.startError);
  if (pid < 0) return outcome;
  outcome.started = true;
  waitPumping(pid, std::nullopt, outcome.exitCode);
  return outcome;
}

LimitedOutcome RunAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& workdir, std::chrono::milliseconds limit) {
  LimitedOutcome outcome;
  const pid_t pid = spawn(program, args, workdir, &outcome.startError);
  if (pid < 0) return outcome;
  outcome.started = true;
  if (waitPumping(pid, Clock::now() + limit, outcome.exitCode)) return outcome;
  outcome.timedOut = true;
  // The child is not killed at the limit. It runs on, and the thread waits for it so that it does
  // not stay a zombie.
  std::thread([pid] { waitFor(pid); }).detach();
  return outcome;
}

// True means only that the program was started; its exit code is dropped.
bool StartDetached(const std::string& program, const std::vector<std::string>& args) {
  const pid_t pid = spawn(program, args, {});
  if (pid < 0) return false;
  std::thread([pid] { waitFor(pid); }).detach();
  return true;
}

bool OpenWithDesktop(const std::string& target) { return StartDetached("xdg-open", {target}); }

}  // namespace platform
