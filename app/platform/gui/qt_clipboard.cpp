/*
 * Reads and replaces the system clipboard's text, converting between QString and standard strings
 * on the way.
 */
#include "qt_clipboard.h"

#include "qt_text.h"

#include <QClipboard>
#include <QGuiApplication>

std::string QtClipboard::Text() const { return FromQString(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(std::string_view text) {
  auto* clip = QGuiApplication::clipboard();
  clip->clear();
  clip->setText(ToQString(text));
}
