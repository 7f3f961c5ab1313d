/*
 * Keeps shape tables in a binary file of equal slots, with one workbook sheet for each shape type.
 * The file is held whole in memory: a load reads it at open, a save builds it from nothing and
 * puts it in place at close. Slot 2 holds the number of the next free slot, a type table holds the
 * first and last slot of each type, and the shapes of a type are chained by slot number. A save
 * must write the header and counter before records, and a type's records before its table entry.
 * An error during writing marks the file as failed, and the close then leaves the old file alone.
 */
#include "material_db.h"

#include "error_report.h"
#include "file_test.h"
#include "prompter.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <fstream>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace modMaterialDB {

namespace {

// Byte positions counted from 0; kTypeTableEnd is the first byte past the table.
constexpr std::streamoff kNextFreeAt = 80;
constexpr std::streamoff kTypeTableAt = 320;
constexpr std::streamoff kTypeTableEnd = 400;

// The byte of a type's pair: 319 plus its offset, only for a name among the types whose offset puts
// the whole pair inside the type table.
std::optional<std::streamoff> PairPosition(TypeNames names, TypeNames offsets, std::string_view type) {
  // The shorter list sets the limit, so a name without an offset is not found.
  const auto n = std::min(names.size(), offsets.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (names[i] != type) continue;
    const std::streamoff at = kTypeTableAt - 1 + static_cast<std::streamoff>(VB::Val(offsets[i]));
    // An offset of 1 gives byte 320, the start of the table. An offset of 73 gives 392, whose
    // eight bytes end exactly at 400; 74 is refused.
    if (at < kTypeTableAt || at + 8 > kTypeTableEnd) return std::nullopt;
    return at;
  }
  return std::nullopt;
}

// Reads all the bytes or none, leaving the target untouched on failure. The position is compared
// with the size first, because the unsigned subtraction would wrap for a position past the end.
bool ReadAt(const MaterialDBFile& file, std::streamoff at, void* into, std::size_t size) {
  if (!file.open || at < 0 || static_cast<std::size_t>(at) > file.bytes.size() ||
      file.bytes.size() - static_cast<std::size_t>(at) < size)
    return false;
  std::memcpy(into, file.bytes.data() + at, size);
  return true;
}

// Changes only the bytes in memory; the disk is written at close. Writing past the end grows the
// file, with zeros in any gap. Throws unless the file is open for writing, so callers need a try
// block.
void WriteAt(MaterialDBFile& file, std::streamoff at, const void* from, std::size_t size) {
  if (!file.open || file.writing.empty() || at < 0) throw VB::Error(52);
  const auto end = static_cast<std::size_t>(at) + size;
  if (file.bytes.size() < end) file.bytes.resize(end, '\0');
  std::memcpy(file.bytes.data() + at, from, size);
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream out(platform::ToPath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, since buffered data may fail to reach the disk only at this point.
  out.close();
  return !out.fail();
}

// Every cell of the row of the shown sheet, columns 1 to its last, blank; the cursor stays.
bool BlankRow(const Workbook& book, std::int32_t row) {
  const std::int32_t sheet = book.Sheet();
  for (std::int32_t c = 1; c <= book.MaxCol(); ++c)
    if (!book.BlankSRC(sheet, row, c)) return false;
  return true;
}

// Longer text is cut at 20 characters and shorter text padded with spaces: "W8" is followed by 18.
// No terminator is stored, so readers must use the field's size.
void PutField(char (&field)[20], std::string_view text) {
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

// Shows the module's standard message for the procedure and marks the save as failed.
std::int16_t Failed(Prompter& prompter, MaterialDBFile& file, const std::exception& e, std::string_view procedure) {
  file.failed = true;
  ShowStandardError(prompter, e, procedure, CodeUnit::Module, "modMaterialDB");
  return -1;
}

}  // namespace

// Mode 1 starts a new file with an empty buffer, and the existing database is not read. Any other
// mode loads the whole file. Returns 0 when open and -1 otherwise.
std::int16_t OpenMaterialDB(std::string_view userAppDir, MaterialDBFile& file, std::int16_t mode) {
  file = MaterialDBFile{};
  file.path = platform::FromPath(platform::ToPath(userAppDir) / kMaterialDBFile);
  if (mode == 1) {
    // The file beside must be there to be written at the close.
    file.writing = file.path + ".new";
    file.open = WriteWhole(file.writing, {});
  } else if (General::FileExists(file.path)) {
    // Opened at its end so that tellg() gives the size, or -1 on failure. A read that comes up
    // short leaves the file marked as not open.
    std::ifstream in(platform::ToPath(file.path), std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (in && size >= 0) {
      file.bytes.resize(static_cast<std::size_t>(size));
      in.seekg(0);
      in.read(file.bytes.data(), size);
      file.open = in.gcount() == size;
    }
  }
  return file.open ? 0 : -1;
}

// For a save, the bytes go to the ".new" file, which is then renamed over the database, so a
// failed write does not leave the database half written. A second close returns -1, because the
// open flag is cleared first.
std::int16_t CloseMaterialDB(MaterialDBFile& file) {
  if (!file.open) return -1;
  file.open = false;
  if (file.writing.empty()) {
    file.bytes.clear();
    return 0;
  }
  std::error_code ec;
  bool ok = !file.failed && WriteWhole(file.writing, file.bytes);
  if (ok) std::filesystem::rename(platform::ToPath(file.writing), platform::ToPath(file.path), ec);
  // Takes in the rename's result now, because the removal below reuses ec.
  ok = ok && !ec;
  if (!ok) std::filesystem::remove(platform::ToPath(file.writing), ec);
  file.writing.clear();
  file.bytes.clear();
  return ok ? 0 : -1;
}

std::int16_t WriteEntireDB(Prompter& prompter, Workbook& book, MaterialDBFile& file, TypeNames names,
                           TypeNames offsets) {
  // The file's bytes grow by one slot a shape: made room for at once, they are neither copied nor
  // faulted in again as they grow.
  std::size_t slots = kFirstShapeSlot - 1;
  const std::int32_t shown = book.Sheet();
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheet(s);
    // An upper bound, since blank rows get no slot.
    slots += static_cast<std::size_t>(book.MaxRow());
  }
  book.SetSheet(shown);
  file.bytes.reserve(slots * kSlotSize);
  try {
    char header[kSlotSize]{};
    std::memcpy(header, kMaterialDBHeader.data(), kMaterialDBHeader.size());
    WriteAt(file, 0, header, sizeof header);
    // The counter starts at the first shape slot. It has to be in the buffer before any record,
    // because GetNextFreeRec() reads it from there.
    const std::int32_t eight = kFirstShapeSlot;
    char slot2[kSlotSize]{};
    std::memcpy(slot2, &eight, sizeof eight);
    WriteAt(file, kNextFreeAt, slot2, sizeof slot2);
    // Slots 3 to 7 stay zero where no pair is written; the type table ends at byte 383.
    const char zeros[kTypeTableAt + 64 - 2 * kSlotSize]{};
    WriteAt(file, 2 * kSlotSize, zeros, sizeof zeros);
  } catch (const std::exception& e) {
    return Failed(prompter, file, e, "WriteEntireDB");
  }
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    // A sheet of no type could not be found again: the save is refused before its shapes go in.
    if (!PairPosition(names, offsets, book.SheetName(s)))
      return Failed(prompter, file, VB::Error(5), "WritePtrsToTabl");
    // Taken before any row is written. With the counter at 20 and three filled rows, first is 20,
    // slots 20 to 22 are used, the counter ends at 23 and last becomes 22.
    std::int32_t first = GetNextFreeRec(file);
    book.SetSheet(s);
    const std::int32_t lastRow = book.MaxRow();
    // Filled rows are collected first, because a record must know when written whether it is the
    // last of its type. Skipping blank rows keeps the slots of a type consecutive.
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= lastRow; ++r)
      if (!BlankRow(book, r)) rows.push_back(r);
    if (lastRow >= 1) book.SetRow(lastRow);  // the save leaves each sheet on its last row
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (WriteRecordToDB(prompter, file, rows[k], book, k == 0, k + 1 == rows.size()) != 0) return -1;
    std::int32_t last = 0;
    // A pair of zeros stands for a type without shapes; ReadTypeShapes() then returns an empty
    // list and success.
    if (rows.empty()) first = 0;
    else last = GetNextFreeRec(file) - 1;
    WritePtrsToTabl(prompter, names, offsets, book, file, s, first, last);
  }
  // Also catches a failure in WritePtrsToTabl(), whose return value is not looked at above.
  return file.failed ? -1 : 0;
}

