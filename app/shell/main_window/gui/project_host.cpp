#include "project_host.h"
#include "file_test.h"
#include "project_host_window.h"

#include "cable_network_run.h"
#include "check_table.h"
#include "command_gate.h"
#include "command_gate_filter.h"
#include "graphics_editor_view.h"
#include "load_bca_file.h"
#include "load_inspection_tables.h"
#include "project_mail.h"
#include "program_grid_host.h"
#include "quarvent_analysis.h"
#include "quarvent_draw.h"
#include "quarvent_draw_view.h"
#include "resis_progress_view.h"
#include "resistance_messages.h"
#include "file_system.h"
#include "grid_edit_commands.h"
#include "load_plm_file.h"
#include "loads_run.h"
#include "guyed_pre_run.h"
#include "guy_tables.h"
#include "report_tree_flags.h"
#include "report_views.h"
#include "results_tree_events.h"
#include "help_topics.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "program_check_services.h"
#include "project_names.h"
#include "project_open_call.h"
#include "qt_text.h"
#include "repeat_views.h"
#include "report_document.h"
#include "row_commands.h"
#include "sort_table_view.h"
#include "standard_dialog.h"
#include "standard_names.h"
#include "table_flags.h"
#include "table_undo.h"
#include "tree_width_setting.h"
#include "twips_per_pixel.h"
#include "two_part_titles.h"
#include "wait_dialog_view.h"
#include "window_services.h"
#include "vb_rules.h"
#include "workbook_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

// What one project window asks of the program around it.
class ProjectHost::WindowSite : public ProjectWindowHost {
public:
  WindowSite(ProjectHost& program, Window& window) : program_(program), w_(window) {}

