#include "program_grid_host.h"

#include "antenna_folders.h"
#include "antenna_position.h"
#include "antenna_search_view.h"
#include "file_test.h"
#include "group_picker_view.h"
#include "pic_view_view.h"
#include "cell_click.h"
#include "check_cell_value.h"
#include "command_gate.h"
#include "comment_view.h"
#include "end_of_edit.h"
#include "error_report.h"
#include "footer_view.h"
#include "formula_rows.h"
#include "grid_controls_view.h"
#include "grid_events.h"
#include "grid_geometry_view.h"
#include "grid_host.h"
#include "grid_wiring.h"
#include "mount_lookup.h"
#include "panel_antenna_da.h"
#include "mount_member_picker.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "pick_lists.h"
#include "qt_text.h"
#include "panel_antennas_view.h"
#include "pick_rules.h"
#include "picker_windows.h"
#include "picture_mark_view.h"
#include "selection_change.h"
#include "shape_list_window.h"
#include "sheet_names.h"
#include "spelling.h"
#include "support_building_view.h"
#include "table_flags.h"
#include "text_helpers.h"
#include "twips_per_pixel.h"
#include "tower_model.h"
#include "two_part_tables.h"
#include "vb_rules.h"
#include "row_commands.h"
#include "workbook_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kSearchBoxPixels = 158;  // the search box's height
constexpr std::int16_t kPasteKey = 22;   // Ctrl+V

// The antenna browser already open (from the Tools menu); the search box then expands to nothing.
bool BrowserShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<frmPanelAntennasView*>(w) && w->isVisible()) return true;
  return false;
}

// Panel 2 of the main window's status bar, beside the cell position: the active cell's note, a
// failed check's reason. One for all project windows.
QLabel* CellNotePanel(QWidget* owner) {
  auto* main = qobject_cast<QMainWindow*>(owner);
  if (!main) return nullptr;
  QStatusBar* bar = main->statusBar();
  if (auto* panel = bar->findChild<QLabel*>("stbarMainNote")) return panel;
  auto* panel = new QLabel(bar);
  panel->setObjectName("stbarMainNote");
  // Not stretched: the bar's message on its left, the cell position, keeps the rest of the room.
  bar->addPermanentWidget(panel);
  return panel;
}

}  // namespace

