/*
 * Checks and applies edits to a table of transmission lines held as an imperial and a metric
 * sheet. A new line is typed into the entry grid, checked cell by cell and then as a whole row,
 * copied behind the last row of the book and sorted into place. An edit of an existing cell runs
 * through its own checks and, with chbAutoComp set, is carried on by propagateEdit. Both paths
 * share the duplicate test on type and size and the filling of a round line's second diameter.
 * EntryErrCol carries a cut entry's column from the end of that edit to the next selection change
 * or click on add.
 */
#include "tx_line_db.h"

#include "prompter.h"
#include "tx_line_file.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr std::int32_t kName = 1, kType = 2, kSize = 3, kVertical = 4, kHorizontal = 5, kWeight = 6, kShape = 7;
constexpr std::int16_t kBackspace = 8;

// Relies on size, both diameters and weight being columns 3 to 6 without a gap. The shape in
// column 7 is not among them and has checks of its own.
bool numericColumn(std::int32_t c) { return c >= kSize && c <= kWeight; }
bool capital(std::int16_t k) { return k >= 'A' && k <= 'Z'; }

// The length limits of name and type: the text cut after the message, in the order each step tells.
struct CutRule {
  std::int32_t col;
  std::size_t width;
  const char* message;
};
constexpr CutRule kCuts[] = {{kName, 10, "TX-Line Name : Not more than 10 characters are accepted"},
                             {kType, 2, "TX-Line Type : Not more than 2 characters are accepted"}};

// Measures the text without its outer blanks, so "  LDF4  " counts as 4 characters. Null means
// that the column has no limit or the text fits; otherwise the pointer is into the constant table
// and stays valid.
const CutRule* cutRule(std::int32_t c, const std::string& T) {
  for (const CutRule& rule : kCuts)
    if (rule.col == c && VB::Trim(T).size() > rule.width) return &rule;
  return nullptr;
}

}  // namespace

std::string GetChar(std::int32_t n) { return n >= 1 && n <= 8 ? std::string(1, static_cast<char>('A' + n - 1)) : ""; }

void TryEndEdit(Workbook& grid) {
  const std::int32_t c = grid.Col();
  grid.SetCol(c + 1);
  grid.SetCol(c);
}

double Truncate(double num, double numOfDec) {
  const double scale = std::pow(10.0, numOfDec);
  return std::floor(num * scale) / scale;
}

namespace {

constexpr UnitSheetsTexts kTxLineTexts{
    .DeleteAllQuestion = "Would you like to delete the entire TX-Line database?",
    .EmptyMessages = {"TX-Line Database(Imperial Units) Is Empty", "TX-Line Database(Metric Units) Is Empty"},
    .EmptyIcon = PromptIcon::Exclamation,
    .FactoryFiles = {"TxlineI.def", "TxlineM.def"},
    .SaveFailed = "The TX-Line databases could not be saved in ",
    .FoundRowsBelowTop = 18};

}  // namespace

TxLineDb::TxLineDb(Prompter& prompter) : UnitSheetsEditor(prompter, kTxLineKey, kTxLineTexts, kLineColumns) {}

void TxLineDb::readSheet(Workbook& grid, const std::string& path, std::int32_t& mark) {
  ReadTxLineFile(grid, path, mark, prompter_);
}

void TxLineDb::readSheets() { LoadDatabases(Book, UserAppDir, ImperialMark, MetricMark, prompter_); }

bool TxLineDb::writeSheets() { return SaveDatabases(Book, UserAppDir, ImperialMark, MetricMark); }

// Backspace is let through first because the column tests below would refuse it. Small letters are
// raised before those tests, so an "e" typed as a type becomes "E" and passes. The numeric columns
// take digits and the point only, so a minus sign is refused; a name may hold any character.
void TxLineDb::FilterKey(std::int16_t& key, const Workbook& grid) {
  if (key == kBackspace) return;
  const std::int32_t c = grid.Col();
  if ((c == kName || c == kType) && key >= 'a' && key <= 'z') key = static_cast<std::int16_t>(key - 'a' + 'A');
  bool passes = true;
  if (c == kType) passes = capital(key);
  else if (numericColumn(c)) passes = (key >= '0' && key <= '9') || key == '.';
  else if (c == kShape) passes = key == '0' || key == '1';
  refuseUnless(passes, key);
}

