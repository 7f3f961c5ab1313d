#pragma once
// A trace log: text lines gathered in memory and written to the file in large blocks. Values are
// written as a default-formatted std::ostream writes them (numbers as "%g" with six digits, bools as
// 1 and 0, one-byte integers as characters), without a stream: std::to_chars and formatFloat.
// The file holds every line once the log is flushed, closed or destroyed.

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace ladrix {

// A number written as std::to_string writes a float or a double ("%f": six digits after the point).
struct Fixed {
  double value;
};

// A float as a default-formatted stream writes it ("%g", six significant digits) at out, which holds
// at least 16 bytes; gives the end.
char* formatFloat(char* out, float value);

// count floats, each as formatFloat writes it, with separator between them.
struct Floats {
  const float* values;
  size_t count;
  char separator;
  // The room their text may take: 12 bytes a float at most, but each float is written 16 at a time.
  constexpr size_t room() const { return count * 13 + 3; }
};
// Writes them at out, which holds at least floats.room() bytes; gives the end.
char* formatFloats(char* out, const Floats& floats);

class TraceLog {
public:
  TraceLog() = default;
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // Creates or empties the file; false when it cannot be opened.
  bool open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }
  // Writes what is gathered; a failed write ends the log, as a failed stream writes nothing more.
  void flush();
  void close();

  // For a caller that traces the same lines again: hold keeps what is traced from here on in memory
  // and gives its mark; release gives the text traced since the mark, and writing goes on.
  size_t hold() {
    held_ = true;
    return used();
  }
  std::string release(size_t mark) {
    held_ = false;
    return mark <= used() ? std::string(buf_.get() + mark, pos_) : std::string();
  }

  template <class T> TraceLog& operator<<(const T& value) {
    if (fd_ < 0) return *this;
    const auto part = prepared(value);
    room(roomFor(part));
    write(part);
    return *this;
  }
  // One line: the parts, as operator<< writes them, then '\n'; room for all of them is made at once.
  template <class... Parts> void line(const Parts&... parts) {
    if (fd_ < 0) return;
    [this](const auto&... part) {
      room((roomFor(part) + ... + 1));
      (write(part), ...);
      *pos_++ = '\n';
    }(prepared(parts)...);
  }

private:
  // What is gathered is written once the next value no longer fits.
  static constexpr size_t kBlock = 256 * 1024;
  static constexpr size_t kFloatText = 16;
  static constexpr size_t kNumberText = 32;
  static constexpr size_t kFixedText = 400;
  static constexpr size_t kShortArray = 16;

  // The length of the text in an array of N characters, N at most 16: its first NUL, found a word at a
  // time; past the end when the array holds none.
  template <size_t N> static size_t shortLength(const char* s) {
    static_assert(N <= 16);
    if constexpr (N == 0) {
      return std::strlen(s);
    } else {
      size_t n = firstNul<(N < 8 ? N : 8)>(s);
      if constexpr (N > 8) {
        if (n == 8) n += firstNul<N - 8>(s + 8);
      }
      return n < N ? n : std::strlen(s);
    }
  }
  // The index of the first NUL in n <= 8 characters, n when there is none.
  template <size_t n> static size_t firstNul(const char* s) {
    static_assert(std::endian::native == std::endian::little, "the first character is the word's lowest byte");
    uint64_t word = ~uint64_t{0};  // bytes past n count as not NUL
    std::memcpy(&word, s, n);
    const uint64_t nul = (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
    return nul ? static_cast<size_t>(std::countr_zero(nul)) / 8 : n;
  }

  size_t used() const { return static_cast<size_t>(pos_ - buf_.get()); }
  size_t capacity() const { return static_cast<size_t>(end_ - buf_.get()); }
  // Room for n more bytes: the buffer is written out, or grows while held or for a longer text.
  void room(size_t n) {
    if (static_cast<size_t>(end_ - pos_) < n) makeRoom(n);
  }
  void makeRoom(size_t n);
  void resize(size_t capacity);
  // What lies past the bytes written of a log opened over an older one goes.
  void cutOldLog();

  // A part as it is written: a text as its view (a short character array measured here rather than by
  // a call of strlen; one without a NUL runs on past its end, as a stream's write of it does), an
  // enumeration as its value, anything else as it is.
  template <class T> static auto prepared(const T& value) {
    if constexpr (std::is_array_v<T> && std::extent_v<T> <= kShortArray) {
      static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>, "a text");
      return ShortText<std::extent_v<T>>{value, shortLength<std::extent_v<T>>(value)};
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Fixed> || std::is_same_v<T, Floats>) {
      return value;
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>, "a text, a number or a character");
      return std::string_view(value);
    }
  }
  // The text of a short character array: the whole array is copied (a copy of a known size) when the
  // text ends inside it.
  template <size_t N> struct ShortText {
    static constexpr size_t kExtent = N;
    const char* text;
    size_t length;
  };
  template <class T> static constexpr bool isShortText = requires { T::kExtent; };

  // The most a prepared part takes; "%f" of a large value runs to 309 digits before the point.
  template <class T> static size_t roomFor(const T& part) {
    if constexpr (isShortText<T>) return part.length > T::kExtent ? part.length : T::kExtent;
    else if constexpr (std::is_same_v<T, std::string_view>) return part.size();
    else if constexpr (std::is_same_v<T, Floats>) return part.room();
    else if constexpr (std::is_same_v<T, Fixed>) return kFixedText;
    else if constexpr (std::is_same_v<T, float>) return kFloatText;
    else if constexpr (isCharacter<T>) return 1;
    else return kNumberText;
  }
  template <class T> static constexpr bool isCharacter =
      std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
      std::is_same_v<T, unsigned char>;
  // Writes a prepared part where room was made for it.
  template <class T> void write(const T& part) {
    if constexpr (isShortText<T>) {
      writeShort(part);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      std::memcpy(pos_, part.data(), part.size());
      pos_ += part.size();
    } else if constexpr (std::is_same_v<T, Floats>) {
      pos_ = formatFloats(pos_, part);
    } else if constexpr (std::is_same_v<T, Fixed>) {
      pos_ = formatFixed(pos_, part.value);
    } else if constexpr (std::is_same_v<T, float>) {
      pos_ = formatFloat(pos_, part);
    } else if constexpr (std::is_same_v<T, bool>) {
      *pos_++ = part ? '1' : '0';
    } else if constexpr (isCharacter<T>) {
      *pos_++ = static_cast<char>(part);
    } else if constexpr (std::is_floating_point_v<T>) {
      pos_ = std::to_chars(pos_, pos_ + kNumberText, part, std::chars_format::general, 6).ptr;
    } else if (static_cast<std::make_unsigned_t<T>>(part) < 10) {
      *pos_++ = static_cast<char>('0' + part);  // codes, counts and flags: mostly one digit
    } else {
      pos_ = std::to_chars(pos_, pos_ + kNumberText, part).ptr;
    }
  }
  template <size_t N> void writeShort(const ShortText<N>& part) {
    if (part.length < N)
      std::memcpy(pos_, part.text, N);
    else
      std::memcpy(pos_, part.text, part.length);  // runs on past the array
    pos_ += part.length;
  }
  static char* formatFixed(char* out, double value);

  int fd_ = -1;
  bool held_ = false;
  bool cutPending_ = false;  // an older log's bytes still lie past what was written
  size_t written_ = 0;
  std::unique_ptr<char[]> buf_;
  char* pos_ = nullptr;  // the end of what is gathered
  char* end_ = nullptr;  // the end of the buffer
};

}  // namespace ladrix
