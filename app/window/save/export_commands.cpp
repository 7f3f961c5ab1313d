/*
 * Takes the open project out to a loading file, a table text input file or the drawing editor.
 * Both file exports pass the same gates in the same order: project saved, path found, data
 * checked, then written by the host; a closed gate ends the export before the writer is called.
 * The editor command writes no file itself and fills a form from the project instead.
 */
#include "export_commands.h"

#include "file_test.h"
#include "otn_editor.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "project_names.h"
#include "prompter.h"
#include "standard_error.h"
#include "standard_names.h"
#include "table_queries.h"
#include "wait_dialog.h"
#include "workspace_paths.h"

#include <array>
#include <optional>

namespace {

// A new project is saved first; nothing when it is still new (the save was cancelled or failed).
bool SavedFirst(frmPelmora& win, ExportHost& host) {
  // The flag is read again after the save, because SavePrj's own result is not used: a project
  // that is still new counts as unsaved.
  if (win.PrjNew) host.SavePrj(win, 1, "", false);
  return !win.PrjNew;
}

// The export's file in the workspace: the escaped project name with the extension; a name that
// would leave the folder is refused with a message.
std::optional<std::string> ExportPath(const frmPelmora& win, const ExportRun& run, std::string_view extension) {
  std::string name = MRegistry::EscapePrjName(win.prjName);
  General::AddFileExtension(name, extension);
  // Without a workspace there is no folder to join the name to, so the export ends here without a
  // message.
  if (run.CurWorkSpace.empty()) return std::nullopt;
  const auto path = mWorkspace::WorkspaceFile(run.Prompt, run.CurWorkSpace, name);
  if (!path) return std::nullopt;
  return platform::FromPath(*path);
}

// The data check of an export; false after the failure message and the error list.
bool ExportChecked(frmPelmora& win, const ExportRun& run, std::string_view failure) {
  if (run.Host.CheckAllTbls(win, true, true, true, false)) return true;
  run.Prompt.tell(failure, {}, PromptIcon::Critical);
  run.Host.DisplayCheckErrors(win);
  return false;
}

}  // namespace

// The two early returns come before the wait window is shown; from there on the code runs to the
// one unload at the end, also when the data check fails.
bool ExportToPLM(frmPelmora& win, const ExportRun& run, bool isdiplaymsg) {
  if (!SavedFirst(win, run.Host)) return false;
  const std::optional<std::string> path = ExportPath(win, run, ".PLM");
  if (!path) return false;
  dlgWait& wait = run.Host.Wait();
  wait.show();
  wait.setRange(0, 10000);
  wait.refresh();
  bool written = false;
  if (ExportChecked(win, run, "Errors In The Data. Export To .PLM File Failed.")) {
    // 0 is success here, whereas CreateInputF answers with true.
    written = run.Host.CreatePLMF(win, *path, true, false, false, true, true) == 0;
    if (isdiplaymsg) {
      if (written) run.Prompt.tell("Export Complete", {}, PromptIcon::Information);
      else run.Prompt.tell("Export Failed.", {}, PromptIcon::Critical);
    }
  }
  wait.unload();
  return written;
}

bool ExportToDAT(frmPelmora& win, const ExportRun& run) {
  if (!SavedFirst(win, run.Host)) return false;
  const std::optional<std::string> path = ExportPath(win, run, ".DAT");
  if (!path || !ExportChecked(win, run, "Errors In The Data. Export To .DAT File Failed.")) return false;
  std::string failure;
  if (run.Host.CreateInputF(win, *path, failure)) run.Prompt.tell("Export Complete", {}, PromptIcon::Information);
  else if (failure.empty()) run.Prompt.tell("Export Failed.", {}, PromptIcon::Critical);
  else run.Prompt.tell("Export Failed. " + failure + ".\r\n\r\nA file exported before is as it was.", {}, PromptIcon::Critical);
  return false;
}

void CreateOTN(frmPelmora& win, Prompter& prompter, Clipboard& clipboard, const std::string& curWorkSpace,
               const std::function<void(frmOTN&)>& show) {
  try {
    frmOTN form(prompter, clipboard, curWorkSpace);
    // Loaded before the fields are filled, so that the project's values are the last ones set.
    form.Form_Load();
    form.txtPI[1] = win.PrjClient;
    form.txtPI[2] = win.PrjLocation;
    form.txtPI[3] = General::GetStandardName(win.prjStandard);
    form.prjName = win.prjName;
    form.prjUnits = win.prjUnits;
    std::array<bool, 7> used{};
    MastMatElem(win, used);
    // Legs to Sub-Horizontal are flags 1 to 6.
    for (std::size_t k = 0; k < 6; ++k) form.txtMSEnabled[k] = used[k + 1];
    // The form lives in this scope, so show must not return before the user is done with it. A
    // standard exception it throws is told below as well.
    show(form);
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "CreateOTN", CodeUnit::Form, "frmPelmora"));
  }
}
