/*
 * Checks what is typed into the add row and the guy sheets, and adds a checked row to the shown
 * sheet in sorted order. Keys pass FilterKey, finished cells pass an EndEdit handler, and Add runs
 * CheckAddRow before LoadStuff copies the row. Both handlers correct the text through their
 * reference argument and refuse it by setting cancel to 1. Accepted changes set DataChanged, then
 * refresh the marks.
 */
#include "guy_db_editor.h"

#include "guy_db_sheet.h"
#include "tx_line_db.h"
#include "tx_line_file.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kGuyTypeCol = 1, kDiameterCol = 2, kModulusCol = 6, kThermalCol = 8;
constexpr std::size_t kTypeWidth = 6;
constexpr std::int16_t kBackspaceKey = 8;

// Imperial to metric, by column: diameter, strength, weight, area, the two moduli.
constexpr std::array<double, 6> kGuyFactors{25.3807, 4.4482, 1.4882, 645.1605, 6.8948, 6.8948};

// The factor is 0 for the type and thermal columns, which have no conversion; the guard also keeps
// col - 2 inside the six factors. A strength (column 3) going to sheet 2 is multiplied by 4.4482,
// so 10 kip become 44.482 kN; going to sheet 1 the factor is 1 / 4.4482.
double guyFactor(std::int32_t sheet, std::int32_t col, std::string_view) {
  if (col < 2 || col > 7) return 0;
  const double f = kGuyFactors[static_cast<std::size_t>(col - 2)];
  return sheet == 1 ? 1 / f : f;
}

// The value messages of columns 2 to 7; the add row words the weight otherwise.
constexpr const char* kValueMessages[] = {"Diameter Must Be GREATER than Zero",
                                          "Breaking Strength Must Be GREATER than Zero",
                                          "Weight Per Unit Must Be GREATER than Zero",
                                          "Metallic Area Must Be GREATER than Zero",
                                          "Elastic Modulus Must Be GREATER than Zero",
                                          "Pressed Modulus Must Be GREATER than Zero"};
constexpr const char* kAddRowWeightMessage = "Weight Per Foot Must Be GREATER than Zero";
constexpr const char* kTypeMessage = "Guy Type Must Have a Value";
constexpr const char* kAddRowRuleMessage = "Number must be GREATER than zero";
constexpr const char* kTypeCutMessage = "Guy Type : Not more than 6 characters are accepted";

bool fourDecimalColumn(std::int32_t c) { return c >= 2 && c <= 5; }
bool numberTextColumn(std::int32_t c) { return fourDecimalColumn(c) || c == kThermalCol; }
bool digit(std::int16_t k) { return k >= '0' && k <= '9'; }

constexpr UnitSheetsTexts kGuyTexts{.DeleteAllQuestion = "Would you like to delete the entire Guy database?",
                                    .EmptyMessages = {"Imperial Guy Database is empty", "Metric Guy Database is empty"},
                                    .EmptyIcon = PromptIcon::Information,
                                    .FactoryFiles = {"guyinfoI.def", "guyinfoM.def"},
                                    .SaveFailed = "The guy databases could not be saved in ",
                                    .FoundRowsBelowTop = 17};

std::string cutType(const std::string& T) { return VB::Trim(T).substr(0, kTypeWidth); }

}  // namespace

const UnitSheetsKey kGuyKey{.TypeCol = kGuyTypeCol, .SizeCol = kDiameterCol, .Factor = guyFactor, .Sort = SortGuyRows};

std::int32_t FindGuyRow(Workbook& grid, std::int32_t sheet, std::string_view type, double diameter) {
  return FindKeyRow(kGuyKey, grid, sheet, type, diameter);
}

void ConvertCellUnits(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  ConvertKeyedCell(kGuyKey, grid, sheet, row, col);
}

Form3::Form3(Prompter& prompter) : UnitSheetsEditor(prompter, kGuyKey, kGuyTexts, kGuyColumns) {
  Book.SetSheetName(1, "Imperial");
  Book.SetSheetName(2, "SI");
  // The add row's cells show their column's format, and refuse a number not above zero in 2 to 7.
  for (std::int32_t c = 2; c <= kGuyColumns; ++c) {
    AddStuff.SetSelection(1, c, 1, c);
    AddStuff.SetNumberFormat(GuyColumnFormat(c));
    if (c <= 7) AddStuff.SetValidationRule(GetChar(c) + "1> 0", kAddRowRuleMessage);
  }
  AddStuff.SetSelection(1, 1, 1, 1);
}

