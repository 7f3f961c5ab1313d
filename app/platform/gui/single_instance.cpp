#include "single_instance.h"

#include "file_test.h"
#include "qt_text.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kRequest[] = "raise\n";
constexpr char kAnswer[] = "raised\n";

std::string safeTitle(const QString& appTitle) {
  QString safe;
  for (QChar c : appTitle) safe += c.isLetterOrNumber() ? c : QChar('_');
  return safe.toStdString();
}

// The longest path of the socket: the system's limit (its closing NUL apart), less the 8 characters
// of the folder beside it in which Qt makes the socket before it renames it into place.
constexpr std::size_t kLongestSocketPath = sizeof(sockaddr_un{}.sun_path) - 1 - 8;

}  // namespace

// The name by which the socket is made and reached: its own path where the system takes a path so
// long, else the same file through a descriptor of its folder, so that a user folder deep in the
// tree still guards. Empty when neither fits.
class SingleInstance::SocketRoute {
public:
  explicit SocketRoute(const std::filesystem::path& socket) {
    if (socket.string().size() <= kLongestSocketPath) {
      name_ = QString::fromStdString(socket.string());
      return;
    }
    folder_ = ::open(socket.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    const std::string route = "/proc/self/fd/" + std::to_string(folder_) + "/" + socket.filename().string();
    if (route.size() <= kLongestSocketPath) name_ = QString::fromStdString(route);
  }
  ~SocketRoute() {
    if (folder_ >= 0) ::close(folder_);
  }
  SocketRoute(const SocketRoute&) = delete;
  SocketRoute& operator=(const SocketRoute&) = delete;

  const QString& name() const { return name_; }

private:
  int folder_ = -1;
  QString name_;
};

SingleInstance::SingleInstance(const QString& appTitle) : title_(appTitle) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();  // the socket file goes, by its route; the lock goes with lock_
}

std::string SingleInstance::LockName(const QString& appTitle) { return "torvaleer-" + safeTitle(appTitle) + ".lock"; }

std::string SingleInstance::SocketName(const QString& appTitle) {
  return "torvaleer-" + safeTitle(appTitle) + ".socket";
}

platform::InstanceClaim SingleInstance::ActivatePrevInstance(const std::filesystem::path& userFolder) {
  using Kind = platform::InstanceClaim::Kind;
  std::string why;
  const auto folder = platform::InstanceLockFolder(std::getenv("XDG_RUNTIME_DIR"), userFolder, why);
  if (!folder) return {Kind::Unguarded, {}, "there is no folder that only this user can write for it: " + why};
  const std::filesystem::path socket = *folder / SocketName(title_);
  lock_ = std::make_unique<platform::InstanceLock>(*folder / LockName(title_));
  const std::string lock = platform::FromPath(lock_->file());  // the program's text, for its messages
  switch (lock_->state()) {
    case platform::InstanceLock::State::Ours:
      listen(socket);
      return {Kind::First, lock, {}};
    case platform::InstanceLock::State::Held: {
      lock_.reset();
      return askRunning(socket, lock);
    }
    case platform::InstanceLock::State::Refused: break;
  }
  const std::string reason = lock_->reason();
  lock_.reset();
  return {Kind::Unguarded, lock, reason};
}

platform::InstanceClaim SingleInstance::askRunning(const std::filesystem::path& socket, const std::string& lock) const {
  using Kind = platform::InstanceClaim::Kind;
  const SocketRoute route(socket);
  if (route.name().isEmpty())
    return {Kind::Unreachable, lock, "its socket's path " + platform::FromPath(socket) + " is too long for the system"};
  // The running instance may be starting still: it listens right after it took the lock.
  QElapsedTimer waited;
  waited.start();
  QLocalSocket link;
  for (;;) {
    link.connectToServer(route.name());
    if (link.waitForConnected(200)) break;
    if (waited.elapsed() >= AnswerWait)
      return {Kind::Unreachable, lock,
              "its socket " + platform::FromPath(socket) + " cannot be reached (" + FromQString(link.errorString()) + ")"};
    link.abort();
    QThread::msleep(100);
  }
  link.write(kRequest);
  const int left = std::max(0, AnswerWait - static_cast<int>(waited.elapsed()));
  link.waitForBytesWritten(left);
  QByteArray answer;
  while (!answer.endsWith('\n') && waited.elapsed() < AnswerWait) {
    if (!link.waitForReadyRead(std::max(1, AnswerWait - static_cast<int>(waited.elapsed())))) break;
    answer += link.readAll();
  }
  if (answer != kAnswer)
    return {Kind::Unreachable, lock,
            "it took no request within " + QString::number(AnswerWait / 1000.0).toStdString() + " seconds"};
  return {Kind::HandedOver, lock, {}};
}

void SingleInstance::listen(const std::filesystem::path& socket) {
  // The lock is ours: a socket file there is a leftover of an instance that ended without closing it.
  route_ = std::make_unique<SocketRoute>(socket);
  const QString& name = route_->name();
  if (!name.isEmpty()) QLocalServer::removeServer(name);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      // The answer goes at once, while the window comes to the front when the running command allows.
      QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
        if (!s->canReadLine()) return;
        s->readAll();
        s->write(kAnswer);
        s->flush();
        s->disconnectFromServer();
        if (Raise) Raise();
      });
    }
  });
  if (name.isEmpty() || !server_->listen(name))
    std::fprintf(stderr, "%s: later starts cannot reach this one: the socket %s cannot be made (%s)\n",
                 title_.toLocal8Bit().constData(), socket.c_str(),
                 name.isEmpty() ? "its path is too long" : server_->errorString().toLocal8Bit().constData());
}

void BringToFront(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  if (!window.isVisible()) window.show();
  window.raise();
  window.activateWindow();
}
