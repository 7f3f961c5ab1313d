#include "cross_table_checks.h"

#include "check_progress.h"
#include "column_maximum.h"
#include "exposure_tables.h"
#include "file_test.h"
#include "find_tables.h"
#include "material_and_offset_rules.h"
#include "pelmora.h"
#include "region_checks.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "path_helpers.h"
#include "vb_rules.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kPanelGeometry = "LATTICE PANEL GEOMETRY";

std::string tableText(std::string_view title) { return "Table Name: " + std::string(title); }
std::string rowText(std::int32_t row) { return "Row: " + std::to_string(row); }
std::string colText(std::int32_t col) { return "Col: " + std::to_string(col); }

Workbook& bookOf(frmPelmora& win, std::int16_t loadCase) {
  return loadCase == 0 ? win.bvGenTbls : win.bvLCTbls.at(static_cast<std::size_t>(loadCase - 1));
}

// The heading rows of a sheet, which becomes active.
std::int32_t headingRows(Workbook& book, std::int32_t sheet) {
  book.SetSheet(sheet);
  return book.FixedRows();
}

// The wind table of a load case's formula for the region and coverage checks: any formula
// outside 0 to 2 means the direct values.
std::string_view windTableOf(const frmPelmora& win, std::int16_t loadCase) {
  const std::string_view title = ExposureTables::WindTitle(win.LCExpFormulaType.at(static_cast<std::size_t>(loadCase)));
  return title.empty() ? ExposureTables::WindDirect : title;
}

bool icedStandard(std::string_view standard) {
  return standard == "G" || standard == "H" || standard == "C12" || standard == "C18";
}

// One panel region against one table of one load case.
void checkRegionIn(frmPelmora& win, TableCommandHost& host, RegionTables& tables, float bottom, float top,
                   std::string_view title, std::int16_t loadCase, std::int32_t dataRow,
                   const FindingSink& found) {
  std::string msg;
  if (tables.IsRegionDefined(win, host, bottom, top, title, loadCase, msg)) return;
  found({.LoadCase = loadCase, .Sheet = FindTblInWBook(bookOf(win, loadCase), title), .Row = 0, .Col = 0,
         .TableText = tableText(title), .RowText = rowText(dataRow), .ColText = colText(1),
         .Message = msg});
}

// A "#PA" reference of column refCol of a table to the records of the projected-area table.
void checkAreaReferences(frmPelmora& win, std::string_view title, std::int32_t refCol,
                         std::string_view areaTitle, const FindingSink& found) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return;
  const std::int32_t first = headingRows(book, sheet) + 1, last = book.MaxRow();
  for (std::int32_t r = first; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    const std::string text = book.TextSRC(sheet, r, refCol);
    if (VB::Left(text, 3) != "#PA") continue;
    const std::int16_t id = VB::CInt(VB::Mid(text, 4));
    std::int32_t row = 1;
    std::int16_t col = 1;
    std::string msg;
    if (!CheckCaAaForIceThick(win, areaTitle, id, row, col, msg)) {
      const std::int32_t areaSheet = FindTblInWBook(book, areaTitle);
      const std::int32_t areaHeading = areaSheet > 0 ? headingRows(book, areaSheet) : 0;
      found({.LoadCase = 0, .Sheet = areaSheet, .Row = row > 0 ? row + areaHeading : 0, .Col = col,
             .TableText = tableText(areaTitle), .RowText = rowText(row), .ColText = colText(col),
             .Message = msg});
    }
    book.SetSheet(sheet);
  }
}

void checkMaterialPropertyIds(CheckRun& run, const FindingSink& found) {
  Workbook& book = run.Window.bvGenTbls;
  constexpr std::string_view title = "MATERIAL TYPES";
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return;
  const std::int32_t heading = headingRows(book, sheet), last = book.MaxRow();
  for (std::int32_t r = heading + 1; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    const std::int32_t id = VB::CLng(book.NumberSRC(sheet, r, 2));
    if (run.Lookups.IsMaterialPropID(id)) continue;
    // Pointed at the id, the link that is missing, not at the shape beside it.
    found({.LoadCase = 0, .Sheet = sheet, .Row = r, .Col = 2, .TableText = tableText(title),
           .RowText = rowText(r - heading), .ColText = colText(2),
           .Message = "Material is Not Defined in Material Properties"});
  }
}

