// frmMain: the main window's logic. Its load is the program's start-up, its first activation
// opens the project manager, its menus are routed by name through one command table, and its
// close is the shut-down. The Qt window (frmMainView) shows its state through MainWindowHost.
#pragma once

#include "clipboard.h"
#include "grid_edit_commands.h"
#include "instance_lock.h"
#include "menu_state.h"
#include "open_windows.h"
#include "prompter.h"
#include "settings_file.h"
#include "startup_values.h"
#include "workspace_commands.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class dlgProjectManager;
class frmPelmora;
class TableCommandHost;

// The split-view states of a project window's panes.
enum class SplitPane { None, Horizontal, Vertical };

// What the logic asks of its window.
class MainWindowHost {
public:
  virtual ~MainWindowHost() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ApplyMenuState(const MenuState& state) = 0;
  // The rebar band of that key, with the holder above it.
  virtual void SetBandVisible(const std::string& bandKey, bool visible) = 0;
  virtual void SetStatusBarVisible(bool visible) = 0;
  virtual void SetHelpPanelVisible(bool visible) = 0;
  // The picker pop-ups beside the grids, those open.
  virtual void ClosePopUpPickers() = 0;
  // The project manager for the workspace (frmMain.OpenCurWorkspace).
  virtual void OpenCurWorkspace(const std::string& workspace) = 0;
  virtual void ShowAbout() = 0;
  // A word in the status bar (a command refused while another runs).
  virtual void SetStatusText(const std::string& text) { (void)text; }
  // The active child window; always a project window or none.
  virtual frmPelmora* ActiveProject() = 0;
  // A project window's own close (its save question); false when it stays open.
  virtual bool UnloadProjectWindow(frmPelmora& win) = 0;
  // The project window's panes arranged so (its split-view procedures).
  virtual void ShowSplitPane(frmPelmora& win, SplitPane pane) = 0;
  // The project manager shown modally over the window (frmMain.ShowProjectManager); a window that
  // cannot show it leaves the dialog's result as loaded ("0").
  virtual void ShowProjectManager(dlgProjectManager& dlg) { (void)dlg; }
  // An open project window brought forward, maximised and focused.
  virtual void ActivateProjectWindow(frmPelmora& win) { (void)win; }
};

// The procedures of other subsystems that the main window starts; an empty one is not built
// into this program, and the commands that need it stay disabled.
struct MainWindowServices {
  // At the start, given the user folder (made private just before): whether an earlier instance runs
  // and took the request to come to the front (this start then ends), could not be reached (this
  // start ends, told), or whether the lock cannot be used (the start goes on, told).
  std::function<platform::InstanceClaim(const std::string& userAppDir)> ActivatePrevInstance;
  std::function<void(int kind)> UpdateDBs;
  // Near the end of the start: shows the help panel's first topic; true when the help panel is on.
  std::function<bool()> StartHelpPanel;
  // The start's last step: the tray icon and its tool tip.
  std::function<void()> CreateTrayIcon;
  std::function<void(bool force)> ShowNewVersionNotice;
  std::function<void()> CheckForUpdates, OpenHelpDocument, OpenWebSite;
  std::function<void(std::string& folder)> GetAntennasDBLocation, GetAntennaMountsDBLocation;
  // The calculator program and its arguments; empty when none was found.
  std::vector<std::string> Calculator;
  std::function<bool(const std::vector<std::string>& command)> StartProgram;
  // Operations of the active project window by their menu item's name.
  std::map<std::string, std::function<void(frmPelmora& win)>> ProjectCommands;
  // Commands by their menu item's name that need no project window.
  std::map<std::string, std::function<void()>> Commands;
  // The system clipboard, and the table-command host of a project window (its Qt window has one).
  // The grid edit commands need both.
  Clipboard* clipboard = nullptr;
  std::function<TableCommandHost*(frmPelmora& win)> TableCommands;
  // Recalculates a pasted row of a table with calculated columns.
  CalcFormulaRowFn CalcFormulaRow;
  // Opens the project file at path (a full path), or sets up a new project when NewPrj is set.
  std::function<void(bool NewPrj, const std::string& path, std::int32_t PrjType)> OpenPrj;
};

class frmMain {
public:
  frmMain(std::string appTitle, std::string programDir, MainWindowHost& host, Prompter& prompter,
          MainWindowServices services);

  ~frmMain();
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  // Replaces the services; the commands follow what is now there.
  void SetServices(MainWindowServices services);

