// Child processes: programs are started directly with their arguments, never through a shell. The
// program and its arguments are the program's texts; they reach the child in UTF-8.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the thread that waits for a program does meanwhile: the pump is called again and again
// until the program ends, each call returning within a short while (the program's windows paint
// and its timers run there). Without one the wait blocks.
void SetWaitPump(std::function<void()> pump);
// The pump set now (none when the waits block).
std::function<void()> WaitPump();

// Starts a program (a path, or a name looked up on PATH) with its arguments in a working folder
// (empty: the current one) and waits for it to end. Its exit code, or -1 when it could not be
// started or did not end normally.
int RunAndWait(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& workdir = {});

// What became of a program started and waited for: whether it could be started (and why not),
// and its exit code (-1 when it was ended by a signal).
struct ProcessOutcome {
  bool started = false;
  int startError = 0;  // errno of the failed start
  int exitCode = -1;
};

// As RunAndWait, telling a program that could not be started from one that failed.
ProcessOutcome RunAndWaitFor(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& workdir = {});

// What became of a program waited for at most a time limit: as ProcessOutcome, and whether the
// limit passed first. A program still running then is left to run; it is reaped in the background.
struct LimitedOutcome : ProcessOutcome {
  bool timedOut = false;
};
LimitedOutcome RunAndWaitAtMost(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& workdir, std::chrono::milliseconds limit);

// Starts a program and returns at once; the child is reaped in the background. False when it
// could not be started.
bool StartDetached(const std::string& program, const std::vector<std::string>& args);

// Opens a document, folder or address with the desktop's default action (xdg-open), the text
// being handed over as one argument.
bool OpenWithDesktop(const std::string& target);

}  // namespace platform
