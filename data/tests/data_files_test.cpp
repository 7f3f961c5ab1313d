// The data build end to end: every file compiled from the sources under headers/ reads back as its
// source says, through the program's catalogue readers and through the loading-file store.
#include "build_paths.h"
#include "conversion_file.h"
#include "family_check.h"
#include "fortran_format.h"
#include "header_file.h"
#include "header_source.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using header_source::Family;

namespace {

// A directory iterator gives its entries in no fixed order; the sort makes the families, and so
// the order of failures, the same on every run.
std::vector<Family> families() {
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(DATA_SOURCE_DIR))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());
  std::vector<Family> out;
  for (const auto& path : sources) out.push_back(header_source::readFamilyFile(path));
  return out;
}

using family_check::storeTitle;

std::string built(const std::string& name) { return family_check::builtFile(name); }

// Holds references into a Family, so the Family must outlive it. The tests keep the families in a
// vector, or in the range of their loop, while they use the units.
struct Unit {
  const std::string& file;
  const std::vector<hed::Entry>& entries;
  char letter;
};

std::vector<Unit> units(const Family& f) { return {{f.imperialFile, f.imperial, 'I'}, {f.metricFile, f.metric, 'M'}}; }

bool numeric(uint8_t kind) { return kind == hed::Real || kind == hed::Integer; }

// The table number is the only thing set before the reader runs; the rest of the record is left
// for the reader of the family's variant to fill. The mast reader also takes a prompter, and a
// text sent to it counts as a failure.
TblInfo readEntry(const Family& f, const HeaderFile& file, int number) {
  TblInfo t;
  t.TblNum = static_cast<int16_t>(number);
  if (f.variant == hed::Variant::Input) General::ReadInputHedEntry(t, file);
  if (f.variant == hed::Variant::Output) General::ReadOutputHedEntry(t, file);
  if (f.variant == hed::Variant::Mast) {
    ScriptedPrompter prompter;
    General::ReadInfoFromMASTHeader(prompter, t, file);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
  }
  return t;
}

// Source limits are strings. Those of a text column are compared as they stand, the others as the
// number VB::Val makes of them, so "10" and "10.0" are the same limit in a real column but not in
// a text one.
void expectLimits(const std::vector<LimitValue>& got, const hed::Entry& e, const std::vector<std::string>& items) {
  ASSERT_EQ(got.size(), items.size());
  for (size_t c = 0; c < items.size(); ++c) {
    if (e.columnKinds[c] == hed::Text)
      EXPECT_EQ(got[c], LimitValue(items[c])) << c;
    else
      EXPECT_EQ(got[c], LimitValue(VB::Val(items[c]))) << c;
  }
}

// Standards and structure types whose header file the store opens; one of them names each
// loading-input family's files.
constexpr std::pair<int16_t, int16_t> kStoreKinds[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                                                       {8, 1}, {1, 3}, {3, 3}, {6, 3}};

// Holds the folders that a family's files are written to and the standard and structure type to
// open them with. Standard 0 means that no kind has been found yet. Stores returned by open work
// on these folders, so they must be gone before this object is.
struct StoreFolder {
  ladrix_test::ReferenceFolder refs{true, false};
  ladrix_test::TempDir dir;
  int16_t standard = 0, structureType = 0;

  std::unique_ptr<CLadrix> open(char units) const {
    const std::string folder = refs.text();
    return std::make_unique<CLadrix>(dir.file("check.plm").c_str(), folder.c_str(), folder.c_str(), units, false,
                                     standard, structureType, false, units, false);
  }
};

}  // namespace