  enum class LoadResult { Ready, Closed, OtherInstance, OtherInstanceUnreachable };
  // MDIForm_Load: Closed after the missing-directory message, OtherInstance when an earlier
  // instance was raised, OtherInstanceUnreachable when one runs but did not answer (told); nothing
  // is written then. The user folder is the one given, else the one userappdir.txt in the program
  // folder names; ownFolder: the given one is the program's own default folder, not one the user
  // named, and so may be made private.
  LoadResult Load(const std::optional<std::string>& userAppDir = std::nullopt, bool ownFolder = false);
  // The word for the standard error stream when the load ended this start for another instance
  // (handed over or not reached); empty otherwise.
  const std::string& EndWord() const { return endWord_; }
  void Activate();
  // A project named at the start is opened instead of the project manager of the first activation.
  void SkipStartManager() { isFirstActivateDone_ = true; }
  // The project windows close first, each with its question; false (shut-down stopped) when one
  // of them stays open.
  bool QueryClose();
  // MDIForm_Unload: each step on its own, the settings file among them.
  void Unload();

  void EnableMenus(const std::string& tableName = {});
  // Runs the menu item's command; a name not in the table, or a command not built, does nothing.
  // While another command runs it is refused, with a word in the status bar; its error is the
  // standard message of its procedure (the item's name with "_Click").
  void ExecMenuCommand(const std::string& commandName);
  // The menu item's command as a step of the command running now (a copy before a conversion).
  void Perform(const std::string& commandName);
  bool CommandAvailable(const std::string& commandName) const { return commands_.count(commandName) > 0; }
  const MainWindowServices& Services() const { return services_; }
  // The toolbar button's key, routed as its toolbar's table says.
  void ToolbarButtonClick(const std::string& toolbar, const std::string& key);
  void mnuToolIntOptLoadsCSV_Click();

  // The project window's undo replay marks its restored comment rows through these.
  void CommentWholeLine(bool AddToUndo);
  // Rows of the 3-D model program at the end of the active window's DISCRETE APPURTENANCES.
  void PasteDiscreteAppRows(const std::string& text);
  // The grid edit commands, when the clipboard and the table-command host are there.
  GridEditCommands* GridEdit() { return gridEdit_.get(); }

  // The workspace commands over the project manager, with the window's present values.
  WorkspaceCommands Workspaces();
  // frmMain.OpenCurWorkspace: the project manager for the current workspace.
  void OpenCurWorkspace() { Workspaces().OpenCurWorkspace(); }

  void ToggleToolbar();
  void ToggleStatusBar();
  void ToggleHelpPanel();
  void TogglePopUpDlgs();

  // Asked by the window when the user closes it from its frame or chooses Exit.
  std::function<void()> CloseRequested;

  const std::string AppTitle, ProgramDir;
  std::string UserAppDir;
  Edition edition;
  ShapeArrays Shapes;
  std::string CurWorkSpace;
  bool TblCatalogsPending = true;
  bool HelpPanelOn = false;
  EnvSettings env;
  OpenPrjWindows open;
  MenuState menus = MenuState::Initial();
  // The per-user settings (the project manager's layout).
  Registry registry{Registry::UserConfigFolder("torvaleer")};
  // The project manager's export, import, e-mail and load-as-another-kind procedures.
  ProjectManagerServices ManagerServices;
  bool isAddDatoAntDB = false, isAddDatoAntMntDB = false;

private:
  void BuildCommands();
  // Inverts the item's check mark; its new state.
  bool FlipCheck(const std::string& itemName);
  // Runs the edit command on the active project window and its table-command host, if any.
  void OnActiveTable(const std::function<void(frmPelmora&, TableCommandHost&)>& command);
  void Report(const std::string& procedure, const std::exception& e);
  // Runs a command through the one gate of the program's commands.
  void dispatch(const std::string& procedure, const std::function<void()>& command);

  MainWindowHost& host_;
  Prompter& prompter_;
  MainWindowServices services_;
  std::map<std::string, std::function<void()>> commands_;
  std::unique_ptr<GridEditCommands> gridEdit_;
  std::string endWord_;
  bool isFirstActivateDone_ = false;
  bool isNewVersionCheckPending_ = false;
  bool loaded_ = false;
};

// The status bar's word for a command refused while another runs.
inline constexpr const char* kCommandRunningText = "Please wait: another command is still running.";

// The control names of the menu bar's commands, as the dispatcher knows them.
const std::vector<std::string>& MenuCommandNames();
