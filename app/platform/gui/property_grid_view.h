// The Qt view of a PropertyGrid: its categories as expandable headings over their rows, a value
// column with each row kind's editor, grey grid lines and the help pane with the descriptions.
// The grid's Visible is for the window that holds the view to apply.
#pragma once

#include "property_grid.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class PropertyGridView : public QWidget, private PropertyGridObserver {
public:
  explicit PropertyGridView(PropertyGrid& grid, QWidget* parent = nullptr);
  ~PropertyGridView() override;

  PropertyGrid& Grid() const { return grid_; }
  QTreeWidget* tree() const { return tree_; }
  QLabel* helpPane() const { return help_; }
  // The heading item of a category and the item of a row; null when not shown.
  QTreeWidgetItem* categoryItem(const std::string& key) const;
  QTreeWidgetItem* rowItem(const std::string& key, const std::string& caption) const;
  // Opens the row's editor in the value column.
  void editRow(const std::string& key, const std::string& caption);
  // The rows shown again as the grid holds them.
  void rebuild();

private:
  friend class PropertyValueDelegate;
  void PropertyGridChanged() override;
  void commit(const std::string& key, const std::string& caption, const std::string& value);
  void showHelp();
  // The grid's values into the shown items; false when its categories or rows differ from them.
  bool showValues();

  PropertyGrid& grid_;
  QTreeWidget* tree_ = nullptr;
  QLabel* help_ = nullptr;
  bool committing_ = false, pending_ = false;
};
