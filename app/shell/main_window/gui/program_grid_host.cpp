#include "program_grid_host.h"

#include "check_cell_value.h"
#include "comment_view.h"
#include "end_of_edit.h"
#include "error_report.h"
#include "grid_controls_view.h"
#include "grid_events.h"
#include "grid_geometry_view.h"
#include "grid_host.h"
#include "grid_wiring.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "pick_lists.h"
#include "pick_rules.h"
#include "picker_windows.h"
#include "selection_change.h"
#include "table_flags.h"
#include "two_part_tables.h"
#include "workbook_view.h"

#include <QPointer>

#include <stdexcept>

class ProgramGridHost::Host : public GridHost, public SelectionHost, public PickerHost {
public:
  explicit Host(Parts parts) : p_(std::move(parts)), views_(p_.win, *this), pickers_(*this, p_.owner) {}

  frmPelmora& Window() const { return p_.win; }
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
  void ShowComment(dlgComment& dlg) override {
    dlgCommentView view(dlg, p_.owner);
    view.exec();
  }
  // No spelling dictionary is installed with the program.
  const Speller* CommentSpeller() override { return nullptr; }
  SpellingPrompt* CommentSpellingPrompt() override { return nullptr; }
  // The attachments window is not in this program yet: the list stays as it was.
  std::string EditPictures(std::string_view, std::string_view, std::string_view allPics) override {
    return std::string(allPics);
  }
  bool TakeAddToDbRequest(std::int16_t dbType) override {
    bool& request = dbType == 1 ? p_.antennaRequest : p_.mountRequest;
    const bool raised = request;
    request = false;
    return raised;
  }
  // The antenna databases are not in this program yet, so their menu never raises a request.
  void addDAtoAntennaDB(Workbook&, std::int16_t) override {}
  void LoadHelpForTable(std::string_view title, std::int16_t col, std::string_view standard) override {
    const std::int16_t id = ::LoadHelpForTable(title, col, standard);
    if (id >= 0) p_.showHelpTopic(id);
  }
  // The column notes' footer and the resistance details of a click are not in this program yet.
  void BookClick(Workbook&, std::int32_t, std::int32_t) override {}
  void BookSelChange(Workbook& grid) override { SelChange(grid); }
  void ShowCellPosition(Workbook& grid) override { ShowPosition(grid); }
  void ShowCellNote(Workbook& grid) override {
    ::ShowCellNote(ctl_, grid);
    p_.showCellNote(grid);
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
  // The picture mark is not drawn by the window yet.
  GridCellRect PictureMark() override { return {}; }
  void ShowPictureMark(std::int32_t, std::int32_t) override {}
  void HidePictureMark() override {}
  GridCellRect TabMainRect() override { return {}; }

  // ---- SelectionHost: the picture pickers over the main window. The plan bracing picker and the
  // footer are not in this program yet, so neither is ever open ----
  bool PickerVisible(GridPicker picker) const override { return pickers_.Visible(PopUpOf(picker)); }
  void ShowPicker(GridPicker picker) override { pickers_.Show(PopUpOf(picker)); }
  void ClosePicker(GridPicker picker) override { pickers_.Close(PopUpOf(picker)); }
  void SetPlanBracingLegs(std::int16_t) override {}
  // The program has no shape list of the shapes database, so the material picker shows no arrows.
  void SetMaterialArrows(bool) override {}
  // After a picker is shown: where the platform gave the new window the activation, the main
  // window takes it back with the grid's focus.
  void FocusGrid(Workbook& grid) override {
    if (WorkbookView* v = views_.ViewOf(grid)) v->activateWindow();
    views_.SetGridFocus(grid);
  }
  void CloseFooter() override {}
  void SyncTwoPartRows() override { ::SyncTwoPartRows(p_.win); }
  void SyncTwoPartData() override { ::SyncTwoPartData(p_.win); }
  // The inspection formulas are not in this program yet.
  void CalcFormulaRowBV(Workbook&, std::int32_t, std::int32_t, std::int32_t, const TblInfo&,
                        std::string_view) override {}

  // ---- PickerHost: a pick goes into this window's grids ----
  frmPelmora* ActiveProject() override { return &p_.win; }
  void BookEndEdit(frmPelmora& win, Workbook& grid, std::string& editText, std::int16_t& cancel) override {
    ::BookEndEdit(win, *this, grid, editText, cancel);
  }

  void UnloadDialog(std::string_view name) { pickers_.Unload(name); }
  void ClosePickers() { pickers_.CloseAll(); }

private:
  static PopUpPicker PopUpOf(GridPicker picker) {
    switch (picker) {
      case GridPicker::PanelTypes: return PopUpPicker::PanelTypes;
      case GridPicker::MaterialTypes: return PopUpPicker::MaterialTypes;
      case GridPicker::AntTypes: return PopUpPicker::AntTypes;
      case GridPicker::PlanBracingTypes: break;
    }
    return PopUpPicker::None;
  }
  void refresh() {
    if (controls_) controls_->Refresh();
  }
  PickListServices services() const {
    PickListView* list = &controls_->CommonList();
    return {p_.folders, [list](std::string_view text) { return list->TextWidthTwips(text); }, nullptr, &geo_};
  }
  void listButtonClicked();
  void listPicked();

  Parts p_;
  GridViews views_;
  GridControls ctl_;
  GridGeometryView geo_;
  std::unique_ptr<GridControlsView> controls_;
  QPointer<frmPelmoraView> view_;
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
  controls_ = std::make_unique<GridControlsView>(ctl_, view);
  QObject::connect(&controls_->ListButton(), &QToolButton::clicked, &view, [this] { listButtonClicked(); });
  QObject::connect(&controls_->CommonList(), &PickListView::Picked, &view, [this] { listPicked(); });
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
  try {
    lstCommonF1List_DblClick(win, ctl_, *this);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "lstCommonF1List_DblClick", CodeUnit::Form, "frmPelmora");
  }
  refresh();
  // The list had the focus; the grid it wrote into takes it back.
  views_.SetGridFocus(GetActiveBook(win));
}

ProgramGridHost::ProgramGridHost(Parts parts) : host_(std::make_unique<Host>(std::move(parts))) {}
ProgramGridHost::~ProgramGridHost() = default;

void ProgramGridHost::Wire(frmPelmoraView& view) { host_->Wire(view); }

void ProgramGridHost::EndEdit(Workbook& grid, std::string& editText, bool& cancel) {
  GridEndEdit(host_->Window(), *host_, grid, editText, cancel);
}

void ProgramGridHost::SelChange(Workbook& grid) { host_->SelChange(grid); }

void ProgramGridHost::ShowCellPosition(Workbook& grid) { host_->ShowPosition(grid); }

void ProgramGridHost::UnloadDialog(std::string_view name) { host_->UnloadDialog(name); }

void ProgramGridHost::ClosePickers() { host_->ClosePickers(); }
