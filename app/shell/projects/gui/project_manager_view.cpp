/*
 * Shows a tree of workspaces beside a list of projects and passes what the user does to a
 * dlgProjectManager, which holds the state. Most handlers go through run(), which calls the logic
 * and then queues one Refresh(); that throws the items away and builds them again from the logic,
 * so no item pointer may be kept across it. While drawing_ is up the widgets are being changed by
 * the view itself, and the signals this sends are not taken for the user's edits. Widths and drag
 * positions are pixels in the widgets and twips in the logic, converted here with kTwipsPerPixel.
 */
#include "project_manager_view.h"

#include "container_and_headers.h"
#include "qt_lifetime.h"
#include "qt_prompter.h"
#include "qt_text.h"
#include "text_drag_tree.h"
#include "twips_per_pixel.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <utility>

namespace {

QIcon Picture(const QStyle* style, const std::string& key) {
  static const std::map<std::string, QStyle::StandardPixmap> kPictures = {
      {"imMainGroup", QStyle::SP_DriveHDIcon},     {"imGroup", QStyle::SP_DirLinkIcon},
      {"imCloseWrkSpc", QStyle::SP_DirClosedIcon}, {"imOpenWrkSpc", QStyle::SP_DirOpenIcon},
      {"imFavorite", QStyle::SP_DialogApplyButton}, {"imDisconnected", QStyle::SP_MessageBoxWarning},
      {"Open", QStyle::SP_DialogOpenButton},       {"Close", QStyle::SP_FileIcon},
  };
  // An unknown or empty key gives an empty icon, so the item is drawn without a picture and
  // nothing fails.
  const auto it = kPictures.find(key);
  return it == kPictures.end() ? QIcon() : style->standardIcon(it->second);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default, and Enter in the search box would then press one
  // of them as well as start the search.
  b->setAutoDefault(false);
  return b;
}

// Keeps "nothing to drag" (no value) apart from a text that is merely empty.
std::optional<QString> DragText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ToQString(*text);
}

}  // namespace

dlgProjectManagerView::dlgProjectManagerView(dlgProjectManager& dlg, QWidget* parent) : QDialog(parent), dlg_(dlg) {
  setObjectName("dlgProjectManager");
  setWindowTitle("Project and Workspace Manager");
  auto* column = new QVBoxLayout(this);

  auto* labels = new QGridLayout;
  labels->addWidget(new QLabel("Current Workspace:", this), 0, 0);
  current_ = new QLabel(this);
  current_->setObjectName("lblWorkSpName");
  labels->addWidget(current_, 0, 1);
  labels->addWidget(new QLabel("Viewing Workspace:", this), 1, 0);
  viewing_ = new QLabel(this);
  viewing_->setObjectName("lblViewingWrkSpc");
  labels->addWidget(viewing_, 1, 1);
  labels->setColumnStretch(1, 1);
  column->addLayout(labels);
  warning_ = new QLabel("WARNING!  Not viewing current workspace!  All currently open projects will be closed if "
                        "either Open Project or New Project are selected.",
                        this);
  warning_->setObjectName("lblWarning");
  warning_->setStyleSheet("color: red;");
  warning_->setWordWrap(true);
  warning_->hide();
  column->addWidget(warning_);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("Splitter");
  column->addWidget(splitter_, 1);
  // The panes join the splitter in the order they are built, so the tree must come first:
  // takeLayout() reads the first size as the tree's width, and the stretch factor goes to index 1,
  // the list.
  buildTree();
  buildList();

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> kButtons[] = {
      {"OKButton", "&Open"},     {"btnNewPrj", "&New..."},  {"btnLoad", "&Load..."}, {"btnImport", "&Import..."},
      {"btnExport", "&Export..."}, {"cmdSendTo", "&Send..."}, {"CancelButton", "Close"}};
  for (const auto& [name, caption] : kButtons) buttons->addWidget(Button(this, name, caption));
  // Index 6 lies before the seventh button, so the stretch pushes Close to the right edge and
  // keeps the other six on the left.
  buttons->insertStretch(6);
  column->addLayout(buttons);
  // A click on Open leaves the keyboard in the list: taking it, the list would draw all its rows
  // again in the instant before the manager goes.
  button("OKButton")->setFocusPolicy(Qt::TabFocus);
  connect(button("OKButton"), &QPushButton::clicked, this, [this] { run([this] { dlg_.OKButton_Click(); }); });
  connect(button("btnNewPrj"), &QPushButton::clicked, this, [this] { run([this] { dlg_.btnNewPrj_Click(); }); });
  connect(button("btnLoad"), &QPushButton::clicked, this, [this] { run([this] { dlg_.btnLoad_Click(); }); });
  connect(button("btnImport"), &QPushButton::clicked, this, [this] { run([this] { dlg_.btnImport_Click(); }); });
  connect(button("btnExport"), &QPushButton::clicked, this, [this] { run([this] { dlg_.btnExport_Click(); }); });
  connect(button("cmdSendTo"), &QPushButton::clicked, this, [this] { run([this] { dlg_.cmdSendTo_Click(); }); });
  connect(button("CancelButton"), &QPushButton::clicked, this, [this] { run([this] { dlg_.CancelButton_Click(); }); });

  resize(960, 560);
  // Done once the widgets exist, as the logic may call its host back and Refresh() uses nearly all
  // of them.
  dlg_.SetHost(this);
  Refresh();
}

