#include "pelmora_view.h"

#include "command_gate.h"
#include "editions.h"
#include "end_point_format.h"
#include "grid_events.h"
#include "key_filter.h"
#include "load_case_workbooks.h"
#include "qt_text.h"
#include "rich_text_document.h"
#include "sheet_names.h"
#include "side_controls_view.h"
#include "split_view.h"
#include "tab_strip_view.h"
#include "windows_colour.h"
#include "workbook_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The main pane's pages: the project-wide grid, the load-case page and the report.
constexpr int kReportPage = 2;

// The tree bar's place remembered by a double click, one for all project windows.
std::int32_t TreeSplitRestoreLeft = 0;

constexpr int kNodeIndexRole = Qt::UserRole + 1;
// The key of the status icon an item shows: an icon compares unequal even to its own copy, and each
// set one makes the tree measure all its rows again.
constexpr int kIconKeyRole = Qt::UserRole + 2;

// No mouse button: a key moved the tree's selection.
constexpr std::int16_t kByKey = 0;

// A tree whose current item a key moved tells so, as the old tree control raised its NodeClick for
// a move by the keyboard too. A click moves the current item as well and is told by its own
// signal; the program's own moves are told by none. The open edit ends first, as it does when a
// click takes the keyboard from it: a refused entry keeps the key from moving the tree.
class KeyMovedTree : public QTreeWidget {
public:
  KeyMovedTree(QWidget* parent, std::function<void(QTreeWidgetItem*)> moved)
      : QTreeWidget(parent), moved_(std::move(moved)) {}

protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!CommandGate::EndOpenEdit()) return;
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (QTreeWidgetItem* now = currentItem(); now && now != before) moved_(now);
  }

private:
  std::function<void(QTreeWidgetItem*)> moved_;
};

QFrame* newBar(QWidget* parent, Qt::CursorShape cursor) {
  auto* bar = new QFrame(parent);
  bar->setFrameShape(QFrame::NoFrame);
  bar->setAutoFillBackground(true);
  bar->setBackgroundRole(QPalette::Mid);
  bar->setCursor(cursor);
  return bar;
}

