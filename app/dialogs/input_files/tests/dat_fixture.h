// Test services of the reader: load cases made from the catalogue's load-case tables, checks
// counted, shape codes by name, error-list lines kept.
#pragma once

#include "dat_services.h"
#include "pelmora.h"
#include "table_sheet.h"
#include "table_lists.h"

#include <map>
#include <string>
#include <vector>

struct TestDatServices : DatLoadServices {
  std::vector<TblInfo> loadCaseTables;
  std::map<std::string, std::int16_t> shapeCodes;
  std::vector<std::string> errorList;
  int checks = 0;
  // The new sheets without the default rows the catalogue gives some tables.
  bool withoutDefaults = false;

  void AddLoadCaseToPrj(frmPelmora& win, std::int16_t n, std::string_view standard, std::int16_t,
                        std::string_view) override {
    Workbook book;
    for (const auto& info : loadCaseTables) {
      General::AddTblSheet(win.prompter(), book, info, n, standard, 0, win.catalogue().EditionMode());
      if (withoutDefaults) {
        book.ClearRange(book.FixedRows() + 1, 1, book.MaxRow(), book.MaxCol(), ClearWhat::Values);
        book.SetMaxRow(book.FixedRows() + 1);
      }
    }
    win.bvLCTbls.push_back(std::move(book));
    win.LCTitles.emplace_back();
    ++win.PrjNOfLC;
  }
  bool CheckAllTbls(frmPelmora&, bool, bool, bool, bool) override { return ++checks, true; }
  std::int16_t GetMaterialShapeCode(std::string_view name) override {
    const auto it = shapeCodes.find(std::string(name));
    return it == shapeCodes.end() ? 0 : it->second;
  }
  void ShowErrorList(const std::vector<std::string>& lines) override {
    errorList.insert(errorList.end(), lines.begin(), lines.end());
  }
};

// The load-case tables of a catalogue list: from its first WIND LOADING or ENVIRONMENTAL LOADS
// table to the end.
inline std::vector<TblInfo> LoadCaseTablesOf(const std::vector<TblInfo>& list) {
  std::vector<TblInfo> out;
  bool in = false;
  for (const auto& info : list) {
    in = in || info.Title.find("WIND LOADING") != std::string::npos ||
         info.Title.find("ENVIRONMENTAL LOADS") != std::string::npos;
    if (in) out.push_back(info);
  }
  return out;
}
