/*
 * Decides which help links leave the program and opens them, like the Help menu's documents,
 * through an AddressOpener. The panel's navigation handler passes a link to OpenHelpLink, which
 * turns its anchor into a file address. HelpNavInternal, shared with HelpDocument, exempts a
 * single navigation, because the handler clears it every time.
 */
#include "help_links.h"

#include "process.h"

#include <algorithm>

namespace modOpenDefaultBrowser {

bool OpenInDefaultBrowser(const std::string& address) { return platform::OpenWithDesktop(address); }

bool OpenHelpLink(const HelpBrowser& browser, std::string_view address, std::string_view EditionDir,
                  const AddressOpener& open) {
  const std::string anchor = modBringHelpPart::GetLinkAnchor(address);
  if (anchor.empty()) return false;
  const std::vector<std::string> names = browser.AnchorNames();
  // AnchorNames gives names without "#", so "#b3" is looked up as "b3".
  if (std::find(names.begin(), names.end(), anchor.substr(1)) != names.end()) return false;
  open(HelpDocumentAddress(EditionDir, anchor));
  return true;
}

}  // namespace modOpenDefaultBrowser

std::string HelpDocumentAddress(std::string_view EditionDir, std::string_view anchor) {
  std::string address = "file://";
  if (EditionDir.empty() || EditionDir.front() != '/') address += '/';
  return address.append(EditionDir).append("/Help/Help.htm").append(anchor);
}

void OpenHelpDocument(std::string_view EditionDir, const AddressOpener& open) { open(HelpDocumentAddress(EditionDir)); }

void OpenWebSite(const std::string& webSite, const AddressOpener& open) { open(webSite); }

void frmHelpDockPanel::webHelpPanel_BeforeNavigate2(std::string_view address) {
  if (!help_.HelpNavInternal) modOpenDefaultBrowser::OpenHelpLink(webHelpPanel_, address, help_.EditionDir(), open_);
  help_.HelpNavInternal = false;
}
