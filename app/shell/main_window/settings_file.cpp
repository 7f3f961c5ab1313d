#include "settings_file.h"

#include "database_folders.h"
#include "file_replacement.h"
#include "file_system.h"
#include "file_test.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "view_in_editor.h"
#include "whole_file.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// A settings file holds a few hundred lines.
constexpr platform::FileKind kEnvFile{"settings", std::uintmax_t{1} << 20};

enum class Kind { Bool, Int16, Long, Single, Text };

// One value line of a setting: its kind and where it lands.
struct Field {
  Kind kind;
  void* (*at)(EnvSettings&);
};

template <auto Member>
void* At(EnvSettings& e) { return &(e.*Member); }

struct Setting {
  const char* header;
  bool reportOnly;  // written only in the inspection edition
  std::vector<Field> fields;
};

const std::vector<Setting>& Settings() {
  static const std::vector<Setting> kSettings = {
      {"** Show pop-up dialogs (Material Types, Microwave Antennas, Panel Types) **", false,
       {{Kind::Bool, At<&EnvSettings::ShowPopUpDlgs>}}},
      {"** Consider Ka = 0.8 for discrete appurtenances **", false,
       {{Kind::Int16, At<&EnvSettings::ConsiderKa08>}}},
      {"** Text Editor **", false, {{Kind::Text, At<&EnvSettings::TextEditorPath>}}},
      {"** Units(M/I) of The Last Opened Project **", false, {{Kind::Text, At<&EnvSettings::LastPrjUnits>}}},
      {"** Standard of The Last Opened Project **", false, {{Kind::Text, At<&EnvSettings::LastPrjStandard>}}},
      {"** Flag that indicates if to generate CSV intermidiate results file in Pelmora or not **", false,
       {{Kind::Int16, At<&EnvSettings::IntermResCSVFlag>}}},
      {"** User defined Antenna DB path **", false, {{Kind::Text, At<&EnvSettings::UserAntennaDBDir>}}},
      {"** User defined Antenna Mounts DB path **", false, {{Kind::Text, At<&EnvSettings::UserAntMountDBDir>}}},
      {"** Header Font in Brevanthole Report  **", true,
       {{Kind::Text, At<&EnvSettings::RepHeaderFontName>}, {Kind::Long, At<&EnvSettings::RepHeaderFontSize>},
        {Kind::Bool, At<&EnvSettings::RepHeaderFontItalic>}, {Kind::Bool, At<&EnvSettings::RepHeaderFontBold>}}},
      {"**  Data Font in Brevanthole Report   **", true,
       {{Kind::Text, At<&EnvSettings::RepDataFontName>}, {Kind::Long, At<&EnvSettings::RepDataFontSize>},
        {Kind::Bool, At<&EnvSettings::RepDataFontItalic>}, {Kind::Bool, At<&EnvSettings::RepDataFontBold>}}},
      {"** Border Width in Brevanthole Report **", true, {{Kind::Single, At<&EnvSettings::RepBorderWidth>}}},
      {"** Brevanthole Report Will Have Horizontal Grid Lines **", true,
       {{Kind::Int16, At<&EnvSettings::RepHorGridLines>}}},
  };
  return kSettings;
}

constexpr const char* kTablesHeader = "** Brevanthole Tables To Report **";

// A number as the file holds it: as Str writes it (a blank before a value that is not
// negative), then one blank.
std::string Spaced(double value) { return VB::Str(value) + " "; }

std::string WriteValue(const Field& f, EnvSettings& env) {
  void* p = f.at(env);
  switch (f.kind) {
    case Kind::Bool: return *static_cast<bool*>(p) ? "True" : "False";
    case Kind::Int16: {
      // Rows 2 and 6 are bare digits; row 12 (the only other integer) is spaced like the numbers.
      const auto v = *static_cast<std::int16_t*>(p);
      if (p == &env.RepHorGridLines) return Spaced(v);
      return std::to_string(v);
    }
    case Kind::Long: {
      return Spaced(*static_cast<std::int32_t*>(p));
    }
    case Kind::Single: {
      return VB::Str(*static_cast<float*>(p)) + " ";
    }
    case Kind::Text: {
      const auto& s = *static_cast<std::string*>(p);
      if (p == &env.UserAntennaDBDir || p == &env.UserAntMountDBDir) return VB::Trim(s);
      return s;
    }
  }
  return {};
}

