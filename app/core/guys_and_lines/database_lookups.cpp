/*
 * Answers questions about lines, guys and member shapes in two ways: by asking the loading-file
 * library, or by reading the catalogue files directly. Library calls need the one global store
 * object, so each such lookup first constructs a LibraryInstance, whose DatabaseLookups member
 * creates a store if none exists and deletes it on leaving the scope. A caller that holds its own
 * DatabaseLookups keeps one store alive over many lookups. The catalogue readers need no store and
 * return lists whose entries start at index 1.
 */
#include "database_lookups.h"

#include "database_files.h"
#include "file_test.h"
#include "guy_database_file.h"
#include "ladrixc/ladrixc.h"
#include "text_helpers.h"
#include "tx_line_names.h"
#include "tx_line_units.h"
#include "vb_rules.h"

#include <filesystem>

namespace {

constexpr std::int32_t kNoObject = -1000;

// The folder as the library opens it: in the file system's spelling, with a closing separator.
std::string folderText(const std::string& folder) {
  std::string text = platform::SystemText(folder);
  // An empty folder stays empty, since adding the separator would turn it into the file system's
  // root. Otherwise "data" becomes "data/", and "data/" stays as it is.
  if (text.empty() || text.back() == '/') return text;
  return text + "/";
}

// The library's store object for one lookup: the one that exists, or one made for the databases
// alone and deleted at the end of the lookup. Units() names the database the lookup asks, "M" or "I".
class LibraryInstance {
public:
  // units_ points at a literal and not into the caller's view, so Units() is zero-terminated and
  // outlives the argument.
  LibraryInstance(const DatabaseFolders& folders, std::string_view units)
      : store_(folders, units), units_(units == "M" ? "M" : "I") {}
  const char* Units() const { return units_; }

private:
  DatabaseLookups store_;
  const char* units_;
};

}  // namespace

DatabaseLookups::DatabaseLookups(const DatabaseFolders& folders, std::string_view units) {
  // Any other code means a store is alive already. It is then used as it stands, and created_
  // stays false so that the destructor leaves it to its owner.
  if (GetConstructorReturnCode() != kNoObject) return;
  const std::string db = folderText(folders.UserAppDir), hed = folderText(folders.ProgramDir);
  // A string_view need not end in a zero, which the C interface requires, hence the copy.
  const std::string unitText(units);
  createCLadrix("", db.c_str(), hed.c_str(), unitText.c_str(), 1, 0, 0, 0, "I", 0);
  created_ = true;
}

DatabaseLookups::~DatabaseLookups() {
  if (created_) DeleteObj();
}

