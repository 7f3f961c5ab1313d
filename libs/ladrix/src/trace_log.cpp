#include "ladrix/trace_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ladrix {

namespace {
// Powers of ten that doubles hold exactly.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
}  // namespace

// The six digits come from the value scaled by a power of ten in double arithmetic, which is within
// 1e-9 of the exact product; only a product that close to a midpoint between two digit strings takes
// the exact (slower) general conversion.
char* formatFloat(char* out, float value) {
  const auto exact = [&] {
    return std::to_chars(out, out + 16, static_cast<double>(value), std::chars_format::general, 6).ptr;
  };
  if (!std::isfinite(value)) return exact();
  if (value == 0) {
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  const double a = std::fabs(static_cast<double>(value));  // exact, subnormal floats too
  // The binary exponent as frexp gives it (a in [2^(exp2-1), 2^exp2)), read from the bits: every
  // float but zero is a normal double.
  const int exp2 = static_cast<int>(std::bit_cast<uint64_t>(a) >> 52) - 1022;
  int e10 = ((exp2 - 1) * 1233) >> 12;  // the decimal exponent, or one less
  double x = 0;
  for (int tries = 0;; ++tries) {
    if (tries == 3) return exact();
    // Scaled in at most three steps of exact powers: within 1e-9 of the exact product.
    int s = 5 - e10;
    x = a;
    for (; s > 22; s -= 22) x *= kTens[22];
    for (; s < -22; s += 22) x /= kTens[22];
    x = s >= 0 ? x * kTens[s] : x / kTens[-s];
    if (x >= 1e6)
      ++e10;
    else if (x < 1e5)
      --e10;
    else
      break;
  }
  const double whole = std::floor(x);
  const double frac = x - whole;
  if (std::fabs(frac - 0.5) < 1e-6) return exact();
  auto digits = static_cast<uint32_t>(whole) + (frac > 0.5 ? 1 : 0);
  if (digits == 1000000) {
    digits = 100000;
    ++e10;
  }
  char d[6];
  for (int k = 5; k >= 0; --k) {
    d[k] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  int n = 6;  // digits kept: "%g" drops trailing zeros
  while (n > 1 && d[n - 1] == '0') --n;
  if (value < 0) *out++ = '-';
  if (e10 < -4 || e10 >= 6) {
    *out++ = d[0];
    if (n > 1) {
      *out++ = '.';
      std::memcpy(out, d + 1, static_cast<size_t>(n - 1));
      out += n - 1;
    }
    *out++ = 'e';
    *out++ = e10 < 0 ? '-' : '+';
    const int magnitude = e10 < 0 ? -e10 : e10;
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  } else if (e10 < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int z = -1; z > e10; --z) *out++ = '0';
    std::memcpy(out, d, static_cast<size_t>(n));
    out += n;
  } else {
    for (int k = 0; k <= e10; ++k) *out++ = d[k];
    if (n > e10 + 1) {
      *out++ = '.';
      std::memcpy(out, d + e10 + 1, static_cast<size_t>(n - e10 - 1));
      out += n - e10 - 1;
    }
  }
  return out;
}

void TraceLog::fixed(double value) {
  // "%f" of a large value runs to 309 digits before the point.
  char text[400];
  const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  put(text, r.ptr);
}

TraceLog::~TraceLog() { close(); }

bool TraceLog::open(const std::string& path) {
  close();
  buf_.reserve(kBlock + 4096);  // a block and the line that fills it, without growing
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void TraceLog::flush() {
  size_t done = 0;
  while (fd_ >= 0 && done < buf_.size()) {
    const ssize_t put = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      ::close(fd_);
      fd_ = -1;
    } else {
      done += static_cast<size_t>(put);
    }
  }
  buf_.clear();
}

void TraceLog::close() {
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace ladrix
