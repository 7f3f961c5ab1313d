// The new-version query against the maker's web site, the Check for Updates answer, the tray
// notice with its blinking icon, and the new-version dialog.
#pragma once

#include "prompter.h"
#include "timers.h"
#include "tray_icon.h"
#include "web_client.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Where the maker publishes its files; a setting of the program.
struct WebSiteSettings {
  std::string WebSite = "https://www.torvaleer.example/";  // the base address, ending in "/"
  std::string InspectionVersionFile = "version_brevanthole.txt";
  int TimeoutMs = 10000;  // every request to the site
};

// An address below the site's base address.
std::string SiteAddress(const WebSiteSettings& site, std::string_view path);

// Dotted versions compared as the numbers their digits make: 1.10 is newer than 1.9, 2.0 is
// not newer than 1.9.1.
bool isVersionGreater(std::string_view a, std::string_view b);

// The running program's version, as 3.1.25.
std::string RunningVersionText();

namespace Renovet {
// The update-check record: the available version, blank-padded to six characters.
struct UpdateCheckRecord {
  char Version[6];
};
// Fetches the version file and compares it with the running version: 1 when a newer one is
// published (its text in the record), anything else when not.
int32_t CheckNewVersion(WebClient& web, const std::string& versionFileUrl, const std::string& runningVersion,
                        UpdateCheckRecord& record, int timeoutMs);
}  // namespace Renovet

namespace General {
bool CheckInternetConnection(WebClient& web, const WebSiteSettings& site);
// Only the editions "TORVALEER" and "BREVANTHOLE 3" have a version file.
bool isNewVersionAvailable(WebClient& web, const WebSiteSettings& site, std::string_view AppTitle,
                           std::string& newVersion);
}  // namespace General

// The updater beside the program; a missing one is not reported.
void StartUpdater(const std::string& programDir);

// dlgVerUpdate: caption "New Version Found".
class dlgVerUpdate {
public:
  dlgVerUpdate(std::string webSite, std::string programDir)
      : webSite_(std::move(webSite)), programDir_(std::move(programDir)) {}
  const std::string& lHLink() const { return webSite_; }
  void cmdUpdate_Click() { StartUpdater(programDir_); }
  void btnClose_Click() { Visible = false; }
  void lHLink_Click();
  bool Visible = true;

private:
  std::string webSite_, programDir_;
};

// What the version notice needs of the main window and its tray icon.
struct VersionNoticeHost {
  std::string AppTitle;
  std::string ProgramDir;       // holds the updater
  uintptr_t MainIcon = 0;       // the main window's own icon
  uintptr_t TrayGlobeIcon = 0;  // the first picture of imlTrayIcon
  std::function<void()> ShowVerUpdateDialog;  // dlgVerUpdate, modal, owned by the main window
  std::function<void()> RestoreMainWindow;    // lastWindowState, shown and focused
};

class VersionNotice {
public:
  VersionNotice(WebClient& web, Prompter& prompter, frmSysTray& tray, SystemTimers& timers,
                WebSiteSettings site, VersionNoticeHost host);

  void CheckForUpdates();
  void ShowNewVersionNotice(bool force);
  void SetTrayIcon();
  void m_frmSysTray_BalloonClicked() { StartUpdater(host_.ProgramDir); }
  void m_frmSysTray_SysTrayDoubleClick();

  CTimer& tmrSysIcon() { return tmrSysIcon_; }

private:
  WebClient& web_;
  Prompter& prompter_;
  frmSysTray& tray_;
  WebSiteSettings site_;
  VersionNoticeHost host_;
  CTimer tmrSysIcon_;
};
