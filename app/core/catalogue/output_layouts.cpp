#include "output_layouts.h"

#include "column_notes.h"
#include "error_report.h"
#include "fortran_format.h"
#include "input_table.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

enum class Rule {
  Plain,
  PoleOnly,               // the layout applies only to the pole output
  VariantsFromKinds,      // variants 1 and 2 from the header's kinds, variant 2 opening with text
  VariantsFromKindsLegs,  // the same, and a fixed factor for the ninth real column
  FourLegFormat,          // the FORMAT gets a sixth column when the title ends in " 4LEG"
};

// One row of a layout table. Kinds and variants are written one letter per column: T text, N
// number. Null or 0 keeps what the header entry gave.
struct Layout {
  std::array<const char*, 4> titles;
  int16_t numCols;
  const char* format;
  const char* kinds;
  std::array<const char*, 4> variants;
  Rule rule = Rule::Plain;
  const char* poleKinds = nullptr;  // replaces kinds in the pole output
};

// Layouts of the pole, guyed-mast and cable-network outputs, in the order of comparison.
const std::vector<Layout>& outputLayouts() {
  static const std::vector<Layout> table = {
      {{"ANTENNA ROTATIONS"}, 7, nullptr, "NNTNNNN", {}, Rule::PoleOnly},
      {{"INTERNAL MAST FORCES CALCULATED", "POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
        "POLE FORCES CALCULATED(w.r.t. wind direction)"},
       7, "(f9.1,f10.2,f12.2,f12.2,f12.2,f12.2,f12.2)", nullptr,
       {"NTTTTTT", "TNNNNNN", "NNNNNNN", "TNNNNNN"}},
      {{"LEG  LOADS", "FACE SHEARS"}, 8, "(f8.2,f8.1,f7.1,f8.1,f8.1,f8.1,f8.1,f8.1)", nullptr,
       {"NTTTTTTT", "TNNNNNNN"}},
      {{"GUY FORCES AT ANCHOR"}, 8, "(f7.1,f6.1,f6.1,f9.2,f9.2,f9.2,f8.2,f8.2)", nullptr,
       {"NNNNNNNN", "TNNNNNNN"}},
      {{"GUY FORCES AT MAST"}, 9, "(f7.1,f6.1,f9.2,f9.2,f9.2,f8.2,f8.2,f8.2,f10.2)", nullptr,
       {"NNNNNNNNN", "TNNNNNNNN"}},
      {{"ANCHOR LOADS"}, 11, "(f7.1,f8.2,f8.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2,f7.2)", nullptr,
       {"NNNNNNNNNNT", "TTNNNNNNNNT", "TTTTNNNNNNN"}},
      {{"MAXIMUM MAST DEFORMATIONS CALCULATED",
        "MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)"},
       17, nullptr, "NNTNTNTNTNTNTNTNT", {}},
      {{"MAXIMUM POLE DEFORMATIONS CALCULATED(w.r.t. wind direction)"}, 13, nullptr, "NNTNTNTNTNTNT", {}},
      {{"MAXIMUM ANTENNA ROTATIONS"}, 11, nullptr, "NNNNTNTNTNT", {}, Rule::Plain, "NNTNTNTNTNT"},
      {{"MAXIMUM INTERNAL MAST FORCES", "MAXIMUM POLE FORCES CALCULATED(w.r.t. NORTH-EAST-DOWN coordinates)",
        "MAXIMUM POLE FORCES CALCULATED(w.r.t. wind direction)"},
       13, "(f9.1,f8.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2)", "NNTNTNTNTNTNT",
       {"NTTTTTTTTTTTT", "TNTNTNTNTNTNT", "NNTNTNTNTNTNT", "TNTNTNTNTNTNT"}},
      {{"MAXIMUM GUY FORCES AT MAST"}, 16,
       "(f7.1,f7.1,f8.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2)", "NNNTNTNTNTNTNTNT",
       {"NNNTNTNTNTNTNTNT", "TNNTNTNTNTNTNTNT"}},
      {{"MAXIMUM GUY FORCES AT ANCHOR"}, 13, "(f7.1,f7.1,f7.1,f8.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2)",
       "NNNNTNTNTNTNT", {"NNNNTNTNTNTNT", "TNNNTNTNTNTNT"}},
      {{"MAXIMUM ANCHOR LOADS"}, 17,
       "(f6.1,f8.2,f8.2,f7.2,a2,f6.2,a2,f6.2,a2,f6.2,a2,f6.2,a2,f6.2,a2,f6.2,a2)", "NNNNTNTNTNTNTNTNT",
       {"NNNNTNTNTNTNTNTTT", "TTNNTNTNTNTNTNTTT", "TTTNTNTNTNTNTNTNT"}},
      {{"MAXIMUM LEG LOADS AND FACE SHEARS"}, 17,
       "(f7.2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2,f7.2,a2)", "NNTNTNTNTNTNTNTNT",
       {"NTTTTTTTTTTTTTTTT", "TNTNTNTNTNTNTNTNT"}},
      {{"FORCE/RESISTANCE RATIO"}, 10, "(f7.2,f8.2,f8.2,f8.2,f8.2,f8.2,f8.2,f8.2,f8.2,f8.2)", "NNNNNNNNNN",
       {"NTTTTTTTTT", "TNNNNNNNNN"}},
      {{"SHELL STRESSES", "SHELL STRESS RATIOS"}, 9, "(f7.2,2f10.2,f10.2,f6.1,f10.2,f10.2,F10.2,f6.1)",
       "NNNNNNNNN", {"NTTTTTTTT", "TNNNNNNNN"}},
      {{"FLANGE STRESSES"}, 6, "(f10.2,f10.2,f7.2,f8.2,2f11.2)", "NNNNNN", {"NTTTTT", "TNNNNN"}},
      {{"MAXIMUM FLANGE STRESSES"}, 10, "(f10.2,f10.2,a2,f8.2,f10.2,a2,f12.2,a2,f12.2,a2)", "NNTNNTNTNT",
       {"NTTTTTTTTT", "TNTNNTNTNT"}},
      {{"FLANGE WELD STRESSES"}, 8, "(f9.2,f12.2,f9.1,4f10.2,f9.2)", "NNNNNNNN", {"NTTTTTTT", "TNNNNNNN"}},
      {{"MAXIMUM FLANGE WELD STRESSES"}, 14, "(f9.2,f12.2,a2,f7.1,f10.2,a2,f8.2,a2,f8.2,a2,f8.2,a2,f7.2,a2)",
       "NNTNNTNTNTNTNT", {"NTTTTTTTTTTTTT", "TNTNNTNTNTNTNT"}},
      {{"MAXIMUM FLANGE BOLT FORCES"}, 12, nullptr, "NNTNNTNTNTNT", {}},
      {{"MAX EXTREME FIBRE STRESSES IN LAP SPLICE"}, 10, nullptr, "NNTNNTNNTN", {}},
      {{"MAXIMUM SHELL STRESSES", "MAXIMUM SHELL STRESS RATIOS"}, 15,
       "(f7.2,f8.2,a2,f8.2,a2,f8.2,a2,f6.1,f8.2,a2,f8.2,a2,F8.2,a2,f6.1)", "NNTNTNTNNTNTNTN",
       {"NTTTTTTTTTTTTTT", "TNTNTNTNNTNTNTN"}},
      // Both FORMATs come without their enclosing parentheses.
      {{"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. wind direction)"}, 12,
       "f9.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2", "NTNTNTNTNTNT", {}},
      {{"MAXIMUM LOADS ONTO FOUNDATION(w.r.t. NORTH-EAST-DOWN coordinates)"}, 12,
       "f12.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2,f10.2,a2", "NTNTNTNTNTNT", {}},
      {{"MAXIMUM EFFECTS IN OUTRIGGER MEMBERS"}, 5, "(a12,f11.2,a2,f11.2,a2)", "TNTNT", {}},
      {{"MAXIMUM EFFECTS IN CONNECTION ON LEGS", "MAXIMUM EFFECTS IN CONNECTION ON FACES"}, 11,
       "(f9.2,f11.2,a2,f11.2,a2,f11.2,a2,f11.2,a2,f11.2,a2)", "NNTNTNTNTNT", {}},
      {{"EFFECTS IN CONNECTION ON LEGS"}, 0, nullptr, nullptr, {}, Rule::VariantsFromKindsLegs},
      {{"EFFECTS IN CONNECTION ON FACES"}, 0, nullptr, nullptr, {}, Rule::VariantsFromKinds},
      {{"MAXIMUM EFFECTS IN MAST LEGS", "MAXIMUM EFFECTS IN MAST DIAGONALS"}, 6,
       "(f10.2,f10.2,f16.2,a2,f16.2,a2)", "NNNTNT", {"TNTTTT", "NTNTNT"}},
      {{"MAXIMUM EFFECTS IN MAST HORIZONTALS"}, 6, "(f10.2,f10.2,f16.2,a2,f16.2,a2)", "NNNTNT", {}},
      {{"EFFECTS IN MAST LEGS", "EFFECTS IN MAST DIAGONALS"}, 5, "(f10.2,f10.2,f10.2,f10.2,f10.2)", nullptr,
       {"TNTTT", "NTNNN"}},
      {{"POLE GEOMETRY", "POLE_GEOMETRY"}, 10, "(f7.1,a8,1x,i4,f8.2,f8.3,f7.1,f7.1,a8,f7.2,f7.2)", nullptr,
       {"NTTTTTTTTT", "TTTNNNNTTT", "TTNTTTTTNN"}},
  };
  return table;
}

