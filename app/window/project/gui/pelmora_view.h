// The project window on screen: the title strip, the table tree or the results tree over the view
// buttons, the main pane (its report page third) and the split pane with their grids and load-case
// strips, and the three bars. It shows a frmPelmora and forwards every event to it; the places come
// from the layout pass in twips.
#pragma once

#include "grid_geometry_view.h"
#include "layout.h"
#include "pelmora.h"
#include "project_window_host.h"
#include "side_controls.h"
#include "splitter.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class SideControlsView;
class WorkbookView;

class frmPelmoraView : public QWidget {
  Q_OBJECT

public:
  frmPelmoraView(frmPelmora& win, ProjectWindowHost& host, QWidget* parent = nullptr);
  ~frmPelmoraView() override;

  frmPelmora& Window() const { return win_; }
  // The layout pass over the window's present size (SetSize).
  void SetSize();
  // The tree control built anew from the window's tree model.
  void ShowTree();
  // The tree control's branches opened and closed as the model keeps them, which is what a
  // rebuild shows while the control's items are the model's nodes; rebuilt when the model holds
  // another number of nodes (a load case added or deleted).
  void ShowTreeBranches();
  // The results tree's control built anew, after a report filled the window's results tree.
  void ShowReportTree();
  // The controls brought in line with the window's state after an event.
  void Refresh();
  // The edit open in one of the window's grids ended as Enter ends it; false when its entry is
  // refused and its editor stays open.
  bool EndOpenEdit();

  // The split-view commands on this window; the window's host routes the logic's own calls here.
  void ShowNoSpliterWindow();
  void ShowHorSplitWindow();
  void ShowVerSplitWindow();

  // What the window's logic asks of its own controls (parts of ProjectWindowHost).
  void SetControlVisible(std::string_view control, bool visible);
  // One of the side controls placed over the grid that shows a table and shown as its operation
  // decides (cmbExpValue_Show, ...).
  void ShowSideControl(SideControlShow show, Workbook& grid);
  void SetFocus(Workbook& grid);
  TwipsRect picSplitRect() const { return layout_.picSplit.Rect; }
  // The tree bar's place: the stored width the window's load reads, and the width its unload
  // stores (LoadSplitterTVWidth, SaveSplitterTVWidth).
  void SetTreeWidth(std::int32_t twips);
  std::int32_t TreeWidth() const { return layout_.tvTables.Rect.Width; }
  // The width a window without a stored one gets; kept apart from the bar's place, which the
  // layout pulls in while the frame is still small.
  std::int32_t DefaultTreeLeft() const { return defaultTreeLeft_; }

