// KORVEX.ENV: the user settings kept from one run to the next in the edition folder, and the
// program-wide variables it fills.
#pragma once

#include "prompter.h"

#include <array>
#include <cstdint>
#include <string>

struct EnvSettings {
  bool ShowPopUpDlgs = true;
  std::int16_t ConsiderKa08 = 0;
  std::string TextEditorPath;  // the desktop's editor, from SetEnvDefaults
  std::string LastPrjUnits = "I";
  std::string LastPrjStandard = "G";
  std::int16_t IntermResCSVFlag = 1;
  std::string UserAntennaDBDir;
  std::string UserAntMountDBDir;
  std::string RepHeaderFontName = "Courier New";
  std::int32_t RepHeaderFontSize = 10;
  bool RepHeaderFontItalic = false;
  bool RepHeaderFontBold = false;
  std::string RepDataFontName = "Courier New";
  std::int32_t RepDataFontSize = 10;
  bool RepDataFontItalic = false;
  bool RepDataFontBold = false;
  float RepBorderWidth = 1;
  std::int16_t RepHorGridLines = 0;
  std::array<std::string, 6> InspRepTblTitles{};
  // The report table id of each title, filled by the report command.
  std::array<std::int32_t, 6> InspRepTblIDs{};
};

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
