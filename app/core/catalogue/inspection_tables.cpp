#include "inspection_tables.h"

#include "error_report.h"
#include "input_table.h"
#include "vb_rules.h"

#include <limits>
#include <optional>

namespace {

struct HiddenRange {
  int32_t first;
  int32_t last;
};

// The second part of a two-part table: its title and entry, and which columns each part hides.
struct SecondPart {
  std::string_view title;
  int16_t entry;
  HiddenRange part1Hides;
  HiddenRange part2Hides;
};

// One inspection table, or the first part of a two-part one (whose joined layout is read from
// this entry). The calculated columns run from firstCalc, calcCount of them.
struct InspTable {
  std::string_view title;
  int16_t entry;
  int16_t firstCalc;
  int16_t calcCount;
  bool hasAttachCol;
  std::optional<SecondPart> part2{};
};

const InspTable kInspTables[] = {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 1, 7, 1, false},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", 2, 7, 1, false},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", 3, 7, 1, false},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 4, 8, 1, false},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 5, 8, 1, false},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", 6, 7, 1, false},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", 7, 7, 1, false},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", 30, 14, 1, false,
     SecondPart{"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", 31, {9, 14}, {1, 8}}},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", 12, 13, 2, false,
     SecondPart{"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 13, {9, 14}, {1, 8}}},
    {"[5_10] GUY LENGTH BY TRANSIT", 8, 8, 1, false},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", 18, 13, 5, false,
     SecondPart{"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", 19, {9, 17}, {1, 8}}},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 20, 14, 6, false,
     SecondPart{"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", 21, {10, 19}, {1, 9}}},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", 9, 7, 4, false},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", 10, 6, 2, false},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", 11, 6, 1, false},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", 16, 17, 2, false,
     SecondPart{"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", 17, {11, 18}, {1, 10}}},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", 14, 14, 1, false,
     SecondPart{"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", 15, {8, 14}, {1, 7}}},
    {"TRANSIT LOCATION", 22, 0, 0, true},
    {"TRANSIT READINGS", 23, 0, 0, true},
    {"GUY ASSEMBLIES", 25, 0, 0, true},
    {"GUY TENSION(SWING)", 26, 0, 0, true},
    {"GUY TENSION(PULSE)", 27, 0, 0, true},
    {"GUY TENSION(TANGENT INTERCEPT)", 28, 0, 0, true},
    {"GUY TENSION(DIRECT READING)", 29, 0, 0, true},
    {"TOWER VERTICALITY AND STRAIGHTNESS", 32, 0, 0, false},
    {"TOWER TWIST", 33, 0, 0, false},
    {"MEASURED GUY TENSIONS", 34, 0, 0, false},
    {"MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 36, 0, 0, false},
    {"MEASURED TURNBUCKLE GAP", 35, 0, 0, false},
    {"TENSION TEMPERATURE PULSE", 37, 0, 0, false},
};

constexpr int16_t kRaisedBy = 1000;

// The calculated columns from the first one on, count of them in a row.
void extendCalcCols(TblInfo& info, int32_t count) {
  while (static_cast<int32_t>(info.CalcCols.size()) < count) info.CalcCols.push_back(info.CalcCols.back() + 1);
}

template <class T>
void appendAt(std::vector<T>& v, size_t at, const std::vector<T>& tail, size_t count) {
  v.resize(at + count);
  for (size_t i = 0; i < count; ++i) v[at + i] = tail.at(i);
}

}  // namespace

