#include "report_fill.h"

#include "pelmora.h"
#include "report_sheets.h"
#include "standard_error.h"
#include "table_reader.h"
#include "text_helpers.h"
#include "unit_conversion.h"
#include "wait_dialog.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

// The bar shows a new value at once; the readers of one load case all set the same one.
void showReportProgress(dlgWait& wait, std::int32_t value) {
  if (wait.value() == value) return;
  wait.setValue(value);
  wait.refresh();
}

// The spare row that appending rows leaves under a sheet's last row goes, from sheet `first` on;
// a sheet that received no row keeps its one empty row.
void trimReportSheets(Workbook& book, std::int32_t first) {
  for (std::int32_t s = first; s <= book.NumSheets(); ++s) {
    book.SetSheet(s);
    book.SetSelection(1, 1, 1, 1);
    if (book.MaxRow() > book.FixedRows() + 1) book.SetMaxRow(book.MaxRow() - 1);
  }
}

void convertReportBook(const frmPelmora& win, const ReportContext& report, const ReportFill& fill, Workbook& book,
                       std::int32_t firstSheet) {
  ConvDataInWB(win, book, "I", "M", false, static_cast<std::int16_t>(fill.RepType), report.Folders.UserAppDir,
               firstSheet);
}

// Nothing of the report shown before stays: its tree, workbooks and titles.
void emptyReport(frmPelmora& win) {
  win.tvLoadsRep.Clear();
  win.bvRepTbls = Workbook();
  win.bvLCRepTbls.clear();
  win.bvLCRepTbls.emplace_back();
  win.bkLoadsRep.Attach(win.bvLCRepTbls[0].Handle());
}

}  // namespace

ReportWaitClosing::~ReportWaitClosing() { wait.unload(); }

void ShowReportWait(dlgWait& wait, std::string_view report) {
  wait.show();
  wait.setMessage("Generating \"" + std::string(report) + "\"");
  wait.refresh();
}

bool FillReport(frmPelmora& win, ReportContext& report, const ReportFill& fill) {
  dlgWait& wait = report.Wait;
  // Every load case's readers ask for the same few table definitions.
  const loader::DefinitionsFound definitions(win);
  try {
    if (fill.LoadCases > INT16_MAX - 1) throw VB::Error(6);
    const auto N = static_cast<std::int16_t>(std::max(fill.LoadCases, 0));
    const bool metric = win.prjUnits == "M";
    if (!fill.AddToMast) emptyReport(win);

    if (fill.TreeOfInput) fill.TreeOfInput();
    for (std::int16_t n = 1; n <= N; ++n) fill.TreeOfLoadCase(n);
    const bool maxima = fill.HasMaxima && fill.HasMaxima();
    if (maxima) fill.TreeOfMaxima(static_cast<std::int16_t>(N + 1));

    // Added to the mast report, the fill trims and converts only the sheets it adds: the mast
    // report's sheets were trimmed and converted at its own end.
    const auto firstOwnSheet = [&fill](const Workbook& book) { return fill.AddToMast ? book.NumSheets() + 1 : 1; };
    std::int32_t firstProjectSheet = 1;
    std::vector<std::int32_t> firstLoadCaseSheet;

    if (fill.ReadProjectWide) {
      firstProjectSheet = firstOwnSheet(win.bvRepTbls);
      AddInputTblsToLoadsRep(win, fill.RepType, win.prjStandard, win.PrjTowerType, win.prjUnits, fill.AddToMast);
      fill.ReadProjectWide();
    }

    win.RepLCTitles.assign(static_cast<std::size_t>(N) + 1, std::string());
    if (N > 0) wait.setMax(fill.ProgressStep * N + 1);
    wait.setMin(1);
    wait.setValue(1);
    const std::string remembered = wait.message();
    const auto convertLoadCase = [&](std::int16_t n) {
      wait.setMessage(std::string(fill.ConvertingLoadCase) + (fill.NumberedConversion ? std::to_string(n) : ""));
      wait.refresh();
      const auto k = static_cast<std::size_t>(n - 1);
      convertReportBook(win, report, fill, win.bvLCRepTbls.at(k), firstLoadCaseSheet.at(k));
    };

    // A load case's workbook exists before its sheets are added only when added to the mast report.
    const auto ownSheetOf = [&](std::int16_t n) {
      const auto k = static_cast<std::size_t>(n - 1);
      return fill.AddToMast && k < win.bvLCRepTbls.size() ? firstOwnSheet(win.bvLCRepTbls[k]) : 1;
    };
    std::int32_t step = 1;
    for (std::int16_t n = 1; n <= N; ++n) {
      wait.setMessage(remembered + "Loading - " + std::to_string(n));
      wait.refresh();
      firstLoadCaseSheet.push_back(ownSheetOf(n));
      AddLoadCaseToLoadsRep(win, fill.RepType, n, win.prjStandard, win.PrjTowerType, win.prjUnits, fill.AddToMast);
      win.RepLCTitles[static_cast<std::size_t>(n - 1)] = FileFunctions::CleanString(fill.LoadCaseTitle(n), false);
      if (!fill.ReadsLoadCase || fill.ReadsLoadCase(n)) {
        for (const ReportTableReader& read : fill.LoadCaseReaders) {
          read(n);
          showReportProgress(wait, step);
        }
        step += fill.ProgressStep;
      }
      if (metric && fill.Conversion == ReportConversion::PerLoadCase) convertLoadCase(n);
    }

    std::int16_t lastLc = N;
    if (maxima) {
      lastLc = static_cast<std::int16_t>(N + 1);
      if (!fill.MaximaWaitText.empty()) {
        wait.setMessage(remembered + std::string(fill.MaximaWaitText));
        wait.refresh();
      }
      win.RepLCTitles[static_cast<std::size_t>(N)] = std::string(kMaximumResultsTitle);
      firstLoadCaseSheet.push_back(ownSheetOf(lastLc));
      AddLoadCaseToLoadsRep(win, fill.RepType, lastLc, win.prjStandard, win.PrjTowerType, win.prjUnits,
                            fill.AddToMast);
      for (const ReportTableReader& read : fill.MaximaReaders) read(lastLc);
      showReportProgress(wait, step);
    }
    showReportProgress(wait, wait.max());

    if (fill.ReadProjectWide) {
      if (metric) {
        wait.setMessage("Converting input data ...");
        wait.refresh();
        convertReportBook(win, report, fill, win.bvRepTbls, firstProjectSheet);
      }
      trimReportSheets(win.bvRepTbls, firstProjectSheet);
    }
    for (std::int16_t n = 1; n <= lastLc; ++n) {
      if (metric && fill.Conversion == ReportConversion::AtEnd) convertLoadCase(n);
      trimReportSheets(win.bvLCRepTbls.at(static_cast<std::size_t>(n - 1)),
                       firstLoadCaseSheet.at(static_cast<std::size_t>(n - 1)));
    }
    if (win.bkLoadsRep.NumSheets() >= 2) win.bkLoadsRep.SetSheet(2);
    return true;
  } catch (const std::exception& e) {
    report.Prompt.tell(ErrorOf(e).description());
    return false;
  }
}