void Form3::readSheet(Workbook& grid, const std::string& path, std::int32_t& mark) {
  ReadGuyDBFile(grid, path, mark, prompter_);
}

void Form3::readSheets() { LoadGuyDBFiles(Book, UserAppDir, ImperialState, MetricState, prompter_); }

bool Form3::writeSheets() { return SaveGuyDBFiles(Book, UserAppDir, ImperialState, MetricState); }

void Form3::FilterKey(std::int16_t& key, const Workbook& grid) {
  if (key == kBackspaceKey) return;
  // Upper-cased before the column tests, so a typed e reaches the thermal column as the E it
  // accepts. Columns 2 to 5 take no sign, and the type column takes any key.
  if (key >= 'a' && key <= 'z') key = static_cast<std::int16_t>(key - 'a' + 'A');
  const std::int32_t c = grid.Col();
  bool passes = true;
  if (fourDecimalColumn(c)) passes = digit(key) || key == '.';
  else if (c == kModulusCol || c == kModulusCol + 1) passes = digit(key);
  else if (c == kThermalCol) passes = digit(key) || key == '-' || key == '+' || key == 'E' || key == '.';
  refuseUnless(passes, key);
}

void Form3::AddStuff_EndEdit(std::string& T, std::int16_t& cancel) {
  const std::int32_t c = AddStuff.Col();
  // An over-long type is shortened and kept, not refused. AddRowRefocusColumn records the column
  // for AddStuff_SelChange and AddInfo_Click, which hand it to returnToEntryColumn.
  if (c == kGuyTypeCol && VB::Trim(T).size() > kTypeWidth) {
    T = cutType(T);
    prompter_.tell(kTypeCutMessage, {}, PromptIcon::Exclamation);
    AddRowRefocusColumn = kGuyTypeCol;
  }
  if (!IsNumberEntry(c, T)) {
    cancel = 1;
  } else if (c >= 2 && c <= 7 && !VB::Trim(T).empty() && VB::Val(T) <= 0) {
    // The add row's own cell rule.
    prompter_.tell(kAddRowRuleMessage, {}, PromptIcon::Exclamation);
    cancel = 1;
  }
}

void Form3::AddStuff_SelChange() {
  if (returnToEntryColumn(AddRowRefocusColumn)) AddRowRefocusColumn = 0;
}

// Goes from left to right and stops at the first bad cell: a type made only of blanks fails, then
// a number in columns 2 to 7 that is not above zero. The thermal coefficient is not tested, so it
// may be zero or negative.
bool Form3::CheckAddRow() {
  const auto fail = [this](std::int32_t c, const char* message) {
    inputError(message);
    AddStuff.SetSelection(1, c, 1, c);
    focus(AddStuff);
    return false;
  };
  std::string type = AddStuff.TextRC(1, kGuyTypeCol);
  type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
  if (type.empty()) return fail(kGuyTypeCol, kTypeMessage);
  for (std::int32_t c = 2; c <= 7; ++c)
    if (AddStuff.NumberRC(1, c) <= 0) return fail(c, c == 4 ? kAddRowWeightMessage : kValueMessages[c - 2]);
  return true;
}

// Expects a row that CheckAddRow has passed, as it tests nothing itself. propagateAdd comes first,
// while the add row still holds its values.
void Form3::LoadStuff() {
  if (chbAutoComp) propagateAdd();
  // An empty database takes the guy in row 1; with 12 rows filled it goes to row 13.
  const std::int32_t n = IsEmptyDB(Book) ? 1 : Book.MaxRow() + 1;
  Book.SetMaxRow(std::max(Book.MaxRow(), n));
  Book.SetTextRC(n, kGuyTypeCol, AddStuff.TextRC(1, kGuyTypeCol));
  for (std::int32_t c = 2; c <= kGuyColumns; ++c) {
    Book.SetSelection(n, c, n, c);
    Book.SetNumberFormat(GuyColumnFormat(c));
    if (c <= 7) Book.SetValidationRule(GetChar(c) + std::to_string(n) + "> 0", "Enter a Number GREATER than zero");
    Book.SetNumberRC(n, c, AddStuff.NumberRC(1, c));
  }
  // Only the values go, so the formats and rules set in the constructor stay for the next guy.
  AddStuff.ClearRange(1, 1, 1, kGuyColumns, ClearWhat::Values);
  Book.SetSelection(n, 1, n, 1);
  // The row was appended at the end, so this sort is what puts it in its place.
  SortGuyRows(Book);
}

