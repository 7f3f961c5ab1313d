#include "dialog_help_strip.h"

#include "error_report.h"
#include "path_helpers.h"

#include <chrono>

DialogHelpStrip::DialogHelpStrip(modBringHelpPart::HelpDocument& help, HelpBrowser& WebBrowser, Prompter& prompter)
    : help_(help), browser_(WebBrowser), prompter_(prompter) {}

float DialogHelpStrip::Load(const Heights& heights) {
  heights_ = heights;
  HelpShown = false;
  return heights_.TitleBar + heights_.StripTop;
}

float DialogHelpStrip::cmdHelp_Click() {
  HelpShown = !HelpShown;
  return heights_.TitleBar + heights_.StripTop + (HelpShown ? heights_.Browser : 0.0f);
}

int DialogHelpStrip::HelpIdOf(bool newProject, int tab) {
  if (tab < 0 || tab > 2) return 0;
  return (newProject ? 11 : 21) + tab;
}

void DialogHelpStrip::ShowTabHelp(bool newProject, int tab) {
  if (!help_.HelpPanelOn) return;
  const int id = HelpIdOf(newProject, tab);
  if (id == 0) return;  // the strip keeps the page it shows
  try {
    const std::string text = std::to_string(id);
    modBringHelpPart::HelpIdFields fields;
    if (help_.FindHelpID(text, fields) != 0) return;
    std::string anchor;
    HelpPagePath = help_.GetHelpPartPath(text, anchor);
    if (!General::FileExists(HelpPagePath) && help_.WriteHelpPart(text) != 0) return;
    help_.HelpNavInternal = true;
    browser_.Navigate(HelpPagePath + anchor);
    // Each turn that finds the page incomplete asks for it again, without the anchor.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PageWaitMs);
    while (browser_.ReadyState() != 4 && std::chrono::steady_clock::now() < deadline) {
      browser_.ProcessEvents();
      if (browser_.ReadyState() != 4) browser_.Navigate(HelpPagePath);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "SSSet_Click", CodeUnit::Form, "dlgOpenNewPrj");
  }
}
