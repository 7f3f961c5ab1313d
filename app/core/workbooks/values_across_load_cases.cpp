/*
 * Carries one set of values into the same table of many load-case workbooks. QuickReplaceLCValue
 * turns the dialog's grids into 0-based text arrays and hands them to ChangeLoadRec for one
 * checked load case after another. Those arrays are shared by the calls: the replacement values
 * step between load cases, and an aligned azimuth is written back into the rows. ChangeLoadRec
 * selects sheets as it goes, so its reads and writes act on the sheet selected last. It shows its
 * own failures and returns, which lets the loop go on with the next load case.
 */
#include "values_across_load_cases.h"

#include "error_report.h"
#include "find_tables.h"
#include "load_case_azimuths.h"
#include "load_case_tables.h"
#include "pelmora.h"
#include "sheet_clearing.h"
#include "table_definitions.h"
#include "table_flags.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

constexpr std::array<std::string_view, 4> kLoadFactorReplaceStandards{"C18", "C12", "H", "G"};

// An element the caller's arrays do not hold is the Basic subscript error.
template <typename List>
auto& element(List& list, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) throw VB::Error(9);
  return list[static_cast<std::size_t>(i)];
}

// Tests the first "columns" texts, so a caller can leave the spare column out; a row shorter than
// that is judged by what it has.
bool blankRow(const std::vector<std::string>& row, std::int32_t columns) {
  for (std::int32_t c = 0; c < columns && static_cast<std::size_t>(c) < row.size(); ++c)
    if (!VB::Trim(row[static_cast<std::size_t>(c)]).empty()) return false;
  return true;
}

// An empty list gives -1, so a loop up to this index does not run. In an array with a spare last
// entry the top index is also the count of filled entries.
std::int32_t topIndex(std::size_t size) { return static_cast<std::int32_t>(size) - 1; }

// The texts of the grid's last row, column c at c - 1, one for each column of the find rows: a
// column the grid does not reach (the find rows' spare column, or columns a narrower grid leaves
// out) has no replacement.
std::vector<std::string> lastRowTexts(const Workbook& grid, const LoadRecRows& findRows) {
  const std::int32_t row = grid.MaxRow(), lastCol = grid.MaxCol();
  const std::size_t columns = findRows.empty() ? 0 : findRows.front().size();
  // The wider of the two: a grid of 4 columns against find rows of 7 texts gives 7, the last three
  // empty. ChangeLoadRec reads a replacement at each column of the find rows, and a shorter list
  // would raise error 9 there.
  std::vector<std::string> texts(std::max(static_cast<std::size_t>(lastCol), columns));
  for (std::int32_t c = 1; c <= lastCol; ++c) texts[static_cast<std::size_t>(c - 1)] = grid.TextRC(row, c);
  return texts;
}

// The data rows of the grid's active sheet: rows 0 to last row - heading rows, columns 0 to the
// last column; the top row and column stay empty.
LoadRecRows dataRowTexts(const Workbook& grid) {
  const std::int32_t fixed = grid.FixedRows(), lastRow = grid.MaxRow(), lastCol = grid.MaxCol();
  // With 1 heading row and a last row of 4 this makes 4 text rows, three filled and one spare. A
  // grid without data rows still gives one empty row, so front() has something to return.
  LoadRecRows rows(static_cast<std::size_t>(std::max(lastRow - fixed, 0)) + 1,
                   std::vector<std::string>(static_cast<std::size_t>(lastCol) + 1));
  for (std::int32_t r = 0; fixed + 1 + r <= lastRow; ++r)
    for (std::int32_t c = 1; c <= lastCol; ++c)
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] = grid.TextRC(fixed + 1 + r, c);
  return rows;
}

// A grid the dialog did not supply becomes error 91, which ends the quick replace with its message
// in place of a null dereference.
const Workbook& grid(const Workbook* book) {
  if (!book) throw VB::Error(91);
  return *book;
}

// k counts load cases from 1; one beyond the end of Checked counts as not checked.
bool isChecked(const QuickReplaceAnswers& answers, std::int32_t k) {
  return k >= 1 && static_cast<std::size_t>(k) <= answers.Checked.size() &&
         answers.Checked[static_cast<std::size_t>(k - 1)];
}

