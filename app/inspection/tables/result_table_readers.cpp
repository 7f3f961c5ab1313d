#include "result_table_readers.h"

#include "add_record.h"
#include "find_tables.h"
#include "inspection_accessors.h"
#include "pelmora.h"
#include "pulse_parameters.h"
#include "sheet_clearing.h"
#include "table_lookup.h"
#include "table_reader.h"
#include "text_helpers.h"
#include "unit_conversion.h"
#include "vb_rules.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace g_structures;

constexpr float kMissing = -99999.0f;
constexpr std::int32_t kRed = 0x0000FF;  // RGB(255, 0, 0)
constexpr std::int32_t kStatusRow = 2;
constexpr const char* kDegrees = "\xB0" "C";  // the headings' code page
constexpr std::string_view kAverageTitle = "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL";

using Entries = std::vector<CellValue>;

// A single-precision value through its shortest text, as the rounding below reads it.
double valueText(float v) { return VB::CDbl(VB::CStr(v)); }
std::string twoDecimals(double d) { return VB::Format(VB::Round(d, 2), "####0.00"); }
std::string wholeForm(double d) { return VB::Format(VB::Round(d, 0), "####0"); }
std::string fraction(float v) { return CommonFunctions::FormatFraction(VB::CStr(v), 64, true); }
std::string rangeText(const std::string& lo, const std::string& hi) { return lo + " - " + hi; }
// The two-decimal text of a value, a blank for the missing-value marker.
std::string shown(float v) { return v == kMissing ? " " : twoDecimals(valueText(v)); }
// The two-decimal text, marked when its rounded magnitude exceeds the limit's (a missing value or
// limit never marks).
std::string shownAgainst(float v, float limit) {
  if (v == kMissing) return " ";
  const std::string text = twoDecimals(valueText(v));
  const bool over = limit != kMissing && std::fabs(VB::CDbl(text)) > std::fabs(valueText(limit));
  return over ? text + "*" : text;
}
template <std::size_t N> std::string textOf(const char (&field)[N]) { return std::string(field, strnlen(field, N)); }
std::string entryText(const CellValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return VB::CStr(*d);
  return {};
}
// Entries from `from` on that the catalogue adds beyond a table's values.
void zeroesFrom(Entries& e, std::size_t from) {
  for (std::size_t k = from; k < e.size(); ++k) e[k] = std::string("0.00");
}
void set(Entries& e, std::size_t k, CellValue v) {
  if (k >= e.size()) throw std::out_of_range("Subscript out of range: the table has no column " + std::to_string(k + 1));
  e[k] = std::move(v);
}

std::int16_t rowCount(std::string_view title) {
  const std::int32_t n = GlobalFunction::INST_TblSize(title);
  if (n > 32767) throw std::overflow_error("Overflow");
  return static_cast<std::int16_t>(n);
}

TblInfo& catalogueRecord(frmPelmora& win, std::string_view title) {
  const auto held = std::min<std::size_t>(win.TblInfoList.size(), 32767);
  const std::int16_t k = General::FindTblIndex(title, win.TblInfoList, static_cast<std::int16_t>(held) - 1, -1);
  if (k < 0) throw std::out_of_range("Subscript out of range: the table is not in the catalogue of this project");
  return win.TblInfoList[static_cast<std::size_t>(k)];
}

std::int32_t tableSheet(frmPelmora& win, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(win.bvGenTbls, title);
  if (sheet <= 0) throw std::out_of_range("Subscript out of range: the project has no sheet of the table");
  return sheet;
}

void setStatus(Workbook& book, std::int32_t sheet, double value) {
  book.SetSheet(sheet);
  book.SetNumberRC(kStatusRow, book.MaxCol(), value);
}

// The result sheet active, unprotected and empty below its headings.
std::int32_t ClearInspResultTbl(frmPelmora& win, std::string_view title) {
  const std::int32_t sheet = tableSheet(win, title);
  win.bvGenTbls.SetSheet(sheet);
  win.bvGenTbls.SetEnableProtection(false);
  GeneralWB::ClearTableRows(win.bvGenTbls, title, sheet, {});
  return sheet;
}

// The display texts go into text cells whatever kinds the catalogue gives the table's columns
// (a number column would drop the marks and blanks): line variant 1 of its column map, all text.
constexpr std::int16_t kTextVariant = 1;
void textColumns(TblInfo& def) {
  if (def.ColMap.size() <= static_cast<std::size_t>(kTextVariant)) def.ColMap.resize(kTextVariant + 1);
  auto& kinds = def.ColMap[kTextVariant];
  kinds.assign(static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)) + 1, kTextCol);
  kinds[0] = 0;
}