void ReadValue(const Field& f, EnvSettings& env, const std::string& text) {
  void* p = f.at(env);
  switch (f.kind) {
    case Kind::Bool: *static_cast<bool*>(p) = VB::CBool(text); break;
    case Kind::Int16: *static_cast<std::int16_t*>(p) = VB::CInt(std::string_view(text)); break;
    case Kind::Long: *static_cast<std::int32_t*>(p) = VB::CLng(std::string_view(text)); break;
    case Kind::Single: *static_cast<float*>(p) = VB::CSng(VB::CDbl(text)); break;
    case Kind::Text: *static_cast<std::string*>(p) = text; break;
  }
}

bool GetLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

void SetEnvDefaults(EnvSettings& env, const std::string& userAppDir) {
  const bool keep = env.ShowPopUpDlgs;
  env = EnvSettings{};
  env.ShowPopUpDlgs = keep;
  env.TextEditorPath = Print::DefaultTextEditor();
  env.UserAntennaDBDir = userAppDir + "/UserAntennasDB/";
  env.UserAntMountDBDir = userAppDir + "/UserAntennaMountsDB/";
  env.InspRepTblTitles = {"TOWER VERTICALITY AND STRAIGHTNESS", "TOWER TWIST", "MEASURED GUY TENSIONS",
                          "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "MEASURED TURNBUCKLE GAP", ""};
}

void LoadEnvFile(EnvSettings& env, const std::string& editionDir, const std::string& userAppDir,
                 std::int16_t /*editionMode*/, Prompter& prompter) {
  SetEnvDefaults(env, userAppDir);
  const auto path = platform::ToPath(editionDir) / kEnvFileName;
  // Before the first exit nothing was ever written: the defaults stand, and nothing is missing.
  std::error_code absent;
  if (!std::filesystem::exists(path, absent)) return;
  // Read whole and bounded: a folder, a pipe or a file kept from this user is told as what it is.
  const platform::WholeFile file = platform::ReadWholeFile(path, kEnvFile);
  if (!file.bytes) {
    prompter.tell("The settings file " + platform::FromPath(path) + " " +
                  (file.refusal.empty() ? std::string("cannot be read") : file.refusal));
    return;
  }
  std::istringstream in(*file.bytes);
  try {
    std::string line;
    while (GetLine(in, line)) {
      for (const auto& s : Settings()) {
        if (line != s.header) continue;
        for (const auto& f : s.fields) {
          std::string value;
          if (!GetLine(in, value)) throw VB::Error(62);  // "Input past end of file"
          ReadValue(f, env, FileFunctions::CleanString(value, true));
        }
        break;
      }
    }
  } catch (const VB::Error& e) {
    prompter.tell(e.description());
    return;
  }
  General::CheckStandardCode(env.LastPrjStandard);
  // The Windows editor a file of another system names is never here: the desktop's editor serves.
  if (VB::Trim(env.TextEditorPath).empty() || VB::UCase(VB::Trim(env.TextEditorPath)) == "NOTEPAD.EXE")
    env.TextEditorPath = Print::DefaultTextEditor();
}

void SaveEnvFile(EnvSettings& env, const std::string& editionDir, std::int16_t editionMode) {
  std::ostringstream out;
  for (const auto& s : Settings()) {
    if (s.reportOnly && editionMode != 1) continue;
    if (&s == &Settings()[4]) General::CheckStandardCode(env.LastPrjStandard);
    out << s.header << "\r\n";
    for (const auto& f : s.fields) out << WriteValue(f, env) << "\r\n";
  }
  if (editionMode == 1) {
    out << kTablesHeader << "\r\n";
    for (int i = 0; i < 5; ++i) out << env.InspRepTblTitles[i] << "\r\n";
  }
  // Written beside the old file and put in its place only when whole on disk: a full disk leaves
  // the settings of the last save, never an empty file.
  const auto path = platform::ToPath(editionDir) / kEnvFileName;
  try {
    platform::ReplaceFileBytesOrThrow(path, out.str());
  } catch (const platform::ReplaceError& e) {
    throw platform::NotSavedError("The settings file", path, e);
  }
}

std::string SettingsNotSavedText(const std::exception& e) {
  const auto* vb = dynamic_cast<const VB::Error*>(&e);
  return (vb ? vb->description() : std::string(e.what())) +
         ".\r\n\r\nThe file on disk is as it was: the settings changed during this session will not be there "
         "at the next start.";
}
