#include "startup_values.h"

#include "text_helpers.h"

#include <filesystem>
#include <fstream>

Edition EditionFromTitle(std::string_view title, const std::string& userAppDir) {
  if (title == "BREVANTHOLE 3") return {1, userAppDir + "/Brevanthole", ".BRV"};
  if (title == "TORVALEER") return {0, userAppDir + "/Torvaleer", ".KRX"};
  return {2, userAppDir + "/Quarventilos", ".QRV"};
}

std::optional<std::string> UserDataFolder(const char* userDir, const char* xdgDataHome, const char* home) {
  const auto set = [](const char* v) { return v && *v; };
  if (set(userDir)) return std::string(userDir);
  if (set(xdgDataHome)) return std::string(xdgDataHome) + "/torvaleer";
  if (set(home)) return std::string(home) + "/.local/share/torvaleer";
  return std::nullopt;
}

std::optional<std::string> ReadUserAppDir(const std::string& programDir) {
  std::ifstream in(std::filesystem::path(programDir) / "userappdir.txt", std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  line = FileFunctions::CleanString(line, false);
  // An empty line would leave the window half set up: it counts as a missing directory.
  if (line.empty()) return std::nullopt;
  if (line.size() > 1 && (line.back() == '/' || line.back() == '\\')) line.pop_back();
  return line;
}
