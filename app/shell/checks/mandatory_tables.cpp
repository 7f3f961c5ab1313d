/*
 * Decides whether a table is mandatory for this project and load case, then looks for data in the
 * workbook that should hold it. CheckMandatoryTbl passes a table that is not mandatory before it
 * looks for data; load case 0 or less reads the project-wide workbook, a higher one that load
 * case's own. Only the project-wide test can fail.
 */
#include "mandatory_tables.h"

#include "exposure_tables.h"
#include "find_tables.h"
#include "pelmora.h"
#include "table_rows.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kAlwaysMandatory{
    "NETWORK NODES", "CABLE ELEMENTS", "LATTICE PANEL GEOMETRY",
    "MAST GEOMETRY", "LATTICE MAST MATERIALS", "MATERIAL PROPERTIES"};

bool isMandatory(frmPelmora& win, std::string_view title, std::int16_t loadCase) {
  for (const auto t : kAlwaysMandatory)
    if (t == title) return true;
  // Depends on the tower type alone, whatever the load case.
  if (title == "GUY GEOMETRY") return win.PrjTowerType <= 1;
  if (!ExposureTables::IsExposureTitle(title) || loadCase <= 0) return false;
  const std::int16_t type = ExposureTables::LoadCaseExposureType(win, loadCase);
  if (type == 3 && (title == ExposureTables::CeKiz || title == ExposureTables::Ice)) return true;
  // LCExpFormulaType keeps the project-wide formula at index 0 and that of load case n at index n,
  // while bvLCTbls starts with load case 1, hence the n - 1 further down.
  return title == ExposureTables::WindTitle(win.LCExpFormulaType.at(static_cast<std::size_t>(loadCase)));
}

// The table holds data; a table the workbook lacks holds none.
bool hasData(Workbook& book, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  return sheet > 0 && !EmptyTbl(book, sheet);
}

}  // namespace

bool CheckMandatoryTbl(frmPelmora& win, std::string& title, std::int16_t& loadCase, std::string& msg) {
  msg.clear();
  if (!isMandatory(win, title, loadCase)) return true;
  msg = "ERROR: ";
  if (loadCase <= 0) {
    if (hasData(win.bvGenTbls, title)) return true;
    msg += "Mandatory Table! No Data!";
    return false;
  }
  if (hasData(win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1)), title)) return true;
  if (ExposureTables::IsWindTitle(title) && ExposureTables::LoadCaseExposureType(win, loadCase) == 3) {
    const std::string_view projectWide = ExposureTables::WindTitle(win.LCExpFormulaType[0]);
    if (!projectWide.empty()) title = std::string(projectWide);
  }
  return true;
}
