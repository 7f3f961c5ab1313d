#include "wait_dialog_view.h"

#include "command_gate_filter.h"
#include "keyboard_return.h"
#include "qt_text.h"
#include "window_order.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

// The design is laid out in twips; the screen has 15 twips to a pixel at 96 dots per inch.
constexpr int Px(int twips) { return twips / 15; }

// All the window shows but the bar's value.
auto Layout(const dlgWait::State& s) {
  return std::tie(s.message, s.secondRowVisible, s.secondRow, s.barVisible, s.min, s.max);
}

// The value the bar draws: the caller's, within min..max.
int Drawn(const dlgWait::State& s) { return std::clamp(s.value, s.min, std::max(s.min, s.max)); }

}  // namespace

dlgWaitView::dlgWaitView(QWidget* owner) : owner_(owner) {}

dlgWaitView::~dlgWaitView() { delete window_.data(); }

void dlgWaitView::opened() {
  // An owner kept in front of other programs keeps its progress window in front with it.
  const Qt::WindowFlags inFront = owner_ && owner_->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                                      ? Qt::WindowStaysOnTopHint
                                      : Qt::WindowFlags();
  auto* w = new QDialog(owner_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::MSWindowsFixedSizeDialogHint | inFront);
  w->setWindowTitle("Progress Status");
  w->setModal(false);
  w->setFixedSize(Px(4410), Px(1080));
  w->setCursor(Qt::WaitCursor);

  message_ = new QLabel(w);
  QFont font("MS Sans Serif");
  font.setPointSizeF(9.75);
  message_->setFont(font);
  message_->move(Px(75), Px(180));

  secondRow_ = new QLabel(w);
  secondRow_->move(Px(75), Px(480));

  bar_ = new QProgressBar(w);
  bar_->setGeometry(Px(120), Px(750), Px(4095), Px(225));
  bar_->setTextVisible(false);
  bar_->setStyleSheet("QProgressBar { border: 1px solid #808080; background-color: white; }"
                      "QProgressBar::chunk { background-color: #00C000; }");

  window_ = w;
  applyState(state());
  painted_ = false;
  valueWaiting_ = false;
  textWaiting_ = false;
  const QRect over = owner_ ? owner_->frameGeometry()
                            : (w->screen() ? w->screen()->availableGeometry() : QRect());
  if (over.isValid()) w->move(over.center() - QPoint(w->width() / 2, w->height() / 2));
  // The window takes the keyboard from the program itself (repaint), never from the window
  // manager, whose late answer could give it a window already gone or take it from where the user
  // clicked meanwhile.
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->show();
}

void dlgWaitView::closed() {
  delete window_.data();
  message_ = secondRow_ = nullptr;
  bar_ = nullptr;
}

void dlgWaitView::applyState(const State& s) {
  message_->setText(ToQString(s.message));
  message_->adjustSize();
  // At least its design width, wider when a caller's text needs it.
  secondRow_->setText(ToQString(s.secondRow));
  secondRow_->resize(std::max(Px(3045), secondRow_->sizeHint().width()), secondRow_->sizeHint().height());
  secondRow_->setVisible(s.secondRowVisible);
  bar_->setVisible(s.barVisible);
  bar_->setRange(s.min, std::max(s.min, s.max));
  bar_->setValue(Drawn(s));
  applied_ = s;
}

int dlgWaitView::barEnd(int value) const {
  const std::int64_t span = std::int64_t{bar_->maximum()} - bar_->minimum();
  if (span <= 0) return 0;
  return static_cast<int>((std::int64_t{value} - bar_->minimum()) * bar_->width() / span);
}

void dlgWaitView::takeValueLater() {
  if (valueWaiting_) return;
  valueWaiting_ = true;
  QTimer::singleShot(0, bar_, [this] {
    valueWaiting_ = false;
    takeValue(Drawn(applied_));
  });
}

void dlgWaitView::takeValue(int value) {
  if (bar_->value() == value) return;
  // A bar draws itself at once at each visible step; held, it is drawn with its window, or when
  // the events next run.
  bar_->setUpdatesEnabled(false);
  bar_->setValue(value);
  bar_->setUpdatesEnabled(true);
}

void dlgWaitView::repaint(const State& s) {
  if (!window_) return;
  // The controls take the state without drawing themselves (a bar does at each visible step):
  // they are drawn with the window below, or when the events next run.
  const bool restyled = Layout(s) != Layout(applied_);
  QWidget* changing = restyled ? static_cast<QWidget*>(window_.data()) : bar_;
  changing->setUpdatesEnabled(false);
  if (restyled) {
    applyState(s);
  } else {
    applied_.value = s.value;
  }
  changing->setUpdatesEnabled(true);
  // The window is drawn at once when it opens; after that a new text or a moving bar at most once
  // an interval (a check sets its texts table by table), and not while nothing drawn changed.
  const auto now = std::chrono::steady_clock::now();
  textWaiting_ = textWaiting_ || restyled;
  const bool due = !painted_ || !window_->isVisible() ||
                   ((textWaiting_ || barEnd(Drawn(applied_)) != paintedBarEnd_) && now - paintedAt_ >= kPaintInterval);
  // A value costs the bar its style options and text, and a check steps thousands of times: the
  // bar takes one when it is drawn, and the last when the events next run.
  if (!due) {
    if (bar_->value() != Drawn(applied_)) takeValueLater();
    return;
  }
  takeValue(Drawn(applied_));
  // A bar that moved under texts already drawn is drawn alone.
  const bool whole = !painted_ || textWaiting_ || !window_->isVisible();
  textWaiting_ = false;
  // Escape hides a dialog; the progress window stays until its caller closes it.
  if (!window_->isVisible()) window_->show();
  // With the keyboard, behind other dialogs, yet above its owner; drawn at once, since the caller
  // may block next. While a project window opens the keys typed are for its first table: the
  // keyboard stays there, or a key typed as it moved here and back would reach no window.
  if (!CommandGateFilter::TypingAhead()) KeyboardReturn::Give(*window_);
  SendToBackOfOwner(*window_);
  if (whole) window_->repaint();
  else bar_->repaint();
  painted_ = true;
  paintedAt_ = now;
  paintedBarEnd_ = barEnd(bar_->value());
  // Paint only: no command may reach a window while the work goes on. Refused input is told here,
  // as often as the window is drawn.
  CommandGateFilter::Pause();
}
