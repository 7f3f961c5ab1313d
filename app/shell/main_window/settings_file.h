// KORVEX.ENV: reading and writing the user settings kept from one run to the next in the edition
// folder.
#pragma once

#include "env_settings.h"
#include "prompter.h"

#include <cstdint>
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
// passes CheckStandardCode first and keeps its checked value. Throws std::runtime_error when the
// file cannot be written.
void SaveEnvFile(EnvSettings& env, const std::string& editionDir, std::int16_t editionMode);
