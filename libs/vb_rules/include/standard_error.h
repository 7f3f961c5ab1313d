// The standard message of a procedure that traps its errors:
// "Error 13 (Type mismatch) in procedure FindMinVal of Module CommonFunctions".
#pragma once

#include "vb_rules.h"

#include <exception>
#include <string>
#include <string_view>

enum class CodeUnit { Form, Module, ClassModule };

// Any failure as the Basic error it stands for (file errors as 53, 75 or 76, memory as 7; other
// failures keep their text under error 5).
VB::Error ErrorOf(const std::exception& e);

std::string StandardErrorText(const VB::Error& error, std::string_view procedure, CodeUnit unit,
                              std::string_view unitName);
