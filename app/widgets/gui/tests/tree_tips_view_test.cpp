#include "sub_class.h"
#include "tree_tips_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A window that counts the events it handles itself.
class Counting : public QWidget {
public:
  int moves = 0;

protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    ++moves;
    e->accept();
  }
};

void Move(QWidget& w, QPoint at) {
  QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

struct Watcher {
  std::vector<int> seen;  // the window's move count when the event reached the watcher
  std::unique_ptr<cSubClass> sub;
  explicit Watcher(Counting* window) {
    sub = std::make_unique<cSubClass>([this, window](QEvent::Type, QEvent*, long&) {
      seen.push_back(window ? window->moves : -1);
    });
  }
};

TEST(SubClass, EachWindowsMessagesReachOnlyItsOwnWatcher) {
  Counting a, b;
  a.setMouseTracking(true);
  b.setMouseTracking(true);
  Watcher wa(&a), wb(&b);
  wa.sub->setHWnd(&a);
  wb.sub->setHWnd(&b);
  wa.sub->AttachMessage(QEvent::MouseMove);
  wa.sub->AttachMessage(QEvent::MouseMove);  // listed once
  wb.sub->AttachMessage(QEvent::MouseMove);
  wb.sub->DetachMessage(QEvent::KeyPress);   // not listed: nothing
  Move(a, {1, 1});
  Move(a, {2, 2});
  Move(b, {1, 1});
  // Mode 0: the window handled each event before its watcher saw it.
  EXPECT_EQ(wa.seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(wb.seen, (std::vector<int>{1}));
  wa.sub->DetachMessage(QEvent::MouseMove);
  EXPECT_FALSE(wa.sub->message(QEvent::MouseMove));
  Move(a, {3, 3});
  EXPECT_EQ(wa.seen.size(), 2u);
  EXPECT_EQ(a.moves, 3);  // a message not listed passes to the window unchanged
}

TEST(SubClass, ModesOrderOrReplaceTheWindowsOwnHandling) {
  struct Case { int32_t mode; int seenAt; int movesAfter; long result; };
  for (Case c : {Case{0, 1, 1, 1}, Case{1, 0, 1, 1}, Case{2, 0, 0, 0}}) {
    Counting w;
    w.setMouseTracking(true);
    Watcher watcher(&w);
    watcher.sub->setMessageProcessing(c.mode);
    watcher.sub->setHWnd(&w);
    watcher.sub->AttachMessage(QEvent::MouseMove);
    Move(w, {1, 1});
    EXPECT_EQ(watcher.seen, std::vector<int>{c.seenAt}) << c.mode;
    EXPECT_EQ(w.moves, c.movesAfter) << c.mode;
    EXPECT_EQ(watcher.sub->lastResult(), c.result) << c.mode;
  }
}

TEST(SubClass, OneEntryAWindowAndMovingToAnother) {
  Counting a, b;
  a.setMouseTracking(true);
  b.setMouseTracking(true);
  Watcher first(&a);
  first.sub->setHWnd(&a);
  first.sub->AttachMessage(QEvent::MouseMove);
  {
    Watcher second(&a);
    second.sub->setHWnd(&a);  // a is watched already: no entry of its own
    second.sub->AttachMessage(QEvent::MouseMove);
    Move(a, {1, 1});
    EXPECT_EQ(first.seen.size(), 1u);
    EXPECT_TRUE(second.seen.empty());
    EXPECT_EQ(mSubClass::OwnerOf(&a), first.sub.get());
  }
  // Releasing the second object ended the watching of a.
  Move(a, {2, 2});
  EXPECT_EQ(first.seen.size(), 1u);
  EXPECT_EQ(mSubClass::OwnerOf(&a), nullptr);

  first.sub->setHWnd(&b);
  first.sub->setHWnd(nullptr);  // ignored
  EXPECT_EQ(first.sub->hWnd(), &b);
  Move(b, {1, 1});
  Move(a, {3, 3});
  EXPECT_EQ(first.seen.size(), 2u);
  EXPECT_EQ(a.moves, 3);
}

TEST(TreeViewTips, NodeTipShowsOverANodeAndGoesAwayOffIt) {
  QTreeWidget tree;
  tree.setHeaderHidden(true);
  tree.resize(300, 400);
  auto* root = new QTreeWidgetItem(&tree, QStringList{"GUYED MAST"});
  auto* child = new QTreeWidgetItem(root, QStringList{"GUY GEOMETRY"});
  child->setData(0, TreeViewTips::kKeyRole, "k7");
  root->setExpanded(true);
  tree.show();
  TreeViewTips tips;
  tips.setTree(&tree);
  tips.tips().setNodeTips(TipFullPath);
  const QRect r = tree.visualItemRect(child);
  Move(*tree.viewport(), r.center());
  ASSERT_NE(tips.tipWindow().window(), nullptr);
  EXPECT_TRUE(tips.tipWindow().window()->isVisible());
  EXPECT_EQ(tips.tipWindow().label()->text(), "GUYED MAST\\GUY GEOMETRY");
  EXPECT_TRUE(tips.tipWindow().image()->isHidden());
  // The window fits its text with two-pixel margins and never takes the focus.
  EXPECT_GE(tips.tipWindow().window()->width(), tips.tipWindow().label()->width() + 4);
  EXPECT_FALSE(tips.tipWindow().window()->isEnabled());
  tips.tips().setNodeTips(TipKey);
  Move(*tree.viewport(), r.center());
  EXPECT_EQ(tips.tipWindow().label()->text(), "k7");
  Move(*tree.viewport(), {5, 390});  // empty area
  EXPECT_EQ(tips.tipWindow().window(), nullptr);
  Move(*tree.viewport(), r.center());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(tree.viewport(), &leave);
  EXPECT_EQ(tips.tipWindow().window(), nullptr);
}

}  // namespace
