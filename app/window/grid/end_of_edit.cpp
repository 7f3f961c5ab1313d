#include "end_of_edit.h"

#include "error_report.h"
#include "grid_host.h"
#include "pelmora.h"
#include "row_commands.h"
#include "sheet_names.h"
#include "table_definitions.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::int32_t kFailColor = 255;  // pure red
constexpr std::string_view kRangeComplaint = "Check The Range.The Value Should Be Between ";

struct PairedTables {
  std::int16_t a, b;
  std::initializer_list<std::string_view> titles;
};

const std::array<PairedTables, 7>& pairs() {
  static const std::array<PairedTables, 7> kPairs = {{
      {4, 5, {"LATTICE PANEL GEOMETRY", "MAST GEOMETRY"}},
      {3, 4, {"GUY GEOMETRY"}},
      {1, 2, {"LATTICE MAST MATERIALS", "PANEL PROPERTIES", "LADDER GEOMETRY",
              "FACTORED LEG AND FACE SHEAR RESISTANCE", "POLE RESISTANCES",
              "FACTORED MEMBER RESISTANCES", "EXPOSURE FACTORS", "EXPOSURE FACTORS (Kz, Kiz)",
              "EXPOSURE FACTORS WIND (Qh FORMULA)", "EXPOSURE FACTORS (Ce, Kiz)", "TRANSIT READINGS",
              "GUY TENSION(PULSE)", "GUY TENSION(SWING)", "GUY TENSION(TANGENT INTERCEPT)",
              "GUY TENSION(DIRECT READING)"}},
      {2, 3, {"TRANSMISSION LINES", "MEMBER TEMPERATURE CHANGE", "MEMBER FIT", "POLE FLANGES",
              "DESCRIPTION OF OUTRIGGER"}},
      {3, 4, {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION",
              "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM",
              "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION",
              "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE",
              "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM",
              "[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT",
              "[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM"}},
      {5, 6, {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)"}},
      {1, 3, {"GUY ASSEMBLIES"}},
  }};
  return kPairs;
}

bool hasRangeComplaint(std::string_view note) { return note.find(kRangeComplaint) != std::string_view::npos; }

std::string noteOf(const Workbook& book, std::int32_t row, std::int32_t col) {
  const CellValidation* v = book.ValidationRC(row, col);
  return v ? v->Text : std::string();
}

// A text in a real or integer column that is no number of its kind: refused with the message.
void refuseNumber(frmPelmora& win, GridHost& host, Workbook& grid, std::int16_t& Cancel) {
  Cancel = 1;
  win.prompter().tell("Invalid Number", {}, PromptIcon::Critical);
  host.SetGridFocus(grid);
}

// The typed text as the value of its column's kind (1 text, 2 real, 3 integer; any other kind has
// none); false when it is no number of that kind. A text column's entry gets the apostrophe that
// keeps it as text.
bool columnValue(std::int16_t kind, std::string& EditString, CellValue& value) {
  try {
    switch (kind) {
      case 1:
        value = EditString;
        EditString = "'" + EditString;
        return true;
      case 2:
        if (!General::isNumber(EditString)) return false;
        value = VB::CDbl(EditString);
        return true;
      case 3: {
        // A text that is no 16-bit whole number would otherwise pass unchecked, and 1.5 would
        // enter as 2.
        if (!General::isNumber(EditString)) return false;
        const double number = VB::CDbl(EditString);
        if (number != static_cast<double>(VB::CInt(number))) return false;
        value = number;
        return true;
      }
      default:
        return true;
    }
  } catch (const VB::Error&) {
    return false;  // the conversion overflowed or found no number
  }
}

Workbook& loadCaseBook(frmPelmora& win, std::int16_t loadCase) {
  if (loadCase < 1) return win.bvGenTbls;
  if (static_cast<std::size_t>(loadCase) > win.bvLCTbls.size()) throw VB::Error(9);
  return win.bvLCTbls[loadCase - 1];
}

// The comment column takes any text, in the comments' colour.
void markComment(frmPelmora& win, Workbook& grid) {
  grid.SetFont(FontChange{.Color = WorkbookColor::Comment});
  win.Flags.WasSaved = false;
}

// The table of the grid's sheet whose rules judge an entry: none for a sheet of no table.
struct EditedTable {
  std::string title;
  const TblInfo* info;
  std::int16_t loadCase;
};

std::optional<EditedTable> editedTable(const frmPelmora& win, const Workbook& grid) {
  const std::string sheetName = grid.SheetName(grid.Sheet());
  std::string title = General::GetTitleFromSheetName(sheetName);
  const std::int16_t k =
      General::FindTblIndex(title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1), -1);
  if (k < 0) return std::nullopt;
  return EditedTable{std::move(title), &win.TblInfoList.at(k), General::GetLoadCaseNum(sheetName)};
}

// The check of the entry of the grid's current cell (no comment cell) against its table: the
// column's format, the number test, the value check, the verdict colour, the cell note and the
// paired cell. False when the entry is no number of its column's kind: nothing is marked then.
// The workbook that holds the edited table's values for its checks.
Workbook& checkedBook(frmPelmora& win, const EditedTable& table) {
  return table.loadCase < 1 ? win.bvGenTbls : loadCaseBook(win, win.PrjCurLoadC);
}