Qt::CursorShape CursorOf(SplitPointer pointer) {
  switch (pointer) {
    case SplitPointer::SizeNS: return Qt::SplitVCursor;
    case SplitPointer::SizeWE: return Qt::SplitHCursor;
    case SplitPointer::NoDrop: return Qt::ForbiddenCursor;
    case SplitPointer::Default: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

// A bar as its splitter moves it: its place in the layout, in twips, and its widget on the window.
class frmPelmoraView::SplitBar : public SplitterHost {
public:
  SplitBar(frmPelmoraView& view, QFrame* bar, LayoutControl& place) : view_(view), bar_(bar), place_(place) {}

  double parentScaleWidth() const override { return view_.width() * view_.px_; }
  double parentScaleHeight() const override { return view_.height() * view_.py_; }
  void setBarLeft(double left) override { place(place_.Rect.Left, left); }
  void setBarTop(double top) override { place(place_.Rect.Top, top); }
  void setBarWidth(double width) override { place(place_.Rect.Width, width); }
  void setBarHeight(double height) override { place(place_.Rect.Height, height); }
  void barToFront(bool front) override {
    if (front)
      bar_->raise();
    else
      bar_->lower();
  }
  void showBar() override {
    place_.Visible = true;
    view_.apply(bar_, place_);
  }
  void setBarPointer(SplitPointer pointer) override { bar_->setCursor(CursorOf(pointer)); }
  void setScreenPointer(SplitPointer pointer) override {
    if (pointer == SplitPointer::Default) {
      if (view_.screenPointer_) QGuiApplication::restoreOverrideCursor();
      view_.screenPointer_ = false;
    } else if (view_.screenPointer_) {
      QGuiApplication::changeOverrideCursor(CursorOf(pointer));
    } else {
      QGuiApplication::setOverrideCursor(CursorOf(pointer));
      view_.screenPointer_ = true;
    }
  }
  void captureMouse(bool on) override {
    if (!view_.isVisible()) return;
    if (on)
      view_.grabMouse();
    else
      view_.releaseMouse();
  }
  double twipsPerPixel(bool horizontal) const override { return horizontal ? view_.px_ : view_.py_; }

private:
  void place(std::int32_t& field, double twips) {
    field = static_cast<std::int32_t>(std::lround(twips));
    view_.apply(bar_, place_);
  }

  frmPelmoraView& view_;
  QFrame* bar_;
  LayoutControl& place_;
};

frmPelmoraView::frmPelmoraView(frmPelmora& win, ProjectWindowHost& host, QWidget* parent)
    : QWidget(parent), win_(win), host_(host) {
  Q_INIT_RESOURCE(project_window);
  px_ = 1440.0 / std::max(1, logicalDpiX());
  py_ = 1440.0 / std::max(1, logicalDpiY());
  setWindowTitle(ToQString(win.prjName));

  frMain_ = new QFrame(this);
  frMain_->setFrameShape(QFrame::StyledPanel);
  auto* strip = new QHBoxLayout(frMain_);
  strip->setContentsMargins(4, 2, 4, 2);
  strip->addWidget(new QLabel(QStringLiteral("Project Title:"), frMain_));
  prjTitle_ = new QLineEdit(frMain_);
  prjTitle_->setMaxLength(80);
  strip->addWidget(prjTitle_, 1);
  // A cable network has neither a tower type nor a design standard.
  const bool tower = win.catalogue().EditionMode() != kCableNetworkEdition;
  const auto addLabel = [&](const QString& caption, QLabel*& value, const char* name) {
    auto* label = new QLabel(caption, frMain_);
    value = new QLabel(frMain_);
    value->setObjectName(QString::fromLatin1(name));
    for (QLabel* l : {label, value}) {
      strip->addWidget(l);
      l->setVisible(tower);
    }
  };
  addLabel(QStringLiteral("Type:"), towerType_, "lblTwrType");
  addLabel(QStringLiteral("Standard:"), standard_, "lblStandard");
  strip->addWidget(new QLabel(QStringLiteral("Attachments:"), frMain_));
  attach_ = new QPushButton(frMain_);
  attach_->setToolTip(QStringLiteral("Attach File"));
  strip->addWidget(attach_);
  balance_ = new QCheckBox(QStringLiteral("Balance Guy Tensions"), frMain_);
  strip->addWidget(balance_);
  balance_->setVisible(win.catalogue().EditionMode() == 1);
  connect(prjTitle_, &QLineEdit::textEdited, this, [this](const QString& t) {
    CommandGate::Trap("txtPrjTitle_Change", [&] {
      win_.txtPrjTitle = FromQString(t);
      win_.txtPrjTitle_Change();
    }, kPelmoraForm);
  });
  connect(attach_, &QPushButton::clicked, this,
          [this] { command("cmdPrjAttach_Click", [this] { win_.cmdPrjAttach_Click(); }); });
  connect(balance_, &QCheckBox::clicked, this, [this](bool on) {
    command("chkBlnseTensn_Click", [this, on] {
      win_.chkBlnseTensn.Value = on ? 1 : 0;
      win_.chkBlnseTensn_Click();
    });
  });

  tree_ = newTree(win.tvTables, "tvTables_NodeClick", &frmPelmoraView::treeItemClicked);
  // A right click selects the node as a left click does, then offers the node's pop-up menu.
  connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = tree_->itemAt(at))
      handle("tvTables_MouseUp", [this, item] { treeItemClicked(item, 2); });
  });
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (syncing_) return;
    handle("tvTables_NodeCheck",
           [this, item] { treeItemChanged(item, win_.tvTables, &frmPelmoraView::tablesChecked); });
  });

  // The results tree, in the table tree's place in the report views. A right click leaves the
  // selection as it is: the pop-up acts on the node selected before.
  loadsRep_ = newTree(win.tvLoadsRep, "tvLoadsRep_NodeClick", &frmPelmoraView::reportItemClicked);
  loadsRep_->setObjectName(QStringLiteral("tvLoadsRep"));
  connect(loadsRep_, &QTreeWidget::customContextMenuRequested, this,
          [this](const QPoint&) { handle("tvLoadsRep_MouseUp", [this] { host_.tvLoadsRep_MouseUp(2); }); });
  connect(loadsRep_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (syncing_) return;
    handle("tvLoadsRep_NodeCheck",
           [this, item] { treeItemChanged(item, win_.tvLoadsRep, &frmPelmoraView::reportChecked); });
  });

  selTblView_ = new QWidget(this);
  const char* views[3] = {"Input", "Calculated Loads", "Analysis Results"};
  for (int i = 0; i < 3; ++i) {
    viewButtons_[i] = new QPushButton(QString::fromLatin1(views[i]), selTblView_);
    connect(viewButtons_[i], &QPushButton::clicked, this, [this, i] {
      command("btnSelTblView_Click", [this, i] { host_.SelectTblView(static_cast<std::int16_t>(i + 1)); });
    });
  }

  picSplit_ = newBar(this, Qt::SplitHCursor);
  picVerSplit_ = newBar(this, Qt::SplitHCursor);
  picHorSplit_ = newBar(this, Qt::SplitVCursor);
  for (QFrame* bar : {picSplit_, picVerSplit_, picHorSplit_}) bar->installEventFilter(this);
  splitBar_ = std::make_unique<SplitBar>(*this, picSplit_, layout_.picSplit);
  horSplitBar_ = std::make_unique<SplitBar>(*this, picHorSplit_, layout_.picHorSplit);
  verSplitBar_ = std::make_unique<SplitBar>(*this, picVerSplit_, layout_.picVerSplit);

  tclMain_ = buildPane(win.bkGenTbls, win.bkLCTbls, false);
  reportPage_ = new QWidget(tclMain_);
  tclMain_->addWidget(reportPage_);
  tclSplit_ = buildPane(win.bkGenSplit, win.bkLCSplit, true);

  controls_ = {{"tvTables", tree_}, {"tvLoadsRep", loadsRep_}, {"picSplit", picSplit_}, {"frmSelTblView", selTblView_}};
  wireSideControls();

  // The default tree width; the window's load puts the stored one in its place.
  defaultTreeLeft_ = DefaultTreeWidth(fontMetrics().horizontalAdvance(QStringLiteral("APPURTENANCES")) * px_);
  layout_.picSplit.Rect.Left = defaultTreeLeft_;
  m_cSplit = newSplitter(*splitBar_, 2);
  resize(1200, 700);
  ShowTree();
  Refresh();
}