void AttachTblParts(Prompter& prompter, std::string_view title, std::vector<TblInfo>& list,
                    size_t index, const HeaderFile& hedFile, int32_t entry, int16_t firstCalcCol,
                    int32_t numCalcCols) {
  try {
    TblInfo& joined = list.at(index);
    const TblInfo& part2 = list.at(index - 1);
    General::DefineInputTbl(hedFile, title, entry, firstCalcCol, joined, false, true);
    if (joined.CalcCols.empty()) throw VB::Error(9);
    if (numCalcCols > 1) extendCalcCols(joined, numCalcCols);
    const size_t a = joined.ColWidths.size();
    const size_t b = part2.ColWidths.size();
    if (a + b > static_cast<size_t>(std::numeric_limits<int16_t>::max())) throw VB::Error(6);
    joined.NumCols = static_cast<int16_t>(a + b);
    appendAt(joined.ColWidths, a, part2.ColWidths, b);
    appendAt(joined.ColFormats, a, part2.ColFormats, b);
    appendAt(joined.ColKinds, a, part2.ColKinds, b);
    appendAt(joined.UpLimits, a, part2.UpLimits, b);
    appendAt(joined.LowLimits, a, part2.LowLimits, b);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "AttachTblParts", CodeUnit::Module, "General");
  }
}

namespace General {

void CopyTblInfo(const TblInfo& source, TblInfo& destination) {
  TblInfo& d = destination;
  d.Title = source.Title;
  d.TblNum = source.TblNum;
  d.NumCols = source.NumCols;
  d.NumNoteLines = source.NumNoteLines;
  if (source.NumNoteLines > 0) d.NoteLines = source.NoteLines;
  d.ColKinds = source.ColKinds;
  d.UpLimits = source.UpLimits;
  d.LowLimits = source.LowLimits;
  d.Format = source.Format;
  d.ColFormats = source.ColFormats;
  d.ColWidths = source.ColWidths;
  if (!source.CalcCols.empty() && source.CalcCols.front() >= 1)
    d.CalcCols = source.CalcCols;
  else
    d.CalcCols.assign(1, source.CalcCols.empty() ? 0 : source.CalcCols.front());
  d.HasAttachCol = source.HasAttachCol;
}

void CopyJoinedTblToParts(std::string_view part1Title, std::string_view part2Title,
                          std::vector<TblInfo>& list, size_t index, int32_t part1FirstHidden,
                          int32_t part1LastHidden, int32_t part2FirstHidden, int32_t part2LastHidden) {
  if (index < 2) throw VB::Error(9);
  const TblInfo& joined = list.at(index);
  TblInfo& part1 = list.at(index - 2);
  TblInfo& part2 = list.at(index - 1);
  CopyTblInfo(joined, part1);
  part1.Title = std::string(part1Title);
  part1.FirstHiddenCol = part1FirstHidden;
  part1.LastHiddenCol = part1LastHidden;
  const int16_t ownNumber = part2.TblNum;
  CopyTblInfo(joined, part2);
  part2.TblNum = ownNumber;
  part2.Title = std::string(part2Title);
  part2.FirstHiddenCol = part2FirstHidden;
  part2.LastHiddenCol = part2LastHidden;
}

int32_t GetInspTableInfo(Prompter& prompter, std::vector<TblInfo>& list, const HeaderFile& hedFile) {
  const size_t first = list.size();
  auto define = [&](std::string_view title, int16_t entry, int16_t firstCalc, bool attach) -> TblInfo& {
    TblInfo& info = list.emplace_back();
    DefineInputTbl(hedFile, title, entry, firstCalc, info, attach, true);
    return info;
  };
  for (const InspTable& t : kInspTables) {
    if (!t.part2) {
      TblInfo& info = define(t.title, t.entry, t.firstCalc, t.hasAttachCol);
      if (!info.CalcCols.empty()) extendCalcCols(info, t.calcCount);
      continue;
    }
    const SecondPart& p2 = *t.part2;
    define(t.title, t.entry, 0, false).TblType = 1;
    define(p2.title, p2.entry, 0, false).TblType = 2;
    list.emplace_back();
    const size_t joined = list.size() - 1;
    AttachTblParts(prompter, p2.title, list, joined, hedFile, t.entry, t.firstCalc, t.calcCount);
    CopyJoinedTblToParts(t.title, p2.title, list, joined, p2.part1Hides.first, p2.part1Hides.last,
                         p2.part2Hides.first, p2.part2Hides.last);
    list.pop_back();
  }
  for (size_t i = first; i < list.size(); ++i) list[i].TblNum = static_cast<int16_t>(list[i].TblNum + kRaisedBy);
  return static_cast<int32_t>(list.size() - first);
}

}  // namespace General
