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
