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

void KeepFrameInWorkArea(QWidget& window) {
  // The frame round its owner, shown already, is the frame this window will get: taken off now, the
  // window lays out its contents once, in the size it keeps.
  const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  if (const QScreen* screen = window.screen(); screen && owner && owner->isVisible()) {
    const QSize frame = owner->frameGeometry().size() - owner->size();
    window.setFixedSize(window.size().boundedTo(screen->availableGeometry().size() - frame));
  }
  new FrameInWorkArea(window);
}