dlgProjectManagerView::~dlgProjectManagerView() {
  // The child widgets are destroyed in the QWidget base destructor, when members of this class
  // such as nodes_ are already gone. A signal sent that late would reach lambdas that use those
  // members, so the connections have to go first.
  DisconnectDescendants(*this);
  // The logic is only referred to and outlives the view; it must not keep a pointer to a destroyed
  // host.
  dlg_.SetHost(nullptr);
}

void dlgProjectManagerView::buildTree() {
  auto* pane = new QWidget(splitter_);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(0, 0, 0, 0);
  auto* tree = new TextDragTree(pane);
  tree->DragText = [this](QTreeWidgetItem* item) { return DragText(dlg_.tvWorkSpaces_OLEStartDrag(nodeOf(item))); };
  tree_ = tree;
  tree_->setObjectName("tvWorkSpaces");
  tree_->setHeaderHidden(true);
  // Names are shown whole: a long one widens the column and the tree scrolls sideways.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The items carry the editable flag, yet no click or key opens an editor by itself: Refresh()
  // does it, after the logic has asked through EditNodeLabel(). The list works the same way with
  // EditItemLabel().
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->installEventFilter(this);
  // Drops go to the logic, which moves the nodes; the tree is drawn again from it.
  tree_->viewport()->setAcceptDrops(true);
  // The viewport, not the tree, receives the drag and drop events, while keys go to the tree
  // itself; hence two filters.
  tree_->viewport()->installEventFilter(this);
  column->addWidget(tree_, 1);
  tmrDragDrop_ = new QTimer(this);
  tmrDragDrop_->setObjectName("tmrDragDrop");
  tmrDragDrop_->setInterval(dlgProjectManager::tmrDragDropInterval);
  connect(tmrDragDrop_, &QTimer::timeout, this, [this] { dragTick(); });
  auto* find = new QHBoxLayout;
  criteria_ = new QLineEdit(pane);
  criteria_->setObjectName("txtCriteria");
  find->addWidget(criteria_, 1);
  auto* findButton = new QToolButton(pane);
  findButton->setObjectName("cmdFind");
  findButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  find->addWidget(findButton);
  column->addLayout(find);
  auto* adds = new QHBoxLayout;
  auto* mainGroup = Button(pane, "cmdAddMainGroup", "Main Group");
  auto* subGroup = Button(pane, "cmdAddNode", "Sub Group");
  auto* workspace = Button(pane, "cmdAddWrkSpc", "Workspace");
  for (auto* b : {mainGroup, subGroup, workspace}) adds->addWidget(b);
  column->addLayout(adds);

  // itemClicked comes from the mouse only. A signal for the current item would also be sent by the
  // setCurrentItem() in Refresh(), and each drawing would then look like a new click.
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (TreeNode* node = nodeOf(item)) run([this, node] { dlg_.NodeClick(node); });
  });
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (drawing_) return;
    TreeNode* node = nodeOf(item);
    if (!node) return;
    // A letter a workspace's name cannot hold is refused; the tree is drawn again with the old name.
    if (RefusesLetters(this, item->text(0))) return scheduleRefresh();
    const std::string text = FromQString(item->text(0));
    // The signal arrives while the name editor is still handing over its text, so the logic is
    // called from the event loop, after the editor has finished. The node and a copy of the text
    // are captured, never the item, which a Refresh() in between would delete.
    QTimer::singleShot(0, this, [this, node, text] { run([this, node, text] { dlg_.AfterNodeLabelEdit(*node, text); }); });
  });
  // No run() here: the tree already shows the change, and the node only records it so that the
  // next Refresh() opens the same branches.
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (TreeNode* node = nodeOf(item); node && !drawing_) node->Expanded = true;
  });
  connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (TreeNode* node = nodeOf(item); node && !drawing_) node->Expanded = false;
  });
  connect(tree_, &QWidget::customContextMenuRequested, this, &dlgProjectManagerView::treeMenu);
  // A changed text also sets the count of finds back to zero, so the next Find() does not go on
  // from the hits of the old text.
  connect(criteria_, &QLineEdit::textChanged, this, [this](const QString& text) {
    dlg_.txtCriteria = FromQString(text);
    dlg_.FoundCount = 0;
  });
  connect(criteria_, &QLineEdit::returnPressed, this, [this] { run([this] { dlg_.Find(); }); });
  connect(findButton, &QToolButton::clicked, this, [this] { run([this] { dlg_.Find(); }); });
  connect(mainGroup, &QPushButton::clicked, this, [this] { run([this] { dlg_.cmdAddMainGroup_Click(); }); });
  connect(subGroup, &QPushButton::clicked, this, [this] { run([this] { dlg_.cmdAddNode_Click(); }); });
  connect(workspace, &QPushButton::clicked, this, [this] { run([this] { dlg_.cmdAddWrkSpc_Click(); }); });
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { takeLayout(); });
}