void append(frmPelmora& win, Entries entries, const TblInfo& def, bool isComment, std::int16_t variant = kTextVariant,
            const std::string& comment = "") {
  if (AddRecordToTbl(win, win.bvGenTbls, 0, entries, comment, def, isComment, true, variant, 0.0f) != 0)
    throw std::runtime_error("The row could not be added to the table's sheet");
}

// Every cell below the headings red when it holds a mark, black otherwise.
void colourMarks(Workbook& book, std::int32_t sheet) {
  book.SetSheet(sheet);
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r)
    for (std::int32_t c = 1; c <= book.MaxCol(); ++c) {
      const bool marked = book.TextRC(r, c).find('*') != std::string::npos;
      book.SetSelection(r, c, r, c);
      book.SetFont({.Color = marked ? kRed : WorkbookColor::Black});
    }
}

// The measuring temperature of a row: its value to one decimal, as the display format reads back.
float oneDecimal(double d) { return VB::CSng(VB::CDbl(VB::Format(VB::Round(d, 1), "####0.##"))); }

// The word holding the degree sign in heading lines 3 and 4 becomes the two temperatures.
void putTemperatures(TblInfo& def, float measured, float design) {
  const std::array<float, 2> t{measured, design};
  for (std::size_t k = 0; k < 2; ++k) {
    if (def.HeadLines.size() <= 3 + k) break;
    std::string& line = def.HeadLines[3 + k];
    const std::string word = InspectionTables::GetWordContaining(line, kDegrees);
    if (!word.empty()) line = VB::Replace(line, word, VB::CStr(t[k]) + kDegrees);
  }
}

void rebuildHeadings(frmPelmora& win, std::int32_t sheet, TblInfo& def, float measured) {
  Workbook& book = win.bvGenTbls;
  book.SetSheet(sheet);
  book.SetEnableProtection(false);
  putTemperatures(def, measured, win.PrjDesignTemp);
  RebuildTblHeader(book, sheet, def, 1);
  book.SetSheet(sheet);
  book.SetEnableProtection(true);
}

// A reader's row rules: the entries of a copied row, and an optional step that sees every copied
// row before them.
template <class Record> struct ResultTable {
  std::string_view title;
  std::int32_t (*copy)(std::int32_t, Record*);
  bool separators;  // a blank row between runs of different identifiers
  std::function<void(const Record&, Entries&)> fill;
  std::function<void(const Record&)> seen = {};
  std::function<void(std::int32_t sheet, TblInfo& def)> after = {};
};

// A table the project's list has no sheet for, with no rows in the file: there is nothing to show
// (a pole's list may lack some result tables).
bool nothingToShow(frmPelmora& win, std::string_view title) {
  return FindTblInWBook(win.bvGenTbls, title) <= 0 && rowCount(title) < 1;
}

// Shows the error with the table's title; false.
bool failed(frmPelmora& win, const std::exception& e, std::string_view title) {
  win.prompter().tell(std::string(e.what()) + " (" + std::string(title) + ")");
  return false;
}

template <class Record> bool readResults(frmPelmora& win, const ResultTable<Record>& table) {
  try {
    if (nothingToShow(win, table.title)) return true;
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = ClearInspResultTbl(win, table.title);
    const std::int16_t n = rowCount(table.title);
    if (n < 1) {
      setStatus(book, sheet, -1);
    } else {
      TblInfo& def = catalogueRecord(win, table.title);
      textColumns(def);
      Entries entries(static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)));
      const Entries blank(entries.size(), std::string(" "));
      std::string previous;
      bool appended = false;
      for (std::int16_t i = 1; i <= n; ++i) {
        Record r{};
        if (table.copy(i - 1, &r) == 0) {
          if (table.seen) table.seen(r);
          table.fill(r, entries);
          const bool isComment = loader::IsCommentLine(textOf(r.comment.isComment));
          if (table.separators && i > 1 && entryText(entries.at(0)) != previous) append(win, blank, def, isComment);
          append(win, entries, def, isComment);
          appended = true;
        }
        // A skipped row leaves the identifier of the last copied one.
        previous = entries.empty() ? std::string() : entryText(entries[0]);
      }
      if (appended) {
        colourMarks(book, sheet);
        setStatus(book, sheet, 0);
      }
      if (table.after) table.after(sheet, def);
    }
    book.SetSheet(sheet);
    book.SetEnableProtection(true);
    return true;
  } catch (const std::exception& e) {
    return failed(win, e, table.title);
  }
}

