// Typing a text as a keyboard with its letters types it, and the message boxes it brings answered:
// QTest types ASCII keys only, and a letter beyond ASCII comes as a key press carrying its text.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

inline void TypeLetters(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80) QTest::keyClick(widget, ch.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// While it lives, each message box that comes up is answered with Return, its text kept.
class AnsweredBoxes {
public:
  AnsweredBoxes() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      told_ << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start();
  }
  const QStringList& told() const { return told_; }

private:
  QTimer timer_;
  QStringList told_;
};
