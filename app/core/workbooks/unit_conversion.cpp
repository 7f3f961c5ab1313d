#include "unit_conversion.h"

#include "editions.h"
#include "error_report.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_command_host.h"
#include "table_definitions.h"
#include "table_flags.h"
#include "table_lists.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "table_sheet.h"
#include "table_undo.h"
#include "text_helpers.h"
#include "tx_line_units.h"
#include "vb_rules.h"
#include "window_services.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t kAnyReport = -1;
constexpr std::int16_t kConcentratedLoadsTable = 9, kDistributedLoadsTable = 11;

constexpr std::array<std::string_view, 4> kLoadingTables{
    "TORVALE LOADING DISTRIBUTED", "TORVALE LOADING CONCENTRATED", "TVQ MAST LOADING DISTRIBUTED",
    "TVQ MAST LOADING CONCENTRATED"};

bool isLoadingTable(std::string_view title) {
  for (const auto t : kLoadingTables)
    if (t == title) return true;
  return false;
}

bool isTorvaleLoading(std::string_view title) {
  return title == "TORVALE LOADING DISTRIBUTED" || title == "TORVALE LOADING CONCENTRATED";
}

// The column of a table that holds transmission-line names.
bool isLineNameCell(std::string_view title, std::int32_t col) {
  if (title == "TRANSMISSION LINES") return col == 1;
  return (title == "TRANSMISSION LINES OFFSET" || title == "TRANSMISSION LINE CLUSTERS") && col == 2;
}

double factor(const std::vector<double>& F, std::int32_t k) {
  if (k < 0 || static_cast<std::size_t>(k) >= F.size()) throw VB::Error(9);
  if (F[static_cast<std::size_t>(k)] == 0) throw VB::Error(11);
  return F[static_cast<std::size_t>(k)];
}

// Fifteen significant digits for a value coming back into metric units: a metric value of up to
// fifteen digits then returns exactly from imperial, however often the project is saved (the
// writer converts to imperial and back), where the bare quotient could be off in its last bit.
double significant(double v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15).ptr;
  double rounded = v;
  std::from_chars(text, end, rounded);
  return rounded;
}

// One cell to write once the whole workbook was converted.
struct CellWrite {
  std::int32_t sheet, row, col;
  CellValue value;
  std::string format;  // number cells
};

struct Conversion {
  const frmPelmora& win;
  bool toImperial;
  std::string from, to;
  bool createPlm;
  std::int16_t repType;
  std::string_view userAppDir;
  float lengthFactor = 1;  // L of "EXTRA LOADINGS", for the whole call
};

// The metric-to-imperial multiplier of a number cell; imperial to metric divides by it. A loading
// table converted by a calculated-loads definition (shifted) finds the factor of a column from 3 on
// one place further and the length factor of its distributed ("D") rows at position 1; by its own
// definition the factors follow the real columns one to one and the length factor is the first.
double multiplier(std::string_view title, std::int32_t col, std::int32_t k, const std::vector<double>& F,
                  bool shifted, bool dRow, bool extraD, float L) {
  double m = 0;
  if (isLoadingTable(title) && col >= 3) {
    m = factor(F, shifted ? k + 1 : k);
    if (dRow) m /= factor(F, shifted ? 1 : 0);
  } else if (title == "EFFECTS IN OUTRIGGER MEMBERS" && col == 3) {
    m = factor(F, k + 1);
  } else if (title == "MAXIMUM EFFECTS IN OUTRIGGER MEMBERS" && col == 4) {
    m = factor(F, k - 1);
  } else {
    m = factor(F, k);
  }
  if (title == "EXTRA LOADINGS" && col >= 6 && extraD) m /= L;
  return m;
}

// The first definition of the table number among those of the report kind (-1 any).
std::int16_t byNumber(const std::vector<TblInfo>& list, std::int16_t number, std::int16_t repType) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].TblNum == number && (repType == kAnyReport || list[i].RepType == repType))
      return static_cast<std::int16_t>(i);
  return -1;
}

