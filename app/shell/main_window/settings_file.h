// KORVEX.ENV: reading and writing the user settings kept from one run to the next in the edition
// folder.
#pragma once

#include "env_settings.h"
#include "prompter.h"

#include <cstdint>
#include <exception>
#include <string>

// The file's name in the edition folder.
inline constexpr const char* kEnvFileName = "KORVEX.ENV";

// Every setting but ShowPopUpDlgs back to its default; the two database folders under userAppDir.
void SetEnvDefaults(EnvSettings& env, const std::string& userAppDir);

// Defaults first, then the values of the file. A file never written leaves the defaults, silently;
// an unreadable file, a value that does not convert or a header on the last line is told through
// the prompter; what was read so far stays and the rest keeps its defaults.
void LoadEnvFile(EnvSettings& env, const std::string& editionDir, const std::string& userAppDir,
                 std::int16_t editionMode, Prompter& prompter);

// Writes the whole file (CR LF lines); the report rows only in the inspection edition. The standard
// passes CheckStandardCode first and keeps its checked value. The file is written beside the old one,
// forced to disk and renamed over it: when any step fails the old file stays as it was and VB::Error
// is thrown, its description naming the file and the cause (61 Disk full for a full disk; see
// platform::NotSavedError).
void SaveEnvFile(EnvSettings& env, const std::string& editionDir, std::int16_t editionMode);

// What the user is told when the settings were not saved at the end of the program: the failure's
// words and that the changes of the session are lost.
std::string SettingsNotSavedText(const std::exception& e);