// Walks every entry of both unit files of each family and compares the record read from the built
// file with the source entry. Mast entries leave the loop after the FORMAT check, input entries
// after the limits, and output entries go on to the conversion factors.
TEST(DataFiles, EveryHeaderFileReadsBackAsItsSource) {
  const std::vector<Family> all = families();
  ASSERT_FALSE(all.empty());
  for (const Family& f : all) {
    for (const Unit& u : units(f)) {
      const HeaderFile file = HeaderFile::Load(built(u.file));
      for (const hed::Entry& e : u.entries) {
        SCOPED_TRACE(u.file + " table " + std::to_string(e.tableNumber));
        const TblInfo t = readEntry(f, file, e.tableNumber);
        EXPECT_EQ(t.ColKinds, std::vector<int16_t>(e.columnKinds.begin(), e.columnKinds.end()));
        std::vector<std::string> lines = e.headingLines;
        // For a mast table a blank first heading line is not expected back, so the comparison
        // starts at the second.
        if (f.variant == hed::Variant::Mast && VB::Trim(lines[0]).empty()) lines.erase(lines.begin());
        ASSERT_LE(t.HeadLines.size(), lines.size());
        // Runs over the source's lines, not the ones read: a line the reader left out at the end
        // counts as blank, and passes only if the source line is blank in its first 80 characters.
        for (size_t k = 0; k < lines.size(); ++k) {
          const std::string want = VB::RTrim(lines[k].substr(0, 80));
          EXPECT_EQ(k < t.HeadLines.size() ? VB::RTrim(t.HeadLines[k]) : std::string(), want) << k;
        }
        // Must stop the test on a mismatch, because the next loop indexes the notes read by the
        // source's count.
        ASSERT_EQ(t.NumNoteLines, static_cast<int16_t>(e.noteLines.size()));
        for (size_t k = 0; k < e.noteLines.size(); ++k) EXPECT_EQ(VB::RTrim(t.NoteLines[k]), VB::RTrim(e.noteLines[k]));
        EXPECT_EQ(t.Format, e.format);
        // The sheet columns that the FORMAT makes are the table's columns.
        std::vector<int16_t> widths;
        std::vector<std::string> patterns;
        General::ParseFortranFormat(t.Format, widths, patterns);
        EXPECT_EQ(widths.size(), e.columnKinds.size());
        if (f.variant == hed::Variant::Mast) continue;
        expectLimits(t.UpLimits, e, e.upperLimits);
        expectLimits(t.LowLimits, e, e.lowerLimits);
        if (f.variant != hed::Variant::Output) continue;
        std::vector<double> factors;
        for (size_t c = 0; c < e.columnKinds.size(); ++c)
          if (e.columnKinds[c] == hed::Real) factors.push_back(VB::Val(e.conversionFactors[c]));
        // An output table without real columns is expected to hold a single zero, not an empty
        // list.
        EXPECT_EQ(t.ConvFactors, factors.empty() ? std::vector<double>{0} : factors);
      }
    }
  }
}

// Gives the conversion reader a list of bare table numbers and checks the factors it fills in
// against the metric source entries. Families that name no conversion file are passed over.
TEST(DataFiles, ConversionFilesGiveTheRealColumnsTheirFactors) {
  for (const Family& f : families()) {
    if (f.conversionFile.empty()) continue;
    SCOPED_TRACE(f.conversionFile);
    // Numbers only: titles would hand factors on to the next record, which is not this test's point.
    std::vector<TblInfo> list(f.metric.size());
    // The conversion file numbers its tables with the family's offset added: with an offset of
    // 100, table 7 would be looked up as 107. The source lookups below use the number without it.
    for (size_t i = 0; i < list.size(); ++i)
      list[i].TblNum = static_cast<int16_t>(f.metric[i].tableNumber + f.conversionOffset);
    ScriptedPrompter prompter;
    std::ifstream con(built(f.conversionFile));
    ASSERT_TRUE(con.good());
    GetConvTblInfo(prompter, list, con, 0);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    // Collects the factors of the real columns only, in column order; a number that no metric
    // entry has gives an empty list.
    auto factorsOf = [&](int number) {
      std::vector<double> factors;
      for (const hed::Entry& e : f.metric)
        if (e.tableNumber == number)
          for (size_t c = 0; c < e.conversionFactors.size(); ++c)
            if (e.columnKinds[c] == hed::Real) factors.push_back(VB::CDbl(e.conversionFactors[c]));
      return factors;
    };
    for (size_t i = 0; i < list.size(); ++i) {
      const int number = f.metric[i].tableNumber;
      std::vector<double> want = factorsOf(number);
      // Both parts of a two-part table take the joined row's factors, part 1's first.
      for (const auto& [part1, part2] : f.twoPartTables) {
        // If parts 3 and 4 had two and three real columns, both tables would be expected to hold
        // the same five factors, those of table 3 in front.
        if (number != part1 && number != part2) continue;
        want = factorsOf(part1);
        const std::vector<double> second = factorsOf(part2);
        want.insert(want.end(), second.begin(), second.end());
      }
      EXPECT_EQ(list[i].ConvFactors, want) << "table " << number;
    }
  }
}

