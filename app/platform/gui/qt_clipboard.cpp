#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string QtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtClipboard::SetText(std::string_view text) {
  auto* clip = QGuiApplication::clipboard();
  clip->clear();
  clip->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
