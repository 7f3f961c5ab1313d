/*
 * Paints a grid's column headings from a list of titles held here, not from the grid's model. The
 * header installs itself on the grid when constructed, and new titles trigger a repaint.
 */
#include "titled_header.h"

#include "qt_text.h"
#include "workbook_view.h"

#include <QPainter>
#include <QStyleOptionHeader>

TitledHeader::TitledHeader(WorkbookView& grid) : QHeaderView(Qt::Horizontal, &grid) { grid.setHorizontalHeader(this); }

void TitledHeader::SetTitles(std::span<const std::string> titles) {
  titles_.clear();
  for (const std::string& t : titles) titles_ << ToQString(t);
  viewport()->update();
}

void TitledHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const {
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logical;
  // A column beyond the end of the titles gets an empty heading.
  option.text = titles_.value(logical);
  option.textAlignment = Qt::AlignCenter;
  style()->drawControl(QStyle::CE_Header, &option, painter, this);
}
