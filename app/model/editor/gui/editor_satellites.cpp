/*
 * Hooks the satellite windows into an editor window that is already built: the constructor adds
 * menu entries, a second handler on the magnify button and an event filter on canvas 1. Each
 * window is held in a QPointer, which turns null when the window is destroyed, so the show methods
 * can tell a window to make from one to raise. The destructor deletes what is left.
 */
#include "editor_satellites.h"

#include "canvas_widget.h"
#include "editor_overlays.h"
#include "graphics_editor_view.h"
#include "opengl_view_window.h"
#include "satellite_dialogs_view.h"
#include "tool_windows_view.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

QWidget* frm3DGraphicsView::rulerLineY(int32_t index) const { return rulerY_.at(size_t(index)); }

EditorSatellites::EditorSatellites(frm3DGraphicsView& view, frm3DGraphics& form)
    : QObject(&view), view_(view), form_(form) {
  QMenu* menu = view.rightClickMenu();
  menu->addSeparator();
  auto item = [&](const char* name, const char* caption, auto show) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, show);
  };
  item("mnuProfileWindow", "Profile Window", [this] { showToolWindow(1); });
  item("mnuPlanWindow", "Plan Window", [this] { showToolWindow(2); });
  item("mnuPlanViewElev", "Plan View Elevations...", [this] { showPlanViewElevations(); });
  item("mnuOpenGLView", "OpenGL View", [this] { showOpenGLView(); });

  // After the tool bar's own handler, which closed the magnifier that was open.
  if (QAction* magnify = view.sideBar()->findChild<QAction*>("magnify"))
    connect(magnify, &QAction::triggered, this, [this] { openMagnifier(); });

  wizardButton_ = new QPushButton("wizard");
  wizardButton_->setObjectName("cmdWizard");
  connect(wizardButton_, &QPushButton::clicked, this, [this] { showWizard(); });
  if (QLayout* properties = view.tabs()->widget(0)->layout()) properties->addWidget(wizardButton_);
  // Kept out of sight: the wizard's steps have no pages yet.
  wizardButton_->hide();
  // Needs the canvases to exist, so this object is made after they are built.
  view.convas(1)->installEventFilter(this);
}

bool EditorSatellites::eventFilter(QObject*, QEvent* event) {
  // A paint of the canvas schedules one of the scene; returning false lets the canvas go on to
  // paint itself.
  if (event->type() == QEvent::Paint && openGL_ && openGL_->scene()) openGL_->scene()->update();
  return false;
}

EditorSatellites::~EditorSatellites() {
  // The windows show the editor's canvases: they go while those are still there.
  for (QWidget* window : std::initializer_list<QWidget*>{tools_[1], tools_[2], magnifier_, wizard_, openGL_})
    delete window;
}

frm3DToolWindowView* EditorSatellites::showToolWindow(int32_t index) {
  QPointer<frm3DToolWindowView>& window = tools_.at(size_t(index));
  // A window merely hidden is shown again with its state; one that was deleted is made anew.
  if (!window) window = new frm3DToolWindowView(form_, view_, index);
  window->show();
  window->raise();
  return window;
}

dlgMagCoordsView* EditorSatellites::openMagnifier() {
  magnifier_ = new dlgMagCoordsView(form_, screen_, &view_);
  return magnifier_;
}

dlgPlanViewElevView* EditorSatellites::showPlanViewElevations() {
  auto* dialog = new dlgPlanViewElevView(&view_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // finished comes on confirming and on cancelling alike, so ApplyPlanViewElev is handed the
  // dialog's logic in both cases. Delete-on-close defers the deletion, so the dialog is still
  // there to be read.
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    ApplyPlanViewElev(form_, dialog->logic());
    view_.showState();
  });
  dialog->open();
  return dialog;
}

dlgTowerWizardView* EditorSatellites::showWizard() {
  if (!wizard_) wizard_ = new dlgTowerWizardView(form_.prompter(), &view_);
  wizard_->show();
  wizard_->raise();
  return wizard_;
}

OpenGLViewWindow* EditorSatellites::showOpenGLView() {
  if (!openGL_) openGL_ = new OpenGLViewWindow(form_, &view_);
  openGL_->show();
  openGL_->raise();
  // A window that was already open may show an older model, so its scene is painted again on every
  // call.
  if (openGL_->scene()) openGL_->scene()->update();
  return openGL_;
}
