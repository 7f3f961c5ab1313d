// The record that describes one table the program shows: its title and header-file entry, heading
// and note lines, data-line FORMAT, per-column kinds, limits, factors, widths and display patterns,
// and the flags of its sheet and its report placing. Catalogue lists hold these records by value, so
// copying a list copies every record with its own lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A limit of a column: a number for real and integer columns, a text for text columns, or nothing
// when the header entry gave no item for the column.
using LimitValue = std::variant<std::monostate, double, std::string>;

// Column kinds as the header files store them.
enum ColKind : int16_t { kTextCol = 1, kRealCol = 2, kIntegerCol = 3 };

struct ColNote {
  int16_t CoveredCol = 0;
  std::vector<std::string> Lines;  // the note block, its marker line first

  bool operator==(const ColNote&) const = default;
};

struct TblInfo {
  std::string Title;
  int16_t TblNum = 0;
  int16_t NumCols = 0;
  std::vector<std::string> NoteLines;
  int16_t NumNoteLines = 0;
  std::vector<ColNote> ColNotes;
  int16_t NumHeadLines = 0;
  std::vector<std::string> HeadLines;  // 80 characters each; a blank line is an empty element
  std::vector<int16_t> ColKinds;
  std::vector<std::vector<int16_t>> ColMap;  // [line variant][column]; row 0 and column 0 unused
  std::vector<LimitValue> UpLimits;
  std::vector<LimitValue> LowLimits;
  std::vector<double> ConvFactors;  // one per real column, in column order
  std::vector<int16_t> ColWidths;
  std::vector<std::string> ColFormats;
  std::string Format;
  std::vector<int32_t> CalcCols;  // entry 0 is the definer's argument; 0 alone means none
  bool HasAttachCol = false;
  int32_t FirstHiddenCol = 0;
  int32_t LastHiddenCol = 0;
  int32_t TblType = 0;  // -1 ordinary, 1 and 2 the parts of a two-part table, 0 no sheet
  int32_t RepType = 0;  // 0 loading input, 1 analysis output and cable network, 2 mast output
  bool PerLoadCase = false;
  bool PerTRLevel = false;

  bool operator==(const TblInfo&) const = default;

  // A record of type 0 was never filled by a definer and gets no sheet.
  bool HasSheet() const { return TblType != 0; }
  // Sheet column c lies in the hidden range; there is a range only when both ends are set.
  bool IsHiddenCol(int32_t c) const {
    return FirstHiddenCol > 0 && LastHiddenCol > 0 && FirstHiddenCol <= c && c <= LastHiddenCol;
  }
  // Column c is calculated; the definer's 0 in entry 0 marks none.
  bool IsCalcCol(int32_t c) const {
    return c > 0 && std::find(CalcCols.begin(), CalcCols.end(), c) != CalcCols.end();
  }
};
