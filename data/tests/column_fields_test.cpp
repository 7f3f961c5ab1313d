// The tables whose columns the loaders, writers and readers fix field by field, in every list of
// the catalogue of each edition: every such column is headed with its field's name, kind and unit,
// converts by that unit's exact factor and takes every value the field takes.
#include "catalogue_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using catalogue_columns::catalogueLists;
using catalogue_columns::Heading;
using catalogue_columns::headings;

// The quantities the fields hold, with their labels and the metric units in one imperial unit.
enum class Q { Any, Text, Whole, Plain, Length, Size, Angle, Radian, Force, Pressure, Density, Speed, Temperature };

struct Quantity {
  Q q;
  int16_t kind;
  const char* imperial;
  const char* metric;
  double metricPerImperial;
};

constexpr double kFt = 0.3048, kIn = 25.4, kLbf = 4.4482216152605, kLb = 0.45359237;
const Quantity kQuantities[] = {
    {Q::Text, kTextCol, "", "", 1},
    {Q::Whole, kIntegerCol, "", "", 1},
    {Q::Plain, kRealCol, "", "", 1},
    {Q::Length, kRealCol, "ft", "m", kFt},
    {Q::Size, kRealCol, "in", "mm", kIn},
    {Q::Angle, kRealCol, "deg", "deg", 1},
    {Q::Radian, kRealCol, "rad", "rad", 1},
    {Q::Force, kRealCol, "kip", "kN", kLbf},                       // 1000 lbf in kN
    {Q::Pressure, kRealCol, "psf", "Pa", kLbf / (kFt * kFt)},      // lbf/ft2 in N/m2
    {Q::Density, kRealCol, "pcf", "kg/m3", kLb / (kFt * kFt * kFt)},  // lb/ft3 in kg/m3
    {Q::Speed, kRealCol, "mph", "m/s", 1609.344 / 3600},
    {Q::Temperature, kRealCol, "degC", "degC", 1},
};

const Quantity& quantity(Q q) {
  for (const Quantity& k : kQuantities)
    if (k.q == q) return k;
  throw std::invalid_argument("no such quantity");
}

// A column's field: its quantity, the values it takes (imperial) and a word its heading holds.
struct Field {
  Q q = Q::Any;
  double low = 0, high = 0;
  const char* word = "";
};

constexpr Field kAny{};
constexpr Field kName{Q::Text};
Field whole(double low, double high, const char* word = "") { return {Q::Whole, low, high, word}; }
Field real(Q q, double low, double high, const char* word = "") { return {q, low, high, word}; }
const Field kAzimuth = real(Q::Angle, -360, 360, "AZIM");
const Field kMaterial = whole(1, 9999, "MAT");
const Field kMaterialOrNone = whole(0, 9999, "MAT");
const Field kMastAnchor = whole(0, 999, "ANCHOR");
const Field kTurn = real(Q::Radian, -6.283185, 6.283185);
const Field kMove = real(Q::Length, -100, 100);

// The lists a table stands in, by the start of the list's name.
enum class Lists { Input, GuyedOutput, PoleOutput, CableNetwork };

struct TableFields {
  Lists lists;
  const char* title;
  std::vector<Field> columns;  // every column of the table
};

