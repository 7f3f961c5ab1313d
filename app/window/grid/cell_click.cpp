/*
 * Answers a click on a table grid. BookClick branches on the row: a heading click fetches the
 * column's notes for the footer, while a click on a resistance member column builds a key from the
 * row's two elevations and the member kind, looks up the record and shows it as text. The lookup
 * comes before any metric conversion, because keys are in feet and the conversion only serves the
 * display. The outcome tells the caller what was shown and what the footer needs.
 */
#include "cell_click.h"

#include "force_units.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "vb_rules.h"

#include <exception>

namespace {

constexpr double kKsiToMPa = 6.89475908677537;
constexpr double kSqInToSqMm = 645.16;
constexpr double kInToMm = 25.4;
constexpr double kMToFt = 3.2808;

// Rounding is done in double before narrowing to float: 36 ksi times the MPa factor gives 248.211.
float Converted(double value, double factor) { return static_cast<float>(VB::Round(value * factor, 3)); }

std::string S(float v) { return VB::CStr(v); }

// fu is a variant; when it holds something other than a double, the value reads as 0 instead of
// throwing.
double FuNumber(const clsResistanceValues& rec) {
  const auto* d = std::get_if<double>(&rec.fu());
  return d ? *d : 0.0;
}

}  // namespace

std::string ColumnNotesText(const TblInfo& table, std::int32_t col) {
  // The first note entry for the column wins, since the function returns from inside the loop.
  for (const ColNote& note : table.ColNotes) {
    if (note.CoveredCol != col) continue;
    std::string text = " \r";
    for (std::size_t k = 0; k < note.Lines.size(); ++k) {
      // Only an empty last line is dropped; empty lines further up are kept. The lines "a", "",
      // "b", "" give a blank and CR, then "a", an empty line and "b", each with its CR.
      if (k + 1 == note.Lines.size() && note.Lines[k].empty()) break;
      text += note.Lines[k] + "\r";
    }
    return text;
  }
  return {};
}

// Neighbouring columns share a kind, so a click on column 3 or 4 leads to the same leg record.
// BookClick takes an empty result to mean that the cell has no details to show.
std::string ResistanceMemberKind(std::string_view title, std::int32_t col) {
  if (title == "FACTORED MEMBER RESISTANCES CALCULATED") {
    switch (col) {
      case 3: case 4: return "Leg";
      case 5: case 6: return "Diagonal";
      case 7: case 8: return "Horizontal";
      case 9: case 10: return "Internal Bracing";
      default: return {};
    }
  }
  if (title == "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED" && (col == 3 || col == 5)) return "Leg";
  return {};
}

// In a metric project, elevations of 10 and 20 with the kind "Leg" give "32.808-65.616-Leg". The
// rounding, the separators and the kind's spelling are all part of the key, so changing one of
// them changes what is looked up.
std::string ResistanceKey(const Workbook& grid, std::int32_t row, std::string_view units, std::string_view kind) {
  auto elevation = [&](std::int32_t c) {
    const double v = units == "M" ? grid.NumberRC(row, c) * kMToFt : VB::Val(grid.TextRC(row, c));
    return VB::CStr(VB::Round(v, 3));
  };
  return elevation(1) + "-" + elevation(2) + "-" + std::string(kind);
}

// Fills a new record and leaves the source untouched, so the collection keeps its own units and
// can serve later clicks.
clsResistanceValues convertResValuesToM(const clsResistanceValues& r) {
  clsResistanceValues m;
  m.fy = Converted(r.fy, kKsiToMPa);
  m.fu(VB::Round(FuNumber(r) * kKsiToMPa, 3));
  m.Fy_prm = Converted(r.Fy_prm, kKsiToMPa);
  m.area = Converted(r.area, kSqInToSqMm);
  m.rx = Converted(r.rx, kInToMm);
  m.ry = Converted(r.ry, kInToMm);
  m.rz = Converted(r.rz, kInToMm);
  m.memlength = static_cast<float>(r.memlength * kInToMm);
  // A factor of 1 leaves the ratio as it is and only rounds it to three decimals.
  m.L_over_r = Converted(r.L_over_r, 1);
  // A ratio without unit: the same value, rounded (no division by L/r, which may be 0).
  m.KL_over_r = Converted(r.KL_over_r, 1);
  // Each pair joins a target field to its source value so that one factor serves the whole group.
  // A force left out of this list would not be carried into the metric record.
  for (auto [to, from] : {std::pair{&m.Brc, r.Brc}, {&m.Brt, r.Brt}, {&m.vr, r.vr}, {&m.CR, r.CR}, {&m.tR, r.tR},
                          {&m.Trc, r.Trc}, {&m.mTr, r.mTr}, {&m.mCr, r.mCr}, {&m.Trm, r.Trm}, {&m.BS, r.BS},
                          {&m.T_O, r.T_O}})
    *to = Converted(from, kKNPerKip);
  for (auto [to, from] : {std::pair{&m.Agv, r.Agv}, {&m.Anv, r.Anv}, {&m.Agt, r.Agt}, {&m.Ant, r.Ant}, {&m.Ane, r.Ane}})
    *to = Converted(from, kSqInToSqMm);
  m.lambda = Converted(r.lambda, 1);
  m.formula = r.formula;
  return m;
}

