#include "tower_wizard.h"

#include "vb_rules.h"

void dlgTowerWizard::Form_Load() {
  shownStep_ = kLastStep;
  currentStep_ = 0;
  barStepsMax = kLastStep;
  Unloaded = false;
}

void dlgTowerWizard::tmrStep_Timer() {
  // Back below the first step asks for no panel: nothing happens, as for a step past the last.
  if (currentStep_ > kLastStep || currentStep_ < 0 || currentStep_ == shownStep_) return;
  VisibleStep = currentStep_;
  shownStep_ = currentStep_;
  cmdNextCaption = currentStep_ != kLastStep ? "Next >" : "Finish";
  cmdNextEnabled = true;
  cmdBackVisible = cmdBackEnabled = currentStep_ != 0;
  barStepsValue = currentStep_;
  Caption = "Installation Wizard (Step " + VB::CStr(currentStep_ + 1) + " of " + VB::CStr(kLastStep + 1) + ")";
}

void dlgTowerWizard::cmdNext_Click() {
  if (currentStep_ == kLastStep) Unloaded = true;
  ++currentStep_;
}

void dlgTowerWizard::cmdHelp_Click() { prompter_.tell("Need Help?"); }
