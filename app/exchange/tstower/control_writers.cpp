// The control sections of a TsTower file: the design code, units and tower kind with the program's
// fixed wind directions and steel, the load factors of the design standard, and the standard's wind
// and ice values from the load cases.
#include "tstower_writers.h"

#include "find_tables.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <array>
#include <utility>

namespace modExportToTsTower {
namespace {

// The design code numbers of a standard; any other code is taken as "G".
std::pair<std::int16_t, std::int16_t> DesignCodes(const std::string& standard) {
  if (standard == "G" || standard == "H") return {44, 0};
  if (standard == "U") return {41, 0};
  if (standard == "C12" || standard == "C18") return {47, 0};
  if (standard == "C") return {42, 43};
  return {44, 0};
}

// The wind and ice of the load cases: the bare values of the last load case before the first
// iced one, and that iced one's.
struct DesignWinds {
  float bareSpeed = 0, barePressure = 0, icedSpeed = 0, ice = 0;
  std::int16_t column6Code = 0, column6Value = 0;
};

// Column 6 of a C12 or C18 wind row: a number is code 1; a text is code 2 with the whole number of
// what follows its first two characters, when that is a number.
void ReadColumn6(const std::string& text, DesignWinds& winds) {
  if (VB::IsNumeric(text)) {
    winds.column6Code = 1;
    winds.column6Value = 0;
    return;
  }
  winds.column6Code = 2;
  const std::string rest = text.size() > 2 ? text.substr(2) : std::string();
  winds.column6Value = !rest.empty() && VB::IsNumeric(rest) ? VB::CInt(VB::CDbl(rest)) : 0;
}

DesignWinds GatherWinds(const TsTowerSource& src) {
  DesignWinds winds;
  const std::string& standard = src.win.prjStandard;
  const bool column6 = standard == "C12" || standard == "C18";
  for (std::int16_t k = 1; k <= src.win.PrjNOfLC && k <= static_cast<std::int16_t>(src.loadCases.size()); ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    if (index < src.win.LCTitles.size() && src.win.LCTitles[index] == "&STATIC&") continue;
    Workbook& book = src.loadCases[index];
    const std::int32_t sheet = FindTblInWBook(book, "LOAD_C" + std::to_string(k) + "*WIND LOADING");
    // A load case without its wind loading gives no wind values.
    if (sheet == 0) continue;
    book.SetSheet(sheet);
    const std::int32_t row = book.FixedRows() + 1;
    const auto speed = static_cast<float>(book.NumberSRC(sheet, row, 2));
    const auto pressure = static_cast<float>(book.NumberSRC(sheet, row, 3));
    const auto ice = static_cast<float>(book.NumberSRC(sheet, row, 4));
    if (column6) ReadColumn6(book.TextSRC(sheet, row, 6), winds);
    if (ice > 0) {
      winds.icedSpeed = speed;
      winds.ice = ice / 1000;
      break;
    }
    winds.bareSpeed = speed;
    winds.barePressure = pressure / 1000;
  }
  return winds;
}

std::int16_t ExposureCode(const std::string& category) {
  if (category == "C") return 3;
  if (category == "D") return 4;
  if (category == "E") return 5;
  return 2;
}

}  // namespace

void ExportDesignStandardData(const TsTowerSource& src, TsTowerText& out) {
  const DesignWinds w = GatherWinds(src);
  const std::string& standard = src.win.prjStandard;
  out.Line("*DESIGN STANDARD DATA");
  TsRecord record;
  if (standard == "G" || standard == "H") {
    record.Single(w.bareSpeed).Single(w.ice).Single(w.icedSpeed).Single(w.bareSpeed);
    record.Whole(ExposureCode(src.win.PrjExpCateg)).Whole(src.win.PrjTopogCateg).Whole(src.win.PrjStructureClass);
    record.Fixed("0").Fixed("1").Repeat("0", 4).Fixed("4").Fixed("1").Repeat("0", 2);
  } else if (standard == "U") {
    record.Single(w.bareSpeed).Single(w.ice).Single(w.icedSpeed).Fixed("1").Double(0.75);
  } else if (standard == "C12" || standard == "C18" || standard == "C") {
    record.Single(w.barePressure).Single(w.ice).Fixed("0").Fixed("1").Repeat("0", 15);
    if (standard != "C") record.Single(w.barePressure).Whole(w.column6Code).Whole(w.column6Value);
    record.Single(w.ice).Fixed("900");
  } else {
    return;
  }
  record.WriteTo(out);
}

void ExportProjectControlData(const TsTowerSource& src, TsTowerText& out) {
  const auto [first, second] = DesignCodes(src.win.prjStandard);
  const std::int16_t units = src.win.prjUnits == "M" ? 11 : 12;
  const std::int16_t type = src.win.PrjTowerType;
  const char* kind = type == 1 ? "GUYED MAST" : type == 2 ? "LATTICE" : "";
  if (type != 1 && type != 2) out.Line("Unknown Tower Type");
  out.Line("*PROJECT CONTROL DATA");
  TsRecord record;
  // Wind from 0 to 330 degrees in steps of 30; steel of 7850 kg/m3, E of 200 GPa, Poisson 0.3.
  record.Whole(first).Whole(second).Whole(units).Fixed(kind).Fixed("0").Fixed("330").Fixed("30").Fixed("12");
  record.Fixed("6").Fixed("1").Fixed("1").Fixed("1").Fixed("0").Fixed("0").Fixed("7850").Fixed("200000000");
  record.Double(0.3).Fixed("0").Fixed("1").Fixed("0");
  if (type != 2) record.Fixed("0").Fixed("10");
  record.Fixed("False").Fixed("0").Fixed("900").WriteTo(out);
}

void ExportUserDefinedData(const TsTowerSource& src, TsTowerText& out) {
  const std::string& standard = src.win.prjStandard;
  out.Line("*USER DEFINED FACTORS");
  if (standard == "U") out.Line("1`1`1`1`1`1`0`0.85`0.85`1`0");
  else if (standard == "C12" || standard == "C18") out.Line("1.25`0.85`1.4`1.45`0.82`1`0`0.85`0.85`1`0");
  else if (standard == "C") out.Line("1.25`0.85`1.5`1.5`0.85`1`0`0.85`0.85`1`0");
  else out.Line("1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0");
}

}  // namespace modExportToTsTower
