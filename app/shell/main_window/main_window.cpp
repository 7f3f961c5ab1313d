/*
 * Runs the program's main window: it turns menu and toolbar names into actions and takes the
 * window through load, activation and close. BuildCommands fills one map from the services and the
 * window's own functions; ExecMenuCommand and ToolbarButtonClick look a name up and run it through
 * CommandGate. EnableMenus works out from the same services which items and buttons can be used
 * and hands the result to the host. Load has to come before Activate, because it sets the user
 * folder, edition and settings that the other steps read.
 */
#include "main_window.h"

#include "command_gate.h"
#include "database_folders.h"
#include "file_test.h"
#include "pelmora.h"
#include "toolbar_definition.h"
#include "user_folder_setup.h"

#include <filesystem>
#include <utility>

// EnableMenus walks this list and disables each name that has no command behind it. A new menu
// command has to be added here as well, or its item stays enabled by the general menu rules even
// when nothing can run it.
const std::vector<std::string>& MenuCommandNames() {
  static const std::vector<std::string> kNames = {
      // operations of the active project window
      "mnuFileSave", "mnuFileSaveAs", "mnuFileNewStd", "mnuFileAppOffset", "mnuEditUnDo", "mnuEditReDo",
      "mnuEditDeleteAll", "mnuEditDeleteRow", "mnuEditAppendBlankRow", "mnuEditSortData", "mnuCheckData",
      "mnuToolGuyGeom", "mnuExpTsTower", "mnuInspRepDoc", "mnuInspRepSettings", "mnuOTN",
      "mnuExportPLM", "mnuExportDAT",
      // loading cases and quick replace
      "mnuToolsAddLC", "mnuToolsInsLC", "mnuToolsDelLC", "mnuToolsDelSelLC", "mnuToolCopyLC", "mnuToolsCopyInsLC",
      "mnuToolAutoStandLC", "mnuToolRepLC", "mnuToolApplyTo", "mnuToolRepWindL", "mnuToolRepSuppPrLoads",
      "mnuToolRepSuppPrResults",
      // runs, reports, drawings, guy formula tables
      "mnuRunPelmora", "mnuRunLoadAnalysis", "mnuRunAnalysis", "mnuRunReport", "mnuRunAnReport", "mnuRunOrlistan",
      "mnuRunPemberal", "mnuPopulateAdd", "mnuPopulateReplace",
      // project handling
      "mnuFileNew", "mnuFileOpen", "mnuSwitchWorkspace", "mnuWindowCloseAll", "mnuPrjChangeSet",
      "mnuChangeTowerType", "mnuFilePrint", "mnuFileSend", "mnuHelpRepError",
      // grid editing and split views
      "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditSelectRow", "mnuEditInsertBlankRow",
      "mnuEditCopyInsertRow", "mnuEditCopyAppendRow", "mnuEditSpeedLine", "mnuEditeCommentRow",
      "mnuEditeUnCommentRow", "mnuSplitViewNone", "mnuSplitViewHor", "mnuSplitViewVer",
      // views, help, database folders
      "mnuViewToolBar", "mnuViewStatusBar", "mnuViewHelpDlgs", "mnuViewTableList", "mnuViewPopUpDlg",
      "mnuUpdCheck", "mnuHelpHelp", "mnuHelpOnWeb", "mnuDBLocAntenna", "mnuDBLocAntennaMounts",
      "mnuDBLocSteelGrades",
      // modal windows
      "mnuTXLineDB", "mnuGuyDB", "mnuMatDB", "mnuAntennaDB", "mnuAntennaMountsDB", "mnuUnitConv", "mnuEditor",
      "mnuHelpAbout",
      // the dispatcher's own
      "mnuWindowClose", "mnuFileExit", "mnuWinCalc"};
  return kNames;
}

