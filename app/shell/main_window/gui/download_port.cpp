/*
 * Forwards downloads to the control, hands its events on and waits for a condition while window
 * events keep running.
 */
#include "download_port.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// Both handlers capture this, so the port must outlive the control's use of them.
DownloadControlPort::DownloadControlPort(ctlDownload& control) : control_(control) {
  control_.Progress = [this](const DownloadStatus&, float percent) {
    if (Progress) Progress(percent);
  };
  control_.Finished = [this](const DownloadStatus& s) {
    if (Finished) Finished({s.Success, s.LocalFileName, s.Error});
  };
}

void DownloadControlPort::Download(const std::string& address, const std::string& localFileName) {
  control_.Download(address, localFileName);
}

void DownloadControlPort::CancelDownload(const std::string& address) { control_.CancelDownload(address); }

bool DownloadControlPort::WaitFor(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    // The condition is tested before the deadline, so one already met returns true even with a
    // time-out of 0.
    if (deadline.hasExpired()) return false;
    // User input is handled here too, so other handlers can run before WaitFor returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}
