/*
 * Sizes the header by measuring at most two sections, the first and last not hidden.
 */
#include "row_number_header.h"

RowNumberHeader::RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
  // As a table view's own row header.
  setSectionsClickable(true);
  setHighlightSections(true);
}

QSize RowNumberHeader::sizeHint() const {
  QSize hint(0, 0);
  int first = 0, last = count() - 1;
  while (first <= last && isSectionHidden(first)) ++first;
  while (last > first && isSectionHidden(last)) --last;
  // With no rows last starts at -1, and with all hidden first runs past last: the hint stays 0 by
  // 0.
  if (first > last) return hint;
  hint = hint.expandedTo(sectionSizeFromContents(first));
  if (last != first) hint = hint.expandedTo(sectionSizeFromContents(last));
  return hint;
}
