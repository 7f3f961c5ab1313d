#include "download_control.h"

#include "qt_text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <algorithm>

ctlDownload::ctlDownload() : network_(std::make_unique<QNetworkAccessManager>()) {}

ctlDownload::~ctlDownload() {
  ending_ = true;  // the transfers still running are cancelled without events
  while (!entries_.empty()) CancelDownload(entries_.begin()->first);
  for (auto& t : transfers_)
    if (t->reply) {
      t->reply->disconnect();
      t->reply->abort();
      t->reply->deleteLater();
    }
}

void ctlDownload::Download(const std::string& xurl, const std::string& localFileName) {
  auto t = std::make_unique<Transfer>();
  t->status.LocalFileName = localFileName;
  t->file = std::make_unique<QSaveFile>(ToQString(localFileName));
  const bool open = t->file->open(QIODevice::WriteOnly);
  QNetworkRequest request(QUrl(ToQString(xurl)));
  // Always the newest copy from the server, never a cached one.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  t->reply = network_->get(request);
  Transfer* raw = t.get();
  if (!open) t->status.Error = "The local file cannot be written: " + localFileName;
  connect(t->reply, &QNetworkReply::readyRead, this, [raw] {
    const QByteArray data = raw->reply->readAll();
    if (raw->file->isOpen()) raw->file->write(data);
    raw->status.BytesRead += static_cast<int32_t>(data.size());
  });
  connect(t->reply, &QNetworkReply::downloadProgress, this, [this, raw](qint64, qint64 total) {
    raw->status.BytesTotal = static_cast<int32_t>(total);
    const float percent =
        raw->status.BytesTotal > 0 ? float(raw->status.BytesRead) / float(raw->status.BytesTotal) * 100.0f : 0.0f;
    if (Progress) Progress(raw->status, percent);
  });
  connect(t->reply, &QNetworkReply::finished, this, [this, raw] { finish(raw); });
  transfers_.push_back(std::move(t));
  entries_.emplace(xurl, localFileName);  // a second download of the same URL keeps one entry
}

void ctlDownload::finish(Transfer* t) {
  QNetworkReply* reply = t->reply;
  if (reply->bytesAvailable() > 0) {
    const QByteArray rest = reply->readAll();
    if (t->file->isOpen()) t->file->write(rest);
    t->status.BytesRead += static_cast<int32_t>(rest.size());
  }
  DownloadStatus& s = t->status;
  s.HttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid()
                               ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
                               : -1;
  if (announced >= 0) s.BytesTotal = static_cast<int32_t>(announced);
  if (s.Error.empty()) {
    if (reply->error() != QNetworkReply::NoError)
      s.Error = FromQString(reply->errorString());
    else if (s.HttpStatus < 200 || s.HttpStatus > 299)
      s.Error = "HTTP status " + std::to_string(s.HttpStatus);
    else if (announced >= 0 && s.BytesRead != announced)
      s.Error = "Received " + std::to_string(s.BytesRead) + " of " + std::to_string(announced) + " bytes";
  }
  s.Success = s.Error.empty() && t->file->commit();
  if (s.Error.empty() && !s.Success) s.Error = "The local file cannot be written: " + s.LocalFileName;
  if (!s.Success) t->file->cancelWriting();
  t->reply = nullptr;
  reply->deleteLater();
  const DownloadStatus status = s;
  const auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
  std::unique_ptr<Transfer> done = std::move(*it);
  transfers_.erase(it);
  if (Finished && !ending_) Finished(status);
  for (auto e = entries_.begin(); e != entries_.end(); ++e)
    if (e->second == status.LocalFileName) {
      entries_.erase(e);
      break;
    }
}

void ctlDownload::CancelDownload(const std::string& xurl) {
  const auto e = entries_.find(xurl);
  if (e == entries_.end()) return;
  const std::string name = e->second;
  entries_.erase(e);
  for (auto& t : transfers_)
    if (t->status.LocalFileName == name && t->reply) {
      t->status.Error = "Cancelled";
      t->reply->abort();  // ends through finish(), which reports it as failed
      break;
    }
}
