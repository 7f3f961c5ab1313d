// The profile and the plan tool window on screen: the editor's canvas of its index shown at the
// window's size with the editor's overlays over it, the mouse and the wheel handed to the editor,
// and the controls resized by AutoResize (the overlays tagged "NO" keep their size).
#pragma once

#include "canvas_widget.h"
#include "image_canvas.h"
#include "mouse_wheel.h"
#include "profile_plan_windows.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class ClickPicture;
class DottedFrame;
class DottedLine;
class OriginMarker;
class QLabel;
class frm3DGraphicsView;

class frm3DToolWindowView : public QWidget, public MouseWheelTarget {
public:
  // Index 1 the profile window, 2 the plan window; a tool window of the editor's window.
  frm3DToolWindowView(frm3DGraphics& editor, frm3DGraphicsView& editorView, int32_t index);
  ~frm3DToolWindowView() override;

  frm3DToolWindow& logic() { return logic_; }
  CanvasWidget* convas() const { return canvas_; }
  QWidget* originMarker() const;
  const ImageCanvas& northArrow() const { return northRot_; }

  // ---- MouseWheelTarget ----
  void MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  // The editor's canvas painted: its picture and overlays are shown here too.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // An overlay of this window with the editor's of the same name; a "NO" one keeps its size.
  struct Overlay {
    QWidget* mine;
    QPointer<QWidget> editors;
    FormControl control;
  };
  void addOverlay(QWidget* mine, QWidget* editors, const char* type, const char* name, const char* tag);
  void mirror();

  frm3DGraphics& editor_;
  frm3DToolWindow logic_;
  QPointer<CanvasWidget> editorCanvas_;
  CanvasWidget* canvas_ = nullptr;
  ImageCanvas northOrig_, northRot_;
  std::vector<Overlay> overlays_;
  double twipsPerPixel_ = 15;
  double shownAngle_ = -1000;  // the rotation the arrow shows; none at first
  bool loaded_ = false;
};
