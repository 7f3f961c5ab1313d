/*
 * Turns the wind, load factor and exposure records of one load case into rows of its workbook
 * tables, and the exposure factors of the analysis output into a report workbook. Each table is
 * described by a column map from record offsets to cells; where a cell needs a default or a choice
 * between fields, a row hook sets it. ReadWindLoadTbl must run before ReadExposureFacTbl: it
 * stores the formula in the window's slot for the load case and hands back the exposure type, and
 * both decide the title and columns used there. The design standard and tower type pick the layout
 * throughout.
 */
#include "wind_and_exposure_readers.h"

#include "exposure_table_tags.h"
#include "load_case_rows.h"
#include "load_plm_file.h"
#include "output_readers.h"
#include "pelmora.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace loader {

// ReadExposureFacTbl chooses its column count from the same numbers (11 for 0, 5 for 1, 4 for 3,
// otherwise 8), so a formula added here needs its columns there too.
std::string WindExposureTitle(std::int16_t formula) {
  switch (formula) {
    case 0: return "EXPOSURE FACTORS WIND (Qh FORMULA)";
    case 1: return "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
    case 3: return "EXPOSURE FACTORS WIND (DIRECT)";
    default: return "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)";
  }
}

}  // namespace loader

namespace {

using namespace g_structures;
using namespace loader;

using W = WindLoading;

// Serves C12 and C18, whose cells 6 and 7 have no plain column: exposureTextAndTemperature builds
// them.
constexpr Column kWindAzimuthToIceDensity[] = {
    Real(1, offsetof(W, wind_azimuth)), Real(2, offsetof(W, wind_speed)), Real(3, offsetof(W, wind_pressure)),
    Real(4, offsetof(W, ice_radius)),   Real(5, offsetof(W, ice_density)),
};

// A macro because a constexpr array cannot be spliced into another array's initializer; it lists
// the same five columns as kWindAzimuthToIceDensity, and the two must stay alike.
#define WIND_1_TO_5                                                                                        \
  Real(1, offsetof(W, wind_azimuth)), Real(2, offsetof(W, wind_speed)), Real(3, offsetof(W, wind_pressure)), \
      Real(4, offsetof(W, ice_radius)), Real(5, offsetof(W, ice_density))

// Columns 7 and 9 are mapped here and set again by defaultsOfI, which puts 1 where the record
// holds 0.
constexpr Column kWindI[] = {WIND_1_TO_5, Real(6, offsetof(W, tempr)), Real(7, offsetof(W, riskf)),
                             Int16(8, offsetof(W, standard_type)), Real(9, offsetof(W, topo_factor))};
constexpr Column kWindA[] = {WIND_1_TO_5,
                             Int16(6, offsetof(W, exp_type)),
                             Int32(7, offsetof(W, antenna_load)),
                             Int16(8, offsetof(W, standard_type)),
                             Real(9, offsetof(W, wind_load_factor)),
                             Real(10, offsetof(W, dead_load_factor)),
                             Real(11, offsetof(W, ice_load_factor))};
// Differs from kWindA only in columns 7 and 8: here the standard type comes before the antenna
// load, there after it.
constexpr Column kWindUC[] = {WIND_1_TO_5,
                              Int16(6, offsetof(W, exp_type)),
                              Int16(7, offsetof(W, standard_type)),
                              Int32(8, offsetof(W, antenna_load)),
                              Real(9, offsetof(W, wind_load_factor)),
                              Real(10, offsetof(W, dead_load_factor)),
                              Real(11, offsetof(W, ice_load_factor))};
// Column 7, the temperature, is left out because its value depends on the project; temperatureOnly
// fills it.
constexpr Column kWindG[] = {WIND_1_TO_5, Int16(6, offsetof(W, exp_type))};
#undef WIND_1_TO_5

float oneForZero(float v) { return v == 0 ? 1.0f : v; }

RowShape defaultsOfI(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  const auto w = FieldAt<W>(record, 0);
  SetCell(cells, 7, static_cast<double>(oneForZero(w.riskf)));
  SetCell(cells, 9, static_cast<double>(oneForZero(w.topo_factor)));
  return {};
}

// Files of the guyed-mast edition before version 400 kept no temperature: an iced load case reads
// 0, any other the project's design temperature.
void temperature(const ReadContext& context, const W& w, std::vector<CellValue>& cells) {
  const frmPelmora& win = *context.window;
  double t = w.tempr;
  // The stored value is replaced only when PrjType is 0 and the version is at most 399. With
  // version 399 and an ice radius of 0.5 the cell shows 0; with ice radius 0 it shows
  // PrjDesignTemp; from version 400 on it shows tempr.
  if (!(win.Prjversion > 399 || win.PrjType != 0)) t = w.ice_radius != 0 ? 0.0 : win.PrjDesignTemp;
  SetCell(cells, 7, t);
}

RowShape temperatureOnly(ReadContext& context, const unsigned char* record, std::vector<CellValue>& cells) {
  temperature(context, FieldAt<W>(record, 0), cells);
  return {};
}

// The exposure of C12 and C18 is a text: "R" for terrain 2, the type, the distance Xr when above 0.
RowShape exposureTextAndTemperature(ReadContext& context, const unsigned char* record, std::vector<CellValue>& cells) {
  const auto w = FieldAt<W>(record, 0);
  // Terrain 2 with type 3 and Xr 0 gives "R3"; any other terrain gives "3".
  std::string text = w.terrain == 2 ? "R" : "";
  text += std::to_string(w.exp_type);
  // Xr follows the type with no separator, so the cell's text alone does not mark where the one
  // ends and the other begins.
  if (w.Xr > 0) text += std::to_string(w.Xr);
  SetCell(cells, 6, text);
  temperature(context, w, cells);
  return {};
}

constexpr TableDecl windDecl(std::span<const Column> columns, RowHook hook) {
  return {.title = "WIND LOADING", .recordSize = sizeof(W), .hasComment = false, .columns = columns, .hook = hook};
}
constexpr TableDecl kWindLoadingI = windDecl(kWindI, defaultsOfI);
constexpr TableDecl kWindLoadingA = windDecl(kWindA, nullptr);
constexpr TableDecl kWindLoadingUC = windDecl(kWindUC, nullptr);
constexpr TableDecl kWindLoadingG = windDecl(kWindG, temperatureOnly);
constexpr TableDecl kWindLoadingC12 = windDecl(kWindAzimuthToIceDensity, exposureTextAndTemperature);

// The first match wins and anything unnamed falls to the G layout. U is split by tower type: below
// 3 it shares the layout of C, while type 3 reaches the last line and gets the G layout.
const TableDecl& windLoadingOf(const ReadContext& c) {
  if (c.StandardIsOneOf({"I"})) return kWindLoadingI;
  if (c.StandardIsOneOf({"A"})) return kWindLoadingA;
  if (c.StandardIsOneOf({"C"}) || (c.StandardIsOneOf({"U"}) && c.towerType < 3)) return kWindLoadingUC;
  if (c.StandardIsOneOf({"C12", "C18"})) return kWindLoadingC12;
  return kWindLoadingG;
}

// The standards left out, A, C and U below tower type 3, already carry the wind, dead and ice
// factors in columns 9 to 11 of their wind loading table.
bool hasLoadFactorTable(const ReadContext& c) {
  return (c.StandardIsOneOf({"U"}) && c.towerType == 3) || c.StandardIsOneOf({"G", "I", "H", "C12", "C18", "A1170"});
}

// ---- load factors ----
constexpr Column kLoadFactors[] = {
    Real(1, offsetof(W, wind_load_factor)), Real(2, offsetof(W, dead_load_factor)), Real(3, offsetof(W, ice_load_factor)),
    Int32(5, offsetof(W, antenna_load)),    Real(7, offsetof(W, gh)),
};
// Column 7 holds the standard type in place of gh; to match, ReadLoadFactTbl sets the gust option
// to 0 for this standard.
constexpr Column kLoadFactorsA1170[] = {
    Real(1, offsetof(W, wind_load_factor)), Real(2, offsetof(W, dead_load_factor)), Real(3, offsetof(W, ice_load_factor)),
    Int32(5, offsetof(W, antenna_load)),    Int16(7, offsetof(W, standard_type)),
};

// Columns 4 and 6 are in neither load factor map, so this hook is their only source.
RowShape loadFactorDefaults(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  const auto w = FieldAt<W>(record, 0);
  SetCell(cells, 4, static_cast<double>(oneForZero(w.guyf)));
  // The default is a float widened to double, so the cell holds about 0.0099999998 and does not
  // compare equal to the double 0.01.
  SetCell(cells, 6, static_cast<double>(w.conv == 0 ? 0.01f : w.conv));
  return {};
}

constexpr TableDecl kTowerLoadFactorsTable{.title = "LOAD FACTORS", .recordSize = sizeof(W), .hasComment = false,
                                      .columns = kLoadFactors, .hook = loadFactorDefaults};
constexpr TableDecl kLoadFactorsTableA1170{.title = "LOAD FACTORS", .recordSize = sizeof(W), .hasComment = false,
                                           .columns = kLoadFactorsA1170, .hook = loadFactorDefaults};

// ---- exposure factors ----
template <std::size_t N> constexpr std::array<Column, N> exposureColumns() {
  // Column k + 1 reads the k-th float of values: for N = 4, columns 1 to 4 read values[0] to
  // values[3]. N must not exceed the length of that array.
  std::array<Column, N> c{};
  for (std::size_t k = 0; k < N; ++k)
    c[k] = Real(static_cast<std::int16_t>(k + 1), offsetof(ExposureFactor, values) + k * sizeof(float));
  return c;
}
constexpr auto kExposure4 = exposureColumns<4>();
constexpr auto kExposure5 = exposureColumns<5>();
constexpr auto kExposure6 = exposureColumns<6>();
constexpr auto kExposure8 = exposureColumns<8>();
constexpr auto kExposure11 = exposureColumns<11>();

// For one standard, the title suffixes of its two exposure tables and the exposure types that send
// untagged rows to them.
struct ExposureCodes {
  std::string_view standard;
  std::string_view firstSuffix;
  std::int16_t firstCode;
  std::string_view secondSuffix;
  std::int16_t secondCode;
};
constexpr ExposureCodes kExposureCodes[] = {
    {"U", "(Type=7)", 7, "(Type=4)", 4}, {"C", "(Type=4)", 4, "(Type=3)", 3},
    {"A", "(Type=4)", 4, "(Type=3)", 3}, {"I", "(Type=4)", 4, "(Type=6)", 6},
};
// Stands for every standard not listed above. ReadExposureFacTbl recognises the group by this
// object's address, so it must be pointed to and never copied.
constexpr ExposureCodes kGroupG{"", "", 4, "", 3};

// The ice table's values 3 and 4 stand in slots 5 and 6 (G layout) or in slots 3 and 4 (the
// layout of the other standards).
RowShape iceLayout(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  const auto r = FieldAt<ExposureFactorG>(record, 0);
  // All four tests must hold: values 1.1, 1.2, 1.3, 1.4, 0, 0 show 1.3 and 1.4 from slots 3 and 4,
  // and 1.1, 1.2, 0, 0, 1.3, 1.4 show the same from slots 5 and 6. A zero in slot 3 or 4 alone is
  // enough to take slots 5 and 6.
  const bool inThreeFour = r.values[4] == 0 && r.values[5] == 0 && r.values[2] != 0 && r.values[3] != 0;
  SetCell(cells, 3, static_cast<double>(inThreeFour ? r.values[2] : r.values[4]));
  SetCell(cells, 4, static_cast<double>(inThreeFour ? r.values[3] : r.values[5]));
  return {};
}
// Only the first two values have a fixed place; iceLayout sets cells 3 and 4.
constexpr Column kIceColumns[] = {Real(1, offsetof(ExposureFactorG, values)),
                                  Real(2, offsetof(ExposureFactorG, values) + sizeof(float))};
constexpr TableDecl kExposureOutput{.title = "EXPOSURE FACTORS", .recordSize = sizeof(ExposureFactor),
                                    .hasComment = false, .columns = kExposure11, .repType = 1};

constexpr TableDecl kIce{.title = "EXPOSURE FACTORS ICE (Kiz)", .recordSize = sizeof(ExposureFactorG),
                         .hasComment = true, .columns = kIceColumns, .hook = iceLayout};

using Tag = ExposureTags::Table;

// The exposure rows of a load case whose comment carries the tag (Untagged: those that carry
// none), each with the tag blanked out of its comment. A row that cannot be copied is left out.
class TaggedExposureRows final : public RowSource {
public:
  // Filters once, at construction, so that Size counts just the matching rows. An index into this
  // source is therefore not the row's index in the store.
  TaggedExposureRows(std::int32_t lc, Tag tag) {
    for (std::int32_t i = 0, n = ExposureFactorSize(lc); i < n; ++i) {
      ExposureFactor r{};
      if (ExposureFactorAt(lc, i, &r) != 0 || ExposureTags::TagOf(r.comment.text) != tag) continue;
      // Blanks the tag in the local copy, so the sheet's comment does not show it and the stored
      // record keeps it.
      if (tag != Tag::Untagged) r.comment.text[ExposureTags::kTagAt] = ' ';
      rows_.push_back(r);
    }
  }
  std::int32_t Size() const override { return static_cast<std::int32_t>(rows_.size()); }
  // Gives 0 for a copied row and -1 for an index out of range. The buffer must hold a whole
  // ExposureFactor, which the recordSize declared in ReadExposureFacTbl matches.
  std::int32_t At(std::int32_t index, void* record) const override {
    if (index < 0 || index >= Size()) return -1;
    std::memcpy(record, &rows_[static_cast<std::size_t>(index)], sizeof(ExposureFactor));
    return 0;
  }

private:
  std::vector<ExposureFactor> rows_;
};

}  // namespace

