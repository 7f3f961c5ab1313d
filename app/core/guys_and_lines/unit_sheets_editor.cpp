/*
 * Edits an imperial and a metric sheet of rows keyed by type and size, and carries changes of one
 * into the other. With auto completion on, additions, edits and deletions of selected rows are
 * also applied, converted, to bkTemp, a copy of the grid set to the sheet not shown. Book's own
 * other sheet stays as it was until it is shown; Book_SelChange then replaces its rows with those
 * of bkTemp and sorts them. The marks tell which sheets differ from their files, while the changes
 * flag decides whether closing asks.
 */
#include "unit_sheets_editor.h"

#include "database_files.h"
#include "file_test.h"
#include "tx_line_file.h"
#include "vb_rules.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr std::int32_t kChanged = 2;  // the mark of a sheet that differs from its file

// Sizes compare through their text of at most four decimals, so that conversion rounding does not
// part equal keys: 0.87500003 and 0.875 both give 0.875.
double keyRounded(double size) { return VB::Val(VB::Format(size, "#####0.####")); }

// The factor of a key's size toward sheet: a size its rows keep as it is looks itself up.
double keySizeFactor(const UnitSheetsKey& key, std::string_view type, std::int32_t sheet) {
  const double f = key.Factor(sheet, key.SizeCol, type);
  return f == 0 ? 1 : f;
}

}  // namespace

void DeleteSelectedRows(Workbook& grid) {
  // A set, since selected ranges may overlap: 2 to 4 and 3 to 5 give the four rows 5, 4, 3, 2, and
  // the row count below drops by four, not six.
  std::set<std::int32_t, std::greater<>> rows;
  for (std::int32_t k = 1; k <= grid.SelectionCount(); ++k) {
    const CellRange range = grid.GetSelection(k);
    for (std::int32_t r = range.Row1; r <= range.Row2; ++r) rows.insert(r);
  }
  const std::int32_t lastCol = grid.MaxCol();
  // From the bottom up, so that each row still stands where it was selected.
  for (std::int32_t r : rows) {
    grid.SetSelection(r, 1, r, lastCol);
    grid.DeleteRows();
  }
  // The floor matters for DeleteEveryRow: a sheet of 3 rows has 4 selected, and 3 - 4 would give
  // -1.
  grid.SetMaxRow(std::max<std::int32_t>(1, grid.MaxRow() - static_cast<std::int32_t>(rows.size())));
  grid.SetSelection(1, 1, 1, 1);
}

// One range past the last row and column, so that deleting its rows empties the sheet.
void DeleteEveryRow(Workbook& grid) {
  grid.SetSelection(1, 1, grid.MaxRow() + 1, grid.MaxCol() + 1);
  DeleteSelectedRows(grid);
}

std::int32_t FindKeyRow(const UnitSheetsKey& key, Workbook& grid, std::int32_t sheet, std::string_view type,
                        double& size) {
  grid.SetSheet(sheet);
  size = keyRounded(size);
  for (std::int32_t i = 1; i <= grid.MaxRow(); ++i)
    if (grid.TextRC(i, key.TypeCol) == type && keyRounded(grid.NumberRC(i, key.SizeCol)) == size) return i;
  return 0;
}

void ConvertKeyedCell(const UnitSheetsKey& key, Workbook& grid, std::int32_t sheet, std::int32_t row,
                      std::int32_t col) {
  // The factor depends on the row's type, so the type cell must hold its final text before any
  // cell of the row is converted.
  const double f = key.Factor(sheet, col, grid.TextSRC(sheet, row, key.TypeCol));
  if (f != 0) grid.SetNumberSRC(sheet, row, col, grid.NumberSRC(sheet, row, col) * f);
}