// The calculated-loads definition of a report table, of the book's report kind; none for the
// input tables, whose own definitions carry their factors (the numbers name other input tables).
std::int16_t loadsDefinition(const frmPelmora& win, std::string_view title, std::int16_t repType) {
  if (repType == 0) return 0;
  std::int16_t k = 0;
  GetLoadsTblDefIndex(win, title, k);
  if (k <= 0) return k;
  const TblInfo& found = win.TblInfoList[static_cast<std::size_t>(k)];
  return repType == kAnyReport || found.RepType == repType ? k : byNumber(win.TblInfoList, found.TblNum, repType);
}

void planSheet(Conversion& cx, Workbook& book, std::int32_t s, std::vector<CellWrite>& out) {
  const std::vector<TblInfo>& list = cx.win.TblInfoList;
  const auto count = static_cast<std::int16_t>(list.size());
  book.SetSheet(s);
  std::string title = General::GetTitleFromSheetName(book.SheetName(s));
  if (EmptyTbl(book, s)) return;
  if (const auto at = title.find(" @"); at != std::string::npos) title.resize(at);
  const std::int16_t own = General::FindTblIndex(title, list, static_cast<std::int16_t>(count - 1), cx.repType);
  if (own < 0) return;
  const TblInfo& def = list[static_cast<std::size_t>(own)];
  const std::int16_t loads = loadsDefinition(cx.win, title, cx.repType);
  std::int16_t f = loads > 0 ? loads : own;
  auto m = static_cast<std::int32_t>(def.ColWidths.size());
  if (isTorvaleLoading(title) && loads > 0) --m;
  const bool mastLoading =
      cx.repType != 0 && (title == "MAST LOADING CONCENTRATED" || title == "MAST LOADING DISTRIBUTED");
  const bool forces = title == "MAXIMUM INTERNAL MAST FORCES" || title == "INTERNAL MAST FORCES CALCULATED";
  const bool windProfile =
      title == "WIND LOADING" && (cx.win.prjStandard == "C12" || cx.win.prjStandard == "C18");
  std::string typeLetter;

  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    const std::string first = VB::Trim(book.TextRC(r, 1));
    if (mastLoading) {
      f = byNumber(list, first == "C" ? kConcentratedLoadsTable : kDistributedLoadsTable, cx.repType);
      if (f < 0) throw VB::Error(9);
    }
    const std::vector<double>& F = list[static_cast<std::size_t>(f)].ConvFactors;
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= m; ++i) {
      if (forces && i == 1 && r == book.MaxRow() - 1) {
        ++k;
        continue;
      }
      const std::int16_t kind = def.ColKinds.at(static_cast<std::size_t>(i - 1));
      const std::string raw = book.TextRC(r, i);
      const std::string text = FileFunctions::CleanString(raw, false);
      if (!VB::IsNumeric(text)) {
        if (kind == kRealCol) ++k;
        // A blank name cell stays blank: the name rules would make " 0" of it.
        if (!cx.createPlm && isLineNameCell(title, i) && !text.empty())
          out.push_back({s, r, i, General::ConvTxLineNameUnits(cx.userAppDir, text, cx.from, cx.to), {}});
        if (title == "EXTRA LOADINGS") typeLetter = VB::Left(VB::Trim(raw), 1);
        if (windProfile && i == 6) {
          const std::string t = VB::Trim(raw);
          if (t.size() > 2) {
            const double n = VB::CInt(VB::Mid(t, 3));
            const double ft = VB::Round(n * (cx.from == "I" ? 0.3048 : 3.2808));
            out.push_back({s, r, i, "1R" + VB::CStr(ft), {}});
          }
        }
        continue;
      }
      // A definition without factors holds no quantities with units: its numbers stay.
      if (kind != kRealCol || F.empty()) continue;
      const double v = book.NumberRC(r, i);
      double value = v;
      if (title == "MAST RESTRAINTS AT SUPPORT" && (v == 1 || v == 0)) {
        value = v;
      } else {
        if (title == "EXTRA LOADINGS" && i == 2)
          cx.lengthFactor = static_cast<float>(factor(def.ConvFactors, k));
        const double by =
            multiplier(title, i, k, F, f != own, first == "D", typeLetter == "D", cx.lengthFactor);
        value = cx.toImperial ? v * by : significant(v / by);
      }
      out.push_back({s, r, i, value, def.ColFormats.at(static_cast<std::size_t>(i - 1))});
      ++k;
    }
  }
}

