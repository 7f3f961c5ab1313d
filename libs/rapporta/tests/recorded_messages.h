// Records the library's messages for the length of a test.
#pragma once

#include "report_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RecordedMessages : public ::testing::Test {
protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown must replace it before the fixture
    // goes away; a derived fixture overriding either method has to call it here.
    modCommon::SetMessageSink([this](const ReportMessage& m) { messages.push_back(m); });
  }
  void TearDown() override { modCommon::SetMessageSink({}); }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

  std::vector<ReportMessage> messages;
};
