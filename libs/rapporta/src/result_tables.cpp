#include "result_tables.h"

#include "report_sort.h"
#include "report_text.h"
#include "table_builder.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace g_structures;

namespace {

// Marks the cell when the value (or its magnitude) is above its limit's; a value or limit never
// computed is not tested.
void markAbove(std::string& cell, float value, float limit, std::string& footnote, bool magnitudes = false) {
  if (IsNoValue(value) || IsNoValue(limit)) return;
  if (magnitudes ? !(std::fabs(value) > std::fabs(limit)) : !(value > limit)) return;
  cell += '*';
  footnote = kOutsideAllowable;
}

// Ends a tested cell: "*" and the footnote outside lower..upper (both inside), a blank inside. A
// value never computed is left for CleanData, unmarked.
void markRange(std::string& cell, double value, double lower, double upper, std::string& footnote,
               std::string_view note) {
  if (IsNoValue(float(value))) return;
  const bool outside = value < lower || value > upper;
  cell += outside ? '*' : ' ';
  if (outside) footnote = note;
}

// Every column text but the one numeric column, descending on it.
void sortDescendingOn(ReportArray& A, int16_t column) {
  std::vector<int32_t> kinds(size_t(A.ColumnUpper() + 1), kTextColumn);
  kinds.at(size_t(column)) = kNumericColumn;
  ArraySort(A, kinds, {SortKey{column, 2}});
}

// Highest elevation (column 2) first; each guy's run after an empty row, its identifier once.
void arrangeByGuy(ReportArray& A) {
  sortDescendingOn(A, 2);
  ArrayAddEmptyRowAfterGroup(A, 1);
  ArrayRemoveDuplicates(A, 1);
}

// The readings of one guy level of table 4. The tensions average over the readings that hold a
// value, so a level without any shows no average.
struct GuyLevel {
  int32_t readings = 0;
  std::string elevation;
  double sums[3] = {};
  int32_t computed[3] = {};
  double lowerSum = 0;
  double upperSum = 0;
};

}  // namespace

bool GetVertStraightnessTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote) {
  return Trapped([&] {
    return FillTable<TowerVerticalStraightness>(
        store.TowerVertStrnesSize(), c, A,
        [&](int32_t i, TowerVerticalStraightness& r) { return store.TowerVertStrnesAt(i, r); },
        [&](int32_t i, TowerVerticalStraightness& r) {
          int32_t j = 1;
          for (float v : {r.value1, r.value2, r.value3, r.value4, r.value5, r.value6, r.value7})
            A(i, j++) = RoundedText(v);
          markAbove(A(i, 4), r.value4, r.value5, footnote);
          markAbove(A(i, 6), r.value6, r.value7, footnote);
        });
  });
}

bool GetTowerTwistTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote) {
  return Trapped([&] {
    return FillTable<TowerTwist>(
        store.TowerTwistSize(), c, A, [&](int32_t i, TowerTwist& r) { return store.TowerTwistAt(i, r); },
        [&](int32_t i, TowerTwist& r) {
          int32_t j = 1;
          for (float v : {r.value1, r.value2, r.value3, r.value4, r.value5}) A(i, j++) = RoundedText(v);
          markAbove(A(i, 2), r.value2, r.value3, footnote, true);
          markAbove(A(i, 4), r.value4, r.value5, footnote, true);
        });
  });
}

bool GetMesGuyTensTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote) {
  return Trapped([&] {
    const int32_t t = c == 8 ? 4 : 3;
    const bool filled = FillTable<MesuredGuyTensions>(
        store.MesGuyTensSize(), c, A, [&](int32_t i, MesuredGuyTensions& r) { return store.MesGuyTensAt(i, r); },
        [&](int32_t i, MesuredGuyTensions& r) {
          A(i, 1) = CleanField(r.ID);
          A(i, 2) = RoundedText(r.value1);
          A(i, 3) = CleanField(r.text);
          if (c == 8) A(i, 4) = RoundedText(r.value2);
          A(i, t + 1) = RoundedText(r.value3);
          A(i, t + 2) = RoundedText(r.value4);
          markRange(A(i, t + 2), r.value4, r.value6, r.value7, footnote, kOutsideAllowable);
          A(i, t + 3) = RoundedText(r.value5);
          A(i, t + 4) = FixedText(r.value6) + " - " + FixedText(r.value7);
        });
    if (filled) arrangeByGuy(A);
    return filled;
  });
}

bool GetMesGuyTensAvgTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote) {
  return Trapped([&] {
    const int32_t n = store.MesGuyTensSize();
    if (n <= 0) return false;
    std::vector<GuyLevel> levels;
    for (int32_t i = 0; i < n; ++i) {
      MesuredGuyTensions r{};
      if (store.MesGuyTensAt(i, r) != 0) continue;
      const std::string e = RoundedText(r.value1);
      auto level = std::find_if(levels.begin(), levels.end(), [&](const GuyLevel& l) { return l.elevation == e; });
      if (level == levels.end()) {
        level = levels.insert(levels.end(), GuyLevel{});
        level->elevation = e;
      }
      ++level->readings;
      const float tensions[3] = {r.value3, r.value4, r.value5};
      for (int k = 0; k < 3; ++k)
        if (!IsNoValue(tensions[k])) level->sums[k] += VB::Round(tensions[k], 2), ++level->computed[k];
      level->lowerSum = VB::Round(level->lowerSum + VB::Round(r.value6, 2), 2);
      level->upperSum = VB::Round(level->upperSum + VB::Round(r.value7, 2), 2);
    }
    if (levels.empty()) return false;

    A = ReportArray(int32_t(levels.size()), c);
    for (int32_t g = 1; g <= A.RowUpper(); ++g) {
      const GuyLevel& level = levels[size_t(g - 1)];
      A(g, 0) = VB::CStr(level.readings);
      A(g, 1) = level.elevation;
      for (int k = 0; k < 3; ++k)
        A(g, 2 + k) = level.computed[k] ? VB::CStr(level.sums[k] / level.computed[k]) : std::string();
      const std::string lower = FixedText(level.lowerSum / level.readings);
      const std::string upper = FixedText(level.upperSum / level.readings);
      A(g, 5) = lower + " - " + upper;
      if (level.computed[1])
        markRange(A(g, 3), level.sums[1] / level.computed[1], VB::Val(lower), VB::Val(upper), footnote,
                  kOutsideAllowable);
    }
    CleanData(A);
    sortDescendingOn(A, 1);
    return true;
  });
}

bool GetMesTurnGapTbl(InspectionStore& store, std::string_view ProjectUnits, int16_t c, ReportArray& A,
                      std::string& footnote) {
  const bool imperial = ProjectUnits == "I";
  // A gap in 64ths of an inch or to a tenth of a millimetre; never measured, it is left for CleanData.
  auto gapText = [imperial](float v) {
    if (IsNoValue(v)) return VB::CStr(kNoValue);
    return imperial ? modCommon::FractionText(v, 64, true) : RoundedText(v, 1);
  };
  // A length or a limit to the whole unit; one never measured stays empty, so that it cannot stop
  // the table as a 16-bit number would.
  auto wholeText = [](float v) { return IsNoValue(v) ? std::string() : VB::CStr(VB::CLng(double(v))); };
  // Two parts of one cell: the cell is left for CleanData when neither part has a value.
  auto joined = [](float a, float b, const std::string& left, const std::string& sep, const std::string& right) {
    return IsNoValue(a) && IsNoValue(b) ? VB::CStr(kNoValue) : left + sep + right;
  };
  return Trapped([&] {
    const bool filled = FillTable<MesuredTurnGaps>(
        store.MesTurnGapsSize(), c, A, [&](int32_t i, MesuredTurnGaps& r) { return store.MesTurnGapAt(i, r); },
        [&](int32_t i, MesuredTurnGaps& r) {
          A(i, 1) = CleanField(r.Guyline);
          A(i, 2) = PlainText(r.value1);
          A(i, 3) = gapText(r.value2);
          A(i, 4) = joined(r.value3, r.value4, IsNoValue(r.value3) ? std::string() : gapText(r.value3), " x ",
                           wholeText(r.value4));
          A(i, 5) = gapText(r.value5);
          if (!IsNoValue(r.range[0]) && !IsNoValue(r.range[1]))
            markRange(A(i, 5), VB::Round(r.value5, 2), VB::Round(r.range[0], 2), VB::Round(r.range[1], 2), footnote,
                      kOutsideDesirable);
          A(i, 6) = joined(r.range[0], r.range[1], wholeText(r.range[0]), " - ", wholeText(r.range[1]));
          A(i, 7) = PlainText(r.suggestadjust);
        });
    if (filled) arrangeByGuy(A);
    return filled;
  });
}

bool IsMesGuyTensSameTemp(InspectionStore& store, float& temperature) {
  return Trapped([&] {
    const int32_t n = store.MesGuyTensSize();
    if (n <= 0) return true;
    MesuredGuyTensions r{};
    store.MesGuyTensAt(0, r);
    temperature = r.value2;
    for (int32_t i = 0; i < n; ++i)
      if (store.MesGuyTensAt(i, r) == 0 && r.value2 != temperature) return false;
    return true;
  });
}