// Layouts of the self-supporting mast outputs, in the order of comparison.
constexpr const char* kForcesFormat = "(f10.2,f10.1,f10.2,f10.2,f10.2)";
constexpr const char* kForcesFormat4Leg = "(f10.2,f10.1,f10.2,f10.2,f10.2,f10.2)";

const std::vector<Layout>& mastLayouts() {
  static const std::vector<Layout> table = {
      {{"ANTENNA ROTATIONS"}, 7, nullptr, "NNTNNNN", {}},
      {{"FORCES IN MAST LEGS", "FORCES IN MAST LEGS 4LEG"}, 0, kForcesFormat, "NNNNNN",
       {"TNTTTT", "NTNNNN"}, Rule::FourLegFormat},
      {{"FORCES IN MAST DIAGONALS", "FORCES IN MAST DIAGONALS 4LEG"}, 0, kForcesFormat, "NNNNNN",
       {"TNTTTT", "NTNNNN", "TTNNNN"}, Rule::FourLegFormat},
      {{"FORCES IN MAST HORIZONTALS", "FORCES IN MAST HORIZONTALS 4LEG"}, 0, kForcesFormat, "NNNNNN",
       {"NNNNNN", "TTTTTT", "TTNNNN"}, Rule::FourLegFormat},
      {{"FORCES IN HORIZONTAL BRACING", "FORCES IN HORIZONTAL BRACING 4LEG"}, 0, kForcesFormat, "NNNNNN",
       {"NNNNNN", "TTTTTT", "NTNNTT"}, Rule::FourLegFormat},
      {{"TOTAL LOADS ON FOUNDATION"}, 0, "(4F8.1,3F12.1,f8.1)", nullptr, {}},
      {{"MAXIMUM MAST DISPLACEMENTS"}, 13,
       "(F10.1,2X,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1)",
       "NNTNTNTNTNTNT", {}},
      {{"MAXIMUM ANTENNA AND REFLECTOR ROTATIONS"}, 11,
       "(F7.1,F7.1,2x,18a1,4x,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1,F8.3,1x,2a1)", "NNTNTNTNTNT", {}},
      {{"MAXIMUM TENSION IN MAST MEMBERS", "MAXIMUM COMPRESSION IN MAST MEMBERS"}, 9,
       "(f10.1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1)", "NNTNTNTNT",
       {"NTTTTNTNT", "TNTNTTTTT"}},
      {{"MAXIMUM INDIVIDUAL FOUNDATION LOADS"}, 10,
       "(f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1,f10.2,1x,2a1)", "NTNTNTNTNT", {}},
      {{"MAXIMUM TOTAL LOADS ON FOUNDATION"}, 16,
       "(f8.1,1x,2a1,f5.1,1x,2a1,f5.1,1x,2a1,f5.1,1x,2a1,f9.1,1x,2a1,f9.1,1x,2a1,f9.1,1x,2a1,f5.1,1x,2a1)",
       "NTNTNTNTNTNTNTNT", {}},
      {{"FORCE/RESISTANCE RATIO IN LEGS", "FORCE/RESISTANCE RATIO IN DIAGONALS",
        "FORCE/RESISTANCE RATIO IN HORIZONTALS", "FORCE/RESISTANCE RATIO IN INTERNAL BRACING"},
       7, "(f7.2,f8.2,f8.2,f8.2,f8.2,f8.2,f8.2)", "NNNNNNN", {"NTTTTTT", "TNNNNNN", "TTTTTTT", "NNNNNNN"}},
  };
  return table;
}

