#include "work_area_frame.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

class FrameInWorkArea : public QObject {
public:
  explicit FrameInWorkArea(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    // The frame is known after the show, and may change as the window manager places the window.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) fit();
    return false;
  }

private:
  void fit() {
    const QScreen* screen = window_.screen();
    if (!screen || !window_.isVisible()) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QSize fitted = window_.size().boundedTo(area.size() - frame);
    if (fitted != window_.size()) window_.setFixedSize(fitted);
    if (!area.contains(window_.frameGeometry())) window_.move(area.topLeft());
  }

  QWidget& window_;
};

}  // namespace

void KeepFrameInWorkArea(QWidget& window) { new FrameInWorkArea(window); }
