#include "load_case_tables.h"

#include "editions.h"
#include "find_tables.h"
#include "pelmora.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, 5> kLoadFactorsStandards{"H", "G", "C12", "C18", "A1170"};

}  // namespace

std::string_view WindTableTitle(const frmPelmora& win) {
  return win.catalogue().EditionMode() == kCableNetworkEdition ? "ENVIRONMENTAL LOADS" : "WIND LOADING";
}

bool HasLoadFactorsTable(std::string_view standard) {
  for (const auto s : kLoadFactorsStandards)
    if (s == standard) return true;
  return false;
}

std::int32_t OneRowDataRow(const Workbook& book) { return book.FixedRows() + 1; }

Workbook* LoadCaseBook(frmPelmora& win, std::int32_t n) {
  if (n < 1 || n > win.PrjNOfLC || n > static_cast<std::int32_t>(win.bvLCTbls.size())) return nullptr;
  return &win.bvLCTbls[static_cast<std::size_t>(n - 1)];
}

std::int32_t ActivateLoadCaseTable(Workbook& book, std::int32_t n, std::string_view title) {
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet < 1)
    throw WorkbookError("Load case " + std::to_string(n) + " has no " + std::string(title) + " table");
  book.SetSheet(sheet);
  return sheet;
}
