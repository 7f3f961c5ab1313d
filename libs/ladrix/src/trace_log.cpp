#include "ladrix/trace_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
    1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23,
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
    1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
    1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37,
    1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49,
    1e50};

// Per biased exponent of a float, -22 to 254, subnormal floats given the exponent they have as
// doubles (-22 to 0): the decimal exponent e10 of the binade's lowest value, floor((exp2-1) log10 2)
// with the binade [2^(exp2-1), 2^exp2), which the integer estimate gives exactly over this range; a
// value of the binade is 10^e10 or more and below 10^(e10+2). With it the powers that bring the value
// to six digits before the point, times 2^32 for a 32-bit fraction.
struct Scale {
  double six;   // 10^(5-e10) 2^32
  double five;  // 10^(4-e10) 2^32, for a value of 10^(e10+1) or more
  int32_t e10;
};
constexpr int kLowestBiased = -22;
constexpr std::array<Scale, 255 - kLowestBiased> kScales = [] {
  std::array<Scale, 255 - kLowestBiased> scales{};
  for (int biased = kLowestBiased; biased < 255; ++biased) {
    const int exp2 = biased - 126;
    const int e10 = ((exp2 - 1) * 1233) >> 12;
    scales[static_cast<size_t>(biased - kLowestBiased)] = {kTens[5 - e10 - kLowestTen] * 0x1p32,
                                                            kTens[4 - e10 - kLowestTen] * 0x1p32, e10};
  }
  return scales;
}();

// The three digits of 0 to 999 as the low three bytes of a word, the first lowest, and in the top byte
// how many of them are trailing zeros (3 for 0).
constexpr std::array<uint32_t, 1000> kTriples = [] {
  std::array<uint32_t, 1000> triples{};
  for (uint32_t v = 0; v < 1000; ++v) {
    const uint32_t a = v / 100, b = v / 10 % 10, c = v % 10;
    const uint32_t zeros = c != 0 ? 0 : b != 0 ? 1 : a != 0 ? 2 : 3;
    triples[v] = ('0' + a) | ('0' + b) << 8 | ('0' + c) << 16 | zeros << 24;
  }
  return triples;
}();

// The digits of 0 to 999 as bytes 0 to 2 of a word, then two '0's in bytes 6 and 7; and as bytes 3 to 5:
// the six digits of a value are the two words or'ed.
constexpr std::array<uint64_t, 1000> kHighDigits = [] {
  std::array<uint64_t, 1000> words{};
  for (uint32_t v = 0; v < 1000; ++v) words[v] = (kTriples[v] & 0xffffffu) | uint64_t{0x3030} << 48;
  return words;
}();
constexpr std::array<uint64_t, 1000> kLowDigits = [] {
  std::array<uint64_t, 1000> words{};
  for (uint32_t v = 0; v < 1000; ++v) words[v] = uint64_t{kTriples[v] & 0xffffffu} << 24;
  return words;
}();
// How many of the six digits "%g" keeps (it drops trailing zeros): by the low three digits when they
// are not all zeros, else by the high three.
constexpr std::array<uint8_t, 1000> kKeptByLow = [] {
  std::array<uint8_t, 1000> kept{};
  for (uint32_t v = 0; v < 1000; ++v) kept[v] = static_cast<uint8_t>(6 - (kTriples[v] >> 24));
  return kept;
}();
constexpr std::array<uint8_t, 1000> kKeptByHigh = [] {
  std::array<uint8_t, 1000> kept{};
  for (uint32_t v = 0; v < 1000; ++v) kept[v] = static_cast<uint8_t>(3 - (kTriples[v] >> 24));
  return kept;
}();

// "e-50" to "e+49" as the bytes of words: every decimal exponent of a float.
constexpr int kLowestExponent = -50;
constexpr std::array<uint32_t, 100> kExponents = [] {
  std::array<uint32_t, 100> texts{};
  for (int e = kLowestExponent; e < kLowestExponent + 100; ++e) {
    const uint32_t twoDigits = kTriples[static_cast<size_t>(e < 0 ? -e : e)] >> 8 & 0xffffu;  // below 100
    texts[static_cast<size_t>(e - kLowestExponent)] = 'e' | (e < 0 ? '-' : '+') << 8 | twoDigits << 16;
  }
  return texts;
}();

static_assert(std::endian::native == std::endian::little, "digits are laid out as the bytes of words");

void store(char* at, uint64_t bytes) { std::memcpy(at, &bytes, 8); }

// Out of line, so that the common path needs no stack frame of its own.
[[gnu::cold, gnu::noinline]] char* exactFloat(char* out, float value) {
  return std::to_chars(out, out + 16, static_cast<double>(value), std::chars_format::general, 6).ptr;
}