bool checkEntry(frmPelmora& win, const GridHost::CellCheck& check, Workbook& grid, const EditedTable& table,
                std::string& EditString) {
  const std::int32_t s = grid.Sheet(), r = grid.Row(), c = grid.Col();
  const TblInfo& R = *table.info;
  // The pictures column lies beyond the record's columns: it holds no value to check.
  if (static_cast<std::size_t>(c) > R.ColKinds.size() || static_cast<std::size_t>(c) > R.ColFormats.size())
    return true;

  SetColumnFormat(grid, R, c);

  CellValue value;
  if (!columnValue(R.ColKinds[c - 1], EditString, value)) return false;

  std::string message;
  const bool verdict = check(value, r, static_cast<std::int16_t>(c), message);

  if (grid.GetFont().Color != WorkbookColor::Comment)
    grid.SetFont(FontChange{.Color = verdict ? WorkbookColor::WindowText : kFailColor});
  grid.SetValidationRule("1", message);
  MarkPairedCell(win, table.title, table.loadCase, static_cast<std::int16_t>(s), r, static_cast<std::int16_t>(c),
                 grid.GetFont().Color, message);

  ClearTableChangeFlags(win);
  return true;
}

}  // namespace

std::int16_t PairedColumn(std::string_view title, std::int16_t col) {
  for (const PairedTables& p : pairs())
    for (std::string_view t : p.titles)
      if (t == title) return col == p.a ? p.b : col == p.b ? p.a : 0;
  return 0;
}

void BookEndEdit(frmPelmora& win, GridHost& host, Workbook& grid, std::string& EditString,
                 std::int16_t& Cancel) {
  if (EditString.empty()) return;
  if (grid.Col() == grid.MaxCol()) return markComment(win, grid);
  try {
    const std::optional<EditedTable> table = editedTable(win, grid);
    if (table && !checkEntry(win, host.TableCheck(table->title, *table->info, checkedBook(win, *table), static_cast<std::int16_t>(grid.Sheet())),
                             grid, *table, EditString))
      refuseNumber(win, host, grid, Cancel);
  } catch (const std::exception& e) {
    // A value that could not be checked must not enter as if it had been; the message tells why.
    Cancel = 1;
    ShowStandardError(win.prompter(), e, "BookEndEdit", CodeUnit::Form, "frmPelmora");
  }
}

void CheckPastedEntries(frmPelmora& win, GridHost& host, Workbook& grid, std::vector<PastedEntry>& entries) {
  // A cursor of the check's own: the grid's stays where the paste leaves it, and its view is not
  // moved to each cell.
  Workbook cell = grid.SharedCursor();
  bool told = false;
  const auto failed = [&](PastedEntry& entry, const std::exception& e) {
    entry.Verdict = PastedEntry::Failed;
    if (!std::exchange(told, true)) ShowStandardError(win.prompter(), e, "BookEndEdit", CodeUnit::Form, "frmPelmora");
  };
  std::optional<EditedTable> table;
  GridHost::CellCheck check;
  try {
    table = editedTable(win, grid);
    // One check for the whole paste: every cell is written before the first is checked.
    if (table) check = host.TableCheck(table->title, *table->info, checkedBook(win, *table), static_cast<std::int16_t>(grid.Sheet()));
  } catch (const std::exception& e) {
    for (PastedEntry& entry : entries)
      if (!entry.Text.empty() && entry.Col != grid.MaxCol()) failed(entry, e);
  }
  for (PastedEntry& entry : entries) {
    if (entry.Text.empty() || entry.Verdict != PastedEntry::Entered) continue;
    cell.SetSelection(entry.Row, entry.Col, entry.Row, entry.Col);
    if (entry.Col == cell.MaxCol()) {
      markComment(win, cell);
      continue;
    }
    if (!table || !check) continue;
    try {
      if (!checkEntry(win, check, cell, *table, entry.Text)) entry.Verdict = PastedEntry::NotANumber;
    } catch (const std::exception& e) {
      failed(entry, e);
    }
  }
}

void bkGenTbls_EndEdit(frmPelmora& win, GridHost& host, std::string& EditString, std::int16_t& Cancel) {
  try {
    BookEndEdit(win, host, win.bkGenTbls, EditString, Cancel);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "bkGenTbls_EndEdit", CodeUnit::Form, "frmPelmora");
  }
}

void MarkPairedCell(frmPelmora& win, std::string_view title, std::int16_t loadCase,
                    std::int16_t sheet, std::int32_t row, std::int16_t col, std::int32_t color,
                    std::string_view message) {
  try {
    if (hasRangeComplaint(message)) return;
    const std::int16_t p = PairedColumn(title, col);
    if (p == 0) return;
    Workbook& W = loadCaseBook(win, loadCase);
    W.SetSheet(sheet);
    W.SetRow(row);
    W.SetCol(p);
    if (hasRangeComplaint(noteOf(W, row, p))) return;
    W.SetValidationRule("1", message);
    W.SetFont(FontChange{.Color = color});
  } catch (const std::exception&) {
    // The checked cell keeps its own marks.
  }
}
