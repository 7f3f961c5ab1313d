// Runs a procedure that traps its errors: a failure is shown as the standard message naming the
// procedure, and the work done before it stays.
#pragma once

#include "error_report.h"

template <class Work>
void Trapped(Prompter& prompter, std::string_view procedure, std::string_view module, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Module, module);
  }
}