namespace {

// The toolbar buttons that run an operation of the active project window, by the menu command
// that runs the same one; no toolbar named: the key of all three toolbars.
struct ToolbarRoute {
  const char* toolbar;
  const char* key;
  const char* command;
};
// The first match from the top wins, so a row without a toolbar must not stand above a special row
// for the same key. The same key can mean different work: "inspecresul" runs mnuInspRepDoc on
// cMainToolbar but CalcInspectionOutResults on cBrvrecToolbar.
constexpr ToolbarRoute kToolbarRoutes[] = {
    {nullptr, "save", "mnuFileSave"},
    {nullptr, "check", "mnuCheckData"},
    {"cMainToolbar", "undo", "mnuEditUnDo"},
    {"cMainToolbar", "redo", "mnuEditReDo"},
    {"cBrvrecToolbar", "undo", "mnuEditUnDo"},
    {"cBrvrecToolbar", "redo", "mnuEditReDo"},
    {"cMainToolbar", "loads", "mnuRunPelmora"},
    {"cMainToolbar", "analyze1", "mnuRunLoadAnalysis"},
    {"cMainToolbar", "analyze", "mnuRunAnalysis"},
    {nullptr, "print", "mnuFilePrint"},
    {nullptr, "prop", "mnuPrjChangeSet"},
    {nullptr, "reportl", "mnuRunReport"},
    {nullptr, "orlistan", "mnuRunOrlistan"},
    {"cMainToolbar", "pemberal", "mnuRunPemberal"},
    {"cMainToolbar", "reporta", "mnuRunAnReport"},
    {"cMainToolbar", "calcresist", "CalculateResistances"},
    {"cMainToolbar", "3ddraw", "Show3DGraphics"},
    {"cBrvrecToolbar", "3ddraw", "Show3DGraphics"},
    {"cBrvrecToolbar", "inspecresul", "CalcInspectionOutResults"},
    {"cMainToolbar", "inspecresul", "mnuInspRepDoc"},
    {"cMainToolbar", "insreport", "mnuInspRepDoc"},
    {"cBrvrecToolbar", "insreport", "mnuInspRepDoc"},
    {nullptr, "pulseresul", "GeneratePulseResults"},
    {"cMainToolbar", "reportword", "GenerateTORVALEERWordReport"},
    {"cQuarventToolBar", "analyze", "mnuRunAnalysis"},
    {"cQuarventToolBar", "analyzeloop", "QuarventAnalyze"},
    {"cQuarventToolBar", "reporta", "mnuRunAnReport"},
    {"cQuarventToolBar", "3ddraw", "frmQuarventDraw"},
    {"cBrvrecToolbar", "converter", "mnuUnitConv"},
};

// The items of the grid pop-up menu that run the command of an Edit menu item.
constexpr std::pair<const char*, const char*> kGridMenuTwins[] = {
    {"mnuGridEditCut", "mnuEditCut"},
    {"mnuGridEditCopy", "mnuEditCopy"},
    {"mnuGridEditPaste", "mnuEditPaste"},
    {"mnuGridEditDeleteAll", "mnuEditDeleteAll"},
    {"mnuGridEditSelectRow", "mnuEditSelectRow"},
    {"mnuGridEditDeleteRow", "mnuEditDeleteRow"},
    {"mnuGridEditInsertBlankRow", "mnuEditInsertBlankRow"},
    {"mnuGridEditAppendBlankRow", "mnuEditAppendBlankRow"},
    {"mnuGridEditCopyInsertRow", "mnuEditCopyInsertRow"},
    {"mnuGridEditCopyAppendRow", "mnuEditCopyAppendRow"},
    {"mnuGridSort", "mnuEditSortData"},
    {"mnuGridEditeCommentRow", "mnuEditeCommentRow"},
    {"mnuGridEditeUnCommentRow", "mnuEditeUnCommentRow"},
};

const char* ToolbarCommand(const std::string& toolbar, const std::string& key) {
  for (const auto& route : kToolbarRoutes)
    if (key == route.key && (!route.toolbar || toolbar == route.toolbar)) return route.command;
  // Null also for keys such as "new", "open" and "wincalc", which have no row in the table; the
  // callers treat those by themselves.
  return nullptr;
}

}  // namespace

frmMain::frmMain(std::string appTitle, std::string programDir, MainWindowHost& host, Prompter& prompter,
                 MainWindowServices services)
    : AppTitle(std::move(appTitle)), ProgramDir(std::move(programDir)), host_(host), prompter_(prompter),
      services_(std::move(services)) {
  // The map is complete before the reporter and the refusal teller are set. Both of them capture
  // this, which is why the destructor has to take them out again.
  BuildCommands();
  CommandGate::SetReporter([this](std::string_view form, std::string_view procedure, const std::exception& e) {
    prompter_.tell(ProcedureErrorText(std::string(procedure), e, form));
  });
  CommandGate::SetRefusalTeller([this] { host_.SetStatusText(kCommandRunningText); });
}

