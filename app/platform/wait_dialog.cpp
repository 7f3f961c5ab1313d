/*
 * Keeps the dialog's state and its hold on the command gate in step with whether it is open; show
 * and unload act on a change alone, and refresh paints what the setters left.
 */
#include "wait_dialog.h"

dlgWait::dlgWait(const dlgWait& other) : state_(other.state_), open_(other.open_) {
  if (open_) hold_ = std::make_unique<CommandGate::Hold>();
}

dlgWait& dlgWait::operator=(const dlgWait& other) {
  state_ = other.state_;
  open_ = other.open_;
  hold_ = open_ ? std::make_unique<CommandGate::Hold>() : nullptr;
  return *this;
}

void dlgWait::show() {
  if (open_) return;
  state_ = State{};
  open_ = true;
  hold_ = std::make_unique<CommandGate::Hold>();
  opened();
}

void dlgWait::unload() {
  if (!open_) return;
  open_ = false;
  // The window closes while the gate is still held.
  closed();
  hold_.reset();
}

void dlgWait::setRange(std::int32_t lo, std::int32_t hi) {
  state_.min = lo;
  state_.max = hi;
  state_.value = lo;
}

void dlgWait::refresh() {
  if (open_) repaint(state_);
}