class ProgramGridHost::Host : public GridHost, public SelectionHost, public PickerHost, public AntennaListDialogs {
public:
  explicit Host(Parts parts)
      : p_(std::move(parts)),
        views_(p_.win, *this),
        shapeList_(NewShapeListWindow(p_.folders.UserAppDir, p_.shapes, p_.owner)),
        pickers_(*this, p_.owner, shapeList_.get()) {}
  ~Host() {
    // Owned by the main window, which may outlive this host or go before it.
    delete footerView_.data();
    delete spelling_.data();
    delete buildingView_.data();
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  frmPelmora& Window() const { return p_.win; }
  const DatabaseFolders& Folders() const { return p_.folders; }
  clsResistValuesCollect& Resistances() { return resistances_; }
  void Wire(frmPelmoraView& view);
  void SelChange(Workbook& grid);
  void ShowPosition(Workbook& grid) {
    ::ShowCellPosition(ctl_, grid);
    p_.showStatus(ctl_.StatusPosition);
  }

  // ---- GridHost ----
  TableCommandHost& Commands() override { return p_.commands; }
  bool CheckCellValue(const CellValue& value, std::string_view title, const TblInfo& info, Workbook& book,
                      std::int16_t sheet, std::int32_t row, std::int16_t col, std::string& msg) override {
    CheckRun run(p_.win, p_.checks);
    return ::CheckCellValue(run, value, title, info, book, sheet, row, col, msg);
  }
  CellCheck TableCheck(std::string_view title, const TblInfo& info, Workbook& book, std::int16_t sheet) override {
    return TableChecks(p_.win, p_.checks, title, info, book, sheet);
  }
  void ShowComment(dlgComment& dlg) override {
    dlgCommentView view(dlg, p_.owner);
    view.exec();
  }
  // The system's en_US dictionary, opened at the first comment; none when it is not installed.
  const Speller* CommentSpeller() override {
    if (!speller_) speller_ = platform::OpenSpeller();
    return speller_->get();
  }
  SpellingPrompt* CommentSpellingPrompt() override {
    if (!spelling_) spelling_ = new SpellingPromptView(p_.owner);
    return spelling_.data();
  }
  // The attachments of a table row, with their report categories.
  std::string EditPictures(std::string_view projectName, std::string_view workspace, std::string_view allPics) override {
    return RunPicView(p_.owner, p_.win.prompter(), platform::ToPath(p_.folders.ProgramDir),
                      {.PicPath = {}, .WorkSpacePath = std::string(workspace), .ProjectName = std::string(projectName),
                       .AllPics = std::string(allPics), .IsCategoryShow = true});
  }
  bool TakeAddToDbRequest(std::int16_t dbType) override {
    bool& request = dbType == 1 ? p_.antennaRequest : p_.mountRequest;
    const bool raised = request;
    request = false;
    return raised;
  }
  void addDAtoAntennaDB(Workbook& grid, std::int16_t dbType) override;
  void LoadHelpForTable(std::string_view title, std::int16_t col, std::string_view standard) override {
    const std::int16_t id = ::LoadHelpForTable(title, col, standard);
    if (id >= 0) p_.showHelpTopic(id);
  }
  void BookClick(Workbook& grid, std::int32_t row, std::int32_t col) override;

  // ---- AntennaListDialogs ----
  void ShowAntennaSearch(Workbook& grid) override;
  void ShowMountMemberPicker(Workbook& grid) override;
  void BookSelChange(Workbook& grid) override { SelChange(grid); }
  void ShowCellPosition(Workbook& grid) override { ShowPosition(grid); }
  void ShowCellNote(Workbook& grid) override {
    ::ShowCellNote(ctl_, p_.win, grid);
    p_.showCellNote(grid);
    showNote();
  }

  void SetGridFocus(Workbook& grid) override { views_.SetGridFocus(grid); }
  void EndInCellEdit(Workbook& grid) override { views_.EndInCellEdit(grid); }
  void CopySelection(Workbook& grid) override { views_.CopySelection(grid); }
  void StartInCellEdit(Workbook& grid) override { views_.StartInCellEdit(grid); }
  bool CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect) override {
    return views_.CellRect(grid, row, col, rect);
  }
  bool ListButtonVisible() override { return ctl_.cmdListButton.Visible; }
  void HideListButton() override {
    ctl_.cmdListButton.Visible = false;
    refresh();
  }
  GridCellRect PictureMark() override { return mark_ ? mark_->Rect() : GridCellRect{}; }
  void ShowPictureMark(std::int32_t left, std::int32_t top) override {
    if (mark_) mark_->Show(left, top);
  }
  void HidePictureMark() override {
    if (mark_) mark_->Hide();
  }
  // The heading rows of the grid last used, on the screen; none when it is not on screen.
  QRect HeadingsOnScreen() const {
    const WorkbookView* grid = views_.ViewOf(GridUsedLast(p_.win));
    const QTableView* headings = grid && grid->isVisible() ? grid->HeadingView() : nullptr;
    if (!headings || !headings->isVisible()) return {};
    return {headings->mapToGlobal(QPoint(0, 0)), headings->size()};
  }
  // The project-wide grid's corner on the window, which the grid's cell places count from.
  GridCellRect TabMainRect() override {
    if (!view_) return {};
    controls_->TakePanePlaces(p_.win, views_);
    return {ctl_.tclMain.Left, ctl_.tclMain.Top, ctl_.tclMain.Width, ctl_.tclMain.Height};
  }

