// For every standard, a project whose load cases have every load-case table filled, written as a
// project file through the load-case section and read back through the loading-file library,
// gives the tables again; the static load case ends the file.
#include "load_case_fixture.h"

#include "ladrixc/ladrixc.h"
#include "load_case_section.h"
#include "wind_and_exposure_writers.h"

#include <functional>

namespace save_test {
namespace {

using Floats = std::vector<float>;
using TableRows = std::vector<Floats>;

// The number in column c of data row r of load case n.
float v(std::int32_t n, std::int32_t r, std::int32_t c) { return static_cast<float>(n * 100 + r * 10 + c); }
// Both ends are included: cells(1, 2, 2, 5) is 122, 123, 124, 125. Columns 10 and 11 carry into
// the tens, so v(1, 1, 11) is 121, the same as v(1, 2, 1).
Floats cells(std::int32_t n, std::int32_t r, std::int32_t from, std::int32_t to) {
  Floats out;
  for (std::int32_t c = from; c <= to; ++c) out.push_back(v(n, r, c));
  return out;
}

// Record has to be named by the caller, as it cannot be deduced; the other types follow from the
// arguments. No records gives an empty table, which then differs from the wanted rows.
template <class Record, class Size, class At, class Values>
TableRows readRows(std::int32_t n, Size size, At at, Values values) {
  TableRows out;
  for (std::int32_t i = 0; i < size(n); ++i) {
    // Zeroed for each row, so a field the reader leaves alone cannot carry a value over from the
    // row before.
    Record rec{};
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    EXPECT_EQ(at(n, i, &rec), 0);
    out.push_back(values(rec));
  }
  return out;
}

// Works for records whose numbers sit in an array called values; records with other fields get
// their own conversion in tables().
template <class Record> Floats floatsOf(const Record& r) { return Floats(std::begin(r.values), std::end(r.values)); }

// A table of the round trip: its columns (text columns hold "C" for a kind, "M" + row for a
// member, a letter code otherwise), what the file gives back and what it should be.
struct LoadCaseTable {
  const char* title;
  std::int16_t cols;
  std::vector<std::int16_t> textCols;
  // Gives all rows of load case n as the file holds them, while want gives one row r at a time.
  std::function<TableRows(std::int32_t n)> read;
  std::function<Floats(std::int32_t n, std::int32_t r)> want;
  bool lastRowOnly = false;  // one set of values per load case: the last row holds
};

std::vector<LoadCaseTable> tables() {
  // Makes a reader from a pair of size and row functions. They are captured by value because the
  // reader outlives this call.
  auto member = [](auto size, auto at) {
    return [size, at](std::int32_t n) {
      return readRows<g_structures::Member>(n, size, at, [](const g_structures::Member& m) {
        Floats f = floatsOf(m);
        // The member's name is "M" and the row number, so its second character gives the number:
        // "M2" adds 2 after the values. This holds for single digits only.
        f.push_back(static_cast<float>(m.member[1] - '0'));
        return f;
      });
    };
  };
  // Column 1 is the member's name, so the values start at column 2 and the row number comes last,
  // in the order the reader builds.
  auto memberWant = [](std::int32_t n, std::int32_t r) {
    Floats f = cells(n, r, 2, 5);
    f.push_back(static_cast<float>(r));
    return f;
  };
  // The library keeps one set of flags for a load case, so the result has a single row; the tables
  // that use this reader are marked lastRowOnly to match.
  auto flags = [](auto at) {
    return [at](std::int32_t n) {
      g_structures::SuppressPrinting s{};
      EXPECT_EQ(at(n, &s), 0);
      return TableRows{Floats(std::begin(s.flags), std::end(s.flags))};
    };
  };
  // The titles are also used to create the sheets, so they must match what the writers look for to
  // the letter, the two spaces in "SPECIAL  FACTORS" included. For EXTRA LOADINGS the text in
  // column 1 is written but not compared.
  return {
      {"SUPPRESS PRINTING - LOADING CALCULATIONS", 8, {}, flags(&SuppressPrintingAt),
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 8); }, true},
      {"SUPPRESS PRINTING - SELF SUPPORTING", 8, {}, flags(&MastSuppressPrintingAt),
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 8); }, true},
      {"SUPPRESS PRINTING - GUYED", 8, {}, flags(&TorvaleSuppressPrintingAt),
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 8); }, true},
      {"EXTRA LOADINGS", 9, {1},
       [](std::int32_t n) { return readRows<g_structures::ExtraLoading>(n, &ExtraLoadingCSize, &ExtraLoadingCAt, floatsOf<g_structures::ExtraLoading>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 2, 9); }},
      {"MEMBER TEMPERATURE CHANGE", 5, {1}, member(&MemberTempChangeSize, &MemberTempChangeAt), memberWant},
      {"MEMBER FIT", 5, {1}, member(&MemberFitSize, &MemberFitAt), memberWant},
      {"SUPPORTING BUILDING", 6, {},
       [](std::int32_t n) {
         // Six separate numbers and no row count: the library holds one set for the load case, so
         // row 2 is what is expected back.
         Floats f(6);
         EXPECT_EQ(ReadSupportingBuilding(n, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]), 0);
         return TableRows{f};
       },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 6); }, true},
      {"SUPPORT CONDITIONS", 4, {2, 3, 4},
       [](std::int32_t n) {
         // The three codes are letters, turned into their character values so that they fit in a
         // row of floats and compare with 'C'.
         return readRows<g_structures::SupportCond>(n, &SupportCondSize, &SupportCondAt, [](const g_structures::SupportCond& s) {
           return Floats{s.value, static_cast<float>(s.code1[0]), static_cast<float>(s.code2[0]),
                         static_cast<float>(s.code3[0])};
         });
       },
       [](std::int32_t n, std::int32_t r) { return Floats{v(n, r, 1), 'C', 'C', 'C'}; }},
      {"SUPPORT MOVEMENT", 4, {},
       [](std::int32_t n) { return readRows<g_structures::SupportMove>(n, &SupportMovementSize, &SupportMovementAt, floatsOf<g_structures::SupportMove>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 4); }},
      {"SPRING CHARACTERISTICS", 7, {},
       [](std::int32_t n) { return readRows<g_structures::Spring>(n, &SpringCharacteristicsSize, &SpringCharacteristicsAt, floatsOf<g_structures::Spring>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 7); }},
      {"INITIAL DISPLACEMENTS", 7, {},
       [](std::int32_t n) { return readRows<g_structures::InitDispMastRestr>(n, &InitialDispInputSize, &InitialDispInputAt, floatsOf<g_structures::InitDispMastRestr>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 7); }},
      {"GUY DISPLACEMENT RESTRAINTS", 7, {},
       [](std::int32_t n) {
         // The first value is a float and the rest are integers, so they are joined into one row
         // of floats.
         return readRows<g_structures::GuyDispRestraints>(n, &GuyDispRestraintsSize, &GuyDispRestraintsAt, [](const g_structures::GuyDispRestraints& g) {
           Floats f{g.value};
           for (auto i : g.values) f.push_back(static_cast<float>(i));
           return f;
         });
       },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 7); }},
      {"MAST RESTRAINTS AT SUPPORT", 7, {},
       [](std::int32_t n) { return readRows<g_structures::InitDispMastRestr>(n, &MastRestraintsAtSupportSize, &MastRestraintsAtSupportAt, floatsOf<g_structures::InitDispMastRestr>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 7); }},
      {"SPECIAL  FACTORS", 8, {},
       [](std::int32_t n) { return readRows<g_structures::SpecialFactor>(n, &SpecialFactorSize, &SpecialFactorAt, floatsOf<g_structures::SpecialFactor>); },
       [](std::int32_t n, std::int32_t r) { return cells(n, r, 1, 8); }},
  };
}

