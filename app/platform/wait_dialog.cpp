#include "wait_dialog.h"

void WaitDialog::show() {
  if (open_) return;
  state_ = State{};
  open_ = true;
  opened();
}

void WaitDialog::unload() {
  if (!open_) return;
  open_ = false;
  closed();
}

void WaitDialog::setRange(std::int32_t lo, std::int32_t hi) {
  state_.min = lo;
  state_.max = hi;
  state_.value = lo;
}

void WaitDialog::refresh() {
  if (open_) repaint(state_);
}