constexpr double kLegConnectionFactor = 0.2248;
constexpr size_t kLegConnectionFactors = 9;

int16_t kindOf(char letter) { return letter == 'T' ? kTextCol : kRealCol; }

std::vector<int16_t> kindsOf(std::string_view letters, size_t size) {
  std::vector<int16_t> kinds(std::max(size, letters.size()), 0);
  for (size_t c = 0; c < letters.size(); ++c) kinds[c] = kindOf(letters[c]);
  return kinds;
}

const Layout* findLayout(const std::vector<Layout>& table, std::string_view title) {
  for (const Layout& layout : table)
    for (const char* t : layout.titles)
      if (t && title == t) return &layout;
  return nullptr;
}

// ColMap rows 1 and 2 from the header's kinds, row 2 opening with a text cell.
void variantsFromKinds(TblInfo& info) {
  const auto n = static_cast<size_t>(std::max<int16_t>(info.NumCols, 0));
  if (info.ColKinds.size() < n) throw VB::Error(9);
  info.ColMap.assign(3, std::vector<int16_t>(n + 1, 0));
  for (size_t c = 1; c <= n; ++c) info.ColMap[1][c] = info.ColMap[2][c] = info.ColKinds[c - 1];
  info.ColMap.at(2).at(1) = kTextCol;
}

