// A view item drawn as Qt's common style draws it, for the plain case only: no icon, no check box,
// no focus frame, not being edited, its text on one line within its place. Qt lays such a text out
// five times to draw it (three measures of the item's parts, one to elide it, one to draw it);
// here once.
#pragma once

class QPainter;
class QStyleOptionViewItem;

// False, and nothing drawn, for an item that is not plain: it takes the style's own drawing.
bool PaintPlainItem(QPainter& painter, const QStyleOptionViewItem& item);