  // ---- table commands ----
  void SetMenuItemEnabled(std::string_view item, bool enabled) override {
    setItem(item, &MenuItemState::Enabled, enabled);
  }
  void SetMenuItemVisible(std::string_view item, bool visible) override {
    setItem(item, &MenuItemState::Visible, visible);
  }
  void SetToolbarButtonEnabled(std::string_view toolbar, std::string_view key, bool enabled) override {
    program_.main_.menus.EnableButton(std::string(toolbar), std::string(key), enabled);
    program_.view_.ApplyMenuState(program_.main_.menus);
  }
  // At the pointer, and not returning before the menu closes: the caller then takes the requests
  // its items raised.
  void ShowGridPopup() override {
    if (QAction* a = program_.view_.action(QStringLiteral("mnuGrid")))
      if (QMenu* m = a->menu()) m->exec(QCursor::pos());
  }
  void EnableMenus() override { program_.main_.EnableMenus(); }
  void CommentWholeLine(bool takeUndo) override { program_.main_.CommentWholeLine(takeUndo); }
  dlgWait& Wait() override { return program_.Wait(); }
  void Beep() override { QApplication::beep(); }
  std::string UserAppDir() const override { return program_.main_.UserAppDir; }
  void BookEndEdit(Workbook& grid, std::string& editText, bool& cancel) override;
  void CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries) override {
    w_.grids->CheckPastedEntries(grid, entries);
  }
  void SynchronizeWork() override { ::SynchronizeWork(*w_.win()); }
  std::string TblViewTag(std::int16_t index) const override {
    return index >= 1 && index <= 3 ? w_.win()->btnSelTblView[static_cast<std::size_t>(index - 1)].Tag : "0";
  }
  // The report views read their trees anew: the window shows the tree as read.
  void SelectTblView(std::int16_t index) override {
    w_.win()->btnSelTblView_Click(index);
    if (frmPelmoraView* v = w_.view()) {
      v->ShowReportTree();
      v->Refresh();
    }
  }
  bool CheckAllTbls(bool writeToFile, bool showMessages, bool tableCheck, bool calcCheck) override {
    return program_.CheckAllTbls(*w_.win(), writeToFile, showMessages, tableCheck, calcCheck);
  }
  void CheckTbl(std::int16_t loadCase, std::string_view title) override;

  // ---- main window ----
  void ShowHorSplitWindow() override { program_.ShowSplitPane(*w_.win(), SplitPane::Horizontal); }
  void ShowNoSpliterWindow() override { program_.ShowSplitPane(*w_.win(), SplitPane::None); }
  void SetMenuItemChecked(std::string_view item, bool checked) override {
    setItem(item, &MenuItemState::Checked, checked);
  }
  void PopupMenu(std::string_view menu) override {
    if (QAction* a = program_.view_.action(QString::fromUtf8(menu.data(), static_cast<int>(menu.size()))))
      if (QMenu* m = a->menu()) m->popup(QCursor::pos());
  }
  void ShowHelpTopic(std::int16_t helpId) override {
    if (program_.showHelpTopic_) program_.showHelpTopic_(helpId);
  }

  // ---- grid editing ----
  void bkLCTbls_SelChange() override { w_.grids->SelChange(w_.win()->bkLCTbls); }
  void bkLCSplit_SelChange() override { w_.grids->SelChange(w_.win()->bkLCSplit); }
  void ShowCellPosition(Workbook& grid) override { w_.grids->ShowCellPosition(grid); }
  void ShowCellValidationText(Workbook& grid) override {
    if (frmPelmoraView* v = w_.view())
      if (WorkbookView* g = v->Grid(grid)) {
        const CellValidation* note = grid.ValidationRC(grid.Row(), grid.Col());
        g->setToolTip(note ? ToQString(note->Text) : QString());
      }
  }
  void cmbExpValue_Show(Workbook& grid) override { showSide(&::cmbExpValue_Show, grid); }
  void cmbExpType_Show(Workbook& grid) override { showSide(&::cmbExpType_Show, grid); }
  void cmbOMFormat_Show(Workbook& grid) override { showSide(&::cmbOMFormat_Show, grid); }
  void ShowFaceWidthPanel(Workbook& grid) override { showSide(&::frmFWMeasure_Show, grid); }
  void cmdApply_Show(Workbook& grid) override { showSide(&::cmdApply_Show, grid); }
  void ShowGustFactorPanel(Workbook& grid) override { showSide(&::ShowGustFactorPanel, grid); }
  void showSide(SideControlShow show, Workbook& grid) {
    if (frmPelmoraView* v = w_.view()) v->ShowSideControl(show, grid);
  }

  // ---- the window's controls ----
  void SetControlVisible(std::string_view control, bool visible) override {
    if (frmPelmoraView* v = w_.view()) v->SetControlVisible(control, visible);
  }
  void SetFocus(Workbook& grid) override {
    if (frmPelmoraView* v = w_.view()) v->SetFocus(grid);
  }
  TwipsRect picSplitRect() override {
    frmPelmoraView* v = w_.view();
    return v ? v->picSplitRect() : TwipsRect{};
  }

  // ---- workbook core ----
  void SetUpNodeFlag(std::int32_t nodeIndex) override { ::SetUpNodeFlag(*w_.win(), *this, nodeIndex); }
  void SetUpFlagsForWindLoad() override { ::SetUpFlagsForWindLoad(*w_.win(), *this); }

  // ---- report views ----
  bool RunLoadsCalculation() override {
    return program_.runFor(*w_.win(), [](frmPelmora& win, RunContext& c) { return General::RunLoadsCalculation(win, c, false); });
  }
  bool RunAnalysis() override {
    return program_.runFor(*w_.win(), [](frmPelmora& win, RunContext& c) { return General::RunAnalysis(win, c, false); });
  }
  std::int16_t PelmoraOutTbls() override { return open(ReportOpener::Loads); }
  std::int16_t MastOutTbls() override { return open(ReportOpener::Mast); }
  std::int16_t TorvaleOutTbls(bool isAddToMast) override {
    return open(isAddToMast ? ReportOpener::GuyedAddedToMast : ReportOpener::GuyedMast);
  }
  std::int16_t VandrellOutTbls() override { return open(ReportOpener::Pole); }
  bool GetGuyGeometryRows() override {
    GuyRows rows;
    return ::GetGuyGeometryRows(*w_.win(), rows);
  }
  void SetUpNodeFlagForOutTbls(TreeNode* node) override { ::SetUpNodeFlagForOutTbls(*w_.win(), node); }
  void tvLoadsRep_NodeClick(TreeNode& node) override {
    ::tvLoadsRep_NodeClick(*w_.win(), node, program_.main_.ProgramDir);
  }
  void tvLoadsRep_MouseUp(std::int16_t button) override { ::tvLoadsRep_MouseUp(*w_.win(), button); }
  void tvLoadsRep_NodeCheck(TreeNode& node) override { ::tvLoadsRep_NodeCheck(*w_.win(), node); }
  void SetToolbarButtonVisible(std::string_view key, bool visible, std::string_view caption) override {
    program_.main_.menus.ShowButton("cMainToolbar", std::string(key), visible, std::string(caption));
    program_.view_.ApplyMenuState(program_.main_.menus);
  }
  std::int16_t open(ReportOpener opener) {
    return OpenProjectReport(*w_.win(), opener, program_.prompter_, program_.Wait(),
                             {program_.main_.ProgramDir, program_.main_.UserAppDir});
  }

  bool IsTwoPartFormulaTbl(std::string_view title) override { return FormulaSheet::IsTwoPartFormulaTbl(title); }
  // The "Balance Guy Tensions" box's recomputation.
  void CalcInspectionOutResults(bool isreport) override { program_.CalcInspectionOutResults(*w_.win(), isreport); }
  // The project's own attachments, without report categories.
  std::string ShowPicView(std::string_view projectName, std::string_view workSpacePath, std::string_view allPics) override {
    return RunPicView(&program_.view_, program_.prompter_, platform::ToPath(program_.main_.ProgramDir),
                      {.PicPath = {}, .WorkSpacePath = std::string(workSpacePath), .ProjectName = std::string(projectName),
                       .AllPics = std::string(allPics)});
  }
  void ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop) override {
    w_.grids->ShowSupportBuilding(splitRight, splitTop);
  }
  void UnloadDialog(std::string_view name) override { program_.UnloadDialog(name); }

