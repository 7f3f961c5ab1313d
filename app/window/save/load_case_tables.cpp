/*
 * Passes one load case's workbook to the table writers in file order, and fills empty load-case
 * tables from the project-wide workbook ahead of a loading file's write. The fill changes the
 * project's own workbooks and exposure choices, so WriteLoadCases takes copies first and restores
 * them later. Case numbers count from 1 while workbooks and titles are indexed from 0, and slot 0
 * of the exposure arrays holds the project-wide choice.
 */
#include "load_case_tables.h"

#include "extra_loads_writers.h"
#include "find_tables.h"
#include "load_case_section.h"
#include "pelmora.h"
#include "print_suppression_writers.h"
#include "sheet_copies.h"
#include "sheet_names.h"
#include "support_writers.h"
#include "table_rows.h"
#include "vb_rules.h"
#include "wind_and_exposure_writers.h"
#include "workbook.h"

#include <array>

namespace save {

void WriteLoadCaseTables(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book) {
  const frmPelmora& win = run.win;
  const auto i = static_cast<std::size_t>(n - 1);
  // The title alone does not make a case static: it must also be the last case of a project save.
  // A case with that title elsewhere in the list gets the ordinary wind record.
  const bool isStatic =
      run.WriteComm && n == state.lastLoadCase && i < win.LCTitles.size() && win.LCTitles[i] == kStaticLoadCase;
  if (isStatic)
    WriteStaticWindLoading(run, state, book);
  else
    WriteWindLoadingRec(run, state, n, book);
  WriteSuppressPrintingTbls(run, state, n, book);
  WriteExtraLoadings(run, state, n, book);
  WriteExposureTables(run, state, n, book, isStatic);
  WriteMemberTables(run, n, book);
  WriteSupportTbls(run, n, book);
  WriteDisplacementAndRestraintTbls(run, state, n, book);
  WriteSpecialFactorsTbl(run, n, book);
}

void SaveSteps::LoadCaseTables(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book) {
  WriteLoadCaseTables(run, state, n, book);
}

// The leading :: is needed: without it the name would resolve to this member, which would call
// itself without end.
void SaveSteps::FillEmptyLCTblsFromGen(frmPelmora& win) { ::FillEmptyLCTblsFromGen(win); }

}  // namespace save

namespace {

constexpr std::array<const char*, 4> kWindExposureTables{
    "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)", "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)",
    "EXPOSURE FACTORS WIND (DIRECT)", "EXPOSURE FACTORS WIND (Qh FORMULA)"};

// The wind azimuth of the load case: column 1 of its "WIND LOADING" row.
double windAzimuth(Workbook& book) {
  const std::int32_t sheet = FindTblInWBook(book, "WIND LOADING");
  // A workbook without the table gives azimuth 0.
  if (sheet <= 0) return 0;
  book.SetSheet(sheet);
  return book.NumberSRC(sheet, book.FixedRows() + 1, 1);
}

}  // namespace

void FillEmptyLCTblsFromGen(frmPelmora& win) {
  Workbook& gen = win.bvGenTbls;
  for (std::size_t k = 0; k < win.bvLCTbls.size(); ++k) {
    Workbook& book = win.bvLCTbls[k];
    const auto n = static_cast<std::int32_t>(k + 1);
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      const std::string name = book.SheetName(s);
      const std::int32_t own = FindTblInWBook(book, name);
      // A table with rows of its own keeps them; only an empty one is filled.
      if (own <= 0 || !EmptyTbl(book, own)) continue;
      const std::int32_t from = FindTblInWBook(gen, name);
      if (from <= 0 || EmptyTbl(gen, from)) continue;
      for (const char* title : kWindExposureTables)
        if (name.find(title) != std::string::npos) {
          // The arrays end at slot kMaxLoadCaseSlot, so the number is checked before the slot is
          // written. The third workbook (k = 2) uses slot 3.
          if (n > kMaxLoadCaseSlot) throw VB::Error(9);
          win.LCExpFormulaType[static_cast<std::size_t>(n)] = win.LCExpFormulaType[0];
          win.LCExpValue[static_cast<std::size_t>(n)] = win.LCExpValue[0];
        }
      const double azimuth = windAzimuth(book);
      gen.SetSheet(from);
      if (!Print::CopySheetToBook(gen, static_cast<std::int16_t>(from), book, static_cast<std::int16_t>(own)))
        throw save::WriterError(5, "FillEmptyLCTblsFromGen",
                                "The project-wide table " + General::GetTitleFromSheetName(name) +
                                    " could not be copied into load case " + std::to_string(n) + ".");
      // The load case's own azimuth replaces whatever column 5 brought along: with azimuth 90,
      // each copied row points its load at 90.
      if (VB::TextEquals(General::GetTitleFromSheetName(book.SheetName(own)), "EXTRA LOADINGS")) {
        // The row limits below are those of the active sheet, so the copied table is made active
        // first.
        book.SetSheet(own);
        for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) book.SetNumberSRC(own, r, 5, azimuth);
      }
    }
  }
}