std::int32_t ExposureSlot(const frmPelmora& win, std::int32_t LCnum) {
  if (LCnum >= 0 && LCnum <= kMaxLoadCaseSlot) return LCnum;
  // The size test comes first because it guards the title access: number 801 needs at least 801
  // titles before entry 800 is compared. With the static title there, 801 gives slot 0; with
  // another title it gives -1.
  const bool staticBehind = LCnum == kMaxLoadCaseSlot + 1 && win.LCTitles.size() >= std::size_t(LCnum) &&
                            win.LCTitles[static_cast<std::size_t>(LCnum - 1)] == loader::kStaticTitle;
  return staticBehind ? 0 : -1;
}

// When the record cannot be fetched, the result is true and both expType and the slot keep what
// they held, so the caller should give expType a value beforehand.
bool ReadWindLoadTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t& expType) {
  W w{};
  if (WindLoadingAt(LCnum, &w) != 0) return true;
  // Checked before the first write, as -1 cast to std::size_t would index far beyond the arrays.
  const std::int32_t slot = ExposureSlot(win, LCnum);
  if (slot < 0) {
    win.prompter().tell("Subscript out of range: load case " + std::to_string(LCnum) + " (WIND LOADING)");
    return false;
  }
  win.LCExpValue[static_cast<std::size_t>(slot)] = w.exp_value;
  win.LCExpFormulaType[static_cast<std::size_t>(slot)] = w.exp_formula;
  expType = w.exp_type;
  const ReadContext context = WindowContext(win);
  if (!ReadLoadCaseTable(win, windLoadingOf(context), CopiedRow(&w, sizeof w), LCnum)) return false;
  if (hasLoadFactorTable(context)) return ReadLoadFactTbl(win, LCnum);
  return true;
}

