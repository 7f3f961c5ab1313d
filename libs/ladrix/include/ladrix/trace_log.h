#pragma once
// A trace log: text lines gathered in memory and written to the file in large blocks. Values are
// written as a default-formatted std::ostream writes them (numbers as "%g" with six digits, bools as
// 1 and 0, one-byte integers as characters), without a stream: std::to_chars and formatFloat.
// The file holds every line once the log is flushed, closed or destroyed.

#include <charconv>
#include <cstdint>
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
    return buf_.size();
  }
  std::string release(size_t mark) {
    held_ = false;
    return mark <= buf_.size() ? buf_.substr(mark) : std::string();
  }

  template <class T> TraceLog& operator<<(const T& value) {
    if (fd_ < 0) return *this;
    if constexpr (std::is_same_v<T, bool>) {
      buf_.push_back(value ? '1' : '0');
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char> ||
                         std::is_same_v<T, unsigned char>) {
      buf_.push_back(static_cast<char>(value));
    } else if constexpr (std::is_enum_v<T>) {
      number(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      number(value);
    } else if constexpr (std::is_same_v<T, float>) {
      char text[16];
      put(text, formatFloat(text, value));
    } else if constexpr (std::is_same_v<T, double>) {
      number(value);
    } else if constexpr (std::is_same_v<T, Fixed>) {
      fixed(value.value);
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>, "a text, a number or a character");
      const std::string_view text(value);
      buf_.append(text.data(), text.size());
    }
    if (buf_.size() >= kBlock && !held_) flush();
    return *this;
  }

private:
  static constexpr size_t kBlock = 256 * 1024;

  template <class N> void number(N value) {
    char text[32];
    std::to_chars_result r;
    if constexpr (std::is_floating_point_v<N>)
      r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    else
      r = std::to_chars(text, text + sizeof text, value);
    put(text, r.ptr);
  }

  // The (pointer, count) append: the (first, last) one goes through a general replace.
  void put(const char* from, const char* to) { buf_.append(from, static_cast<size_t>(to - from)); }

  void fixed(double value);

  int fd_ = -1;
  bool held_ = false;
  std::string buf_;
};

}  // namespace ladrix