void TxLineDb::AddStuff_EndEdit(std::string& T, std::int16_t& cancel) {
  const std::int32_t c = AddStuff.Col();
  if (const CutRule* rule = cutRule(c, T)) {
    T = VB::Trim(T).substr(0, rule->width);
    prompter_.tell(rule->message, {}, PromptIcon::Exclamation);
    // Remembered so that the next selection change or click on add deals with the cut column
    // before anything else.
    EntryErrCol = c;
  }
  // Sees the text after the cut. The other diameter is filled only from a valid number; otherwise
  // the edit is cancelled.
  if (IsValidNumber(static_cast<std::int16_t>(c), T)) CopyRoundDiameter(AddStuff, T);
  else cancel = 1;
}

void TxLineDb::AddStuff_SelChange() {
  // The column is forgotten only when returnToEntryColumn reports true; until then it stays
  // pending.
  if (returnToEntryColumn(EntryErrCol)) EntryErrCol = 0;
}

// Walks the columns from left to right and stops at the first one that fails. That cell stays
// selected, so the user lands where the mistake is; the former column comes back only when the
// whole row passes.
bool TxLineDb::CheckEntryRow(Workbook& grid) {
  const std::string type = grid.TextRC(1, kType);
  const double size = grid.NumberRC(1, kSize);
  const std::int32_t remembered = grid.Col();
  for (std::int32_t i = 1; i <= kLineColumns; ++i) {
    grid.SetSelection(1, i, 1, i);
    const double v = grid.NumberRC(1, i);
    bool ok = true;
    if (i == kType) {
      if (VB::Trim(type).empty()) {
        inputError("TX-Line Type Must Have a Value");
        ok = false;
      } else {
        // Row 0 does not exist in the book, so no row is skipped: a new line must differ from all
        // of them. A duplicate is already caught here, before the size column is reached.
        ok = !IsDuplicateKey(type, size, 0);
      }
    } else if (i == kSize) {
      if (v <= 0) inputError("Size Must Be GREATER than Zero");
      // The key is looked up only for a size above zero, so a bad size raises a single message.
      ok = v > 0 && !IsDuplicateKey(type, size, 0);
    } else if ((i == kVertical || i == kHorizontal) && v <= 0) {
      inputError("Diameter Must Be GREATER than Zero");
      ok = false;
    } else if (i == kWeight && v <= 0) {
      inputError("Weight Per Unit Must Be GREATER than Zero");
      ok = false;
    } else if (i == kShape) {
      // Compares the text itself, so a shape left blank is refused and not taken as 0.
      const std::string shape = VB::Trim(grid.TextRC(1, i));
      if (shape != "0" && shape != "1") {
        inputError("Make your selection: 0-Round ,1-Rectangular");
        ok = false;
      }
    }
    if (!ok) return false;
  }
  grid.SetCol(remembered);
  return true;
}

void TxLineDb::InsertEntryRow() {
  // An empty sheet still has its one blank row, which the new line takes over. With 5 lines
  // present the new one goes to row 6.
  if (!IsEmptyDB(Book)) Book.SetMaxRow(Book.MaxRow() + 1);
  const std::int32_t row = Book.MaxRow();
  Book.CopyRange(Book.Sheet(), row, 1, row, kLineColumns, AddStuff.Handle(), AddStuff.Sheet(), 1, 1, 1, kLineColumns);
  // Has to run here, while the entry row still holds its values and the new line is still the last
  // row: the next step clears the first, and AddInfo_Click then sorts the book.
  if (chbAutoComp) propagateAdd();
  AddStuff.ClearRange(1, 1, 1, kLineColumns, ClearWhat::Values);
  Book.SetSelection(1, 1, 1, 1);
  focus(Book);
}

void TxLineDb::AddInfo_Click() {
  // A column still pending from a cut entry stops the click before the row is checked.
  if (returnToEntryColumn(EntryErrCol)) return;
  if (!CheckEntryRow(AddStuff)) {
    focus(AddStuff);
    return;
  }
  InsertEntryRow();
  // Sorting waits until the insertion is complete, because InsertEntryRow finds the new line by
  // its being last.
  SortTxLines(Book);
  changes = true;
  setChangedMarks();
  UpdateButtons();
}