std::int16_t WritePtrsToTabl(Prompter& prompter, TypeNames names, TypeNames offsets, Workbook& book,
                             MaterialDBFile& file, std::int32_t sheet, std::int32_t first, std::int32_t last) {
  try {
    const auto at = PairPosition(names, offsets, book.SheetName(sheet));
    if (!at) throw VB::Error(5);
    const std::int32_t pair[2] = {first, last};
    WriteAt(file, *at, pair, sizeof pair);
    return 0;
  } catch (const std::exception& e) {
    return Failed(prompter, file, e, "WritePtrsToTabl");
  }
}

std::int16_t WriteRecordToDB(Prompter& prompter, MaterialDBFile& file, std::int32_t row, Workbook& book,
                             bool firstOfType, bool lastOfType) {
  try {
    const std::int32_t slot = GetNextFreeRec(file);
    // Covers an unreadable counter, which comes back as -1, and keeps records from overwriting the
    // header and the type table.
    if (slot < kFirstShapeSlot) throw VB::Error(63);
    MaterialDBRecord rec;
    // Slots of a type are consecutive, so the neighbours are one off: slot 21 in the middle points
    // to 20 and 22. A 0 marks either end of the chain.
    rec.PrevRec = firstOfType ? 0 : slot - 1;
    rec.NextRec = lastOfType ? 0 : slot + 1;
    PutField(rec.USName, "");
    PutField(rec.SIName, "");
    float* dimensions[] = {&rec.Height, &rec.Width, &rec.Thickness, &rec.FlangeThickness};
    // Columns 1 and 2 are the names and 3 to 6 the dimensions. The limit of 6 keeps c - 3 within
    // the four pointers.
    const std::int32_t lastCol = std::min<std::int32_t>(book.MaxCol(), 6);
    for (std::int32_t c = 1; c <= lastCol; ++c) {
      if (c == 1) PutField(rec.USName, book.TextRC(row, c));
      else if (c == 2) PutField(rec.SIName, book.TextRC(row, c));
      else *dimensions[c - 3] = static_cast<float>(book.NumberRC(row, c));
    }
    WriteAt(file, static_cast<std::streamoff>(slot - 1) * kSlotSize, &rec, sizeof rec);
    // The counter moves on only after the record is stored, so a failed write takes no slot.
    IncNextFreeRec(file);
    return 0;
  } catch (const std::exception& e) {
    return Failed(prompter, file, e, "WriteRecordToDB");
  }
}

