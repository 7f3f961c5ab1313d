// The program's project windows inside the main window: each is a frmPelmora shown by a
// frmPelmoraView in a sub-window of the MDI area, with its own host, data-check services and
// autosave timer. This object is what opening, closing, saving, checking and running a project
// ask of the main window, and the main window reaches its project windows through it.
#pragma once

#include "autosave.h"
#include "county_notes_view.h"
#include "data_check.h"
#include "drawing_runs.h"
#include "folder_launcher.h"
#include "inspection_results.h"
#include "main_view.h"
#include "main_window.h"
#include "new_standard.h"
#include "opening_services.h"
#include "program_catalogue.h"
#include "project_setup.h"
#include "project_windows.h"
#include "project_window_opener.h"
#include "registry.h"
#include "run_host.h"
#include "save_driver.h"
#include "save_project.h"
#include "sort_and_repeat.h"
#include "window_life_cycle.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMdiSubWindow;
class dlgStandard;
class dlgWaitView;
class frmPelmoraView;
class MainWindowWiring;
class ProgramGridHost;
class XdgEmailComposer;
class dlgResisProgress;
class dlgResisProgressView;
class frm3DGraphics;
class frm3DGraphicsView;
class frmQuarventDraw;
class frmQuarventDrawView;
namespace modBringHelpPart {
class HelpDocument;
}

