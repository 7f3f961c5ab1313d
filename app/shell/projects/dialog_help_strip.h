// The help strip under the project dialog's buttons: the help topic of the tab the user is on,
// shown while the program shows help at all; the "Help" button opens and closes the strip.
#pragma once

#include "help_topics.h"
#include "prompter.h"

#include <cstdint>
#include <string>

class DialogHelpStrip {
public:
  // The heights in the dialog's scale: its title bar and borders, the strip's top, the browser's.
  struct Heights {
    float TitleBar = 0, StripTop = 0, Browser = 0;
  };

  DialogHelpStrip(modBringHelpPart::HelpDocument& help, HelpBrowser& WebBrowser, Prompter& prompter);

  // At load: the strip cut off; the dialog's height back.
  float Load(const Heights& heights);
  bool cmdHelpVisible() const { return help_.HelpPanelOn; }
  // Opens or closes the strip; the dialog's new height back.
  float cmdHelp_Click();
  // Dialog modes "New Project" and properties, tabs 0 to 3; the last has no topic.
  static int HelpIdOf(bool newProject, int tab);
  // At the end of loading, at every activation and at every click on a tab.
  void ShowTabHelp(bool newProject, int tab);
  void WebBrowser_BeforeNavigate2() { help_.HelpNavInternal = false; }

  bool HelpShown = false;
  std::string HelpPagePath;
  int PageWaitMs = 5000;  // the wait for a page to be complete

private:
  modBringHelpPart::HelpDocument& help_;
  HelpBrowser& browser_;
  Prompter& prompter_;
  Heights heights_;
};
