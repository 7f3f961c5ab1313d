#include "tool_tip_layout.h"
#include "tree_tips.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A tree whose nodes lie in rows of 300 twips from the top, up to the given count.
class RowTree : public TipTree {
public:
  std::vector<TipNode> nodes;
  int firstVisible = 0;
  std::vector<std::pair<double, double>> hits;
  std::optional<TipNode> HitTest(double x, double y) const override {
    const_cast<RowTree*>(this)->hits.emplace_back(x, y);
    const int row = int(y / 300);
    if (y < 0 || row >= int(nodes.size())) return std::nullopt;
    return nodes[size_t(row)];
  }
  std::optional<TipNode> FirstVisibleNode() const override {
    if (firstVisible >= int(nodes.size())) return std::nullopt;
    return nodes[size_t(firstVisible)];
  }
};

class RecordingTip : public TipWindow {
public:
  std::vector<std::string> calls;
  void ShowToolTip(const std::string& text, const std::string& picture, double mw,
                   double mh) override {
    calls.push_back("show " + text + " [" + picture + "] " + std::to_string(int(mw)) + "," +
                    std::to_string(int(mh)));
  }
  void SetImage(const std::string& picture, bool noResize) override {
    calls.push_back("image [" + picture + "]" + (noResize ? " fixed" : ""));
  }
  void SetText(const std::string& text, bool noResize) override {
    calls.push_back("text " + text + (noResize ? " fixed" : ""));
  }
  void Unload() override { calls.push_back("unload"); }
};

int32_t Point(int x, int y) { return int32_t((uint32_t(uint16_t(y)) << 16) | uint16_t(x)); }

struct Tips {
  RowTree tree;
  RecordingTip tip;
  cTreeTips tips{tip, 15, 15};
  Tips() {
    tree.nodes = {{"tag1", "Node 1", "Root\\Node 1", "k1", "pic"}, {"tag2", "Node 2", "Root\\Node 2", "k2", ""}};
    tips.setTree(&tree);
  }
  void send(int32_t message, int32_t wParam, int32_t lParam) {
    long result = 77;
    tips.cSub_WndProc(message, wParam, lParam, result);
    EXPECT_EQ(result, 77);  // the tips never change the window's result
  }
};

TEST(TreeTips, NodeTipFollowsThePointer) {
  struct Case { TreeTipKind kind; const char* want; };
  for (Case c : {Case{TipTag, "tag2"}, Case{TipText, "Node 2"}, Case{TipFullPath, "Root\\Node 2"},
                 Case{TipKey, "k2"}}) {
    Tips t;
    t.tips.setNodeTips(c.kind);
    t.send(kWmMouseMove, 0, Point(10, 25));  // 25 px = 375 twips: the second row
    ASSERT_EQ(t.tip.calls.size(), 1u);
    EXPECT_EQ(t.tip.calls[0], std::string("show ") + c.want + " [] 2,2");
  }
  Tips t;
  t.tips.setNodeTips(TipText);
  t.send(kWmMouseMove, 0, Point(3, 200));  // below the nodes
  t.send(kWmMouseMove, 0, Point(3, -2));   // signed words: above the tree
  t.send(kWmMouseLeave, 0, 0);
  EXPECT_EQ(t.tip.calls, (std::vector<std::string>{"unload", "unload", "unload"}));
  EXPECT_EQ(t.tree.hits.back(), (std::pair<double, double>{45, -30}));
}

TEST(TreeTips, PicturesOnlyWhenAskedAndPresent) {
  Tips t;
  t.tips.setNodeTips(TipText);
  t.send(kWmMouseMove, 0, Point(0, 5));
  t.tips.ShowIconsInNodeTips = true;
  t.send(kWmMouseMove, 0, Point(0, 5));
  t.send(kWmMouseMove, 0, Point(0, 25));  // a node without a picture
  EXPECT_EQ(t.tip.calls, (std::vector<std::string>{"show Node 1 [] 2,2", "show Node 1 [pic] 2,2",
                                                   "show Node 2 [] 2,2"}));
}

TEST(TreeTips, NoNodeTipsUnloadsOnEveryMessage) {
  Tips t;
  t.send(kWmMouseMove, 0, Point(0, 5));
  t.send(kWmVScroll, kSbThumbTrack, 0);
  EXPECT_EQ(t.tip.calls, (std::vector<std::string>{"unload", "unload"}));
}

