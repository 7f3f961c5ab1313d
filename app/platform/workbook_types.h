// Value and format types of the spreadsheet workbook. Rows, columns and sheets count from 1;
// colours are Windows colour values (red in the low byte, blue in the third; a value with the top
// bit set names a system colour, 0x80000008 the window text).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using WorkbookHandle = std::int64_t;  // 0 names no workbook

// A sheet, row or column that does not exist, a bad handle or a bad argument.
class WorkbookError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

namespace WorkbookColor {
constexpr std::int32_t Black = 0x000000;
constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t Comment = 0xFF0000;     // blue: the font colour of a comment row
constexpr std::int32_t LightGrey = 0xE0E0E0;
constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008u);
}  // namespace WorkbookColor

// Fill patterns: 0 none, 1 solid, 2 to 18 hatches of the foreground over the background.
namespace FillPattern {
constexpr std::int16_t None = 0;
constexpr std::int16_t Solid = 1;
constexpr std::int16_t Last = 18;
}  // namespace FillPattern

// Border line styles: 0 none, 1 thin, 2 medium, 3 dashed, 4 dotted, 5 thick, 6 double, 7 hair.
namespace BorderStyle {
constexpr std::int16_t None = 0;
constexpr std::int16_t Thin = 1;
constexpr std::int16_t Medium = 2;
constexpr std::int16_t Thick = 5;
constexpr std::int16_t Double = 6;
constexpr std::int16_t Last = 7;
constexpr std::int16_t Unchanged = -1;  // in SetBorder: leave that side as it is
}  // namespace BorderStyle

// Horizontal alignment codes.
namespace HAlign {
constexpr std::int16_t General = 1;  // text left, numbers right
constexpr std::int16_t Left = 2;
constexpr std::int16_t Center = 3;
constexpr std::int16_t Right = 4;
}  // namespace HAlign

struct CellFont {
  std::string Name = "Arial";
  double Size = 10;  // points
  bool Bold = false, Italic = false, Underline = false, Strikeout = false;
  bool Outline = false, Shadow = false;
  std::int32_t Color = WorkbookColor::WindowText;
  bool operator==(const CellFont&) const = default;
};

// A partial font change: the attributes left empty keep their value in every cell.
struct FontChange {
  std::optional<std::string> Name = {};
  std::optional<double> Size = {};
  std::optional<bool> Bold = {}, Italic = {}, Underline = {}, Strikeout = {}, Outline = {}, Shadow = {};
  std::optional<std::int32_t> Color = {};
};

struct CellFill {
  std::int16_t Pattern = FillPattern::None;
  std::int32_t Foreground = 0;
  std::int32_t Background = 0;
  bool operator==(const CellFill&) const = default;
};

struct CellBorder {
  std::int16_t Left = BorderStyle::None, Right = BorderStyle::None;
  std::int16_t Top = BorderStyle::None, Bottom = BorderStyle::None;
  std::int32_t LeftColor = 0, RightColor = 0, TopColor = 0, BottomColor = 0;
  bool Shade = false;
  bool operator==(const CellBorder&) const = default;
};

struct CellFormat {
  std::string NumberFormat = "General";
  CellFont Font;
  CellFill Fill;
  CellBorder Border;
  std::int16_t Alignment = HAlign::General;
  bool Locked = true;   // refused to the user while the sheet is protected
  bool Hidden = false;  // content not shown in the edit line while the sheet is protected
  bool operator==(const CellFormat&) const = default;
};

// A cell's validation rule and its text. The rule "1" always holds, so the text serves as a note
// kept with the cell.
struct CellValidation {
  std::string Rule;
  std::string Text;
  bool operator==(const CellValidation&) const = default;
};

struct CellRange {
  std::int32_t Row1 = 1, Col1 = 1, Row2 = 1, Col2 = 1;
  bool operator==(const CellRange&) const = default;
};

// A cell's content: empty, a number or a text.
using CellValue = std::variant<std::monostate, double, std::string>;

// A rectangular block of cell contents, row by row, addressed from (1, 1).
class CellBlock {
public:
  CellBlock() = default;
  CellBlock(std::int32_t rows, std::int32_t cols);
  std::int32_t Rows() const { return rows_; }
  std::int32_t Cols() const { return cols_; }
  CellValue& operator()(std::int32_t row, std::int32_t col);
  const CellValue& operator()(std::int32_t row, std::int32_t col) const;
  bool operator==(const CellBlock&) const = default;

private:
  std::int32_t rows_ = 0, cols_ = 0;
  std::vector<CellValue> values_;
};

// What ClearRange removes.
enum class ClearWhat { All, Formats, Values };
