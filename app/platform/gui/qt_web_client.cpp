/*
 * Turns Qt's asynchronous requests into blocking calls: both public methods start a request on the
 * shared network_ and let Wait run a local event loop until the reply finishes or the timer fires.
 * Window events are handled meanwhile, so other code can run before a call returns.
 */
#include "qt_web_client.h"

#include "qt_text.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {

// The finished reply, or nothing on the time-out (the request is then aborted).
std::unique_ptr<QNetworkReply> Wait(QNetworkReply* raw, int timeoutMs) {
  std::unique_ptr<QNetworkReply> reply(raw);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(timeoutMs);
  // A reply that has already finished would not signal again, and the loop would then run until
  // the timer fired.
  if (!reply->isFinished()) loop.exec();
  if (!reply->isFinished()) {
    // abort() itself emits finished, so the reply's connections are cut first; returning null then
    // deletes the reply.
    reply->disconnect();
    reply->abort();
    return nullptr;
  }
  return reply;
}

QNetworkRequest Request(const std::string& address, int timeoutMs) {
  QNetworkRequest request(QUrl(ToQString(address)));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setTransferTimeout(timeoutMs);
  return request;
}

}  // namespace

bool QtWebClient::CheckConnection(const std::string& address, int timeoutMs) {
  const auto reply = Wait(network_.head(Request(address, timeoutMs)), timeoutMs);
  // Any answer of the server counts; its status does not.
  return reply && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

std::optional<std::string> QtWebClient::OpenURL(const std::string& address, int timeoutMs) {
  const auto reply = Wait(network_.get(Request(address, timeoutMs)), timeoutMs);
  if (!reply || reply->error() != QNetworkReply::NoError) return std::nullopt;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Any 2xx passes: a 204 without a body gives an empty string, not nullopt.
  if (status < 200 || status > 299) return std::nullopt;
  const QByteArray body = reply->readAll();
  return std::string(body.constData(), static_cast<size_t>(body.size()));
}