// spareKind: the output layouts keep one trailing kind entry of 0 beyond the last column.
void applyLayout(const Layout& layout, TblInfo& info, bool poleVariant, bool spareKind) {
  if (layout.rule == Rule::PoleOnly && !poleVariant) return;
  if (layout.numCols > 0) info.NumCols = layout.numCols;
  if (layout.format) {
    const bool fourLeg = layout.rule == Rule::FourLegFormat && info.Title.ends_with(" 4LEG");
    info.Format = fourLeg ? kForcesFormat4Leg : layout.format;
  }
  const char* kinds = poleVariant && layout.poleKinds ? layout.poleKinds : layout.kinds;
  if (kinds) {
    const std::string_view letters = kinds;
    info.ColKinds = kindsOf(letters, spareKind ? static_cast<size_t>(info.NumCols) + 1 : letters.size());
  }
  if (layout.variants[0]) {
    const size_t n = std::string_view(layout.variants[0]).size();
    info.ColMap.assign(1, std::vector<int16_t>(n + 1, 0));
    for (const char* v : layout.variants) {
      if (!v) break;
      std::vector<int16_t> row = kindsOf(v, n);
      row.insert(row.begin(), 0);
      info.ColMap.push_back(std::move(row));
    }
  }
  if (layout.rule == Rule::VariantsFromKindsLegs) {
    info.ConvFactors.resize(kLegConnectionFactors);
    info.ConvFactors.back() = kLegConnectionFactor;
  }
  if (layout.rule == Rule::VariantsFromKinds || layout.rule == Rule::VariantsFromKindsLegs)
    variantsFromKinds(info);
}

// The FORMAT and the heading-line notes of a finished layout.
void finish(TblInfo& info) {
  General::ParseFortranFormat(info.Format, info.ColWidths, info.ColFormats);
  General::BuildColNotes(info);
}

}  // namespace

namespace General {

void DefineOutputTbl(const HeaderFile& file, std::string_view title, int32_t tblNum,
                     int16_t firstCalcCol, TblInfo& info, bool hasAttachCol, bool perLoadCase,
                     bool perTRLevel, bool poleVariant) {
  try {
    if (!SetTblIdentity(info, title, tblNum, firstCalcCol, hasAttachCol, perLoadCase, 1)) return;
    info.PerTRLevel = perTRLevel;
    ReadOutputHedEntry(info, file);
    if (const Layout* layout = findLayout(outputLayouts(), info.Title))
      applyLayout(*layout, info, poleVariant, true);
    finish(info);
  } catch (const std::exception&) {
    // The record keeps what was set; the builder goes on with its next table.
  }
}

void GetMASTTblInfoFromHedFile(Prompter& prompter, const HeaderFile& file, std::string_view title,
                               int32_t tblNum, int16_t firstCalcCol, TblInfo& info,
                               bool hasAttachCol, bool perLoadCase) {
  try {
    if (!SetTblIdentity(info, title, tblNum, firstCalcCol, hasAttachCol, perLoadCase, 2))
      throw VB::Error(6);
    ReadInfoFromMASTHeader(prompter, info, file);
    if (const Layout* layout = findLayout(mastLayouts(), info.Title)) applyLayout(*layout, info, false, false);
    finish(info);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "GetMASTTblInfoFromHedFile", CodeUnit::Module, "General");
  }
}

}  // namespace General