frmPelmoraView::~frmPelmoraView() {
  if (screenPointer_) QGuiApplication::restoreOverrideCursor();
}

std::unique_ptr<cSplitter> frmPelmoraView::newSplitter(SplitterHost& bar, std::int32_t orientation) {
  auto splitter = std::make_unique<cSplitter>();
  splitter->Initialise(bar);
  splitter->setOrientation(orientation);
  splitter->SplitComplete = [this] { SetSize(); };
  return splitter;
}

void frmPelmoraView::followSplitBars() {
  if (!layout_.picHorSplit.Visible) m_cHorSplit.reset();
  if (!layout_.picVerSplit.Visible) m_cVerSplit.reset();
  if (layout_.picHorSplit.Visible && !m_cHorSplit) m_cHorSplit = newSplitter(*horSplitBar_, 1);
  if (layout_.picVerSplit.Visible && !m_cVerSplit) m_cVerSplit = newSplitter(*verSplitBar_, 2);
}

QStackedWidget* frmPelmoraView::buildPane(Workbook& general, Workbook& loadCase, bool split) {
  auto* pages = new QStackedWidget(this);
  pages->addWidget(addGrid(general, pages));
  auto* page = new QWidget(pages);
  QWidget* strip = buildStrip(split);
  strip->setParent(page);
  auto* frame = new QWidget(page);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(addGrid(loadCase, frame));
  pages->addWidget(page);
  (split ? frLCComps_sp_ : frLCComps_) = strip;
  (split ? frLCTbls_sp_ : frLCTbls_) = frame;
  return pages;
}

void frmPelmoraView::buildReportPage() {
  if (loadsRepGrid_) return;
  QWidget* page = reportPage_;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(4, 2, 4, 2);
  const auto addLabel = [&](QLabel*& label, const char* name, int stretch) {
    label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    strip->addWidget(label, stretch);
  };
  addLabel(outLclTitle_, "lbOutLclTitle", 1);
  addLabel(itratCap_, "lblItratCap", 0);
  addLabel(itrat_, "lblItrat", 0);
  column->addLayout(strip);
  // The report's workbooks are attached to this grid one at a time; its cells check nothing.
  loadsRepGrid_ = new WorkbookView(win_.bkLoadsRep, page);
  loadsRepGrid_->setObjectName(QStringLiteral("bkLoadsRep"));
  grids_[&win_.bkLoadsRep] = loadsRepGrid_;
  column->addWidget(loadsRepGrid_, 1);
  itratWarning_ = new QTextEdit(page);
  itratWarning_->setObjectName(QStringLiteral("rtbItratWarning"));
  itratWarning_->setReadOnly(true);
  column->addWidget(itratWarning_, 1);
}

QWidget* frmPelmoraView::buildStrip(bool split) {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(new QLabel(QStringLiteral("Loading Title"), strip));
  auto* title = new QLineEdit(strip);
  title->setMaxLength(80);
  title->installEventFilter(this);
  row->addWidget(title, 1);
  auto* byDefault = new QPushButton(QStringLiteral("Set Default Title"), strip);
  row->addWidget(byDefault);
  auto* override = new QCheckBox(QStringLiteral("Override Loads"), strip);
  row->addWidget(override);
  (split ? titleSp_ : title_) = title;
  (split ? overrideSp_ : override_) = override;

  connect(title, &QLineEdit::textChanged, this, [this, split](const QString& t) {
    if (syncing_) return;
    handle(split ? "txtLoadTitle_sp_Change" : "txtLoadTitle_Change", [&] {
      TextBox& box = split ? win_.txtLoadTitle_sp : win_.txtLoadTitle;
      box.Text = FromQString(t);
      split ? win_.txtLoadTitle_sp_Change() : win_.txtLoadTitle_Change();
    });
  });
  connect(byDefault, &QPushButton::clicked, this, [this, split] {
    command(split ? "Command3_Click" : "cmdTitleDefault_Click",
           [this, split] { split ? win_.Command3_Click() : win_.cmdTitleDefault_Click(); });
  });
  connect(override, &QCheckBox::clicked, this, [this, split](bool on) {
    command(split ? "chkOverrideLoads_sp_Click" : "chkOverrideLoads_Click", [this, split, on] {
      CheckBox& box = split ? win_.chkOverrideLoads_sp : win_.chkOverrideLoads;
      box.Value = on ? 1 : 0;
      split ? win_.chkOverrideLoads_sp_Click() : win_.chkOverrideLoads_Click();
    });
  });
  return strip;
}

