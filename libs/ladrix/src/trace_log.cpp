#include "ladrix/trace_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ladrix {

namespace {

// 10^k for k = -34..50, the doubles nearest to them: every scale a float's six digits need.
constexpr int kLowestTen = -34;
constexpr double kTens[] = {
    1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
    1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
    1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
    1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,
    1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,
    1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50};

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void putPair(char* at, uint32_t pair) { std::memcpy(at, kPairs + 2 * pair, 2); }

}  // namespace

// The six digits come from the value times one power of ten in double arithmetic: the power and the
// product are each rounded once, so the product is within 3e-10 of the exact one. Only a product that
// close to a midpoint between two digit strings takes the exact (slower) general conversion.
char* formatFloat(char* out, float value) {
  const auto exact = [&] {
    return std::to_chars(out, out + 16, static_cast<double>(value), std::chars_format::general, 6).ptr;
  };
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  if ((bits & 0x7f800000u) == 0x7f800000u) return exact();  // infinities and NaNs
  char* p = out;
  *p = '-';
  p += bits >> 31;
  if ((bits & 0x7fffffffu) == 0) {
    *p = '0';
    return p + 1;
  }
  const double a = std::fabs(static_cast<double>(value));  // exact, subnormal floats too
  // a lies in [2^(exp2-1), 2^exp2): every float but zero is a normal double. The decimal exponent is
  // floor((exp2-1) log10 2), which the integer estimate gives exactly over this range, or one more.
  const int exp2 = static_cast<int>(std::bit_cast<uint64_t>(a) >> 52) - 1022;
  int e10 = ((exp2 - 1) * 1233) >> 12;
  double x = a * kTens[5 - e10 - kLowestTen];
  if (x >= 1e6) {
    ++e10;
    x = a * kTens[5 - e10 - kLowestTen];
  }
  auto digits = static_cast<uint32_t>(x);
  const double frac = x - digits;
  if (std::fabs(frac - 0.5) < 1e-6) return exact();
  digits += frac > 0.5 ? 1 : 0;
  if (digits == 1000000) {
    digits = 100000;
    ++e10;
  }

  // The six digits, read eight bytes at a time further on.
  char d[16];
  const uint32_t high = digits / 10000, rest = digits % 10000, mid = rest / 100, low = rest % 100;
  putPair(d, high);
  putPair(d + 2, mid);
  putPair(d + 4, low);
  std::memset(d + 6, '0', sizeof d - 6);
  // Digits kept: "%g" drops trailing zeros.
  int n;
  if (low != 0)
    n = low % 10 != 0 ? 6 : 5;
  else if (mid != 0)
    n = mid % 10 != 0 ? 4 : 3;
  else
    n = high % 10 != 0 ? 2 : 1;

  if (e10 < -4 || e10 >= 6) {
    p[0] = d[0];
    p[1] = '.';
    std::memcpy(p + 2, d + 1, 8);
    p += n > 1 ? n + 1 : 1;
    p[0] = 'e';
    p[1] = e10 < 0 ? '-' : '+';
    putPair(p + 2, static_cast<uint32_t>(e10 < 0 ? -e10 : e10));
    return p + 4;
  }
  if (e10 < 0) {
    std::memcpy(p, "0.000000", 8);  // "0." and -e10-1 zeros
    p += 1 - e10;
    std::memcpy(p, d, 8);
    return p + n;
  }
  // e10 + 1 digits before the point, the point only when digits follow it.
  std::memcpy(p, d, 8);
  p[e10 + 1] = '.';
  std::memcpy(p + e10 + 2, d + e10 + 1, 8);
  return p + (n > e10 + 1 ? n + 1 : e10 + 1);
}

void TraceLog::fixed(double value) {
  // "%f" of a large value runs to 309 digits before the point.
  constexpr size_t kLongest = 400;
  room(kLongest);
  pos_ = std::to_chars(pos_, pos_ + kLongest, value, std::chars_format::fixed, 6).ptr;
}

TraceLog::~TraceLog() { close(); }

bool TraceLog::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ >= 0 && capacity() != kBlock) resize(kBlock);
  return fd_ >= 0;
}

void TraceLog::resize(size_t capacity) {
  const size_t used = this->used();
  auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
  if (used) std::memcpy(bigger.get(), buf_.get(), used);
  buf_ = std::move(bigger);
  pos_ = buf_.get() + used;
  end_ = buf_.get() + capacity;
}

void TraceLog::makeRoom(size_t n) {
  if (!held_) {
    flush();
    if (capacity() > kBlock && n <= kBlock) resize(kBlock);  // what a hold grew is given back
  }
  if (static_cast<size_t>(end_ - pos_) < n) resize(std::max(2 * capacity(), used() + n));
}

void TraceLog::flush() {
  const char* from = buf_.get();
  while (fd_ >= 0 && from < pos_) {
    const ssize_t put = ::write(fd_, from, static_cast<size_t>(pos_ - from));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      ::close(fd_);
      fd_ = -1;
    } else {
      from += put;
    }
  }
  pos_ = buf_.get();
}

void TraceLog::close() {
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace ladrix
