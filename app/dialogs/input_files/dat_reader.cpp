/*
 * Loads a table text input file into the project's workbooks. LoadDATFile reads the file whole and
 * gives its lines to DatReader, which takes the title and the code line and then treats each
 * further line as a table title, a data row or a loading-condition title, depending on the table
 * it is in. FitRecordToTbl tells rows from titles by trying the values against the table's
 * columns. Rows go to the project-wide book until the first loading condition starts, then to that
 * condition's book. The capacity file, the row marks, the rework of old layouts and the table
 * checks follow in that order.
 */
#include "dat_reader.h"

#include "add_record.h"
#include "cap_file.h"
#include "dat_format.h"
#include "dat_services.h"
#include "data_line.h"
#include "file_test.h"
#include "old_tables.h"
#include "pelmora.h"
#include "path_helpers.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "window_services.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

namespace {

// A decimal number with optional sign, point and exponent, blanks around allowed.
std::optional<double> decimalNumber(std::string_view text) {
  const std::string t = VB::Trim(text);
  if (t.empty()) return std::nullopt;
  // The form is scanned by hand because strtod alone would also take "inf", hexadecimal numbers
  // and a number with text after it.
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
  }
  // A sign or a point alone is text, while "5." and ".5" are numbers.
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const std::size_t expStart = j;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
    // An exponent letter needs digits after it, so "1E" and "1E+" count as text.
    if (j == expStart) return std::nullopt;
    i = j;
  }
  if (i != t.size()) return std::nullopt;
  // Standard strtod knows no D exponent: "1.5D3" becomes "1.5E3" and gives 1500.
  std::string c = t;
  for (auto& ch : c)
    if (ch == 'd' || ch == 'D') ch = 'E';
  const double v = std::strtod(c.c_str(), nullptr);
  // An overflowing number such as "1E999" comes back infinite and is refused like text.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool blankValue(const std::string& v) { return v.empty() || v == " " || v == "\t"; }

// Positions count from 1 here and in get(). Writing past the end lengthens the row with empty
// values, so a reference returned earlier may no longer hold after the next call.
std::string& at(std::vector<std::string>& values, std::size_t oneBased) {
  if (values.size() < oneBased) values.resize(oneBased);
  return values[oneBased - 1];
}
// Returns a copy, and an empty string past the end, so short rows can be read without a size
// check.
std::string get(const std::vector<std::string>& values, std::size_t oneBased) {
  return oneBased <= values.size() ? values[oneBased - 1] : std::string();
}

std::string compacted(std::string_view line) {
  std::string s(line);
  General::CompactBlanks(s);
  return s;
}

// Without a slash find gives npos and the whole text is kept.
std::string beforeSlash(const std::string& text) { return VB::Trim(text.substr(0, text.find('/'))); }

std::string cut(const std::string& text) {
  return text.size() > DatFormat::kTitleLength ? text.substr(0, DatFormat::kTitleLength) : text;
}

bool matches(std::string_view recordTitle, std::string_view title) {
  return General::TitlesMatch(recordTitle, VB::UCase(title));
}

