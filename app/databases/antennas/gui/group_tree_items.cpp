#include "group_tree_items.h"

#include "qt_text.h"

std::vector<QTreeWidgetItem*> ShowGroupTree(QTreeWidget& widget, const GroupTree& tree) {
  widget.clear();
  std::vector<QTreeWidgetItem*> items(tree.nodes.size(), nullptr);
  for (std::size_t n = 0; n < tree.nodes.size(); ++n) {
    const GroupNode& node = tree.nodes[n];
    QTreeWidgetItem* parent = node.parent >= 0 && node.parent < static_cast<int>(n) ? items[node.parent] : nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&widget);
    item->setText(0, ToQString(node.text));
    item->setData(0, kGroupNodeRole, static_cast<int>(n));
    items[n] = item;
  }
  return items;
}

int GroupNodeOf(const QTreeWidgetItem* item) { return item ? item->data(0, kGroupNodeRole).toInt() : -1; }