private:
  // An item a command changes: only it is applied, since a table click changes dozens one by one.
  void setItem(std::string_view name, bool MenuItemState::*flag, bool value) {
    MenuItemState* s = item_(name);
    if (!s) return;
    s->*flag = value;
    program_.view_.ApplyMenuItem(name, *s);
  }
  MenuItemState* item_(std::string_view name) {
    auto& items = program_.main_.menus.Items;
    const auto it = items.find(std::string(name));
    return it == items.end() ? nullptr : &it->second;
  }

  ProjectHost& program_;
  Window& w_;
};

void ProjectHost::WindowSite::BookEndEdit(Workbook& grid, std::string& editText, bool& cancel) {
  w_.grids->EndEdit(grid, editText, cancel);
}

void ProjectHost::WindowSite::CheckTbl(std::int16_t loadCase, std::string_view title) {
  CheckRun run(*w_.win(), *w_.checks);
  ::CheckTbl(run, loadCase, title);
}

ProjectHost::ProjectHost(frmMainView& view, frmMain& main, Prompter& prompter, Registry& registry,
                         save::SaveSteps& steps)
    : view_(view), main_(main), prompter_(prompter), registry_(registry),
      wait_(std::make_unique<dlgWaitView>(&view)), saveEnv_{{}, {}, wait_.get(), &steps},
      writer_(saveEnv_), saving_{writer_, {}, {}}, notesWindow_(&view),
      mail_(std::make_unique<XdgEmailComposer>()) {
  DocumentOpener = [this](const std::string& path) { OpenReportDocument(prompter_, path); };
  saving_.AskNewPrjName = [this](const std::string& name) {
    return prompter_.input("New Project Name", "Save As ", name).value_or(std::string());
  };
  view_.setProjectWindows(this);
  QObject::connect(view_.mdiArea(), &QMdiArea::subWindowActivated, &view_, [this](QMdiSubWindow* sub) {
    CommandGate::Trap("Form_Activate", [this, sub] {
      for (const auto& w : windows_)
        if (w->sub && w->sub == sub) activate(*w);
    }, kPelmoraForm);
  });
}

ProjectHost::~ProjectHost() {
  delete editorView_;         // before the form it shows
  delete networkDrawView_;
  delete resisProgressView_;  // before the messages it shows
  view_.setProjectWindows(nullptr);
  // The views go before the windows they show.
  for (const auto& w : windows_) delete w->sub;
}