// The grid's events go to the grid editing through the program's grid wiring; the window keeps
// only what it shows itself: the table check of a changed cell and the cell's note.
WorkbookView* frmPelmoraView::addGrid(Workbook& book, QWidget* parent) {
  auto* view = new WorkbookView(book, parent);
  grids_[&book] = view;
  cells_.AddGrid(book, *view);
  Workbook* grid = &book;
  const std::string name = GridName(win_, book);
  connect(view, &WorkbookView::SelChange, this,
          [this, grid, name] { handle(name + "_SelChange", [this, grid] { host_.ShowCellValidationText(*grid); }); });
  connect(view, &WorkbookView::CellChanged, this, [this, grid, name](int, int) {
    CommandGate::Trap(name + "_Change", [this, grid] { gridCellChanged(*grid); }, kPelmoraForm);
  });
  return view;
}

void frmPelmoraView::gridCellChanged(Workbook& grid) {
  // The typed value is checked with its table, which marks a wrong cell and keeps its message.
  const std::int32_t sheet = grid.Sheet();
  const Workbook::Place place = grid.CursorPlace();
  host_.CheckTbl(ShownLoadCase(grid), General::GetTitleFromSheetName(grid.SheetName(sheet)));
  // The check walks the table's cells; the user's cell and selection stay as they were (a block
  // cleared with Delete stays selected).
  grid.SetSheet(sheet);
  grid.SetCursorPlace(place);
  host_.ShowCellValidationText(grid);
  win_.Flags.WasSaved = false;
}

bool frmPelmoraView::EndOpenEdit() {
  for (const auto& [book, view] : grids_)
    if (!view->EndOpenEdit()) return false;
  return true;
}

WorkbookView* frmPelmoraView::Grid(const Workbook& grid) const {
  if (&grid == &win_.bkLoadsRep) const_cast<frmPelmoraView*>(this)->buildReportPage();
  const auto it = grids_.find(&grid);
  return it == grids_.end() ? nullptr : it->second;
}

std::string frmPelmoraView::barName(const QWidget* bar) const {
  return bar == picSplit_ ? "picSplit" : bar == picHorSplit_ ? "picHorSplit" : "picVerSplit";
}

QWidget* frmPelmoraView::Bar(std::string_view name) const {
  if (name == "picSplit") return picSplit_;
  if (name == "picHorSplit") return picHorSplit_;
  if (name == "picVerSplit") return picVerSplit_;
  return nullptr;
}

QTreeWidget* frmPelmoraView::newTree(TableTree& model, const char* procedure, NodeChosen chosen) {
  // A node chosen with that button, or with a key.
  const auto choose = [this, procedure, chosen](std::int16_t button) {
    return [this, procedure, chosen, button](QTreeWidgetItem* item) {
      handle(procedure, [this, chosen, item, button] { (this->*chosen)(item, button); });
    };
  };
  auto* widget = new KeyMovedTree(this, choose(kByKey));
  connect(widget, &QTreeWidget::itemClicked, this, choose(1));
  widget->setHeaderHidden(true);
  // Table names are shown whole: a long one widens the column and the tree scrolls sideways.
  widget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  widget->header()->setStretchLastSection(false);
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  // The model keeps which branches the user opened, so that a rebuilt tree shows them open again.
  for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
    connect(widget, signal, this, [this, &model](QTreeWidgetItem* item) {
      if (syncing_) return;
      if (TreeNode* node = nodeOf(item, model)) node->Expanded = item->isExpanded();
    });
  return widget;
}

TreeNode* frmPelmoraView::nodeOf(QTreeWidgetItem* item, const TableTree& model) {
  const std::int32_t index = item->data(0, kNodeIndexRole).toInt();
  return index >= 1 && index <= model.Count() ? &model.Item(index) : nullptr;
}

QIcon frmPelmoraView::statusIcon(const std::string& key) {
  if (key.empty()) return {};
  if (const auto it = icons_.find(key); it != icons_.end()) return it->second;
  QIcon icon;
  QSvgRenderer drawing(QStringLiteral(":/project_window/%1.svg").arg(QString::fromStdString(key)));
  if (drawing.isValid()) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    icon = QIcon(picture);
  }
  return icons_.emplace(key, icon).first->second;
}

void frmPelmoraView::addTreeItems(QTreeWidget* widget, TreeNode* node, QTreeWidgetItem* parent,
                                  QList<QTreeWidgetItem*>& tops) {
  for (; node; node = node->Next()) {
    auto* item = new QTreeWidgetItem();
    item->setData(0, kNodeIndexRole, node->Index());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    markItem(widget, *node, item);
    if (parent) parent->addChild(item);
    else tops.append(item);
    addTreeItems(widget, node->Child(), item, tops);
  }
}

