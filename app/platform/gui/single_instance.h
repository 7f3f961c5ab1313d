// One running instance per application title and user: a lock (platform::InstanceLock) in a folder
// that only the user can write, and a local socket beside it by which a later start asks the running
// one to come to the front. Nothing of it lies in the shared temporary folder, where another user
// could make it first.
#pragma once

#include "instance_lock.h"

#include <QLocalServer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

class SingleInstance {
public:
  explicit SingleInstance(const QString& appTitle);
  ~SingleInstance();

  // At the program's start, once the user folder is known. The lock lies in $XDG_RUNTIME_DIR when
  // that is the user's private folder, else in the user folder (platform::InstanceLockFolder).
  // First: this instance holds the lock and listens for later starts. HandedOver: the running
  // instance answered that it comes to the front. Unreachable: an instance holds the lock but did
  // not answer within AnswerWait. Unguarded: the lock cannot be used (no private folder, or a lock
  // file that is not the user's); the start goes on.
  platform::InstanceClaim ActivatePrevInstance(const std::filesystem::path& userFolder);
  // Called in the first instance when a later one asks.
  std::function<void()> Raise;
  // How long a later start waits for the running instance to take its request, in milliseconds.
  int AnswerWait = 5000;

  // The lock's and the socket's names in their folder.
  static std::string LockName(const QString& appTitle);
  static std::string SocketName(const QString& appTitle);

private:
  class SocketRoute;
  platform::InstanceClaim askRunning(const std::filesystem::path& socket, const std::string& lock) const;
  void listen(const std::filesystem::path& socket);

  QString title_;
  std::unique_ptr<platform::InstanceLock> lock_;
  std::unique_ptr<SocketRoute> route_;  // before server_: the server is closed by it
  std::unique_ptr<QLocalServer> server_;
};

// The running instance's window brought to the front at a later start's request as it stands: its
// place, its size and its maximized state kept; a minimized one comes back to the state it had.
void BringToFront(QWidget& window);