void Form3::AddInfo_Click() {
  // A true result ends the command before the row is checked or copied.
  if (returnToEntryColumn(AddRowRefocusColumn)) return;
  if (!CheckAddRow()) return;
  LoadStuff();
  DataChanged = true;
  setChangedMarks();
}

bool Form3::CheckEntryValue(const std::string& T, std::int32_t col) {
  if (col == kGuyTypeCol && VB::Trim(T).empty()) {
    inputError(kTypeMessage);
    return false;
  }
  if (col >= 2 && col <= 7 && VB::Val(T) <= 0) {
    inputError(kValueMessages[col - 2]);
    return false;
  }
  return true;
}

bool Form3::IsNumberEntry(std::int32_t col, std::string_view T) {
  if (!numberTextColumn(col) || VB::IsNumeric(T)) return true;
  prompter_.tell("Invalid number", {}, PromptIcon::Critical);
  return false;
}

void Form3::Book_EndEdit(std::string& T, std::int16_t& cancel) {
  const std::int32_t c = Book.Col();
  // Cut to four decimals before the checks, so the value tested is the value handed back: 0.00004
  // becomes 0 and is refused as not above zero. Text with no leading number also reaches the
  // checks as 0.
  if (fourDecimalColumn(c)) T = VB::CStr(Truncate(VB::Val(T), 4));
  const bool a = CheckEntryValue(T, c);
  const bool b = IsNumberEntry(c, T);
  if (!a || !b) {
    cancel = 1;
    focus(Book);
    return;
  }
  if (c == kGuyTypeCol && VB::Trim(T).size() > kTypeWidth) {
    T = cutType(T);
    prompter_.tell(kTypeCutMessage, {}, PromptIcon::Exclamation);
  }
  DataChanged = true;
  if (chbAutoComp) propagateEdit(Book.Row(), c, T);
  setChangedMarks();
}

namespace {

// The fourth entry is the metric wording, null where the heading does not depend on the units. A
// hex escape runs on through any hex digits after it, so a letter from a to f must not directly
// follow one.
constexpr PrintHeading kGuyHeadings[] = {
    {2, 1, "Guy Type", nullptr, HAlign::Center},
    {2, 2, "Diameter", nullptr, HAlign::Center},
    {3, 2, "(in)", "(mm)", HAlign::Center},
    {1, 3, "Breaking", nullptr, HAlign::Center},
    {2, 3, "Strength", nullptr, 0},
    {3, 3, "(kip)", "(kN)", HAlign::Center},
    {1, 4, "   Weight/", nullptr, HAlign::Center},
    {2, 4, "Unit Length", nullptr, 0},
    {3, 4, "(plf)", "(kg/m)", HAlign::Center},
    {1, 5, "X-Section", nullptr, 0},
    {2, 5, "Area", nullptr, HAlign::Center},
    {3, 5, "(in\xB2)", "(mm\xB2)", HAlign::Center},
    {1, 6, "                    Elastic Modulus", nullptr, HAlign::Left},
    {2, 6, "Manuf.", nullptr, HAlign::Center},
    {3, 6, "(ksi)", "(MPa)", 0},
    {2, 7, "Prestreched", nullptr, HAlign::Center},
    {3, 7, "(ksi)", "(MPa)", 0},
    {1, 8, "Thermal", nullptr, 0},
    {2, 8, "Exp. Coeff.", nullptr, 0},
    {3, 8, "(/C\xBA)", nullptr, 0}};

}  // namespace

void Form3::PrintSheet(const Workbook& grid) {
  // The title takes the sheet name set in the constructor, giving "Guy Database (SI Units)" for
  // sheet 2; renaming a sheet changes the print-out.
  buildPrintout(grid, "Guy Database (" + grid.SheetName(grid.Sheet()) + " Units)",
                {.Headings = kGuyHeadings, .WidenLastColumn = false, .HeadingColumnLines = false});
}