TEST(TreeTips, ScrollTipShownWhileTheBoxIsDragged) {
  Tips t;
  t.tips.setNodeTips(TipText);
  t.tips.setScrollTips(TipKey);
  t.tips.ShowIconsInScrollTips = true;
  t.send(kWmVScroll, kSbThumbTrack, 0);
  EXPECT_TRUE(t.tips.ScrollTipShown());
  t.tree.firstVisible = 1;
  t.send(kWmVScroll, kSbThumbTrack, 0);
  t.send(kWmVScroll, 1, 0);  // a line step: nothing
  t.send(kWmVScroll, kSbEndScroll, 0);
  EXPECT_FALSE(t.tips.ScrollTipShown());
  t.send(kWmVScroll, kSbThumbTrack, 0);
  EXPECT_EQ(t.tip.calls, (std::vector<std::string>{"show k1 [pic] 2,2", "image [] fixed", "text k2",
                                                   "unload", "show k2 [] 2,2"}));
  t.tree.firstVisible = 5;  // no node: nothing changes
  t.send(kWmVScroll, kSbThumbTrack, 0);
  EXPECT_EQ(t.tip.calls.size(), 5u);
}

TEST(ToolTipLayout, TheTallerOfPictureAndTextSetsTheHeight) {
  const frmToolTip::Size frame{30, 30};
  // A 16-pixel picture (240 twips) beside a one-line text of 195 twips.
  auto l = frmToolTip::LayOut(true, {240, 240}, {900, 195}, 30, 30, frame);
  EXPECT_EQ(l.imageLeft, 30);
  EXPECT_EQ(l.imageTop, 30);
  EXPECT_EQ(l.labelLeft, 2 * 30 + 240);
  EXPECT_EQ(l.height, 2 * 30 + 240 + 30);
  EXPECT_DOUBLE_EQ(l.labelTop, (2 * 30 + 240 - 195) / 2.0);
  EXPECT_EQ(l.width, 300 + 900 + 30 + 30);
  // A two-line text taller than the picture: the picture is centred against it.
  l = frmToolTip::LayOut(true, {240, 240}, {900, 390}, 30, 30, frame);
  EXPECT_EQ(l.labelTop, 30);
  EXPECT_EQ(l.height, 2 * 30 + 390 + 30);
  EXPECT_DOUBLE_EQ(l.imageTop, (2 * 30 + 390 - 240) / 2.0);
  // No picture: text at the margins.
  l = frmToolTip::LayOut(false, {240, 240}, {900, 195}, 30, 30, frame);
  EXPECT_EQ(l.labelLeft, 30);
  EXPECT_EQ(l.labelTop, 30);
  EXPECT_EQ(l.width, 30 + 900 + 30 + 30);
  EXPECT_EQ(l.height, 2 * 30 + 195 + 30);
}

TEST(ToolTipLayout, PlacedBesideTheCursorInsideTheScreen) {
  const frmToolTip::Size screen{1440 * 10, 1440 * 8}, window{1500, 400};
  frmToolTip::Cursor c{100, 100, 2, 4, 32, 32, true};
  auto p = frmToolTip::PlaceBesidePointer(c, 15, 15, window, screen);
  EXPECT_EQ(p.left, (100 - 2) * 15 + 32 * 15);  // right of the cursor box
  EXPECT_EQ(p.top, (100 - 4) * 15 + 300);
  c.x = 900;  // 13470 twips: the tip would run past the right edge
  p = frmToolTip::PlaceBesidePointer(c, 15, 15, window, screen);
  EXPECT_EQ(p.left, screen.width - window.width);
  c.y = 760;  // near the bottom: above the cursor
  p = frmToolTip::PlaceBesidePointer(c, 15, 15, window, screen);
  EXPECT_EQ(p.top, (760 - 4) * 15 - window.height);
  // A cursor without a colour bitmap is half its mask's height: the bottom test moves.
  frmToolTip::Cursor mono{100, 10000 / 15.0, 0, 0, 32, 64, false};
  const double bottomMono = 10000 + 32 * 15;
  p = frmToolTip::PlaceBesidePointer(mono, 15, 15, {1500, screen.height - bottomMono}, screen);
  EXPECT_EQ(p.top, 10000 + 300);
  mono.hasColour = true;
  p = frmToolTip::PlaceBesidePointer(mono, 15, 15, {1500, screen.height - bottomMono}, screen);
  EXPECT_EQ(p.top, 10000 - (screen.height - bottomMono));
}

}  // namespace