namespace General {

// The catalogue is searched first and the library asked last. With AB1 and AB2 in the catalogue,
// "AB1" is found exactly, while "AB" matches both, brings the message and answers false.
bool IsTxLineInDB(Prompter& prompter, const DatabaseFolders& folders, std::string_view name,
                  std::string_view units) {
  const std::string wanted = FileFunctions::CleanString(std::string(name), false);
  std::vector<std::string> names;
  if (ReadTxLineDBNames(folders.UserAppDir, units, names)) {
    int matches = 0;
    std::string list;
    for (std::size_t k = 1; k < names.size(); ++k) {
      const std::string entry = FileFunctions::CleanString(names[k], false);
      if (entry.compare(0, wanted.size(), wanted) != 0) continue;
      ++matches;
      list += entry + "\r\n";
      // The beginning already matches, so equal length means equal names. An exact name wins at
      // once, even after partial matches were counted.
      if (entry.size() == wanted.size()) return true;
    }
    if (matches == 1) return true;
    if (matches > 1) {
      prompter.tell(std::to_string(matches) + " partially matching tx-lines are found:\r\n\r\n" + list +
                        "\r\n\r\nPlease select from the DropDown list or type a full name as defined in the Data Base.",
                    {}, PromptIcon::Exclamation);
      return false;
    }
  }
  // Reached when the catalogue could not be read or no name in it begins with the wanted one.
  if (wanted.empty()) return false;
  LibraryInstance library(folders, units);
  std::int16_t shape = 0, reference = 0;
  float dv = 0, dh = 0, weight = 0;
  const std::string text(name);
  return ReadTxDBOfUnits(library.Units(), text.c_str(), &shape, &reference, &dv, &dh, &weight) == 0;
}

bool GetTxLineFromDB(const DatabaseFolders& folders, std::string_view name, std::string_view units,
                     TxLineEntry& entry) {
  const std::string wanted = FileFunctions::CleanString(std::string(name), false);
  if (wanted.empty()) return false;
  LibraryInstance library(folders, units);
  // Filled apart from the caller's entry, so a failed lookup leaves that entry unchanged.
  TxLineEntry found;
  if (ReadTxDBOfUnits(library.Units(), wanted.c_str(), &found.shape, &found.reference, &found.DV, &found.DH,
                      &found.weight) != 0)
    return false;
  entry = found;
  return true;
}

bool IsGuyInDB(const DatabaseFolders& folders, std::string_view guyType, float diameter,
               std::string_view units) {
  LibraryInstance library(folders, units);
  const std::string type(guyType);
  return FindGuyInDBOfUnits(library.Units(), type.c_str(), diameter) == 0;
}

std::int32_t GetGuyInfo(const DatabaseFolders& folders, std::string_view guyType, float diameter,
                        std::string_view units, GuyInfo& info) {
  LibraryInstance library(folders, units);
  const std::string type = VB::Trim(guyType);
  // The library writes into this copy, which reaches the caller after success alone.
  GuyInfo found = info;
  const std::int32_t code = GetGuyInfoOfUnits(library.Units(), type.c_str(), diameter, &found.strength,
                                              &found.weight, &found.area, &found.modulus, &found.thermal);
  if (code != 0) return code;
  if (units == "M") found.modulus /= 1000;
  info = found;
  return 0;
}

bool IsMaterialShapeName(const DatabaseFolders& folders, std::string_view name) {
  return GetMaterialShapeCode(folders, name) > 0;
}

std::int16_t GetMaterialShapeCode(const DatabaseFolders& folders, std::string_view name) {
  // The shape lookup takes no units; "I" merely serves to create a store when none is alive.
  LibraryInstance library(folders, "I");
  const std::string text(name);
  return static_cast<std::int16_t>(FindInMatShapeDB(text.c_str()));
}

std::int32_t GetTxLineTypeSize(std::string_view userAppDir, std::string_view units, std::string_view name,
                               std::string& typeSize) {
  const std::string wanted = FileFunctions::CleanString(getTxLineNameComp(name), false);
  std::error_code ec;
  // The error code overload keeps a file system error from throwing; such an error counts as no
  // database.
  if (!std::filesystem::is_regular_file(DatabaseFile(userAppDir, TxLineDatabaseName(units)), ec)) return -1;
  std::vector<std::string> names, types;
  std::vector<double> sizes;
  ReadTxLineDBNames(userAppDir, units, names, &types, &sizes);
  for (std::size_t k = 1; k < names.size(); ++k) {
    // Both names go through the same completion and cleaning before they are compared. The first
    // match in catalogue order wins, and typeSize is left alone when there is none.
    if (FileFunctions::CleanString(getTxLineNameComp(names[k]), false) != wanted) continue;
    typeSize = types[k] + VB::CStr(sizes[k]);
    return 0;
  }
  return -100;
}

bool ReadGuyDBNames(std::string_view userAppDir, std::string_view units, std::vector<std::string>& types,
                    std::vector<std::string>& diameters) {
  // Done before the read, so that after a failure both lists still hold their empty entry 0 and
  // nothing from an earlier call.
  types.assign(1, std::string());
  diameters.assign(1, std::string());
  std::vector<g_structures::GuyDBRecord> guys;
  if (!ReadGuyDatabase(userAppDir, GuyDatabaseName(units), guys)) return false;
  types.reserve(guys.size() + 1);
  diameters.reserve(guys.size() + 1);
  for (const auto& guy : guys) {
    // The field's full width is taken by its size, so a type that fills it needs no terminating
    // zero.
    types.push_back(FileFunctions::CleanString(std::string(guy.Db_Guy_type, sizeof guy.Db_Guy_type), false));
    diameters.push_back(VB::CStr(guy.Db_Guy_diam));
  }
  return true;
}

}  // namespace General