void frmPelmoraView::showTreeItems(QTreeWidget* widget, TableTree& model) {
  syncing_ = true;
  widget->clear();
  // The items are made and marked apart from the tree and handed to it at once: a tree of many load
  // cases tells its view of each item's making and of each of its marks otherwise.
  QList<QTreeWidgetItem*> tops;
  const auto& roots = model.Roots();
  if (!roots.empty()) addTreeItems(widget, roots.front()->FirstSibling(), nullptr, tops);
  widget->addTopLevelItems(tops);
  // A branch opens only in the tree.
  std::function<void(QTreeWidgetItem*)> open = [&](QTreeWidgetItem* item) {
    if (const TreeNode* node = nodeOf(item, model); node && node->Expanded) item->setExpanded(true);
    for (int k = 0; k < item->childCount(); ++k) open(item->child(k));
  };
  for (QTreeWidgetItem* item : tops) open(item);
  syncTree(widget, model);
  syncing_ = false;
}

void frmPelmoraView::ShowTree() { showTreeItems(tree_, win_.tvTables); }

void frmPelmoraView::ShowTreeBranches() {
  int items = 0;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) ++items;
  if (items != win_.tvTables.Count()) return ShowTree();
  syncing_ = true;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if (const TreeNode* node = nodeOf(*it, win_.tvTables)) (*it)->setExpanded(node->Expanded);
  syncing_ = false;
}

void frmPelmoraView::ShowReportTree() { showTreeItems(loadsRep_, win_.tvLoadsRep); }

void frmPelmoraView::markItem(QTreeWidget* widget, const TreeNode& node, QTreeWidgetItem* item) {
  if (const QString text = ToQString(node.Text); item->text(0) != text) item->setText(0, text);
  item->setCheckState(0, node.Checked ? Qt::Checked : Qt::Unchecked);
  item->setBackground(0, WindowsColour(node.BackColor, widget->palette()));
  const QString key = ToQString(node.Image);
  if (const QVariant shown = item->data(0, kIconKeyRole); !shown.isValid() || shown.toString() != key) {
    item->setData(0, kIconKeyRole, key);
    item->setIcon(0, statusIcon(node.Image));
  }
}

// Texts and check marks follow the model, which renames a method table's node and ticks and clears
// whole branches; back colours and icons follow the check marks and the status pass.
void frmPelmoraView::syncTree(QTreeWidget* widget, const TableTree& model) {
  std::function<void(QTreeWidgetItem*)> marks = [&](QTreeWidgetItem* item) {
    if (const TreeNode* node = nodeOf(item, model)) {
      markItem(widget, *node, item);
      if (node->Selected() && widget->currentItem() != item) {
        // A node newly selected is shown in an open branch, and the model keeps the branch open,
        // so that the next rebuild (a load case added or deleted) does not close it again. A
        // branch the user closed over the node selected before stays closed.
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
          up->setExpanded(true);
          if (TreeNode* open = nodeOf(up, model)) open->Expanded = true;
        }
        widget->setCurrentItem(item);
      }
    }
    for (int k = 0; k < item->childCount(); ++k) marks(item->child(k));
  };
  for (int k = 0; k < widget->topLevelItemCount(); ++k) marks(widget->topLevelItem(k));
}

void frmPelmoraView::handle(std::string_view procedure, const std::function<void()>& logic) {
  CommandGate::Trap(procedure, logic, kPelmoraForm);
  // What the handler did before its error is shown too.
  CommandGate::Trap(procedure, [this] { Refresh(); }, kPelmoraForm);
}

void frmPelmoraView::command(std::string_view procedure, const std::function<void()>& logic) {
  CommandGate::Run(procedure, [&] { handle(procedure, logic); });
}

void frmPelmoraView::treeItemClicked(QTreeWidgetItem* item, std::int16_t button) {
  TreeNode* node = nodeOf(item, win_.tvTables);
  if (!node) return;
  if (button != kByKey) win_.tvTables_MouseDown(button);
  win_.tvTables.SetSelectedItem(node);
  win_.tvTables_NodeClick(*node);
  if (button != kByKey) win_.tvTables_MouseUp(button);
}

void frmPelmoraView::reportItemClicked(QTreeWidgetItem* item, std::int16_t button) {
  TreeNode* node = nodeOf(item, win_.tvLoadsRep);
  if (!node) return;
  win_.tvLoadsRep.SetSelectedItem(node);
  host_.tvLoadsRep_NodeClick(*node);
  if (button != kByKey) host_.tvLoadsRep_MouseUp(button);
}

void frmPelmoraView::treeItemChanged(QTreeWidgetItem* item, const TableTree& model,
                                     void (frmPelmoraView::*checked)(TreeNode&)) {
  TreeNode* node = nodeOf(item, model);
  const bool mark = item->checkState(0) == Qt::Checked;
  if (!node || node->Checked == mark) return;
  node->Checked = mark;
  (this->*checked)(*node);
}

