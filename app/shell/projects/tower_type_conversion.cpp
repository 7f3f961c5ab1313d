#include "tower_type_conversion.h"

#include "file_test.h"
#include "pelmora.h"
#include "project_names.h"
#include "window_services.h"
#include "workspace_paths.h"


namespace frmMainProjects {

void ConvertTowerType(MainWindowProjects& main, frmPelmora& win) {
  if (win.PrjTowerType == 3) return;
  if (main.prompter.ask("Would you like to convert the project?Some data will be lost.",
                        PromptButtons::YesNo, PromptIcon::Question, "Confirmation") != PromptAnswer::Yes)
    return;
  win.PrjTowerType = win.PrjTowerType == 2 ? 1 : 2;
  CleanUpTbls(win);
  // Written to its own file just now: its close has nothing to ask, even for a project never opened
  // from that file (a Cancel there would keep a window of the new type with the old type's tables).
  if (main.host.SavePrj(win, 1, "", false)) win.Flags.NotImporWasSaved = true;
  // The window's own workspace: switching the current one does not move an open project.
  const std::string& folder = win.PrjWorkspace.empty() ? main.CurWorkSpace : win.PrjWorkspace;
  const auto path = mWorkspace::WorkspaceFile(
      main.prompter, folder, MRegistry::PrjFileName(main.prompter, win.prjName, win.PrjType));
  if (main.host.UnloadProjectWindow(win) && path) OpenExistPrj(main, false, platform::FromPath(*path));
  // The tower type item's caption follows the new type, in the reopened window or the one that stayed.
  main.host.EnableMenus();
}

}  // namespace frmMainProjects
