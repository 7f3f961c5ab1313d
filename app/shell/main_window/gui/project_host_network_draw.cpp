// "3ddraw" of the cable-network toolbar: the drawing window of the active project's network,
// modeless over the main window. It reads the tables and results once, when it loads: while it is
// open the command brings it forward; after it was closed the command loads it anew.
#include "project_host.h"

#include "quarvent_draw.h"
#include "quarvent_draw_view.h"

frmQuarventDrawView* ProjectHost::NetworkDrawView() const { return networkDrawView_.data(); }

void ProjectHost::addNetworkDrawCommand(MainWindowServices& services) {
  services.ProjectCommands["frmQuarventDraw"] = [this](frmPelmora& win) {
    if (!find(win)) return;
    if (networkDrawView_ && networkDrawView_->isVisible()) {
      networkDrawView_->raise();
      networkDrawView_->activateWindow();
      return;
    }
    networkDraw_ = std::make_unique<frmQuarventDraw>(prompter_);
    networkDraw_->CurrForm = &win;
    networkDrawView_ = new frmQuarventDrawView(*networkDraw_, &view_);
    networkDrawView_->open();
    // In front with the keyboard, as when it is brought forward again: its close key works at once.
    networkDrawView_->activateWindow();
  };
}
