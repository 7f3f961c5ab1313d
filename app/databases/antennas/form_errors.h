// The standard error report of a window's procedure that traps its errors: a failure shows
// "Error n (description) in procedure p of Form f", and the work done before it stays.
#pragma once

#include "error_report.h"

#include <exception>
#include <string_view>

template <class Work>
void TrappedInForm(Prompter& prompter, std::string_view procedure, std::string_view form, Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Form, form);
  }
}