struct LoadCaseRoundTrip : LoadCaseWindow {
  // Both exposure tables get the same numbers in the same cells, so the checks tell them apart by
  // where the rows end up and how many columns come back.
  void FillLoadCase(std::int32_t n, const std::string& firstExposure, const std::string& secondExposure) {
    Table(n, "WIND LOADING", 11, {6});
    Table(n, "LOAD FACTORS", 7);
    // Exposure type 7 everywhere (column 8 for I, a text for C12 and C18).
    Put(n, "WIND LOADING", 1, {0.0, 90.0, 0.0, 0.0, 0.0, std::string("7"), 7.0, 7.0, 1.0, 1.0, 1.0});
    Put(n, "LOAD FACTORS", 1, {1.0, 1.0, 1.0, 1.0, 1.0, 0.01, 1.0});
    for (const auto& t : tables()) {
      Table(n, t.title, t.cols, t.textCols);
      for (std::int32_t r = 1; r <= 2; ++r) {
        std::vector<Given> row;
        // Every column is first given its number; the text columns are then overwritten. Only the
        // two member tables have five columns, which is how they get "M1" and "M2" where the
        // others get "C".
        for (std::int16_t c = 1; c <= t.cols; ++c) row.emplace_back(static_cast<double>(v(n, r, c)));
        for (const auto c : t.textCols)
          row[static_cast<std::size_t>(c - 1)] = std::string(t.cols == 5 ? "M" + std::to_string(r) : "C");
        Put(n, t.title, r, row, "row " + std::to_string(r));
      }
    }
    for (const auto& title : {firstExposure, secondExposure}) {
      Table(n, title, 11);
      // All eleven columns are filled, even for a table from which fewer are read back, so that a
      // column taken by mistake would show as a non-zero value.
      for (std::int32_t r = 1; r <= 2; ++r) {
        std::vector<Given> row;
        for (std::int16_t c = 1; c <= 11; ++c) row.emplace_back(static_cast<double>(v(n, r, c)));
        Put(n, title, r, row);
      }
    }
  }
};

