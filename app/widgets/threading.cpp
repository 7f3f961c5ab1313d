#include "threading.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

struct clsThreading::Shared {
  std::mutex m;
  std::condition_variable cv;
  bool enabled = false, ending = false, started = false, finished = false;
  int32_t tid = 0;
};

thread_local clsThreading::Shared* clsThreading::current_ = nullptr;

namespace {

struct PriorityLevel {
  int32_t level, nice;
};
constexpr std::array<PriorityLevel, 7> kPriorityLevels{
    {{15, -20}, {2, -10}, {1, -5}, {0, 0}, {-1, 5}, {-2, 10}, {-15, 19}}};

}  // namespace

clsThreading::~clsThreading() { end(); }

void clsThreading::end() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(shared_->m);
    shared_->ending = true;
  }
  shared_->cv.notify_all();
  thread_.join();
}

void clsThreading::CreateNewThread(std::function<void()> procedure, int32_t priority, bool enabled) {
  if (thread_.joinable()) {
    std::lock_guard lock(shared_->m);
    if (!shared_->finished) return;
  }
  end();
  auto shared = std::make_shared<Shared>();
  shared->enabled = enabled;
  try {
    thread_ = std::thread([shared, procedure = std::move(procedure)] {
      current_ = shared.get();
      {
        std::lock_guard lock(shared->m);
        shared->tid = static_cast<int32_t>(gettid());
        shared->started = true;
      }
      shared->cv.notify_all();
      if (PausePoint()) {  // a held thread waits here for Enabled True
        // An escaping error would end the whole program; it ends this thread alone.
        try {
          procedure();
        } catch (...) {
        }
      }
      std::lock_guard lock(shared->m);
      shared->finished = true;
    });
  } catch (const std::system_error&) {
    return;  // no thread: nothing recorded
  }
  {
    std::unique_lock lock(shared->m);
    shared->cv.wait(lock, [&] { return shared->started; });
    id_ = shared->tid;
  }
  shared_ = std::move(shared);
  handle_ = static_cast<std::uintptr_t>(thread_.native_handle());
  enabled_ = enabled;
  setPriority(priority);
}

int32_t clsThreading::Priority() const {
  if (!shared_) return kPriorityErrorReturn;
  std::lock_guard lock(shared_->m);
  if (shared_->finished) return kPriorityErrorReturn;  // its identifier may be another's by now
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(shared_->tid));
  if (nice == -1 && errno != 0) return kPriorityErrorReturn;
  const PriorityLevel* nearest = &kPriorityLevels[0];
  for (const PriorityLevel& p : kPriorityLevels)
    if (std::abs(p.nice - nice) < std::abs(nearest->nice - nice)) nearest = &p;
  return nearest->level;
}

void clsThreading::setPriority(int32_t level) {
  if (!shared_) return;
  for (const PriorityLevel& p : kPriorityLevels) {
    if (p.level != level) continue;
    std::lock_guard lock(shared_->m);
    if (!shared_->finished) setpriority(PRIO_PROCESS, static_cast<id_t>(shared_->tid), p.nice);
    return;
  }
}

void clsThreading::setEnabled(bool value) {
  enabled_ = value;
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->m);
    shared_->enabled = value;
  }
  shared_->cv.notify_all();
}

bool clsThreading::PausePoint() {
  Shared* shared = current_;
  if (!shared) return true;
  std::unique_lock lock(shared->m);
  shared->cv.wait(lock, [&] { return shared->enabled || shared->ending; });
  return !shared->ending;
}
