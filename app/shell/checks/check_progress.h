// The progress steps of the data check on the wait dialog.
#pragma once

#include "wait_dialog.h"

#include <cstdint>

// What the bar moves for each table or row checked.
inline constexpr std::int32_t kProgressStep = 10;

// One step of the bar: a bar that is full starts again from its minimum. The dialog is repainted,
// which lets pending paints through but no user input.
inline void StepProgress(dlgWait& wait, std::int32_t by = kProgressStep) {
  if (wait.value() == wait.max()) wait.setValue(wait.min());
  wait.step(by);
  wait.refresh();
}
