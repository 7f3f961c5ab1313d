/*
 * Mirrors a PickList in a tree widget. Refresh copies the list's state to the screen, while the
 * selection handler writes the user's choice back into the same PickList, so the two directions
 * must not run at once.
 */
#include "pick_list_view.h"

#include "qt_text.h"
#include "twips.h"

#include <QHeaderView>

namespace {
constexpr int kColumnPadding = 12;  // pixels the list view adds around a column's text
}  // namespace

PickListView::PickListView(PickList& list, QWidget* parent) : QTreeWidget(parent), list_(list) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);  // the model keeps its own order
  hide();
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    const auto items = selectedItems();
    // SelectedItem counts from 1, with 0 for no selection: the first entry, index 0 here, is
    // stored as 1.
    list_.SelectedItem = items.isEmpty() ? 0 : indexOfTopLevelItem(items.first()) + 1;
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit Picked(); });
}

void PickListView::Refresh() {
  // Without the blocker, clear() could fire the selection handler and set SelectedItem to 0 before
  // the code below restores the selection from it.
  const QSignalBlocker block(this);
  clear();
  setColumnCount(static_cast<int>(list_.Columns.size()));
  QStringList headings;
  for (const auto& c : list_.Columns) headings << ToQString(c.Heading);
  setHeaderLabels(headings);
  setHeaderHidden(list_.HideColumnHeaders);
  header()->setSectionsClickable(!list_.FlatHeaders);
  for (const auto& item : list_.Items) {
    QStringList texts{ToQString(item.Text)};
    for (const auto& s : item.SubItems) texts << ToQString(s);
    // The widget takes ownership of the entry, and clear() deletes it at the next refresh.
    addTopLevelItem(new QTreeWidgetItem(texts));
  }
  for (int c = 0; c < static_cast<int>(list_.Columns.size()); ++c)
    setColumnWidth(c, list_.Columns[c].Width / kTwipsPerPixel);
  // With SelectedItem 0 the index is -1, for which topLevelItem returns null, so nothing is
  // selected.
  if (QTreeWidgetItem* selected = topLevelItem(list_.SelectedItem - 1)) {
    setCurrentItem(selected);
    scrollToItem(selected);
  }
  setGeometry(PixelsOf(list_.Rect));
  setVisible(list_.Visible);
  if (list_.Visible && list_.HasFocus) setFocus();
}

std::int32_t PickListView::TextWidthTwips(std::string_view text) const {
  // At 15 twips to a pixel, a text 60 pixels wide gives (60 + 12) * 15 = 1080 twips, which Refresh
  // turns back into 72 pixels.
  return (fontMetrics().horizontalAdvance(ToQString(text)) + kColumnPadding) * kTwipsPerPixel;
}
