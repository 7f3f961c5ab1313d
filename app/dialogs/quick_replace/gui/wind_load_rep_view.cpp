/*
 * Shows a dlgWindLoadRep as a Qt dialog and passes the user's actions back to it. The constructor
 * builds the widgets from the dialog object's state and connects them. A handler then stores the
 * new value in dlg_, calls the matching click method where there is one, and copies the outcome
 * back with showChecks for the tree or sync for the title boxes and closing. Decisions stay in
 * dlg_, which has to outlive the view. SelectionText and PasteText turn cells into tab-separated
 * text and back for the clipboard keys.
 */
#include "wind_load_rep_view.h"

#include "qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <sstream>

// Tabs stand between the cells of a row and CR LF after each row, the last included. Only the
// first selection is taken.
std::string SelectionText(const Workbook& book) {
  const CellRange r = book.GetSelection(1);
  std::string out;
  for (std::int32_t row = r.Row1; row <= r.Row2; ++row) {
    for (std::int32_t col = r.Col1; col <= r.Col2; ++col) {
      if (col > r.Col1) out += '\t';
      out += book.TextRC(row, col);
    }
    out += "\r\n";
  }
  return out;
}

// Fills cells from the current one to the right and down, dropping what would pass MaxRow or
// MaxCol. A short line leaves the cells to its right as they were, but an empty field is written
// as an empty entry: "\t7" empties the first cell and puts 7 in the second.
void PasteText(Workbook& book, const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::int32_t row = book.Row();
  while (std::getline(lines, line) && row <= book.MaxRow()) {
    // getline splits at LF, so the CR of a CR LF pair would otherwise end up in the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::int32_t col = book.Col();
    std::size_t start = 0;
    while (col <= book.MaxCol()) {
      const std::size_t tab = line.find('\t', start);
      book.SetEntryRC(row, col++, line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      // The last field has no tab after it; going on would write it again into the next column.
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    ++row;
  }
}

dlgWindLoadRepView::dlgWindLoadRepView(dlgWindLoadRep& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      dlg_(dlg) {
  // Comes first because the caption, column counts, titles and tab choices are read from dlg
  // below, once each.
  dlg.Form_Activate();
  setWindowTitle(ToQString(dlg.Caption));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  // The order fixes the grid numbers used below: 0 to 2 belong to the loading table, 3 and 4 to
  // the load factors.
  Workbook* books[5] = {&dlg.bkWindL, &dlg.bkRepTo, &dlg.bkChangeBy, &dlg.bkLodFac, &dlg.bkrepLodFac};
  for (int k = 0; k < 5; ++k) {
    grids_[k] = new WorkbookView(*books[k], this);
    WorkbookView* grid = grids_[k];
    connect(grid, &WorkbookView::GotFocus, this, [this, grid] { focusedGrid_ = grid; });
    connect(grid, &WorkbookView::LostFocus, this, [this] { focusedGrid_ = nullptr; });
    // keyCode is a reference, so setting it to 0 withholds a handled clipboard key from the grid.
    connect(grid, &WorkbookView::KeyDown, this, [this, grid](int& keyCode, int shift) {
      if (clipboardKey(*grid, keyCode, shift)) keyCode = 0;
    });
    // The same key press could still open a cell for editing. The flag stops that, and
    // clipboardKey clears it at the next key.
    connect(grid, &WorkbookView::StartEdit, this, [this](std::string&, bool& cancel) {
      if (clipKeyHandled_) cancel = true;
    });
  }
  // The comment column of the find grids is not shown; the sheet keeps its own state.
  for (int k : {0, 3}) {
    const std::int32_t shown = k == 0 ? dlg.bkWindLCols : dlg.bkLodFacCols;
    // Hidden in the view only. c counts sheet columns from 1 and the view counts from 0, hence c -
    // 1.
    for (std::int32_t c = shown + 1; c <= grids_[k]->Book().MaxCol(); ++c) grids_[k]->setColumnHidden(c - 1, true);
  }
  // Stacks the widgets on a new page, each under its label; a null label adds the widget alone.
  // The layout moves the widgets from the dialog to the page, so the page owns them afterwards.
  auto page = [this](std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* w = new QWidget(tabs_);
    auto* v = new QVBoxLayout(w);
    for (const auto& [label, widget] : rows) {
      if (label) v->addWidget(new QLabel(label, w));
      v->addWidget(widget);
    }
    return w;
  };
  auto* table = page({{"Find What:", grids_[0]}, {"Replace With:", grids_[1]}, {"Increment by:", grids_[2]}});
  auto* factors = page({{"Find What:", grids_[3]}, {"Replace With:", grids_[4]}});
  orig_ = new QLineEdit(ToQString(dlg.txtOrigTitle), this);
  rep_ = new QLineEdit(ToQString(dlg.txtReptitle), this);
  orig_->setMaxLength(static_cast<int>(dlgWindLoadRep::kTitleLength));
  rep_->setMaxLength(static_cast<int>(dlgWindLoadRep::kTitleLength));
  setDefault_ = new QCheckBox("Set Default Title", this);
  matchCase_ = new QCheckBox("Match case", this);
  auto* title = page({{"Find What:", orig_}, {"Replace With:", rep_}, {nullptr, setDefault_}, {nullptr, matchCase_}});
  tabs_->addTab(table, "Loading Table");
  if (dlg.TabsOffered() == 3) {
    tabs_->addTab(factors, "Loading Factors");
    tabs_->addTab(title, "Loading Title");
    // The factors tab is still shown when it doesn't apply, just disabled, so the tab positions
    // stay the same.
    tabs_->setTabEnabled(1, dlg.LoadFactorsTabEnabled());
  }
  const bool replace = dlg.ReplaceGridsVisible();
  for (int k : {1, 2}) grids_[k]->setVisible(k == 1 ? replace : dlg.IncrementVisible());
  // The labels are recognised by their text, so the strings here have to match those given to page
  // above. Each one is shown or hidden together with its grid.
  for (QLabel* label : table->findChildren<QLabel*>())
    if (label->text() != "Find What:") label->setVisible(label->text() == "Replace With:" ? replace : dlg.IncrementVisible());
  tabs_->setCurrentIndex(0);
  layout->addWidget(tabs_);

  auto* apply = new QGroupBox("Apply to:", this);
  auto* applyLayout = new QHBoxLayout(apply);
  tree_ = new QTreeWidget(apply);
  tree_->setHeaderHidden(true);
  // Qt emits itemEntered only with mouse tracking on, and the tool tips depend on that signal.
  tree_->setMouseTracking(true);
  applyLayout->addWidget(tree_, 1);
  auto* select = new QGroupBox("Select", apply);
  auto* selectLayout = new QVBoxLayout(select);
  iced_ = new QCheckBox("Iced", select);
  nonIced_ = new QCheckBox("Not Iced", select);
  alignWind_ = new QCheckBox("Align with Wind", select);
  alignWind_->setChecked(dlg.chkAlignWind);
  alignWind_->setVisible(dlg.chkAlignWindVisible);
  selectLayout->addWidget(iced_);
  selectLayout->addWidget(nonIced_);
  selectLayout->addWidget(alignWind_);
  applyLayout->addWidget(select);
  layout->addWidget(apply);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  replace_ = new QPushButton("Replace", this);
  cancel_ = new QPushButton("Cancel", this);
  buttons->addWidget(replace_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  fillTree();
  // clicked fires for the user's own clicks and not for setChecked, so only a real click runs the
  // selection in dlg_.
  connect(iced_, &QCheckBox::clicked, this, [this](bool on) {
    dlg_.chkIced = on;
    dlg_.chkIced_Click();
    showChecks();
  });
  connect(nonIced_, &QCheckBox::clicked, this, [this](bool on) {
    dlg_.chkNonIced = on;
    dlg_.chkNonIced_Click();
    showChecks();
  });
  connect(alignWind_, &QCheckBox::toggled, this, [this](bool on) { dlg_.chkAlignWind = on; });
  connect(matchCase_, &QCheckBox::toggled, this, [this](bool on) { dlg_.chkMatchCase = on; });
  connect(setDefault_, &QCheckBox::clicked, this, [this](bool on) {
    dlg_.chkSetDefault = on;
    dlg_.chkSetDefault_Click();
    sync();
  });
  // Each change of the text is copied at once, so cmdReplace_Click finds the current titles
  // without asking the view.
  connect(orig_, &QLineEdit::textChanged, this, [this](const QString& t) { dlg_.txtOrigTitle = FromQString(t); });
  connect(rep_, &QLineEdit::textChanged, this, [this](const QString& t) { dlg_.txtReptitle = FromQString(t); });
  // A user's tick goes into the node first, then CheckNodes works out what it means for other
  // nodes, and showChecks brings the whole tree in line. Changes made by the view itself arrive
  // here too and are dropped through filling_.
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (filling_) return;
    TreeNode& node = dlg_.tvLoadingCon.Item(item->data(0, Qt::UserRole).toInt());
    node.Checked = item->checkState(0) == Qt::Checked;
    dlg_.CheckNodes(node);
    showChecks();
  });
  connect(tree_, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item, int) {
    dlg_.MouseMoveOver(item ? &dlg_.tvLoadingCon.Item(item->data(0, Qt::UserRole).toInt()) : nullptr);
    tree_->setToolTip(ToQString(dlg_.TreeToolTip));
  });
  connect(replace_, &QPushButton::clicked, this, [this] {
    replace_->setFocus();  // a grid losing the focus ends its edit in progress
    dlg_.cmdReplace_Click();
    // The view closes only if the click left dlg_ hidden; otherwise it stays open for another try.
    sync();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dlg_.cmdCancel_Click();
    sync();
  });
  sync();
}

// Rebuilds the tree from the nodes of dlg_, storing each node's index in its item so that handlers
// can find the node again.
void dlgWindLoadRepView::fillTree() {
  filling_ = true;
  tree_->clear();
  // Nodes count from 1, so there is one slot more and slot 0 stays null.
  std::vector<QTreeWidgetItem*> items(dlg_.tvLoadingCon.Count() + 1, nullptr);
  for (std::int32_t i = 1; i <= dlg_.tvLoadingCon.Count(); ++i) {
    const TreeNode& node = dlg_.tvLoadingCon.Item(i);
    // The parent's item is taken from the slots already filled, so a parent has to come before its
    // children in the node order.
    QTreeWidgetItem* item = node.Parent() ? new QTreeWidgetItem(items[node.Parent()->Index()])
                                          : new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(node.Text));
    item->setData(0, Qt::UserRole, i);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, node.Checked ? Qt::Checked : Qt::Unchecked);
    // Expanding works only for an item already in a tree, which it is since the constructor
    // attached it to its parent.
    item->setExpanded(node.Expanded);
    items[i] = item;
  }
  filling_ = false;
}

