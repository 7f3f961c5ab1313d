// The editor window's satellites and their ways in: "Profile Window", "Plan Window", "Plan View
// Elevations..." and "OpenGL View" at the end of the right-click menu, the magnifier opened by the
// "magnify" button after the side tool bar closed the last one, and the "wizard" button of the
// Properties tab.
#pragma once

#include "magnifier_view.h"
#include "opengl_view_window.h"
#include "satellite_dialogs_view.h"
#include "tool_windows_view.h"

#include <QObject>
#include <QPointer>

#include <array>

class QPushButton;
class frm3DGraphics;
class frm3DGraphicsView;

class EditorSatellites : public QObject {
public:
  EditorSatellites(frm3DGraphicsView& view, frm3DGraphics& form);
  ~EditorSatellites() override;

  // Shown, made at the first call: 1 the profile window, 2 the plan window.
  frm3DToolWindowView* showToolWindow(int32_t index);
  dlgMagCoordsView* openMagnifier();
  // Modal over the editor; its confirmed range becomes the editor's.
  dlgPlanViewElevView* showPlanViewElevations();
  dlgTowerWizardView* showWizard();
  OpenGLViewWindow* showOpenGLView();

  frm3DToolWindowView* toolWindow(int32_t index) const { return tools_.at(size_t(index)).data(); }
  dlgMagCoordsView* magnifier() const { return magnifier_.data(); }
  dlgTowerWizardView* wizard() const { return wizard_.data(); }
  OpenGLViewWindow* openGLView() const { return openGL_.data(); }
  QPushButton* wizardButton() const { return wizardButton_; }

protected:
  // The profile drawn again: the OpenGL view follows the model.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  frm3DGraphicsView& view_;
  frm3DGraphics& form_;
  QtScreenPixels screen_;
  std::array<QPointer<frm3DToolWindowView>, 3> tools_;
  QPointer<dlgMagCoordsView> magnifier_;
  QPointer<dlgTowerWizardView> wizard_;
  QPointer<OpenGLViewWindow> openGL_;
  QPushButton* wizardButton_ = nullptr;
};
