#include "tower_type_conversion.h"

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
  main.host.SavePrj(win, 1, "", false);
  // The window's own workspace: switching the current one does not move an open project.
  const std::string& folder = win.PrjWorkspace.empty() ? main.CurWorkSpace : win.PrjWorkspace;
  const auto path = mWorkspace::WorkspaceFile(
      main.prompter, folder, MRegistry::PrjFileName(main.prompter, win.prjName, win.PrjType));
  if (main.host.UnloadProjectWindow(win) && path) OpenExistPrj(main, false, path->string());
  // The tower type item's caption follows the new type, in the reopened window or the one that stayed.
  main.host.EnableMenus();
}

}  // namespace frmMainProjects
