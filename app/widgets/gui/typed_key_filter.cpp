#include "typed_key_filter.h"

#include "qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

TextBoxState BoxStateOf(const QLineEdit& edit) {
  TextBoxState box;
  box.Text = FromQString(edit.text());
  box.SelStart = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  box.SelLength = static_cast<int>(edit.selectedText().size());
  return box;
}

bool FilterTypedKey(QLineEdit& edit, QEvent* event, const KeyFilter& filter) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  std::int16_t ascii = 0;
  if (key->key() == Qt::Key_Backspace)
    ascii = 8;
  else if (key->text().size() == 1 && key->text()[0].unicode() >= 32 && key->text()[0].unicode() < 256)
    ascii = static_cast<std::int16_t>(key->text()[0].unicode());
  else
    return false;
  const std::int16_t passed = filter(BoxStateOf(edit), ascii);
  if (passed == 0) return true;
  if (passed != ascii && passed != 8) {
    edit.insert(QString(QChar(passed)));
    return true;
  }
  return false;
}
