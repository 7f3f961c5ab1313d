#include "single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

SingleInstance::SingleInstance(const QString& appTitle) {
  QString safe;
  for (QChar c : appTitle) safe += c.isLetterOrNumber() ? c : QChar('_');
  name_ = QStringLiteral("torvaleer-%1-%2").arg(safe).arg(::getuid());
}

bool SingleInstance::ActivatePrevInstance() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(dir + "/" + name_ + ".lock");
  lock_->setStaleLockTime(0);  // a lock of a process that died is taken over
  if (!lock_->tryLock(100)) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(1000)) {
      socket.write("raise\n");
      socket.waitForBytesWritten(1000);
    }
    return true;
  }
  QLocalServer::removeServer(name_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      if (Raise) Raise();
    }
  });
  server_->listen(name_);
  return false;
}
