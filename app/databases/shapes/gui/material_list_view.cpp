/*
 * Shows the rows of a dlgMaterialList in a five-column tree and sends clicks back to it; the list
 * object holds the sort, the selection and the expanded state, and the window holds only widths
 * and widgets. ShowModal sets shown_ for the length of the modal wait, and the signal handlers do
 * nothing without it. After a header click Refresh refills the tree, and layOut sizes the columns
 * and the window. MaterialListWindow joins the two through its Screen, which creates the window on
 * first use and deletes it on Unload.
 */
#include "material_list_view.h"

#include "shape_list_window.h"

#include "container_and_headers.h"
#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Column widths as multiples of the letter "A": at 7 pixels a letter the first column gets 98
// pixels and the others 70. The loops over the columns count to five, so the entries must match
// them.
constexpr int kColumnWidthFactors[] = {14, 10, 10, 10, 10};
constexpr int kBarHeight = 285 / kTwipsPerPixel;
constexpr int kBarButtonWidth = 255 / kTwipsPerPixel;
constexpr int kListHeight = 3600 / kTwipsPerPixel;
constexpr int kCellMargin = 6;  // pixels each side of a cell's text

int ScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

}  // namespace

// bar_ is declared before the two buttons in the class, so it exists when it becomes their parent.
// The buttons stay out of the layout; layOut places them.
dlgMaterialListView::dlgMaterialListView(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      list_(new QTreeWidget(this)),
      bar_(new QWidget(this)),
      more_(new QPushButton(bar_)),
      close_(new QPushButton("X", bar_)) {
  setObjectName("dlgMaterialList");
  setWindowTitle(QString());
  setModal(true);
  list_->setObjectName("lstMaterial");
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->header()->setSectionsClickable(true);
  list_->header()->setStretchLastSection(false);
  list_->setColumnCount(5);
  bar_->setAutoFillBackground(true);
  QPalette bar = bar_->palette();
  bar.setColor(QPalette::Window, bar.color(QPalette::Highlight));
  bar_->setPalette(bar);
  bar_->setFixedHeight(kBarHeight);
  QFont small("MS Serif", 6);
  small.setBold(true);
  more_->setFont(small);
  more_->setObjectName("cmdMore");
  close_->setObjectName("cmdClose");
  for (QPushButton* b : {more_, close_}) b->setFixedSize(kBarButtonWidth, kBarHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(list_);
  layout->addWidget(bar_);

  // The header counts sections from 0 and ColumnClick counts from 1: a click on section 1 is
  // passed as 2.
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (!shown_) return;
    shown_->ColumnClick(section + 1);
    Refresh(*shown_);
  });
  // The item is null when the tree loses its current row, and nothing is forwarded then.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (shown_ && item) shown_->ItemClick(static_cast<std::size_t>(list_->indexOfTopLevelItem(item)));
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (shown_ && shown_->DblClick()) accept();
  });
  // The rows stay as they are, so a new layout is enough and the tree need not be refilled.
  connect(more_, &QPushButton::clicked, this, [this] {
    if (!shown_) return;
    shown_->MoreClick();
    layOut(*shown_);
  });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

// widestName_ is 0 until Refresh has measured the rows; up to then the letter width alone counts.
int dlgMaterialListView::columnWidth(int column) const {
  const int width = fontMetrics().horizontalAdvance('A') * kColumnWidthFactors[column];
  // Twenty characters of a designation are wider than fourteen letters "A" in most fonts.
  return column == 0 ? std::max(width, widestName_) : width;
}

// Half a scroll bar of slack is added to the bar itself: a 16 pixel bar adds 24.
int dlgMaterialListView::expandedWidth() const {
  int sum = 0;
  for (int c = 0; c < 5; ++c) sum += columnWidth(c);
  return sum + ScrollBarWidth() * 3 / 2 + list_->frameWidth() * 2;
}

// Qt reports no frame before the window is first shown, so frame is 0 then.
std::int32_t dlgMaterialListView::Width() const {
  const int frame = frameGeometry().width() - geometry().width();
  return (expandedWidth() + frame / 2) * kTwipsPerPixel;
}

void dlgMaterialListView::layOut(const dlgMaterialList& list) {
  const bool expanded = list.Expanded();
  for (int c = 0; c < 5; ++c) list_->setColumnWidth(c, c == 0 || expanded ? columnWidth(c) : 0);
  for (int c = 1; c < 5; ++c) list_->setColumnHidden(c, !expanded);
  const int width = expanded ? expandedWidth() : columnWidth(0) + ScrollBarWidth() + list_->frameWidth() * 2;
  setFixedSize(width, kListHeight + kBarHeight);
  more_->setText(ToQString(list.MoreCaption()));
  more_->move(0, 0);
  close_->move(width - more_->width(), 0);
}

// The blocker keeps clear() and setCurrentItem() from reporting a selection the user did not make.
void dlgMaterialListView::Refresh(const dlgMaterialList& list) {
  const QSignalBlocker quiet(list_);
  QStringList captions;
  for (const std::string& c : list.Captions()) captions << ToQString(c);
  list_->setHeaderLabels(captions);
  list_->clear();
  widestName_ = 0;
  for (const dlgMaterialList::Row& r : list.Rows()) {
    widestName_ = std::max(widestName_, list_->fontMetrics().horizontalAdvance(ToQString(r.text)) + 2 * kCellMargin);
    QStringList cells{ToQString(r.text)};
    for (const std::string& s : r.sub) cells << ToQString(s);
    auto* item = new QTreeWidgetItem(list_, cells);
    for (int c = 1; c < 5; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  // SortColumn counts from 1 and the header from 0; below 1 the arrow is left alone.
  if (list.SortColumn() >= 1)
    modShowListViewColumnHeaderSortIcon::ShowColumnSortIcon(*list_->header(), list.SortColumn() - 1, list.SortOrder());
  if (const auto row = list.Selected()) {
    // Items are added in the order of Rows() and the tree does no sorting of its own, so a row
    // number is also an item index.
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*row));
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
  }
  layOut(list);
}

// exec() returns once the window is accepted or rejected, so list must outlive that wait.
void dlgMaterialListView::ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top) {
  shown_ = &list;
  Refresh(list);
  move(left / kTwipsPerPixel, top / kTwipsPerPixel);
  exec();
  shown_ = nullptr;
}

MaterialListWindow::MaterialListWindow(std::string userAppDir, const ShapeArrays& tables, QWidget* owner)
    : owner_(owner), list_(std::move(userAppDir), tables, screen_) {}

// view_ is null if the owner has already deleted the window, and deleting null does nothing.
MaterialListWindow::~MaterialListWindow() { delete view_.data(); }

dlgMaterialListView& MaterialListWindow::View() const {
  if (!view_) view_ = new dlgMaterialListView(owner_);
  return *view_;
}

std::int32_t MaterialListWindow::Screen::Width() const { return window.View().Width(); }

void MaterialListWindow::Screen::ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top) {
  window.View().ShowModal(list, left, top);
}

// Deleting the window clears view_, so the next View() builds a new one.
void MaterialListWindow::Screen::Unload() { delete window.view_.data(); }

std::shared_ptr<ShapeListDialog> NewShapeListWindow(std::string userAppDir, const ShapeArrays& tables, QWidget* owner) {
  return std::make_shared<MaterialListWindow>(std::move(userAppDir), tables, owner);
}
