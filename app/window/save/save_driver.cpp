/*
 * Saves a project or a loading file: CreatePLMF has the library write header, project tables, load
 * cases and inspection tables into a new file beside the target, then puts that file in place.
 * Metric workbooks are converted in place for a loading file, so they must be turned back on
 * success and failure alike. The library's store is closed before the new file is renamed or
 * removed. A failure in these steps ends in a message to the user and -1, with the old file still
 * there.
 */
#include "save_driver.h"

#include "file_test.h"
#include "standard_numbers.h"

#include "editions.h"
#include "error_report.h"
#include "file_system.h"
#include "inspection_writers.h"
#include "ladrixc/ladrixc.h"
#include "load_case_section.h"
#include "pelmora.h"
#include "pole_and_resistance_writers.h"
#include "project_header.h"
#include "project_names.h"
#include "refresh_data.h"
#include "safe_write.h"
#include "save_xml.h"
#include "site_units.h"
#include "unit_conversion.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "weld_and_outrigger_writers.h"

#include <array>
#include <cmath>
#include <system_error>

namespace save {

namespace {


// These are the standards for which the driver asks for the antenna tables.
bool inGGroup(std::string_view s) { return s == "G" || s == "H" || s == "C12" || s == "C18" || s == "A1170"; }

// A failure of the driver's own steps: the message of the handler's blank-description case, with
// its cause after "Error: ".
struct CannotCreate : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The cause of a store object not made, by its construction code.
std::string storeFailure(std::int32_t code, const std::string& file, const SaveEnvironment& env) {
  // The file named to the user is the target of the save, not the temporary one that the library
  // was given.
  switch (code) {
    case -1: return "the loading file " + file + " could not be opened";
    case -2: return "the transmission-line database is missing or unreadable in " + env.UserAppDir;
    case -3: return "the guy database is missing or unreadable in " + env.UserAppDir;
    case -4: return "the table-header file is missing or unreadable in " + env.ProgramFolder;
    default: return "the loading-file store answered " + std::to_string(code);
  }
}

// The workbooks and county values in imperial units for the write, and metric again afterwards,
// on every way out. The county values are put back as they were, not converted back.
class ImperialForTheWrite {
public:
  // Nothing is converted until ToImperial runs, so the object can be made before the try block and
  // stays idle in a save without conversion.
  explicit ImperialForTheWrite(frmPelmora& win) : win_(win) {}
  ~ImperialForTheWrite() {
    // An exception leaving a destructor would end the program, so it is swallowed here. CreatePLMF
    // calls Back itself so that a failure there is still reported.
    try {
      Back();
    } catch (...) {
    }
  }
  void ToImperial() {
    // Copied before the conversion below overwrites the fields. The order must match the pointer
    // list in Back, which restores by position.
    county_ = {win_.PrjV_max, win_.PrjV_min, win_.PrjVi_max, win_.PrjVi_min, win_.PrjDepth, win_.PrjTi_max, win_.PrjTi_min};
    converted_ = true;
    ConvDataInWB(win_, win_.bvGenTbls, "M", "I", true);
    // Both limits count: with 5 load cases but 3 workbooks, 3 are converted. Neither may change
    // before Back, which walks the same range.
    for (std::int32_t n = 0; n < win_.PrjNOfLC && n < static_cast<std::int32_t>(win_.bvLCTbls.size()); ++n)
      ConvDataInWB(win_, win_.bvLCTbls[static_cast<std::size_t>(n)], "M", "I", true);
    General::ConvertSiteDataUnits("M", "I", win_.PrjV_max, win_.PrjV_min, win_.PrjVi_max, win_.PrjVi_min, win_.PrjDepth,
                                  win_.PrjTi_max, win_.PrjTi_min);
  }
  void Back() {
    if (!converted_) return;
    // Cleared first, so the destructor's call after an explicit Back does nothing. A second pass
    // would convert values that are already metric.
    converted_ = false;
    ConvDataInWB(win_, win_.bvGenTbls, "I", "M", true);
    for (std::int32_t n = 0; n < win_.PrjNOfLC && n < static_cast<std::int32_t>(win_.bvLCTbls.size()); ++n)
      ConvDataInWB(win_, win_.bvLCTbls[static_cast<std::size_t>(n)], "I", "M", true);
    float* values[] = {&win_.PrjV_max, &win_.PrjV_min, &win_.PrjVi_max, &win_.PrjVi_min,
                       &win_.PrjDepth, &win_.PrjTi_max, &win_.PrjTi_min};
    for (std::size_t i = 0; i < county_.size(); ++i) *values[i] = county_[i];
  }

private:
  frmPelmora& win_;
  bool converted_ = false;
  std::array<float, 7> county_{};
};

// The project-wide tables in the order the loading file holds them.
void writeProjectTables(const SaveRun& run, SaveState& state, SaveSteps& steps, std::int16_t standardNumber) {
  frmPelmora& win = run.win;
  const std::string& s = win.prjStandard;
  const bool pole = win.PrjTowerType == 3;
  if (inGGroup(s)) steps.AntennaTables(run, state);
  modCreatePlmFile::WriteMaterialTbls(run, state.externalMountMaterials);
  // The material writers take no progress step of their own, so the driver adds one for them.
  run.Step();
  if (pole) {
    steps.StructureTables(run, state, false);
    WritePoleTables(run);
  } else {
    // The tower location is asked for with standard "A" under number 4. That number may come from
    // the conversion target instead of the project's standard.
    steps.StructureTables(run, state, s == "A" && standardNumber == 4);
  }
  WriteWeldTables(run);
  // Takes the state's guys, whose count WriteSuppressPrintingTbls tests to choose between the
  // guyed table and zero flags.
  WriteGuyTables(run, state.guys);
  WriteOutriggerTable(run);
  steps.AppurtenanceTables(run, state);
  WriteResistanceTables(run);
}

void tellFailure(frmPelmora& win, const std::exception& e) {
  Prompter& p = win.prompter();
  // For a refused row the source holds the data-row position, counted after the headings.
  // Load-case tables leave the description empty, so the sheet name stands in, such as
  // "LOAD_C2*SUPPRESS PRINTING - GUYED".
  if (const auto* w = dynamic_cast<const WriterError*>(&e); w && w->number() == kRowError) {
    const std::string table = w->description().empty() ? w->table() : w->description();
    p.tell("Error saving: " + table + " table.\r\n\r\nCheck data in row #" + w->source(), {}, PromptIcon::Critical);
    return;
  }
  std::int32_t number = 0;
  std::string description;
  if (const auto* w = dynamic_cast<const WriterError*>(&e)) {
    number = w->number();
    // A CannotCreate passes both tests by, keeps number 0 and an empty description, and so reaches
    // the last message, which shows its cause.
    description = w->description();
  } else if (!dynamic_cast<const CannotCreate*>(&e)) {
    const VB::Error err = ErrorOf(e);
    number = err.number();
    description = err.description();
  }
  if (number == 70 && !description.empty()) {
    p.tell("The file is locked by the ZoruRevized module. Close the ZoruRevized and click Calculate Loads again.", {},
           PromptIcon::Information);
    // Besides telling the user, this branch changes the project's tower type.
    if (win.lblTwrType == kSelfSupportingLattice) win.PrjTowerType = 2;
  } else if (!description.empty()) {
    p.tell("Error: " + description);
  } else {
    const auto* cause = dynamic_cast<const CannotCreate*>(&e);
    p.tell("Can't create a binary file for loads calculation!\r\nError: " + std::string(cause ? cause->what() : ""), {},
           PromptIcon::Critical);
  }
}

}  // namespace

std::int16_t StandardNumber(const frmPelmora& win) {
  // The conversion target's standard wins. A 0 from the lookup falls back to the project's own
  // standard.
  const std::int16_t target = ::StandardNumber(win.ConvTargetStd);
  return target ? target : ::StandardNumber(win.prjStandard);
}

std::optional<std::filesystem::path> CompanionPath(const frmPelmora& win, std::string_view suffix) {
  if (VB::Trim(win.PrjWorkspace).empty()) return std::nullopt;
  const std::filesystem::path folder = platform::ToPath(win.PrjWorkspace);
  const std::filesystem::path path = folder / platform::ToPath(MRegistry::EscapePrjName(win.prjName) + std::string(suffix));
  // A purely textual check that the file lies directly in the workspace. A name leading to "../x"
  // or "a/b" gives no path.
  const auto rel = path.lexically_normal().lexically_relative(folder.lexically_normal());
  if (rel.empty() || *rel.begin() == ".." || rel.has_parent_path()) return std::nullopt;
  return path;
}

bool IsProjectFile(const frmPelmora& win, const std::string& FullFlN) {
  const std::filesystem::path target = platform::ToPath(FullFlN);
  // The extension is borrowed from the target, so folder and name decide: for a project Mast,
  // Mast.plm matches and Mast-old.plm does not.
  const auto own = CompanionPath(win, platform::FromPath(target.extension()));

  return own && own->lexically_normal() == target.lexically_normal();
}

}  // namespace save

