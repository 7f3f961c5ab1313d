#include "container_and_headers.h"

#include "memory_dc.h"
#include "qt_text.h"
#include "system_colours.h"

#include <QHeaderView>
#include <QPainter>

PVLContainer::PVLContainer(QWidget* parent) : QWidget(parent) {}

void PVLContainer::setBackColor(ColourValue colour) {
  back_ = colour;
  update();
  if (PropertyChanged) PropertyChanged("BackColor");
}

void PVLContainer::setBorderColor(ColourValue colour) {
  border_ = colour;
  update();
  if (PropertyChanged) PropertyChanged("BorderColor");
}

std::map<std::string, QWidget*> PVLContainer::Controls() const {
  std::map<std::string, QWidget*> controls;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    std::string key = FromQString(w->objectName());
    const QVariant index = w->property("Index");
    if (index.isValid()) key += std::to_string(index.toInt());
    controls.emplace(key, w);
  }
  return controls;
}

void PVLContainer::ReadProperties(const PropertyBag& bag) {
  setBackColor(static_cast<ColourValue>(bag.readInt("BackColor", SystemColour::ButtonFace)));
  setBorderColor(static_cast<ColourValue>(bag.readInt("BorderColor", SystemColour::ButtonFace)));
}

void PVLContainer::WriteProperties(PropertyBag& bag) const {
  bag.writeInt("BackColor", back_, SystemColour::ButtonFace);
  bag.writeInt("BorderColor", border_, SystemColour::ButtonFace);
}

void PVLContainer::paintEvent(QPaintEvent*) {
  const SystemColours colours = SystemColoursFrom(palette());
  QPainter p(this);
  p.fillRect(rect(), QColor(ToQRgb(TranslateColor(back_, colours))));
  p.setPen(QColor(ToQRgb(TranslateColor(border_, colours))));
  p.drawRect(rect().adjusted(0, 0, -1, -1));  // the border along the whole area
}

void PVLContainer::resizeEvent(QResizeEvent*) {
  if (Resize) Resize();
}

namespace modShowListViewColumnHeaderSortIcon {
void ShowColumnSortIcon(QHeaderView& header, int sortKey, int16_t sortOrder, std::optional<int> column) {
  header.setSortIndicatorShown(true);
  header.setSortIndicator(column.value_or(sortKey), sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}
}  // namespace modShowListViewColumnHeaderSortIcon