void ProjectHost::AddServices(MainWindowServices& services) {
  services.OpenPrj = [this](bool NewPrj, const std::string& path, std::int32_t PrjType) {
    OpenPrj(NewPrj, path, PrjType);
  };
  services.TableCommands = [this](frmPelmora& win) { return TableCommands(win); };
  auto& commands = services.ProjectCommands;
  commands["mnuFileSave"] = [this](frmPelmora& win) { SavePrj(win, 1, "", false); };
  commands["mnuFileSaveAs"] = [this](frmPelmora& win) { SavePrj(win, 2, "", false); };
  commands["mnuEditUnDo"] = [this](frmPelmora& win) { ::UnDo(win, *TableCommands(win)); };
  commands["mnuEditReDo"] = [this](frmPelmora& win) { ::ReDo(win, *TableCommands(win)); };
  commands["mnuEditDeleteAll"] = [this](frmPelmora& win) { DeleteAllMenuClick(win, *TableCommands(win)); };
  commands["mnuEditDeleteRow"] = [this](frmPelmora& win) { DeleteSelectedMenuClick(win, *TableCommands(win)); };
  commands["mnuEditAppendBlankRow"] = [this](frmPelmora& win) { AddNewLineMenuClick(win, *TableCommands(win)); };
  commands["mnuEditSortData"] = [this](frmPelmora& win) { SortMenuClick(win, *TableCommands(win), *this); };
  if (runStandardDialog_)
    commands["mnuFileNewStd"] = [this](frmPelmora& win) {
      prepareSave();
      NewStandardConversion conversion{saving_, main_.open, *this, main_.ProgramDir + "/County.txt"};
      OpenPrjUnderNewStd(win, conversion);
      main_.EnableMenus();
    };
  commands["mnuCheckData"] = [this](frmPelmora& win) {
    if (Window* w = find(win)) {
      DataCheckContext context = checkContext(*w);
      ShowErrors(win, context, *view_.errorStrip(), main_.UserAppDir, true);
      // The check has set the table flags anew: the tree shows them.
      if (frmPelmoraView* v = View(win)) v->Refresh();
    }
  };
  const auto run = [this](std::function<void(frmPelmora&, RunContext&)> body) { return withRun(std::move(body)); };
  commands["mnuRunPelmora"] = run([](frmPelmora& win, RunContext& c) { General::RunLoadsCalculation(win, c, true); });
  commands["mnuRunLoadAnalysis"] = run([](frmPelmora& win, RunContext& c) { General::RunAnalysis(win, c, true); });
  commands["mnuRunAnalysis"] = run([this](frmPelmora& win, RunContext& c) {
    if (main_.edition.EditionMode == 2) General::RunQuarventAnalysis(win, c, true, false);
    else General::RunAnalysis(win, c, false);
  });
  commands["QuarventAnalyze"] = run([](frmPelmora& win, RunContext& c) {
    // Tables that fail the check are not analysed: the check's list says why, and no solver run
    // is reported as the solver's failure.
    TrackFlags flags;
    if (!General::DataValidForRun(win, c, flags)) return;
    modQuarventAnalysis::QuarventAnalyze(
        win, [&c](frmPelmora& w) { return General::RunQuarventAnalysis(w, c, false, true); });
  });
  addLoadCaseCommands(services);
  addPopupCommands(services);
  addRunCommands(services);
  addProjectCommands(services);
  addManagerServices();
  addResistanceCommand(services);
  addInspectionCommands(services);
  addEditorCommand(services);
  addNetworkDrawCommand(services);
}

void ProjectHost::OpenPrj(bool NewPrj, const std::string& path, std::int32_t PrjType) {
  // A project already open in a window is brought forward: two windows over one file would save
  // over each other.
  if (!NewPrj) {
    const std::filesystem::path file = platform::ToPath(path);
    const std::string name = FileNameToPrjName(platform::FromPath(file.filename()));

    for (const auto& w : windows_)
      if (w->sub && VB::UCase(w->window->prjName) == VB::UCase(name) &&
          platform::ToPath(w->window->PrjWorkspace) == file.parent_path()) {
        ShowMaximized(*w->window);
        return;
      }
  }
  // The catalogue is built for the edition the load chose, at the first opening.
  if (!catalogue_)
    catalogue_ = std::make_unique<ProgramCatalogue>(prompter_, platform::ToPath(main_.ProgramDir),
                                                    main_.edition.EditionMode);
  // What the user types while the window is built is for its first table.
  CommandGateFilter::TypeAhead typing;
  const std::size_t before = windows_.size();
  try {
    OpenPrjOfMainWindow(prompter_, *catalogue_, main_.open, *this, main_.edition.EditionMode, main_.CurWorkSpace,
                        NewPrj, path, PrjType);
    if (windows_.size() > before && windows_.back()->sub) typing.KeepFor(windows_.back()->sub);
  } catch (const std::exception& e) {
    prompter_.tell(ProcedureErrorText("OpenPrj", e));
    main_.EnableMenus();
  }
}

ProjectHost::Window* ProjectHost::find(const frmPelmora& win) const {
  for (const auto& w : windows_)
    if (w->window.get() == &win) return w.get();
  return nullptr;
}