TEST_F(LoadCaseRoundTrip, EveryStandardGivesItsLoadCaseTablesBack) {
  const char* standards[] = {"U", "G", "C", "A", "I", "C12", "H", "A1170", "C18"};
  for (const char* standard : standards) {
    SCOPED_TRACE(standard);
    // One window serves all nine standards and LoadCases appends, so without clearing, the second
    // standard would start with the first one's two load cases still there.
    win.bvLCTbls.clear();
    win.LCTitles.clear();
    win.LCGustOption.clear();
    win.LCOverrideLoads.clear();
    win.TblInfoList.clear();
    win.prjStandard = standard;
    win.PrjTowerType = 2;
    const std::string s(standard);
    const bool g = s == "G" || s == "H" || s == "C12" || s == "C18" || s == "A1170";
    const std::string first = g ? save::WindExposureTable(0) : s == "U" ? "EXPOSURE FACTORS(Type=7)" : "EXPOSURE FACTORS(Type=4)";
    const std::string second = g ? "EXPOSURE FACTORS ICE (Kiz)"
                               : s == "U" ? "EXPOSURE FACTORS(Type=4)"
                               : s == "I" ? "EXPOSURE FACTORS(Type=6)"
                                          : "EXPOSURE FACTORS(Type=3)";
    LoadCases(2);
    for (std::int32_t n = 1; n <= 2; ++n) FillLoadCase(n, first, second);
    WriteSection(true, true);

    std::int32_t count = 0;
    ASSERT_EQ(ReadNumberOfLoadingC(&count), 0);
    EXPECT_EQ(count, 3);  // the static load case last
    // The static load case exists in the file only: the window has its two workbooks again once
    // the section is written.
    EXPECT_EQ(win.bvLCTbls.size(), 2u);
    for (std::int32_t n = 1; n <= 2; ++n) {
      for (const auto& t : tables()) {
        TableRows want;
        // With lastRowOnly the loop starts at 2 and gives just that row, so for load case 1 the
        // eight flags are 121 to 128.
        for (std::int32_t r = t.lastRowOnly ? 2 : 1; r <= 2; ++r) want.push_back(t.want(n, r));
        EXPECT_EQ(t.read(n), want) << t.title << " " << n;
      }
      // The exposure rows: the first table's eleven values (and, outside the G group, the
      // second's four in the same table); the G group's ice rows apart.
      TableRows exposure = readRows<g_structures::ExposureFactor>(n, &ExposureFactorSize, &ExposureFactorAt, floatsOf<g_structures::ExposureFactor>);
      TableRows wantExposure;
      // Standard A gives back six of the eleven columns; the rest of its row is expected to be
      // zero.
      const std::int32_t firstCount = s == "A" ? 6 : 11;
      for (std::int32_t r = 1; r <= 2; ++r) {
        Floats f = cells(n, r, 1, firstCount);
        f.resize(11, 0.0f);
        wantExposure.push_back(f);
      }
      TableRows ice = readRows<g_structures::ExposureFactorG>(n, &ExposureFactorGSize, &ExposureFactorGAt, floatsOf<g_structures::ExposureFactorG>);
      TableRows wantIce;
      for (std::int32_t r = 1; r <= 2; ++r) {
        if (g) {
          // The ice record has two zeros after the second column, so row 1 of load case 1 reads
          // 111, 112, 0, 0, 113, 114.
          wantIce.push_back({v(n, r, 1), v(n, r, 2), 0, 0, v(n, r, 3), v(n, r, 4)});
        } else {
          // The second table's rows follow the first's, cut to four values and padded to eleven
          // with zeros. These standards therefore have four exposure rows and no ice rows, where
          // the group has two of each.
          Floats f = cells(n, r, 1, 4);
          f.resize(11, 0.0f);
          wantExposure.push_back(f);
        }
      }
      EXPECT_EQ(exposure, wantExposure) << n;
      EXPECT_EQ(ice, wantIce) << n;
    }
    // The static load case keeps the exposure type of the load case before it.
    g_structures::WindLoading w{};
    // Load case 3 is the static one, which the test never filled; its exposure type 7 can only
    // have come from load case 2.
    ASSERT_EQ(WindLoadingAt(3, &w), 0);
    EXPECT_EQ(w.exp_type, 7);
    EXPECT_EQ((std::vector<int>{w.standard_type, w.antenna_load}), (std::vector<int>{1, 1}));
    // Ends this standard's use of the library before the next one creates its file. An ASSERT that
    // fails earlier leaves the whole test, so no later standard runs after it.
    DeleteObj();
  }
}

}  // namespace
}  // namespace save_test
