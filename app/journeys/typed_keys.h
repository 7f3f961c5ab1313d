// Enter on the box that has the keyboard, then keys typed on at once, as a user types on without
// looking whether the window behind has the keyboard back. On a desktop the X server types them
// (xdotool, 10 ms a key) and delivers each to the window that has the keyboard as it comes.
// Offscreen each goes to the window that has the keyboard at its moment: one every 10 ms, or all
// at the first moment the box has gone, while what its Enter started may still run.
#pragma once

#include "command_gate.h"
#include "journey.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

// xdotool, when the program runs on an X server and xdotool is installed: the X server's own
// input for a journey on a desktop. Empty otherwise.
inline QString DesktopXdotool() {
  return QGuiApplication::platformName() == "xcb" ? QStandardPaths::findExecutable("xdotool") : QString();
}

// xdotool's command that moves the pointer onto the point of the widget, placed from its window as
// the X server has it: the window manager may still be moving a window that has just come up.
inline QStringList PointerOnto(QWidget& widget, QPoint point) {
  const QPoint p = widget.mapTo(widget.window(), point);
  return {"mousemove", "--window", QString::number(widget.window()->winId()), QString::number(p.x()),
          QString::number(p.y())};
}

class TypedKeys {
public:
  enum class Offscreen { Every10ms, AtOnce };

  // text: letters, '\t' for Tab and '\n' for Enter.
  TypedKeys(const QString& text, QWidget& box, Offscreen pace = Offscreen::Every10ms) {
    const QString xdotool = DesktopXdotool();
    if (!xdotool.isEmpty()) {
      x_.start(xdotool, {"key", "Return"});
      const QPointer<QWidget> closing(&box);
      EXPECT_TRUE(Journey::WaitUntil([&] { return !closing || !closing->isVisible(); })) << "the box stayed";
      x_.waitForFinished();
      // Enter as a key of its own, by a run of its own: xdotool types a line's end as no key a
      // window takes for Enter, and takes all after "type" for the text.
      const QStringList lines = text.split('\n');
      for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) runs_.push_back({"type", "--delay", "10", lines[i]});
        if (i + 1 < lines.size()) runs_.push_back({"key", "Return"});
      }
      QObject::connect(&x_, &QProcess::finished, [this, xdotool] {
        if (!runs_.empty()) x_.start(xdotool, runs_.takeFirst());
      });
      if (!runs_.empty()) x_.start(xdotool, runs_.takeFirst());
      return;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (pace == Offscreen::AtOnce) {
      closing_ = &box;
      atOnce_.setInterval(0);
      QObject::connect(&atOnce_, &QTimer::timeout, [this, text] {
        if (closing_ && closing_->isVisible()) return;
        atOnce_.stop();
        whileBusy_ = CommandGate::Busy();
        for (const QChar key : text) Give(key);
      });
      atOnce_.start();
      return;
    }
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, text] {
      // A key with no window to go to is lost, as on a desktop. It is given from the event loop,
      // as the window system gives it: the window a key opens runs its own loop, and the keys
      // after it come there.
      QTimer::singleShot(0, [key = text.at(next_)] { Give(key); });
      if (++next_ == text.size()) timer_.stop();
    });
    timer_.start();
  }
  bool Done() const {
    return runs_.empty() && x_.state() == QProcess::NotRunning && !timer_.isActive() && !atOnce_.isActive();
  }
  // Offscreen, all at once: whether a command still ran when they were given; none on a desktop.
  std::optional<bool> GivenWhileACommandRan() const { return whileBusy_; }

private:
  static void Give(QChar key) {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) return;
    if (key == '\t') QTest::keyClick(focus, Qt::Key_Tab);
    else if (key == '\n') QTest::keyClick(focus, Qt::Key_Return);
    else QTest::keyClick(focus, key.toLatin1());
  }

  QProcess x_;
  QList<QStringList> runs_;  // the xdotool runs still to come
  QTimer timer_, atOnce_;
  QPointer<QWidget> closing_;
  int next_ = 0;
  std::optional<bool> whileBusy_;
};
