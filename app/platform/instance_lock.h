// The lock that keeps the program to one running instance per application title and user: a file in
// a folder that only the user can write, held with flock while the instance runs. The system lets
// the lock go when the process ends, however it ends, so no stale lock is ever left to take over;
// and since no other user can write the folder, no other user can make the lock first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What a start of the program found of an earlier instance.
struct InstanceClaim {
  enum class Kind {
    First,        // no other instance: this one holds the lock and goes on
    HandedOver,   // the running instance took the request to come to the front: this start ends
    Unreachable,  // an instance holds the lock but did not take the request: this start ends, told
    Unguarded,    // the lock cannot be used: this start goes on without it, told
  };
  Kind kind = Kind::First;
  std::string lock;    // the lock file
  std::string reason;  // for Unreachable and Unguarded: why, in words for the user
};

// The folder of the lock: runtimeDir ($XDG_RUNTIME_DIR) when it is a folder of the user that no one
// else may enter (mode 0700 and the user's, as the session makes it); else the user folder when it
// is the user's and no one else may write it. Nothing when neither is, the reason in why. Never the
// shared temporary folder, where another user could make the lock first.
std::optional<std::filesystem::path> InstanceLockFolder(const char* runtimeDir, const std::filesystem::path& userFolder,
                                                        std::string& why);

class InstanceLock {
public:
  enum class State {
    Ours,     // this process holds the lock until the object goes
    Held,     // another process holds it: the running instance
    Refused,  // the file cannot serve as the lock (a link, not a regular file, another user's, a
              // system error): reason() says why
  };
  // Opens the lock file, or makes it (0600), and tries to take it without waiting.
  explicit InstanceLock(std::filesystem::path file);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& file() const { return file_; }

private:
  std::filesystem::path file_;
  State state_ = State::Refused;
  std::string reason_;
  int fd_ = -1;
};

}  // namespace platform
