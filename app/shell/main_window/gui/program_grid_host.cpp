#include "program_grid_host.h"

#include "check_cell_value.h"
#include "comment_view.h"
#include "grid_events.h"
#include "grid_host.h"
#include "grid_wiring.h"
#include "pelmora.h"
#include "table_flags.h"
#include "workbook_view.h"

class ProgramGridHost::Host : public GridHost {
public:
  explicit Host(Parts parts) : p_(std::move(parts)) {}
  void SetViews(GridViews& views) { views_ = &views; }

  frmPelmora& Window() const { return p_.win; }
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
  // The window's own grid wiring handles clicks and selection changes.
  void BookClick(Workbook&, std::int32_t, std::int32_t) override {}
  void BookSelChange(Workbook&) override {}
  void ShowCellPosition(Workbook& grid) override { p_.showCellPosition(grid); }
  void ShowCellNote(Workbook& grid) override { p_.showCellNote(grid); }

  void SetGridFocus(Workbook& grid) override { views_->SetGridFocus(grid); }
  void EndInCellEdit(Workbook& grid) override { views_->EndInCellEdit(grid); }
  void CopySelection(Workbook& grid) override { views_->CopySelection(grid); }
  void StartInCellEdit(Workbook& grid) override { views_->StartInCellEdit(grid); }
  bool CellRect(Workbook& grid, std::int32_t row, std::int32_t col, GridCellRect& rect) override {
    return views_->CellRect(grid, row, col, rect);
  }
  // The list button and the picture mark are not drawn by the window yet.
  bool ListButtonVisible() override { return false; }
  void HideListButton() override {}
  GridCellRect PictureMark() override { return {}; }
  void ShowPictureMark(std::int32_t, std::int32_t) override {}
  void HidePictureMark() override {}
  GridCellRect TabMainRect() override { return {}; }

private:
  Parts p_;
  GridViews* views_ = nullptr;
};

ProgramGridHost::ProgramGridHost(Parts parts)
    : host_(std::make_unique<Host>(std::move(parts))),
      views_(std::make_unique<GridViews>(host_->Window(), *host_)) {
  host_->SetViews(*views_);
}
ProgramGridHost::~ProgramGridHost() = default;

void ProgramGridHost::Wire(WorkbookView& grid) { views_->Wire(grid); }

void ProgramGridHost::EndEdit(Workbook& grid, std::string& editText, bool& cancel) {
  GridEndEdit(host_->Window(), *host_, grid, editText, cancel);
}

void ProgramGridHost::RightButton(Workbook& grid, std::int32_t row, std::int32_t col) {
  GridRightButton(host_->Window(), *host_, grid, row, col);
}

void ProgramGridHost::KeyDown(Workbook& grid, std::int16_t& keyCode, std::int16_t shift) {
  std::int16_t s = shift;
  GridKeyDown(host_->Window(), *host_, grid, keyCode, s);
}