void dlgProjectManagerView::buildList() {
  auto* pane = new QWidget(splitter_);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(0, 0, 0, 0);
  auto* boxes = new QHBoxLayout;
  showMasts_ = new QCheckBox("TORVALEER", pane);
  showMasts_->setObjectName("chkDisplTorvaleer");
  showInspections_ = new QCheckBox("BREVANTHOLE", pane);
  showInspections_->setObjectName("chkDisplInspec");
  boxes->addWidget(showMasts_);
  boxes->addWidget(showInspections_);
  boxes->addStretch(1);
  column->addLayout(boxes);
  auto* list = new TextDragTree(pane);
  list->DragText = [this](QTreeWidgetItem*) { return DragText(dlg_.lstProjects_OLEStartDrag()); };
  list_ = list;
  list_->setDragDropMode(QAbstractItemView::DragOnly);
  list_->setObjectName("lstProjects");
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->header()->setSectionsClickable(true);
  list_->header()->setStretchLastSection(false);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  column->addWidget(list_, 1);
  splitter_->setStretchFactor(1, 1);

  // setChecked() in Refresh() sends toggled too when the state differs. Without the test on
  // drawing_, that would call the logic again and queue yet another drawing.
  connect(showMasts_, &QCheckBox::toggled, this, [this](bool on) {
    if (!drawing_) run([this, on] { dlg_.SetDisplayBox(dlg_.chkDisplTorvaleer, on); });
  });
  connect(showInspections_, &QCheckBox::toggled, this, [this](bool on) {
    if (!drawing_) run([this, on] { dlg_.SetDisplayBox(dlg_.chkDisplInspec, on); });
  });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (drawing_) return;
    // The list allows one selected row, so the front is the whole selection. Its row number is
    // also its index in the logic's Items, because Refresh() adds one top-level item for each
    // entry, in order. An emptied selection is passed on as no value.
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    dlg_.SelectItem(chosen.isEmpty() ? std::nullopt
                                     : std::optional<std::size_t>(list_->indexOfTopLevelItem(chosen.front())));
    // Only the commands follow: items drawn again would end a drag that starts with this press.
    showCommands();
  });
  // The logic counts columns from 1 and Qt from 0: a click on the first heading, section 0,
  // arrives as column 1.
  connect(list_->header(), &QHeaderView::sectionClicked, this,
          [this](int section) { run([this, section] { dlg_.lstProjects_ColumnClick(section + 1); }); });
  // Refresh() resizes sections as well, and may widen one to fit its heading; takeLayout() returns
  // at once while drawing_ is up, so that wider value does not replace the stored width.
  connect(list_->header(), &QHeaderView::sectionResized, this, [this] { takeLayout(); });
  connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    // editingItem_ is raised by Refresh() just before it opens the editor, so only a change that
    // follows such an opening counts as a rename. It is lowered before anything else, and one edit
    // gives at most one call.
    if (drawing_ || !editingItem_) return;
    editingItem_ = false;
    if (RefusesLetters(this, item->text(0))) return scheduleRefresh();
    const std::string text = FromQString(item->text(0));

    QTimer::singleShot(0, this, [this, text] { run([this, text] { dlg_.AfterItemLabelEdit(text); }); });
  });
  connect(list_, &QWidget::customContextMenuRequested, this, &dlgProjectManagerView::listMenu);
}

