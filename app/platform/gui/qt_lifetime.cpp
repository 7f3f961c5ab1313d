/*
 * Cuts off grandchildren too, since findChildren searches recursively by default.
 */
#include "qt_lifetime.h"

#include <QObject>

void DisconnectDescendants(QObject& receiver) {
  for (QObject* child : receiver.findChildren<QObject*>()) QObject::disconnect(child, nullptr, &receiver, nullptr);
}
