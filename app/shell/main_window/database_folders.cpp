/*
 * Lets the user choose the folders of the two user-defined databases and the steel grade file, and
 * replaces unknown standard codes. Both database choices go through one helper, which changes the
 * caller's string only when a usable folder has been settled. Its failures are shown to the user
 * and go no further, while the steel grade choice also reports a failed save in its result.
 */
#include "database_folders.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "folder_launcher.h"
#include "risa_import.h"
#include "text_helpers.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace {

// A folder already named dbName is taken as it stands; otherwise dbName is added below it.
// Choosing /data gives /data/UserAntennasDB/, and so does choosing /data/UserAntennasDB. The
// stored path ends in a slash.
void ChooseUserDbFolder(Prompter& prompter, std::string& folder, const std::string& prompt,
                        std::string_view dbName) {
  try {
    std::string chosen =
        FileFunctions::CleanString(BrowesFolders::BrowseForFolder(prompter, prompt, folder), false);
    // An empty choice leaves the present folder as it was.
    if (chosen.empty()) return;
    while (chosen.size() > 1 && (chosen.back() == '/' || chosen.back() == '\\')) chosen.pop_back();
    // The trailing slashes had to go first, because filename() is empty for a path that ends in
    // one.
    const std::string last = platform::FromPath(platform::ToPath(chosen).filename());
    if (last == dbName) {
      folder = chosen + "/";
      return;
    }
    const std::string made = chosen + "/" + std::string(dbName) + "/";
    std::error_code ec;
    // An existing database is taken over unchanged; only a new one gets the first group folder.
    if (!std::filesystem::is_directory(platform::ToPath(made), ec)) {
      // The database's folders are the user's alone (0700), as the ones the start makes.
      const auto group = platform::ToPath(made + "New Group/");
      if (!platform::MakePrivateFolders(group, ec))
        throw std::filesystem::filesystem_error("cannot make the folder", group, ec);
    }
    // Assigned last, so that a failure above leaves the earlier setting in place.
    folder = made;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "GetAntennasDBLocation", CodeUnit::Form, "frmMain");
  }
}

}  // namespace

// The choice comes back through folder; the returned string is empty in either case.
std::string GetAntennasDBLocation(Prompter& prompter, std::string& folder) {
  ChooseUserDbFolder(prompter, folder, "Please specify a location for your own 'User-defined' Antenna Database.",
                     "UserAntennasDB");
  return {};
}

std::string GetAntennaMountsDBLocation(Prompter& prompter, std::string& folder) {
  ChooseUserDbFolder(prompter, folder,
                     "Please specify a location for your own 'User-defined' Antenna Mounts Database.",
                     "UserAntennaMountsDB");
  return {};
}

// Cancelling counts as success; false means that the chosen file could not be saved in the
// settings.
bool ChooseRisaSteelGradeFile(Prompter& prompter, Registry& registry, const std::string& appTitle) {
  const std::string current =
      registry.GetSetting(appTitle, modReadRisaInput::kSteelGradeSection, modReadRisaInput::kSteelGradeKey);
  const std::string folder = current.empty() ? std::string() : platform::FromPath(platform::ToPath(current).parent_path());

  const auto chosen = prompter.openFile("RISA Tower steel grade file (STEEL_GRADE.arc)",
                                        "Steel grade files (*.arc)|*.arc|All files (*.*)|*.*", folder);
  if (!chosen || chosen->empty()) return true;
  try {
    registry.SaveSetting(appTitle, modReadRisaInput::kSteelGradeSection, modReadRisaInput::kSteelGradeKey, *chosen);
  } catch (const std::exception& e) {
    prompter.tell("The steel grade file was not kept in the settings: " + std::string(e.what()), {},
                  PromptIcon::Exclamation);
    return false;
  }
  return true;
}

namespace General {

// The comparison is exact, so "C18" stays while "c18" or an empty code becomes "G".
void CheckStandardCode(std::string& code) {
  static constexpr std::array<std::string_view, 9> kCodes{"G", "U", "C", "A", "I", "C12", "C18", "H", "A1170"};
  for (std::string_view allowed : kCodes)
    if (code == allowed) return;
  code = "G";
}

}  // namespace General