// Sets first and last only on success.
std::int16_t ReadPtrsFromTabl(TypeNames names, TypeNames offsets, MaterialDBFile& file, std::string_view type,
                              std::int32_t& first, std::int32_t& last) {
  const auto at = PairPosition(names, offsets, type);
  std::int32_t pair[2];
  if (!at || !ReadAt(file, *at, pair, sizeof pair)) return -1;
  first = pair[0];
  last = pair[1];
  return 0;
}

// Reads into a local record first, so the caller's record is unchanged on failure.
std::int16_t ReadRecordFromDB(MaterialDBFile& file, std::int32_t slot, MaterialDBRecord& record) {
  if (slot < kFirstShapeSlot) return -1;
  MaterialDBRecord rec;
  if (!ReadAt(file, static_cast<std::streamoff>(slot - 1) * kSlotSize, &rec, sizeof rec)) return -1;
  record = rec;
  return 0;
}

std::int32_t GetNextFreeRec(MaterialDBFile& file) {
  std::int32_t next = 0;
  return ReadAt(file, kNextFreeAt, &next, sizeof next) ? next : -1;
}

std::int16_t IncNextFreeRec(MaterialDBFile& file) {
  try {
    const std::int32_t next = GetNextFreeRec(file);
    // Refuses both a zero counter and the -1 of a failed read.
    if (next <= 0) return -1;
    const std::int32_t more = next + 1;
    WriteAt(file, kNextFreeAt, &more, sizeof more);
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

// Unlike BlankRow(), this moves the workbook's current sheet and row to the ones asked for.
bool IsRowEmpty(Workbook& book, std::int32_t sheet, std::int32_t row) {
  book.SetSheet(sheet);
  book.SetRow(row);
  return BlankRow(book, row);
}

std::string DesignationOf(const char (&field)[20]) { return VB::Trim(std::string_view(field, sizeof field)); }

// Follows NextRec from the type's first slot until it reaches 0. The result is all or nothing: a
// bad slot or a loop empties the list and returns -20.
std::int16_t ReadTypeShapes(TypeNames names, TypeNames offsets, MaterialDBFile& file, std::string_view type,
                            std::vector<MaterialDBRecord>& shapes) {
  shapes.clear();
  std::int32_t first = 0, last = 0;
  if (ReadPtrsFromTabl(names, offsets, file, type, first, last) != 0) return -20;
  // A chain that comes back to a slot already read would never end.
  std::vector<bool> read(file.bytes.size() / kSlotSize + 1);
  for (std::int32_t slot = first; slot > 0;) {
    MaterialDBRecord rec;
    const auto at = static_cast<std::size_t>(slot - 1);
    // The order of the two tests matters: a successful read proves that the slot lies in the file,
    // and only then is it a valid index into the marks.
    if (ReadRecordFromDB(file, slot, rec) != 0 || read[at]) {
      shapes.clear();
      return -20;
    }
    read[at] = true;
    shapes.push_back(rec);
    slot = rec.NextRec;
  }
  return 0;
}

// The sheet names are the keys that loading and saving look up in the type table, so renaming a
// sheet cuts it off from its shapes. Sheets start with one row and grow while loading.
void SetUpShapeSheets(Workbook& book, TypeNames names) {
  book.SetNumSheets(static_cast<std::int32_t>(names.size()));
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheetName(s, names[s - 1]);
    book.SetSheet(s);
    book.SetMaxCol(6);
    book.SetMaxRow(1);
  }
  book.SetSheet(1);
}

void PutShapeRow(Workbook& book, std::int32_t row, std::string_view us, std::string_view si,
                 const MaterialDBRecord& dimensions) {
  book.SetTextRC(row, 1, us);
  book.SetTextRC(row, 2, si);
  const float dims[] = {dimensions.Height, dimensions.Width, dimensions.Thickness, dimensions.FlangeThickness};
  // Goes through text because a float 0.1 widened straight to double is about 0.10000000149, while
  // its short text reads back as 0.1.
  for (int k = 0; k < 4; ++k) book.SetNumberRC(row, 3 + k, VB::Val(VB::CStr(dims[k])));
}

// Expects one sheet for each type, named as SetUpShapeSheets() does. Returns -10 when the file
// cannot be opened and -20 when a type cannot be read; sheets loaded before the failure keep their
// shapes.
std::int16_t LoadShapeSheets(std::string_view userAppDir, Workbook& book, TypeNames names, TypeNames offsets,
                             bool trimNames) {
  MaterialDBFile file;
  if (OpenMaterialDB(userAppDir, file, 0) != 0) return -10;
  std::int16_t result = 0;
  for (std::int32_t s = 1; s <= book.NumSheets() && result == 0; ++s) {
    book.SetSheet(s);
    std::vector<MaterialDBRecord> shapes;
    result = ReadTypeShapes(names, offsets, file, book.SheetName(s), shapes);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      const auto row = static_cast<std::int32_t>(k + 1);
      if (row > book.MaxRow()) book.SetMaxRow(row);
      const MaterialDBRecord& rec = shapes[k];
      const std::string_view us(rec.USName, sizeof rec.USName), si(rec.SIName, sizeof rec.SIName);
      // Untrimmed names keep the padding spaces of the 20-character field.
      if (trimNames) PutShapeRow(book, row, DesignationOf(rec.USName), DesignationOf(rec.SIName), rec);
      else PutShapeRow(book, row, us, si, rec);
    }
    book.SetRow(1);
    book.SetCol(1);
  }
  CloseMaterialDB(file);
  return result == 0 ? 0 : -20;
}