  // ---- SelectionHost: the picture pickers over the main window ----
  bool PickerVisible(GridPicker picker) const override { return pickers_.Visible(PopUpOf(picker)); }
  void ShowPicker(GridPicker picker) override {
    if (picker == GridPicker::MaterialTypes) pickers_.SetMaterialArrows(materialArrows_);
    pickers_.Show(PopUpOf(picker), HeadingsOnScreen());
  }
  void ClosePicker(GridPicker picker) override { pickers_.Close(PopUpOf(picker)); }
  // Taken by the plan bracing picker when it is next loaded.
  void SetPlanBracingLegs(std::int16_t nLegs) override { pickers_.SetPlanBracingLegs(nLegs); }
  // Taken by the material picker when it is next shown: its arrows open the shape list.
  void SetMaterialArrows(bool visible) override { materialArrows_ = visible; }
  // After a picker is shown: where the platform gave the new window the activation, the main
  // window takes it back with the grid's focus.
  void FocusGrid(Workbook& grid) override {
    if (WorkbookView* v = views_.ViewOf(grid)) v->activateWindow();
    views_.SetGridFocus(grid);
  }
  void CloseFooter() override {
    // Unloaded later: the close may come from inside a handler of the window.
    if (QPointer<frmFooterView> w = std::exchange(footerView_, nullptr)) {
      w->hide();
      w->deleteLater();
    }
  }
  void SyncTwoPartRows() override { ::SyncTwoPartRows(p_.win); }
  void SyncTwoPartData() override { ::SyncTwoPartData(p_.win); }
  void CalcFormulaRowBV(Workbook& bvGenTbls, std::int32_t sheet, std::int32_t row, std::int32_t col,
                        const TblInfo& info, std::string_view units) override {
    FormulaSheet::CalcFormulaRowBV(p_.win.prompter(), bvGenTbls, sheet, row, col, {}, info, units);
  }

  // ---- PickerHost: a pick goes into this window's grids ----
  frmPelmora* ActiveProject() override { return &p_.win; }
  void BookEndEdit(frmPelmora& win, Workbook& grid, std::string& editText, std::int16_t& cancel) override {
    ::BookEndEdit(win, *this, grid, editText, cancel);
  }

  void UnloadDialog(std::string_view name) {
    if (name == "frmFooter") CloseFooter();
    if (name == "dlgSupportBuilding") CloseSupportBuilding();
    pickers_.Unload(name);
  }
  void ClosePickers() {
    pickers_.CloseAll();
    CloseFooter();
    CloseSupportBuilding();
  }
  // Beside the tree's splitter bar (twips of the project window); a missing drawing throws as its
  // load does, for the tree click's error message.
  void ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop) {
    if (!view_) return;
    if (!buildingView_) buildingView_ = new dlgSupportBuildingView(building_, p_.folders.ProgramDir, p_.owner);
    const QPoint at = view_->mapToGlobal(QPoint(splitRight / kTwipsPerPixel, splitTop / kTwipsPerPixel));
    buildingView_->PlaceBeside(at.x(), at.y());
    // Not lowered: an owned window sent to the back would sink under the main window.
    buildingView_->show();
    buildingView_->update();
  }
  void CloseSupportBuilding() {
    if (QPointer<dlgSupportBuildingView> w = std::exchange(buildingView_, nullptr)) {
      w->hide();
      w->deleteLater();
    }
  }

private:
  static PopUpPicker PopUpOf(GridPicker picker) {
    switch (picker) {
      case GridPicker::PanelTypes: return PopUpPicker::PanelTypes;
      case GridPicker::MaterialTypes: return PopUpPicker::MaterialTypes;
      case GridPicker::AntTypes: return PopUpPicker::AntTypes;
      case GridPicker::PlanBracingTypes: return PopUpPicker::PlanBracingTypes;
    }
    return PopUpPicker::None;
  }
  void refresh() {
    if (controls_) controls_->Refresh();
  }
  void showNote() {
    if (QLabel* panel = CellNotePanel(p_.owner)) panel->setText(ToQString(ctl_.StatusNote));
  }
  PickListServices services() {
    return {p_.folders, [this](std::string_view text) { return controls_->CommonList().TextWidthTwips(text); }, this, &geo_};
  }
  // Below the active cell, right of the list button; above the cell when the project window ends first.
  QPoint searchBoxPlace() const;
  void listButtonClicked();
  void listPicked();
  void listLeft(int move);

  Parts p_;
  GridViews views_;
  GridControls ctl_;
  GridGeometryView geo_;
  std::unique_ptr<GridControlsView> controls_;
  QPointer<frmPelmoraView> view_;
  std::unique_ptr<PictureMarkView> mark_;
  // The column notes of a heading click.
  frmFooter footer_;
  QPointer<frmFooterView> footerView_;
  // The supporting-building drawing, shown while its table is chosen.
  dlgSupportBuilding building_;
  QPointer<dlgSupportBuildingView> buildingView_;
  // The member resistance calculation (Calculate Resistances) fills the records whose details a click on a
  // resistance result table shows.
  clsResistValuesCollect resistances_;
  std::optional<std::unique_ptr<Speller>> speller_;
  QPointer<SpellingPromptView> spelling_;
  // The shapes database's list that the material picker's arrows open, and whether they show.
  std::shared_ptr<ShapeListDialog> shapeList_;
  bool materialArrows_ = false;
  // Last: the picker windows call into this host until they go.
  PickerWindows pickers_;
};