// A count written in a file that repeats rows; beyond a 16-bit count it is no count.
std::optional<std::int32_t> rowCount(const std::string& text) {
  // Rounded down, so "3.7" counts as 3. The range is tested while the value is still a double,
  // because casting one that does not fit the integer is undefined. Negative counts pass and make
  // the callers' loops run zero times.
  const double v = VB::Int(VB::Val(text));
  if (v > 32767 || v < -32768) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// The reader's state over one file: the current table, the row before, the current loading
// condition and the marks of an old layout. An instance serves one read(); its accessors are asked
// afterwards. Problems of a single row are collected in errors_ and reading goes on, while an
// exception ends the load.
class DatReader {
public:
  DatReader(frmPelmora& win, DatLoadServices& services, dlgWait& wait, std::string_view standard,
            std::string_view units)
      : win_(win), services_(services), wait_(wait), standard_(VB::UCase(standard)), units_(units) {}

  void read(DatFormat::TextLines& in, std::string& title, bool& result);
  std::int32_t lineNo() const { return lineNo_; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool minusAzimuth() const { return minusAzimuth_; }
  bool oldFormat() const { return oldFormat_; }

private:
  bool nextLine(DatFormat::TextLines& in, std::string& line);
  void codeLine(DatFormat::TextLines& in, std::string& line, bool& more, std::string& title, bool& result);
  void line(const std::string& raw);
  void refineExposureTitle(std::int16_t count);
  void dataRow(std::vector<std::string>& values, const std::string& comment);
  void titleLine(const std::string& text);
  bool append(Workbook& book, std::int32_t loadCase, std::vector<std::string> values, const std::string& comment,
              const TblInfo& def);
  void appendProjectWide(std::vector<std::string> values, const std::string& comment, const TblInfo& def);
  void newLoadCase(const std::string& text);
  std::int16_t find(std::string_view title) const {
    if (win_.TblInfoList.empty()) return -1;
    return General::FindTblIndex(title, win_.TblInfoList, static_cast<std::int16_t>(win_.TblInfoList.size() - 1));
  }
  void error(const std::string& text) { errors_.push_back("Line " + std::to_string(lineNo_) + ": " + text); }

  frmPelmora& win_;
  DatLoadServices& services_;
  dlgWait& wait_;
  std::string standard_;
  std::string units_;
  std::string shortSuffix_, longSuffix_;

  std::int32_t lineNo_ = 0;
  // Index into TblInfoList, -1 outside any table: before the first table title and after each
  // loading-condition title.
  std::int16_t table_ = -1;
  std::string tableTitle_;
  bool firstRow_ = true;
  // The last row as filled in, from which the next row takes its blank and left-out values.
  std::vector<std::string> previous_{std::string()};
  // 0 while rows are project-wide; otherwise the 1-based number of the loading condition, whose
  // book is bvLCTbls[loadCase_ - 1].
  std::int16_t loadCase_ = 0;
  bool afterLoadCaseTitle_ = false;
  bool oldFormat_ = true;
  bool oldStandardG_ = false;
  bool minusAzimuth_ = false;
  // Kept between rows: a GUY GEOMETRY row that is too short to carry its own increments uses the
  // last ones read.
  double guyIncrement1_ = 0, guyIncrement2_ = 0;
  std::vector<std::string> errors_;
};

bool DatReader::nextLine(DatFormat::TextLines& in, std::string& line) {
  const std::optional<std::string_view> next = in.next();
  if (!next) return false;
  // Counted before the length test, so that a refusal names the long line itself.
  ++lineNo_;
  if (next->size() > DatFormat::kMaxLineLength) throw VB::Error(62, "the line is too long for a table text input file");
  line.assign(*next);
  // The number of lines is not known beforehand, so the bar goes round: from 998 it returns to 2.
  std::int32_t v = wait_.value() + 2;
  if (v >= 1000) v = 2;
  wait_.setValue(v);
  return true;
}

void DatReader::read(DatFormat::TextLines& in, std::string& title, bool& result) {
  // The endings that refineExposureTitle may add; for other standards they stay empty and the
  // title is left as read.
  if (standard_ == "U" || standard_ == "G" || standard_ == "H") {
    shortSuffix_ = "(Type=4)";
    longSuffix_ = "(Type=7)";
  } else if (standard_ == "C" || standard_ == "C12" || standard_ == "C18" || standard_ == "A") {
    shortSuffix_ = "(Type=3)";
    longSuffix_ = "(Type=4)";
  }
  std::string raw;
  if (!nextLine(in, raw)) return;
  // A title given by the caller wins over the one in the file.
  if (title.empty()) title = cut(compacted(raw));
  bool more = nextLine(in, raw);
  if (!more) return;
  codeLine(in, raw, more, title, result);
  if (!result) return;
  // raw already holds a line here. After a code other than H or G it is still the code line, which
  // line() drops unless it matches a table title.
  while (more) {
    line(raw);
    more = nextLine(in, raw);
  }
}

void DatReader::codeLine(DatFormat::TextLines& in, std::string& raw, bool& more, std::string& title, bool& result) {
  const std::string text = compacted(raw);
  std::vector<std::string> parts;
  General::SplitString(text, ",", parts);
  std::string code = text;
  const bool hg = !parts.empty() && (parts[0] == "H" || parts[0] == "G");
  // "G,1" gives code "G" and position format 1. With an unknown code before the comma, code stays
  // the whole text and the file counts as old format.
  if (parts.size() == 2 && DatFormat::IsNewFormatCode(parts[0])) {
    code = parts[0];
    win_.PrjOMFormat = VB::CInt(VB::Val(parts[1]));
  } else if (hg && parts.size() == 1) {
    win_.PrjOMFormat = 1;
  }
  oldFormat_ = !DatFormat::IsNewFormatCode(code);
  oldStandardG_ = code != "H" && code != "G" && standard_ == "G" && win_.PrjTowerType != 3;
  if (oldStandardG_) win_.PrjOMFormat = 1;
  const bool hgPole = (standard_ == "H" || standard_ == "G") && win_.PrjTowerType == 3;
  // "P" is accepted only for standard H or G with tower type 3, "CP" only for standard C with that
  // type. Otherwise the title is cleared and the false result makes read() stop before any table.
  if ((code == "P" && !hgPole) || (code == "CP" && !(standard_ == "C" && win_.PrjTowerType == 3))) {
    title.clear();
    win_.prompter().tell("The loaded project type is wrong.Check standard and tower type", {}, PromptIcon::Critical);
    result = false;
    return;
  }
  if (code == "H" || code == "G") {
    more = nextLine(in, raw);
    if (!more) return;
    std::vector<std::string> categories;
    General::SplitString(compacted(raw), ",", categories);
    // With other than four parts the line is no category line; it stays in raw and read() handles
    // it as the first line of content.
    if (categories.size() == 4) {
      win_.PrjExpCateg = VB::Trim(categories[0]);
      win_.PrjTopogCateg = VB::CInt(VB::Int(VB::Val(categories[1])));
      win_.PrjStructureClass = VB::CInt(VB::Int(VB::Val(categories[2])));
      more = nextLine(in, raw);
    }
  }
}

void DatReader::line(const std::string& raw) {
  std::string text = compacted(raw);
  if (text.empty()) return;
  const std::string upper = VB::UCase(text);
  static constexpr std::pair<std::string_view, std::string_view> kRenames[] = {
      {"PANEL PROPERTIES", "LATTICE MAST MATERIALS"},
      {"MAST GEOMETRY", "LATTICE PANEL GEOMETRY"},
      {"SUPPRESS PRINTING", "SUPPRESS PRINTING - LOADING CALCULATIONS"},
      {"OTHER MOUNTINGS", "DISCRETE APPURTENANCES"}};
  // Old titles are replaced before any lookup, since the catalogue is searched by the present
  // names. Text after a slash goes with the old title.
  for (const auto& [old, now] : kRenames)
    if (General::TitlesMatch(old, upper)) {
      text = std::string(now);
      break;
    }

  if (table_ < 0) {
    const std::int16_t found = find(beforeSlash(text));
    if (found >= 0) {
      table_ = found;
      tableTitle_ = beforeSlash(text);
      firstRow_ = true;
      afterLoadCaseTitle_ = false;
      return;
    }
    // A second load-case title right after one: the load case before it had no rows.
    if (afterLoadCaseTitle_) {
      // A line that starts with a number is dropped here, as there is no table to put it in.
      const General::DataLine parsed = General::ParseDataLine(text);
      if (!decimalNumber(parsed.values.front())) newLoadCase(text);
    }
    return;
  }

  // A line that is a catalogue title word for word is a title, even where its words would fit
  // the current table as values (a one-word title after a table of text columns).
  if (const std::int16_t exact = find(beforeSlash(text));
      exact >= 0 && VB::UCase(win_.TblInfoList[exact].Title) == VB::UCase(beforeSlash(text))) {
    titleLine(text);
    return;
  }
  // A new table must not take values from the last row of the table before it.
  if (firstRow_) previous_ = {std::string()};
  General::DataLine parsed = General::ParseDataLine(text);
  if (parsed.count == 0) return;
  if (firstRow_) {
    // The number of values on the first row decides which exposure table is meant, so table_ may
    // change here and def must be taken afterwards.
    refineExposureTitle(parsed.count);
    if (table_ < 0) return;
  }
  const TblInfo& def = win_.TblInfoList[table_];
  std::vector<std::string> values = parsed.values;
  // The fit also fills blanks in values, so dataRow gets a complete row. A line that does not fit
  // is taken as a title.
  if (FitRecordToTbl(values, previous_, firstRow_, def.ColKinds, def.NumCols) < 0)
    dataRow(values, parsed.comment);
  else
    titleLine(text);
}

// Works from the value count of the first row. Under standard G seven values select the Qh table
// and six the Kz one. Under H, "EXPOSURE FACTORS" with five values becomes "EXPOSURE
// FACTORS(Type=7)", with three "EXPOSURE FACTORS(Type=4)". A title that already has an ending
// keeps it. If the resulting title is not in the catalogue, table_ becomes -1 and the row is
// dropped.
void DatReader::refineExposureTitle(std::int16_t count) {
  if (!(General::TitlesMatch("EXPOSURE FACTORS", VB::UCase(tableTitle_)) ||
        General::TitlesMatch(VB::UCase(tableTitle_), "EXPOSURE FACTORS")))
    return;
  if (standard_ == "G" || standard_ == "C12" || standard_ == "C18") {
    if (count > 6)
      tableTitle_ = "EXPOSURE FACTORS WIND (Qh FORMULA)";
    else
      tableTitle_ = standard_ == "G" ? "EXPOSURE FACTORS (Kz, Kiz)" : "EXPOSURE FACTORS (Ce, Kiz)";
  } else if (!shortSuffix_.empty() && VB::InStr(tableTitle_, shortSuffix_, VB::Compare::Text) == 0 &&
             VB::InStr(tableTitle_, longSuffix_, VB::Compare::Text) == 0) {
    tableTitle_ += count > 4 ? longSuffix_ : shortSuffix_;
  }
  table_ = find(tableTitle_);
}

void DatReader::dataRow(std::vector<std::string>& values, const std::string& comment) {
  firstRow_ = false;
  const TblInfo& def = win_.TblInfoList[table_];
  const std::string title = VB::UCase(tableTitle_);
  if (loadCase_ == 0) {
    if (matches("TRANSMISSION LINES", title) && oldStandardG_ && VB::Val(get(values, 6)) < 0) minusAzimuth_ = true;
    if (matches("DISCRETE APPURTENANCES", title) && oldFormat_) {
      const std::optional<std::int32_t> n = rowCount(get(values, 3));
      if (!n) {
        error("the row count of DISCRETE APPURTENANCES is out of range; the row was not loaded");
        return;
      }
      // Value 3 is a row count in the old layout and has no column now: values 4 to 8 move one
      // place left and value 8 becomes "0". The row a,b,3,c,d,e,f,g is stored three times as
      // a,b,c,d,e,f,g,0.
      for (std::size_t i = 4; i <= 8; ++i) at(values, i - 1) = get(values, i);
      at(values, 8) = "0";
      for (std::int32_t k = 0; k < *n; ++k) appendProjectWide(values, comment, def);
      previous_ = values;
      return;
    }
    appendProjectWide(values, comment, def);
    previous_ = values;
    if (matches("GUY GEOMETRY", title) && VB::Val(get(values, 10)) > 0) {
      const std::optional<std::int32_t> n = rowCount(get(values, 10));
      if (values.size() > 10) guyIncrement1_ = VB::Val(get(values, 11));
      if (values.size() > 11) guyIncrement2_ = VB::Val(get(values, 12));
      if (!n) {
        error("the repeat count of GUY GEOMETRY is out of range; the row was not repeated");
        return;
      }
      // The copies come on top of the row itself, each turned further than the last. With value 2
      // at 0, an increment of 120 and a count of 2, the copies get 120 and 240. previous_ keeps
      // the row as written, not the last copy.
      std::vector<std::string> row = values;
      for (std::int32_t k = 0; k < *n; ++k) {
        double v8 = VB::Val(get(row, 8)) + guyIncrement2_;
        double v2 = VB::Val(get(row, 2)) + guyIncrement1_;
        // Only values above 360 are brought back: 370 becomes 10, while 360 stays.
        if (v8 > 360) v8 -= 360;
        if (v2 > 360) v2 -= 360;
        at(row, 8) = VB::CStr(v8);
        at(row, 2) = VB::CStr(v2);
        appendProjectWide(row, comment, def);
      }
    }
    return;
  }

  // The old program's rows carry the load factors in values 8 to 11, beyond the table's columns
  // (and its attachment column); rows of the current layout have their own LOAD FACTORS table.
  const std::size_t ownValues = def.ColKinds.size() + (def.HasAttachCol ? 1 : 0);
  const bool factorsInline = values.size() >= 9 && values.size() > ownValues;
  if (matches("WIND LOADING", title) && factorsInline &&
      (standard_ == "G" || standard_ == "H" || standard_ == "I" || standard_ == "C12" || standard_ == "C18")) {
    // A LOAD FACTORS row is built from a copy, because values 5 and 8 of the original are still
    // needed: old values 9, 10 and 11 go to places 1 to 3 and old value 8 to place 5.
    std::vector<std::string> factors = values;
    at(factors, 1) = get(values, 9);
    at(factors, 2) = get(values, 10);
    at(factors, 3) = get(values, 11);
    at(factors, 4) = "1.0";
    at(factors, 5) = get(values, 8);
    at(factors, 6) = "0.01";
    const std::int16_t lf = find("LOAD FACTORS");
    if (lf >= 0 && !append(win_.bvLCTbls[loadCase_ - 1], loadCase_, factors, comment, win_.TblInfoList[lf]))
      error("the LOAD FACTORS row made from WIND LOADING has no sheet and was not loaded");
    // Value 5 at zero puts "10.0" in the following setting, otherwise "0": place 6 for standard I,
    // place 7 for the others.
    const bool noPressure = VB::Val(get(values, 5)) == 0;
    if (standard_ == "I") {
      at(values, 6) = noPressure ? "10.0" : "0";
      at(values, 7) = "1.0";
      at(values, 8) = "1";
      at(values, 9) = "1.0";
    } else {
      at(values, 7) = noPressure ? "10.0" : "0";
    }
  }
  // A table without a sheet in the loading condition's book is tried in the project-wide book.
  // append() takes the values by copy, so the second try starts from the same row.
  if (!append(win_.bvLCTbls[loadCase_ - 1], loadCase_, values, comment, def) &&
      !append(win_.bvGenTbls, 0, values, comment, def))
    error("the row of " + tableTitle_ + " has no sheet and was not loaded");
  previous_ = values;
}

bool DatReader::append(Workbook& book, std::int32_t loadCase, std::vector<std::string> values,
                       const std::string& comment, const TblInfo& def) {
  std::vector<CellValue> cells(values.begin(), values.end());
  return AddRecordToTbl(win_, book, loadCase, cells, comment, def, false, true, 0, 0) == 0;
}

void DatReader::appendProjectWide(std::vector<std::string> values, const std::string& comment, const TblInfo& def) {
  if (!append(win_.bvGenTbls, 0, std::move(values), comment, def))
    error("the row of " + tableTitle_ + " stands before the first loading condition or has no sheet; it was not loaded");
}

// Reached by catalogue titles and by lines that do not fit the current table. A line unknown to
// the catalogue opens a new loading condition, so a row with text in a numeric column does so too.
void DatReader::titleLine(const std::string& text) {
  const std::string name = beforeSlash(text);
  const std::int16_t found = win_.TblInfoList.empty()
                                 ? -1
                                 : General::FindTblIndexForLoad(name, win_.TblInfoList,
                                                                static_cast<std::int16_t>(win_.TblInfoList.size() - 1));
  if (found >= 0) {
    table_ = found;
    tableTitle_ = name;
    firstRow_ = true;
    return;
  }
  newLoadCase(text);
}

void DatReader::newLoadCase(const std::string& text) {
  // Tested before the 16-bit counter goes up.
  if (loadCase_ >= kMaxLoadCaseSlot) throw VB::Error(6, "too many loading conditions");
  ++loadCase_;
  services_.AddLoadCaseToPrj(win_, loadCase_, standard_, win_.PrjTowerType, units_);
  // dataRow indexes bvLCTbls by loadCase_ - 1 without a test of its own, so the book must exist
  // from here on.
  if (static_cast<std::int32_t>(win_.bvLCTbls.size()) < loadCase_)
    throw VB::Error(5, "the loading condition could not be made");
  if (static_cast<std::int32_t>(win_.LCTitles.size()) < loadCase_) win_.LCTitles.resize(loadCase_);
  win_.LCTitles[loadCase_ - 1] = cut(compacted(text));
  // Rows need a table title first. afterLoadCaseTitle_ lets line() see that the next title may be
  // another loading condition.
  table_ = -1;
  afterLoadCaseTitle_ = true;
}

// The mark the row appender leaves one past the last row goes back to the last row.
void trimRowMarks(Workbook& book) {
  const std::int32_t active = book.Sheet();
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheet(s);
    // With one fixed row a mark of 5 becomes 4, but a mark of 2 stays, so an empty table keeps its
    // first row.
    if (book.MaxRow() > book.FixedRows() + 1) book.SetMaxRow(book.MaxRow() - 1);
  }
  book.SetSheet(active);
}

}  // namespace