frmPelmoraView* ProjectHost::View(const frmPelmora& win) const {
  const Window* w = find(win);
  return w ? w->viewWidget : nullptr;
}

QMdiSubWindow* ProjectHost::SubWindow(const frmPelmora& win) const {
  const Window* w = find(win);
  return w ? w->sub : nullptr;
}

AutoSaveTimer* ProjectHost::AutoSave(const frmPelmora& win) const {
  const Window* w = find(win);
  return w ? w->autosave.get() : nullptr;
}

// ---- ProjectWindowOpener ----

frmPelmora& ProjectHost::CreateProjectWindow() {
  auto w = std::make_unique<Window>();
  w->window = std::make_unique<frmPelmora>(prompter_, *catalogue_);
  frmPelmora& win = *w->window;
  win.prjName = "Loading ...";
  w->site = std::make_unique<WindowSite>(*this, *w);
  w->undoWatch = std::make_unique<TableUndoWatch>(win, *w->site);
  w->checks = std::make_unique<ProgramCheckServices>(
      win, prompter_, DatabaseFolders{main_.UserAppDir, main_.ProgramDir},
      [this] { return AntennaDatabaseFolders{main_.UserAppDir, main_.env.UserAntennaDBDir, main_.env.UserAntMountDBDir}; });
  Window* site = w.get();
  w->grids = std::make_unique<ProgramGridHost>(ProgramGridHost::Parts{
      .win = win,
      .commands = *w->site,
      .checks = *w->checks,
      .owner = &view_,
      .antennaRequest = main_.isAddDatoAntDB,
      .mountRequest = main_.isAddDatoAntMntDB,
      .showPopUps = main_.env.ShowPopUpDlgs,
      .folders = {main_.UserAppDir, main_.ProgramDir},
      .antennaFolders = [this] { return AntennaDatabaseFolders{main_.UserAppDir, main_.env.UserAntennaDBDir, main_.env.UserAntMountDBDir}; },
      .appTitle = main_.AppTitle,
      .shapes = main_.Shapes,
      .showHelpTopic = [site](std::int16_t id) { site->site->ShowHelpTopic(id); },
      .showStatus = [this](std::string_view text) { view_.ShowPanelText(std::string(text)); },
      .showCellNote = [site](Workbook& grid) { site->site->ShowCellValidationText(grid); }});
  win.SetHost(w->site.get());
  w->autosave = std::make_unique<AutoSaveTimer>(win, saving_);
  w->autosave->statusPanel = [this](std::string_view text) { view_.ShowPanelText(std::string(text)); };
  windows_.push_back(std::move(w));
  // The folders are the load's: the timer's backups use them as the saves do.
  prepareSave();
  return win;
}

void ProjectHost::destroy(frmPelmora& win) {
  const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->window.get() == &win; });
  if (it == windows_.end()) return;
  Window* w = it->release();
  windows_.erase(it);
  if (w->timer) w->timer->stop();
  CommandGate::Forget(w->autosave.get());
  if (!w->sub) {
    delete w;
    return;
  }
  // The view is deleted with its frame, after the event that closed it; the window outlives it.
  w->sub->closing = nullptr;
  QObject::connect(w->sub, &QObject::destroyed, [w] { delete w; });
  QMdiArea* area = view_.mdiArea();
  // The next frame comes to the front while the closing one is still maximised, so that the area
  // maximises it in turn; after the removal it would come back at its small restored size.
  if (area->activeSubWindow() == w->sub) area->activatePreviousSubWindow();
  area->removeSubWindow(w->sub);
  w->sub->hide();
  // Owned by the main window until it goes, should the program end before the deletion runs.
  w->sub->setParent(&view_);
  w->sub->deleteLater();
}

void ProjectHost::DiscardProjectWindow(frmPelmora& win) { destroy(win); }

bool ProjectHost::EndOpenEdits() {
  for (const auto& w : windows_)
    if (w->viewWidget && !w->viewWidget->EndOpenEdit()) return false;
  return true;
}

bool ProjectHost::UnloadProjectWindow(frmPelmora& win) {
  if (!find(win)) return true;
  close3DEditor(win);
  prepareSave();
  WindowClosing closing{saving_, main_.open, *this, main_.edition.EditionDir};
  if (!UnloadPrj(win, closing)) return false;
  destroy(win);
  main_.EnableMenus();
  // The help of the closed window's last table goes with it: the panel is back at its start page.
  if (windows_.empty() && showHelpTopic_) showHelpTopic_(modBringHelpPart::kStartTopic);
  return true;
}

