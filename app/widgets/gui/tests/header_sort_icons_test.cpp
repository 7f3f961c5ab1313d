#include "header_sort_icons.h"

#include "list_search.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Where the picture stands in the image, every opaque pixel of it matched exactly.
std::optional<QPoint> Find(const QImage& shot, const QImage& picture, const QRect& within) {
  for (int y = within.top(); y + picture.height() <= within.bottom() + 1; ++y)
    for (int x = within.left(); x + picture.width() <= within.right() + 1; ++x) {
      bool match = true;
      for (int py = 0; py < picture.height() && match; ++py)
        for (int px = 0; px < picture.width() && match; ++px) {
          const QRgb p = picture.pixel(px, py);
          if (qAlpha(p) == 255) match = (shot.pixel(x + px, y + py) & 0xFFFFFF) == (p & 0xFFFFFF);
        }
      if (match) return QPoint(x, y);
    }
  return std::nullopt;
}

// A report list whose column clicks flip the column's remembered order and show the arrow.
struct ReportList {
  ReportList() {
    list.setColumnCount(3);
    list.setHeaderLabels({"Name", "Height", "Kind"});
    list.headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    list.header()->setSectionsClickable(true);
    list.header()->setStretchLastSection(false);
    for (int i = 0; i < 3; ++i) list.header()->resizeSection(i, 120);
    list.resize(400, 120);
    list.show();
    icons.setListView(&list);
    QObject::connect(list.header(), &QHeaderView::sectionClicked, [this](int column) {
      orders[column] = modShowListViewColumnHeaderSortIcon::OppositeSortOrder(orders[column]);
      results.push_back(icons.SetHeaderIcons(column, orders[column]));
    });
  }
  void click(int column) {
    QHeaderView* h = list.header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 60, h->height() / 2));
  }
  QImage shot() {
    QApplication::processEvents();
    return list.header()->grab().toImage();
  }
  QRect section(int column) const {
    const QHeaderView* h = list.header();
    return QRect(h->sectionViewportPosition(column), 0, h->sectionSize(column), h->height());
  }
  int textWidth(const char* text) const { return list.header()->fontMetrics().horizontalAdvance(text); }

  QTreeWidget list;
  cLVHeaderSortIcons icons;
  int16_t orders[3] = {0, 0, 0};
  std::vector<bool> results;
};

TEST(HeaderSortIcons, ArrowFollowsTheClicks) {
  ReportList r;
  const QImage& up = r.icons.ImageList()[0];
  const QImage& down = r.icons.ImageList()[1];
  r.click(0);
  QImage shot = r.shot();
  EXPECT_TRUE(Find(shot, down, r.section(0))) << "first click: descending";
  EXPECT_FALSE(Find(shot, up, r.section(0)));
  r.click(0);
  shot = r.shot();
  const std::optional<QPoint> arrow = Find(shot, up, r.section(0));
  ASSERT_TRUE(arrow) << "second click: ascending";
  EXPECT_FALSE(Find(shot, down, r.section(0)));
  EXPECT_GE(arrow->x(), r.section(0).left() + r.textWidth("Name")) << "right of the text";
  for (int other : {1, 2}) EXPECT_FALSE(Find(shot, up, r.section(other)) || Find(shot, down, r.section(other)));

  // A right-aligned column keeps its alignment, the arrow left of its text; the first column's
  // arrow goes.
  r.click(1);
  shot = r.shot();
  const std::optional<QPoint> right = Find(shot, down, r.section(1));
  ASSERT_TRUE(right);
  EXPECT_LE(right->x() + 16, r.section(1).right() - r.textWidth("Height"));
  EXPECT_GE(right->x() + 16 + r.textWidth("Height"), r.section(1).right() - 12) << "against the right edge";
  EXPECT_FALSE(Find(shot, up, r.section(0)) || Find(shot, down, r.section(0)));
  EXPECT_EQ(r.results, (std::vector<bool>{true, true, true}));
}

TEST(HeaderSortIcons, NothingWithoutAReportList) {
  cLVHeaderSortIcons icons;
  EXPECT_FALSE(icons.SetHeaderIcons(0, 0)) << "no list";
  QListView iconView;
  iconView.setViewMode(QListView::IconMode);
  icons.setListView(&iconView);
  EXPECT_EQ(icons.ListView(), &iconView);
  EXPECT_FALSE(icons.SetHeaderIcons(0, 1));

  // Moved to another list, the arrows leave the first one's header.
  ReportList first;
  first.click(2);
  ASSERT_TRUE(Find(first.shot(), first.icons.ImageList()[1], first.section(2)));
  QTreeWidget second;
  second.setColumnCount(2);
  second.show();
  first.icons.setListView(&second);
  EXPECT_TRUE(first.icons.SetHeaderIcons(0, 0));
  EXPECT_FALSE(Find(first.shot(), first.icons.ImageList()[1], first.section(2)));
  QApplication::processEvents();
  const QImage secondShot = second.header()->grab().toImage();
  EXPECT_TRUE(Find(secondShot, first.icons.ImageList()[0],
                   QRect(0, 0, second.header()->sectionSize(0), second.header()->height())));
}

}  // namespace