class ProjectHost : public ProjectWindowOpener,
                    public OpeningServices,
                    public ProjectWindows,
                    public WindowClosingHost,
                    public RunHost,
                    public NewStandardHost,
                    public RowDialogs,
                    public ProjectSetupHost,
                    public MainWindowOrder {
public:
  // The project writer's table families; the program's set is given by main.
  ProjectHost(frmMainView& view, frmMain& main, Prompter& prompter, Registry& registry, save::SaveSteps& steps);
  ~ProjectHost() override;
  ProjectHost(const ProjectHost&) = delete;
  ProjectHost& operator=(const ProjectHost&) = delete;

  // The help panel that table clicks send to their topic, once it exists.
  void SetHelpTopicShower(std::function<void(std::int16_t)> show) { showHelpTopic_ = std::move(show); }
  // The standard dialog on screen (modal; true after OK), which Change Standard asks; without it
  // the command is not offered. Set before AddServices.
  void SetStandardDialog(std::function<bool(dlgStandard&)> run) { runStandardDialog_ = std::move(run); }
  // The help document that the project dialog's help strip shows, once it exists.
  void SetHelpDocument(std::function<modBringHelpPart::HelpDocument*()> help) { helpDocument_ = std::move(help); }
  // The services of the main window that reach the project windows: OpenPrj, the table-command
  // host and the commands of the active project window.
  void AddServices(MainWindowServices& services);

  // frmMain.OpenPrj over the program's projects.
  void OpenPrj(bool NewPrj, const std::string& path, std::int32_t PrjType);

  // The edits open in the project windows' grids ended, before a command starts; false when one's
  // entry is refused.
  bool EndOpenEdits();
  // The window's Qt view and its autosave timer, for the program and its tests.
  frmPelmoraView* View(const frmPelmora& win) const;
  QMdiSubWindow* SubWindow(const frmPelmora& win) const;
  AutoSaveTimer* AutoSave(const frmPelmora& win) const;
  ProjectSaving& Saving() { return saving_; }
  // The inspection results run of an inspection save (the program hands it to its save steps),
  // and the result arrays it leaves for the report.
  void GenerateInspectionResults(frmPelmora& win);
  // frmPelmora.CalcInspectionOutResults: true when the results were saved and read back.
  bool CalcInspectionOutResults(frmPelmora& win, bool isReport);
  // frmPelmora.GenerateRapporta: the inspection report document, produced or reopened.
  void GenerateRapporta(frmPelmora& win);
  // frmPelmora.GeneratePulseResults: the pulse input dialog, then the pulse chart.
  void GeneratePulseResults(frmPelmora& win);
  const modOutputReport::InspectionResults& InspectionResults() const { return inspectionResults_; }
  // The 3-D editor's window while it is open, and the form it shows.
  frm3DGraphicsView* EditorView() const;
  frm3DGraphics* Editor() const { return editor_.get(); }
  // The network drawing window while it is open.
  frmQuarventDrawView* NetworkDrawView() const;
  // Shows the folder an export wrote to; journeys put their own opener.
  cLaunchExplorer FolderLauncher;
  // Opens a written report with the desktop's program for it, or says that there is none
  // (OpenReportDocument); journeys put their own.
  std::function<void(const std::string&)> DocumentOpener;

  // ---- ProjectWindowOpener ----
  frmPelmora& CreateProjectWindow() override;
  void DiscardProjectWindow(frmPelmora& win) override;
  bool UnloadProjectWindow(frmPelmora& win) override;
  void ShowProjectWindow(frmPelmora& win) override;
  void BeginBusy() override;
  void EndBusy() override;
  void EnableMenus() override { main_.EnableMenus(); }
  bool LoadPLMFile(frmPelmora& win, const std::string& path, std::string& standard, std::string& units) override;
  frmPelmora* RunPrjSetupDialog() override;
  bool SavePrj(frmPelmora& win, std::int32_t SaveType, std::string_view ProgressMsg, bool GenRep) override;
  void AddLoadCaseToPrj(frmPelmora& win, std::int32_t LCnum, const std::string& standard, std::int16_t towerType,
                        const std::string& units) override;
  void TowerStructNodeCollapse(frmPelmora& win) override;
  void ShowProjectHeader(frmPelmora& win) override;
  void SetUpFlagsForWindLoad(frmPelmora& win) override;

  // ---- OpeningServices ----
  dlgWait& Wait() override;
  std::string UserAppDir() const override { return main_.UserAppDir; }
  std::string ProgramDir() const override { return main_.ProgramDir; }
  std::string FileNameToPrjName(std::string_view fileName) const override;
  bool CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) override;
  bool LoadInspectionTbls(frmPelmora& win) override;
  bool LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard, std::string& units) override;

  // ---- ProjectWindows ----
  frmPelmora* Active(QMdiArea& area) override;
  bool Unload(frmPelmora& win) override { return UnloadProjectWindow(win); }
  TableCommandHost* TableCommands(frmPelmora& win) override;
  void ShowMaximized(frmPelmora& win) override;
  void ClickNodeExtern(frmPelmora& win, TreeNode& node) override;
  void PutRowOnTop(frmPelmora& win, Workbook& grid) override;
  void ShowSplitPane(frmPelmora& win, SplitPane pane) override;
  void ClosePickers() override;
  bool Busy() const override { return busy_ > 0; }

  // ---- WindowClosingHost ----
  void SaveSplitterTVWidth(const frmPelmora& win) override;
  void UnloadDialog(std::string_view name) override;
  void SetStatusPanelText(int panel, std::string_view text) override;
  bool ErrListFormIs(const frmPelmora& win) override;
  void HideErrorStrip() override;

  // ---- RunHost ----
  void SavePrj(frmPelmora& win, std::int32_t SaveType) override;
  std::int32_t CreatePLMF(frmPelmora& win, const std::string& FullFlN, const PlmWriteOptions& options) override;
  void ShowNewResults(frmPelmora& win, std::int16_t viewIndex) override;

  // ---- NewStandardHost ----
  std::optional<std::int16_t> AskStandard(const std::array<bool, 9>& enabled) override;
  void Activate(frmPelmora& win) override { ShowMaximized(win); }
  void OpenPrj(const std::string& path, std::int32_t PrjType) override { OpenPrj(false, path, PrjType); }
  void AdjustExposureType(frmPelmora& win, std::string_view NewStd, std::string_view OldStd) override {
    win.AdjustExposureType(std::string(NewStd), std::string(OldStd));
  }

  // ---- ProjectSetupHost (the rest is the opener's) ----
  void ShowStandardDialog(dlgStandard& dlg) override;
  void ShowProjectDialog(dlgOpenNewPrj& dlg) override;
  void SetStandardFlag(frmPelmora& win) override;
  void SetInspectrepTbls(frmPelmora& win, const std::array<bool, 6>& flags) override;
  bool LoadDATFile(frmPelmora& win, const std::string& path, std::string& title, const std::string& standard,
                   const std::string& units) override;
  bool ReadRisaFile(const std::string& path, std::string& tableFile) override;
  bool ReadTsTowerFile(const std::string& path, std::string& tableFile) override;
  void LoadNewEmptyPrj(frmPelmora& win) override;
  void ChangeUnits(frmPelmora& win, const std::string& units) override;

  // ---- MainWindowOrder ----
  void SetMainWindowTopmost(bool topmost) override;

  // ---- RowDialogs ----
  std::optional<SortTblAnswer> RunSortTbl(const std::vector<std::string>& columnItems) override;
  std::optional<RepGuyAnswer> RunRepGuy() override;

