/*
 * Works out where the user's files live, which edition a title stands for, and the messages about
 * an earlier running instance. The user folder comes from the first environment variable that is
 * set; ReadUserAppDir takes it from a text file in the program folder instead. Both pass the path
 * through platform::FromSystemText and give no folder when that fails. The functions keep no state
 * between calls.
 */
#include "startup_values.h"

#include "file_test.h"
#include "text_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

Edition EditionFromTitle(std::string_view title, const std::string& userAppDir) {
  if (title == "BREVANTHOLE 3") return {1, userAppDir + "/Brevanthole", ".BRV"};
  if (title == "TORVALEER") return {0, userAppDir + "/Torvaleer", ".KRX"};
  // The fallback also takes an empty title or another letter case: "Torvaleer" gives mode 2.
  return {2, userAppDir + "/Quarventilos", ".QRV"};
}

UserFolderChoice UserDataFolder(const char* userDir, const char* xdgDataHome, const char* home) {
  const struct {
    const char* value;
    std::string_view variable, below;
  } kNamers[] = {{userDir, "TORVALEER_USER_DIR", ""},
                 {xdgDataHome, "XDG_DATA_HOME", "/torvaleer"},
                 {home, "HOME", "/.local/share/torvaleer"}};
  for (const auto& n : kNamers) {
    // A variable set to nothing counts as unset: with an empty TORVALEER_USER_DIR and
    // XDG_DATA_HOME "/x" the folder is "/x/torvaleer".
    if (!n.value || !*n.value) continue;
    const auto folder = platform::FromSystemText(n.value);
    // Compares the pointers, not the texts: true for the first row, the one built from userDir.
    const bool named = n.value == userDir;
    // A path that does not convert ends the search here instead of passing to the next variable,
    // so the user's files do not silently land in another folder.
    if (!folder) return {std::nullopt, std::string(n.variable), named};
    return {*folder + std::string(n.below), {}, named};
  }
  return {};
}

UserFolderChoice UserFolderFromEnvironment() {
  return UserDataFolder(std::getenv("TORVALEER_USER_DIR"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string UnspellableUserFolderText(std::string_view variable) {
  return "ERROR: The user folder that " + std::string(variable) +
         " names cannot be used: its path is not UTF-8 or holds a letter that the program's files cannot hold."
         "\r\nName the user folder in TORVALEER_USER_DIR with a path of other letters.";
}

std::optional<std::string> ReadUserAppDir(const std::string& programDir) {
  std::ifstream in(platform::ToPath(programDir) / "userappdir.txt", std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  // getline stops at the LF, so a CR LF line still ends in CR, which would become part of the
  // path.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The file's backslashes are separators, as in every path text of the program.
  std::replace(line.begin(), line.end(), '\\', '/');
  const auto spelt = platform::FromSystemText(line);
  if (!spelt) return std::nullopt;
  line = FileFunctions::CleanString(*spelt, false);
  // An empty line would leave the window half set up: it counts as a missing directory.
  if (line.empty()) return std::nullopt;
  // One separator goes: "/home/u/" becomes "/home/u", while "/" alone stays the root.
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