void ProgramGridHost::Host::Wire(frmPelmoraView& view) {
  frmPelmora& win = p_.win;
  for (const Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls, &win.bkGenSplit, &win.bkLCSplit})
    if (WorkbookView* g = view.Grid(*grid)) {
      views_.Wire(*g);
      geo_.AddGrid(*grid, *g);
    }
  view_ = &view;
  controls_ = std::make_unique<GridControlsView>(ctl_, view, [this, &view](PickListView& common) {
    QObject::connect(&common, &PickListView::Picked, &view,
                     [this] { CommandGate::Trap("lstCommonF1List_DblClick", [this] { listPicked(); }, kPelmoraForm); });
    QObject::connect(&common, &PickListView::Left, &view, [this](int move) {
      CommandGate::Trap("lstCommonF1List_KeyDown", [this, move] { listLeft(move); }, kPelmoraForm);
    });
  });
  mark_ = std::make_unique<PictureMarkView>(view);
  QObject::connect(&controls_->ListButton(), &QToolButton::clicked, &view,
                   [this] { CommandGate::Trap("cmdListButton_Click", [this] { listButtonClicked(); }, kPelmoraForm); });
  // As after a scroll: the list button, placed at its cell, goes until the next selection, and the
  // picture mark is set again over its column.
  QObject::connect(&view, &frmPelmoraView::MainPaneMoved, &view, [this, &win] {
    if (ListButtonVisible()) HideListButton();
    for (Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls})
      if (const WorkbookView* g = view_->Grid(*grid); g && g->isVisible()) topLeftChanged(win, *this, *grid);
  });
}

void ProgramGridHost::Host::BookClick(Workbook& grid, std::int32_t row, std::int32_t col) {
  const bool visible = footerView_ && footerView_->isVisible();
  const ClickOutcome out = ::BookClick(p_.win, p_.commands, grid, row, col, resistances_, footer_, visible, p_.appTitle);
  if (!out.heading) return;
  switch (out.footer) {
    case FooterStep::Unload: CloseFooter(); break;
    case FooterStep::Replace: footerView_->Form_Resiize(); break;
    case FooterStep::Show:
      if (!footerView_) footerView_ = new frmFooterView(footer_, p_.owner);
      // Not lowered: an owned window sent to the back would sink under the main window.
      footerView_->show();
      FocusGrid(grid);
      break;
  }
}

void ProgramGridHost::Host::SelChange(Workbook& grid) {
  frmPelmora& win = p_.win;
  if (!view_) return;
  controls_->TakePanePlaces(win, views_);
  const SelectionContext cx{*this, p_.commands, geo_,
                            {p_.showPopUps, win.catalogue().EditionMode(), p_.folders.UserAppDir, win.tclSplit.Visible}};
  LoadCaseHeader header;
  const bool split = &grid == &win.bkGenSplit || &grid == &win.bkLCSplit;
  if (&grid == &win.bkGenTbls) bkGenTbls_SelChange(win, ctl_, cx, win.GenTblsHasFocus);
  else if (&grid == &win.bkLCTbls) bkLCTbls_SelChange(win, ctl_, cx, win.LCTblsHasFocus, header);
  else if (&grid == &win.bkLCSplit) bkLCSplit_SelChange(win, ctl_, cx, win.LCSplitHasFocus, header);
  else if (&grid == &win.bkGenSplit) bkGenSplit_SelChange(win, ctl_, cx, win.GenSplitHasFocus, header);
  // A load-case sheet's header: its title, Override Loads and, in the main pane, its gust option.
  if (!header.lbLoadName.empty()) {
    TextBox& title = split ? win.txtLoadTitle_sp : win.txtLoadTitle;
    if (title.Text != header.txtLoadTitle) {
      title.Text = header.txtLoadTitle;
      split ? win.txtLoadTitle_sp_Change() : win.txtLoadTitle_Change();
    }
    win.SetOverrideLoads(split ? win.chkOverrideLoads_sp : win.chkOverrideLoads, header.chkOverrideLoads);
    if (!split) win.SetGustText(header.txtGh);
  }
  p_.showStatus(ctl_.StatusPosition);
  showNote();
  refresh();
}

