// The start-up update of the antenna and antenna-mount databases from the maker's web site: the
// published version against the local one, the user's consent, the two downloads, and the
// archive installed only when both arrived whole; the version file is written last.
#pragma once

#include "prompter.h"
#include "version_check.h"
#include "web_client.h"

#include <cstdint>
#include <functional>
#include <string>

// The end of one transfer of the main window's download control.
struct DownloadOutcome {
  bool Success = false;
  std::string LocalFileName, Error;
};

// The main window's download control as the update uses it.
class DownloadPort {
public:
  virtual ~DownloadPort() = default;
  virtual void Download(const std::string& address, const std::string& localFileName) = 0;
  virtual void CancelDownload(const std::string& address) = 0;
  // Lets window events run until done() or the time-out; false on the time-out.
  virtual bool WaitFor(const std::function<bool()>& done, int timeoutMs) = 0;

  std::function<void(float percent)> Progress;
  std::function<void(const DownloadOutcome&)> Finished;
};

// The splash window's progress label lblPgrs.
class SplashProgress {
public:
  virtual ~SplashProgress() = default;
  virtual void ShowLabel(const std::string& text) = 0;
  virtual void HideLabel() = 0;
};

// The two databases: 1 antennas, 2 antenna mounts.
struct DatabaseKind {
  const char* Word;          // between the fixed parts of the messages, blanks included
  const char* Folder;        // under UserAppDir
  const char* VersionFile;   // in the folder, and on the site's "download" folder
  const char* ArchivePath;   // below the site's base address
  const char* ArchiveName;   // saved in UserAppDir
};
const DatabaseKind* DatabaseKindOf(int16_t kind);

class DatabaseUpdate {
public:
  DatabaseUpdate(Prompter& prompter, WebClient& web, DownloadPort& FileDownload, SplashProgress& lblPgrs,
                 WebSiteSettings site, std::string AppTitle, std::string UserAppDir);

  void UpdateDBs(int16_t kind);
  int32_t getDBLocationOnWeb(std::string& version, int16_t kind);
  int32_t getDbLocationOnComputer(std::string& version, int16_t kind);
  void FileDownload_Progress(float percent);
  void FileDownload_Finished(const DownloadOutcome& outcome);

  bool DownloadDone = false;
  int DownloadTimeoutMs = 15 * 60 * 1000;  // one transfer

private:
  void updateKind(int16_t kind);
  // True when the transfer ended whole within its time.
  bool Fetch(const std::string& address, const std::string& localFile);

  Prompter& prompter_;
  WebClient& web_;
  DownloadPort& download_;
  SplashProgress& label_;
  WebSiteSettings site_;
  std::string appTitle_, userAppDir_;
  bool lastSuccess_ = false;
};