// Returns -1 when the row fits, else the 0-based index of the first value that does not. Values
// are changed on the way, also when the row is refused. Those beyond colKinds are not tested.
std::int32_t FitRecordToTbl(std::vector<std::string>& values, const std::vector<std::string>& previous, bool firstRow,
                            const std::vector<std::int16_t>& colKinds, std::int16_t numCols) {
  const std::size_t m = values.size(), p = previous.size();
  if (firstRow || m >= p) {
    // A column count of 0, or one above the number of known kinds, falls back to the kinds.
    std::size_t cols = static_cast<std::size_t>(std::max<std::int16_t>(numCols, 0));
    if (colKinds.size() < cols || cols == 0) cols = colKinds.size();
    if (values.size() < cols) values.resize(cols);
  } else {
    // A shorter row is completed from the one before: "B" after "A,10,20" becomes "B,10,20".
    for (std::size_t i = m; i < p; ++i) values.push_back(previous[i]);
  }
  for (std::size_t i = 0; i < values.size() && i < colKinds.size(); ++i) {
    const std::int16_t kind = colKinds[i];
    std::string& v = values[i];
    if (blankValue(v)) {
      if (i < previous.size())
        v = previous[i];
      else
        v = kind == kTextCol ? std::string() : std::string("0");
    }
    if (kind == kIntegerCol) {
      const std::optional<double> n = decimalNumber(v);
      if (!n) return static_cast<std::int32_t>(i);
      // Integer columns are rounded down, so "2.7" is stored as "2" and "-2.5" as "-3".
      v = VB::CStr(std::floor(*n));
    } else if (kind == kRealCol) {
      if (!decimalNumber(v)) return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

void LoadDATFile(frmPelmora& win, DatLoadServices& services, dlgWait& wait, const std::string& path,
                 std::string& title, std::string_view standard, std::string_view units, std::int16_t numLoadCases,
                 bool& result) {
  result = true;
  win.bkGenTbls.SetSheet(1);
  win.bkLCTbls.SetSheet(1);
  win.PrjNOfLC = numLoadCases;
  // Read before the progress window is shown; an unreadable file throws straight to the caller.
  const std::string bytes = DatFormat::FileBytes(path, DatFormat::kDatFile);
  DatFormat::TextLines in(bytes);
  wait.setMessage("Loading Data...");
  wait.setRange(2, 1000);
  wait.show();
  // The progress window goes however the load ends.
  const struct Shown {
    dlgWait& wait;
    ~Shown() { wait.unload(); }
  } shown{wait};
  DatReader reader(win, services, wait, standard, units);
  try {
    reader.read(in, title, result);
  } catch (const std::exception& e) {
    throw DatFormat::FailureAtLine(e, path, reader.lineNo());
  }
  // MAST.DAT looks for MAST.CAP in the same folder. Its rows go into bvGenTbls as well, so it must
  // be read before trimRowMarks moves that book's marks back.
  LoadCAPFile(win, platform::FromPath(platform::ToPath(path).replace_extension(".CAP")), standard, units);
  trimRowMarks(win.bvGenTbls);
  for (Workbook& book : win.bvLCTbls) trimRowMarks(book);
  if (win.bkGenTbls.NumSheets() >= 2) win.bkGenTbls.SetSheet(2);
  win.bkLCTbls.SetSheet(win.bkLCTbls.NumSheets() >= 2 ? 2 : 1);
  win.tclMain.Tab = 0;
  const std::string s = VB::UCase(standard);
  // Old layouts are reworked except under standard H and under G with tower type 3. This comes
  // before the checks, which then see the converted tables.
  if (reader.oldFormat() && ((s != "H" && s != "G") || (s == "G" && win.PrjTowerType != 3))) {
    MatPropFromMatTypes(win, services);
    ConvOldLinearAppTbl(win, "TRANSMISSION LINES", s);
    ConvOldLinearAppTbl(win, "LADDER GEOMETRY", s);
  }
  win.PrjDesignTemp = 10.0f;
  CleanUpTbls(win);
  services.CheckAllTbls(win, true, false, true, false);
  wait.setValue(wait.max());
  // Closed here so that the messages below do not appear over a finished progress window; the
  // destructor of shown calls unload once more on return.
  wait.unload();
  if (reader.minusAzimuth())
    win.prompter().tell(
        "The minus sign for the azimuth that means 'transmission lines considered same on all faces and integral "
        "with tower' has been ignored.");
  if (!reader.errors().empty()) services.ShowErrorList(reader.errors());
}
