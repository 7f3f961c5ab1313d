// The main window's download control as the database update uses it: ctlDownload's events
// handed on, and the wait with the window events running and a time-out.
#pragma once

#include "database_update.h"
#include "download_control.h"

class DownloadControlPort : public DownloadPort {
public:
  explicit DownloadControlPort(ctlDownload& control);

  void Download(const std::string& address, const std::string& localFileName) override;
  void CancelDownload(const std::string& address) override;
  bool WaitFor(const std::function<bool()>& done, int timeoutMs) override;

private:
  ctlDownload& control_;
};