// Fetches the wind record itself, so it does not depend on ReadWindLoadTbl having run. The gust
// option is indexed by LCnum - 1, unlike the exposure choices, which are indexed by the slot.
bool ReadLoadFactTbl(frmPelmora& win, std::int32_t LCnum) {
  W w{};
  if (WindLoadingAt(LCnum, &w) != 0) return true;
  const bool a1170 = WindowContext(win).StandardIsOneOf({"A1170"});
  if (!ReadLoadCaseTable(win, a1170 ? kLoadFactorsTableA1170 : kTowerLoadFactorsTable, CopiedRow(&w, sizeof w), LCnum))
    return false;
  // ReadLoadCaseTable has made sure the load case exists.
  win.LCGustOption[static_cast<std::size_t>(LCnum - 1)] = a1170 ? 0 : w.ghflag;
  return true;
}

bool ReadExposureFacTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t expType) {
  const ReadContext context = WindowContext(win);
  const std::int32_t slot = ExposureSlot(win, LCnum);
  if (slot < 0) {
    win.prompter().tell("Subscript out of range: load case " + std::to_string(LCnum) + " (EXPOSURE FACTORS)");
    return false;
  }
  const std::int16_t formula = win.LCExpFormulaType[static_cast<std::size_t>(slot)];
  const ExposureCodes* codes = &kGroupG;
  for (const ExposureCodes& c : kExposureCodes)
    if (context.StandardIsOneOf({c.standard})) codes = &c;
  // U with tower type 3 is a mixed case: its first table is titled by formula, as in the G group,
  // its second is the ice table, and its rows are still split by tag.
  const bool uPole = context.StandardIsOneOf({"U"}) && context.towerType == 3;
  const bool byFormula = codes == &kGroupG || uPole;
  const auto typeTitle = [](std::string_view suffix) { return "EXPOSURE FACTORS" + std::string(suffix); };
  const std::string firstTitle = byFormula ? WindExposureTitle(formula) : typeTitle(codes->firstSuffix);
  const std::string secondTitle = uPole ? std::string(kIce.title) : typeTitle(codes->secondSuffix);
  // Standard A takes six columns whatever the formula; the others follow the formula. The explicit
  // span in the last branch gives the arrays of different sizes a common type, without which the
  // expression does not compile.
  const std::span<const Column> firstColumns = context.StandardIsOneOf({"A"}) ? kExposure6
                                               : formula == 0                  ? kExposure11
                                               : formula == 1                  ? kExposure5
                                               : formula == 3                  ? kExposure4
                                                                               : std::span<const Column>(kExposure8);
  const auto read = [&](const std::string& title, std::span<const Column> columns, const RowSource& rows) {
    // The title varies with standard and formula, while messages name the table by the fixed
    // messageTitle.
    const TableDecl decl{.title = title, .recordSize = sizeof(ExposureFactor), .hasComment = true,
                         .columns = columns, .messageTitle = "EXPOSURE FACTORS"};
    return ReadLoadCaseTable(win, decl, rows, LCnum);
  };
  // Rows without a tag (all rows of the G group, and of files written before the tags): the table
  // and columns of the load case's exposure type.
  const bool second = codes != &kGroupG && !uPole && expType == codes->secondCode;
  // For C, type 4 fills the first table with the formula's columns, type 3 fills the second with
  // four columns, and any other type fills the first with four.
  const std::span<const Column> untaggedColumns = expType == codes->firstCode ? firstColumns : kExposure4;
  if (codes == &kGroupG)
    return read(firstTitle, untaggedColumns, LoadCaseRows<ExposureFactorSize, ExposureFactorAt>(LCnum));
  // Three passes over the same load case, one for each tag value asked for. The G group has
  // returned above, with its rows neither filtered nor changed.
  bool ok = read(second ? secondTitle : firstTitle, untaggedColumns, TaggedExposureRows(LCnum, Tag::Untagged));
  // The call stands left of && so that it runs even after an earlier failure; with ok first, one
  // failed table would skip the next.
  ok = read(firstTitle, firstColumns, TaggedExposureRows(LCnum, Tag::First)) && ok;
  return read(secondTitle, kExposure4, TaggedExposureRows(LCnum, Tag::Second)) && ok;
}

// Reads the ExposureFactorG store, whereas the ice table of a U tower of type 3 is filled in
// ReadExposureFacTbl from tagged ExposureFactor rows. The result of ReadLoadCaseTable is not
// passed on.
bool ReadExposureFacICETbl(frmPelmora& win, std::int32_t LCnum) {
  ReadLoadCaseTable(win, kIce, LoadCaseRows<ExposureFactorGSize, ExposureFactorGAt>(LCnum), LCnum);
  return true;
}

bool ReadExposureFactorsAnalysisTbl(frmPelmora& win, std::int32_t LCnum) {
  // The output library's functions are named by strings, so the compiler does not notice a renamed
  // one.
  const BoundLoadCaseRows rows(OutputLibraries::TorvixC(), "ExposureFactorsSize", "ExposureFactorsAt", LCnum);
  return ReadLoadCaseReport(win, kExposureOutput, rows, LCnum, win.bvLCRepTbls);
}