std::int32_t SelectMatchingRows(const UnitSheetsKey& key, const Workbook& source, Workbook& copy) {
  const std::int32_t sheet = copy.Sheet();
  std::vector<std::int32_t> found;
  for (std::int32_t k = 1; k <= source.SelectionCount(); ++k) {
    const CellRange range = source.GetSelection(k);
    // A range may reach past the last row, so it is cut off there.
    for (std::int32_t r = range.Row1; r <= std::min(range.Row2, source.MaxRow()); ++r) {
      const std::string type = VB::Trim(source.TextRC(r, key.TypeCol));
      double size = source.NumberRC(r, key.SizeCol) * keySizeFactor(key, type, sheet);
      // Source rows with equal keys find the same counterpart and list it twice;
      // DeleteSelectedRows still removes it once.
      if (const std::int32_t row = FindKeyRow(key, copy, sheet, type, size)) found.push_back(row);
    }
  }
  for (std::size_t k = 0; k < found.size(); ++k) {
    if (k == 0) copy.SetSelection(found[k], 1, found[k], copy.MaxCol());
    else copy.AddSelection(found[k], 1, found[k], copy.MaxCol());
  }
  return static_cast<std::int32_t>(found.size());
}

UnitSheetsEditor::UnitSheetsEditor(Prompter& prompter, const UnitSheetsKey& key, const UnitSheetsTexts& texts,
                                   std::int32_t columns)
    : prompter_(prompter), key_(key), texts_(texts) {
  AddStuff.SetMaxCol(columns);
  Book.SetNumSheets(2);
  // Sheet 2 comes first so that the grid is left on sheet 1.
  for (std::int32_t sheet : {2, 1}) {
    Book.SetSheet(sheet);
    Book.SetMaxCol(columns);
  }
  // No sheet has number 0, so the call below cannot return early and sets up the caption and
  // buttons.
  ShownSheet = 0;
  Book_SelChange();
}

bool UnitSheetsEditor::confirmed(std::string_view question) {
  return prompter_.ask(question, PromptButtons::YesNo, PromptIcon::Question, "Confirmation") == PromptAnswer::Yes;
}

void UnitSheetsEditor::setShownMark() { (Book.Sheet() == 2 ? MetricMark : ImperialMark) = kChanged; }

void UnitSheetsEditor::setChangedMarks() {
  if (chbAutoComp) ImperialMark = MetricMark = kChanged;
  else setShownMark();
}

void UnitSheetsEditor::Form_Load(const std::string& userAppDir, const CommonFunctions::AppIdentity& app) {
  UserAppDir = userAppDir;
  App = app;
  readSheets();
  changes = false;
  // Forces the full sheet change even when sheet 1 was already shown.
  ShownSheet = 0;
  ShowSheet(1);
}

void UnitSheetsEditor::UpdateButtons() { cmdDeleteEnabled = AllowInCellEditing = !IsEmptyDB(Book); }

void UnitSheetsEditor::Book_SelChange() {
  if (Book.Sheet() == ShownSheet) return;
  ShownSheet = Book.Sheet();
  ImperialSetVisible = ShownSheet == 1;
  MetricSetVisible = ShownSheet == 2;
  chbAutoCompCaption = ShownSheet == 1 ? "Metric Database Auto Completion" : "Imperial Database Auto Completion";
  transferOtherUnits();
  UpdateButtons();
}

void UnitSheetsEditor::ShowSheet(std::int32_t sheet) {
  Book.SetSheet(sheet);
  Book_SelChange();
}

void UnitSheetsEditor::Form_Activate(const std::optional<std::string>& projectUnits) {
  UpdateButtons();
  if (projectUnits) ShowSheet(*projectUnits == "M" ? 2 : 1);
}

void UnitSheetsEditor::deleteRowsAsked(std::string_view question, bool everyRow) {
  if (!confirmed(question)) {
    focus(Book);
    return;
  }
  // Delete All acts on the shown sheet alone, even with auto completion on, so only that sheet is
  // marked.
  if (everyRow) {
    DeleteEveryRow(Book);
    setShownMark();
  } else if (chbAutoComp) {
    // The counterparts are picked before the rows go, and removed in the other units copy.
    prepareOtherUnits();
    const std::int32_t counterparts = SelectMatchingRows(key_, Book, bkTemp);
    DeleteSelectedRows(Book);
    // Without counterparts the copy's selection was not set here, and deleting by it would take
    // unrelated rows.
    if (counterparts > 0) DeleteSelectedRows(bkTemp);
    ImperialMark = MetricMark = kChanged;
  } else {
    DeleteSelectedRows(Book);
    setShownMark();
  }
  changes = true;
}