frmMain::~frmMain() {
  // Activate hands this to CommandGate as the owner of its waiting work, and the two callbacks
  // hold the same pointer. All three are withdrawn here, or the gate could call into a destroyed
  // window.
  CommandGate::Forget(this);
  CommandGate::SetReporter(nullptr);
  CommandGate::SetRefusalTeller(nullptr);
}

// The command map holds copies of the service functions and leaves out entries whose service is
// missing, so new services take effect only through a rebuild. The menus are not refreshed here;
// that takes a call of EnableMenus.
void frmMain::SetServices(MainWindowServices services) {
  services_ = std::move(services);
  BuildCommands();
}

void frmMain::BuildCommands() {
  // The edit commands hold a reference to the object in gridEdit_, so they are dropped before it
  // is destroyed.
  commands_.clear();
  gridEdit_.reset();
  // Without a clipboard or without TableCommands there is no gridEdit_ and none of the edit
  // commands below. Other methods rely on this: a gridEdit_ that exists proves that TableCommands
  // can be called.
  if (services_.clipboard && services_.TableCommands) {
    gridEdit_ = std::make_unique<GridEditCommands>(*services_.clipboard, services_.CalcFormulaRow);
    using Command = std::function<void(frmPelmora&, TableCommandHost&)>;
    // Refers to the object on the heap, not to the pointer member, so the lambdas stay valid until
    // gridEdit_ is reset.
    GridEditCommands& g = *gridEdit_;
    const std::vector<std::pair<const char*, Command>> edits{
        {"mnuEditCut", [&g](frmPelmora& w, TableCommandHost&) { g.ActiveFormEditCut(w); }},
        {"mnuEditCopy", [&g](frmPelmora& w, TableCommandHost&) { g.ActiveFormEditCopy(w); }},
        {"mnuEditPaste", [&g](frmPelmora& w, TableCommandHost& h) { g.ActiveFormEditPaste(w, h); }},
        {"mnuEditSelectRow", [&g](frmPelmora& w, TableCommandHost&) { g.ActiveFormEditSelectRow(w); }},
        {"mnuEditSpeedLine", [&g](frmPelmora& w, TableCommandHost& h) { g.ActiveFormEditSpeedRow(w, h); }},
        {"mnuEditInsertBlankRow", [&g](frmPelmora& w, TableCommandHost& h) { g.ActiveFormEditInsertRow(w, h); }},
        {"mnuEditCopyInsertRow", [&g](frmPelmora& w, TableCommandHost& h) { g.ActiveFormEditRepeatRow(w, h); }},
        {"mnuEditCopyAppendRow", [&g](frmPelmora& w, TableCommandHost& h) { g.ActiveFormEditAppendRow(w, h); }},
        {"mnuEditeCommentRow", [&g](frmPelmora& w, TableCommandHost& h) { g.CommentWholeLine(w, h, true); }},
        {"mnuEditeUnCommentRow", [&g](frmPelmora& w, TableCommandHost& h) { g.UnCommentWholeLine(w, h, true); }},
    };
    // The init-capture copies the function, since the edits list is gone when BuildCommands
    // returns.
    for (const auto& [menu, command] : edits) commands_[menu] = [this, command = command] { OnActiveTable(command); };
  }
  // From here on a later assignment replaces an earlier one of the same name. A service command
  // overrides a grid edit command, a project command overrides both, and the window's own entries
  // further down, such as mnuFileExit, override all three.
  for (const auto& [name, command] : services_.Commands) commands_[name] = command;
  for (const auto& [name, command] : services_.ProjectCommands)
    commands_[name] = [this, command = command] {
      // The active window is looked up when the command runs, not when the map is built; with no
      // project open the command does nothing.
      if (auto* win = host_.ActiveProject()) command(*win);
    };
  // Has to follow the loops above, because each pop-up item gets a copy of the entry its Edit item
  // has at this moment. If mnuEditCut has no entry, mnuGridEditCut gets none either.
  for (const auto& [popup, menu] : kGridMenuTwins)
    if (const auto it = commands_.find(menu); it != commands_.end()) commands_[popup] = it->second;
  commands_["mnuFileExit"] = [this] {
    // Tested at the click, so CloseRequested may be set or changed after the map is built.
    if (CloseRequested) CloseRequested();
  };
  commands_["mnuWindowClose"] = [this] {
    if (auto* win = host_.ActiveProject()) host_.UnloadProjectWindow(*win);
  };
  for (const auto& [menu, pane] : {std::pair{"mnuSplitViewNone", SplitPane::None},
                                   std::pair{"mnuSplitViewHor", SplitPane::Horizontal},
                                   std::pair{"mnuSplitViewVer", SplitPane::Vertical}})
    commands_[menu] = [this, pane = pane] {
      if (frmPelmora* win = host_.ActiveProject()) host_.ShowSplitPane(*win, pane);
    };
  // Workspaces() is called anew for each click, so the command sees the edition and user folder
  // that Load has set in the meantime; the map itself is first built in the constructor, before
  // Load.
  commands_["mnuFileOpen"] = [this] { Workspaces().ShowProjectManager(CurWorkSpace); };
  commands_["mnuSwitchWorkspace"] = [this] { Workspaces().ShowWorkspaceManager(); };
  commands_["mnuWindowCloseAll"] = [this] { Workspaces().CloseAllPrjWindows(); };
  if (services_.OpenPrj) commands_["mnuFileNew"] = [this] { Workspaces().NewProject(); };
  commands_["mnuViewToolBar"] = [this] { ToggleToolbar(); };
  commands_["mnuViewStatusBar"] = [this] { ToggleStatusBar(); };
  commands_["mnuViewHelpDlgs"] = [this] { ToggleHelpPanel(); };
  commands_["mnuViewPopUpDlg"] = [this] { TogglePopUpDlgs(); };
  commands_["mnuHelpAbout"] = [this] { host_.ShowAbout(); };
  // With no entry the command cannot run; EnableMenus hides the item in the case of an empty
  // Calculator.
  if (!services_.Calculator.empty() && services_.StartProgram)
    commands_["mnuWinCalc"] = [this] { services_.StartProgram(services_.Calculator); };
  if (services_.CheckForUpdates) commands_["mnuUpdCheck"] = services_.CheckForUpdates;
  if (services_.OpenHelpDocument) commands_["mnuHelpHelp"] = services_.OpenHelpDocument;
  if (services_.OpenWebSite) commands_["mnuHelpOnWeb"] = services_.OpenWebSite;
  if (services_.GetAntennasDBLocation)
    commands_["mnuDBLocAntenna"] = [this] { services_.GetAntennasDBLocation(env.UserAntennaDBDir); };
  commands_["mnuDBLocSteelGrades"] = [this] { ChooseRisaSteelGradeFile(prompter_, registry, AppTitle); };
  if (services_.GetAntennaMountsDBLocation)
    commands_["mnuDBLocAntennaMounts"] = [this] { services_.GetAntennaMountsDBLocation(env.UserAntMountDBDir); };
}