void ProgramGridHost::Host::listButtonClicked() {
  frmPelmora& win = p_.win;
  try {
    controls_->TakePanePlaces(win, views_);
    cmdListButton_Click(win, ctl_, services());
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmdListButton_Click", CodeUnit::Form, "frmPelmora");
  }
  refresh();
}

void ProgramGridHost::Host::listPicked() {
  frmPelmora& win = p_.win;
  if (!controls_->CommonList().isVisible()) return;
  // The list has the focus: the grid it writes into takes it back before the list goes, which
  // would hand it to the next control of the window.
  views_.SetGridFocus(GetActiveBook(win));
  try {
    lstCommonF1List_DblClick(win, ctl_, *this);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "lstCommonF1List_DblClick", CodeUnit::Form, "frmPelmora");
  }
  refresh();
  ShowCellNote(GetActiveBook(win));  // the picked value's check, as for a typed one
}

// Tab and Shift+Tab in the list move on in the grid, as they do from the cell; Esc goes back to it.
void ProgramGridHost::Host::listLeft(int move) {
  Workbook& grid = GetActiveBook(p_.win);
  views_.SetGridFocus(grid);
  HidePickLists(ctl_);
  refresh();
  WorkbookView* v = views_.ViewOf(grid);
  if (move == 0 || !v) return;
  QKeyEvent tab(QEvent::KeyPress, move > 0 ? Qt::Key_Tab : Qt::Key_Backtab, move > 0 ? Qt::NoModifier : Qt::ShiftModifier);
  QApplication::sendEvent(v, &tab);
}

QPoint ProgramGridHost::Host::searchBoxPlace() const {
  const QToolButton& button = controls_->ListButton();
  const QPoint topRight = button.mapToGlobal(QPoint(button.width(), 0));
  const int below = topRight.y() + button.height();
  const int windowBottom = p_.owner ? p_.owner->mapToGlobal(QPoint(0, p_.owner->height())).y() : below;
  return {topRight.x(), below + kSearchBoxPixels > windowBottom ? topRight.y() - kSearchBoxPixels : below};
}

void ProgramGridHost::Host::ShowAntennaSearch(Workbook& grid) {
  constexpr std::int32_t kNameCol = 3;
  const std::string title = General::GetTitleFromSheetName(grid.SheetName(grid.Sheet()));
  const std::int32_t kind = title == "ANTENNAS" || title == "ANTENNAS OFFSET" ? AntennaDatabases::kAntennaKind
                                                                               : AntennaDatabases::kMountKind;
  const std::int32_t row = grid.Row();
  const AntennaDatabaseFolders folders = p_.antennaFolders();
  const AntennaSearchResult found = RunAntennaSearchDialog(p_.win.prompter(), folders, kind, searchBoxPlace());
  if (!FileFunctions::CleanString(found.selectedAnt, false).empty()) grid.SetTextRC(row, kNameCol, found.selectedAnt);
  if (found.isExpand && !BrowserShown()) {
    const std::string text = FileFunctions::CleanString(grid.TextRC(row, kNameCol), false);
    const PanelAntennasResult chosen =
        RunPanelAntennasDialog(p_.owner, p_.win.prompter(), folders, p_.folders, p_.appTitle, kind, &p_.win, text);
    if (!chosen.flgExit) grid.SetTextRC(row, kNameCol, chosen.selectedantenna);
  }
  views_.SetGridFocus(grid);
  ShowCellNote(grid);
}

