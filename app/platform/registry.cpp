#include "registry.h"

#include "vb_rules.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

std::string trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

bool sameName(std::string_view a, std::string_view b) { return VB::StrComp(a, b, VB::Compare::Text) == 0; }

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool isSection(const std::string& line, std::string& name) {
  const std::string t = trimmed(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  name = trimmed(std::string_view(t).substr(1, t.size() - 2));
  return true;
}

// The key's name and value of a "key=value" line.
bool isKey(const std::string& line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trimmed(std::string_view(line).substr(0, eq));
  value = line.substr(eq + 1);
  return !key.empty();
}

}  // namespace

Registry::Registry(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path Registry::UserConfigFolder(std::string_view program) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                               : home && *home ? std::filesystem::path(home) / ".config"
                                               : std::filesystem::temp_directory_path();
  return base / std::string(program);
}

std::filesystem::path Registry::file(std::string_view appName) const {
  // A title is a file name inside the folder, never a path out of it.
  std::string name(appName);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  if (name.empty() || name == "." || name == "..") name = "_";
  return folder_ / (name + ".ini");
}

std::string Registry::GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  std::string current, k, v;
  for (const std::string& line : readLines(file(appName))) {
    if (isSection(line, current)) continue;
    if (sameName(current, section) && isKey(line, k, v) && sameName(k, key)) return v;
  }
  return std::string(defaultValue);
}

void Registry::SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                           std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos) throw std::runtime_error("A setting holds one line");
  const std::filesystem::path path = file(appName);
  std::vector<std::string> lines = readLines(path);
  const std::string entry = std::string(key) + "=" + std::string(value);
  std::string current, k, v;
  std::ptrdiff_t sectionEnd = -1;
  bool done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    if (isSection(lines[i], current)) {
      if (sameName(current, section)) sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
      continue;
    }
    if (!sameName(current, section)) continue;
    sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
    if (isKey(lines[i], k, v) && sameName(k, key)) {
      lines[i] = k + "=" + std::string(value);  // the stored spelling of the key stays
      done = true;
    }
  }
  if (!done) {
    if (sectionEnd < 0) {
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(entry);
    } else {
      lines.insert(lines.begin() + sectionEnd, entry);
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path temp = path.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    if (!out) throw std::runtime_error("Cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) throw std::runtime_error("Cannot write " + path.string());
}
