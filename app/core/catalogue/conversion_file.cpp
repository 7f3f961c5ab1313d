#include "conversion_file.h"

#include "plain_numbers.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

// Numbers as sequential text input reads them: a number ends at a comma, a blank or a line end;
// blanks and line ends between numbers are skipped, and a comma after a number belongs to it.
// The characters the stream's buffer holds are taken in one copy; the stream is read further only
// when they are used up and another is needed, as reading character by character does. A stream
// that is not good has none.
class NumberReader {
public:
  explicit NumberReader(std::istream& in) : buffer_(in.good() ? in.rdbuf() : nullptr) {}

  // Only blanks and line ends remain.
  bool atEnd() {
    skipSpace();
    return peek() == std::char_traits<char>::eof();
  }

  int16_t integer() { return VB::CInt(number()); }
  double real() { return number(); }

private:
  static bool isSpace(int ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

  int peek() {
    if (at_ == end_ && !refill()) return std::char_traits<char>::eof();
    return std::char_traits<char>::to_int_type(window_[at_]);
  }
  // The character after the one at hand; there is one at hand.
  int next() {
    ++at_;
    return peek();
  }

  bool refill() {
    if (!buffer_ || buffer_->sgetc() == std::char_traits<char>::eof()) return false;
    // A buffer that holds none in view still gives the character at hand.
    const std::streamsize held = std::clamp<std::streamsize>(buffer_->in_avail(), 1, sizeof window_);
    end_ = static_cast<size_t>(buffer_->sgetn(window_, held));
    at_ = 0;
    return end_ > 0;
  }

  void skipSpace() {
    for (int ch = peek(); isSpace(ch); ch = next()) {
    }
  }

  static bool endsField(int ch) { return ch == std::char_traits<char>::eof() || ch == ',' || isSpace(ch); }

  // The characters of the field at hand: in place when it ends in view, else gathered in spill.
  std::string_view field(std::string& spill) {
    const size_t from = at_;
    while (at_ < end_ && !endsField(std::char_traits<char>::to_int_type(window_[at_]))) ++at_;
    if (at_ < end_) return {window_ + from, at_ - from};
    spill.assign(window_ + from, at_ - from);
    for (int ch = peek(); !endsField(ch); ch = next()) spill += static_cast<char>(ch);
    return spill;
  }

  // An empty field (two commas in a row) reads as 0.
  double number() {
    if (atEnd()) throw VB::Error(62);
    std::string spill;
    const std::string_view text = field(spill);
    const double value = text.empty() ? 0 : convert(text);
    int ch = peek();
    while (ch == ' ' || ch == '\t') ch = next();
    if (ch == ',') next();
    return value;
  }

  // A plain decimal, the usual form, is read as CDbl reads it; any other form by CDbl itself.
  static double convert(std::string_view text) {
    if (double value = 0; General::ReadPlainDecimal(text, value)) return value;
    return VB::CDbl(text);
  }

  std::streambuf* buffer_;
  char window_[4096];
  size_t at_ = 0;
  size_t end_ = 0;
};

struct HandOn {
  std::string_view title;
  std::string_view next;  // empty: whatever record follows
  bool inspectionOnly;
};

constexpr std::array<HandOn, 6> kHandOn = {{
    {"GUY GEOMETRY", "GUY GEOMETRY CALCULATED", true},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED", false},
    {"FACTORED MEMBER RESISTANCES", "FACTORED MEMBER RESISTANCES CALCULATED", false},
    {"TORVALE LOADING CONCENTRATED", "", false},
    {"MAST LOADING CONCENTRATED", "", false},
    {"TVQ MAST LOADING CONCENTRATED", "", false},
}};

// Stores the factors read of a block in record i, and in the record after it when that one is its
// twin. A record with a twin to hand on to at the list's end takes its first factor only.
void storeFactors(std::vector<TblInfo>& list, size_t i, std::span<const double> factors, int16_t editionMode) {
  if (factors.empty()) return;
  TblInfo& record = list[i];
  const auto rule = std::find_if(kHandOn.begin(), kHandOn.end(), [&](const HandOn& r) {
    return record.Title == r.title && (!r.inspectionOnly || editionMode == 1);
  });
  if (rule != kHandOn.end() && i + 1 >= list.size()) {
    record.ConvFactors.assign(factors.begin(), factors.begin() + 1);
    throw VB::Error(9);
  }
  record.ConvFactors.assign(factors.begin(), factors.end());
  if (rule != kHandOn.end() && (rule->next.empty() || list[i + 1].Title == rule->next))
    list[i + 1].ConvFactors.assign(factors.begin(), factors.end());
  // A pole list's special factors read the entry its outrigger record is found by: the block is
  // theirs, and without it a metric project's elevations would reach the loading file unconverted.
  if (record.Title == "DESCRIPTION OF OUTRIGGER")
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].TblNum == record.TblNum && list[j].Title == "SPECIAL  FACTORS") {
        list[j].ConvFactors.assign(factors.begin(), factors.end());
        break;
      }
}

