// What the command gate reports while a test runs, as "form.procedure: message".
#pragma once

#include "command_gate.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

struct ReportedErrors {
  ReportedErrors() {
    CommandGate::SetReporter([this](std::string_view form, std::string_view procedure, const std::exception& e) {
      list.push_back(std::string(form) + "." + std::string(procedure) + ": " + e.what());
    });
  }
  ~ReportedErrors() { CommandGate::SetReporter(nullptr); }
  ReportedErrors(const ReportedErrors&) = delete;
  ReportedErrors& operator=(const ReportedErrors&) = delete;
  std::vector<std::string> list;
};
