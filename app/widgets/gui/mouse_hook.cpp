#include "mouse_hook.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QWheelEvent>
#include <QWidget>

#include <map>

namespace mMouseHook {

namespace {

ScreenRect ScreenRectOf(const QWidget& w) {
  const QRect r = w.frameGeometry();
  const QPoint origin = w.isWindow() ? r.topLeft() : w.mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), origin.x() + r.width(), origin.y() + r.height()};
}

// GetForm: the target a form was hooked with.
MouseWheelTarget* FormOf(const QWidget* window);

class Hook : public QObject, public HookedWindow {
public:
  Hook(QWidget* window, MouseWheelTarget* target) : QObject(window), window_(window), target_(target) {}

  ScreenRect WindowRect() const override { return ScreenRectOf(*window_); }
  MouseWheelTarget* Form() const override { return target_; }
  bool Parent(ScreenRect& rect, MouseWheelTarget*& form) const override {
    const QWidget* parent = window_->parentWidget();
    if (!parent) return false;
    rect = ScreenRectOf(*parent);
    form = FormOf(parent);
    return true;
  }
  bool DroppedDown() const override {
    const auto* combo = qobject_cast<const QComboBox*>(window_);
    return combo && combo->view()->isVisible();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Wheel) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint global = wheel->globalPosition().toPoint();
    int32_t keys = 0;
    if (wheel->buttons() & Qt::LeftButton) keys |= 1;
    if (wheel->buttons() & Qt::RightButton) keys |= 2;
    if (wheel->modifiers() & Qt::ShiftModifier) keys |= 4;
    if (wheel->modifiers() & Qt::ControlModifier) keys |= 8;
    if (wheel->buttons() & Qt::MiddleButton) keys |= 16;
    if (WindowProc(*this, keys, wheel->angleDelta().y(), global.x(), global.y())) return false;
    wheel->accept();  // swallowed: neither the control nor its parents see it
    return true;
  }

private:
  QWidget* window_;
  MouseWheelTarget* target_;
};

std::map<const QWidget*, QPointer<Hook>>& Hooks() {
  static std::map<const QWidget*, QPointer<Hook>> hooks;
  return hooks;
}

MouseWheelTarget* FormOf(const QWidget* window) {
  const auto it = Hooks().find(window);
  return it != Hooks().end() && it->second ? it->second->Form() : nullptr;
}

}  // namespace

bool IsHooked(const QWidget* window) {
  const auto it = Hooks().find(window);
  return it != Hooks().end() && it->second;
}

void HookWindow(QWidget* window, MouseWheelTarget* target) {
  if (!window || IsHooked(window)) return;
  auto* hook = new Hook(window, target);  // owned by the window, gone with it
  window->installEventFilter(hook);
  Hooks()[window] = hook;
}

void UnHookWindow(QWidget* window) {
  const auto it = Hooks().find(window);
  if (it == Hooks().end()) return;
  if (it->second) {
    window->removeEventFilter(it->second);
    delete it->second.data();
  }
  Hooks().erase(it);
}

int TableRows::TopRow() const { return view_.rowAt(0) + 1; }

void TableRows::setTopRow(int row) {
  if (view_.model()) view_.scrollTo(view_.model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

int TableRows::LastRow() const { return view_.model() ? view_.model()->rowCount() : 0; }

double TableRows::RowHeight(int row) const { return view_.rowHeight(row - 1); }

double TableRows::Height() const { return view_.viewport()->height(); }

}  // namespace mMouseHook