QPushButton* dlgProjectManagerView::button(const QString& objectName) const {
  // Searches the descendants by object name and gives null for an unknown one. The callers use the
  // result untested, so a button renamed in the constructor's table must be renamed at those calls
  // too.
  return findChild<QPushButton*>(objectName);
}

// Null stands for "no node": itemAt() over empty space gives a null item, which is not in the map,
// so the callers can pass its result straight in.
TreeNode* dlgProjectManagerView::nodeOf(QTreeWidgetItem* item) const { return nodes_.value(item, nullptr); }

// The map runs from item to node, so the way back is a walk over its entries that compares
// addresses. It gives null when the node has not been drawn, for instance when it was added after
// the last Refresh().
QTreeWidgetItem* dlgProjectManagerView::itemOf(const TreeNode& node) const {
  for (auto it = nodes_.begin(); it != nodes_.end(); ++it)
    if (it.value() == &node) return it.key();
  return nullptr;
}

// The drawing is queued even if the handler changed nothing. When the handler ends the dialog, the
// queued call has the view as its context object and is dropped with it.
void dlgProjectManagerView::run(const std::function<void()>& handler) {
  handler();
  scheduleRefresh();
}

void dlgProjectManagerView::scheduleRefresh() {
  // Drawn once the event that led here has been handled: the items it came from stay alive.
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Lowered before drawing, so that a request made during Refresh() queues another pass and is
    // not lost. Until then, several requests share the one already waiting.
    refreshPending_ = false;
    Refresh();
  });
}

// Copies the user's pane and column widths into the logic, from which Refresh() and showEvent()
// set them again. It has to run before the widgets go, as Hide() does.
void dlgProjectManagerView::takeLayout() {
  if (drawing_) return;
  const QList<int> sizes = splitter_->sizes();
  // A first size of 0 means the tree pane is folded away; the last real width is kept, so the tree
  // does not come back with none.
  if (!sizes.isEmpty() && sizes.front() > 0) dlg_.TreeWidth = sizes.front() * kTwipsPerPixel;
  for (int i = 0; i < list_->columnCount() && i < static_cast<int>(dlg_.ColumnWidths.size()); ++i)
    dlg_.ColumnWidths[static_cast<std::size_t>(i)] = list_->header()->sectionSize(i) * kTwipsPerPixel;
}