// Every cell the conversion writes, worked out before any is written.
// GCC 12 takes a cell's value moved as the vector grows for one read before it is set, depending
// on what the batch of sources around this file inlines; it is always set.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<CellWrite> planWorkbook(const frmPelmora& win, Workbook& book, std::string_view from,
                                    std::string_view to, bool createPlm, std::int16_t repType,
                                    std::string_view userAppDir, std::int32_t firstSheet = 2) {
  std::vector<CellWrite> out;
  const std::string F = VB::UCase(from), T = VB::UCase(to);
  if (F == T) return out;
  Conversion cx{win, F == "M" && T == "I", std::string(from), std::string(to), createPlm, repType, userAppDir};
  const std::int32_t sheets = book.NumSheets();
  for (std::int32_t s = std::max(firstSheet, 2); s <= sheets; ++s) planSheet(cx, book, s, out);
  return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void writeCells(Workbook& book, const std::vector<CellWrite>& cells) {
  for (const auto& c : cells) {
    if (book.Sheet() != c.sheet) book.SetSheet(c.sheet);
    book.SetSelection(c.row, c.col, c.row, c.col);
    if (const auto* number = std::get_if<double>(&c.value)) {
      book.SetNumberRC(c.row, c.col, *number);
      book.SetNumberFormat(c.format);
    } else {
      book.SetTextRC(c.row, c.col, std::get<std::string>(c.value));
    }
  }
}

// The catalogue list of the units without the output lists.
const std::vector<TblInfo>& unitsList(const frmPelmora& win, std::string_view units, std::string_view std,
                                      std::int16_t twrtype) {
  const CatalogueLists& catalogue = win.catalogue();
  if (catalogue.EditionMode() == kCableNetworkEdition)
    return catalogue.List(VB::UCase(units) == "I" ? "TblInfoLstQuarvent_I" : "TblInfoLstQuarvent_M");
  return catalogue.List(BaseTblInfoListName(catalogue.EditionMode(), std, twrtype, units == "I"));
}

// Headings and numbers of one workbook, the grid that shows it on sheet 1 meanwhile.
void convertBook(frmPelmora& win, Workbook& grid, Workbook& book, std::string_view from, std::string_view to,
                 std::string_view userAppDir) {
  const std::int32_t shown = grid.Sheet();
  grid.SetSheet(1);
  ChangeUnitsInWBook(win, book, to, win.prjStandard, win.PrjTowerType);
  ConvDataInWB(win, book, from, to, false, 0, userAppDir);
  grid.SetSheet(shown);
}

}  // namespace