bool antennaInFolders(Prompter& prompter, const AntennaFolders& folders, const std::string& fileName) {
  for (const auto* folder : {&folders.UserDatabase, &folders.ApplicationDatabase}) {
    std::error_code ec;
    if (folder->empty() || !std::filesystem::is_directory(platform::ToPath(*folder), ec)) continue;
    if (!FileFunctions::LocateFileInFolder(prompter, *folder, fileName).empty()) return true;
  }
  return false;
}

void checkAntennaEntries(frmPelmora& win, const AntennaFolders& folders, const FindingSink& found) {
  Workbook& book = win.bvGenTbls;
  constexpr std::string_view title = "ANTENNAS";
  constexpr std::int32_t kNameCol = 3;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return;
  const std::int32_t heading = headingRows(book, sheet), last = book.MaxRow();
  for (std::int32_t r = heading + 1; r <= last; ++r) {
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    book.SetSheet(sheet);
    if (EmptyLineBV(book, sheet, r)) continue;
    const std::string name = FileFunctions::CleanString(book.TextSRC(sheet, r, kNameCol), false);
    if (antennaInFolders(win.prompter(), folders, name + ".txt")) continue;
    found({.LoadCase = 0, .Sheet = sheet, .Row = r, .Col = kNameCol, .TableText = tableText(title),
           .RowText = rowText(r - heading), .ColText = colText(kNameCol),
           .Message = "Antenna is not defined in the Antenna Database"});
  }
}

// A rule of one row or one table that hands back the sheet row and column it fails at.
template <typename Rule>
void checkSheetRule(Workbook& book, std::string_view title, Rule&& rule, const FindingSink& found) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return;
  std::int32_t row = 0;
  std::int16_t col = 0;
  std::string msg;
  if (rule(static_cast<std::int16_t>(sheet), row, col, msg)) return;
  const std::int32_t heading = headingRows(book, sheet);
  found({.LoadCase = 0, .Sheet = sheet, .Row = row, .Col = col, .TableText = tableText(title),
         .RowText = rowText(row - heading), .ColText = colText(col), .Message = msg});
}

}  // namespace

void CheckTowerRegions(frmPelmora& win, TableCommandHost& host, dlgWait& wait, const FindingSink& found,
                       bool materialsOnly) {
  Workbook& book = win.bvGenTbls;
  wait.setMin(0);
  wait.setValue(0);
  const std::int32_t sheetFound = FindTblInWBook(book, kPanelGeometry);
  if (sheetFound <= 0) return;  // no panels (a cable network's project): no regions to check
  const std::int32_t heading = headingRows(book, sheetFound);
  wait.setMax(kProgressStep * (book.MaxRow() - heading + 1));
  wait.refresh();
  std::int16_t sheet = static_cast<std::int16_t>(sheetFound);
  checkSheetRule(book, kPanelGeometry,
                 [&](std::int16_t, std::int32_t& row, std::int16_t& col, std::string& msg) {
                   return CheckTowerGeom(win, host, msg, sheet, row, col);
                 },
                 found);
  wait.step(kProgressStep);
  wait.refresh();
  const std::string_view projectWind = windTableOf(win, 0);
  const bool iceInLoadCases = icedStandard(win.prjStandard);
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow();
  RegionTables regions;
  for (std::int32_t r = heading + 1; r <= last; ++r) {
    book.SetSheet(sheet);
    book.SetCol(1);
    book.SetRow(r);
    const float bottom = VB::CSng(book.NumberSRC(sheet, r, 4));
    const float top = VB::CSng(book.NumberSRC(sheet, r, 5));
    const std::int32_t dataRow = r - heading;
    if (!mWorkspace::IsCommentedRow(book, sheet, r, false))
      checkRegionIn(win, host, regions, bottom, top, "LATTICE MAST MATERIALS", 0, dataRow, found);
    if (materialsOnly) {
      StepProgress(wait, kProgressStep);
      continue;
    }
    checkRegionIn(win, host, regions, bottom, top, ExposureTables::Ice, 0, dataRow, found);
    checkRegionIn(win, host, regions, bottom, top, projectWind, 0, dataRow, found);
    for (std::int16_t n = 1; n <= win.PrjNOfLC; ++n) {
      if (iceInLoadCases) checkRegionIn(win, host, regions, bottom, top, ExposureTables::Ice, n, dataRow, found);
      checkRegionIn(win, host, regions, bottom, top, windTableOf(win, n), n, dataRow, found);
    }
    StepProgress(wait, kProgressStep);
  }
}