std::string ResistanceDetailsText(const clsResistanceValues& r) {
  const std::string nl = "\r\n";
  std::string t;
  t += "Fu = " + VB::CStr(FuNumber(r)) + nl;
  t += "Fy = " + S(r.fy) + "   " + "Fy' = " + S(r.Fy_prm) + nl;
  t += "Area = " + S(r.area) + nl;
  t += "rx = " + S(r.rx) + "   " + "ry = " + S(r.ry) + "   " + "rz = " + S(r.rz) + nl;
  t += "L= " + S(r.memlength) + nl;
  t += "L/r = " + S(r.L_over_r) + nl;
  t += "kL/r Formula  = " + std::to_string(r.formula) + "   " + "kL/r = " + S(r.KL_over_r) + nl;
  t += std::string(1, static_cast<char>(229)) + " = " + S(r.lambda) + nl;
  t += "Member Resistance" + nl;
  t += "Cr = " + S(r.mCr) + "   " + "Tr = " + S(r.mTr) + nl;
  // A positive Vr decides whether the bearing and shear block is printed; otherwise one blank line
  // takes its place.
  if (r.vr > 0) {
    t += "Bearing and Shear Resistance" + nl;
    t += "Vr = " + S(r.vr) + "  " + "Br = " + S(r.Brt) + nl;
    t += "Agv = " + S(r.Agv) + " " + "Anv = " + S(r.Anv) + " " + "Ant = " + S(r.Ant) + " " + "Ane = " + S(r.Ane) + nl;
    t += "Tr = " + S(r.Trm) + " " + "Block-Shear = " + S(r.BS) + " " + "Tear-Out = " + S(r.T_O) + nl;
    t += "Min(Tr,Block Shear,Tear-Out) = " + S(r.Trc) + nl;
  } else {
    t += nl;
  }
  t += "Governing Resistances" + nl;
  t += "Cr = " + S(r.CR) + "   " + "Tr = " + S(r.tR) + nl;
  return t;
}

ClickOutcome BookClick(frmPelmora& win, TableCommandHost& commands, Workbook& grid, std::int32_t row, std::int32_t col,
                       const clsResistValuesCollect& resistances, frmFooter& footer, bool footerVisible,
                       std::string_view appTitle) {
  ClickOutcome out;
  try {
    const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
    if (row <= grid.FixedRows()) {
      out.heading = true;
      // Cleared before the lookup, so that a sheet without a table entry does not keep the notes
      // of an earlier click.
      footer.Caption.clear();
      const int16_t index = General::FindTblIndex(title, win.TblInfoList,
                                                  static_cast<int16_t>(win.TblInfoList.size()) - 1, -1);
      if (index >= 0) footer.Caption = ColumnNotesText(win.TblInfoList[index], grid.Col());
      // Needs the new caption, so it must follow the lookup.
      out.footer = frmFooter::StepFor(footer.Caption, footerVisible);
      // The selection goes to the first row under the headings: with two fixed rows, that is row
      // 3.
      grid.SetSelection(grid.FixedRows() + 1, col, grid.FixedRows() + 1, col);
    } else if (const std::string kind = ResistanceMemberKind(title, col); !kind.empty()) {
      const std::string key = ResistanceKey(grid, row, win.prjUnits, kind);
      // A key without a record shows nothing, and detailsShown stays false.
      if (const clsResistanceValues* rec = resistances.Find(key)) {
        const clsResistanceValues shown = win.prjUnits == "M" ? convertResValuesToM(*rec) : *rec;
        win.prompter().tell(ResistanceDetailsText(shown), appTitle);
        out.detailsShown = true;
      }
    }
    commands.EnableMenus();
  } catch (const std::exception&) {
    // the click ends silently; what was done stays
  }
  return out;
}
