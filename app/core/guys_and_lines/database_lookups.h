// Whether a transmission line, a guy or a member shape is in the reference databases, and the
// catalogue names. The library lookups go through the loading-file library's one store object; when
// none exists they create one for the databases alone and delete it afterwards. They answer from the
// database of the units asked, whatever the units of a store object that is alive.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The folders the store object reads: the databases lie in the user application folder, the
// table-header files in the program folder.
struct DatabaseFolders {
  std::string UserAppDir;
  std::string ProgramDir;
};

// The catalogue values of a transmission-line type.
struct TxLineEntry {
  std::int16_t shape = 0;      // the cross-section code
  std::int16_t reference = 0;
  float DV = 0, DH = 0;        // the vertical and the horizontal dimension
  float weight = 0;
};

// The library's store object kept for the databases' lookups while one lives, for the lookups of
// many cells in a row (a paste's check): each lookup alone makes one and deletes it again, and
// that reads the folders anew. Where a store exists already (a save's), it serves, and this one
// makes none.
class DatabaseLookups {
public:
  DatabaseLookups(const DatabaseFolders& folders, std::string_view units);
  ~DatabaseLookups();
  DatabaseLookups(const DatabaseLookups&) = delete;
  DatabaseLookups& operator=(const DatabaseLookups&) = delete;

private:
  bool created_ = false;
};

namespace General {

// An exact catalogue name, or the one name that begins with the cleaned name; several such names
// are listed in a message and answer false. A name no catalogue name begins with is asked of the
// library's line lookup (kind codes and sizes, references).
bool IsTxLineInDB(Prompter& prompter, const DatabaseFolders& folders, std::string_view name,
                  std::string_view units);
// True when the transmission-line database holds the trimmed name; the entry then holds its
// catalogue values.
bool GetTxLineFromDB(const DatabaseFolders& folders, std::string_view name, std::string_view units,
                     TxLineEntry& entry);
// The type with the diameter within 0.01 of one of its records or between two of them.
bool IsGuyInDB(const DatabaseFolders& folders, std::string_view guyType, float diameter,
               std::string_view units);
// The guy database's properties of a guy type at a diameter.
struct GuyInfo {
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
};
// The guy of the trimmed type at the diameter (an exact diameter within 0.01, else interpolated
// between the two that enclose it): 0 found, 2 not found, -3 no guy database. Only a found guy
// changes the info; under units "M" its elastic modulus is then divided by 1000 (MPa to GPa).
std::int32_t GetGuyInfo(const DatabaseFolders& folders, std::string_view guyType, float diameter,
                        std::string_view units, GuyInfo& info);
// The library recognises the name as a member shape.
bool IsMaterialShapeName(const DatabaseFolders& folders, std::string_view name);
// The library's shape kind code of a member shape name, 0 when it does not recognise the name.
std::int16_t GetMaterialShapeCode(const DatabaseFolders& folders, std::string_view name);

// The catalogue type and size ("QS0.5") of the first line whose name completes as the name does
// (QRS4-50C finds QRS4-50A: both complete to QRS4): 0 found, -1 no database, -100 not found.
std::int32_t GetTxLineTypeSize(std::string_view userAppDir, std::string_view units, std::string_view name,
                               std::string& typeSize);

// The guy database's types (cleaned) and diameters (as text of seven digits), one entry per guy from
// index 1, index 0 empty. False when the file is missing or cannot be read.
bool ReadGuyDBNames(std::string_view userAppDir, std::string_view units, std::vector<std::string>& types,
                    std::vector<std::string>& diameters);

}  // namespace General
