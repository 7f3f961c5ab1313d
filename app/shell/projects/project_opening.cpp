#include "project_opening.h"

#include "editions.h"
#include "load_case_copies.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "project_names.h"
#include "run_state.h"
#include "table_flags.h"
#include "workspace_paths.h"

namespace frmMainProjects {

namespace {

// Counts and lists a window that has just been opened or created.
void listWindow(MainWindowProjects& main, frmPelmora& win) {
  ++main.open.OpenPrjCount;
  MRegistry::AddOpenPrjForm(main.open, win);
  main.open.PrjIsOpen = true;
}

// The busy pointer of one opening, given back however the opening ends.
class BusyPointer {
public:
  explicit BusyPointer(ProjectWindowOpener& host) : host_(host) { host_.BeginBusy(); }
  ~BusyPointer() { host_.EndBusy(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

private:
  ProjectWindowOpener& host_;
};

}  // namespace

void OpenPrj(MainWindowProjects& main, bool NewPrj, const std::string& FileNm, std::int32_t /*PrjType*/) {
  if (main.open.OpenPrjCount >= kMaxOpenPrj) {
    main.prompter.tell("Maximum " + std::to_string(kMaxOpenPrj) + " project could be opened ", "Information");
    return;
  }
  main.catalogue.SetUpAtOpening();
  if (NewPrj)
    CreateNewPrj(main);
  else
    OpenExistPrj(main, false, FileNm);
  main.host.EnableMenus();
}

frmPelmora* OpenExistPrj(MainWindowProjects& main, bool /*ShowDlg*/, const std::string& flName) {
  if (flName.empty()) return nullptr;
  BusyPointer busy(main.host);
  // A file that cannot be read opens no window at all, so no empty project can be saved over it.
  if (!General::FileExists(flName)) {
    main.prompter.tell("The project file cannot be read." + std::string("\r\n") + flName, {},
                       PromptIcon::Critical);
    return nullptr;
  }
  frmPelmora& win = main.host.CreateProjectWindow();
  try {
    win.PrjNew = false;
    win.PrjIndexNum = main.open.OpenPrjCount;
    win.PrjType = main.EditionMode;
    win.PrjWorkspace = mWorkspace::GetFolderPart(flName);
    std::string standard, units;
    if (!main.host.LoadPLMFile(win, flName, standard, units)) {
      main.host.DiscardProjectWindow(win);
      return nullptr;
    }
    main.host.ShowProjectHeader(win);
    win.prjName = MRegistry::FileNameToPrjName(mWorkspace::GetFileNamePart(flName));
    General::LoadFlgFile(win);
    win.FillTableList(win.PrjNOfLC);
    SetUpAllFlags(win);
  } catch (...) {
    main.host.DiscardProjectWindow(win);
    throw;
  }
  win.tclMain.Tab = 0;
  main.host.ShowProjectWindow(win);
  if (main.EditionMode != kCableNetworkEdition) main.host.TowerStructNodeCollapse(win);
  // A project of another kind copied in under this edition's extension becomes one of this kind.
  if (win.PrjType != main.EditionMode) {
    win.PrjType = main.EditionMode;
    main.host.SavePrj(win, 1, "", false);
  }
  listWindow(main, win);
  return &win;
}

frmPelmora* CreateNewPrj(MainWindowProjects& main) {
  frmPelmora* created = main.host.RunPrjSetupDialog();
  if (!created) return nullptr;
  frmPelmora& win = *created;
  listWindow(main, win);
  win.tclMain.Tab = 0;
  SetUpAllFlags(win);
  main.host.SetUpFlagsForWindLoad(win);
  win.PrjType = main.EditionMode;
  win.PrjWorkspace = main.CurWorkSpace;
  // A name whose file is taken in the workspace, or that names no file of it, leaves the new
  // project unsaved; its own save later asks.
  const std::string fileName = MRegistry::PrjFileName(main.prompter, win.prjName, main.EditionMode);
  if (const auto path = mWorkspace::WorkspaceFile(main.prompter, main.CurWorkSpace, fileName)) {
    if (!mWorkspace::FindFileIgnoringCase(path->parent_path(), fileName))
      main.host.SavePrj(win, 1, "", false);
  }
  main.host.ShowProjectWindow(win);
  if (main.EditionMode != kCableNetworkEdition) main.host.TowerStructNodeCollapse(win);
  return &win;
}

bool AddLoadCase(MainWindowProjects& main, frmPelmora& active) {
  if (!RoomForOneMoreLoadCase(active)) return false;
  const std::int32_t before = active.PrjNOfLC;
  main.host.AddLoadCaseToPrj(active, active.PrjNOfLC + 1, active.prjStandard, active.PrjTowerType,
                             active.prjUnits);
  // A refused add (a list the catalogue lacks) gets no nodes: they would be
  // a second set for the last load case.
  if (active.PrjNOfLC == before) return false;
  if (main.EditionMode == kCableNetworkEdition)
    active.AddQuarventLoadCaseToTblLst(active.PrjNOfLC);
  else
    active.AddLoadCaseToTblLst(active.PrjNOfLC);
  return true;
}

}  // namespace frmMainProjects
