#include "command_gate.h"
#include "scripted_wait_dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test reports into its own list and starts waiting actions at once (no event loop here).
struct Gate : ::testing::Test {
  Gate() {
    CommandGate::SetPoster(nullptr);
    CommandGate::SetReporter([this](std::string_view, std::string_view procedure, const std::exception& e) {
      reports.push_back(std::string(procedure) + ": " + e.what());
    });
  }
  ~Gate() override { CommandGate::SetReporter(nullptr); }
  std::vector<std::string> reports;
};

TEST_F(Gate, ACommandStartedInsideAnotherIsRefusedAndATimersActionWaitsForItsEnd) {
  std::vector<std::string> ran;
  const bool outer = CommandGate::Run("mnuEditUndo_Click", [&] {
    ran.push_back("undo begins");
    // What the events run while the command lets them: a command, a timer's action twice.
    EXPECT_FALSE(CommandGate::Run("mnuEditPaste_Click", [&] { ran.push_back("paste"); }));
    CommandGate::WhenIdle("tmrAutoSave_Timer", [&] { ran.push_back("autosave"); }, &ran);
    CommandGate::WhenIdle("tmrAutoSave_Timer", [&] { ran.push_back("autosave again"); }, &ran);
    CommandGate::WhenIdle("Raise", [&] { ran.push_back("raise"); });
    EXPECT_TRUE(CommandGate::Busy());
    ran.push_back("undo ends");
  });
  EXPECT_TRUE(outer);
  EXPECT_FALSE(CommandGate::Busy());
  EXPECT_EQ(ran, (std::vector<std::string>{"undo begins", "undo ends", "autosave", "raise"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Gate, AnErrorIsReportedUnderItsProcedureAndFreesTheGate) {
  EXPECT_TRUE(CommandGate::Run("mnuSwing_Click", [] { throw std::runtime_error("Key is not unique in collection"); }));
  EXPECT_TRUE(CommandGate::Run("mnuPulse_Click", [] { throw 5; }));
  EXPECT_EQ(reports, (std::vector<std::string>{"mnuSwing_Click: Key is not unique in collection",
                                               "mnuPulse_Click: Unknown error"}));
  EXPECT_FALSE(CommandGate::Busy());
  bool ran = false;
  EXPECT_TRUE(CommandGate::Run("mnuCheckData_Click", [&] { ran = true; }));
  EXPECT_TRUE(ran);
  // A window's handler, inside a command as outside: run, its error reported the same way.
  CommandGate::Run("mnuEditUnDo_Click", [&] {
    CommandGate::Trap("bkGenTbls_SelChange", [] { throw std::out_of_range("vector::_M_range_check"); });
  });
  EXPECT_EQ(reports.back(), "bkGenTbls_SelChange: vector::_M_range_check");
}

TEST_F(Gate, TheProgressWindowHoldsTheGateWhileItIsUp) {
  ScriptedWaitDialog wait;
  bool ran = false;
  wait.show();
  wait.show();  // a second opening is the same window
  EXPECT_TRUE(CommandGate::Busy());
  EXPECT_FALSE(CommandGate::Run("mnuToolsCopyInsLC_Click", [&] { ran = true; }));
  CommandGate::WhenIdle("tmrAutoSave_Timer", [&] { ran = true; });
  wait.unload();
  EXPECT_FALSE(CommandGate::Busy());
  EXPECT_TRUE(ran);  // the timer's action, once the window was down
}

TEST_F(Gate, WaitingActionsAreStartedThroughThePosterAndAGoneOwnersAreDropped) {
  std::vector<std::function<void()>> posted;
  CommandGate::SetPoster([&](std::function<void()> start) { posted.push_back(std::move(start)); });
  int owner = 0, kept = 0, dropped = 0;
  CommandGate::Run("mnuCheckData_Click", [&] {
    CommandGate::WhenIdle("tmrAutoSave_Timer", [&] { ++dropped; }, &owner);
    CommandGate::WhenIdle("Raise", [&] { ++kept; });
    CommandGate::Forget(&owner);
  });
  EXPECT_EQ(kept, 0);  // not from inside the end of the command
  ASSERT_EQ(posted.size(), 1u);
  posted.front()();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  CommandGate::SetPoster(nullptr);
}

// What waits for a request's end runs from the event loop after the command's or the handler's last
// step, not from the loop that a box of the request runs meanwhile.
TEST_F(Gate, WhatWaitsForTheRequestsEndRunsAfterItsLastStep) {
  std::vector<std::function<void()>> posted;
  CommandGate::SetPoster([&](std::function<void()> start) { posted.push_back(std::move(start)); });
  const auto loop = [&] {
    for (auto& action : std::exchange(posted, {})) action();
  };
  std::vector<std::string> ran;
  const auto request = [&](const char* name) {
    CommandGate::AfterRequest([&ran, name] { ran.push_back(std::string(name) + " checked"); });
    loop();  // a box's own events
    ran.push_back(std::string(name) + " ends");
  };
  CommandGate::Run("mnuEditPaste_Click", [&] { request("paste"); });
  CommandGate::Trap("bkGenTbls_KeyDown", [&] { request("key"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"paste ends", "key ends"}));
  loop();
  EXPECT_EQ(ran, (std::vector<std::string>{"paste ends", "key ends", "paste checked", "key checked"}));
  CommandGate::AfterRequest([&] { ran.push_back("between requests"); });
  loop();
  EXPECT_EQ(ran.back(), "between requests");
  CommandGate::SetPoster(nullptr);
  CommandGate::AfterRequest([&] { ran.push_back("no loop"); });
  EXPECT_EQ(ran.back(), "between requests") << "without a poster nothing runs";
}

}  // namespace