std::string caption(bool isApplyTo) { return isApplyTo ? "Apply To" : "Quick Replace "; }

void replaceTitles(frmPelmora& win, const QuickReplaceAnswers& a) {
  // A blank replacement leaves the titles alone unless the default titles are asked for, so a
  // table can be changed without touching them.
  if (VB::Trim(a.txtReptitle).empty() && !a.chkSetDefault) return;
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(win.LCTitles.size()); ++k) {
    if (!isChecked(a, k)) continue;
    std::string& title = win.LCTitles[static_cast<std::size_t>(k - 1)];
    if (a.chkSetDefault)
      SetDefaultLCTitle(win, static_cast<std::int16_t>(k));
    else if (VB::Trim(a.txtOrigTitle).empty())
      title = a.txtReptitle;
    else
      title = VB::Replace(title, a.txtOrigTitle, a.txtReptitle,
                          a.chkMatchCase ? VB::Compare::Binary : VB::Compare::Text);
  }
}

void tellChanged(frmPelmora& win, std::int32_t count, std::string_view what, bool isApplyTo) {
  if (count < 1) return;
  win.prompter().tell("All the selected Loading Conditions have been searched. " + std::to_string(count) +
                          " " + std::string(what) + " were changed.",
                      caption(isApplyTo), PromptIcon::Information);
}

}  // namespace

bool ChangeLoadRec(frmPelmora& win, std::int16_t LCnum, std::string_view tblname, LoadRecRows& origvalues,
                   const std::vector<std::string>& repvalues, bool isApplyTo, bool isAlignWind) {
  bool written = false;
  try {
    Workbook* book = LoadCaseBook(win, LCnum);
    if (!book) return false;
    float azimuth = 0;
    if (isAlignWind) {
      // The azimuth is read before anything is cleared: the table being overwritten may be "WIND
      // LOADING" itself. Selecting that sheet also means the target sheet has to be selected
      // afterwards.
      const std::int32_t wind = FindTblInWBook(*book, "WIND LOADING");
      if (wind < 1) return false;
      book->SetSheet(wind);
      azimuth = static_cast<float>(book->NumberRC(OneRowDataRow(*book), 1));
    }
    const std::int32_t sheet = FindTblInWBook(*book, tblname);
    if (sheet < 1) return false;
    book->SetSheet(sheet);
    // A value written shows in its column's format, as a typed one does.
    const TblInfo* def = FindTblInfo(win, tblname);
    const auto wrote = [&](std::int32_t row, std::int32_t col) {
      if (def) SetColumnFormats(*book, *def, row, col, row, col);
      written = true;
    };
    // Both are top indexes. In apply mode they serve as counts, as the last row and column are
    // spare: 4 text rows give 3 data rows.
    const std::int32_t topRow = topIndex(origvalues.size());
    const std::int32_t topCol = origvalues.empty() ? -1 : topIndex(origvalues.front().size());
    const std::int32_t fixed = book->FixedRows();

    if (isApplyTo) {
      GeneralWB::ClearTableRows(*book, tblname, sheet, FindTblInWBook);
      // At least one data row is kept below the heading, even when there are no rows to apply.
      book->SetMaxRow(std::max(fixed + topRow, fixed + 1));
      for (std::int32_t r = 0; r < topRow; ++r) {
        // A blank row stays blank: aligned, it would become a row of its own.
        const bool align = isAlignWind && !blankRow(element(origvalues, r), topCol);
        for (std::int32_t c = 0; c < topCol; ++c) {
          std::string& text = element(element(origvalues, r), c);
          // Array column 4 is sheet column 5. Since the caller's rows keep this text, the next
          // load case must overwrite it with its own azimuth, which it does as long as the same
          // align flag is passed for all of them.
          if (align && c == 4) text = VB::CStr(azimuth);
          if (VB::IsNumeric(text))
            book->SetNumberRC(fixed + r + 1, c + 1, VB::Val(text));
          else
            book->SetTextRC(fixed + r + 1, c + 1, text);
          wrote(fixed + r + 1, c + 1);
        }
      }
      // Rows are appended into the blank row every table sheet ends with.
      if (!EmptyLineBV(*book, sheet, book->MaxRow())) book->SetMaxRow(book->MaxRow() + 1);
    } else {
      // Replace mode works on a single data row, and the loop includes the spare column, whose
      // empty replacement is skipped as not numeric.
      const std::int32_t row = OneRowDataRow(*book);
      for (std::int32_t c = 0; c <= topCol; ++c) {
        const std::string& replacement = element(repvalues, c);
        if (!VB::IsNumeric(replacement)) continue;
        const std::string& find = element(element(origvalues, 1), c);
        // The match is by number and not by text: "1.50" finds a cell holding 1.5.
        if (find.empty() || find == "*" || VB::Val(find) == book->NumberRC(row, c + 1)) {
          book->SetNumberRC(row, c + 1, VB::Val(replacement));
          wrote(row, c + 1);
        }
      }
    }
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "ChangeLoadRec", CodeUnit::Form, "frmPelmora");
  }
  return written;
}

