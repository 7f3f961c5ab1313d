// One running instance per application title and user: a lock file in the runtime folder plus a
// local socket of the same name; a later start asks the first to come to the front and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class SingleInstance {
public:
  explicit SingleInstance(const QString& appTitle);
  // True when an earlier instance holds the lock; it was asked to raise its window.
  bool ActivatePrevInstance();
  // Called in the first instance when a later one asks.
  std::function<void()> Raise;

private:
  QString name_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};