// Puts each input family's two files into a folder of its own, finds a kind under which the store
// opens, then looks up each table by title and tries values at and beyond its limits.
TEST(DataFiles, TheStoreFindsEveryInputTableAndChecksItsLimits) {
  int checkedFamilies = 0;
  for (const Family& f : families()) {
    if (f.variant != hed::Variant::Input) continue;
    StoreFolder store;
    store.refs.write(f.imperialFile, ladrix_test::readFile(built(f.imperialFile)));
    store.refs.write(f.metricFile, ladrix_test::readFile(built(f.metricFile)));
    // Tries the kinds until the constructor returns 0. The reset to 0 after each failure is what
    // lets the test after the loop tell "none opened" from "the last one opened".
    for (const auto& [standard, structureType] : kStoreKinds) {
      store.standard = standard;
      store.structureType = structureType;
      if (store.open('I')->GetConstructorReturnCode() == 0) break;
      store.standard = 0;
    }
    if (store.standard == 0) continue;  // a catalogue file the store never reads, such as the inspection tables
    ++checkedFamilies;
    for (const Unit& u : units(f)) {
      // Sorted as a copy, since the search for the expected table below relies on number order,
      // which the source entries need not follow.
      std::vector<hed::Entry> byNumber = u.entries;
      std::sort(byNumber.begin(), byNumber.end(), [](auto& a, auto& b) { return a.tableNumber < b.tableNumber; });
      for (const hed::Entry& e : byNumber) {
        if (e.tableNumber > 79) continue;  // beyond the store's search
        SCOPED_TRACE(u.file + " table " + std::to_string(e.tableNumber));
        const std::string title = storeTitle(e.headingLines[0]);
        // The store takes the first title in number order that begins with the name.
        const auto first = std::find_if(byNumber.begin(), byNumber.end(), [&](const hed::Entry& other) {
          // The entry's own title begins with itself, so the search cannot come back empty. With
          // "GUYS EXTRA" as table 3 and "GUYS" as table 5, looking for "GUYS" gives 3.
          return storeTitle(other.headingLines[0]).starts_with(title);
        });
        const auto s = store.open(u.letter);
        ASSERT_EQ(s->GetConstructorReturnCode(), 0);
        int32_t number = 0;
        ASSERT_EQ(s->FindTableNumHed(title, number), 0);
        EXPECT_EQ(number, first->tableNumber);
        // The name led to an earlier table, whose limits are not this entry's, so there is nothing
        // to compare here.
        if (number != e.tableNumber) continue;
        ASSERT_EQ(s->ReadHeadFile(number), 0);
        int32_t outside = 0;  // the first numeric column with numeric limits
        for (size_t c = 0; c < e.columnKinds.size(); ++c) {
          if (!numeric(e.columnKinds[c]) || !VB::IsNumeric(e.upperLimits[c]) || !VB::IsNumeric(e.lowerLimits[c]))
            continue;
          const auto field = static_cast<int32_t>(c + 1);
          for (const std::string& limit : {e.upperLimits[c], e.lowerLimits[c]}) {
            // The second argument of RangeCheck goes with the type behind the pointer: 2 with a
            // float, 3 with a 32-bit integer. The limits themselves must be accepted, so both ends
            // of the range are inclusive.
            if (e.columnKinds[c] == hed::Real) {
              const float value = std::stof(limit);
              EXPECT_EQ(s->RangeCheck(&value, 2, field), 0) << field << " " << limit;
            } else {
              const auto value = static_cast<int32_t>(std::stol(limit));
              EXPECT_EQ(s->RangeCheck(&value, 3, field), 0) << field << " " << limit;
            }
          }
          if (outside == 0) outside = field;
        }
        // Also demands that every table that gets here has at least one numeric column with
        // numeric limits.
        ASSERT_GT(outside, 0);
        // One above the upper limit must be refused with a code that names the field: for field 3
        // the result is -(99 + 3) = -102.
        const float above = static_cast<float>(VB::Val(e.upperLimits[static_cast<size_t>(outside - 1)]) + 1);
        EXPECT_EQ(s->RangeCheck(&above, 2, outside), -(99 + outside));
      }
    }
  }
  // Without this the test would pass with nothing checked if the store opened no family at all.
  EXPECT_GT(checkedFamilies, 0);
}