// Other codes, such as 0 for success, show nothing.
void TellLoadFailure(Prompter& prompter, std::int16_t loaded) {
  if (loaded == -10)
    prompter.tell("Material DB file cannot be found.\r\nPlease contact the vendor for assistance.", {}, PromptIcon::Critical);
  else if (loaded == -20)
    prompter.tell("Material DB file cannot be loaded\r\nPlease contact the vendor for assistance.", {}, PromptIcon::Critical);
}

std::int16_t SaveMaterialDB(Prompter& prompter, std::string_view userAppDir, Workbook& book, TypeNames names,
                            TypeNames offsets) {
  MaterialDBFile file;
  if (OpenMaterialDB(userAppDir, file, 1) != 0) {
    ShowStandardError(prompter, VB::Error(75), "OpenMaterialDB", CodeUnit::Module, "modMaterialDB");
    return -1;
  }
  const std::int16_t written = WriteEntireDB(prompter, book, file, names, offsets);
  // Closed even after a failed write, because the close removes the ".new" file. That failure has
  // already been shown, so the function returns without a second message.
  const std::int16_t closed = CloseMaterialDB(file);
  if (written != 0) return -1;
  // The whole file could not be put in place: the old one stays.
  if (closed != 0) ShowStandardError(prompter, VB::Error(75), "CloseMaterialDB", CodeUnit::Module, "modMaterialDB");
  return closed;
}

}  // namespace modMaterialDB
