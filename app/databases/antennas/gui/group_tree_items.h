// A database's group tree as items of a tree widget, each holding its node's index.
#pragma once

#include "database_listing.h"

#include <QTreeWidget>

#include <vector>

inline constexpr int kGroupNodeRole = Qt::UserRole;

// The tree cleared and refilled; the items indexed as the nodes.
std::vector<QTreeWidgetItem*> ShowGroupTree(QTreeWidget& widget, const GroupTree& tree);
// The node of an item, or -1.
int GroupNodeOf(const QTreeWidgetItem* item);
