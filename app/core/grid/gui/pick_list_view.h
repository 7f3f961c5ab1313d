// A pick list on screen: a report-style list that shows a PickList, keeps its selection in step
// and reports a double click on an entry.
#pragma once

#include "pick_list.h"

#include <QTreeWidget>

#include <cstdint>
#include <string_view>

class PickListView : public QTreeWidget {
  Q_OBJECT

public:
  PickListView(PickList& list, QWidget* parent = nullptr);

  // Shows the list's headings, entries, selection, place (twips, 15 to a pixel) and visibility.
  void Refresh();
  // The width in twips a column needs for a text in this list's font.
  std::int32_t TextWidthTwips(std::string_view text) const;

signals:
  void Picked();

private:
  PickList& list_;
};