void UnitSheetsEditor::cmdDelete_Click() {
  if (Book.SelectionCount() > 0) deleteRowsAsked("Would you like to delete the selected rows?", false);
  UpdateButtons();
}

void UnitSheetsEditor::cmdDeleteAll_Click() {
  deleteRowsAsked(texts_.DeleteAllQuestion, true);
  UpdateButtons();
}

void UnitSheetsEditor::cmdRestore_Click() {
  if (!confirmed("Would you like to restore the default database?")) return;
  const bool metric = Book.Sheet() == 2;
  std::int32_t mark = 0;
  LoadSheetFromFile(Book, platform::FromPath(General::DatabaseFile(UserAppDir, texts_.FactoryFiles[metric ? 1 : 0])), mark);
  (metric ? MetricMark : ImperialMark) = mark;
  UpdateButtons();
  // The sheet now holds the factory rows while the user's own file does not, so closing has to
  // ask.
  changes = true;
}

void UnitSheetsEditor::LoadSheetFromFile(Workbook& grid, const std::string& path, std::int32_t& mark) {
  DeleteEveryRow(grid);
  readSheet(grid, path, mark);
  grid.SetSelection(1, 1, 1, grid.MaxCol());
}

// Runs ahead of saveAll in both of its callers: showing each sheet is what brings rows waiting in
// bkTemp into Book, and without it they would be absent from Book when the files are written.
void UnitSheetsEditor::warnEmptySheets() {
  const std::int32_t shown = Book.Sheet();
  for (std::int32_t sheet : {1, 2}) {
    ShowSheet(sheet);
    if (IsEmptyDB(Book)) prompter_.tell(texts_.EmptyMessages[sheet - 1], {}, texts_.EmptyIcon);
  }
  ShowSheet(shown);
}

// A failed write keeps the changes flag, so that closing still asks; the old files stay as they were.
bool UnitSheetsEditor::saveAll() {
  if (writeSheets()) {
    changes = false;
    return true;
  }
  prompter_.tell(texts_.SaveFailed + UserAppDir + ".", {}, PromptIcon::Critical);
  return false;
}

void UnitSheetsEditor::Done_Click() {
  warnEmptySheets();
  // Without changes the files are written unasked. A No writes nothing and leaves the flag set, so
  // closing asks again.
  if (changes && !confirmed("Would you like to save the changes you made?")) return;
  saveAll();
}

void UnitSheetsEditor::Form_Unload(std::int16_t& cancel) {
  if (!changes) return;
  warnEmptySheets();
  switch (prompter_.ask("Would you like to save the changes you made?", PromptButtons::YesNoCancel,
                        PromptIcon::Question, "Confirmation")) {
    case PromptAnswer::Yes:
      if (!saveAll()) cancel = 1;
      break;
    case PromptAnswer::No:
      // Cleared so that a further unload passes without asking.
      changes = false;
      break;
    default:
      cancel = 1;
  }
}

// ---- auto completion ----

double UnitSheetsEditor::sizeFactor(std::string_view type, std::int32_t sheet) const {
  return keySizeFactor(key_, type, sheet);
}

std::int32_t UnitSheetsEditor::prepareOtherUnits() {
  // Copied once only: a second copy would overwrite converted rows still waiting from earlier
  // changes.
  if (!otherUnitsPending_) {
    bkTemp.CopyAll(Book.Handle());
    otherUnitsPending_ = true;
  }
  // The copy stays on the sheet not shown; transferOtherUnits compares this number with Book's to
  // tell when the rows are due.
  const std::int32_t pending = Book.Sheet() == 1 ? 2 : 1;
  bkTemp.SetSheet(pending);
  return pending;
}

std::int32_t UnitSheetsEditor::rowForCounterpart(std::int32_t row) {
  if (row != 0) return row;
  // An emptied sheet still has one blank row, which is filled first; a sheet of 12 rows gets row
  // 13.
  if (!IsEmptyDB(bkTemp)) bkTemp.SetMaxRow(bkTemp.MaxRow() + 1);
  return bkTemp.MaxRow();
}

