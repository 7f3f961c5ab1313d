#include "version_check.h"

#include "file_test.h"
#include "path_helpers.h"
#include "process.h"
#include "program_version.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

std::string SiteAddress(const WebSiteSettings& site, std::string_view path) {
  std::string address = site.WebSite;
  if (!address.empty() && address.back() != '/') address += '/';
  return address.append(path);
}

bool isVersionGreater(std::string_view a, std::string_view b) {
  auto value = [](std::string_view text) {
    std::string digits(text);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return VB::Val(digits);
  };
  return value(b) < value(a);
}

std::string RunningVersionText() {
  return std::to_string(kProgramVersion.Major) + "." + std::to_string(kProgramVersion.Minor) + "." +
         std::to_string(kProgramVersion.Revision);
}

namespace Renovet {

int32_t CheckNewVersion(WebClient& web, const std::string& versionFileUrl, const std::string& runningVersion,
                        UpdateCheckRecord& record, int timeoutMs) {
  const std::optional<std::string> text = web.OpenURL(versionFileUrl, timeoutMs);
  if (!text) return 0;
  const std::string published = VB::Trim(FileFunctions::CleanString(*text, true));
  if (published.empty() || !isVersionGreater(published, runningVersion)) return 0;
  std::memset(record.Version, ' ', sizeof record.Version);
  std::memcpy(record.Version, published.data(), std::min(published.size(), sizeof record.Version));
  return 1;
}

}  // namespace Renovet

namespace General {

bool CheckInternetConnection(WebClient& web, const WebSiteSettings& site) {
  return web.CheckConnection(SiteAddress(site, ""), site.TimeoutMs);
}

bool isNewVersionAvailable(WebClient& web, const WebSiteSettings& site, std::string_view AppTitle,
                           std::string& newVersion) {
  Renovet::UpdateCheckRecord record;
  std::memset(record.Version, ' ', sizeof record.Version);
  int32_t result = 0;
  std::string file;
  if (AppTitle == "TORVALEER")
    file = "download/version.txt";
  else if (AppTitle == "BREVANTHOLE 3")
    file = "download/" + site.InspectionVersionFile;
  if (!file.empty())
    result = Renovet::CheckNewVersion(web, SiteAddress(site, file), RunningVersionText(), record, site.TimeoutMs);
  newVersion.assign(record.Version, sizeof record.Version);
  return result == 1;
}

}  // namespace General

void StartUpdater(const std::string& programDir) {
  const std::string updater = programDir + "/TORVALEERUpdater.exe";
  std::error_code ec;
  // The updater ships with the program; nothing else is ever started from here.
  if (std::filesystem::is_regular_file(platform::ToPath(updater), ec)) platform::StartDetached(updater, {});
}

void dlgVerUpdate::lHLink_Click() { General::OpenWithShell(webSite_); }

VersionNotice::VersionNotice(WebClient& web, Prompter& prompter, frmSysTray& tray, SystemTimers& timers,
                             WebSiteSettings site, VersionNoticeHost host)
    : web_(web), prompter_(prompter), tray_(tray), site_(std::move(site)), host_(std::move(host)),
      tmrSysIcon_(timers) {
  tmrSysIcon_.Timer = [this] { SetTrayIcon(); };
  tray_.BalloonClicked = [this] { m_frmSysTray_BalloonClicked(); };
  tray_.SysTrayDoubleClick = [this](int) { m_frmSysTray_SysTrayDoubleClick(); };
}

void VersionNotice::CheckForUpdates() {
  if (!General::CheckInternetConnection(web_, site_)) return;
  std::string version;
  if (General::isNewVersionAvailable(web_, site_, host_.AppTitle, version)) {
    if (host_.ShowVerUpdateDialog) host_.ShowVerUpdateDialog();
  } else {
    prompter_.tell("No new version is available.", host_.AppTitle, PromptIcon::Information);
  }
}

void VersionNotice::ShowNewVersionNotice(bool force) {
  std::string version;
  if (!General::CheckInternetConnection(web_, site_) ||
      !General::isNewVersionAvailable(web_, site_, host_.AppTitle, version))
    return;
  version.erase(std::remove(version.begin(), version.end(), '\r'), version.end());
  const std::string trimmed = VB::Trim(version);
  tmrSysIcon_.setInterval(2000);
  tmrSysIcon_.setEnabled(true);
  const std::string message = "New version " + trimmed + " of the " + host_.AppTitle +
                              " software is now available.\r\nPlease click here to download and install these updates.";
  tray_.ShowBalloonTip(message, trimmed, host_.AppTitle + " v" + RunningVersionText(), 1, 30000, 4, force);
}

void VersionNotice::SetTrayIcon() {
  tray_.setIconHandle(tray_.IconHandle() == host_.MainIcon ? host_.TrayGlobeIcon : host_.MainIcon);
}

void VersionNotice::m_frmSysTray_SysTrayDoubleClick() {
  try {
    if (host_.RestoreMainWindow) host_.RestoreMainWindow();
  } catch (const std::exception&) {
    // The notice is shown all the same.
  }
  ShowNewVersionNotice(true);
}