void TxLineDb::Book_EndEdit(std::string& T, std::int16_t& cancel) {
  const std::int32_t c = Book.Col();
  // Cut before the checks, so they judge the value that will be kept: 0.00005 becomes 0 and is
  // refused as not greater than zero. Text that does not start with a number also becomes 0.
  if (numericColumn(c)) T = VB::CStr(Truncate(VB::Val(T), 4));
  const bool a = CheckCell(T);
  const bool b = IsValidNumber(static_cast<std::int16_t>(c), T);
  if (!a || !b) {
    cancel = 1;
    focus(Book);
    return;
  }
  if (const CutRule* rule = cutRule(c, T)) {
    // The name is cut before its message, the type after it.
    if (c == kName) T = VB::Trim(T).substr(0, rule->width);
    prompter_.tell(rule->message, {}, PromptIcon::Exclamation);
    if (c == kType) T = VB::Trim(T).substr(0, rule->width);
  }
  changes = true;
  // Comes before propagateEdit, so a diameter filled in here is already in the row when the edit
  // is carried on. T is passed along because the edited cell does not have the accepted text yet.
  CopyRoundDiameter(Book, T);
  if (chbAutoComp) propagateEdit(Book.Row(), c, T);
  setChangedMarks();
}

// T stands for the cell being edited, while the other half of the key is read from the grid. The
// edited row is skipped in the search, or an unchanged key would collide with itself.
bool TxLineDb::CheckCell(const std::string& T) {
  const std::int32_t r = Book.Row(), c = Book.Col();
  const double v = VB::Val(T);
  switch (c) {
    case kType:
      if (VB::Trim(T).empty()) {
        inputError("TX-Line Type Must Have a Value");
        return false;
      }
      return !IsDuplicateKey(T, Book.NumberRC(r, kSize), static_cast<std::int16_t>(r));
    case kSize: {
      bool ok = true;
      if (v <= 0) {
        inputError("Size Must Be GREATER than Zero");
        ok = false;
      }
      // The search stands before ok, so it runs even for a refused size and both messages can
      // appear.
      return !IsDuplicateKey(Book.TextRC(r, kType), v, static_cast<std::int16_t>(r)) && ok;
    }
    case kVertical:
    case kHorizontal:
      if (v > 0) return true;
      inputError("Diameter Must Be GREATER than Zero");
      return false;
    case kWeight:
      if (v > 0) return true;
      inputError("Weight Per Unit Must Be GREATER than Zero");
      return false;
    case kShape:
      if (v == 0 || v == 1) return true;
      inputError("Make your selection: 0-Round ,1-Rectangular");
      return false;
    // The name ends up here: it may be blank or repeated, since only type and size identify a
    // line.
    default:
      return true;
  }
}

bool TxLineDb::IsValidNumber(std::int16_t c, std::string_view T) {
  if (!numericColumn(c) || VB::IsNumeric(T)) return true;
  prompter_.tell("Invalid number", {}, PromptIcon::Critical);
  return false;
}

// Looks through the book's current sheet and tells the first row that matches. Capitals and small
// letters count as the same, but blanks are not trimmed, and the sizes must be exactly equal: 4
// and 4.0001 are two lines.
bool TxLineDb::IsDuplicateKey(std::string_view type, double size, std::int16_t skipRow) {
  const std::string key = VB::UCase(type);
  for (std::int32_t r = 1; r <= Book.MaxRow(); ++r) {
    if (r == skipRow || VB::UCase(Book.TextRC(r, kType)) != key || Book.NumberRC(r, kSize) != size) continue;
    prompter_.tell("The Tx-Line '" + std::string(type) + VB::CStr(size) + "' Already Exists: Row " + std::to_string(r),
                   {}, PromptIcon::Critical);
    return true;
  }
  return false;
}

// Any shape but "1" counts as round, a blank one too, so the copy works before the shape is
// entered. With 1.5 typed as the vertical diameter and the horizontal one blank or zero, the
// horizontal one becomes 1.5. A value already there is never overwritten.
void TxLineDb::CopyRoundDiameter(Workbook& grid, const std::string& T) {
  const std::int32_t r = grid.Row(), c = grid.Col();
  if (grid.TextRC(r, kShape) == "1") return;
  const std::int32_t other = c == kVertical ? kHorizontal : c == kHorizontal ? kVertical : 0;
  if (other == 0) return;
  if (VB::Trim(grid.TextRC(r, other)).empty() || grid.NumberRC(r, other) == 0) grid.SetEntryRC(r, other, T);
}