const std::vector<TableFields>& tables() {
  static const std::vector<TableFields> all = {
      // Columns 2 and 3 are the azimuths the analysis file's writer turns by the true azimuth; the
      // others are never turned, and the analysis echoes the row as elevation, azimuths, factors,
      // top elevation and gust.
      {Lists::Input, "SPECIAL  FACTORS",
       {real(Q::Length, 0, 3000, "BOTTOM"), kAzimuth, kAzimuth, real(Q::Plain, 0, 100, "WIND"),
        real(Q::Plain, 0, 100, "ICE"), real(Q::Plain, 0, 100, "DEAD"), real(Q::Length, 0, 3000, "TOP"),
        real(Q::Plain, 0, 100, "GUST")}},
      {Lists::GuyedOutput, "SPECIAL FACTORS TABLE",
       {real(Q::Length, 0, 3000, "BOTTOM"), kAzimuth, kAzimuth, real(Q::Plain, 0, 100, "WIND"),
        real(Q::Plain, 0, 100, "ICE"), real(Q::Plain, 0, 100, "DEAD"), real(Q::Length, 0, 3000, "TOP"),
        real(Q::Plain, 0, 100, "GUST")}},
      // The loading program's loads for the guyed-mast analysis: the last value is shown whole and
      // no change of units touches it.
      {Lists::Input, "TORVALE LOADING CONCENTRATED",
       {kName, real(Q::Length, -3000, 3000, "ELEV"), real(Q::Length, -100, 100), kAzimuth, kAzimuth, real(Q::Force, -9999, 9999),
        real(Q::Force, -9999, 9999), real(Q::Force, -9999, 9999), real(Q::Plain, -9999, 9999)}},
      {Lists::Input, "TORVALE LOADING DISTRIBUTED",
       {kName, real(Q::Length, -3000, 3000, "ELEV"), real(Q::Length, -100, 100), kAzimuth, kAzimuth, real(Q::Force, -9999, 9999),
        real(Q::Force, -9999, 9999), real(Q::Force, -9999, 9999), real(Q::Plain, -9999, 9999)}},
      // The lap splice's second field is a material, stored by its row in MATERIAL TYPES.
      {Lists::Input, "LAP SPLICE", {whole(1, 9999, "ID"), kMaterial, kAny, kName, kName}},
      {Lists::Input, "TOWER COMPONENTS", {whole(1, 9999, "ID"), kMaterial, kAny, kAny, kName, kName, kName, kName, kAny, kName, kName}},
      // Five materials and a sixth whose sign says where its member reaches.
      {Lists::Input, "PLAN BRACING",
       {kName, real(Q::Length, 0, 3000, "ELEV"), kAny, kAny, kMaterialOrNone, kMaterialOrNone, kMaterialOrNone,
        kMaterialOrNone, kMaterialOrNone, whole(-9999, 9999, "MAT")}},
      // The frame's record: text, real, whole number, text, real and three materials.
      {Lists::Input, "LATTICED FRAME",
       {kName, real(Q::Length, 0, 100), whole(0, 999), kName, real(Q::Length, 0, 100), kMaterialOrNone,
        kMaterialOrNone, kMaterialOrNone}},
      {Lists::Input, "LATTICE MAST MATERIALS",
       {real(Q::Length, 0, 3000), real(Q::Length, 0, 3000), {Q::Text, 0, 0, "LEG"}, {Q::Text, 0, 0, "DIAG"},
        {Q::Text, 0, 0, "HORIZ"}, {Q::Text, 0, 0, "BRACE"}, {Q::Text, 0, 0, "SUB"}, {Q::Text, 0, 0, "SUB"},
        {Q::Text, 0, 0, "GUSSET"}}},
      // The bolt azimuth of a flange, which the output reader turns to true north.
      {Lists::Input, "POLE FLANGES",
       {whole(1, 9999, "ID"), kAny, kAny, kAny, kAny, kMaterialOrNone, kAny, kAny, kAny, kAzimuth, kAny, kAny, kAny}},
      // The pole output's material record has no value 6.
      {Lists::PoleOutput, "MATERIAL TYPES",
       {kName, whole(1, 9999, "ID"), whole(1, 99, "ELEM"), real(Q::Angle, -360, 360, "ORIENT"), real(Q::Size, 0, 100, "VERT"),
        real(Q::Size, 0, 100, "HORIZ"), real(Q::Size, 0, 10, "THICK"), real(Q::Size, 0, 10, "FLANGE"), kAny, kAny}},
      {Lists::PoleOutput, "POLE FLANGES",
       {kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAzimuth, kAny, kAny, kAny}},
      // Face shear fourth, leg tension fifth, as the resistances fill them.
      {Lists::Input, "FACTORED LEG AND FACE SHEAR RESISTANCE",
       {real(Q::Length, 0, 3000), real(Q::Length, 0, 3000), real(Q::Force, 0, 99999, "COMP"),
        real(Q::Force, 0, 99999, "SHEAR"), real(Q::Force, 0, 99999, "TENS")}},
      {Lists::GuyedOutput, "FACTORED LEG AND FACE SHEAR RESISTANCE",
       {real(Q::Length, 0, 3000), real(Q::Length, 0, 3000), real(Q::Force, 0, 99999, "COMP"),
        real(Q::Force, 0, 99999, "SHEAR"), real(Q::Force, 0, 99999, "TENS")}},
      // The cable network: the mast anchor a node moves with, the unstressed length the analysis
      // writes, moves added to coordinates and turns in radians, and the wind record's fields.
      {Lists::CableNetwork, "NODES ON MAST",
       {whole(1, 99999, "NODE"), real(Q::Length, -9999, 9999), real(Q::Length, -9999, 9999),
        real(Q::Length, -9999, 9999), kMastAnchor}},
      {Lists::CableNetwork, "CABLE ELEMENTS",
       {whole(1, 99999), whole(1, 99999), whole(1, 99999), kName, kAny, real(Q::Length, 0, 9999, "UNSTRESSED"), kAny}},
      {Lists::CableNetwork, "PRESCRIBED DISPLACEMENT OF MAST ANCHORS",
       {kMastAnchor, kMove, kMove, kMove, kTurn, kTurn, kTurn}},
      {Lists::CableNetwork, "PRESCRIBED DISPLACEMENT OF ANCHORS",
       {whole(1, 99999, "NODE"), kMove, kMove, kMove, kTurn, kTurn, kTurn}},
      {Lists::CableNetwork, "ENVIRONMENTAL LOADS",
       {real(Q::Angle, 0, 360, "AZIM"), real(Q::Speed, 0, 300, "SPEED"), real(Q::Pressure, 0, 1000, "PRESS"),
        real(Q::Size, 0, 10, "ICE"), real(Q::Density, 0, 100, "DENS"), real(Q::Temperature, -60, 60, "TEMP")}},
      {Lists::CableNetwork, "LOAD FACTORS",
       {real(Q::Plain, 0, 9, "WIND"), real(Q::Plain, 0, 9, "DEAD"), real(Q::Plain, 0, 9, "ICE"),
        real(Q::Plain, 0, 9, "GUY"), real(Q::Plain, 0, 1)}},
  };
  return all;
}

