// The user's input while a command runs: what goes to the dialog or menu on top (a question the
// command asks, a file it wants chosen) passes; what goes to any other window is refused, so that
// no grid, tree or button starts work inside the command, and a key, click or close asked for is
// told so. In the pauses of long work (its progress window drawn, an outside program waited for)
// nothing takes input: the windows only paint and the timers run; a dialog that an event there
// brings up is the exception, the window on top taking its input, so that it can be answered.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class CommandGateFilter : public QObject {
public:
  explicit CommandGateFilter(QObject* parent = nullptr) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Installed on the application once; waiting actions are then started from its event loop, and
  // the waits for outside programs let the events run.
  static void Install();
  // Lets the events run that are there, as long work does to paint its windows; with a time, those
  // that come within it too. No window takes input meanwhile: what the user asks is refused and
  // told.
  static void Pause(int waitMs = 0);
  // Shows what needs no answer (a message) now, or, inside a pause, once the pause has ended, where
  // the window on top takes its key; the caller goes on meanwhile.
  static void AfterPause(std::function<void()> show);

  // Typing given while a window opens (the program still building it, the user already typing into
  // its first table): held while this lives, in place of refused, and given once the command has
  // ended to the widget that then has the keyboard, as though typed then, when that lies in the
  // window it was kept for. Only typing is held: a key with Ctrl, Alt or Meta, or a function key,
  // asks for a command and is refused as in any other command; typing not kept is refused too, and
  // so is what follows a key that brought a box up.
  // Whether a window opens, its typing held (a TypeAhead lives): a progress window shown then
  // leaves the keyboard where it is.
  static bool TypingAhead();
  class TypeAhead {
  public:
    TypeAhead();
    ~TypeAhead();
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;
    // The held keys are for that window: the one opened, which takes the keyboard.
    void KeepFor(QWidget* window);

  private:
    bool kept_ = false;
  };
};