// Puts together a command object for one use from the window's present state. Its callbacks
// capture this, so it must not outlive the window.
WorkspaceCommands frmMain::Workspaces() {
  WorkspaceCommandsHost host;
  host.ShowModal = [this](dlgProjectManager& dlg) { host_.ShowProjectManager(dlg); };
  host.ActiveProject = [this] { return host_.ActiveProject(); };
  host.UnloadProjectWindow = [this](frmPelmora& win) { return host_.UnloadProjectWindow(win); };
  host.ActivateProjectWindow = [this](frmPelmora& win) { host_.ActivateProjectWindow(win); };
  host.OpenPrj = services_.OpenPrj;
  WorkspaceCommands commands({{AppTitle, edition.EditionMode, edition.EditionDir, UserAppDir, ProgramDir}, prompter_,
                              registry, services_.clipboard, open, CurWorkSpace},
                             std::move(host));
  // Set after construction because it is not among the constructor's arguments; the caller's
  // command runs only after this.
  commands.ManagerServices = ManagerServices;
  return commands;
}

void frmMain::Report(const std::string& procedure, const std::exception& e) {
  prompter_.tell(ProcedureErrorText(procedure, e));
}

// Runs a command on the table of the active project, and does nothing when no project is active or
// it has no table commands. TableCommands itself is not tested, so callers must make sure it is
// set; those here do so by going through gridEdit_.
void frmMain::OnActiveTable(const std::function<void(frmPelmora&, TableCommandHost&)>& command) {
  frmPelmora* win = host_.ActiveProject();
  if (!win) return;
  if (TableCommandHost* tables = services_.TableCommands(*win)) command(*win, *tables);
}

