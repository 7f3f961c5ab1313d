// cLVHeaderSortIcons: the sort arrow in the column headers of a list in report view, from the
// object's own pictures (image 0 the ascending arrow, image 1 the descending one), which we draw
// beside the header texts.
#pragma once

#include <QImage>
#include <QPointer>

#include <array>
#include <memory>

class QAbstractItemView;
class QHeaderView;
class SortIconHeaderStyle;

class cLVHeaderSortIcons {
public:
  cLVHeaderSortIcons();
  ~cLVHeaderSortIcons();
  cLVHeaderSortIcons(const cLVHeaderSortIcons&) = delete;
  cLVHeaderSortIcons& operator=(const cLVHeaderSortIcons&) = delete;

  QAbstractItemView* ListView() const { return list_; }
  // Another list: its header is looked up on the next call.
  void setListView(QAbstractItemView* list);
  // The arrow on the 0-based column, descending when the order is non-zero, and none on the
  // others; a right-aligned column keeps its alignment with the arrow left of its text, any
  // other shows left-aligned with the arrow right of its text. False with no list, or a list
  // that is not in report view or has lost its header.
  bool SetHeaderIcons(int iActiveColumn, int iSortOrder);

  // 16 x 16 each, transparent round the arrow.
  const std::array<QImage, 2>& ImageList() const { return images_; }

private:
  void releaseHeader();

  std::array<QImage, 2> images_;
  QPointer<QAbstractItemView> list_;
  QPointer<QHeaderView> header_;
  std::unique_ptr<SortIconHeaderStyle> style_;  // what the header draws its items with
};
