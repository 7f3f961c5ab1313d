// The guyed mast's sections of a TsTower file: the guy levels with their guys' strength, each guy
// with its database values and positions, the fixed restraints at the base and the torsion
// resistors' head.
#include "tstower_writers.h"

#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace modExportToTsTower {
namespace {

// The guy of a row: its type's first two characters and its diameter in 64ths of an inch.
std::string GuyDesignation(const Workbook& book, std::int32_t sheet, std::int32_t row) {
  const auto inches = static_cast<float>(book.NumberSRC(sheet, row, 4) / 25.4);
  return VB::Trim(VB::Left(book.TextSRC(sheet, row, 3), 2) + " " + CommonFunctions::FormatFraction(inches, 64, false));
}

// The metric guy database counts 25.3807 mm to the inch, so a diameter of whole 64ths (15.875
// for 5/8 in) is found at its size there when it is not found as it stands.
constexpr double kDatabaseMmPerInch = 25.3807;

General::GuyInfo GuyOfRow(const TsTowerSource& src, std::int32_t sheet, std::int32_t row) {
  General::GuyInfo info;
  const std::string type = VB::Trim(src.book.TextSRC(sheet, row, 3));
  const double diameter = src.book.NumberSRC(sheet, row, 4);
  if (General::GetGuyInfo(src.folders, type, static_cast<float>(diameter), "M", info) != 0)
    General::GetGuyInfo(src.folders, type, static_cast<float>(diameter * kDatabaseMmPerInch / 25.4), "M", info);
  return info;
}

}  // namespace

void ExportGuyData(const TsTowerSource& src, TsTowerText& out) {
  if (src.win.PrjTowerType != 1) return;
  out.Line("*GUY DATA");
  Workbook& book = src.book;
  const auto levels = GuyLevels(book);
  const std::int32_t sheet = book.Sheet();
  std::int16_t k = 0;
  for (const auto& level : levels) {
    const std::int32_t r = level.front();
    TsRecord record;
    record.Whole(++k).Single(static_cast<float>(book.NumberSRC(sheet, r, 1)));
    record.Text(GuyDesignation(book, sheet, r), out).Single(GuyOfRow(src, sheet, r).strength);
    record.Single(static_cast<float>(book.NumberSRC(sheet, r, 6))).Whole(static_cast<std::int16_t>(level.size()));
    record.Fixed("100").Fixed("0").Fixed("0").WriteTo(out);
  }
}

void ExportGuyDetailsData(const TsTowerSource& src, TsTowerText& out) {
  if (src.win.PrjTowerType != 1) return;
  out.Line("*GUY DETAILS DATA");
  Workbook& book = src.book;
  const auto levels = GuyLevels(book);
  const std::int32_t sheet = book.Sheet();
  for (const auto& level : levels)
    for (const std::int32_t r : level) {
      const General::GuyInfo guy = GuyOfRow(src, sheet, r);
      const auto cell = [&](std::int32_t c) { return book.NumberSRC(sheet, r, c); };
      TsRecord record;
      record.Text(GuyDesignation(book, sheet, r), out).Double(cell(4)).Single(guy.area).Single(guy.weight);
      record.Single(guy.strength).Double(cell(9)).Single(guy.modulus).Double(cell(6)).Double(cell(2));
      record.Double(cell(7) / 1000).Double(cell(8)).Double(cell(1) - cell(5)).Single(guy.thermal);
      record.Fixed("0").Fixed("0").WriteTo(out);
    }
}

void ExportMastRestraintsData(const TsTowerSource& src, TsTowerText& out) {
  if (src.win.PrjTowerType != 1) return;
  out.Line("*MAST RESTRAINTS AT BASE");
  out.Line("1`1`1`0`0`1");
}

void ExportTorsionResistorData(const TsTowerSource& src, TsTowerText& out) {
  if (src.win.PrjTowerType == 1) out.Line("*TORSION RESISTORS DATA");
}

}  // namespace modExportToTsTower