// The rows the grid command copied become a new entry of the chosen group: the editor opens on it
// with them pasted, and writes the entry itself when the user saves.
void ProgramGridHost::Host::addDAtoAntennaDB(Workbook& grid, std::int16_t dbType) {
  frmPelmora& win = p_.win;
  Prompter& prompter = win.prompter();
  try {
    const AntennaDatabaseFolders folders = p_.antennaFolders();
    const std::string folder = RunAntennaGroupPicker(p_.owner, prompter, folders, dbType);
    if (folder.empty()) {
      prompter.tell(std::string(AntennaDatabases::RootWord(dbType)) + " DB group has not been selected.", {},
                    PromptIcon::Information);
      return;
    }
    TowerModel model(prompter);
    AntennaDataEditorDialogs editors(p_.folders);
    editors.owner = p_.owner;
    frmPanelAntennaDA editor(prompter, model, editors);
    editor.CurrForm = &win;
    editor.dbType = dbType;
    editor.Form_Load();
    editor.scaledraw = 0;
    editor.mountname.clear();
    editor.antunitweight = 0;
    editor.antType.clear();
    editor.mountpath = folder;
    editor.isShowDAMsg = false;
    editor.noMembers = true;
    editor.F1Book.SetRow(1);
    editor.F1Book.SetCol(1);
    std::int16_t paste = kPasteKey;
    editor.F1Book_KeyPress(paste);
    editors.ShowDataEditor(editor);
    win.bvGenTbls.SetSheet(win.bkGenTbls.Sheet());
    editor.Form_Unload();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "addDAtoAntennaDB", CodeUnit::Form, "frmPelmora");
  }
  views_.SetGridFocus(grid);
}

void ProgramGridHost::Host::ShowMountMemberPicker(Workbook& grid) {
  Prompter& prompter = p_.win.prompter();
  TowerModel model(prompter);
  AntennaDataEditorDialogs editors(p_.folders);
  editors.owner = p_.owner;
  frmPanelAntennaDA editor(prompter, model, editors);
  const std::int32_t row = grid.Row(), col = grid.Col();
  const std::int16_t id = VB::CInt(grid.NumberRC(row, grid.MaxCol() - 3));
  const std::string mountName = FindMountById(p_.win, id);
  g_structures::AntennaMounts mount{};
  FindMountRecById(p_.win, id, mount);
  if (PrepareMountMemberPicker(editor, model, p_.antennaFolders(), &p_.win, mountName)) {
    editors.ShowDataEditor(editor);
    if (editor.clickeditemId > 0) {
      grid.SetNumberRC(row, col, editor.clickeditemId);
      if (clsDiscreteApp* member = editor.clickedDA.get())
        CalcAntennaPositionToMount(p_.win, model, grid, *member, MemberSectionHeight(model, *member), mount);
    }
    editor.clickedDA.reset();
  }
  editor.Form_Unload();
  views_.SetGridFocus(grid);
  ShowCellNote(grid);
}

ProgramGridHost::ProgramGridHost(Parts parts) : host_(std::make_unique<Host>(std::move(parts))) {}
ProgramGridHost::~ProgramGridHost() = default;

void ProgramGridHost::Wire(frmPelmoraView& view) { host_->Wire(view); }

void ProgramGridHost::EndEdit(Workbook& grid, std::string& editText, bool& cancel) {
  GridEndEdit(host_->Window(), *host_, grid, editText, cancel);
}

void ProgramGridHost::CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries) {
  // The guy and line lookups of the cells share one open of the databases.
  const DatabaseLookups databases(host_->Folders(), host_->Window().prjUnits);
  ::CheckPastedEntries(host_->Window(), *host_, grid, entries);
}

void ProgramGridHost::SelChange(Workbook& grid) { host_->SelChange(grid); }

void ProgramGridHost::ShowCellPosition(Workbook& grid) { host_->ShowPosition(grid); }

void ProgramGridHost::UnloadDialog(std::string_view name) { host_->UnloadDialog(name); }

void ProgramGridHost::ClosePickers() { host_->ClosePickers(); }

void ProgramGridHost::ShowSupportBuilding(std::int32_t splitRight, std::int32_t splitTop) {
  host_->ShowSupportBuilding(splitRight, splitTop);
}

clsResistValuesCollect& ProgramGridHost::Resistances() { return host_->Resistances(); }