void QuickReplaceLCValue(frmPelmora& win, TableCommandHost& host, std::string_view tblname,
                         const QuickReplaceAnswers& answers, bool isApplyTo) {
  try {
    if (VB::Val(answers.Tag) != 1) return;
    replaceTitles(win, answers);

    // Read once for all load cases and passed by reference, so the rows outlive each call.
    LoadRecRows rows = dataRowTexts(grid(answers.bkWindL));
    std::vector<std::string> values, increments;
    if (!isApplyTo) {
      values = lastRowTexts(grid(answers.bkRepTo), rows);
      increments = lastRowTexts(grid(answers.bkChangeBy), rows);
    }
    std::int32_t changed = 0;
    for (std::int32_t k = 1; k <= win.PrjNOfLC; ++k) {
      const auto lc = static_cast<std::int16_t>(k);
      if (isChecked(answers, k) && ChangeLoadRec(win, lc, tblname, rows, values, isApplyTo, answers.chkAlignWind))
        ++changed;
      if (isApplyTo) continue;
      // Load case k takes the typed value raised k - 1 times.
      for (std::size_t c = 0; c < values.size(); ++c) {
        // Typed 30 with increment 15 gives 30, 45 and 60 for load cases 1, 2 and 3, and load case
        // 3 takes 60 even when 2 is not checked. A blank text reads as 0 and stays blank, so its
        // column goes on being left alone.
        const double v = VB::Val(values[c]);
        if (v > 0) values[c] = VB::CStr(v + VB::Val(c < increments.size() ? increments[c] : std::string()));
      }
    }
    tellChanged(win, changed, "Loading Conditions", isApplyTo);

    bool factorStandard = false;
    for (const auto s : kLoadFactorReplaceStandards) factorStandard = factorStandard || s == win.prjStandard;
    if (!isApplyTo && tblname == "WIND LOADING" && factorStandard) {
      // The factors have no increments: each checked load case gets the same replacement texts,
      // and the changes are counted apart from those of the wind table.
      LoadRecRows factorRows = dataRowTexts(grid(answers.bkLodFac));
      const std::vector<std::string> factors = lastRowTexts(grid(answers.bkrepLodFac), factorRows);
      std::int32_t factorsChanged = 0;
      for (std::int32_t k = 1; k <= win.PrjNOfLC; ++k)
        if (isChecked(answers, k) &&
            ChangeLoadRec(win, static_cast<std::int16_t>(k), "LOAD FACTORS", factorRows, factors, false, false))
          ++factorsChanged;
      tellChanged(win, factorsChanged, "Loading Factors", isApplyTo);
    }
    // Runs after the last write, so the check sees the final values. Nodes are matched by title,
    // which takes in those of load cases that were not checked.
    for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k)
      if (win.tvTables.Item(k).Text == tblname) SetUpNodeFlag(win, host, k);
  } catch (const std::exception& e) {
    win.prompter().tell(ErrorOf(e).description(), {}, PromptIcon::Critical);
  }
}
