/*
 * Puts a sort arrow into the column headers of a tree view by giving the header a style of its
 * own. SetHeaderIcons installs that style on first use and records a format and picture number for
 * each column; the style reads them when the header paints its labels and leaves other drawing to
 * the base style. The style borrows the arrow images from the object that made it, and the header
 * borrows the style, so the header must be released before the style goes.
 */
#include "header_sort_icons.h"

#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>
#include <map>

namespace {

// A header item's format bits.
enum : int { HDF_RIGHT = 0x1, HDF_IMAGE = 0x0800, HDF_BITMAP_ON_RIGHT = 0x1000, HDF_STRING = 0x4000 };

constexpr int kArrowSize = 16, kArrowGap = 4;

// Grey on a transparent ground: pointing up for ascending, down for descending.
QImage SortArrow(bool descending) {
  QImage image(kArrowSize, kArrowSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // The four rows lie at y 6 to 9, centred on x 8. Ascending they are 2, 4, 6 and 8 pixels wide,
  // descending the reverse.
  for (int row = 0; row < 4; ++row) {
    const int half = descending ? 4 - row : row + 1;
    for (int x = 8 - half; x < 8 + half; ++x) image.setPixel(x, 6 + row, qRgb(128, 128, 128));
  }
  return image;
}

bool RightAligned(const QHeaderView& header, int section) {
  const QVariant v = header.model() ? header.model()->headerData(section, header.orientation(), Qt::TextAlignmentRole)
                                    : QVariant();
  // The model's own alignment for the section wins; the header's default counts when the model
  // gives none.
  const Qt::Alignment a = v.isValid() ? Qt::Alignment(v.toInt()) : header.defaultAlignment();
  return a & Qt::AlignRight;
}

}  // namespace

// Draws the labels of the header items it was given: the text left or right, the picture of the
// item beside it when the item shows one; other sections as the style draws them.
class SortIconHeaderStyle : public QProxyStyle {
public:
  struct Item {
    int fmt;
    int iImage;
  };
  explicit SortIconHeaderStyle(const std::array<QImage, 2>& images) : images_(images) {}

  void setItem(int section, Item item) { items_[section] = item; }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const auto it = header ? items_.find(header->section) : items_.end();
    // The background and other header parts go to the base style, as do sections without an entry.
    if (element != CE_HeaderLabel || it == items_.end()) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const Item& item = it->second;
    const bool image = item.fmt & HDF_IMAGE && item.iImage >= 0 && item.iImage < int(images_.size());
    const int imageWidth = image ? kArrowSize + kArrowGap : 0;
    const QRect r = header->rect;
    const QString text =
        header->fontMetrics.elidedText(header->text, Qt::ElideRight, std::max(0, r.width() - imageWidth));
    const int textWidth = header->fontMetrics.horizontalAdvance(text);
    // QRect's right() is the last pixel inside, hence the + 1. In a section from 0 to 99 with 40
    // pixels of text and an arrow, the start is 100 - 40 - 20 = 40: arrow at 40, text at 60. The
    // left edge is the limit in a narrow section.
    const int start = std::max(r.left(), item.fmt & HDF_RIGHT ? r.right() + 1 - textWidth - imageWidth : r.left());
    const bool imageOnRight = item.fmt & HDF_BITMAP_ON_RIGHT;
    const int textLeft = imageOnRight ? start : start + imageWidth;
    if (image) {
      const int imageLeft = imageOnRight ? start + textWidth + kArrowGap : start;
      painter->drawImage(imageLeft, r.top() + (r.height() - kArrowSize) / 2, images_[size_t(item.iImage)]);
    }
    proxy()->drawItemText(painter, QRect(textLeft, r.top(), textWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          header->palette, header->state & State_Enabled, text, QPalette::ButtonText);
  }

private:
  // A reference to the owner's array, which must outlive the style.
  const std::array<QImage, 2>& images_;
  std::map<int, Item> items_;
};

cLVHeaderSortIcons::cLVHeaderSortIcons() : images_{SortArrow(false), SortArrow(true)} {}

// A widget does not own the style set on it, so the header must let go before the member is
// destroyed.
cLVHeaderSortIcons::~cLVHeaderSortIcons() { releaseHeader(); }

void cLVHeaderSortIcons::setListView(QAbstractItemView* list) {
  if (list == list_) return;
  releaseHeader();
  list_ = list;
}

void cLVHeaderSortIcons::releaseHeader() {
  if (header_) {
    // A null style returns the header to the application's; this has to precede the reset below.
    header_->setStyle(nullptr);
    header_->viewport()->update();
  }
  header_ = nullptr;
  style_.reset();
}

bool cLVHeaderSortIcons::SetHeaderIcons(int iActiveColumn, int iSortOrder) {
  auto* report = qobject_cast<QTreeView*>(list_.data());
  if (!report) return false;
  if (!style_) {
    header_ = report->header();
    style_ = std::make_unique<SortIconHeaderStyle>(images_);
    header_->setStyle(style_.get());
  }
  // The style can outlast its header: when the header is destroyed, its guarded pointer turns
  // null.
  if (!header_) return false;
  // Sets the inactive columns as well, which removes the arrow from the column sorted before. An
  // active column outside the range leaves no arrow at all.
  for (int i = 0; i < header_->count(); ++i) {
    const bool right = RightAligned(*header_, i);
    int fmt = HDF_STRING | (right ? HDF_RIGHT : 0);
    if (i == iActiveColumn) fmt = right ? HDF_STRING | HDF_IMAGE | HDF_RIGHT : HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
    style_->setItem(i, {fmt, iSortOrder != 0 ? 1 : 0});
  }
  header_->viewport()->update();
  return true;
}
