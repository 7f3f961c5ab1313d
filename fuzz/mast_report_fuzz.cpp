// The mast analysis report over the project's .MST file: a self-supporting tower's project window
// over the shipped catalogue opens it and fills every report table. The first byte chooses the
// project's units and its tower's legs.

#include "build_paths.h"
#include "fuzz_input.h"
#include "length_limit.h"
#include "mast_report.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "project_names.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"

#include "ladrix_test/reference_folder.h"

#include <memory>

namespace {

struct MastProject {
  ScriptedPrompter prompter;
  ladrix_test::ReferenceFolder refs;
  ProgramCatalogue catalogue{prompter, PROGRAM_DATA_DIR, 0};
  std::unique_ptr<frmPelmora> win;

  MastProject() {
    catalogue.SetUpAtOpening();
    win = std::make_unique<frmPelmora>(prompter, catalogue);
    win->prjName = "Tower 1";
    win->prjStandard = "G";
    win->PrjTowerType = 2;
    win->PrjWorkspace = fuzz::folder().text();
  }
  // The units' catalogue, and a panel geometry of that many legs.
  void setUp(bool metric, std::int16_t legs) {
    win->prjUnits = metric ? "M" : "I";
    GetTblInfoLst(*win, "G", 2, win->prjUnits);
    Workbook& book = win->bvGenTbls;
    book.SetNumSheets(2);
    book.SetSheetName(2, "LATTICE PANEL GEOMETRY");
    book.SetSheet(2);
    book.SetFixedRows(1);
    book.SetMaxRow(2);
    book.SetNumberRC(2, 2, legs);
  }
};

}  // namespace

// Room for a few load cases of panels and maxima.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 16 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MastProject project;
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t choice = fuzz::takeByte(input);
  project.setUp((choice & 1) != 0, (choice & 2) != 0 ? 4 : 3);
  fuzz::folder().write(MRegistry::EscapePrjName("Tower 1") + ".MST", input);
  ScriptedWaitDialog wait;
  ReportContext context{project.prompter, wait, {project.refs.text(), project.refs.text()}};
  MastOutTbls(*project.win, context);
  return 0;
}