Lists listsOf(const std::string& name) {
  if (name.starts_with("TblInfoLstTorvale")) return Lists::GuyedOutput;
  if (name.starts_with("TblInfoLstVandrell")) return Lists::PoleOutput;
  if (name.starts_with("TblInfoLstQuarvent")) return Lists::CableNetwork;
  return Lists::Input;
}

double number(const LimitValue& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  ADD_FAILURE() << "no numeric limit";
  return 0;
}

// One table of a list against the fields of its columns.
void checkColumns(const std::string& list, const TblInfo& t, const TableFields& want) {
  SCOPED_TRACE(list + ": " + t.Title);
  const bool metric = list.ends_with("_M");
  const bool input = want.lists == Lists::Input;
  ASSERT_EQ(t.ColKinds.size(), want.columns.size());
  ASSERT_EQ(t.ColWidths.size(), want.columns.size());
  const std::vector<Heading> heads = headings(t);
  size_t real = 0;  // the column's place among the real columns, as the factors stand
  for (size_t c = 0; c < want.columns.size(); ++c) {
    const bool isReal = t.ColKinds[c] == kRealCol;
    const size_t factorAt = real;
    if (isReal) ++real;
    const Field& f = want.columns[c];
    if (f.q == Q::Any) continue;
    SCOPED_TRACE("column " + std::to_string(c + 1) + " \"" + heads[c].name + "\"");
    const Quantity& q = quantity(f.q);
    EXPECT_EQ(t.ColKinds[c], q.kind);
    EXPECT_NE(heads[c].name.find(f.word), std::string::npos) << "the heading names no " << f.word;
    EXPECT_EQ(heads[c].unit, metric ? q.metric : q.imperial);
    if (f.q == Q::Text) continue;
    if (isReal) {
      // Metric values times the factor are imperial ones: the factor is one unit's metric
      // measure inverted, to the last bits of a double, or to a single's precision for outputs.
      ASSERT_LT(factorAt, t.ConvFactors.size()) << "no factor";
      EXPECT_NEAR(t.ConvFactors[factorAt] * q.metricPerImperial, 1, input ? 2e-15 : 0x1p-23);
    }
    const double scale = metric ? q.metricPerImperial : 1;
    const double slack = 1e-9 * (std::abs(f.low) + std::abs(f.high) + 1) * scale;
    EXPECT_LE(number(t.LowLimits[c]), f.low * scale + slack);
    EXPECT_GE(number(t.UpLimits[c]), f.high * scale - slack);
  }
}

TEST(ColumnFields, EveryFixedColumnIsHeadedAndLimitedAsItsField) {
  std::set<std::string> seen;
  for (const auto& [name, list] : catalogueLists()) {
    std::set<std::string> titles;  // a list's first record of a title is the one every lookup finds
    for (const TblInfo& t : list)
      for (const TableFields& want : tables())
        if (want.lists == listsOf(name) && t.Title == want.title && titles.insert(t.Title).second) {
          seen.insert(want.title);
          checkColumns(name, t, want);
        }
  }
  for (const TableFields& want : tables()) EXPECT_TRUE(seen.contains(want.title)) << want.title;
}

// A table that one record fills both as loading input and as analysis output is headed alike in
// both: the echo of a row reads as the row typed.
TEST(ColumnFields, InputAndOutputTablesOfOneRecordShareTheirHeadings) {
  struct Pair {
    const char* input;
    const char* inputTitle;
    const char* output;
    const char* outputTitle;
  };
  const Pair pairs[] = {
      {"TblInfoLstG_I", "SPECIAL  FACTORS", "TblInfoLstTorvale_I", "SPECIAL FACTORS TABLE"},
      {"TblInfoLstGPole_I", "FLANGE GUSSETS", "TblInfoLstVandrell_I", "FLANGE GUSSETS"},
      {"TblInfoLstGPole_M", "POLE FLANGES", "TblInfoLstVandrell_M", "POLE FLANGES"},
  };
  auto find = [](const char* list, const char* title) -> const TblInfo* {
    const auto& lists = catalogueLists();
    const auto l = lists.find(list);
    if (l == lists.end()) return nullptr;
    for (const TblInfo& t : l->second)
      if (t.Title == title) return &t;
    return nullptr;
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.inputTitle);
    const TblInfo* in = find(p.input, p.inputTitle);
    const TblInfo* out = find(p.output, p.outputTitle);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    const std::vector<Heading> a = headings(*in), b = headings(*out);
    ASSERT_EQ(a.size(), b.size());
    for (size_t c = 0; c < a.size(); ++c) {
      EXPECT_EQ(a[c].name, b[c].name) << "column " << c + 1;
      EXPECT_EQ(a[c].unit, b[c].unit) << "column " << c + 1;
      EXPECT_EQ(in->ColKinds[c], out->ColKinds[c]) << "column " << c + 1;
    }
  }
}

}  // namespace