// Draws the whole window from the logic. The order matters: items first, then the selection that
// points at them, then the drag highlight, and label editors last, because clearing the items
// would close an editor opened earlier.
void dlgProjectManagerView::Refresh() {
  drawing_ = true;
  current_->setText(ToQString(dlg_.lblWorkSpName.Caption));
  viewing_->setText(ToQString(dlg_.lblViewingWrkSpc.Caption));
  warning_->setVisible(dlg_.lblWarningVisible);

  // The tree, item for node, with its expansion, images and the disconnected grey.
  highlighted_ = nullptr;
  // clear() deletes the items, so the pointers to them in highlighted_ and nodes_ have to be
  // dropped together with it; showDragState() would otherwise touch a deleted item.
  tree_->clear();
  nodes_.clear();
  const QColor grey(192, 192, 192);
  // Draws a node and its later siblings, and calls itself with the first child before it moves on
  // to the next sibling. A null first node ends it at once, which covers both a leaf and an empty
  // tree.
  std::function<void(TreeNode*, QTreeWidgetItem*)> add = [&](TreeNode* first, QTreeWidgetItem* parent) {
    for (TreeNode* n = first; n; n = n->Next()) {
      auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
      item->setText(0, ToQString(n->Text));
      item->setIcon(0, Picture(style(), n->Selected() && !n->SelectedImage.empty() ? n->SelectedImage : n->Image));
      item->setFlags(item->flags() | Qt::ItemIsEditable);
      if (n->Image == "imDisconnected") item->setForeground(0, grey);
      nodes_.insert(item, n);
      add(n->Child(), item);
      item->setExpanded(n->Expanded);
    }
  };
  // The first root is enough, as the other roots are reached from it through Next().
  add(dlg_.tvWorkSpaces.Roots().empty() ? nullptr : dlg_.tvWorkSpaces.Roots().front(), nullptr);
  if (TreeNode* selected = dlg_.tvWorkSpaces.SelectedItem()) {
    if (QTreeWidgetItem* item = itemOf(*selected)) {
      tree_->setCurrentItem(item);
      tree_->scrollToItem(item);
    }
  }

  // The list with its columns and sort arrow.
  const auto& columns = dlg_.lstProjects.Columns;
  QStringList headings;
  for (const auto& c : columns) headings << ToQString(c.Heading);
  // The columns have to exist before their widths are set below; the loop there stops at the
  // shorter of the two arrays.
  list_->setColumnCount(static_cast<int>(columns.size()));
  list_->setHeaderLabels(headings);
  // A width in letters of the old font may be narrower than the heading in this one: never below it.
  for (int i = 0; i < static_cast<int>(columns.size()) && i < static_cast<int>(dlg_.ColumnWidths.size()); ++i)
    list_->header()->resizeSection(i, std::max(dlg_.ColumnWidths[static_cast<std::size_t>(i)] / kTwipsPerPixel,
                                               list_->header()->sectionSizeHint(i)));
  list_->clear();
  for (const ProjectListItem& p : dlg_.lstProjects.Items) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, ToQString(p.Text));
    item->setIcon(0, Picture(style(), p.Icon));
    // Column 0 holds the item's own text, so the sub-items start one further right: SubItems[0]
    // goes to column 1, SubItems[1] to column 2.
    for (std::size_t c = 0; c < p.SubItems.size(); ++c) item->setText(static_cast<int>(c + 1), ToQString(p.SubItems[c]));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  if (dlg_.lstProjects.Selected) {
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*dlg_.lstProjects.Selected));
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
  }
  // This concerns the heading alone: the rows keep the order of Items, and the row numbers go on
  // matching the logic's indexes.
  if (dlg_.lstProjects.Sorting && !columns.empty())
    modShowListViewColumnHeaderSortIcon::ShowColumnSortIcon(*list_->header(), dlg_.lstProjects.SortKey,
                                                            dlg_.lstProjects.SortOrder);

  showMasts_->setChecked(dlg_.chkDisplTorvaleer);
  showInspections_->setChecked(dlg_.chkDisplInspec);
  showMasts_->setVisible(dlg_.DisplayBoxesVisible);
  showInspections_->setVisible(dlg_.DisplayBoxesVisible);
  showCommands();
  // drawing_ is a plain flag, not a counter, and showDragState() lowers it when it is done. It is
  // therefore called only after the drawing is complete.
  drawing_ = false;
  showDragState();

  // A label edit asked for by a handler opens on the items just drawn.
  if (TreeNode* node = std::exchange(editNode_, nullptr))
    if (QTreeWidgetItem* item = itemOf(*node)) tree_->editItem(item, 0);
  // The request is cleared before the other conditions are tested, so one that is refused or has
  // no selected row is not tried again at the next drawing. The logic is asked for its consent
  // only when there is a request and a row for it.
  if (std::exchange(editItem_, false) && dlg_.lstProjects.Selected && dlg_.BeforeItemLabelEdit())
    if (QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*dlg_.lstProjects.Selected))) {
      editingItem_ = true;
      list_->editItem(item, 0);
    }
}

