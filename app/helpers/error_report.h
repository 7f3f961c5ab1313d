// The program's standard message for a procedure that traps its errors:
// "Error 13 (Type mismatch) in procedure FindMinVal of Module CommonFunctions".
#pragma once

#include "prompter.h"
#include "standard_error.h"

#include <exception>
#include <string>
#include <string_view>

// Shows the standard message with an OK button.
void ShowStandardError(Prompter& prompter, const std::exception& e, std::string_view procedure,
                       CodeUnit unit, std::string_view unitName);

// Runs a procedure that traps its errors: a failure is shown as the standard message naming the
// procedure, and the work done before it stays.
template <class Work>
void Trapped(Prompter& prompter, std::string_view procedure, std::string_view module, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Module, module);
  }
}
