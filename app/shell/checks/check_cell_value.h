// The check of one value of one cell of an input table: the rules of the cell's table and column,
// then the column's range from the table's record, with the verdict and the message that the
// grid keeps with the cell.
#pragma once

#include "id_lookups.h"
#include "table_definitions.h"
#include "table_info.h"
#include "workbook.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class CheckServices;
struct Rule;

// One check run of a project window: a single cell's check or a whole check. It keeps the index
// of every table looked up and the place of every table record found, so the tables and the
// window's record list must not change while it lives.
class CheckRun {
public:
  CheckRun(frmPelmora& win, CheckServices& services) : Window(win), Services(services), Lookups(win) {}
  frmPelmora& Window;
  CheckServices& Services;
  IdLookups Lookups;

  // The record of the title in the window's record list (General::FindTblIndex over the whole
  // list), found once for each title; null when the list has none.
  const TblInfo* Record(std::string_view title);

private:
  std::map<std::string, std::int16_t, std::less<>> records_;
};

// True when the value is acceptable. The message becomes " " when nothing was to be said, else
// "ERROR: " + the text of the last failing rule or of the range + two blanks; on a protected
// sheet the bare text of the rules (no range test), after an error "Input Error!". The value is
// the cell's text for a text column, its number otherwise; the title is the catalogue's, without
// a load-case prefix; the workbook holds the table on the sheet given.
bool CheckCellValue(CheckRun& run, const CellValue& value, std::string_view title,
                    const TblInfo& info, Workbook& book, std::int16_t sheet, std::int32_t row,
                    std::int16_t col, std::string& msg);

// The value checks of many cells of one table, its values unchanged between them (a paste's):
// one TableCellCheck and its run for them all. The title and the book must outlive it.
std::function<bool(const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg)> TableChecks(
    frmPelmora& win, CheckServices& services, std::string_view title, const TblInfo& info, Workbook& book,
    std::int16_t sheet);

// The cells of one table checked one after another, each as CheckCellValue checks it, with the
// table's rules sorted by column once, their lookups' indexes kept from cell to cell and the
// column ranges read once.
class TableCellCheck {
public:
  TableCellCheck(CheckRun& run, std::string_view title, const TblInfo& info, Workbook& book, std::int16_t sheet);
  bool operator()(const CellValue& value, std::int32_t row, std::int16_t col, std::string& msg);

  // The indexes of a rule's lookups (of its Table and Table2).
  using KeptIndexes = std::array<KeptIndex, 2>;

private:
  CheckRun& run_;
  std::string_view title_;
  const TblInfo& info_;
  Workbook& book_;
  std::int16_t sheet_;
  std::span<const Rule> rules_;
  ColumnRanges ranges_;
  // The rules of column c that the project's standard and offset setting let run, in the table's
  // order: positions in rules_, order_[from_[c - 1]] to order_[from_[c] - 1].
  std::vector<std::uint16_t> order_;
  std::array<std::uint16_t, 64> from_{};
  std::vector<KeptIndexes> kept_;  // by position in rules_
  std::optional<bool> protected_;  // the sheet's protection
};
