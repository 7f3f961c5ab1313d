// The inspection tables: every entry the inspection list names, against the built files, and the
// two-part tables' joined layout.
#include "build_paths.h"
#include "family_check.h"

#include "header_file.h"
#include "input_table.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

using family_check::FamilyCase;
using family_check::Mapping;

namespace {

// Columns per table: loader, writer and the layout of the entry. The parts of a two-part table each
// hold their own columns; loader and writer count the joined row.
constexpr Mapping kInspectionMappings[] = {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", "INSP", 7, 7, 7},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", "INSP", 7, 7, 7},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", "INSP", 7, 7, 7},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", "INSP", 8, 8, 8},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", "INSP", 8, 8, 8},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", "INSP", 7, 7, 7},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", "INSP", 7, 7, 7},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", "INSP", 14, 14, 8},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", "INSP", 14, 14, 6},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", "INSP", 14, 14, 8},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", "INSP", 14, 14, 6},
    {"[5_10] GUY LENGTH BY TRANSIT", "INSP", 8, 8, 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", "INSP", 17, 17, 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", "INSP", 17, 17, 9},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", "INSP", 19, 19, 9},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", "INSP", 19, 19, 10},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", "INSP", 10, 10, 10},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", "INSP", 7, 7, 7},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", "INSP", 6, 6, 6},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", "INSP", 18, 18, 10},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", "INSP", 18, 18, 8},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", "INSP", 14, 14, 7},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", "INSP", 14, 14, 7},
    {"TRANSIT LOCATION", "INSP", 6, 6, 6},
    {"TRANSIT READINGS", "INSP", 6, 6, 6},
    {"GUY ASSEMBLIES", "INSP", 11, 11, 11},
    {"GUY TENSION(SWING)", "INSP", 6, 6, 6},
    {"GUY TENSION(PULSE)", "INSP", 6, 6, 6},
    {"GUY TENSION(TANGENT INTERCEPT)", "INSP", 6, 6, 6},
    {"GUY TENSION(DIRECT READING)", "INSP", 5, 5, 5},
    {"TOWER VERTICALITY AND STRAIGHTNESS", "INSP", 7, 0, 7},
    {"TOWER TWIST", "INSP", 5, 0, 5},
    {"MEASURED GUY TENSIONS", "INSP", 7, 0, 7},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", "INSP", 7, 0, 5},
    {"MEASURED TURNBUCKLE GAP", "INSP", 7, 0, 7},
    {"TENSION TEMPERATURE PULSE", "INSP", 10, 10, 10},
};

// The inspection list in its order: title and entry number.
const FamilyCase kInspection{"INSP", "Inspec.txt", {}, {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 1},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", 2},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", 3},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 4},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 5},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", 6},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", 7},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", 30},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", 31},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", 12},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 13},
    {"[5_10] GUY LENGTH BY TRANSIT", 8},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", 18},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", 19},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 20},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", 21},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", 9},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 10},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", 11},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", 16},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", 17},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", 14},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", 15},
    {"TRANSIT LOCATION", 22},
    {"TRANSIT READINGS", 23},
    {"GUY ASSEMBLIES", 25},
    {"GUY TENSION(SWING)", 26},
    {"GUY TENSION(PULSE)", 27},
    {"GUY TENSION(TANGENT INTERCEPT)", 28},
    {"GUY TENSION(DIRECT READING)", 29},
    {"TOWER VERTICALITY AND STRAIGHTNESS", 32},
    {"TOWER TWIST", 33},
    {"MEASURED GUY TENSIONS", 34},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 36},
    {"MEASURED TURNBUCKLE GAP", 35},
    {"TENSION TEMPERATURE PULSE", 37},
}};

}  // namespace

TEST(InspectionTables, EveryListedTableMatchesItsMappings) {
  ASSERT_EQ(kInspection.entries.size(), 36u);
  family_check::checkFamily(kInspection, kInspectionMappings);
}

