// The appurtenance sections of a TsTower file: the microwave dishes as antennas, the transmission lines with their
// database sizes, the ladders with their rung and rail shapes, and the discrete appurtenances given
// by projected area as point loads.
#include "tstower_writers.h"

#include "find_tables.h"
#include "member_gatherers.h"
#include "pelmora.h"
#include "shape_classifier.h"
#include "shape_designation.h"
#include "text_helpers.h"
#include "row_marks.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace modExportToTsTower {
namespace {

constexpr std::int16_t kMaxTxLines = 100;
constexpr std::int16_t kMaxLadders = 10;
constexpr std::int16_t kMaxPointLoads = 200;

// The rows of a sheet that are neither empty nor comments, in table order; the sheet is made the
// current one.
std::vector<std::int32_t> ExportedRows(Workbook& book, std::int32_t sheet) {
  book.SetSheet(sheet);
  std::vector<std::int32_t> rows;
  for (std::int32_t r = book.FixedRows() + 1, last = book.MaxRow(); r <= last; ++r) {
    if (EmptyLineBV(book, sheet, r) || mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    rows.push_back(r);
  }
  book.SetSheet(sheet);
  return rows;
}

// Every section has its count line, a project without the table included: the import reads it
// before any record, and the last section would otherwise end the file too early.
void CountLine(std::int16_t count, TsTowerText& out) { out.Line(VB::Str(static_cast<double>(count)) + " "); }

bool ByProjectedArea(const std::string& reference) { return reference.rfind("#PA", 0) == 0; }

struct ProjectedArea {
  float front = 0, side = 0, weight = 0;
};

// The values of an appurtenance without and with ice: the last row of each kind with its id.
// A kind without a row stays 0. The projected-area sheet is left the current one.
std::pair<ProjectedArea, ProjectedArea> AreasOf(Workbook& book, double id) {
  std::pair<ProjectedArea, ProjectedArea> areas;
  const std::int32_t sheet = FindTblInWBook(book, "DISCRETE PROJECTED AREA");
  if (sheet == 0) return areas;
  book.SetSheet(sheet);
  for (std::int32_t r = book.FixedRows() + 1, last = book.MaxRow(); r <= last; ++r) {
    const std::string key = VB::Trim(book.TextSRC(sheet, r, 1));
    if (!VB::IsNumeric(key) || VB::CDbl(key) != id) continue;
    ProjectedArea& area = book.NumberSRC(sheet, r, 7) > 0 ? areas.second : areas.first;
    area.front = static_cast<float>(book.NumberSRC(sheet, r, 5));
    area.side = static_cast<float>(book.NumberSRC(sheet, r, 6));
    // The tables weigh in newtons, the file in kilonewtons.
    area.weight = static_cast<float>(book.NumberSRC(sheet, r, 4) / 1000);
  }
  return areas;
}

// A ladder's rung or rail: its shape name, designations and dimensions in metres. No material, or
// one "MATERIAL TYPES" lacks, is no shape, "(None)" and 0.
struct LadderPart {
  std::string shapeName;
  TsTowerShape designation{"", "(None)", "(None)"};
  float width = 0, height = 0;
};

LadderPart LadderPartOf(Workbook& book, std::int32_t matNum, TsTowerText& out) {
  LadderPart part;
  CommonFunctions::MaterialType type;
  if (matNum <= 0) return part;
  if (CommonFunctions::GetMaterialTypeByNum(book, matNum, type)) {
    out.Warn("Material " + VB::CStr(matNum) + " of a ladder was not found; the ladder part has no shape.");
    return part;
  }
  const std::string name = FileFunctions::CleanString(VB::Left(type.Name, 9), false);
  part.shapeName = VB::UCase(FileFunctions::CleanString(CommonFunctions::GetShapeTypeFromName(name), false));
  GetTsTowerShapeDesignation(part.shapeName, type, false, 3, part.designation);
  if (part.designation.metric.empty()) part.designation.metric = "(None)";
  if (part.designation.imperial.empty()) part.designation.imperial = "(None)";
  part.width = type.HorDim / 1000;
  part.height = type.VertDim / 1000;
  return part;
}

}  // namespace

std::string TsTowerDishCode(const std::string& type) {
  // The format's codes; the program's other kinds keep their own name, which the import knows.
  if (type == "HP") return "HP";
  if (type == "GRID") return "GP";
  if (type == "STD") return "PL";
  return type;
}

float OrientationText(double orientation) {
  auto o = static_cast<float>(std::fabs(orientation) + 90);
  if (o > 360) o -= 360;
  return o;
}

void ExportAntennaData(const TsTowerSource& src, TsTowerText& out) {
  out.Line("*ANTENNA DATA");
  Workbook& book = src.book;
  const std::int32_t sheet = FindTblInWBook(book, "MICROWAVE PARABOLIC ANTENNAS");
  if (sheet == 0) {
    CountLine(0, out);
    return;
  }
  const std::vector<std::int32_t> rows = ExportedRows(book, sheet);
  CountLine(static_cast<std::int16_t>(rows.size()), out);
  for (const std::int32_t r : rows) {
    const auto cell = [&](std::int32_t c) { return book.NumberSRC(sheet, r, c); };
    // The kind and the diameter in feet; fields the import does not read are 0.
    const auto feet = static_cast<float>(cell(4) / 0.3048);
    TsRecord record;
    record.Text(TsTowerDishCode(VB::Trim(book.TextSRC(sheet, r, 1))) + VB::CStr(feet), out).Repeat("0", 4);
    record.Double(cell(3)).Double(cell(5)).Double(cell(6)).Repeat("0", 5).Double(cell(2)).WriteTo(out);
  }
}

void ExportTxLineData(const TsTowerSource& src, TsTowerText& out) {
  out.Line("*TX LINE DATA");
  Workbook& book = src.book;
  const std::int32_t sheet = FindTblInWBook(book, "TRANSMISSION LINES");
  if (sheet == 0) {
    CountLine(0, out);
    return;
  }
  std::vector<std::int32_t> rows = ExportedRows(book, sheet);
  if (rows.size() > static_cast<std::size_t>(kMaxTxLines)) rows.resize(kMaxTxLines);
  CountLine(static_cast<std::int16_t>(rows.size()), out);
  for (const std::int32_t r : rows) {
    const std::string name = VB::Trim(book.TextSRC(sheet, r, 1));
    // The sizes of the catalogue of the project's units, the file's in metres and kilograms per
    // metre; a name the catalogue lacks has none.
    const bool metric = src.win.prjUnits == "M";
    TxLineEntry line;
    if (!General::GetTxLineFromDB(src.folders, VB::Left(name, 13), metric ? "M" : "I", line)) line = TxLineEntry{};
    const double toMetres = metric ? 1.0 / 1000 : 25.4 / 1000, toKilograms = metric ? 1 : 1.488;
    const double spacing = std::fabs(book.NumberSRC(sheet, r, 10)) / 1000;
    TsRecord record;
    record.Fixed("").Text(name, out).Single(OrientationText(book.NumberSRC(sheet, r, 9)));
    record.Double(std::fabs(book.NumberSRC(sheet, r, 5))).Double(std::fabs(book.NumberSRC(sheet, r, 6)));
    record.Double(spacing).Double(spacing).Fixed("0").Whole(static_cast<std::int16_t>(r));
    record.Double(book.NumberSRC(sheet, r, 4)).Fixed("1").Double(book.NumberSRC(sheet, r, 2));
    record.Double(book.NumberSRC(sheet, r, 3)).Fixed("No").Fixed("Yes").Fixed("No").Fixed("False").Fixed("0");
    record.Single(static_cast<float>(line.DH * toMetres)).Single(static_cast<float>(line.DV * toMetres));
    record.Single(static_cast<float>(line.weight * toKilograms)).Fixed("0").Fixed("False").Double(0.6).Fixed("No");
    record.Fixed("0").WriteTo(out);
  }
}

void ExportLadderData(const TsTowerSource& src, TsTowerText& out) {
  out.Line("*LADDER DATA");
  Workbook& book = src.book;
  const std::int32_t sheet = FindTblInWBook(book, "LADDER GEOMETRY");
  if (sheet == 0) {
    CountLine(0, out);
    return;
  }
  const std::vector<std::int32_t> rows = ExportedRows(book, sheet);
  CountLine(static_cast<std::int16_t>(std::min<std::size_t>(rows.size(), kMaxLadders)), out);
  std::int16_t number = 0;
  for (const std::int32_t r : rows) {
    if (++number > kMaxLadders) {
      out.Warn("Due to the limitation in TsTower program only 10 Ladders could be exported");
      break;
    }
    const LadderPart rail = LadderPartOf(book, VB::CLng(book.NumberSRC(sheet, r, 10)), out);
    const LadderPart rung = LadderPartOf(book, VB::CLng(book.NumberSRC(sheet, r, 11)), out);
    book.SetSheet(sheet);
    TsRecord record;
    record.Double(book.NumberSRC(sheet, r, 3) / 1000).Double(book.NumberSRC(sheet, r, 4) / 1000);
    record.Single(OrientationText(book.NumberSRC(sheet, r, 9))).Double(std::fabs(book.NumberSRC(sheet, r, 5)));
    record.Double(std::fabs(book.NumberSRC(sheet, r, 6))).Fixed("0").Fixed("No").Fixed("Yes").Whole(number);
    record.Double(std::fabs(book.NumberSRC(sheet, r, 1))).Double(std::fabs(book.NumberSRC(sheet, r, 2)));
    record.Text(rung.shapeName, out).Text(rail.shapeName, out);
    record.Text(rung.designation.metric, out).Text(rail.designation.metric, out);
    record.Text(rung.designation.imperial, out).Text(rail.designation.imperial, out);
    record.Single(rung.width).Single(rung.height).Fixed("0").Single(rail.width).Single(rail.height).Fixed("0");
    record.Fixed("No").Fixed("0").WriteTo(out);
  }
}

void ExportPointLoadData(const TsTowerSource& src, TsTowerText& out) {
  out.Line("*POINT LOAD DATA");
  Workbook& book = src.book;
  const std::int32_t sheet = FindTblInWBook(book, "DISCRETE APPURTENANCES");
  if (sheet == 0) {
    CountLine(0, out);
    return;
  }
  std::vector<std::int32_t> loads;
  for (const std::int32_t r : ExportedRows(book, sheet)) {
    if (ByProjectedArea(book.TextSRC(sheet, r, 2))) {
      loads.push_back(r);
    } else {
      out.Warn("Due to the limitation in TsTower program only Discrete Appurtenances defined by projected area could "
               "be exported");
    }
  }
  const auto count = static_cast<std::int16_t>(std::min<std::size_t>(loads.size(), kMaxPointLoads));
  CountLine(count, out);
  std::int16_t number = 0;
  for (const std::int32_t r : loads) {
    if (++number > kMaxPointLoads) {
      out.Warn("Due to the limitation in TsTower program only 200 Discrete Appurtenances could be exported");
      break;
    }
    const double id = VB::CInt(VB::CDbl(book.TextSRC(sheet, r, 2).substr(3)));
    const auto [bare, iced] = AreasOf(book, id);
    book.SetSheet(sheet);
    TsRecord record;
    record.Double(book.NumberSRC(sheet, r, 4)).Single(OrientationText(book.NumberSRC(sheet, r, 6)));
    record.Single(bare.front).Single(iced.front).Whole(number).Double(book.NumberSRC(sheet, r, 1)).Fixed("ptLoad");
    record.Single(bare.weight).Single(iced.weight).Fixed("").Fixed("2").Single(bare.side).Single(iced.side);
    record.Double(std::fabs(book.NumberSRC(sheet, r, 5))).Repeat("0", 3);
    record.WriteTo(out);
  }
}

}  // namespace modExportToTsTower
