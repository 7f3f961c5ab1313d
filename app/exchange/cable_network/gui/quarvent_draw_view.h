// The cable-network drawing window: the mouse-mode bar at the left, the orientation bar of each
// canvas above it with the coordinates and, over the right canvas, the loading selector and its
// title, and the two canvases in a splitter. It shows the state of its frmQuarventDraw and hands
// the user's events to it.
#pragma once

#include "mouse_wheel.h"
#include "qt_pointer_screen.h"
#include "quarvent_draw.h"

#include <QWidget>

#include <array>

class CanvasWidget;
class QComboBox;
class QLabel;
class QSplitter;
class QToolBar;

class frmQuarventDrawView : public QWidget, public QuarventCanvases, public MouseWheelTarget {
public:
  // Owned by the owner window, shown modeless; not loaded yet.
  frmQuarventDrawView(frmQuarventDraw& form, QWidget* owner);
  ~frmQuarventDrawView() override;

  // Shows the window and runs the form's load on the canvases' sizes.
  void open();
  void showState();

  CanvasWidget* convas(int32_t k) const { return canvas_.at(static_cast<std::size_t>(k)); }
  QToolBar* sideBar() const { return side_; }
  QToolBar* originBar() const { return origin_; }
  QToolBar* resultsBar() const { return results_; }
  QComboBox* loadings() const { return loadings_; }
  QLabel* coordinates() const { return coord_; }
  QLabel* loadingTitle() const { return title_; }
  QWidget* resultsStrip() const { return resultsStrip_; }
  QWidget* selectRect(int32_t k) const { return selectRect_.at(static_cast<std::size_t>(k)); }
  QSplitter* splitter() const { return splitter_; }

  // ---- QuarventCanvases ----
  Canvas& picConvas(int32_t k) override;
  PointerScreen& screen() override { return screen_; }
  void setCanvasCursor(int32_t kind) override;
  void refresh() override;

  // ---- MouseWheelTarget ----
  void MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) override;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QToolBar* orientationBar(QWidget* parent, const char* name, bool resultsBar);
  void buildCanvases();
  // The results strip kept above the right canvas.
  void placeResultsStrip();
  template <class Handler> void forward(Handler handler);
  void unload();

  frmQuarventDraw& form_;
  QtPointerScreen screen_;
  std::array<CanvasWidget*, 3> canvas_{};
  std::array<QWidget*, 3> selectRect_{};
  QToolBar *side_ = nullptr, *origin_ = nullptr, *results_ = nullptr;
  QWidget *top_ = nullptr, *resultsStrip_ = nullptr;
  QLabel *coord_ = nullptr, *title_ = nullptr;
  QComboBox* loadings_ = nullptr;
  QSplitter* splitter_ = nullptr;
  bool loaded_ = false;
};