// Per guy level: the level, and for each of values 3 to 7 the sum and count of the rows that
// hold it (a missing value takes no part in its average).
struct Group {
  float level = 0;
  std::array<float, 5> sums{};
  std::array<std::int32_t, 5> counts{};
  // The average of value 3 + k over the rows holding it; the marker when none does.
  float average(std::size_t k) const { return counts[k] > 0 ? static_cast<float>(sums[k] / counts[k]) : kMissing; }
};

void CalcMesGuyTensAvgTbl(frmPelmora& win, const std::vector<Group>& groups, float t) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = ClearInspResultTbl(win, kAverageTitle);
    TblInfo& def = catalogueRecord(win, kAverageTitle);
    textColumns(def);
    const float t2 = oneDecimal(valueText(t));
    const auto rounded = [](float v) { return v == kMissing ? kMissing : VB::CSng(VB::Round(valueText(v), 2)); };
    for (const Group& g : groups) {
      Entries e(7);
      const float lo = rounded(g.average(3)), hi = rounded(g.average(4));
      const std::array<float, 4> numbers{g.level, g.average(0), g.average(1), g.average(2)};
      for (std::size_t k = 0; k < 4; ++k) e[k] = shown(numbers[k]);
      const bool ranged = lo != kMissing && hi != kMissing;
      // The shown average against the limits as shown: a single 1.62 is a hair above 1.62.
      if (numbers[2] != kMissing && ranged) {
        const double value = std::fabs(VB::CDbl(std::get<std::string>(e[2])));
        if (std::fabs(valueText(lo)) > value || std::fabs(valueText(hi)) < value) e[2] = std::get<std::string>(e[2]) + "*";
      }
      e[4] = ranged ? rangeText(twoDecimals(lo), twoDecimals(hi)) : std::string(" ");
      e[5] = e[6] = std::string("0.00");
      e.resize(std::max<std::size_t>(e.size(), static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0))));
      append(win, e, def, false);
    }
    if (!groups.empty()) {
      colourMarks(book, sheet);
      setStatus(book, sheet, 0);
      rebuildHeadings(win, sheet, def, t2);
    }
    book.SetSheet(sheet);
    book.SetEnableProtection(true);
  } catch (const std::exception& e) {
    failed(win, e, kAverageTitle);
  }
}

}  // namespace

bool ReadTowerVertStrnesTbl(frmPelmora& win) {
  return readResults<TowerVerticalStraightness>(
      win, {"TOWER VERTICALITY AND STRAIGHTNESS", TowerVertStrnesAt, false, [](const auto& r, Entries& e) {
              const float v[7] = {r.value1, r.value2, r.value3, r.value4, r.value5, r.value6, r.value7};
              for (std::size_t k = 0; k < 7; ++k) set(e, k, shown(v[k]));
              set(e, 3, shownAgainst(r.value4, r.value5));
              set(e, 5, shownAgainst(r.value6, r.value7));
              zeroesFrom(e, 7);
            }});
}

bool ReadTowerTwistTbl(frmPelmora& win) {
  return readResults<TowerTwist>(win, {"TOWER TWIST", TowerTwistAt, false, [](const auto& r, Entries& e) {
                                         const float v[5] = {r.value1, r.value2, r.value3, r.value4, r.value5};
                                         for (std::size_t k = 0; k < 5; ++k) set(e, k, shown(v[k]));
                                         set(e, 1, shownAgainst(r.value2, r.value3));
                                         set(e, 3, shownAgainst(r.value4, r.value5));
                                         zeroesFrom(e, 5);
                                       }});
}

bool ReadMesTurnGapTbl(frmPelmora& win) {
  return readResults<MesuredTurnGaps>(
      win, {"MEASURED TURNBUCKLE GAP", MesTurnGapAt, true, [](const auto& r, Entries& e) {
              const float lo = r.range[0], hi = r.range[1];
              set(e, 0, textOf(r.Guyline));
              set(e, 1, shown(r.value1));
              set(e, 2, fraction(r.value2));
              set(e, 3, fraction(r.value3) + " x " + wholeForm(valueText(r.value4)));
              std::string gap = " ";
              if (r.value5 != kMissing) {
                const double v = std::fabs(valueText(r.value5));
                const bool out = std::fabs(valueText(lo)) > v || std::fabs(valueText(hi)) < v;
                gap = fraction(r.value5) + (out ? "*" : "");
              }
              set(e, 4, gap);
              set(e, 5, rangeText(wholeForm(valueText(lo)), wholeForm(valueText(hi))));
              set(e, 6, shown(r.suggestadjust));
            }});
}

