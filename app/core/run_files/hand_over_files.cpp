/*
 * Builds the paths of the files exchanged with the outside programs, writes the two hand-over
 * files and reads back what a run left. Both writers go through one helper that replaces the whole
 * file, but they fail differently: one throws, the other shows a message and returns false. The
 * two readers scan line by line and keep no state between calls.
 */
#include "hand_over_files.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "pelmora.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Replaces the file with the text; false when it could not be written.
bool Rewrite(const fs::path& path, const std::string& text) {
  std::error_code ec;
  // A missing file is no error here, and a failed removal is not decisive: the truncating open
  // below decides whether the file can be written.
  fs::remove(path, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
  // still shows in the stream state returned.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string ProjectRunFile(const frmPelmora& win, std::string_view extension) {
  // An empty folder would otherwise give a bare file name, which resolves against the current
  // directory.
  if (VB::Trim(win.PrjWorkspace).empty()) throw VB::Error(76);
  return platform::FromPath(platform::ToPath(win.PrjWorkspace) /
                            platform::ToPath(MRegistry::EscapePrjName(win.prjName) + std::string(extension)));
}

std::string UserAppFile(std::string_view UserAppDir, std::string_view name) {
  return platform::FromPath(platform::ToPath(UserAppDir) / platform::ToPath(name));
}

void WriteTowerDir(std::string_view UserAppDir, std::string_view inputPath,
                   std::string_view outputPath) {
  // The outside program opens these files: they are named as the file system spells them.
  const std::string text = platform::SystemText(inputPath) + std::string(kCrLf) +
                           platform::SystemText(outputPath) + std::string(kCrLf);
  if (!Rewrite(platform::ToPath(UserAppFile(UserAppDir, kTowerDirName)), text)) throw VB::Error(75);
}

namespace General {

bool WriteConfigFile(Prompter& prompter, std::string_view UserAppDir, std::string_view programId,
                     std::string_view country, std::string_view inUnits, std::string_view outUnits) {
  auto units = [](std::string_view u) { return u == "I" ? "IMPERIAL" : "Metric"; };
  std::string text;
  for (std::string_view line : {programId, country, std::string_view(units(inUnits)),
                                std::string_view(units(outUnits)), std::string_view("OFF"),
                                std::string_view("WINDOWS 95")}) {
    text += line;
    text += kCrLf;
  }
  if (Rewrite(platform::ToPath(UserAppFile(UserAppDir, kConfigName)), text)) return true;
  std::error_code ec;
  // The cause is worked out after the failure: 75 when the folder exists, 76 when it does not.
  const int number = fs::is_directory(platform::ToPath(UserAppDir), ec) ? 75 : 76;
  prompter.tell(VB::ErrorDescription(number), "Error", PromptIcon::Exclamation);
  return false;
}

std::int16_t CountErrLog(std::string_view path, std::int16_t& warnings, std::int16_t& errors) {
  warnings = 0;
  errors = 0;
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) return -1;
  bool second = false;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode keeps the CR of a CR LF ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (VB::Trim(line).empty()) continue;
    // Only non-blank lines flip the flag. For "x", "", "E_1", "W_2", "W_3" the result is one error
    // and one warning: "W_2" opens the second pair and is not counted.
    if (second) {
      std::int16_t* count = line.starts_with("E_") ? &errors : line.starts_with("W_") ? &warnings : nullptr;
      if (count) {
        // Tested before the increment, so the count stays at 32767 instead of overflowing.
        if (*count == std::numeric_limits<std::int16_t>::max()) return -1;
        ++*count;
      }
    }
    second = !second;
  }
  // Reaching the end of the file also stops the loop, so only bad(), a real read error, counts as
  // failure.
  return in.bad() ? -1 : 0;
}

}  // namespace General

namespace CommonFunctions {

bool isGOUFileCompleted(Prompter& prompter, std::string_view path) {
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) {
    ShowStandardError(prompter, VB::Error(53), "isGOUFileCompleted", CodeUnit::Module,
                      "CommonFunctions");
    return false;
  }
  std::string line;
  // The first match ends the search; a file without the line, an empty one included, gives false.
  while (std::getline(in, line))
    if (line.find("ELAPSED CPU TIME") != std::string::npos) return true;
  return false;
}

}  // namespace CommonFunctions