std::int16_t CreatePLMF(frmPelmora& win, const save::SaveEnvironment& env, const std::string& FullFlN, bool ConverData,
                        bool WriteComm, bool WriteError, bool SortData, bool ShowProgress, std::string& ProgressMsg,
                        std::int16_t GenRep) {
  using namespace save;
  const std::int16_t edition = win.catalogue().EditionMode();
  // Cable-network projects leave here, before the refresh, the backup and the unit handling below.
  if (edition == kCableNetworkEdition)
    return env.steps->CableNetworkSave(win, env, FullFlN, ConverData, WriteComm, WriteError, SortData, ShowProgress,
                                       ProgressMsg, GenRep);
  RefreshData(win);
  SaveXml xml(win.prompter(), platform::ToPath(env.ProgramFolder));
  // A backup written elsewhere must not rewrite the project's index with unsaved rows.
  const bool keepsIndex = WriteComm && IsProjectFile(win, FullFlN);
  if (keepsIndex) xml.Prepare(win);

  dlgWait* wait = ShowProgress ? env.wait : nullptr;
  // Declared outside the try but filled inside it, so a refused target reaches the handler, which
  // can also drop the files before it shows a message.
  std::optional<SafeWrite> files;
  ImperialForTheWrite units(win);
  SaveState state;
  try {
    files.emplace(platform::ToPath(FullFlN));
    const std::filesystem::path& written = files->written();
    DeleteObj();
    const std::int16_t standardNumber = StandardNumber(win);
    SaveRun run{.win = win, .WriteComm = WriteComm, .WriteError = WriteError, .ShowProgress = ShowProgress,
                .wait = wait, .progressStep = 0, .xml = keepsIndex ? &xml : nullptr,
                .programFolder = env.ProgramFolder,
                .UserAppDir = env.UserAppDir, .UserAntennaDBDir = env.UserAntennaDBDir,
                .UserAntMountDBDir = env.UserAntMountDBDir};
    if (wait) {
      if (ProgressMsg.empty()) ProgressMsg = ConverData ? "Creating .Plm File..." : "Saving Project...";
      wait->show();
      wait->setMessage(ProgressMsg);
      wait->setRange(0, 100);
      // A count of 340 gives a step of 3, and a count below 50 gives 0.
      run.progressStep = static_cast<std::int32_t>(VB::Round(win.tvTables.Count() / 100.0));
      wait->refresh();
    }
    const std::string unitLetter = ConverData ? "I" : win.prjUnits;
    // Appending an empty path leaves a trailing separator on each folder name.
    const std::filesystem::path userDir = platform::ToPath(env.UserAppDir) / "", programDir = platform::ToPath(env.ProgramFolder) / "";

    if (const std::int32_t code =
            createCLadrix(written.c_str(), userDir.c_str(), programDir.c_str(), unitLetter.c_str(), 0,
                          standardNumber, win.PrjTowerType, WriteComm ? 1 : 0, win.prjUnits.c_str(), SortData ? 1 : 0);
        code != 0)
      throw CannotCreate(storeFailure(code, FullFlN, env));
    // Comes after the store is made, so a failed creation leaves the workbooks untouched. The
    // topography lengths are not converted here: PrjParameters does that as it writes them.
    if (ConverData && win.prjUnits == "M") units.ToImperial();
    const auto& f = win.InspRepTblFlags;
    if (const std::int32_t code = WriteInspecReportTblPrint(f[0], f[1], f[2], f[3], f[4]); code != 0)
      throw CannotCreate("the inspection report's print flags were not written (code " + std::to_string(code) + ")");
    SetDataValidate(WriteError ? 1 : 0);
    std::int32_t headerFailure = 0;
    modCreatePlmFile::PrjParameters(win, ConverData, &headerFailure);
    // A range-check code such as -150 lets the save go on, while -200 stops it. The return value
    // of PrjParameters covers just its last writes and is not used.
    if (headerFailure != 0 && !IsRangeCheckCode(headerFailure))
      throw WriterError(5, "PrjParameters",
                        "The project header could not be written (code " + std::to_string(headerFailure) + ").");
    run.Step();
    writeProjectTables(run, state, *env.steps, standardNumber);
    WriteLoadCases(run, state, *env.steps);
    if (WriteComm && edition == kInspectionEdition) {
      std::int32_t rc = 0;
      CreateINSPTPLMPart(run, ConverData, ProgressMsg, &rc);
      // Inspection tables hand a refusal back as a code instead of raising it, so it has to be
      // turned into a failure here.
      if (rc != 0)
        throw WriterError(5, "CreateINSPTPLMPart",
                          "The inspection tables could not be written (code " + std::to_string(rc) + ").");
      if (GenRep == 1) env.steps->GenerateInspectionResults(win);
    }
    // Done before the commit, so that an error while converting back still leaves the old file in
    // place.
    units.Back();
    // The argument is evaluated first: the library closes the file, and Commit then refuses to
    // replace the target if the closing code is not 0.
    files->Commit(DeleteObj());
    files.reset();
    if (wait) {
      wait->setValue(wait->max());
      wait->unload();
    }
    // The index is completed after the new file is in place, so a failed save does not get this
    // far.
    if (keepsIndex) xml.Finish();
    if (!WriteComm && state.minusSign)
      win.prompter().tell("The minus sign in the Transmission Line bottom azimuth field will be ignored in load calculations.",
                          {}, PromptIcon::Information);
    return 0;
  } catch (const std::exception& e) {
    try {
      // Closing the store comes first, since the new file should no longer be open when the reset
      // removes it. The workbooks are metric again before any message appears.
      DeleteObj();
      if (wait) wait->unload();
      units.Back();
      files.reset();
      // A file error takes precedence: a full disk can surface as a refused row, and the row
      // message would send the user to data that is not the cause.
      if (const auto reason = SafeWrite::FileFailure(e))
        TellNotSaved(win.prompter(), *reason);
      else
        tellFailure(win, e);
    } catch (const std::exception&) {
      // Reached when the clean-up itself throws, for example while converting back. The workbooks
      // may then hold mixed units, which a save would store.
      win.prompter().tell("Please close the project without saving and then reopen last saved version or backup if exists.",
                          {}, PromptIcon::Critical);
    }
    return -1;
  }
}