void frmPelmoraView::tablesChecked(TreeNode& node) { win_.tvTables_NodeCheck(node); }

void frmPelmoraView::reportChecked(TreeNode& node) { host_.tvLoadsRep_NodeCheck(node); }

void frmPelmoraView::refreshReportPage() {
  if (!loadsRepGrid_ && win_.tclMain.Tab != kReportPage) return;
  buildReportPage();
  const auto show = [](QLabel* label, const CaptionLabel& state) {
    label->setText(ToQString(state.Caption));
    label->setVisible(state.Visible);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, WindowsColour(state.ForeColor, palette));
    label->setPalette(palette);
  };
  show(outLclTitle_, win_.lbOutLclTitle);
  show(itratCap_, win_.lblItratCap);
  show(itrat_, win_.lblItrat);
  loadsRepGrid_->setVisible(win_.bkLoadsRepVisible);
  itratWarning_->setVisible(win_.rtbItratWarning.Visible);
  if (win_.rtbItratWarning.TextRTF != shownWarning_) {
    shownWarning_ = win_.rtbItratWarning.TextRTF;
    FillTextDocument(*itratWarning_->document(), RichText::ReadRtf(shownWarning_));
  }
}

void frmPelmoraView::Refresh() {
  syncing_ = true;
  tclMain_->setCurrentIndex(win_.tclMain.Tab);
  tclSplit_->setCurrentIndex(win_.tclSplit.Tab);
  if (prjTitle_->text() != ToQString(win_.txtPrjTitle)) prjTitle_->setText(ToQString(win_.txtPrjTitle));
  towerType_->setText(ToQString(win_.lblTwrType));
  standard_->setText(ToQString(win_.lblStandard));
  for (bool split : {false, true}) {
    const TextBox& box = split ? win_.txtLoadTitle_sp : win_.txtLoadTitle;
    QLineEdit* edit = split ? titleSp_ : title_;
    if (edit->text() != ToQString(box.Text)) edit->setText(ToQString(box.Text));
    (split ? overrideSp_ : override_)->setChecked((split ? win_.chkOverrideLoads_sp : win_.chkOverrideLoads).Value == 1);
  }
  balance_->setChecked(win_.chkBlnseTensn.Value == 1);
  attach_->setText(win_.cmdPrjAttach.Picture == 103 ? QStringLiteral("\u2709+") : QStringLiteral("\u2709"));
  syncTree(tree_, win_.tvTables);
  syncTree(loadsRep_, win_.tvLoadsRep);
  refreshReportPage();
  // The current view's button is drawn in its gradient colour.
  for (std::size_t i = 0; i < win_.btnSelTblView.size(); ++i) {
    const ViewButton& button = win_.btnSelTblView[i];
    const QString colour = WindowsColour(button.cgradient, palette()).name();
    const QString sheet = button.gradient == 0 ? QString()
                                               : QStringLiteral("QPushButton { background: qlineargradient("
                                                                "x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 %1); }")
                                                     .arg(colour);
    // A sheet set again restyles and draws the button again, at every refresh of the window.
    if (viewButtons_[i]->styleSheet() != sheet) viewButtons_[i]->setStyleSheet(sheet);
  }
  syncing_ = false;
  SetSize();
}

void frmPelmoraView::ShowNoSpliterWindow() {
  const bool relayout = ::ShowNoSpliterWindow(win_, layout_);
  followSplitBars();
  if (relayout) Refresh();
}

void frmPelmoraView::ShowHorSplitWindow() {
  const bool relayout = ::ShowHorSplitWindow(win_, layout_);
  followSplitBars();
  if (relayout) Refresh();
}

void frmPelmoraView::ShowVerSplitWindow() {
  const bool relayout = ::ShowVerSplitWindow(win_, layout_);
  followSplitBars();
  if (relayout) Refresh();
}

