// Calculate Resistances of the active project window: the program's data check and error list,
// the one messages window over the main window, the workspace folder and the window's records.
#include "project_host.h"

#include "error_display.h"
#include "program_grid_host.h"
#include "project_host_window.h"
#include "resis_progress_view.h"
#include "resistance_command.h"
#include "resistance_messages.h"
#include "window_order.h"

namespace {

// Answers the resistance calculation's calls by handing each one to a function, the folder or the
// records given at construction. An object serves one run on one window. The records are held by
// reference, so they must outlive the object.
class ProgramResistanceServices : public ResistanceCommandServices {
public:
  using Check = std::function<bool(frmPelmora&)>;
  using Step = std::function<void(frmPelmora&)>;
  // The order of the arguments matters: errorList and closingCheck share the type Step, so
  // swapping them would still compile.
  ProgramResistanceServices(Check check, Step errorList, Step closingCheck, std::function<dlgResisProgress&()> show,
                            std::function<void()> unload, std::string folder, clsResistValuesCollect& records)
      : check_(std::move(check)), errorList_(std::move(errorList)), closingCheck_(std::move(closingCheck)),
        show_(std::move(show)), unload_(std::move(unload)), folder_(std::move(folder)), records_(records) {}
  bool CheckAllTbls(frmPelmora& win) override { return check_(win); }
  void DisplayErrors(frmPelmora& win) override { errorList_(win); }
  void ShowErrors(frmPelmora& win) override { closingCheck_(win); }
  dlgResisProgress& ShowProgressDialog() override { return show_(); }
  void UnloadProgressDialog() override { unload_(); }
  std::string WorkspaceFolder() const override { return folder_; }
  std::string Caption(const frmPelmora& win) const override { return win.prjName; }
  // The window passed in is ignored, because the records were already picked for the command's
  // window when the object was built.
  clsResistValuesCollect& Resistances(frmPelmora&) override { return records_; }

private:
  Check check_;
  Step errorList_, closingCheck_;
  std::function<dlgResisProgress&()> show_;
  std::function<void()> unload_;
  std::string folder_;
  clsResistValuesCollect& records_;
};

}  // namespace

void ProjectHost::addResistanceCommand(MainWindowServices& services) {
  // Made with the wiring and kept by the host, so it outlasts each view built on it; the command
  // below dereferences it.
  resisProgress_ = std::make_unique<dlgResisProgress>();
  Clipboard* clipboard = services.clipboard;
  services.ProjectCommands["CalculateResistances"] = [this, clipboard](frmPelmora& win) {
    Window* w = find(win);
    // The clipboard is dereferenced when the messages window is made, so the command does nothing
    // without one, just as for a window the host does not know.
    if (!w || !clipboard) return;
    ProgramResistanceServices program(
        [this, w](frmPelmora& f) {
          // The context is made afresh for each check instead of being shared with the closing
          // one.
          DataCheckContext context = checkContext(*w);
          return ::CheckAllTbls(f, context, true, true, false, false);
        },
        [this](frmPelmora& f) {
          ::DisplayErrors(f, kShowCheckErrors, *view_.errorStrip(), main_.UserAppDir, main_.edition.EditionDir);
        },
        [this, w](frmPelmora& f) {
          DataCheckContext context = checkContext(*w);
          // Silent on a pass: the messages window says the run is complete.
          ::ShowErrors(f, context, *view_.errorStrip(), main_.UserAppDir, false);
        },
        [this, clipboard]() -> dlgResisProgress& {
          // Form_Load runs just when a view is made. A run that finds the view still there shows
          // it again with the dialog's state as it stands.
          if (!resisProgressView_) {
            resisProgress_->Form_Load();
            resisProgressView_ = new dlgResisProgressView(*resisProgress_, *clipboard, prompter_, &view_);
            // Closing deletes the view but not the dialog object behind it.
            resisProgressView_->setAttribute(Qt::WA_DeleteOnClose);
          }
          resisProgressView_->show();
          SendToBackOfOwner(*resisProgressView_);
          return *resisProgress_;
        },
        [this] {
          // There may be no view to close, for instance when the run ended before it asked for
          // one.
          if (resisProgressView_) resisProgressView_->close();
        },
        exportFolder(win), w->grids->Resistances());
    // The services object and its functions live on this stack frame, so they may be used only
    // until this call returns.
    CalculateResistances(win, program);
    main_.EnableMenus();
  };
}