// The six digits come from the value times one power of ten in double arithmetic: the power and the
// product are each rounded once, so the product is within 3e-10 of the exact one. Only a product that
// close to a midpoint between two digit strings takes the exact (slower) general conversion. A product
// that rounding put just past 10^5 or 10^6 still gives the right digits, through the carry below.
// Inlined into both callers, so that a run of floats takes no call per float.
[[gnu::always_inline]] inline char* writeFloat(char* out, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  const uint32_t biased = (bits >> 23) & 0xff;
  if (biased == 0xff) return exactFloat(out, value);  // infinities and NaNs
  char* p = out;
  *p = '-';
  p += bits >> 31;
  const double a = std::fabs(static_cast<double>(value));  // exact, subnormal floats too
  int exponent = static_cast<int>(biased);
  if (exponent == 0) {
    if ((bits & 0x7fffffu) == 0) {
      *p = '0';
      return p + 1;
    }
    exponent = static_cast<int>(std::bit_cast<uint64_t>(a) >> 52) - 1023 + 127;
  }
  const Scale& scale = kScales[static_cast<size_t>(exponent - kLowestBiased)];
  // Six digits before the point and a 32-bit fraction; the larger product reaches 10^7 2^32 < 2^63, so
  // the signed conversion (one instruction) holds it.
  const auto six = static_cast<uint64_t>(static_cast<int64_t>(a * scale.six));
  const auto five = static_cast<uint64_t>(static_cast<int64_t>(a * scale.five));
  const bool tenth = six >= uint64_t{1000000} << 32;
  const uint64_t fixed = tenth ? five : six;
  int e10 = scale.e10 + (tenth ? 1 : 0);
  auto digits = static_cast<uint32_t>(fixed >> 32);
  const auto frac = static_cast<uint32_t>(fixed);
  constexpr uint32_t kHalf = 1u << 31, kNearHalf = 4295;  // 1e-6 of a unit
  if (frac - (kHalf - kNearHalf) < 2 * kNearHalf) return exactFloat(out, value);
  digits += frac >> 31;
  if (digits == 1000000) {
    digits = 100000;
    ++e10;
  }

  // The six digits as the bytes of one word, the first digit lowest, then two '0's: kept out of memory,
  // as a load of eight bytes from narrower stores stalls. n is the digits kept: "%g" drops trailing
  // zeros.
  const uint32_t high = digits / 1000, low = digits - high * 1000;
  const uint64_t d = kHighDigits[high] | kLowDigits[low];
  const int n = low != 0 ? kKeptByLow[low] : kKeptByHigh[high];

  if (e10 < -4 || e10 >= 6) {
    p[0] = static_cast<char>(d);
    p[1] = '.';
    store(p + 2, d >> 8);
    p += n > 1 ? n + 1 : 1;
    std::memcpy(p, &kExponents[static_cast<size_t>(e10 - kLowestExponent)], 4);
    return p + 4;
  }
  if (e10 < 0) {
    std::memcpy(p, "0.000000", 8);  // "0." and -e10-1 zeros
    p += 1 - e10;
    store(p, d);
    return p + n;
  }
  // e10 + 1 digits before the point, the point only when digits follow it.
  store(p, d);
  p[e10 + 1] = '.';
  store(p + e10 + 2, d >> (8 * (e10 + 1)));
  return p + (n > e10 + 1 ? n + 1 : e10 + 1);
}

}  // namespace

char* formatFloat(char* out, float value) { return writeFloat(out, value); }

char* formatFloats(char* out, const Floats& floats) {
  // Copies: the text written could alias the part as far as the compiler knows.
  const float* values = floats.values;
  const size_t count = floats.count;
  const char separator = floats.separator;
  for (size_t k = 0; k < count; ++k) {
    if (k) *out++ = separator;
    out = writeFloat(out, values[k]);
  }
  return out;
}

// "%f" of a value below 2^20 from its millionths: |v| 10^6 = p + err exactly, err below 2^-14 there, so
// the integer nearest p is the one nearest the exact value too unless p lies within 2^-12 of a
// midpoint. That case, larger values, infinities and NaNs take the exact (slower) conversion.
char* TraceLog::formatFixed(char* out, double value) {
  const double a = std::fabs(value);
  if (a < 0x1p20) {
    const double p = a * 1e6;
    const double q = std::nearbyint(p);
    if (std::fabs(p - q) < 0.5 - 0x1p-12) {
      const auto millionths = static_cast<uint64_t>(q);
      char* at = out;
      *at = '-';
      at += std::signbit(value) ? 1 : 0;  // "-0.000000" too, as "%f" writes it
      at = std::to_chars(at, at + 8, millionths / 1000000).ptr;
      *at++ = '.';
      // Three digits and a byte more each: the second word writes over the first one's extra byte.
      const auto fraction = static_cast<uint32_t>(millionths % 1000000);
      std::memcpy(at, &kTriples[fraction / 1000], 4);
      std::memcpy(at + 3, &kTriples[fraction % 1000], 4);
      return at + 6;
    }
  }
  return std::to_chars(out, out + kFixedText, value, std::chars_format::fixed, 6).ptr;
}

TraceLog::~TraceLog() { close(); }

bool TraceLog::open(const std::string& path) {
  close();
  // An old log is cut to the new one's first block rather than emptied here: on ext4 a file emptied
  // and written again is forced to disk when it is closed.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  struct stat st {};
  cutPending_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size > 0;
  written_ = 0;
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
      written_ += static_cast<size_t>(put);
    }
  }
  pos_ = buf_.get();
  cutOldLog();
}

void TraceLog::cutOldLog() {
  if (fd_ >= 0 && cutPending_ && ::ftruncate(fd_, static_cast<off_t>(written_)) == 0) cutPending_ = false;
}

void TraceLog::close() {
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace ladrix
