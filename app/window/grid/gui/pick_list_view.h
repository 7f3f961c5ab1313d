// A pick list on screen: a report-style list that shows a PickList, keeps its selection in step
// and reports a pick: a click on an entry, or Enter on the selected one. Tab, Shift+Tab and Esc
// leave the list for its grid rather than for the next control of the window.
#pragma once

#include "pick_list.h"

#include <QElapsedTimer>
#include <QRect>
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
  // The user leaves the list without a pick: move 1 to the grid's next cell (Tab), -1 to the
  // previous one (Shift+Tab), 0 back to the cell (Esc).
  void Left(int move);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A pick by the mouse: the list closes at once, so the rest of a double click given out of habit
  // would land on whatever lay under the list; it is swallowed.
  void pickedByMouse();
  PickList& list_;
  QElapsedTimer sincePick_;
  // Where the list lay on the screen when it was picked from: the second click of a double click
  // there is the pick's own; a click elsewhere is the user's next.
  QRect pickedOn_;
};