// The first records of each table number among the first count of a list, found as
// FindTblIndexByNum finds them: the search ends at a record of number 0.
class RecordsByNumber {
public:
  RecordsByNumber(const std::vector<TblInfo>& list, int16_t count) {
    const size_t searched = std::min<size_t>(list.size(), count > 0 ? static_cast<size_t>(count) : 0);
    records_.reserve(searched);
    for (size_t i = 0; i < searched && list[i].TblNum != 0; ++i)
      records_.push_back({list[i].TblNum, static_cast<int16_t>(i)});
    // By number, then position: the first record of a number comes first.
    std::sort(records_.begin(), records_.end(),
              [](const Record& a, const Record& b) { return a.number != b.number ? a.number < b.number : a.index < b.index; });
  }

  // -1 when none.
  int16_t find(int16_t number) const {
    const auto it = std::lower_bound(records_.begin(), records_.end(), Record{number, 0}, byNumber);
    return it != records_.end() && it->number == number ? it->index : -1;
  }

private:
  struct Record {
    int16_t number;
    int16_t index;
  };
  static bool byNumber(const Record& a, const Record& b) { return a.number < b.number; }
  std::vector<Record> records_;
};

}  // namespace

ConversionBlocks ConversionBlocks::Read(std::istream& file) {
  ConversionBlocks read;
  try {
    NumberReader in(file);
    while (!in.atEnd()) {
      const int16_t tblNum = in.integer();
      read.blocks_.push_back({tblNum, 0, read.factors_.size(), 0});
      read.stop_ = Stop::AtCount;
      Block& block = read.blocks_.back();
      block.count = in.integer();
      read.stop_ = Stop::AtFactor;
      for (int k = 1; k <= block.count; ++k) {
        read.factors_.push_back(in.real());
        ++block.read;
      }
      read.stop_ = Stop::AtTableNumber;
    }
    read.stop_ = Stop::AtEnd;
  } catch (const std::exception&) {
    // Where reading stopped is kept; a list the blocks serve shows it when it reaches that point.
  }
  return read;
}

void GetConvTblInfo(Prompter& prompter, std::vector<TblInfo>& list, std::istream& file,
                    int16_t editionMode) {
  GetConvTblInfo(prompter, list, ConversionBlocks::Read(file), editionMode);
}

void GetConvTblInfo(Prompter& prompter, std::vector<TblInfo>& list, const ConversionBlocks& file,
                    int16_t editionMode) {
  using Stop = ConversionBlocks::Stop;
  const auto tables = static_cast<int16_t>(std::min<size_t>(list.size(), 32767));
  int found = 0;
  int16_t tblInd = 0, tblNum = 0;
  auto showWhereItStopped = [&] {
    prompter.tell("TblInd = " + std::to_string(tblInd) + ", TblNum =" + std::to_string(tblNum) +
                  ", Max Tables = " + std::to_string(tables));
    prompter.tell("sub GetConvTblInfo");
  };
  try {
    const RecordsByNumber records(list, tables);
    const auto& blocks = file.blocks_;
    for (size_t b = 0; b < blocks.size(); ++b) {
      const ConversionBlocks::Block& block = blocks[b];
      const Stop stopsHere = b + 1 == blocks.size() ? file.stop_ : Stop::AtTableNumber;
      tblNum = block.tblNum;
      if (stopsHere == Stop::AtCount) return showWhereItStopped();
      tblInd = records.find(tblNum);
      if (tblInd >= 0) {
        ++found;
        storeFactors(list, static_cast<size_t>(tblInd),
                     std::span(file.factors_).subspan(block.first, block.read), editionMode);
      }
      if (stopsHere == Stop::AtFactor) return showWhereItStopped();
      if (found >= tables) return;  // every record has its factors: the rest is not looked at
    }
    if (file.stop_ != Stop::AtEnd) showWhereItStopped();
  } catch (const std::exception&) {
    showWhereItStopped();
  }
}

namespace General {

void CopyConvFactors(const std::vector<TblInfo>& metric, std::vector<TblInfo>& imperial) {
  for (size_t d = 0; d < imperial.size() && d < metric.size(); ++d)
    if (!metric[d].ConvFactors.empty()) imperial[d].ConvFactors = metric[d].ConvFactors;
}

}  // namespace General
