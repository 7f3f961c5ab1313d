// A project window's entry in the program's host: its frame in the MDI area and what the host keeps
// of it, for the host's sources that reach a window's parts.
#pragma once

#include "command_gate.h"
#include "project_host.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

#include <functional>
#include <memory>

class AutoSaveTimer;
class ProgramCheckServices;
class TableUndoWatch;
class QTimer;

// A project window's frame in the MDI area: its close is the window's unload, which may refuse.
class ProjectSubWindow : public QMdiSubWindow {
public:
  using QMdiSubWindow::QMdiSubWindow;
  // The view goes first: its grids still show the window's workbooks, and the window goes when
  // the frame's destroyed signal comes, which Qt sends before it deletes the frame's children.
  ~ProjectSubWindow() override { delete widget(); }
  std::function<bool()> closing;

protected:
  void closeEvent(QCloseEvent* event) override {
    // A window that fails to unload stays open.
    bool closed = true;
    if (closing) CommandGate::Trap("Form_QueryUnload", [this, &closed] { closed = closing(); }, kPelmoraForm);
    if (!closed) {
      event->ignore();
      return;
    }
    QMdiSubWindow::closeEvent(event);
  }
};

struct ProjectHost::Window {
  std::unique_ptr<frmPelmora> window;
  std::unique_ptr<WindowSite> site;
  // Goes before the site it tells of the table changes.
  std::unique_ptr<TableUndoWatch> undoWatch;
  std::unique_ptr<ProgramGridHost> grids;
  std::unique_ptr<ProgramCheckServices> checks;
  std::unique_ptr<AutoSaveTimer> autosave;
  ProjectSubWindow* sub = nullptr;
  frmPelmoraView* viewWidget = nullptr;
  QTimer* timer = nullptr;
  int activations = 0;  // of the window's Activate, so that a showing runs it once

  frmPelmora* win() const { return window.get(); }
  frmPelmoraView* view() const { return viewWidget; }
};
