// The tower wizard: the frame of a six-step wizard whose step timer shows the step the buttons
// asked for. Its step panels are empty; it hands nothing back.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <string>

class dlgTowerWizard {
public:
  static constexpr int16_t kLastStep = 5;

  explicit dlgTowerWizard(Prompter& prompter) : prompter_(prompter) {}

  // The controls as the window shows them.
  std::string Caption = "Form1";
  std::string cmdNextCaption = "Next >";
  bool cmdNextEnabled = true;
  bool cmdBackVisible = true, cmdBackEnabled = true;
  int32_t barStepsMax = 100, barStepsValue = 0;
  // The panel showing (0 to 5), -1 before the first tick.
  int16_t VisibleStep = -1;
  // The window is to be hidden and unloaded.
  bool Unloaded = false;

  void Form_Load();
  // The step timer: the asked step is shown once it differs from the shown one.
  void tmrStep_Timer();
  void cmdNext_Click();
  void cmdBack_Click() { --currentStep_; }
  void cmdCancle_Click() { Unloaded = true; }
  void cmdHelp_Click();

  int16_t currentStep() const { return currentStep_; }

private:
  Prompter& prompter_;
  int16_t currentStep_ = 0, shownStep_ = kLastStep;
};