// Copies the check marks alone, without a rebuild, so the expansion and scroll position the user
// sees are kept.
void dlgWindLoadRepView::showChecks() {
  // setCheckState emits itemChanged, whose handler calls this method again; the flag breaks that
  // circle.
  filling_ = true;
  QTreeWidgetItemIterator it(tree_);
  for (; *it; ++it) {
    const TreeNode& node = dlg_.tvLoadingCon.Item((*it)->data(0, Qt::UserRole).toInt());
    (*it)->setCheckState(0, node.Checked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

// Called after the actions that can change the title boxes or end the dialog. It hides the view
// but does not delete it.
void dlgWindLoadRepView::sync() {
  orig_->setEnabled(dlg_.TitleBoxesEnabled);
  rep_->setEnabled(dlg_.TitleBoxesEnabled);
  if (dlg_.Hidden) hide();
}

// Returns true when the key was a copy or paste and has been carried out on this grid's workbook.
// shift has to be exactly 2, so a further modifier bit leaves the key to the grid.
bool dlgWindLoadRepView::clipboardKey(WorkbookView& grid, int keyCode, int shift) {
  // Cleared on each key, handled or not, so that an earlier copy or paste does not block the edit
  // this key may start.
  clipKeyHandled_ = false;
  if (shift != 2 || (keyCode != 'C' && keyCode != 'V')) return false;
  if (keyCode == 'C')
    QApplication::clipboard()->setText(ToQString(SelectionText(grid.Book())));
  else
    PasteText(grid.Book(), FromQString(QApplication::clipboard()->text()));
  clipKeyHandled_ = true;
  return true;
}

// QDialog would close on Escape by itself, without dlg_ learning of it. Going through
// cmdCancel_Click leaves the same state as the Cancel button does.
void dlgWindLoadRepView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    dlg_.cmdCancel_Click();
    sync();
    return;
  }
  QDialog::keyPressEvent(event);
}
