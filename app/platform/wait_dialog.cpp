#include "wait_dialog.h"

void dlgWait::show() {
  if (open_) return;
  state_ = State{};
  open_ = true;
  opened();
}

void dlgWait::unload() {
  if (!open_) return;
  open_ = false;
  closed();
}

void dlgWait::setRange(std::int32_t lo, std::int32_t hi) {
  state_.min = lo;
  state_.max = hi;
  state_.value = lo;
}

void dlgWait::refresh() {
  if (open_) repaint(state_);
}