void ProjectHost::ShowProjectWindow(frmPelmora& win) {
  Window* w = find(win);
  if (!w) return;
  const int activations = w->activations;
  if (!w->sub) {
    // No frame of its own: the window fills the area and the main window's tab strip is its
    // title, its switch and its close.
    w->sub = new ProjectSubWindow(view_.mdiArea(), Qt::FramelessWindowHint);
    w->sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame's own menu would take Ctrl+W from the main window's Close.
    w->sub->setSystemMenu(nullptr);
    w->viewWidget = new frmPelmoraView(win, *w->site, w->sub);
    w->grids->Wire(*w->viewWidget);
    w->sub->setWidget(w->viewWidget);
    w->sub->closing = [this, &win] { return UnloadProjectWindow(win); };
    view_.mdiArea()->addSubWindow(w->sub);
    w->timer = new QTimer(w->sub);
    w->timer->setInterval(AutoSaveTimer::Interval);
    AutoSaveTimer* autosave = w->autosave.get();
    // A tick that comes while a command runs waits for its end; the window's going drops it.
    QObject::connect(w->timer, &QTimer::timeout, w->sub, [autosave] {
      CommandGate::WhenIdle("tmrAutoSave_Timer", [autosave] { autosave->Tick(); }, autosave);
    });
    w->timer->start();
    w->sub->setWindowTitle(ToQString(win.prjName));
    SetStandardFlag(win);
    // A frame behind the one in front is restored to this size and maximised again when it comes
    // to the front: at the small default size the layout would pull its tree bar in on the way.
    w->sub->resize(view_.mdiArea()->viewport()->size());
    w->sub->showMaximized();
    // The stored width of the table tree, or else the default, once the window has the size that
    // the tree bar is kept inside of (the frame's first, small size has pulled the bar in).
    std::int32_t width = w->viewWidget->DefaultTreeLeft();
    LoadSplitterTVWidth(registry_, prompter_, main_.AppTitle, width);
    w->viewWidget->SetTreeWidth(width);
    // The help of the table the new window shows first (where the opener goes on to click a
    // table of the tree, that table's help follows).
    if (const TreeNode* shown = win.tvTables.SelectedItem(); shown && showHelpTopic_)
      if (const std::int16_t help = LoadHelpForTable(shown->Text, 0, win.prjStandard); help > 0) showHelpTopic_(help);
  }
  w->sub->setWindowTitle(ToQString(win.prjName));
  w->sub->showMaximized();
  view_.mdiArea()->setActiveSubWindow(w->sub);
  // The window shown takes the keyboard: the main window comes forward with it.
  w->sub->activateWindow();
  // Once: the area's activation of the frame has run it when the frame came to the front here.
  if (w->activations == activations) activate(*w);
}

void ProjectHost::activate(Window& w) {
  ++w.activations;
  // A picker writes into the active project window: those of the other windows go.
  for (const auto& other : windows_)
    if (other.get() != &w) other->grids->ClosePickers();
  try {
    if (w.viewWidget) w.viewWidget->SetSize();
    ActivatePrj(*w.window, *w.site);
    std::int16_t shown = 1;
    for (std::int16_t i = 1; i <= 3; ++i)
      if (w.site->TblViewTag(i) == "1") {
        shown = i;
        break;
      }
    w.site->SelectTblView(shown);
    if (w.sub) w.sub->setWindowTitle(ToQString(w.window->prjName));
  } catch (const std::exception& e) {
    prompter_.tell(ProcedureErrorText("Form_Activate", e));
  }
}

bool ProjectHost::runFor(frmPelmora& win, const std::function<bool(frmPelmora&, RunContext&)>& body) {
  Window* w = find(win);
  if (!w) return false;
  DataCheckContext check = checkContext(*w);
  RunContext context{*this, check, *view_.errorStrip(), {main_.ProgramDir, main_.UserAppDir}, prompter_, Wait()};
  const bool done = body(win, context);
  main_.EnableMenus();
  return done;
}