void frmPelmoraView::wireSideControls() {
  // Over the grids; the gust panel on the split pane's load-case frame, over its grid.
  sideViews_ = std::make_unique<SideControlsView>(sides_, this, frLCTbls_sp_);
  SideControlsView* v = sideViews_.get();
  const auto chosen = [this, v](auto signal, const char* procedure, std::function<void(std::int16_t)> handler) {
    connect(v, signal, this, [this, procedure, handler](int index) {
      // The controls show the window's choice also after a failed handler.
      command(procedure, [&] {
        CommandGate::Trap(procedure, [&] { handler(static_cast<std::int16_t>(index)); }, kPelmoraForm);
        sideViews_->Refresh();
      });
    });
  };
  chosen(&SideControlsView::ExpValueChosen, "cmbExpValue_Click", [this](std::int16_t i) {
    sides_.cmbExpValue.ListIndex = i;
    win_.cmbExpValue_Click(i);
  });
  chosen(&SideControlsView::ExpTypeChosen, "cmbExpType_Click", [this](std::int16_t i) {
    sides_.cmbExpType.ListIndex = i;
    win_.cmbExpType_Click(i);
    // The formula's table is shown anew and its value kind set by the handler.
    sides_.cmbExpValue.ListIndex = win_.cmbExpValueIndex;
  });
  chosen(&SideControlsView::OMFormatChosen, "cmbOMtable_Click",
         [this](std::int16_t i) { sides_.cmbOMtable.ListIndex = cmbOMtable_Click(win_, i); });
  chosen(&SideControlsView::FWMeasureChosen, "optFW_Click", [this](std::int16_t i) {
    sides_.optFW = i;
    win_.optFW_Click(i);
  });
  chosen(&SideControlsView::GustOptionChosen, "optGhDef_Click", [this](std::int16_t i) {
    sides_.optGhDef = i;
    win_.optGhDef_Click(i);
  });
  connect(v, &SideControlsView::ApplyClicked, this,
          [this] { command("cmdApply_Click", [this] { win_.cmdApply_Click(); }); });
}

SideControl* frmPelmoraView::sideControl(std::string_view name) {
  const std::pair<std::string_view, SideControl*> named[] = {
      {"picExpFactor", &sides_.picExpFactor}, {"cmbExpType", &sides_.cmbExpType},
      {"cmbExpValue", &sides_.cmbExpValue},   {"cmbOMtable", &sides_.cmbOMtable},
      {"frmFWMeasure", &sides_.frmFWMeasure}, {"cmdApply", &sides_.cmdApply},
      {"picfrmGh", &sides_.picfrmGh}};
  for (auto [n, c] : named)
    if (n == name) return c;
  return nullptr;
}

void frmPelmoraView::ShowSideControl(SideControlShow show, Workbook& grid) {
  const TwipsRect& tab = layout_.tclMain.Rect;
  const ControlRect tclMain{tab.Left, tab.Top, tab.Width, tab.Height};
  ScreenMetrics screen;
  screen.VScrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const SideControlContext cx{cells_, tclMain, screen,
                              [this](std::string_view text) { return sideViews_->TextPixels(text); }};
  show(win_, sides_, grid, cx);
  sideViews_->Refresh();
}

void frmPelmoraView::SetControlVisible(std::string_view control, bool visible) {
  if (SideControl* side = sideControl(control)) {
    side->Visible = visible;
    sideViews_->Refresh();
    return;
  }
  const auto it = controls_.find(control);
  if (it == controls_.end()) return;
  it->second->setVisible(visible);
  if (control == "tvTables") layout_.tvTables.Visible = visible;
  if (control == "tvLoadsRep") layout_.tvLoadsRep.Visible = visible;
  if (control == "picSplit") layout_.picSplit.Visible = visible;
}

void frmPelmoraView::SetFocus(Workbook& grid) {
  if (WorkbookView* view = Grid(grid)) view->setFocus();
}

void frmPelmoraView::SetTreeWidth(std::int32_t twips) {
  layout_.picSplit.Rect.Left = twips;
  SetSize();
}

void frmPelmoraView::TreeBarDoubleClick() {
  // Collapsed, the bar's place is remembered for whichever window restores one next; the splitter
  // keeps the restored place inside the window.
  if (layout_.picSplit.Rect.Left != 0) {
    TreeSplitRestoreLeft = layout_.picSplit.Rect.Left;
    m_cSplit->MouseDblClick(0, 0);
  } else {
    m_cSplit->MouseDblClick(0, static_cast<float>(TreeSplitRestoreLeft));
  }
}

WindowMetrics frmPelmoraView::metrics() const {
  WindowMetrics m;
  m.px = px_;
  m.py = py_;
  m.ClientWidth = width() * px_;
  // The window's frame holds the view: its title bar and borders are what it has more.
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  m.OuterWidth = frame->width() * px_;
  m.OuterHeight = frame->height() * py_;
  m.TitleBarHeight = modTitleBarHeight::GetTitleBarHeight(
      {.HeightTwips = m.OuterHeight, .ScaleHeight = height() * py_, .ScaleMode = 1, .TwipsPerPixelY = py_});
  m.EditionMode = win_.catalogue().EditionMode();
  m.Minimised = isMinimized();
  return m;
}

void frmPelmoraView::apply(QWidget* widget, const LayoutControl& c) {
  const TwipsRect& r = c.Rect;
  widget->setGeometry(static_cast<int>(std::lround(r.Left / px_)), static_cast<int>(std::lround(r.Top / py_)),
                      static_cast<int>(std::lround(r.Width / px_)), static_cast<int>(std::lround(r.Height / py_)));
  widget->setVisible(c.Visible);
}

