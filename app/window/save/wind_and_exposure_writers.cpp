/*
 * Turns the wind and exposure tables of a load case into records of the loading file. Constant
 * column tables, chosen by standard, say which cell feeds which field; put() applies them to one
 * WindRecord, which goes out in a single call. The exposure type found on the way stays in
 * SaveState, and WriteExposureTables reads it to decide whether there is anything to write, so a
 * case's wind record has to be handled before its exposure tables. The formula choices the steps
 * share sit in window arrays indexed by load case, with slot 0 for the static one.
 */
#include "wind_and_exposure_writers.h"

#include "exposure_table_tags.h"
#include "find_tables.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "table_rows.h"
#include "true_azimuth.h"
#include "vb_rules.h"
#include "workbook.h"

#include <array>
#include <optional>
#include <span>

namespace save {

namespace {

// A save counts as a conversion below when the target standard is in this group and the project's
// own is not.
bool inGGroup(std::string_view s) { return s == "G" || s == "H" || s == "C12" || s == "C18" || s == "A1170"; }

// The project's own copy of the record, in the argument order of WriteWindLoading.
struct WindRecord {
  // Everything starts at 0 because no layout fills every field; what a standard has no column for
  // is passed on as 0.
  float wind_azimuth = 0, wind_speed = 0, wind_pressure = 0, ice_thickness = 0, ice_density = 0;
  std::int16_t exp_type = 0, std_type = 0;
  std::int32_t antenna_load = 0;
  float wind_load_factor = 0, dead_load_factor = 0, ice_load_factor = 0, topo_factor = 0, riskf = 0, guyf = 0,
        tempr = 0, conv = 0;
  std::int32_t terrain = 0, Xr = 0;
  float gh = 0;
  std::int16_t ghflag = 0;
};

// The last two members set more than one record field: ExposureText fills exp_type, terrain and
// sometimes Xr, Gust fills gh and ghflag.
enum class Field : std::uint8_t {
  ExpType, StdType, AntennaLoad, WindFactor, DeadFactor, IceFactor, GuyFactor, Convergence, Topo, Risk, Temperature,
  ExposureText,  // a number, or the rough-terrain form "R1" + distance
  Gust,          // the gust factor with the load case's gust-factor option
};

// Columns count from 1. One column may be listed twice to feed two fields, as column 8 is in
// kWindI.
struct ColumnTo {
  std::int16_t col;
  Field field;
};

// Where a standard keeps the values after the first five columns of "WIND LOADING".
struct WindLayout {
  // The spans only point at the constant arrays below, which live as long as the program.
  std::span<const ColumnTo> wind;        // columns 6 on of "WIND LOADING"
  std::span<const ColumnTo> loadFactors; // "LOAD FACTORS"; empty: the standard has no such table
  bool designTempWithoutIce = false;     // the temperature is the design temperature at ice thickness 0
};

// This layout and the next differ only in columns 7 and 8, where standard type and antenna load
// change places. Both take the load factors from the wind row itself, so they need no second
// table.
constexpr ColumnTo kWindUC[] = {{6, Field::ExpType},    {7, Field::StdType},    {8, Field::AntennaLoad},
                                {9, Field::WindFactor}, {10, Field::DeadFactor}, {11, Field::IceFactor}};
constexpr ColumnTo kWindA[] = {{6, Field::ExpType},    {7, Field::AntennaLoad}, {8, Field::StdType},
                               {9, Field::WindFactor}, {10, Field::DeadFactor}, {11, Field::IceFactor}};
constexpr ColumnTo kWindI[] = {
    {6, Field::Temperature}, {7, Field::Risk}, {8, Field::ExpType}, {8, Field::StdType}, {9, Field::Topo}};
constexpr ColumnTo kWindG[] = {{6, Field::ExpType}, {7, Field::Temperature}};
constexpr ColumnTo kWindC12[] = {{6, Field::ExposureText}, {7, Field::Temperature}};
constexpr ColumnTo kFactors[] = {{1, Field::WindFactor}, {2, Field::DeadFactor}, {3, Field::IceFactor},
                                 {4, Field::GuyFactor},  {5, Field::AntennaLoad}, {6, Field::Convergence},
                                 {7, Field::Gust}};
// Differs from kFactors in column 7 alone: it holds the standard type, so gh and ghflag stay 0.
constexpr ColumnTo kFactorsA1170[] = {{1, Field::WindFactor}, {2, Field::DeadFactor}, {3, Field::IceFactor},
                                      {4, Field::GuyFactor},  {5, Field::AntennaLoad}, {6, Field::Convergence},
                                      {7, Field::StdType}};

// A U pole has to be caught before the fallback, since its standard is "U" as well and it would
// otherwise get the layout without load factors. A standard that no test names also ends at the
// fallback.
const WindLayout& windLayoutOf(const frmPelmora& win) {
  static const WindLayout kUC{kWindUC, {}, true}, kA{kWindA, {}}, kI{kWindI, kFactors}, kG{kWindG, kFactors},
      kA1170{kWindG, kFactorsA1170}, kC12{kWindC12, kFactors};
  const std::string& s = win.prjStandard;
  if (s == "A") return kA;
  if (s == "I") return kI;
  if (IsUPole(win) || s == "G" || s == "H") return kG;
  if (s == "A1170") return kA1170;
  if (s == "C12" || s == "C18") return kC12;
  return kUC;
}

void put(WindRecord& r, const ColumnTo& to, const RowCells& c, const frmPelmora& win, std::int32_t n) {
  switch (to.field) {
    case Field::ExpType: r.exp_type = c.Whole16(to.col); break;
    case Field::StdType: r.std_type = c.Whole16(to.col); break;
    case Field::AntennaLoad: r.antenna_load = c.Whole(to.col); break;
    case Field::WindFactor: r.wind_load_factor = c.Number(to.col); break;
    case Field::DeadFactor: r.dead_load_factor = c.Number(to.col); break;
    case Field::IceFactor: r.ice_load_factor = c.Number(to.col); break;
    case Field::GuyFactor: r.guyf = c.Number(to.col); break;
    case Field::Convergence: r.conv = c.Number(to.col); break;
    case Field::Topo: r.topo_factor = c.Number(to.col); break;
    case Field::Risk: r.riskf = c.Number(to.col); break;
    case Field::Temperature: r.tempr = c.Number(to.col); break;
    case Field::ExposureText: {
      const std::string t = c.Text(to.col);
      // A cell "3" gives exp_type 3 and terrain 1; "R1250" gives exp_type 1, terrain 2 and Xr 250.
      if (VB::IsNumeric(t)) {
        r.exp_type = VB::CInt(VB::CDbl(t));
        r.terrain = 1;
      } else {
        // "R1" and the distance: only what follows the first two characters is read.
        r.exp_type = 1;
        r.terrain = 2;
        // substr(2) throws on text shorter than two characters, so the size test must come first.
        // Without a numeric distance Xr stays 0.
        if (t.size() > 2 && VB::IsNumeric(t.substr(2))) r.Xr = VB::CLng(VB::CDbl(t.substr(2)));
      }
      break;
    }
    case Field::Gust: {
      r.gh = c.Number(to.col);
      const auto i = static_cast<std::size_t>(n - 1);
      // The option list counts from 0 and may be shorter than the number of load cases; a case
      // beyond its end gets option 0.
      r.ghflag = i < win.LCGustOption.size() ? win.LCGustOption[i] : 0;
      break;
    }
  }
}

// Returns a reference so that callers can store through it. Slots run from 0 to kMaxLoadCaseSlot
// inclusive; anything else raises error 9, subscript out of range.
std::int16_t& slot(std::array<std::int16_t, kMaxLoadCaseSlot + 1>& a, std::int32_t n) {
  if (n < 0 || n > kMaxLoadCaseSlot) throw VB::Error(9);
  return a[static_cast<std::size_t>(n)];
}

// ---- exposure tables ----

// Where a standard keeps its exposure factors; no first title: the wind table of the formula.
struct ExposureLayout {
  const char* first;
  const char* second;
  std::int16_t threshold;   // the smallest exposure type whose tables are written
  std::int16_t staticCode;  // the static exposure type when only the first table holds data
};

constexpr const char* kIceTable = "EXPOSURE FACTORS ICE (Kiz)";

std::optional<ExposureLayout> exposureLayoutOf(const frmPelmora& win) {
  const std::string& s = win.prjStandard;
  // Tested before the plain "U" line, which would match a pole too.
  if (IsUPole(win)) return ExposureLayout{nullptr, kIceTable, 4, 0};
  // For the static case, data in the Type=4 table gives exposure type 4, even when the other table
  // is filled; data in the Type=7 table alone gives 7.
  if (s == "U") return ExposureLayout{"EXPOSURE FACTORS(Type=7)", "EXPOSURE FACTORS(Type=4)", 4, 7};
  if (s == "C" || s == "A") return ExposureLayout{"EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=3)", 3, 4};
  if (s == "I") return ExposureLayout{"EXPOSURE FACTORS(Type=4)", "EXPOSURE FACTORS(Type=6)", 6, 4};
  if (inGGroup(s)) return ExposureLayout{nullptr, kIceTable, 3, 0};
  return std::nullopt;
}

std::string firstTable(const ExposureLayout& layout, std::int16_t formula) {
  return layout.first ? std::string(layout.first) : WindExposureTable(formula);
}

// The number of columns a first-table row passes; the rest of the eleven are 0.
std::int16_t firstTableColumns(const frmPelmora& win, std::int16_t formula) {
  // Tested before the formula, so this standard passes six columns whatever formula is stored.
  if (win.prjStandard == "A") return 6;
  switch (formula) {
    case 0: return 11;
    case 1: return 5;
    case 3: return 4;
    default: return 8;
  }
}

// A missing sheet and an empty one count alike; EmptyTbl is asked only about a sheet that was
// found.
bool holdsData(Workbook& book, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  return sheet > 0 && !EmptyTbl(book, sheet);
}

}  // namespace

bool IsUPole(const frmPelmora& win) { return win.prjStandard == "U" && win.PrjTowerType == 3; }

std::string WindExposureTable(std::int16_t formula) {
  switch (formula) {
    case 0: return "EXPOSURE FACTORS WIND (Qh FORMULA)";
    case 1: return "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
    case 3: return "EXPOSURE FACTORS WIND (DIRECT)";
    default: return "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)";
  }
}

// Collects the record from the first data row of one or two sheets, settles the case's formula
// choices, and only then runs the row loop that writes it.
void WriteWindLoadingRec(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book) {
  frmPelmora& win = run.win;
  const WindLayout& layout = windLayoutOf(win);
  const std::string windName = LoadCaseSheet(n, "WIND LOADING");
  const std::int32_t windSheet = FindTblInWBook(book, windName);
  if (windSheet <= 0) {
    run.Step();
    return;
  }
  // FixedRows() takes no sheet argument, so the sheet is selected before it is asked.
  book.SetSheet(windSheet);
  const RowCells wind(run, book, windSheet, book.FixedRows() + 1, 1);
  WindRecord rec{.wind_azimuth = wind.Number(1), .wind_speed = wind.Number(2), .wind_pressure = wind.Number(3),
                 .ice_thickness = wind.Number(4), .ice_density = wind.Number(5)};
  for (const ColumnTo& to : layout.wind) put(rec, to, wind, win, n);
  // These standards have no temperature column: ice thickness 0 gives the project's design
  // temperature, any other thickness gives 0.
  if (layout.designTempWithoutIce) rec.tempr = wind.Value(4) == 0 ? win.PrjDesignTemp : 0.0f;

  // Both names move to the load factors together, so the closing loop runs on the last table
  // looked for.
  std::string title = "WIND LOADING", testName = windName;
  if (!layout.loadFactors.empty()) {
    title = "LOAD FACTORS";
    testName = LoadCaseSheet(n, title);
    if (const std::int32_t sheet = FindTblInWBook(book, testName); sheet > 0) {
      book.SetSheet(sheet);
      const RowCells factors(run, book, sheet, book.FixedRows() + 1, 1);
      for (const ColumnTo& to : layout.loadFactors) put(rec, to, factors, win, n);
    }
  }
  state.exposureType = rec.exp_type;

  if (IsUPole(win) || (inGGroup(win.ConvTargetStd) && !inGGroup(win.prjStandard))) {
    // A U pole with exposure type 4 stores formula 3 and value 2; with type 7 it stores 0 and 0.
    // WriteExposureTables later picks its first table and column count from the stored formula.
    const bool direct = (win.prjStandard == "U" && rec.exp_type == 4) || rec.exp_type == 3;
    slot(win.LCExpFormulaType, n) = direct ? 3 : 0;
    slot(win.LCExpValue, n) = direct ? 2 : 0;
  }
  // Read only after the forcing above, so the record carries the same choices the window keeps.
  const std::int16_t value = slot(win.LCExpValue, n), formula = slot(win.LCExpFormulaType, n);

  LoopOptions options = LoadCaseTableLoop();
  // A load case has one wind record, however many rows the table holds.
  options.firstRowOnly = true;
  options.progress = Progress::PerTable;
  // The wind record has no comment field: a comment would be a record no reader takes back.
  options.comments = false;
  // The lambda ignores the cells it is handed, because rec was already filled from both sheets.
  RunRowLoop(run, book, testName, title, options, [&](const RowCells&) {
    return WriteWindLoading(AdjusttoPelmoraAzim(win, rec.wind_azimuth, run.WriteComm), rec.wind_speed,
                            rec.wind_pressure, rec.ice_thickness, rec.ice_density, rec.exp_type, rec.std_type,
                            rec.antenna_load, rec.wind_load_factor, rec.dead_load_factor, rec.ice_load_factor,
                            rec.topo_factor, rec.riskf, rec.guyf, rec.tempr, rec.conv, rec.terrain, rec.Xr, value,
                            formula, rec.gh, rec.ghflag);
  });
}

void WriteStaticWindLoading(const SaveRun& run, SaveState& state, Workbook& book) {
  frmPelmora& win = run.win;
  if (const auto layout = exposureLayoutOf(win)) {
    if (!layout->first) {
      // The titles are used without LoadCaseSheet, which makes these the project-wide tables; data
      // in either one is enough.
      if (holdsData(book, kIceTable) || holdsData(book, WindExposureTable(win.LCExpFormulaType[0])))
        state.exposureType = 3;
    } else if (holdsData(book, layout->second)) {
      state.exposureType = layout->threshold;
    } else if (holdsData(book, layout->first)) {
      state.exposureType = layout->staticCode;
    }
  }
  // A record of constants; nothing of it is tested.
  WriteWindLoading(0, 0, 0, 0, 0, state.exposureType, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, win.LCExpValue[0],
                   win.LCExpFormulaType[0], 0, 0);
}

void WriteExposureTables(const SaveRun& run, const SaveState& state, std::int32_t n, Workbook& book, bool isStatic) {
  frmPelmora& win = run.win;
  const auto layout = exposureLayoutOf(win);
  // With standard "C" the threshold is 3: type 2 writes nothing, types 3 and 4 go on.
  if (!layout || state.exposureType < layout->threshold) return;
  // Only the formula switches to slot 0 for the static case; the sheet names below still use n.
  const std::int16_t formula = slot(win.LCExpFormulaType, isStatic ? 0 : n);
  const std::int16_t count = firstTableColumns(win, formula);
  const std::string first = firstTable(*layout, formula);
  // Written under a standard of the G group from another group: the second table becomes the
  // direct table of the new project.
  const bool conversion = inGGroup(win.ConvTargetStd) && !inGGroup(win.prjStandard);
  const bool gLayout = inGGroup(win.prjStandard);
  // Outside the G group both tables land in one chain of the file: each row's comment names its
  // table, so that opening the project puts the row back where it was.
  const auto options = [shared = !conversion && !gLayout](ExposureTags::Table table) {
    LoopOptions o = LoadCaseTableLoop();
    // The table is captured by value because the stored function outlives this call.
    if (shared) o.commentText = [table](std::string_view text) { return ExposureTags::Tagged(text, table); };
    return o;
  };
  RunRowLoop(run, book, LoadCaseSheet(n, first), first, options(ExposureTags::Table::First), [count](const RowCells& c) {
    std::array<float, 11> v{};
    // Cells past count are not read: formula 1 passes five values and leaves six zeros.
    for (std::int16_t k = 0; k < count; ++k) v[static_cast<std::size_t>(k)] = c.Number(static_cast<std::int16_t>(k + 1));
    return WriteExposureFactor(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]);
  });
  RunRowLoop(run, book, LoadCaseSheet(n, layout->second), layout->second, options(ExposureTags::Table::Second),
             [conversion, gLayout](const RowCells& c) {
               // Columns 3 and 4 travel differently in each branch: a conversion writes them as a
               // first-table row with seven zeros behind, the G group puts them in arguments 5 and
               // 6, the others in 3 and 4.
               if (conversion) return WriteExposureFactor(c.Number(1), c.Number(2), c.Number(3), c.Number(4), 0, 0, 0, 0, 0, 0, 0);
               if (gLayout) return WriteExposureFactorG(c.Number(1), c.Number(2), 0, 0, c.Number(3), c.Number(4));
               return WriteExposureFactorG(c.Number(1), c.Number(2), c.Number(3), c.Number(4), 0, 0);
             });
}

}  // namespace save
