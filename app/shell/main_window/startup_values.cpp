#include "startup_values.h"

#include "file_test.h"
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
  std::ifstream in(platform::ToPath(programDir) / "userappdir.txt", std::ios::binary);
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

std::string HandedOverWord(std::string_view title) {
  return std::string(title) + " is already running: its window was brought to the front, and this start ends.";
}

std::string UnreachableInstanceText(std::string_view title, const platform::InstanceClaim& claim) {
  return std::string(title) + " is already running for this user (it holds the lock " + claim.lock +
         "), but it does not answer: " + claim.reason +
         ".\r\n\r\nThis start ends. Switch to the running program's window; if it does not respond, end it and "
         "start the program again.";
}

std::string UnreachableInstanceWord(std::string_view title, const platform::InstanceClaim& claim) {
  return std::string(title) + " is already running (lock " + claim.lock + ") but does not answer: " + claim.reason +
         "; this start ends.";
}

std::string UnguardedInstanceText(std::string_view title, const platform::InstanceClaim& claim) {
  return "The lock that keeps " + std::string(title) + " to one running program cannot be used: " + claim.reason +
         ".\r\n\r\nThe program starts without it: a later start will not find this one, and two programs "
         "running at once may overwrite each other's settings.";
}
