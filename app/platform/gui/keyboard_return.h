// Where the keyboard goes between the program's windows, and the one place that moves it.
// A window that has it hands it back when it closes (a message box, a modal dialog, the progress
// window): the window it came up over takes it at once, before the closing window leaves the
// screen. A desktop hands the keyboard on only when its window manager gets round to it, and a key
// typed meanwhile goes to no window of the program and is lost.
// What the user did wins over what the program asked for earlier: a window given the keyboard
// takes it only while the user has put it nowhere else since the window came up, and a window
// that closes hands it back to the window the user clicked meanwhile, never away from it.
// A key the X server gave a window that has gone meanwhile (typed before the program had closed
// it) is given to the window that has the keyboard now, in the order typed.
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
  // The window takes the keyboard at the X server once it is on the screen, and hands it back when
  // it closes; not when the user has put the keyboard in another window since it came up, nor
  // while another program has it. Asking the window manager instead would have the window take
  // the keyboard whenever the window manager gets round to it: after the window has closed, which
  // leaves the keyboard with no window, or after the user has clicked elsewhere.
  static void Give(QWidget& window);
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
  explicit KeyboardReturn(QObject* parent) : QObject(parent) {}
  void watch(QWidget& window);
  void give(QWindow* handle);
  void handBack(QWindow* closing);
  // Whether the user has put the keyboard in a window other than this one since it came up.
  bool movedByUser(QWindow* handle) const;

  struct Shown {
    QPointer<QWidget> window;
    QPointer<QWidget> returnTo;   // the window that was active when it came up, else its owner
    unsigned long presses = 0;    // the user's presses counted when it came up
    bool handsBack = false;       // it takes the keyboard (a window shown without it only if given)
    bool giving = false;          // given, it takes the keyboard once on the screen
  };
  std::map<QWindow*, Shown> shown_;
  // Where the user last put the keyboard: the window of their last press, and the presses so far.
  QPointer<QWidget> pressedIn_;
  unsigned long presses_ = 0;
  QPointer<QWidget> handedTo_;  // the window the keyboard was last handed back to
  int resent_ = 0;              // keys sent on to a window and not yet come back
};

// The window takes the keyboard now, at the window system too, and becomes the active window.
void TakeKeyboard(QWidget& window);
