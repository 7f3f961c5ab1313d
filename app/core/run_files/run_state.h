// The run state of a project window: the module-level accessors of its seven flags, the rule by
// which edits, checks, runs and saves set and clear them, and the run-state file ".FLG" that keeps
// six of them from one opening of the project to the next.
#pragma once

#include "pelmora.h"

#include <optional>
#include <string>

namespace General {

// The window's flags as a record, and the record written back whole.
TrackFlags GetTrackFlags(const frmPelmora& win);
void SetTrackFlags(frmPelmora& win, const TrackFlags& flags);

// The run-state file of the window's project: its workspace folder, the escaped project name and
// ".FLG". None when the window has no workspace folder.
std::optional<std::string> FlgFilePath(const frmPelmora& win);

// Sets the window's flags from its run-state file: a missing or empty file gives the flags of a
// project just opened (NotImporWasSaved and WasSaved True, the rest False); otherwise the first six
// words of the first line, blanks and tabs between them in any number, are WasSaved, HadDataCheck,
// DataIsOk, HadLoadCalc, LoadCalcIsOk and HadAnalysisRun, as "True"/"False" in any case or numbers.
// Fewer than six words, a word that is no truth value or a read error leave the flags unchanged.
void LoadFlgFile(frmPelmora& win);

// Writes the six stored flags as "True"/"False" words on one CR LF line. A project not saved since
// its last change is written as saved with nothing checked or run, so its next opening checks and
// runs again; the window's own flags are not changed. Failures end it silently and keep the file
// that was there.
void SaveFlgFile(const frmPelmora& win);

}  // namespace General

// What happens to a project window that changes its run state.
enum class RunEvent {
  WindowCreated,       // a project window is made
  ProjectSaved,        // save, save as, save as another standard
  CellEdited,          // a valid cell edit, a picture choice, the window's pop-up row commands,
                       // appurtenance polar/offset conversion
  CommentTyped,        // text typed in a table's comment column
  HeaderChanged,       // project title, load-case title, Gh value, "Override Loads"
  LoadCaseChanged,     // a load case added, inserted or deleted
  RowAdded,            // a row added by AddNewLine or AddNewLineBV
  AttachmentsChanged,  // the project's attachments
  MainRowCommand,      // the main window's row commands, the inspection formula fillers
  DataChecked,         // an input check; ok is its result
  LoadsCalculated,     // the loads program ran; ok when it reported no error
  AnalysisRun,         // the analysis or the cable-network solver ran
  GuyTensionsRead,     // inspection: the guy tension reading starts
  InspectionReported,  // inspection: the inspection report was written
};

// The flags after the event.
TrackFlags AfterRunEvent(TrackFlags flags, RunEvent event, bool ok = true);

// Applies the event to the window's flags through the module-level accessors.
void RecordRunEvent(frmPelmora& win, RunEvent event, bool ok = true);