  // The tree bar collapsed or restored, as a double click does: one whole drag of its splitter.
  void TreeBarDoubleClick();
  // The widgets, for the program's wiring and the tests.
  QTreeWidget* Tree() const { return tree_; }
  QTreeWidget* ReportTree() const { return loadsRep_; }
  WorkbookView* Grid(const Workbook& grid) const;
  QLineEdit* TitleBox(bool split) const { return split ? titleSp_ : title_; }
  QCheckBox* OverrideBox(bool split) const { return split ? overrideSp_ : override_; }
  QWidget* Bar(std::string_view name) const;
  const ProjectWindowLayout& Layout() const { return layout_; }
  double TwipsPerPixel() const { return px_; }

signals:
  // The layout moved the main pane's grids on the window (the tree bar dragged, the window
  // resized): what was placed over their cells must follow.
  void MainPaneMoved();

protected:
  void resizeEvent(QResizeEvent* event) override;
  // While a bar is dragged the window holds the mouse: its moves and its release go to the splitters.
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Each paint draws the main window's tab strip again, without icons or focus rectangle.
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A pane's pages: the project-wide grid, and the load-case strip over the load-case grid.
  QStackedWidget* buildPane(Workbook& general, Workbook& loadCase, bool split);
  QWidget* buildStrip(bool split);
  WorkbookView* addGrid(Workbook& book, QWidget* parent);
  // The report page of the main pane: the load case's title and iterations over the report grid
  // and the warning box that takes the grid's place. Made when first shown or asked for: most
  // windows never show a report.
  void buildReportPage();
  // A node chosen in a tree. button: 1 left, 2 right; 0 for a key, which raises no mouse event.
  using NodeChosen = void (frmPelmoraView::*)(QTreeWidgetItem* item, std::int16_t button);
  // A tree control over one of the window's trees: items made from its nodes, and the nodes'
  // texts, check marks, back colours, icons and selection brought to the items. A node chosen with
  // a left click or moved to with a key goes to the handler under the procedure's name.
  QTreeWidget* newTree(TableTree& model, const char* procedure, NodeChosen chosen);
  // The items of the node and its following siblings, with their branches, marked as the nodes
  // are; the top ones into tops.
  void addTreeItems(QTreeWidget* widget, TreeNode* node, QTreeWidgetItem* parent, QList<QTreeWidgetItem*>& tops);
  // The node's text, check mark, back colour and icon on its item.
  void markItem(QTreeWidget* widget, const TreeNode& node, QTreeWidgetItem* item);
  void showTreeItems(QTreeWidget* widget, TableTree& model);
  void syncTree(QTreeWidget* widget, const TableTree& model);
  // The node an item stands for, or none.
  static TreeNode* nodeOf(QTreeWidgetItem* item, const TableTree& model);
  // The trees' status picture of an image key, drawn from our own SVGs; none for another key.
  QIcon statusIcon(const std::string& key);
  // A handler of the user's events: its error is reported under its procedure's name and leaves no
  // slot; the controls are brought in line afterwards either way.
  void handle(std::string_view procedure, const std::function<void()>& logic);
  // A command the user starts with one of the window's buttons, check boxes or choices: the one
  // running, as a menu's command is, so that nothing its questions and waits let run (the
  // autosave) runs inside it; its error is reported as a handler's.
  void command(std::string_view procedure, const std::function<void()>& logic);
  // NodeChosen handlers of the two trees.
  void treeItemClicked(QTreeWidgetItem* item, std::int16_t button);
  void reportItemClicked(QTreeWidgetItem* item, std::int16_t button);
  // The user's check mark to the node, then to the tree's check handler.
  void treeItemChanged(QTreeWidgetItem* item, const TableTree& model, void (frmPelmoraView::*checked)(TreeNode&));
  void tablesChecked(TreeNode& node);
  void reportChecked(TreeNode& node);
  void refreshReportPage();
  void gridCellChanged(Workbook& grid);
  // The side controls' choices go to the window's handlers; each control first takes the choice
  // as its own value, as the control on screen has.
  void wireSideControls();
  SideControl* sideControl(std::string_view name);
  void apply(QWidget* widget, const LayoutControl& control);
  // A bar's splitter made and bound to it: orientation 1 for a horizontal bar, 2 for a vertical one.
  std::unique_ptr<cSplitter> newSplitter(SplitterHost& bar, std::int32_t orientation);
  // The split bars' splitters exist while their bars are shown.
  void followSplitBars();
  void barPressed(QWidget* bar, const QPoint& at);
  void formMouseMove(const QPoint& at);
  void formMouseUp(const QPoint& at);
  std::string barName(const QWidget* bar) const;
  WindowMetrics metrics() const;

  frmPelmora& win_;
  ProjectWindowHost& host_;
  ProjectWindowLayout layout_;
  double px_ = 15, py_ = 15;
  std::int32_t defaultTreeLeft_ = 0;
  bool syncing_ = false;

  QFrame* frMain_ = nullptr;
  QLineEdit* prjTitle_ = nullptr;
  QLabel* towerType_ = nullptr;
  QLabel* standard_ = nullptr;
  QPushButton* attach_ = nullptr;
  QCheckBox* balance_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QTreeWidget* loadsRep_ = nullptr;
  QLabel *outLclTitle_ = nullptr, *itratCap_ = nullptr, *itrat_ = nullptr;
  QWidget* reportPage_ = nullptr;  // the main pane's third page
  WorkbookView* loadsRepGrid_ = nullptr;
  QTextEdit* itratWarning_ = nullptr;
  std::string shownWarning_;  // the rich text the warning box was filled from
  std::map<std::string, QIcon, std::less<>> icons_;
  QWidget* selTblView_ = nullptr;
  QPushButton* viewButtons_[3]{};
  QFrame *picSplit_ = nullptr, *picHorSplit_ = nullptr, *picVerSplit_ = nullptr;
  QStackedWidget *tclMain_ = nullptr, *tclSplit_ = nullptr;
  QWidget *frLCComps_ = nullptr, *frLCComps_sp_ = nullptr, *frLCTbls_ = nullptr, *frLCTbls_sp_ = nullptr;
  QLineEdit *title_ = nullptr, *titleSp_ = nullptr;
  QCheckBox *override_ = nullptr, *overrideSp_ = nullptr;
  std::map<const Workbook*, WorkbookView*> grids_;
  std::map<std::string, QWidget*, std::less<>> controls_;
  GridGeometryView cells_;
  SideControls sides_;
  std::unique_ptr<SideControlsView> sideViews_;

  // Each bar as its splitter moves it, and the splitters: the tree bar's for the window's life,
  // the split bars' while their split is shown.
  class SplitBar;
  std::unique_ptr<SplitBar> splitBar_, horSplitBar_, verSplitBar_;
  std::unique_ptr<cSplitter> m_cSplit, m_cHorSplit, m_cVerSplit;
  bool screenPointer_ = false;  // a drag's pointer is on the screen
};