// Checks the sources themselves, not the built files: each real column's factor against the
// physical ratio of its two unit labels, and its metric limits against the imperial ones.
TEST(DataFiles, FactorsAndMetricLimitsFollowTheColumnsUnits) {
  // Metric units per imperial unit, by the labels of the two files, from the definitions of the
  // foot, the inch, the pound-force, the pound and the mile.
  struct Physical {
    const char* imperial;
    const char* metric;
    double perImperial;
  };
  // The pound-force is in newtons. The same figure serves for kip to kN, as both sides are then a
  // thousand times larger.
  constexpr double ft = 0.3048, in = 25.4, lbf = 4.4482216152605, lb = 0.45359237;
  const Physical physical[] = {
      {"", "", 1},
      {"ft", "m", ft},
      {"in", "mm", in},
      {"kip", "kN", lbf},
      {"lb", "N", lbf},
      {"lb/ft", "N/m", lbf / ft},
      {"psf", "Pa", lbf / (ft * ft)},
      {"mph", "m/s", 1609.344 / 3600},
      {"ft2", "m2", ft * ft},
      {"ksi", "MPa", 1000 * lbf / (in * in)},
      {"pcf", "kg/m3", lb / (ft * ft * ft)},
      {"pcf", "kN/m3", lbf / 1000 / (ft * ft * ft)},
      {"kip-ft", "kN-m", lbf * ft},
      {"kip/in", "kN/mm", lbf / in},
      {"kft/rad", "kNm/rad", lbf * ft},
      {"1/F", "1/C", 1.8},
      {"F", "C", 1 / 1.8},
      {"deg", "deg", 1},
      {"rad", "rad", 1},
      {"degC", "degC", 1},
      {"%", "%", 1},
      {"s", "s", 1},
      {"in2", "mm2", in * in},
      {"in4", "mm4", in * in * in * in},
      {"k-ft", "kN-m", lbf * ft},
      {"ft", "mm", 1000 * ft},
      // The inspection's guy weights, moduli and coefficients per degree Celsius.
      {"lb/ft", "kg/m", lb / ft},
      {"ksi", "GPa", lbf / (in * in)},
      {"1/C", "1/C", 1},
  };
  int columns = 0;
  for (const Family& f : families()) {
    for (size_t t = 0; t < f.columnUnits.size(); ++t) {
      // Units, imperial entries and metric entries are matched by position, so the three lists
      // must keep the same table order.
      const hed::Entry& im = f.imperial[t];
      const hed::Entry& me = f.metric[t];
      for (size_t c = 0; c < f.columnUnits[t].size(); ++c) {
        if (me.columnKinds[c] != hed::Real) continue;
        SCOPED_TRACE(f.metricFile + " table " + std::to_string(me.tableNumber) + " column " + std::to_string(c + 1));
        const header_source::ColumnUnit& unit = f.columnUnits[t][c];
        // Both labels must match, because one alone does not settle the ratio: "ft" stands with
        // "m" and with "mm", "pcf" with "kg/m3" and with "kN/m3".
        const auto known = std::find_if(std::begin(physical), std::end(physical), [&](const Physical& p) {
          return unit == header_source::ColumnUnit{p.imperial, p.metric};
        });
        ASSERT_NE(known, std::end(physical)) << unit.imperial << " / " << unit.metric;
        // Metric to imperial multiplies by the factor, imperial to metric divides by it.
        const double factor = VB::Val(me.conversionFactors[c]);
        // The factor holds the exact quotient to the last bits of a double; an output file, whose
        // values are single precision, to the precision of a single.
        const double exact = f.variant == hed::Variant::Output ? 0x1p-23 : 2e-15;
        // The product should be 1, which makes the tolerance a relative one whatever the size of
        // the factor. For ft and m, 3.28084 times 0.3048 gives 1 to about six digits, too coarse
        // for either tolerance.
        EXPECT_NEAR(factor * known->perImperial, 1, exact) << me.conversionFactors[c];
        if (f.variant == hed::Variant::Mast) continue;  // mast files hold no limits
        for (const auto& [metric, imperial, upper] :
             {std::tuple(me.upperLimits[c], im.upperLimits[c], true), std::tuple(me.lowerLimits[c], im.lowerLimits[c], false)}) {
          const double m = VB::Val(metric), i = VB::Val(imperial);
          // The relative part leaves room for rounded limits, the 1e-9 for limits of zero. An
          // upper limit of 100 ft is 30.48 m, give or take about 0.006 m.
          EXPECT_NEAR(m, i * known->perImperial, 2e-4 * std::abs(i * known->perImperial) + 1e-9) << metric;
          // Rounded outwards: every value within the imperial limits converts to one within the metric.
          const double slack = 1e-9 * (std::abs(i) + 1);
          // For that limit 30.485 m passes, being 100.016 ft, while 30.475 m fails at 99.98 ft
          // although it is close enough for the check above. Lower limits are held the other way
          // round.
          EXPECT_TRUE(upper ? m * factor >= i - slack : m * factor <= i + slack)
              << metric << " " << imperial;
        }
        ++columns;
      }
    }
  }
  // Mast columns leave the loop before they are counted, so this asks for at least one real column
  // whose limits were compared.
  EXPECT_GT(columns, 0);
}