void CheckWindProfileCoverage(frmPelmora& win, const FindingSink& found) {
  struct Highest {
    std::string_view Title;
    std::int16_t Col;
    double Elevation = -1;
  };
  std::array<Highest, 6> apps{{{"LADDER GEOMETRY", 2},
                               {"TRANSMISSION LINES", 3},
                               {"DISCRETE APPURTENANCES", 1},
                               {"MICROWAVE PARABOLIC ANTENNAS", 2},
                               {"SHROUDS", 2},
                               {"PASSIVE REFLECTORS", 1}}};
  for (auto& app : apps) app.Elevation = CommonFunctions::GetMaxValueAtColBV(win, win.bvGenTbls, app.Title, app.Col);
  for (std::int16_t n = 1; n <= win.PrjNOfLC; ++n) {
    Workbook& book = bookOf(win, n);
    for (const std::string_view profile : {ExposureTables::Ice, windTableOf(win, n)}) {
      const double profileTop = CommonFunctions::GetMaxValueAtColBV(win, book, profile, 2);
      if (profileTop < 0) continue;
      for (const auto& app : apps) {
        if (!(app.Elevation > profileTop)) continue;
        found({.LoadCase = n, .Sheet = FindTblInWBook(book, profile), .Row = 0, .Col = 0,
               .TableText = tableText(profile), .RowText = rowText(1), .ColText = colText(1),
               .Message = "No wind profile provided to cover all appurtenances in " +
                          std::string(app.Title) + " table."});
        return;
      }
    }
  }
}

void CheckTableReferences(CheckRun& run, const AntennaFolders& antennas, const FindingSink& found) {
  frmPelmora& win = run.Window;
  checkAreaReferences(win, "DISCRETE APPURTENANCES", 2, "DISCRETE PROJECTED AREA", found);
  checkMaterialPropertyIds(run, found);
  checkAntennaEntries(win, antennas, found);
  checkAreaReferences(win, "TRANSMISSION LINES", 1, "LINEAR PROJECTED AREA", found);
}

void CheckProjectedAreaReferences(frmPelmora& win, const FindingSink& found) {
  checkAreaReferences(win, "DISCRETE APPURTENANCES", 2, "DISCRETE PROJECTED AREA", found);
  checkAreaReferences(win, "TRANSMISSION LINES", 1, "LINEAR PROJECTED AREA", found);
}

void CheckTableRules(frmPelmora& win, TableCommandHost& host, const FindingSink& found) {
  Workbook& book = win.bvGenTbls;
  for (const std::string_view title : {"LADDER GEOMETRY OFFSET", "TRANSMISSION LINES OFFSET"})
    checkSheetRule(book, title,
                   [&](std::int16_t sheet, std::int32_t& row, std::int16_t& col, std::string& msg) {
                     return CheckOffsetGrouping(win, host, msg, sheet, row, col);
                   },
                   found);
  if (const std::int32_t sheet = FindTblInWBook(book, "MATERIAL TYPES"); sheet > 0) {
    const std::int32_t first = headingRows(book, sheet) + 1, last = book.MaxRow();
    for (std::int32_t r = first; r <= last; ++r)
      checkSheetRule(book, "MATERIAL TYPES",
                     [&](std::int16_t s, std::int32_t& row, std::int16_t& col, std::string& msg) {
                       row = r;
                       return CheckMatProperties(win, msg, s, row, col);
                     },
                     found);
  }
  if (win.prjStandard == "H" && win.PrjTopoMethod == 2 && win.PrjTopogCateg > 1) {
    constexpr std::string_view title = "HILL INFORMATION";
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0 || EmptyTbl(book, sheet))
      found({.LoadCase = 0, .Sheet = sheet, .Row = 0, .Col = 0, .TableText = tableText(title), .RowText = {}, .ColText = {},
             .Message = "Rigorous Topographic Factor procedure (Method 2) is selected, but no Hill "
                        "Information is provided."});
  }
}