// Changes the buttons and leaves the items alone, so it can also run in the middle of a mouse
// press on the list. Whether a button is enabled and whether it is visible are separate answers of
// the logic.
void dlgProjectManagerView::showCommands() {
  const PrjCommandStates s = dlg_.UpdatePrjButtons();
  button("OKButton")->setEnabled(s.Open);
  button("btnLoad")->setEnabled(s.Load);
  button("btnExport")->setEnabled(s.Export);
  button("cmdSendTo")->setEnabled(s.Send);
  button("btnImport")->setEnabled(s.Import);
  button("btnNewPrj")->setEnabled(s.New);
  button("btnLoad")->setVisible(s.LoadVisible);
  button("btnImport")->setVisible(s.ImportVisible);
  button("btnExport")->setVisible(s.ExportVisible);
}

// Hands the logic the node under the pointer, null over empty space, with the position and the
// height of the visible area in twips. The logic decides on the highlight and the scroll timer,
// and showDragState() then puts both on the screen.
void dlgProjectManagerView::dragOver(QDragMoveEvent& event) {
  const QPoint at = event.position().toPoint();
  dlg_.tvWorkSpaces_OLEDragOver(nodeOf(tree_->itemAt(at)), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel,
                                tree_->viewport()->height() * kTwipsPerPixel);
  showDragState();
  // A copy, never a move: the source would take the dragged items out of its own widget.
  event.setDropAction(Qt::CopyAction);
  event.accept();
}

void dlgProjectManagerView::dropOnTree(QDropEvent& event) {
  std::optional<std::string> text;
  if (event.mimeData()->hasText()) text = FromQString(event.mimeData()->text());
  // Looked up before the logic runs, while items and nodes still match; the drop may rearrange the
  // nodes.
  TreeNode* atPoint = nodeOf(tree_->itemAt(event.position().toPoint()));
  event.setDropAction(Qt::CopyAction);
  event.accept();
  run([this, text, atPoint] { dlg_.tvWorkSpaces_OLEDragDrop(text, atPoint); });
  // The drawing queued by run() comes later, so the highlight and the timer are brought up to date
  // here at once.
  showDragState();
}

void dlgProjectManagerView::dragTick() {
  // A timer tick carries no pointer position, so the one held by the logic is turned back into
  // pixels. The node there is looked up at each tick, because scrolling moves another item under
  // the same point.
  const QPoint kept(dlg_.DragX / kTwipsPerPixel, dlg_.DragY / kTwipsPerPixel);
  const std::int32_t direction = dlg_.tmrDragDrop_Timer(nodeOf(tree_->itemAt(kept)));
  // One tick scrolls one line: up for a negative direction, down for any other.
  tree_->verticalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderSingleStepSub
                                                          : QAbstractSlider::SliderSingleStepAdd);
  showDragState();
}

void dlgProjectManagerView::showDragState() {
  // Both "no highlight" and a highlighted node without an item end as null, which clears the old
  // background and sets no new one.
  QTreeWidgetItem* item = dlg_.DropHighlight ? itemOf(*dlg_.DropHighlight) : nullptr;
  if (item != highlighted_) {
    // A new background is an item change, not a label edit.
    drawing_ = true;
    if (highlighted_) highlighted_->setBackground(0, QBrush());
    if (item) item->setBackground(0, palette().highlight());
    highlighted_ = item;
    drawing_ = false;
  }
  // A running timer is not started again: start() begins the interval anew, and as this is called
  // at each drag move, a moving pointer would keep the tick from ever coming.
  if (!dlg_.tmrDragDropEnabled) tmrDragDrop_->stop();
  else if (!tmrDragDrop_->isActive()) tmrDragDrop_->start();
}