void frmPelmoraView::SetSize() {
  const TwipsRect before = layout_.tclMain.Rect;
  if (!FormResize(layout_, metrics())) return;
  apply(frMain_, layout_.frMain);
  apply(tree_, layout_.tvTables);
  apply(loadsRep_, layout_.tvLoadsRep);
  apply(selTblView_, layout_.frmSelTblView);
  for (int i = 0; i < 3; ++i) {
    LayoutControl b = layout_.btnSelTblView[i];
    b.Visible = true;
    apply(viewButtons_[i], b);
  }
  apply(picSplit_, layout_.picSplit);
  apply(tclMain_, layout_.tclMain);
  apply(picHorSplit_, layout_.picHorSplit);
  apply(picVerSplit_, layout_.picVerSplit);
  apply(tclSplit_, layout_.tclSplit);
  LayoutControl shown = layout_.frLCComps;
  shown.Visible = true;
  apply(frLCComps_, shown);
  shown = layout_.frLCTbls;
  shown.Visible = true;
  apply(frLCTbls_, shown);
  shown = layout_.frLCComps_sp;
  shown.Visible = true;
  apply(frLCComps_sp_, shown);
  shown = layout_.frLCTbls_sp;
  shown.Visible = true;
  apply(frLCTbls_sp_, shown);
  const TwipsRect& after = layout_.tclMain.Rect;
  if (sideViews_ && (after.Left != before.Left || after.Top != before.Top)) {
    MoveWithMainPane(sides_, after.Left - before.Left, after.Top - before.Top);
    sideViews_->Refresh();
    emit MainPaneMoved();
  }
}

void frmPelmoraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  CommandGate::Trap("Form_Resize", [this] { SetSize(); }, kPelmoraForm);
}

void frmPelmoraView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  for (QWidget* p = parentWidget(); p; p = p->parentWidget())
    if (auto* strip = dynamic_cast<jcMDITabsView*>(p)) {
      strip->tabs().setDrawIcons(false);
      strip->tabs().setShowFocusRect(false);
      strip->RedrawSoon();
      return;
    }
}

// A press on a bar starts its splitter's drag from the press's place inside the bar.
void frmPelmoraView::barPressed(QWidget* bar, const QPoint& at) {
  if (bar == picSplit_) m_cSplit->MouseDown(static_cast<float>(at.x() * px_));
  if (bar == picVerSplit_ && m_cVerSplit) m_cVerSplit->MouseDown(static_cast<float>(at.x() * px_));
  if (bar == picHorSplit_ && m_cHorSplit) m_cHorSplit->MouseDown(static_cast<float>(at.y() * py_));
}

// The vertical bars follow x, the horizontal one y; a splitter that is not dragging ignores them.
void frmPelmoraView::formMouseMove(const QPoint& at) {
  const auto x = static_cast<float>(at.x() * px_), y = static_cast<float>(at.y() * py_);
  m_cSplit->MouseMove(x);
  if (m_cVerSplit) m_cVerSplit->MouseMove(x);
  if (m_cHorSplit) m_cHorSplit->MouseMove(y);
}

void frmPelmoraView::formMouseUp(const QPoint& at) {
  auto x = static_cast<float>(at.x() * px_), y = static_cast<float>(at.y() * py_);
  m_cSplit->MouseUp(x);
  x = static_cast<float>(at.x() * px_);
  if (m_cVerSplit) m_cVerSplit->MouseUp(x);
  if (m_cHorSplit) m_cHorSplit->MouseUp(y);
}

void frmPelmoraView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  CommandGate::Trap("Form_MouseMove", [this, at] { formMouseMove(at); }, kPelmoraForm);
}

void frmPelmoraView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  CommandGate::Trap("Form_MouseUp", [this, at] { formMouseUp(at); }, kPelmoraForm);
}

bool frmPelmoraView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == title_ || watched == titleSp_) {
    // A title box records typing only while it has the focus.
    TextBox& box = watched == title_ ? win_.txtLoadTitle : win_.txtLoadTitle_sp;
    if (event->type() == QEvent::FocusIn) box.Tag = "1";
    if (event->type() == QEvent::FocusOut) box.Tag = "0";
    return false;
  }
  auto* bar = qobject_cast<QFrame*>(watched);
  if (bar != picSplit_ && bar != picHorSplit_ && bar != picVerSplit_) return QWidget::eventFilter(watched, event);
  // Only a mouse event is one: the cast waits for its type.
  const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint at = mouse()->position().toPoint();
      CommandGate::Trap(barName(bar) + "_MouseDown", [this, bar, at] { barPressed(bar, at); }, kPelmoraForm);
      return true;
    }
    // Where the window's hold on the mouse leaves the events with the bar pressed, they are the
    // window's all the same.
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      QMouseEvent onWindow(event->type(), mapFromGlobal(mouse()->globalPosition()), mouse()->globalPosition(),
                           mouse()->button(), mouse()->buttons(), mouse()->modifiers());
      QApplication::sendEvent(this, &onWindow);
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (bar == picSplit_) CommandGate::Trap("picSplit_DblClick", [this] { TreeBarDoubleClick(); }, kPelmoraForm);
      return true;
    default: return QWidget::eventFilter(watched, event);
  }
}
