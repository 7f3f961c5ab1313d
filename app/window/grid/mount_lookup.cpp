/*
 * Finds an antenna mount by its identifier and returns its name or its position values. Both
 * lookups go through MountRow, which makes the mounts sheet the active one of bvGenTbls, and the
 * values are then read from that sheet. Errors are shown to the user and end in the same result as
 * a mount not found.
 */
#include "mount_lookup.h"

#include "error_report.h"
#include "face_position.h"
#include "find_tables.h"
#include "offset_columns.h"
#include "pelmora.h"
#include "table_queries.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <exception>

namespace {

// The row of the mount: the first row whose column 1 holds the identifier; blank rows never
// count, so that an identifier of 0 does not find the empty rows. 0 when none; the table's sheet
// is then the active sheet of bvGenTbls.
std::int32_t MountRow(frmPelmora& win, std::int16_t id, bool& tableFound) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, win.PrjIsAppOffset ? "ANTENNA MOUNTS OFFSET" : "ANTENNA MOUNTS");
  tableFound = sheet != 0;
  if (!tableFound) return 0;
  book.SetSheet(sheet);
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    if (VB::Trim(book.TextRC(r, 1)).empty()) continue;
    if (book.NumberRC(r, 1) == id) return r;
  }
  return 0;
}

void Report(frmPelmora& win, const std::exception& e, const char* procedure) {
  ShowStandardError(win.prompter(), e, procedure, CodeUnit::Form, "frmPelmora");
}

}  // namespace

std::string FindMountById(frmPelmora& win, std::int16_t id) {
  try {
    bool table = false;
    const std::int32_t r = MountRow(win, id, table);
    if (r == 0) return "0";
    return FileFunctions::CleanString(win.bvGenTbls.TextRC(r, 3), false);
  } catch (const std::exception& e) {
    Report(win, e, "FindMountById");
    return "0";
  }
}

bool FindMountRecById(frmPelmora& win, std::int16_t id, g_structures::AntennaMounts& rec) {
  try {
    bool table = false;
    const std::int32_t r = MountRow(win, id, table);
    if (r == 0) return true;
    const Workbook& b = win.bvGenTbls;
    // Column 0 reads as 0, which is what OffsetTableCol gives for the leg columns absent under
    // tower type 3.
    auto num = [&](std::int32_t c) { return c > 0 ? static_cast<float>(b.NumberRC(r, c)) : 0.0f; };
    rec.values[0] = num(2);
    if (!win.PrjIsAppOffset) {
      rec.values[1] = num(4);
      rec.values[2] = num(5);
      for (int k = 0; k < 3; ++k) rec.values[3 + k] = num(6 + k);
      return false;
    }
    const std::int16_t type = win.PrjTowerType;
    float fw = 0;
    std::int16_t legs = 0;
    GetFWByElev(win, rec.values[0], fw, nullptr, false);
    GetNumLegByElev(win, rec.values[0], legs, nullptr);
    // num reads the active sheet, so the mounts sheet is selected again after the two queries by
    // elevation, which may have moved to another sheet.
    win.bvGenTbls.SetSheet(FindTblInWBook(win.bvGenTbls, "ANTENNA MOUNTS OFFSET"));
    float distance = 0, azimuth = 0;
    CommonFunctions::ConvFaceOffsetToPolar(win.PrjTrueAzim, type, num(4), num(5), num(OffsetTableCol(type, 6)),
                                           num(OffsetTableCol(type, 7)), legs, fw, distance, azimuth);
    rec.values[1] = distance;
    rec.values[2] = azimuth;
    // Columns 8 to 10 of the lattice table, or 6 to 8 under tower type 3.
    for (int k = 0; k < 3; ++k) rec.values[3 + k] = num(OffsetTableCol(type, 8 + k));
    return false;
  } catch (const std::exception& e) {
    Report(win, e, "FindMountRecById");
    // After an error the record may hold the values set before it.
    return true;
  }
}