private:
  class WindowSite;
  struct Window;

  Window* find(const frmPelmora& win) const;
  // The window's Activate: the layout pass, the window's own reset and the view re-selected.
  void activate(Window& w);
  // Removes the window, its view and its timer.
  void destroy(frmPelmora& win);
  // The save's folders and workspace as the main window has them now.
  void prepareSave();
  // Where a command writes the project's own files: the current workspace, or the project's folder
  // when no workspace is current (a project named when the program started).
  std::string exportFolder(const frmPelmora& win) const;
  DataCheckContext checkContext(Window& w);
  // The command with the run context of its window, the menus refreshed afterwards.
  std::function<void(frmPelmora&)> withRun(std::function<void(frmPelmora&, RunContext&)> body);
  // A run for the window with the program's checks and folders, the menus enabled after it;
  // false for a window not the program's.
  bool runFor(frmPelmora& win, const std::function<bool(frmPelmora&, RunContext&)>& body);
  // frmMain.RunPrjSetupDialog for a new project (win null) or the window's properties.
  bool runSetupDialog(bool newProject, frmPelmora*& win);
  // frmMain.AddLoadCase on the window; false when it added none.
  bool addLoadCase(frmPelmora& win);
  // The window's tree and grids shown again after its load cases changed.
  void refreshWindow(frmPelmora& win);
  // The commands of the load-case menu, the runs and reports, the print and mail commands and
  // the project manager's transfers.
  void addLoadCaseCommands(MainWindowServices& services);
  void addPopupCommands(MainWindowServices& services);
  void addRunCommands(MainWindowServices& services);
  void addProjectCommands(MainWindowServices& services);
  void addManagerServices();
  // Generate Guy Geometry and the two Populate Data items.
  void addInspectionCommands(MainWindowServices& services);
  // Calculate Resistances with the program's messages window.
  void addResistanceCommand(MainWindowServices& services);
  // "3ddraw": the one 3-D editor, bound to the project window it shows.
  void addEditorCommand(MainWindowServices& services);
  void show3DEditor(frmPelmora& win);
  // Closes the editor when it shows that window's project.
  void close3DEditor(const frmPelmora& win);
  // "3ddraw" of the cable-network toolbar: the network drawing window, modeless; brought forward
  // while open, loaded anew once closed.
  void addNetworkDrawCommand(MainWindowServices& services);
  // The command on the active project window, when there is one.
  std::function<void()> onActive(std::function<void(Window&)> command);

  frmMainView& view_;
  frmMain& main_;
  Prompter& prompter_;
  Registry& registry_;
  std::unique_ptr<dlgWaitView> wait_;
  save::SaveEnvironment saveEnv_;
  PlmfWriter writer_;
  ProjectSaving saving_;
  std::unique_ptr<ProgramCatalogue> catalogue_;
  std::vector<std::unique_ptr<Window>> windows_;
  std::function<void(std::int16_t)> showHelpTopic_;
  std::function<bool(dlgStandard&)> runStandardDialog_;
  std::function<modBringHelpPart::HelpDocument*()> helpDocument_;
  QtCountyNotesWindow notesWindow_;
  std::unique_ptr<XdgEmailComposer> mail_;
  int busy_ = 0;
  modOutputReport::InspectionResults inspectionResults_;
  // The one messages window of the resistance runs.
  std::unique_ptr<dlgResisProgress> resisProgress_;
  QPointer<dlgResisProgressView> resisProgressView_;
  // The editor's state lasts the program's run; its window is made at every opening.
  std::unique_ptr<frm3DGraphics> editor_;
  QPointer<frm3DGraphicsView> editorView_;
  std::unique_ptr<frmQuarventDraw> networkDraw_;
  QPointer<frmQuarventDrawView> networkDrawView_;
};