TEST(InspectionTables, TitlesStandAsHeadingLineOne) {
  const header_source::Family f = family_check::readSource(kInspection.source);
  const HeaderFile file = HeaderFile::Load(family_check::builtFile(f.imperialFile));
  for (const family_check::Entry& e : kInspection.entries) {
    TblInfo t;
    General::DefineInputTbl(file, e.title, e.number, 0, t, false, true);
    ASSERT_FALSE(t.HeadLines.empty()) << e.title;
    EXPECT_EQ(VB::RTrim(t.HeadLines[0]), e.title);  // "[5_1] GUY  TENSION..." keeps its two blanks
  }
}

TEST(InspectionTables, TwoPartTablesJoinInsideTheirColumns) {
  // First entry, second entry, the joined columns, the calculated columns and what each half hides.
  struct TwoPart {
    int part1, part2, joined, firstCalc, lastCalc, hide1From, hide1To, hide2From, hide2To;
  };
  const TwoPart tables[] = {{30, 31, 14, 14, 14, 9, 14, 1, 8},  {12, 13, 14, 13, 14, 9, 14, 1, 8},
                            {18, 19, 17, 13, 17, 9, 17, 1, 8},  {20, 21, 19, 14, 19, 10, 19, 1, 9},
                            {16, 17, 18, 17, 18, 11, 18, 1, 10}, {14, 15, 14, 14, 14, 8, 14, 1, 7}};
  const header_source::Family f = family_check::readSource(kInspection.source);
  const HeaderFile file = HeaderFile::Load(family_check::builtFile(f.metricFile));
  for (const TwoPart& t : tables) {
    SCOPED_TRACE("tables " + std::to_string(t.part1) + " and " + std::to_string(t.part2));
    EXPECT_NE(std::find(f.twoPartTables.begin(), f.twoPartTables.end(), std::pair(t.part1, t.part2)),
              f.twoPartTables.end());
    TblInfo one, two;
    General::DefineInputTbl(file, "part 1", t.part1, 0, one, false, true);
    General::DefineInputTbl(file, "part 2", t.part2, 0, two, false, true);
    const auto a = static_cast<int>(one.ColWidths.size()), b = static_cast<int>(two.ColWidths.size());
    EXPECT_EQ(two.TblNum, t.part2);  // part 2 keeps its own number
    EXPECT_EQ(a + b, t.joined);
    // The second half hides exactly the first half's columns, the first half those of the second.
    EXPECT_EQ(t.hide2From, 1);
    EXPECT_EQ(t.hide2To, a);
    EXPECT_EQ(t.hide1From, a + 1);
    EXPECT_EQ(t.hide1To, a + b);
    EXPECT_GE(t.firstCalc, 1);
    EXPECT_LE(t.lastCalc, a + b);
    // The calculated columns are results: real columns of part 2.
    for (int c = t.firstCalc; c <= t.lastCalc; ++c) EXPECT_EQ(two.ColKinds[static_cast<size_t>(c - a - 1)], kRealCol) << c;
  }
}