QAction* dlgProjectManagerView::menuItem(QMenu& menu, const char* name, const char* caption,
                                         std::function<void()> handler) {
  QAction* a = menu.addAction(caption);
  a->setObjectName(name);
  // Menu commands take the same way through run() as the buttons. The handler is moved into the
  // connection, so it lives as long as the action.
  connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] { run(handler); });
  return a;
}

// The position arrives in the viewport's coordinates, which both itemAt() and the mapping to the
// screen below expect. Over empty space no menu appears.
void dlgProjectManagerView::treeMenu(const QPoint& at) {
  TreeNode* under = nodeOf(tree_->itemAt(at));
  if (!under) return;
  const TreePopUpItems shown = dlg_.PopUpItems(*under);
  QMenu menu(this);
  menu.setObjectName("mnuWrkTree");
  const auto item = [&](const char* name, const char* caption, bool visible, std::function<void()> handler) {
    // Commands that do not fit the node are hidden, separators included, whereas the project
    // list's menu shows them greyed.
    menuItem(menu, name, caption, std::move(handler))->setVisible(visible);
  };
  item("mnuRCAddMainGroup", "Add Main Group", shown.AddMainGroup, [this] { dlg_.cmdAddMainGroup_Click(); });
  item("mnuRCAddSubGroup", "Add Sub Group", shown.AddSubGroup, [this] { dlg_.cmdAddNode_Click(); });
  item("mnuRCAddWorkspace", "Add Workspace", shown.AddWorkspace, [this] { dlg_.cmdAddWrkSpc_Click(); });
  menu.addSeparator()->setVisible(shown.Separator1);
  item("mnuRCRename", "Rename", shown.Rename, [this] { dlg_.StartNodeRename(); });
  item("mnuRCDelete", "Delete", shown.Delete, [this] { dlg_.DeleteTreeNode(); });
  menu.addSeparator()->setVisible(shown.Separator2);
  item("mnuRCFullPath", "Show Full Path", shown.FullPath, [this] { dlg_.ShowFullPath(); });
  menu.exec(tree_->viewport()->mapToGlobal(at));
}

void dlgProjectManagerView::listMenu(const QPoint& at) {
  if (!list_->itemAt(at)) return;
  // Asked anew for each menu, with the same call that sets the buttons, so the two agree on what
  // is enabled for Load, Import, Export and Send.
  const PrjCommandStates s = dlg_.UpdatePrjButtons();
  QMenu menu(this);
  menu.setObjectName("mnuLVRC");
  const auto item = [&](const char* name, const char* caption, bool enabled, std::function<void()> handler) {
    menuItem(menu, name, caption, std::move(handler))->setEnabled(enabled);
  };
  item("mnuLVRCOpen", "Open", true, [this] { dlg_.OKButton_Click(); });
  item("mnuLVRCNew", "New...", s.New, [this] { dlg_.btnNewPrj_Click(); });
  menu.addSeparator();
  item("mnuLVRCRename", "Rename", s.Rename, [this] { dlg_.StartPrjRename(); });
  item("mnuLVRCDelete", "Delete", s.Delete, [this] { dlg_.DeletePrj(); });
  menu.addSeparator();
  item("mnuLVRCLoad", "Load...", s.Load, [this] { dlg_.btnLoad_Click(); });
  item("mnuLVRCImport", "Import...", s.Import, [this] { dlg_.btnImport_Click(); });
  item("mnuLVRCExport", "Export...", s.Export, [this] { dlg_.btnExport_Click(); });
  item("mnuLVRCSend", "Send...", s.Send, [this] { dlg_.cmdSendTo_Click(); });
  menu.exec(list_->viewport()->mapToGlobal(at));
}

// Only notes the wish. A node that was just added has no item yet, so the editor can open only
// after the next Refresh() has drawn it; the node has to exist until then, and a second request
// before that replaces the first.
void dlgProjectManagerView::EditNodeLabel(TreeNode& node) {
  editNode_ = &node;
  scheduleRefresh();
}

// Names no row: the editor opens on whichever project is selected when the drawing takes place.
void dlgProjectManagerView::EditItemLabel() {
  editItem_ = true;
  scheduleRefresh();
}