void frmMain::CommentWholeLine(bool AddToUndo) {
  if (gridEdit_)
    OnActiveTable([this, AddToUndo](frmPelmora& w, TableCommandHost& h) { gridEdit_->CommentWholeLine(w, h, AddToUndo); });
}

void frmMain::PasteDiscreteAppRows(const std::string& text) {
  // Unlike OnActiveTable this goes on without a window or a table: both pointers may be null and
  // are passed on as they are. Only a missing gridEdit_ leads to the message below.
  frmPelmora* win = host_.ActiveProject();
  TableCommandHost* tables = win && services_.TableCommands ? services_.TableCommands(*win) : nullptr;
  if (gridEdit_)
    gridEdit_->PasteDiscreteAppRows(prompter_, win, tables, text, AppTitle);
  else
    prompter_.tell("TORVALEER can't receive data from the 3DModel program", AppTitle);
}

// Sets the window up in a fixed order: user folder, edition, check for another instance, settings,
// then menus and help panel. An exception on the way is reported and the result is still Ready, so
// Ready does not prove that every step ran. Files missing from the user folder only bring a
// warning that names the first of them.
frmMain::LoadResult frmMain::Load(const std::optional<std::string>& userAppDir, bool ownFolder) {
  // A folder passed by the caller wins; ReadUserAppDir is asked only without one.
  const auto dir = userAppDir ? userAppDir : ReadUserAppDir(ProgramDir);
  if (!dir) {
    prompter_.tell(kMissingUserAppDir, {}, PromptIcon::Critical);
    return LoadResult::Closed;
  }
  try {
    UserAppDir = *dir;
    // A new user folder gets the databases and help the program ships; what is there is kept.
    if (const auto failed = UserFolderSetup::Install(platform::ToPath(ProgramDir), platform::ToPath(UserAppDir), !(userAppDir && ownFolder));
        !failed.empty())
      prompter_.tell("The user folder could not be prepared: the program's databases or help are missing in\r" +
                         failed.front(),
                     {}, PromptIcon::Exclamation);
    // Needs UserAppDir from above; the paths derived from the edition, such as EditionDir, are
    // used by the settings and the workspace commands.
    edition = EditionFromTitle(AppTitle, UserAppDir);
    isNewVersionCheckPending_ = true;
    Shapes = BuildShapeArrays();
    host_.SetCaption(AppTitle);
    // Stands before loaded_ is set and before the settings are read, so an instance that ends here
    // has loaded_ still false and its Unload writes no settings. First and Unguarded go on with
    // the load, the latter after a warning; HandedOver and Unreachable leave it with a word for
    // the end of the program.
    if (services_.ActivatePrevInstance) {
      using Kind = platform::InstanceClaim::Kind;
      const platform::InstanceClaim claim = services_.ActivatePrevInstance(UserAppDir);
      switch (claim.kind) {
        case Kind::First: break;
        case Kind::HandedOver:
          endWord_ = HandedOverWord(AppTitle);
          return LoadResult::OtherInstance;
        case Kind::Unreachable:
          prompter_.tell(UnreachableInstanceText(AppTitle, claim), {}, PromptIcon::Critical);
          endWord_ = UnreachableInstanceWord(AppTitle, claim);
          return LoadResult::OtherInstanceUnreachable;
        case Kind::Unguarded:
          prompter_.tell(UnguardedInstanceText(AppTitle, claim), {}, PromptIcon::Exclamation);
          break;
      }
    }
    CurWorkSpace.clear();
    isFirstActivateDone_ = false;
    TblCatalogsPending = true;
    // A starting value, set before LoadEnvFile gets env to fill; after that call it would
    // overwrite what was loaded.
    env.ShowPopUpDlgs = true;
    open = OpenPrjWindows{};
    loaded_ = true;
    LoadEnvFile(env, edition.EditionDir, UserAppDir, edition.EditionMode, prompter_);
    // The check mark is derived from the flag: 0 clears it, any other value sets it.
    // mnuToolIntOptLoadsCSV_Click goes the other way and writes 1 or 0.
    menus.Item("mnuToolIntOptLoadsCSV").Checked = env.IntermResCSVFlag != 0;
    EnableMenus();
    if (services_.UpdateDBs) {
      services_.UpdateDBs(1);
      services_.UpdateDBs(2);
    }
    // Without the service, or when it returns false, the panel stays hidden.
    HelpPanelOn = services_.StartHelpPanel && services_.StartHelpPanel();
    host_.SetHelpPanelVisible(HelpPanelOn);
    // Run a second time because HelpPanelOn, one of the inputs of the menu rules, is known only
    // now.
    EnableMenus();
    if (services_.CreateTrayIcon) services_.CreateTrayIcon();
  } catch (const std::exception& e) {
    Report("MDIForm_Load", e);
  }
  return LoadResult::Ready;
}

