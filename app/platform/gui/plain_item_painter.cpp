/*
 * Draws a view item from a single text layout, or leaves it wholly to the caller. The tests that
 * can turn an item away, the measuring of its text among them, run before the painter is touched,
 * so a refusal leaves nothing half drawn. Only then come the style's background panel and, over
 * it, the layout already measured.
 */
#include "plain_item_painter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTextOption>

bool PaintPlainItem(QPainter& painter, const QStyleOptionViewItem& item) {
  const QStyleOptionViewItem::ViewItemFeatures drawn =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  if ((item.features & drawn) || (item.state & (QStyle::State_HasFocus | QStyle::State_Editing))) return false;
  if (item.text.contains(QChar::LineSeparator) || item.text.contains(QLatin1Char('\n'))) return false;
  const QWidget* widget = item.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();

  // With neither icon nor check box, the text's place is the item's, less the style's margins.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect place = item.rect.adjusted(margin, 0, -margin, 0);
  QTextLayout layout(item.text, item.font);
  if (!item.text.isEmpty()) {
    QTextOption option;
    // ManualWrap breaks only at explicit line breaks, so a long text stays on one line and is
    // turned away by the width test below.
    option.setWrapMode(item.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(item.direction);
    option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
      line.setLineWidth(place.width());
      line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    // Wrapped, or cut short with an ellipsis by the style: its own drawing.
    if (!oneLine || line.naturalTextWidth() > place.width()) return false;
  }

  painter.save();
  // Setting a clip replaces the one in force, so that one is intersected first; the item would
  // otherwise paint outside the area being redrawn.
  painter.setClipRegion(painter.hasClipping() ? painter.clipRegion() & item.rect : QRegion(item.rect));
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, widget);
  if (!item.text.isEmpty()) {
    QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Only an enabled item changes colour with its window: a disabled one stays Disabled, active
    // or not.
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter.setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Placed down the item as the style places it: its bounding box aligned in whole pixels.
    const QRect aligned = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                              layout.boundingRect().size().toSize(), place);
    layout.draw(&painter, QPointF(place.x(), aligned.top()));
  }
  painter.restore();
  return true;
}
