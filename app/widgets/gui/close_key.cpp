#include "close_key.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

void AddCloseKey(QWidget& window) {
  auto* closeKey = new QAction(&window);
  closeKey->setObjectName("actCloseWindow");
  closeKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  closeKey->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(closeKey, &QAction::triggered, &window, &QWidget::close);
  window.addAction(closeKey);
}