void frmMain::Activate() {
  // An activation that comes while a command runs (its progress window closing) waits for its end.
  CommandGate::WhenIdle("MDIForm_Activate", [this] {
    // Cleared at every activation, while the two blocks below run once per load.
    isAddDatoAntDB = isAddDatoAntMntDB = false;
    if (!isFirstActivateDone_) {
      // Set before the workspace opens, so a further activation that comes during the opening does
      // not open it again. The version flag below is cleared first for the same reason.
      isFirstActivateDone_ = true;
      host_.OpenCurWorkspace(CurWorkSpace);
    }
    if (isNewVersionCheckPending_) {
      isNewVersionCheckPending_ = false;
      if (services_.ShowNewVersionNotice) services_.ShowNewVersionNotice(false);
    }
    // Follows the check mark of mnuViewToolBar, so a toolbar the user switched off stays off after
    // the window is activated again.
    host_.SetBandVisible(EditionToolbar(edition.EditionMode).BandKey, menus.Item("mnuViewToolBar").Checked);
  }, this);
}

bool frmMain::QueryClose() {
  // A copy: each window leaves the list as it unloads.
  const auto windows = open.OpenPrjForms;
  for (auto* win : windows)
    if (!host_.UnloadProjectWindow(*win)) return false;
  return true;
}

void frmMain::Unload() {
  // Only a loaded window writes the settings: a second instance that ended itself writes nothing.
  if (!loaded_) return;
  try {
    SaveEnvFile(env, edition.EditionDir, edition.EditionMode);
  } catch (const std::exception& e) {
    // The shut-down goes on, but the user learns that the settings of the session are lost.
    prompter_.tell(SettingsNotSavedText(e), {}, PromptIcon::Critical);
  }
}

// Works in two stages: the general rules set the state of the items, then the passes below take
// away what has no command. These passes only disable or hide, so they cannot undo a decision of
// the rules.
void frmMain::EnableMenus(const std::string& tableName) {
  MenuInputs in;
  in.PrjIsOpen = open.PrjIsOpen;
  // With no project open, or none active, in.Active keeps its default value, and the rules work
  // from that.
  if (in.PrjIsOpen)
    if (auto* win = host_.ActiveProject()) in.Active = ReadActiveProject(*win);
  in.tableName = tableName;
  in.HelpPanelOn = HelpPanelOn;
  in.ShowPopUpDlgs = env.ShowPopUpDlgs;
  in.AppTitle = AppTitle;
  ::EnableMenus(menus, in);
  // A command whose target is not in this program is disabled, never a silent no-op.
  for (const auto& name : MenuCommandNames())
    if (!CommandAvailable(name)) menus.Enable(name, false);
  if (services_.Calculator.empty()) menus.Hide("mnuWinCalc");
  // A button keeps its state only if its click can reach something. "save" leads to mnuFileSave,
  // which has to be in ProjectCommands or Commands, the two maps ToolbarButtonClick uses for
  // routed keys. For a key without a row command is null and only the three special cases count.
  for (auto& [bar, buttons] : menus.Buttons)
    for (auto& [key, state] : buttons) {
      const char* command = ToolbarCommand(bar, key);
      const bool built = (key == "wincalc" && !services_.Calculator.empty()) ||
                         (key == "new" && CommandAvailable("mnuFileNew")) ||
                         (key == "open" && CommandAvailable("mnuFileOpen")) ||
                         (command && (services_.ProjectCommands.count(command) > 0 ||
                                      services_.Commands.count(command) > 0));
      if (!built) state.Enabled = false;
    }
  // The changes so far are in menus only; this call passes them to the window, after all passes
  // are done.
  host_.ApplyMenuState(menus);
}