void ProjectHost::BeginBusy() {
  if (busy_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  CommandGateFilter::Pause();
}

void ProjectHost::EndBusy() {
  if (busy_ > 0 && --busy_ == 0) QApplication::restoreOverrideCursor();
  CommandGateFilter::Pause();
}

bool ProjectHost::LoadPLMFile(frmPelmora& win, const std::string& path, std::string& standard, std::string& units) {
  return ::LoadPLMFile(win, *this, path, standard, units);
}

frmPelmora* ProjectHost::RunPrjSetupDialog() {
  frmPelmora* win = nullptr;
  return runSetupDialog(true, win) ? win : nullptr;
}

void ProjectHost::prepareSave() {
  saving_.CurWorkSpace = main_.CurWorkSpace;
  saveEnv_.UserAppDir = main_.UserAppDir;
  saveEnv_.ProgramFolder = main_.ProgramDir;
  saveEnv_.UserAntennaDBDir = main_.env.UserAntennaDBDir;
  saveEnv_.UserAntMountDBDir = main_.env.UserAntMountDBDir;
}

bool ProjectHost::SavePrj(frmPelmora& win, std::int32_t SaveType, std::string_view ProgressMsg, bool GenRep) {
  prepareSave();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool saved = false;
  try {
    saved = ::SavePrj(win, saving_, SaveType, std::string(ProgressMsg), GenRep ? 1 : 0);
  } catch (const std::exception& e) {
    prompter_.tell(ProcedureErrorText("SavePrj", e));
  }
  QApplication::restoreOverrideCursor();
  // A new project is saved before its window is shown; the menus follow once it is, and the title
  // boxes show a blank title as it was written.
  if (Window* w = find(win); w && w->sub) {
    w->sub->setWindowTitle(ToQString(win.prjName));
    if (w->viewWidget) w->viewWidget->Refresh();
    main_.EnableMenus();
  }
  return saved;
}

void ProjectHost::AddLoadCaseToPrj(frmPelmora& win, std::int32_t LCnum, const std::string& standard,
                                   std::int16_t towerType, const std::string& units) {
  win.AddLoadCaseToPrj(LCnum, standard, towerType, units);
}

void ProjectHost::TowerStructNodeCollapse(frmPelmora& win) {
  win.TowerStructNodeCollapse();
  if (frmPelmoraView* v = View(win)) {
    v->ShowTreeBranches();
    v->Refresh();
  }
}

// The flag follows when the window's frame is made.
void ProjectHost::ShowProjectHeader(frmPelmora& win) { SetPrjHeaderNames(win); }

void ProjectHost::SetUpFlagsForWindLoad(frmPelmora& win) {
  if (TableCommandHost* host = TableCommands(win)) ::SetUpFlagsForWindLoad(win, *host);
}

// ---- OpeningServices ----

dlgWait& ProjectHost::Wait() { return *wait_; }

std::string ProjectHost::FileNameToPrjName(std::string_view fileName) const {
  return MRegistry::FileNameToPrjName(std::string(fileName));
}

DataCheckContext ProjectHost::checkContext(Window& w) {
  return DataCheckContext{*w.site, *w.checks, {main_.env.UserAntennaDBDir, main_.UserAppDir + "/AntennasDB"}, main_.edition.EditionDir};
}

bool ProjectHost::CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck, bool isISCalcCheck) {
  Window* w = find(win);
  if (!w) return false;
  DataCheckContext context = checkContext(*w);
  return ::CheckAllTbls(win, context, WriteToFl, ShowMsgs, isBRVcheck, isISCalcCheck);
}

bool ProjectHost::LoadInspectionTbls(frmPelmora& win) { return ::LoadInspectionTbls(win, Wait()); }

bool ProjectHost::LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard, std::string& units) {
  return ::LoadBCAFile(win, *this, FullFlN, standard, units);
}

// ---- ProjectWindows ----

frmPelmora* ProjectHost::Active(QMdiArea& area) {
  // The current child, also while the main window itself is not the active window.
  QMdiSubWindow* sub = area.currentSubWindow();
  for (const auto& w : windows_)
    if (sub && w->sub == sub) return w->window.get();
  return nullptr;
}

TableCommandHost* ProjectHost::TableCommands(frmPelmora& win) {
  Window* w = find(win);
  return w ? w->site.get() : nullptr;
}

void ProjectHost::ShowMaximized(frmPelmora& win) {
  if (Window* w = find(win); w && w->sub) {
    w->sub->showMaximized();
    view_.mdiArea()->setActiveSubWindow(w->sub);
  }
}

void ProjectHost::ClickNodeExtern(frmPelmora& win, TreeNode& node) {
  win.clickNodeExtern(node);
  if (frmPelmoraView* v = View(win)) v->Refresh();
}