bool ReadMesGuyTensTbl(frmPelmora& win) {
  std::vector<Group> groups;
  float t = 0;
  return readResults<MesuredGuyTensions>(
      win,
      {"MEASURED GUY TENSIONS", MesGuyTensAt, true,
       [](const auto& r, Entries& e) {
         set(e, 0, textOf(r.ID));
         set(e, 1, shown(r.value1));
         set(e, 2, textOf(r.text));
         set(e, 3, shown(r.value3));
         std::string tension = " ";
         if (r.value4 != kMissing) {
           tension = twoDecimals(valueText(r.value4));
           const double v = std::fabs(VB::CDbl(tension));
           if (std::fabs(valueText(r.value6)) > v || std::fabs(valueText(r.value7)) < v) tension += "*";
         }
         set(e, 4, tension);
         set(e, 5, shown(r.value5));
         // A reading whose guy was not found is stored without its range.
         set(e, 6, r.value6 == kMissing || r.value7 == kMissing
                       ? std::string(" ")
                       : rangeText(twoDecimals(valueText(r.value6)), twoDecimals(valueText(r.value7))));
         zeroesFrom(e, 7);
       },
       [&](const MesuredGuyTensions& r) {
         t = oneDecimal(valueText(r.value2));
         auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.level == r.value1; });
         if (g == groups.end()) g = groups.insert(groups.end(), Group{});
         g->level = r.value1;
         const float v[5] = {r.value3, r.value4, r.value5, r.value6, r.value7};
         for (std::size_t k = 0; k < 5; ++k)
           if (v[k] != kMissing) {
             g->sums[k] += v[k];
             ++g->counts[k];
           }
       },
       [&](std::int32_t sheet, TblInfo& def) {
         rebuildHeadings(win, sheet, def, t);
         CalcMesGuyTensAvgTbl(win, groups, t);
       }});
}

bool ReadGuyPulseSwingTbl(frmPelmora& win) {
  constexpr std::string_view title = "TENSION TEMPERATURE PULSE";
  try {
    float first = 0, last = 0, step = 0;
    std::int32_t vibrations = 0;
    const std::int16_t n = rowCount(title);
    if (n < 1) {
      if (!nothingToShow(win, title)) setStatus(win.bvGenTbls, tableSheet(win, title), -1);
    } else {
      TblInfo& def = catalogueRecord(win, title);
      // Map row 1 the record's kinds; row 2 the same with the first three columns as texts.
      const std::size_t kinds = def.ColKinds.size();
      def.ColMap.assign(3, std::vector<std::int16_t>(kinds + 1, 0));
      for (std::size_t c = 1; c <= kinds; ++c) def.ColMap[1][c] = def.ColMap[2][c] = def.ColKinds[c - 1];
      for (std::size_t c = 1; c <= std::min<std::size_t>(3, kinds); ++c) def.ColMap[2][c] = kTextCol;
      Entries e(static_cast<std::size_t>(std::max<std::int16_t>(def.NumCols, 0)));
      for (std::int16_t j = 1; j <= n; ++j) {
        GuyPulseSwing r{};
        if (GuyPulseSwingAt(j - 1, &r) != 0) continue;
        const double v[10] = {r.value1, r.value2, r.value3, r.value4, r.value10,
                              r.value5, static_cast<double>(r.value6), r.value7, r.value8, r.value9};
        for (std::size_t k = 0; k < 10; ++k) set(e, k, v[k]);
        if (j == 1) {
          // One temperature throughout is a range of that temperature alone.
          first = last = r.value1;
          vibrations = r.value6;
        } else if (r.value1 != first) {
          last = r.value1;
          if (step == 0) step = first - last;
        }
        // The user's table, saved with its comments like the other inspection input tables.
        append(win, e, def, loader::IsCommentLine(textOf(r.comment.isComment)), 1,
               FileFunctions::CleanString(textOf(r.comment.text), false));
      }
    }
    PulseMinTemp = std::min(first, last);
    PulseMaxTemp = std::max(first, last);
    PulseTempInc = step;
    PulseNumVibr = vibrations;
    return true;
  } catch (const std::exception& e) {
    return failed(win, e, title);
  }
}

namespace InspectionTables {

std::string GetWordContaining(std::string_view text, std::string_view fragment) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (word.find(fragment) != std::string_view::npos) return std::string(word);
    start = end + 1;
  }
  return {};
}

}  // namespace InspectionTables
