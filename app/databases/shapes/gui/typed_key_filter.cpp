/*
 * Intercepts key presses on one line edit and lets a callback keep, drop or replace the character
 * before the box sees it.
 */
#include "typed_key_filter.h"

#include "key_filter.h"
#include "qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

TypedKeyFilter::TypedKeyFilter(QLineEdit& box, Filter filter) : QObject(&box), box_(box), filter_(std::move(filter)) {}

void TypedKeyFilter::Install(QLineEdit& box, Filter filter) {
  // The box is the filter's parent and deletes it.
  box.installEventFilter(new TypedKeyFilter(box, std::move(filter)));
}

bool TypedKeyFilter::eventFilter(QObject* target, QEvent* event) {
  if (target != &box_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(target, event);
  const QString text = static_cast<QKeyEvent*>(event)->text();
  // Keys such as Backspace, Enter and the arrows bypass the callback.
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return QObject::eventFilter(target, event);
  std::int16_t ascii = static_cast<std::int16_t>(text[0].unicode());
  // Without a selection selectionStart() is -1, so the cursor position serves.
  const int caret = box_.selectionStart() >= 0 ? box_.selectionStart() : box_.cursorPosition();
  filter_(TextBoxState{FromQString(box_.text()), caret, static_cast<int>(box_.selectedText().size())}, ascii);
  if (ascii == 0) return true;
  if (ascii != text[0].unicode()) {
    // insert() replaces the selection as typing would; returning true stops the original key from
    // being typed too.
    box_.insert(QString(QChar(ascii)));
    return true;
  }
  return QObject::eventFilter(target, event);
}