bool ChangeUnits(frmPelmora& win, TableCommandHost& host, std::string_view units) {
  if (units == win.prjUnits) return true;
  const std::string from = VB::UCase(win.prjUnits), to = VB::UCase(units);
  const std::string oldUnits = win.prjUnits;
  std::vector<TblInfo> oldList = win.TblInfoList;
  const std::string userAppDir = host.UserAppDir();
  win.prjUnits = std::string(units);
  GetTblInfoLst(win, win.prjStandard, win.PrjTowerType, units);
  try {
    planWorkbook(win, win.bvGenTbls, from, to, false, 0, userAppDir);
    for (auto& book : win.bvLCTbls) planWorkbook(win, book, from, to, false, 0, userAppDir);
  } catch (const std::exception& e) {
    win.prjUnits = oldUnits;
    win.TblInfoList = std::move(oldList);
    ShowStandardError(win.prompter(), e, "ChangeUnits", CodeUnit::Form, "frmPelmora");
    return false;
  }
  convertBook(win, win.bkGenTbls, win.bvGenTbls, from, to, userAppDir);
  for (std::int32_t lc = 1; lc <= win.PrjNOfLC && static_cast<std::size_t>(lc) <= win.bvLCTbls.size(); ++lc)
    convertBook(win, win.bkLCTbls, win.bvLCTbls[static_cast<std::size_t>(lc - 1)], from, to, userAppDir);
  // The snapshots hold the old units and the old headings.
  ClearUndoBuffers(win);
  host.CheckAllTbls(true, true, true, false);
  SetUpAllFlags(win);
  for (const std::int16_t view : {2, 3})
    if (host.TblViewTag(view) == "1") host.SelectTblView(view);
  return true;
}

void ChangeUnitsInWBook(const frmPelmora& win, Workbook& BookV, std::string_view units,
                        std::string_view std, std::int16_t twrtype) {
  const std::vector<TblInfo> list = unitsList(win, units, std, twrtype);
  const std::int32_t sheets = BookV.NumSheets();
  for (std::int32_t s = 1; s <= sheets; ++s) {
    const std::string name = BookV.SheetName(s);
    const std::int16_t n = General::GetLoadCaseNum(name);
    const std::string title = General::GetTitleFromSheetName(name);
    const std::int16_t k = General::FindTblIndex(title, list, static_cast<std::int16_t>(list.size() - 1), kAnyReport);
    if (k >= 0) RebuildTblHeader(BookV, s, list[static_cast<std::size_t>(k)], n);
  }
}

void RebuildTblHeader(Workbook& book, std::int32_t sheet, const TblInfo& def, std::int32_t loadCase) {
  book.SetSheet(sheet);
  const bool protectedBook = book.EnableProtection();
  if (protectedBook) book.SetEnableProtection(false);
  book.SetSheetName(sheet, General::TblSheetName(def.Title, loadCase, 0));
  const std::int32_t h = book.FixedRows(), c = book.MaxCol();
  if (h > 0 && c > 0) {
    book.SetSelection(1, 1, h, c);
    book.DeleteRows();
    book.SetMaxRow(std::max(book.MaxRow() - h, 1));
  }
  const auto h2 = static_cast<std::int32_t>(def.HeadLines.size());
  const std::int32_t c2 = General::TblSheetLastCol(def);
  book.SetMaxCol(c2);
  if (h2 > 0) {
    book.SetSelection(1, 1, h2, c2);
    book.InsertRows();
  }
  book.SetFixedRows(h2);
  General::WriteTblHeadings(book, sheet, def, def.TblType == 2 ? def.LastHiddenCol + 1 : 1);
  General::FormatTblTitleRows(book, sheet, h2, c2, def.HasAttachCol);
  if (def.TblType != -1 && def.FirstHiddenCol > 0 && def.LastHiddenCol > 0) {
    book.SetColHidden(def.FirstHiddenCol, def.LastHiddenCol, false);
    book.SetColHidden(def.FirstHiddenCol, def.LastHiddenCol, true);
  }
  if (protectedBook) book.SetEnableProtection(true);
}

void ConvDataInWB(const frmPelmora& win, Workbook& BookV, std::string_view FromUnits,
                  std::string_view toUnits, bool CreatePlm, std::int16_t repType,
                  std::string_view userAppDir, std::int32_t firstSheet) {
  writeCells(BookV, planWorkbook(win, BookV, FromUnits, toUnits, CreatePlm, repType, userAppDir, firstSheet));
}
