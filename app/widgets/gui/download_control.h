// ctlDownload: downloads files from URLs in the background and reports progress and the end of
// each transfer. The data goes to a temporary file beside the local file and replaces it only
// when the whole transfer succeeded, so a failed download never leaves a partial file in place.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

struct DownloadStatus {
  std::string LocalFileName;  // names the transfer
  int32_t BytesRead = 0, BytesTotal = 0;  // BytesTotal 0 or less while the size is unknown
  // The end: true only with no network error, an HTTP success status and every announced byte.
  bool Success = false;
  int HttpStatus = 0;
  std::string Error;
};

class ctlDownload : public QObject {
public:
  ctlDownload();
  ~ctlDownload() override;

  void Download(const std::string& xurl, const std::string& localFileName);
  void CancelDownload(const std::string& xurl);
  // The downloads in progress (the control's face shows their number).
  size_t CurrentDownloads() const { return entries_.size(); }

  std::function<void(const DownloadStatus&, float percent)> Progress;
  // Once per transfer, success or not; on success the local file holds the data.
  std::function<void(const DownloadStatus&)> Finished;

private:
  struct Transfer {
    DownloadStatus status;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QSaveFile> file;
  };
  void finish(Transfer* t);

  std::unique_ptr<QNetworkAccessManager> network_;
  std::map<std::string, std::string> entries_;  // URL -> local file name
  std::vector<std::unique_ptr<Transfer>> transfers_;
  bool ending_ = false;
};
