// A writer run once with each of its checked file calls failing in turn (the write, close, fsync
// and rename of its whole-file replacement), first as a full disk and then as a failing one: the
// test says after each run what must hold.
#pragma once

#include "ladrix/file_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>

namespace platform_test {

// The calls of a replacement after its rename: the folder's fsync and the close of the folder.
inline constexpr std::int64_t kCallsAfterRename = 2;

struct FailedCall {
  std::int64_t call;  // from 1
  int error;
  const char* cause;  // the words the user is told
  bool told;          // a call before the rename: the old file stays and the failure is told
};

// prepare() puts the old files back; write() runs the writer; check(failed) is given each run's
// failed call. Returns how many calls the writer made (counted on a first run that fails none,
// which is checked with call 0). The last calls, the folder's fsync and close after the rename,
// leave the new file in place untold.
inline std::int64_t EveryCallFailing(const std::function<void()>& prepare, const std::function<void()>& write,
                                     const std::function<void(const FailedCall&)>& check) {
  namespace calls = ladrix::file_calls;
  prepare();
  calls::FailCall(0, 0);
  write();
  const std::int64_t n = calls::Calls();
  check({0, 0, "", false});
  static constexpr FailedCall kFailures[] = {{0, ENOSPC, "the disk is full", true},
                                             {0, EIO, "the disk reported an error", true}};
  for (std::int64_t call = 1; call <= n; ++call)
    for (FailedCall failed : kFailures) {
      failed.call = call;
      failed.told = call <= n - kCallsAfterRename;
      SCOPED_TRACE("call " + std::to_string(call) + " failing with " + failed.cause);
      prepare();
      calls::FailCall(call, failed.error);
      write();
      calls::FailCall(0, 0);
      check(failed);
    }
  return n;
}

}  // namespace platform_test
