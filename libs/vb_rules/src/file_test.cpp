/*
 * Turns the program's Windows-1252 path texts with backslashes into native UTF-8 paths and back,
 * and tests whether a file can be opened for reading. ToPath is the way in. Of the ways back,
 * FromPath may put "?" for a letter it cannot hold, while ExactFromPath and FromSystemText give
 * nothing instead.
 */
#include "file_test.h"

#include "text_encoding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

namespace platform {

fs::path ToPath(std::string_view text) {
  std::string s = TextEncoding::Utf8FromCp1252(text);
  std::replace(s.begin(), s.end(), '\\', '/');
  return fs::path(std::move(s));
}

std::optional<std::string> ExactFromPath(const fs::path& path) {
  // ToPath would turn this backslash into a slash, so the text would lead to a different file.
  if (path.native().find('\\') != std::string::npos) return std::nullopt;
  return TextEncoding::ExactCp1252FromUtf8(path.native());
}

std::optional<std::string> FromSystemText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return ExactFromPath(fs::path(text));
}

std::optional<std::string> FromSystemText(const char* text) {
  return text ? FromSystemText(std::string_view(text)) : std::nullopt;
}

std::string SystemText(std::string_view text) { return ToPath(text).native(); }

std::string FromPath(const fs::path& path) { return TextEncoding::Cp1252FromUtf8(path.native()); }

}  // namespace platform

namespace General {

bool FileExists(std::string_view path) {
  const fs::path p = platform::ToPath(path);
  std::error_code ec;
  // Opening a directory read-only succeeds on POSIX systems, so directories are ruled out before
  // the open.
  if (p.empty() || fs::is_directory(p, ec)) return false;
  // Not blocking: a stream opening a named pipe would wait for a writer.
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace General