void ProjectHost::ShowSplitPane(frmPelmora& win, SplitPane pane) {
  frmPelmoraView* v = View(win);
  if (!v) return;
  switch (pane) {
    case SplitPane::None: v->ShowNoSpliterWindow(); break;
    case SplitPane::Horizontal: v->ShowHorSplitWindow(); break;
    case SplitPane::Vertical: v->ShowVerSplitWindow(); break;
  }
  // A split pane given a load case's sheet shows that load case's title and Override Loads, as a
  // selection made in it would.
  if (pane != SplitPane::None && win.tclSplit.Visible && win.tclSplit.Tab == 1)
    if (Window* w = find(win)) w->grids->SelChange(win.bkLCSplit);
}

void ProjectHost::PutRowOnTop(frmPelmora& win, Workbook& grid) {
  frmPelmoraView* v = View(win);
  WorkbookView* g = v ? v->Grid(grid) : nullptr;
  if (!g) return;
  const GridExtent extent{static_cast<std::int32_t>(g->viewport()->height() * kTwipsPerPixel),
                          static_cast<std::int32_t>(g->verticalHeader()->defaultSectionSize() * kTwipsPerPixel)};
  ::PutRowOnTop(grid, extent);
  g->setFocus();
}

// ---- WindowClosingHost ----

void ProjectHost::SaveSplitterTVWidth(const frmPelmora& win) {
  if (frmPelmoraView* v = View(win)) ::SaveSplitterTVWidth(registry_, prompter_, main_.AppTitle, v->TreeWidth());
}

// Each project window has its own pickers: a form name closes that picker in every window, as the
// one shared form was unloaded. The footer and the other panels are not in this program yet.
void ProjectHost::ClosePickers() {
  for (const auto& w : windows_) w->grids->ClosePickers();
}

void ProjectHost::UnloadDialog(std::string_view name) {
  for (const auto& w : windows_) w->grids->UnloadDialog(name);
}

void ProjectHost::SetStatusPanelText(int, std::string_view text) { view_.ShowPanelText(std::string(text)); }

bool ProjectHost::ErrListFormIs(const frmPelmora& win) {
  return view_.errorStrip() && view_.errorStrip()->ErrListForm() == &win;
}

void ProjectHost::HideErrorStrip() {
  if (view_.errorStrip()) view_.errorStrip()->CloseStrip();
}

// ---- RunHost ----

void ProjectHost::SavePrj(frmPelmora& win, std::int32_t SaveType) { SavePrj(win, SaveType, "", false); }

std::int32_t ProjectHost::CreatePLMF(frmPelmora& win, const std::string& FullFlN, const PlmWriteOptions& options) {
  prepareSave();
  std::string message = options.ProgressMsg;
  return ::CreatePLMF(win, saveEnv_, FullFlN, options.ConverData, options.WriteComm,
                                       options.WriteError, options.SortData, options.ShowProgress, message,
                     options.GenRep ? 1 : 0);
}

void ProjectHost::ShowNewResults(frmPelmora& win, std::int16_t viewIndex) {
  Window* w = find(win);
  if (!w) return;
  ShowMaximized(win);
  if (w->site->TblViewTag(viewIndex) == "1") w->site->SelectTblView(viewIndex);
}

// ---- NewStandardHost ----

std::optional<std::int16_t> ProjectHost::AskStandard(const std::array<bool, 9>& enabled) {
  if (!runStandardDialog_) return std::nullopt;
  dlgStandard dlg;
  dlg.Form_Load();
  for (std::size_t k = 0; k < enabled.size(); ++k) dlg.opStandard[k + 1].Enabled = enabled[k];
  dlg.Select(1);
  if (!runStandardDialog_(dlg)) return std::nullopt;
  const int chosen = dlg.Selected();
  if (chosen < 1) return std::nullopt;
  return static_cast<std::int16_t>(chosen);
}

// ---- RowDialogs ----

std::optional<SortTblAnswer> ProjectHost::RunSortTbl(const std::vector<std::string>& columnItems) {
  return ::RunSortTbl(&view_, columnItems);
}

std::optional<RepGuyAnswer> ProjectHost::RunRepGuy() {
  dlgRepGuy dlg(prompter_);
  dlgRepGuyView view(dlg, &view_);
  view.exec();
  if (!dlg.Confirmed()) return std::nullopt;
  return RepGuyAnswer{dlg.text[dlgRepGuy::txtCount], dlg.text[dlgRepGuy::txtGuyAzi],
                      dlg.text[dlgRepGuy::txtAttAzi]};
}
