// The user's input while a command runs: what goes to the dialog or menu on top (a question the
// command asks, a file it wants chosen) passes; what goes to any other window is dropped, so that
// no grid, tree or button starts work inside the command. The wait dialog's pauses let no input
// through of their own, but input sent straight to a widget would otherwise reach it.
#pragma once

#include <QObject>

class CommandGateFilter : public QObject {
public:
  explicit CommandGateFilter(QObject* parent = nullptr) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Installed on the application once; waiting actions are then started from its event loop.
  static void Install();
};
