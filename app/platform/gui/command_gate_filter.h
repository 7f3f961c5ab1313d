// The user's input while a command runs: what goes to the dialog or menu on top (a question the
// command asks, a file it wants chosen) passes; what goes to any other window is refused, so that
// no grid, tree or button starts work inside the command, and a key, click or close asked for is
// told so. While the command waits for an outside program nothing takes input: the windows only
// paint and the timers run until the program ends.
#pragma once

#include <QObject>

class CommandGateFilter : public QObject {
public:
  explicit CommandGateFilter(QObject* parent = nullptr) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Installed on the application once; waiting actions are then started from its event loop, and
  // the waits for outside programs let the events run.
  static void Install();
};