void UnitSheetsEditor::propagateAdd() {
  const std::int32_t pending = prepareOtherUnits();
  const std::string type = AddStuff.TextRC(1, key_.TypeCol);
  double size = AddStuff.NumberRC(1, key_.SizeCol) * sizeFactor(type, pending);
  // An existing row with the converted key is overwritten, so adding the same key again makes no
  // duplicate.
  const std::int32_t r = rowForCounterpart(FindKeyRow(key_, bkTemp, pending, type, size));
  bkTemp.CopyRange(pending, r, 1, r, bkTemp.MaxCol(), AddStuff.Handle(), AddStuff.Sheet(), 1, 1, 1, AddStuff.MaxCol());
  // The row was copied in the shown sheet's units and is converted in place. The first and last
  // columns are left out, and a factor of 0 leaves a column as it is.
  for (std::int32_t col = 2; col <= AddStuff.MaxCol() - 1; ++col) ConvertKeyedCell(key_, bkTemp, pending, r, col);
}

// The counterpart of the row's old key goes when type or size change; the row is then written under
// its new key, looked up with the new type's own factor so that the key found is the one written.
void UnitSheetsEditor::propagateEdit(std::int32_t r0, std::int32_t c, const std::string& T) {
  const std::int32_t pending = prepareOtherUnits();
  // The grid does not have the new text yet, so this reads the old key, under which the
  // counterpart was stored.
  std::string type = VB::Trim(Book.TextRC(r0, key_.TypeCol));
  double size = Book.NumberRC(r0, key_.SizeCol) * sizeFactor(type, pending);
  std::int32_t r = FindKeyRow(key_, bkTemp, pending, type, size);
  const bool keyChanges = (c == key_.TypeCol || c == key_.SizeCol) && VB::Trim(T) != VB::Trim(Book.TextRC(r0, c));
  if (keyChanges) {
    if (r != 0) {
      bkTemp.SetSelection(r, 1, r, bkTemp.MaxCol());
      DeleteSelectedRows(bkTemp);
    }
    // Starts again from the unconverted size, because a new type may have another factor.
    double newSize = Book.NumberRC(r0, key_.SizeCol);
    if (c == key_.TypeCol) type = VB::Trim(T);
    else newSize = VB::Val(T);
    newSize *= sizeFactor(type, pending);
    // Looked up after the deletion, which moves the rows below it up.
    r = FindKeyRow(key_, bkTemp, pending, type, newSize);
  }
  r = rowForCounterpart(r);
  bkTemp.CopyRange(pending, r, 1, r, bkTemp.MaxCol(), Book.Handle(), Book.Sheet(), r0, 1, r0, Book.MaxCol());
  // The copied row still has the old cell, so the new text goes over it before the conversion: a
  // typed 3 under a factor of 2 ends as 6.
  bkTemp.SetEntryRC(r, c, T);
  for (std::int32_t col = 2; col <= Book.MaxCol() - 1; ++col) ConvertKeyedCell(key_, bkTemp, pending, r, col);
}

void UnitSheetsEditor::transferOtherUnits() {
  if (!otherUnitsPending_ || bkTemp.Sheet() != Book.Sheet()) return;
  DeleteEveryRow(Book);
  // Set before copying, so that the target range has as many rows as the source.
  Book.SetMaxRow(bkTemp.MaxRow());
  Book.CopyRange(Book.Sheet(), 1, 1, Book.MaxRow(), Book.MaxCol(), bkTemp.Handle(), bkTemp.Sheet(), 1, 1,
                 bkTemp.MaxRow(), bkTemp.MaxCol());
  // New counterparts were appended at the end, so the sheet is sorted only now.
  key_.Sort(Book);
  Book.SetSelection(1, 1, 1, Book.MaxCol());
  DeleteEveryRow(bkTemp);
  bkTemp.SetSelection(1, 1, 1, 1);
  // From here the next change takes a fresh copy of Book.
  otherUnitsPending_ = false;
}
