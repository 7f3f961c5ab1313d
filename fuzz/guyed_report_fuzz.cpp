// The guyed-mast and pole analysis reports over the project's .TVQ file: a project window over the
// shipped catalogue opens it and fills every report table. The first byte chooses the report (bit
// 0: the pole's; else bit 2: the guyed-mast report added to a self-supporting tower's open mast
// report of two load cases and their maxima), the project's units (bit 1: metric) and its standard
// (the rest, one past the known ones standing for a standard the reports do not know; never for the
// added report, as no mast report opens without its standard's wind loading table).

#include "build_paths.h"
#include "fuzz_input.h"
#include "guyed_report.h"
#include "length_limit.h"
#include "pelmora.h"
#include "pole_report.h"
#include "program_catalogue.h"
#include "report_sheets.h"
#include "project_names.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"

#include "ladrix_test/reference_folder.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> kStandards{"U", "G", "C", "A", "I", "C12", "H", "A1170", "C18", "X"};
constexpr std::int16_t kGuyedTower = 1, kSelfSupportingTower = 2, kPoleTower = 3;
constexpr std::int32_t kMastReport = 2;

struct AnalysisOutput {
  ScriptedPrompter prompter;
  ladrix_test::ReferenceFolder refs;
  ProgramCatalogue catalogue{prompter, PROGRAM_DATA_DIR, 0};

  AnalysisOutput() { catalogue.SetUpAtOpening(); }
};

}  // namespace

// Room for a few load cases of runs and torsion-resistor levels.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 32 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static AnalysisOutput output;
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t choice = fuzz::takeByte(input);
  const bool pole = (choice & 1) != 0;
  const std::string units = (choice & 2) != 0 ? "M" : "I";
  const bool addToMast = !pole && (choice & 4) != 0;
  const std::size_t standards = kStandards.size() - (addToMast ? 1 : 0);
  const std::string standard = kStandards[static_cast<std::size_t>(choice >> 3) % standards];
  fuzz::folder().write(MRegistry::EscapePrjName("Tower 1") + ".TVQ", input);

  // A window and prompter of their own each time: a report leaves its workbooks, tree and messages.
  ScriptedPrompter prompter;
  frmPelmora win(prompter, output.catalogue);
  win.prjName = "Tower 1";
  win.prjStandard = standard;
  win.prjUnits = units;
  win.PrjTowerType = pole ? kPoleTower : addToMast ? kSelfSupportingTower : kGuyedTower;
  win.PrjWorkspace = fuzz::folder().text();
  GetTblInfoLst(win, standard, win.PrjTowerType, units);
  if (addToMast) {
    AddInputTblsToLoadsRep(win, kMastReport, standard, kSelfSupportingTower, units, false);
    for (std::int16_t lc = 1; lc <= 3; ++lc)
      AddLoadCaseToLoadsRep(win, kMastReport, lc, standard, kSelfSupportingTower, units, false);
    win.tvLoadsRep.Add("MAST", "MAST RESULTS");
  }
  ScriptedWaitDialog wait;
  ReportContext context{prompter, wait, {output.refs.text(), output.refs.text()}};
  if (pole)
    VandrellOutTbls(win, context);
  else
    TorvaleOutTbls(win, context, addToMast);
  return 0;
}