// The way in for menu clicks. An unknown name is ignored; a known one runs through the gate under
// its handler name, "mnuFileOpen" as "mnuFileOpen_Click".
void frmMain::ExecMenuCommand(const std::string& commandName) {
  auto it = commands_.find(commandName);
  if (it == commands_.end()) return;
  dispatch(commandName + "_Click", it->second);
}

// Calls the command directly and not through CommandGate, so an exception from it goes to the
// caller.
void frmMain::Perform(const std::string& commandName) {
  if (auto it = commands_.find(commandName); it != commands_.end()) it->second();
}

void frmMain::dispatch(const std::string& procedure, const std::function<void()>& command) {
  CommandGate::Run(procedure, command);
}

void frmMain::ToolbarButtonClick(const std::string& toolbar, const std::string& key) {
  // The buttons whose targets are not in this program are disabled.
  if (toolbar == "cBrvrecToolbar" && key == "wincalc") return ExecMenuCommand("mnuWinCalc");
  // "new" and "open" have no row in the route table, so they are sent to their menu commands
  // before the lookup.
  if (key == "new") return ExecMenuCommand("mnuFileNew");
  if (key == "open") return ExecMenuCommand("mnuFileOpen");
  const char* command = ToolbarCommand(toolbar, key);
  // A command of the program itself needs no project window.
  if (command && services_.Commands.count(command) > 0) return ExecMenuCommand(command);
  // A null command also gives end(), so the one test below covers both an unknown key and a
  // command that no service supplies.
  const auto it = command ? services_.ProjectCommands.find(command) : services_.ProjectCommands.end();
  if (it == services_.ProjectCommands.end()) return;
  // On cMainToolbar "3ddraw" becomes Show3DGraphics and runs as "Show3DGraphics_Click". run refers
  // to the entry in services_, so that map must stay unchanged until the command has finished.
  dispatch(std::string(command) + "_Click", [this, &run = it->second] {
    if (frmPelmora* win = host_.ActiveProject()) run(*win);
  });
}

void frmMain::mnuToolIntOptLoadsCSV_Click() {
  dispatch("mnuToolIntOptLoadsCSV_Click", [this] {
    auto& item = menus.Item("mnuToolIntOptLoadsCSV");
    // The check mark is flipped first and the flag follows it. The menu is updated before the file
    // is written, so the window shows the new state even if saving throws.
    item.Checked = !item.Checked;
    env.IntermResCSVFlag = item.Checked ? 1 : 0;
    host_.ApplyMenuState(menus);
    // This option is saved at once; the view toggles below leave saving to Unload.
    SaveEnvFile(env, edition.EditionDir, edition.EditionMode);
  });
}

// Flips the mark in menus and returns the new state. The window does not show it until the caller
// calls ApplyMenuState.
bool frmMain::FlipCheck(const std::string& itemName) {
  auto& item = menus.Item(itemName);
  item.Checked = !item.Checked;
  return item.Checked;
}

void frmMain::ToggleToolbar() {
  // Uses the same band key and check mark as Activate, so the next activation confirms the choice.
  host_.SetBandVisible(EditionToolbar(edition.EditionMode).BandKey, FlipCheck("mnuViewToolBar"));
  host_.ApplyMenuState(menus);
}

void frmMain::ToggleStatusBar() {
  host_.SetStatusBarVisible(FlipCheck("mnuViewStatusBar"));
  host_.ApplyMenuState(menus);
}

void frmMain::ToggleHelpPanel() {
  const bool on = FlipCheck("mnuViewHelpDlgs");
  // Also switches the pop-up pickers: ShowPopUpDlgs is the same flag TogglePopUpDlgs sets, so the
  // item used last decides. Switching off closes pickers that are open, while switching on only
  // permits them again.
  env.ShowPopUpDlgs = on;
  if (!on) host_.ClosePopUpPickers();
  host_.SetHelpPanelVisible(on);
  host_.ApplyMenuState(menus);
}

void frmMain::TogglePopUpDlgs() {
  // Changes the pickers alone; the help panel stays as it is.
  env.ShowPopUpDlgs = FlipCheck("mnuViewPopUpDlg");
  if (!env.ShowPopUpDlgs) host_.ClosePopUpPickers();
  host_.ApplyMenuState(menus);
}
