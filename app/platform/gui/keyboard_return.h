// The keyboard handed back when a window that has it closes (a message box, a modal dialog, the
// progress window): the window it came up over takes it at once, before the closing window leaves
// the screen. A desktop hands the keyboard on only when its window manager gets round to it, and a
// key typed meanwhile goes to no window of the program and is lost. A key the X server gave a window
// that has gone meanwhile (typed before the program had closed it) is given to the window that has
// the keyboard now, in the order typed.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <map>

class QWidget;
class QWindow;

class KeyboardReturn : public QObject, public QAbstractNativeEventFilter {
public:
  // Installed on the application once; from then on every window shown is watched.
  static void Install();
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
  explicit KeyboardReturn(QObject* parent) : QObject(parent) {}
  void watch(QWidget& window);
  void handBack(QWindow* closing);

  struct Shown {
    QPointer<QWidget> window;
    QPointer<QWidget> returnTo;  // the window that was active when it came up, else its owner
  };
  std::map<QWindow*, Shown> shown_;
  QPointer<QWidget> handedTo_;  // the window the keyboard was last handed back to
  int resent_ = 0;              // keys sent on to a window and not yet come back
};

// The window takes the keyboard now, at the window system too, and becomes the active window.
void TakeKeyboard(QWidget& window);