void dlgProjectManagerView::Hide() {
  takeLayout();
  // Ends the exec() in ShowModal(), which ignores the result code, so Accepted says nothing about
  // what the user chose.
  done(QDialog::Accepted);
}

// The base class's reject() is not called, so neither key nor frame closes the window by itself;
// that is left to the logic, which can do it through Hide().
void dlgProjectManagerView::reject() {
  // Escape and the frame's close are the Close button.
  dlg_.CancelButton_Click();
}

void dlgProjectManagerView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Activation belongs to the first showing only; a window shown again keeps its state.
  if (activated_) return;
  activated_ = true;
  dlg_.Activate();
  Refresh();
  // Set here because the window has its real width only now and Activate() may have changed
  // TreeWidth. In a window 960 pixels wide, a stored 300 gives 300 and 660; a stored 1200 would
  // leave the list -240, which is raised to 1, since a size of 0 would fold the pane away.
  splitter_->setSizes({dlg_.TreeWidth / kTwipsPerPixel, std::max(1, width() - dlg_.TreeWidth / kTwipsPerPixel)});
}

bool dlgProjectManagerView::eventFilter(QObject* watched, QEvent* event) {
  // Drag events end here with true, so the tree widget's own drag code never sees them and cannot
  // move items behind the logic's back.
  if (watched == tree_->viewport()) {
    switch (event->type()) {
      case QEvent::DragEnter:
      // One cast serves both cases, because QDragEnterEvent derives from QDragMoveEvent.
      case QEvent::DragMove: dragOver(*static_cast<QDragMoveEvent*>(event)); return true;
      case QEvent::DragLeave:
        dlg_.tvWorkSpaces_OLEDragLeave();
        showDragState();
        return true;
      case QEvent::Drop: dropOnTree(*static_cast<QDropEvent*>(event)); return true;
      default: return QDialog::eventFilter(watched, event);
    }
  }
  // The tree's filters are installed before buildList() has set list_, so events can pass through
  // here while it is still null.
  if (list_ && watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // The project under the pointer opens, also when the list saw no press of the double click:
    // its first click went to the main window while the manager, modal already, was not yet on
    // the screen, and the window system paired it with this one.
    QTreeWidgetItem* item = list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!item) return QDialog::eventFilter(watched, event);
    // Making the item current sends the selection change, which tells the logic the row before
    // ItemDblClick() runs. If the row was already selected, nothing is sent and the logic knows
    // it.
    list_->setCurrentItem(item);
    run([this] { dlg_.ItemDblClick(); });
    return true;
  }
  // Open is the manager's own command: Enter in the workspace tree opens the project highlighted in
  // the list, as Enter in the list does; the manager comes up with the keyboard in the tree.
  if (event->type() == QEvent::KeyPress && watched == tree_ && tree_->hasFocus()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      run([this] { dlg_.OKButton_Click(); });
      return true;
    }
  }
  if (event->type() == QEvent::KeyRelease && watched == tree_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The tree's keys act on release and are not consumed: the event goes on to the return at the
    // end. The list's keys below act on press and stop there.
    if (key == Qt::Key_F2) run([this] { dlg_.StartNodeRename(); });
    else if (key == Qt::Key_Delete) run([this] { dlg_.DeleteTreeNode(); });
  } else if (event->type() == QEvent::KeyPress && watched == list_ && list_->hasFocus()) {
    // Keys the name editor passes on are not the list's: Enter there ends the rename, it is no Open.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: run([this] { dlg_.OKButton_Click(); }); return true;
      case Qt::Key_Delete: run([this] { dlg_.DeletePrj(); }); return true;
      case Qt::Key_F2: run([this] { dlg_.StartPrjRename(); }); return true;
      // This is the logic's Refresh(); the view's own follows through run().
      case Qt::Key_F5: run([this] { dlg_.Refresh(); }); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void dlgProjectManagerView::ShowModal(dlgProjectManager& dlg, QWidget* parent) {
  // The view lives for this one run, and its destructor takes the host back from the logic. Widths
  // and selection stay in the logic, so a later view over the same object starts from them.
  dlgProjectManagerView view(dlg, parent);
  view.exec();
}
