// The user settings kept from one run to the next in the edition folder's KORVEX.ENV, and the
// program-wide variables it fills; the main window reads and writes the file.
#pragma once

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
