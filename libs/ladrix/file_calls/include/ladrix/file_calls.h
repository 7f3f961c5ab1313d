#pragma once
// The calls that put a file's bytes on disk: every write, flush, close and rename of a file that the
// programs write goes through here, so that each one is checked by its caller and a test can make the
// n-th of them fail as a full or failing disk would (ENOSPC, EIO, EACCES). One copy in the process:
// the record store, the cable-network library and the program share the count.
//
// Each call answers as the system call it stands for: -1 with errno set on failure.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace ladrix::file_calls {

// pwrite of all n bytes (short writes are continued); the bytes written, or -1.
ssize_t WriteAll(int fd, const void* data, size_t n, int64_t at);
int Truncate(int fd, int64_t size);
int Sync(int fd);    // fsync
int Close(int fd);   // close; the descriptor is released even when it fails
int Rename(const char* from, const char* to);

// Forces a file or folder already written to disk: opened, synced, closed; 0 or -1.
int SyncPath(const char* path);

// The error of the last of the calls above that failed, forgotten by this call: 0 when none failed
// since the last time. A save asks it at its start and before it puts its file in place.
int TakeLastError();

// For tests: from now on, the n-th call above (from 1) fails with the error; 0 fails none. Calls()
// counts the calls since the last FailCall.
void FailCall(int64_t n, int error);
int64_t Calls();

}  // namespace ladrix::file_calls
