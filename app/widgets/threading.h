// clsThreading: one worker thread of the program, created running or held, with its handle,
// identifier and priority. A thread cannot be stopped or paused from outside without leaving what
// it holds in an unknown state, so both happen only where its procedure calls PausePoint: the
// object's end asks the procedure to return there and then joins the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class clsThreading {
public:
  // The platform's answer for a thread whose priority cannot be read.
  static constexpr int32_t kPriorityErrorReturn = 0x7FFFFFFF;

  clsThreading() = default;
  clsThreading(const clsThreading&) = delete;
  clsThreading& operator=(const clsThreading&) = delete;
  ~clsThreading();

  // One thread at a time: nothing while the last one's procedure runs or waits; once it has
  // returned, a new thread replaces it. A held thread (enabled False) begins its procedure at
  // Enabled True. The priority is applied as Priority applies it.
  void CreateNewThread(std::function<void()> procedure, int32_t priority, bool enabled);

  std::uintptr_t ThreadHandle() const { return handle_; }
  int32_t ThreadID() const { return id_; }
  // The priority levels of the platform (-15 idle, -2 to 2, 15 time-critical) on the thread's
  // nice value; a level the platform does not know, or one refused, leaves it as it was.
  int32_t Priority() const;
  void setPriority(int32_t level);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool value);

  // For the thread's procedure: waits while its object is disabled; false once the object is
  // ending, and the procedure should then return. Outside such a thread: true at once.
  static bool PausePoint();

private:
  struct Shared;  // what the owner and the thread both touch, under its lock
  static thread_local Shared* current_;  // the wrapper's state, on its own thread
  void end();

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  std::uintptr_t handle_ = 0;
  int32_t id_ = 0;
  bool enabled_ = false;
};
