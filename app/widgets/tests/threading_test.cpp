#include "threading.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Waits at most five seconds for the worker to get there.
template <class Cond>
bool Eventually(Cond cond) {
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!cond()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A procedure that counts its rounds until its object ends, noting the thread it runs on.
struct Rounds {
  std::atomic<int> count{0};
  std::atomic<int32_t> tid{0};
  std::function<void()> procedure() {
    return [this] {
      tid = static_cast<int32_t>(gettid());
      while (clsThreading::PausePoint()) {
        ++count;
        std::this_thread::sleep_for(1ms);
      }
    };
  }
};

TEST(clsThreading, HeldThreadStartsAtEnabledAndReportsItself) {
  clsThreading t;
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(t.ThreadHandle(), 0u);
  EXPECT_EQ(t.ThreadID(), 0);
  EXPECT_EQ(t.Priority(), clsThreading::kPriorityErrorReturn);
  t.setEnabled(true);  // no thread yet: recorded only
  EXPECT_TRUE(t.Enabled());

  Rounds r;
  t.CreateNewThread(r.procedure(), 0, false);
  EXPECT_FALSE(t.Enabled());
  EXPECT_NE(t.ThreadHandle(), 0u);
  EXPECT_NE(t.ThreadID(), 0);
  EXPECT_NE(t.ThreadID(), static_cast<int32_t>(gettid()));
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(r.tid.load(), 0);  // held: its procedure has not begun
  t.setEnabled(true);
  ASSERT_TRUE(Eventually([&] { return r.count > 0; }));
  EXPECT_EQ(r.tid.load(), t.ThreadID());
}

TEST(clsThreading, DisabledThreadWaitsAtItsPausePoint) {
  Rounds r;
  clsThreading t;
  t.CreateNewThread(r.procedure(), 0, true);
  EXPECT_TRUE(t.Enabled());
  ASSERT_TRUE(Eventually([&] { return r.count > 0; }));
  t.setEnabled(false);
  std::this_thread::sleep_for(20ms);  // the round under way ends
  const int paused = r.count;
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(r.count.load(), paused);
  t.setEnabled(true);
  EXPECT_TRUE(Eventually([&] { return r.count > paused; }));
}

TEST(clsThreading, OneThreadAtATimeAndANewOneOnceItHasReturned) {
  Rounds first;
  clsThreading t;
  t.CreateNewThread(first.procedure(), 0, true);
  ASSERT_TRUE(Eventually([&] { return first.count > 0; }));
  const auto handle = t.ThreadHandle();
  const int32_t id = t.ThreadID();
  std::atomic<bool> secondRan{false};
  t.CreateNewThread([&] { secondRan = true; }, 0, true);  // the first still runs
  EXPECT_EQ(t.ThreadHandle(), handle);
  EXPECT_EQ(t.ThreadID(), id);

  std::atomic<int32_t> quickTid{0};
  clsThreading quick;
  quick.CreateNewThread([&] { quickTid = static_cast<int32_t>(gettid()); }, 0, true);
  ASSERT_TRUE(Eventually([&] { return quickTid != 0; }));
  const int32_t before = quick.ThreadID();
  ASSERT_TRUE(Eventually([&] { return quick.Priority() == clsThreading::kPriorityErrorReturn; }));  // returned
  quickTid = 0;
  quick.CreateNewThread([&] { quickTid = static_cast<int32_t>(gettid()); }, 0, true);
  ASSERT_TRUE(Eventually([&] { return quickTid != 0; }));
  EXPECT_EQ(quickTid.load(), quick.ThreadID());
  EXPECT_NE(quick.ThreadID(), before);

  clsThreading throws;  // an error in the procedure ends its thread alone
  throws.CreateNewThread([] { throw std::runtime_error("lost"); }, 0, true);
  EXPECT_TRUE(Eventually([&] { return throws.Priority() == clsThreading::kPriorityErrorReturn; }));
  EXPECT_FALSE(secondRan);
}

TEST(clsThreading, PriorityIsTheThreadsNiceValue) {
  // The suite may itself run under nice: the calling thread's value is whatever it started with.
  errno = 0;
  const int own = getpriority(PRIO_PROCESS, 0);
  ASSERT_EQ(errno, 0);
  Rounds r;
  clsThreading t;
  t.CreateNewThread(r.procedure(), -1, true);  // applied at creation
  EXPECT_EQ(t.Priority(), -1);
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(t.ThreadID())), 5);
  t.setPriority(-15);
  EXPECT_EQ(t.Priority(), -15);
  t.setPriority(7);  // no such level
  EXPECT_EQ(t.Priority(), -15);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), own);  // the calling thread keeps its own
}

TEST(clsThreading, EndOfObjectReturnsTheProcedureAndJoins) {
  Rounds running, held;
  {
    clsThreading a, b;
    a.CreateNewThread(running.procedure(), 0, true);
    b.CreateNewThread(held.procedure(), 0, false);
    ASSERT_TRUE(Eventually([&] { return running.count > 0; }));
    a.setEnabled(false);  // a paused thread is ended as well
  }
  const int rounds = running.count;
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(running.count.load(), rounds);  // joined: nothing runs on
  EXPECT_EQ(held.tid.load(), 0);            // a held procedure never begins
  EXPECT_TRUE(clsThreading::PausePoint());  // not a wrapper's thread: goes on at once
}

}  // namespace
