// dlgProjectManagerView: the project manager on screen. The workspace tree and the project list
// show the state of a dlgProjectManager; clicks, keys, label edits and the buttons go to its
// handlers, and the window is drawn again from that state after each of them.
#pragma once

#include "project_manager.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAction;
class QCheckBox;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class dlgProjectManagerView : public QDialog, public ProjectManagerHost {
public:
  explicit dlgProjectManagerView(dlgProjectManager& dlg, QWidget* parent = nullptr);
  ~dlgProjectManagerView() override;

  // Shows the dialog modally over the parent; the logic's Activate runs as it first shows.
  static void ShowModal(dlgProjectManager& dlg, QWidget* parent);

  void EditNodeLabel(TreeNode& node) override;
  void EditItemLabel() override;
  void Hide() override;

  // Draws the tree, the list, the labels and the commands' states from the logic.
  void Refresh();

  QTreeWidget* tree() const { return tree_; }
  QTreeWidget* list() const { return list_; }
  QPushButton* button(const QString& objectName) const;
  QTreeWidgetItem* itemOf(const TreeNode& node) const;

protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildTree();
  void buildList();
  QAction* menuItem(QMenu& menu, const char* name, const char* caption, std::function<void()> handler);
  void treeMenu(const QPoint& at);
  void listMenu(const QPoint& at);
  void run(const std::function<void()>& handler);
  void scheduleRefresh();
  TreeNode* nodeOf(QTreeWidgetItem* item) const;
  void takeLayout();
  // The commands' enabled and visible states from the logic.
  void showCommands();
  // A drag over the tree, its drop, and the timer's scroll step; then the highlight and the timer
  // as the logic has them.
  void dragOver(QDragMoveEvent& event);
  void dropOnTree(QDropEvent& event);
  void dragTick();
  void showDragState();

  dlgProjectManager& dlg_;
  QLabel *current_ = nullptr, *viewing_ = nullptr, *warning_ = nullptr;
  QTreeWidget *tree_ = nullptr, *list_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QLineEdit* criteria_ = nullptr;
  QCheckBox *showMasts_ = nullptr, *showInspections_ = nullptr;
  QTimer* tmrDragDrop_ = nullptr;
  QTreeWidgetItem* highlighted_ = nullptr;  // the drop highlight as drawn
  QHash<QTreeWidgetItem*, TreeNode*> nodes_;
  bool drawing_ = false, activated_ = false, editingItem_ = false, refreshPending_ = false, editItem_ = false;
  TreeNode* editNode_ = nullptr;
};
