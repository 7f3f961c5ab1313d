// The structural shapes database MaterialI.db in the user application directory: 80-byte slots, a
// header, the next free slot, a type table of eight (first, last) slot pairs and one shape record a
// slot, the shapes of a type chained through their neighbours. Always written whole from a shape
// workbook (one sheet per type); read type by type along the chains.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Prompter;
class Workbook;

namespace modMaterialDB {

#pragma pack(push, 1)
struct MaterialDBRecord {
  std::int32_t PrevRec = 0;
  std::int32_t NextRec = 0;
  char USName[20]{};
  char SIName[20]{};
  float Height = 0, Width = 0, Thickness = 0, FlangeThickness = 0;
};
#pragma pack(pop)
static_assert(sizeof(MaterialDBRecord) == 64);

inline constexpr std::string_view kMaterialDBFile = "MaterialI.db";
inline constexpr std::string_view kMaterialDBHeader = "AISC steel shapes dimensions";
inline constexpr std::int32_t kSlotSize = 80;
inline constexpr std::int32_t kFirstShapeSlot = 8;

// An open database: its bytes, read whole at the open. Opened for writing it is written whole at the
// close into a file beside the database, which takes the database's place only when complete and
// when no write was refused.
struct MaterialDBFile {
  std::string path;     // the database
  std::string writing;  // the file beside it while writing, else empty
  std::string bytes;
  bool open = false;
  bool failed = false;  // a write was refused
};

using TypeNames = std::span<const std::string>;

// Mode 1: a new, empty database to write; any other mode: the existing one read-only (-1 when it
// is missing).
std::int16_t OpenMaterialDB(std::string_view userAppDir, MaterialDBFile& file, std::int16_t mode);
// Written: the new file replaces the old one when complete, else it goes and the old one stays (-1).
std::int16_t CloseMaterialDB(MaterialDBFile& file);

// The whole database from the workbook, its sheets in order; a sheet named none of the types fails
// the save. Failures are told through the prompter and give -1.
std::int16_t WriteEntireDB(Prompter& prompter, Workbook& book, MaterialDBFile& file, TypeNames names,
                           TypeNames offsets);
std::int16_t WritePtrsToTabl(Prompter& prompter, TypeNames names, TypeNames offsets, Workbook& book,
                             MaterialDBFile& file, std::int32_t sheet, std::int32_t first, std::int32_t last);
// The row of the selected sheet in the next free slot, linked to its neighbours unless it is the
// first or the last of its type.
std::int16_t WriteRecordToDB(Prompter& prompter, MaterialDBFile& file, std::int32_t row, Workbook& book,
                             bool firstOfType, bool lastOfType);

// The pair of a type; -1 for a name that is none of the types or a file too short to hold it.
std::int16_t ReadPtrsFromTabl(TypeNames names, TypeNames offsets, MaterialDBFile& file, std::string_view type,
                              std::int32_t& first, std::int32_t& last);
// A shape slot's record; -1 for a slot below the shapes or beyond the end of the file.
std::int16_t ReadRecordFromDB(MaterialDBFile& file, std::int32_t slot, MaterialDBRecord& record);
std::int32_t GetNextFreeRec(MaterialDBFile& file);
std::int16_t IncNextFreeRec(MaterialDBFile& file);

// Every cell of the row, columns 1 to the sheet's last, blank; selects the sheet and the row.
bool IsRowEmpty(Workbook& book, std::int32_t sheet, std::int32_t row);

// A designation field as the readers use it: up to its 20 characters, trimmed.
std::string DesignationOf(const char (&field)[20]);

// The shapes of a type along its chain, in chain order: 0, or -20 when the pair or a record cannot
// be read or the chain runs back onto a slot already read.
std::int16_t ReadTypeShapes(TypeNames names, TypeNames offsets, MaterialDBFile& file, std::string_view type,
                            std::vector<MaterialDBRecord>& shapes);

// The shape workbook: one sheet per type in the types' order, named after it, six columns and one row.
void SetUpShapeSheets(Workbook& book, TypeNames names);
// A shape into a row of the current sheet, each dimension through its shortest text (a stored 0.1
// shows as 0.1).
void PutShapeRow(Workbook& book, std::int32_t row, std::string_view us, std::string_view si,
                 const MaterialDBRecord& dimensions);
// The database into the sheets set up, each type's shapes from row 1 in chain order, the names
// trimmed or as stored: 0, -10 when it cannot be opened, -20 when a type or record cannot be read
// (the sheets read before keep their rows).
std::int16_t LoadShapeSheets(std::string_view userAppDir, Workbook& book, TypeNames names, TypeNames offsets,
                             bool trimNames);

// The message of a failed LoadShapeSheets (-10 missing, -20 unreadable); nothing for 0.
void TellLoadFailure(Prompter& prompter, std::int16_t loaded);

// Open, write the whole workbook, close: 0 when the database was replaced, -1 when it is as it was.
std::int16_t SaveMaterialDB(Prompter& prompter, std::string_view userAppDir, Workbook& book, TypeNames names,
                            TypeNames offsets);

}  // namespace modMaterialDB