namespace {

// What a column of an inspection table holds, as the loaders, writers, fills and formulas use it.
enum class Holds {
  Id,           // a text: an identifier, a code, a description
  Count,        // a whole number without a unit
  Number,       // a plain number: a factor, a reading in leg widths
  Length,       // ft, m
  Size,         // in, mm
  Force,        // kip, kN
  GuyWeight,    // lb/ft, kg/m: the swing and pulse formulas and the guy database take a mass
  Modulus,      // ksi, GPa: the guy database's metric modulus divided by 1000
  Area,         // in2, mm2
  Angle,        // degrees
  Temperature,  // degrees Celsius in both systems, as the guy database's coefficients are per degree C
  PerDegree,    // per degree Celsius
  Time,         // seconds
  AzimuthText,  // the guy fill's azimuth text
  ForceText,    // a result shown as a text of forces
  SizeText,     // a result shown as a text of sizes
};

struct FieldQuantity {
  int16_t kind;
  const char *imperial, *metric;  // the unit row's labels
  double factor;                  // metric value times factor = imperial value; 0 for no factor
};

FieldQuantity QuantityOf(Holds h) {
  switch (h) {
    case Holds::Id: return {kTextCol, "", "", 0};
    case Holds::Count: return {kIntegerCol, "", "", 0};
    case Holds::Number: return {kRealCol, "", "", 1};
    case Holds::Length: return {kRealCol, "ft", "m", 1 / 0.3048};
    case Holds::Size: return {kRealCol, "in", "mm", 1 / 25.4};
    case Holds::Force: return {kRealCol, "kip", "kN", 1000 / 4448.2216};
    case Holds::GuyWeight: return {kRealCol, "lb/ft", "kg/m", 0.3048 / 0.45359237};
    case Holds::Modulus: return {kRealCol, "ksi", "GPa", 1e6 / 6894.757};
    case Holds::Area: return {kRealCol, "in2", "mm2", 1 / 645.16};
    case Holds::Angle: return {kRealCol, "deg", "deg", 1};
    case Holds::Temperature: return {kRealCol, "degC", "degC", 1};
    case Holds::PerDegree: return {kRealCol, "1/C", "1/C", 1};
    case Holds::Time: return {kRealCol, "s", "s", 1};
    case Holds::AzimuthText: return {kTextCol, "deg", "deg", 0};
    case Holds::ForceText: return {kTextCol, "kip", "kN", 0};
    case Holds::SizeText: return {kTextCol, "in", "mm", 0};
  }
  return {};
}

const char* NameOf(Holds h) {
  constexpr const char* kNames[] = {"id",    "count", "number",      "length",      "size",         "force",
                                    "guy weight", "modulus", "area", "angle", "temperature", "per degree",
                                    "time",  "azimuth text", "force text", "size text"};
  return kNames[static_cast<int>(h)];
}

struct ColumnsOf {
  const char* title;
  std::vector<Holds> columns;  // the whole row of a two-part table
};

// Each table's columns as the Parts give the field each holds: the loaders' record fields, the
// writers' arguments, what the fills write and what the formulas and result builders take.
const std::vector<ColumnsOf>& InspectionColumns() {
  using H = Holds;
  static const std::vector<ColumnsOf> tables = [] {
    // [5_1] to [5_7]: azimuth text and elevation of the guy, its length L, radius R and weight w.
    const std::vector<H> guy = {H::AzimuthText, H::Length, H::Length, H::Length, H::GuyWeight};
    auto with = [&guy](std::initializer_list<H> more) {
      std::vector<H> row = guy;
      row.insert(row.end(), more);
      return row;
    };
    return std::vector<ColumnsOf>{
        {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", with({H::Force, H::Force})},
        {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", with({H::Force, H::Force})},
        {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", with({H::Force, H::Force})},
        {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", with({H::Count, H::Time, H::Force})},
        {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", with({H::Count, H::Force, H::Time})},
        {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", with({H::Length, H::Force})},
        {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", with({H::Force, H::Length})},
        // V, L, guy area, modulus, coefficient, T0; mast height, modulus, leg area, coefficient, the
        // temperature change; the tension.
        {"[5_8] TENSION DUE TO TEMPERATURE CHANGE",
         {H::AzimuthText, H::Length, H::Length, H::Length, H::Area, H::Modulus, H::PerDegree, H::Force, H::Length,
          H::Modulus, H::Area, H::PerDegree, H::Temperature, H::Force}},
        // The transit fill's location azimuth and horizontal offset; legs, sighting code; upper and
        // lower elevations and face widths; the two vertical angles; the two offsets; the anchor.
        {"[5_9] ANCHOR LOCATION BY TRANSIT",
         {H::Angle, H::Length, H::Count, H::Count, H::Length, H::Length, H::Length, H::Length, H::Angle, H::Angle,
          H::Length, H::Length, H::Length, H::Length}},
        // Anchor radius and elevation, face width times plan factor at the attachment elevation.
        {"[5_10] GUY LENGTH BY TRANSIT",
         {H::AzimuthText, H::Length, H::Length, H::Length, H::Length, H::Length, H::Number, H::Length}},
        {"[5_11] PROPERTIES OF COMPOSITE GUYS",
         {H::AzimuthText, H::Length, H::Length, H::Area, H::GuyWeight, H::Length, H::Area, H::GuyWeight, H::Modulus,
          H::PerDegree, H::Modulus, H::PerDegree, H::Length, H::Area, H::GuyWeight, H::Modulus, H::PerDegree}},
        // Legs, orientation, the level, the twist's divisor H and the leg width that scales the eight
        // readings (in leg widths, as the verticality's readings) into displacements; the results.
        {"[5_12] MAST ALIGNMENT BY TRANSIT",
         {H::Count, H::Angle, H::Length, H::Size, H::Size, H::Number, H::Number, H::Number, H::Number, H::Number,
          H::Number, H::Number, H::Number, H::Size, H::Size, H::Size, H::Size, H::Size, H::Angle}},
        // The guy fill's azimuth; displacements in the adjustments' unit; radius over length.
        {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT",
         {H::Angle, H::Count, H::Size, H::Size, H::Length, H::Length, H::Size, H::Size, H::Size, H::Size}},
        // The guy fill's elevation; length, radius, the width b (b x 12 / 3^0.5 inches), the angle.
        {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION",
         {H::Length, H::Length, H::Length, H::Length, H::Angle, H::Size, H::Size}},
        {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", {H::Length, H::Length, H::Area, H::Modulus, H::Force, H::Size}},
        {"[5_16] TEMPERATURE / TENSION / PULSE CHART",
         {H::AzimuthText, H::Length, H::Length, H::Length, H::GuyWeight, H::Area, H::Modulus, H::Number,
          H::PerDegree, H::Force, H::Length, H::Area, H::Modulus, H::PerDegree, H::Temperature, H::Temperature,
          H::Force, H::Time}},
        {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY",
         {H::Length, H::Count, H::Id, H::Count, H::Size, H::Size, H::Angle, H::Length, H::Length, H::Modulus, H::Area,
          H::Length, H::Force, H::Size}},
        // ID; horizontal and height offsets; a third value; the azimuth the transit fill copies into
        // [5_9]; the sighting code.
        {"TRANSIT LOCATION", {H::Id, H::Length, H::Length, H::Length, H::Angle, H::Count}},
        // ID, elevation, vertical angle, two readings in leg widths, face width.
        {"TRANSIT READINGS", {H::Id, H::Length, H::Angle, H::Number, H::Number, H::Length}},
        {"GUY ASSEMBLIES",
         {H::Id, H::Angle, H::Length, H::Id, H::Size, H::Id, H::Size, H::Size, H::Size, H::Size, H::Size}},
        {"GUY TENSION(SWING)", {H::Id, H::Length, H::Id, H::Count, H::Time, H::Temperature}},
        {"GUY TENSION(PULSE)", {H::Id, H::Length, H::Id, H::Count, H::Time, H::Temperature}},
        {"GUY TENSION(TANGENT INTERCEPT)", {H::Id, H::Length, H::Id, H::Count, H::Length, H::Temperature}},
        {"GUY TENSION(DIRECT READING)", {H::Id, H::Length, H::Id, H::Force, H::Temperature}},
        {"TOWER VERTICALITY AND STRAIGHTNESS", {H::Length, H::Size, H::Size, H::Size, H::Size, H::Size, H::Size}},
        {"TOWER TWIST", {H::Length, H::Angle, H::Angle, H::Angle, H::Angle}},
        // ID, level, diameter and construction, tension at the reading, at the design temperature
        // (marked), initial tension, the range allowed.
        {"MEASURED GUY TENSIONS", {H::Id, H::Length, H::Id, H::Force, H::ForceText, H::Force, H::ForceText}},
        {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", {H::Length, H::Force, H::Force, H::Force, H::ForceText}},
        // ID, level, shackle, turnbuckle size x length, measured gap (marked), range, adjustment.
        {"MEASURED TURNBUCKLE GAP",
         {H::Id, H::Length, H::SizeText, H::SizeText, H::SizeText, H::SizeText, H::Size}},
        {"TENSION TEMPERATURE PULSE",
         {H::Temperature, H::Angle, H::Angle, H::Length, H::Length, H::Force, H::Count, H::Time, H::Time,
          H::Length}},
    };
  }();
  return tables;
}

const ColumnsOf* ColumnsFor(const std::string& title) {
  const std::string whole = title.substr(0, title.find(" (part "));
  for (const ColumnsOf& t : InspectionColumns())
    if (whole == t.title) return &t;
  return nullptr;
}

// The unit label over a column: the text in brackets of the record's unit row within the column's
// width, or nothing. A part of a two-part table heads only its own columns, from its first.
std::string UnitLabel(const TblInfo& t, int column) {
  const int first = t.TblType == 2 ? t.LastHiddenCol + 1 : 1;
  int at = 0;
  for (int c = first; c < column; ++c) at += t.ColWidths[size_t(c - 1)];
  const std::string& row = t.HeadLines.back();
  const std::string cell = at < int(row.size()) ? row.substr(size_t(at), size_t(t.ColWidths[size_t(column - 1)])) : "";
  const auto open = cell.find('('), close = cell.rfind(')');
  return open == std::string::npos || close == std::string::npos ? "" : cell.substr(open + 1, close - open - 1);
}

// The inspection records of a list of the inspection catalogue, by title.
std::map<std::string, TblInfo> InspectionRecords(ProgramCatalogue& catalogue, const std::string& list) {
  const std::vector<TblInfo>& all = catalogue.List(list);
  const auto n = size_t(catalogue.NumInspTbls(list));
  EXPECT_EQ(n, 36u) << list;
  std::map<std::string, TblInfo> out;
  for (size_t i = all.size() - std::min(n, all.size()); i < all.size(); ++i) out[all[i].Title] = all[i];
  return out;
}

}  // namespace

TEST(InspectionTables, EveryColumnIsHeadedByTheQuantityItsFieldHolds) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 1);
  catalogue.SetUpInputTableInfo();
  const auto imperial = InspectionRecords(catalogue, "TblInfoLstG_I");
  const auto metric = InspectionRecords(catalogue, "TblInfoLstG_M");
  ASSERT_EQ(imperial.size(), 36u);
  for (const auto& [title, mt] : metric) {
    SCOPED_TRACE(title);
    const ColumnsOf* expected = ColumnsFor(title);
    ASSERT_NE(expected, nullptr);
    const TblInfo& it = imperial.at(title);
    ASSERT_EQ(size_t(mt.NumCols), expected->columns.size());
    const int first = mt.TblType == 2 ? mt.LastHiddenCol + 1 : 1;
    const int last = mt.TblType == 1 ? mt.FirstHiddenCol - 1 : mt.NumCols;
    size_t factor = 0;  // the metric factors stand one per real column of the whole row
    for (int c = 1; c <= mt.NumCols; ++c) {
      const Holds holds = expected->columns[size_t(c - 1)];
      const FieldQuantity q = QuantityOf(holds);
      SCOPED_TRACE("column " + std::to_string(c) + " holds a " + NameOf(holds));
      EXPECT_EQ(mt.ColKinds[size_t(c - 1)], q.kind);
      if (mt.ColKinds[size_t(c - 1)] == kRealCol) {
        ASSERT_LT(factor, mt.ConvFactors.size());
        if (q.factor > 0) {
          EXPECT_NEAR(mt.ConvFactors[factor] / q.factor, 1.0, 2e-4) << mt.ConvFactors[factor];
        }
        ++factor;
      }
      if (c < first || c > last) continue;  // headed on the other part's sheet
      EXPECT_EQ(UnitLabel(it, c), q.imperial);
      EXPECT_EQ(UnitLabel(mt, c), q.metric);
    }
  }
}

TEST(InspectionTables, ValidFieldValuesLieWithinTheColumnLimits) {
  // Entry number and its own column: a reading below freezing, a transit offset behind the
  // anchor, a guy above 360 ft, a temperature of the chart below freezing.
  struct Valid {
    int entry, column;
    double value;
  };
  const Valid values[] = {{26, 6, -30}, {27, 6, -30}, {28, 6, -30}, {29, 5, -30}, {22, 2, -5},  {22, 3, -2},
                          {12, 2, -5},  {10, 1, 450}, {11, 1, 450}, {14, 1, 450}, {17, 5, -30}, {17, 6, -30},
                          {31, 5, -40}, {37, 1, -30}, {20, 6, -0.5}, {23, 4, -0.5}};
  for (const Valid& v : values)
    EXPECT_TRUE(family_check::withinLimits(kInspection, v.entry, v.column, v.value))
        << "entry " << v.entry << " column " << v.column << " value " << v.value;
}
