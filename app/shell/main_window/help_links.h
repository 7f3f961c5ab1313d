// Links of the help browsers and the Help menu's documents: what the user opens from help goes
// to the desktop's default browser as one argument, never through a command text.
#pragma once

#include "help_topics.h"

#include <functional>
#include <string>
#include <string_view>

// Hands an address to the desktop; false when nothing could be started.
using AddressOpener = std::function<bool(const std::string& address)>;

namespace modOpenDefaultBrowser {

// Starts the default web browser on the address.
bool OpenInDefaultBrowser(const std::string& address);

// A link into the page on display only scrolls (false); any other anchor opens the whole help
// document at it in the default browser (true). An address without "#" has no target.
bool OpenHelpLink(const HelpBrowser& browser, std::string_view address, std::string_view EditionDir,
                  const AddressOpener& open = OpenInDefaultBrowser);

}  // namespace modOpenDefaultBrowser

// The address of the edition's whole help document, with an anchor or none.
std::string HelpDocumentAddress(std::string_view EditionDir, std::string_view anchor = {});

// The Help menu's commands: the whole help document, and the maker's web site.
void OpenHelpDocument(std::string_view EditionDir, const AddressOpener& open = modOpenDefaultBrowser::OpenInDefaultBrowser);
void OpenWebSite(const std::string& webSite, const AddressOpener& open = modOpenDefaultBrowser::OpenInDefaultBrowser);

// frmHelpDockPanel: the docked help panel of the main window, caption "Help".
class frmHelpDockPanel {
public:
  frmHelpDockPanel(modBringHelpPart::HelpDocument& help, HelpBrowser& webHelpPanel,
                   AddressOpener open = modOpenDefaultBrowser::OpenInDefaultBrowser)
      : help_(help), webHelpPanel_(webHelpPanel), open_(std::move(open)) {}

  // Before every navigation of the panel's browser; the navigation itself always goes on.
  void webHelpPanel_BeforeNavigate2(std::string_view address);
  HelpBrowser& webHelpPanel() { return webHelpPanel_; }

private:
  modBringHelpPart::HelpDocument& help_;
  HelpBrowser& webHelpPanel_;
  AddressOpener open_;
};
