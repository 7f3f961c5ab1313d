// cTreeTips: a tree view's node tip, which follows the pointer over the nodes, and its scroll tip,
// which names the topmost visible node while the user drags the scroll box. It reads the tree's
// mouse and scroll messages (the window's watcher hands them on) and shows the tips in the tip
// window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum TreeTipKind : int32_t { TipNone = 0, TipTag = 1, TipText = 2, TipFullPath = 3, TipKey = 4 };

// The messages the tips read, by their numbers.
constexpr int32_t kWmMouseMove = 512;
constexpr int32_t kWmMouseLeave = 675;
constexpr int32_t kWmVScroll = 277;
constexpr int32_t kSbThumbTrack = 5;
constexpr int32_t kSbEndScroll = 8;

struct TipNode {
  std::string Tag, Text, FullPath, Key;
  std::string Image;  // the key of the node's picture; empty when it has none
};

// What the tips ask of the tree view; points in twips.
class TipTree {
public:
  virtual ~TipTree() = default;
  virtual std::optional<TipNode> HitTest(double x, double y) const = 0;
  // The node under the top-left corner of the text of the first visible item.
  virtual std::optional<TipNode> FirstVisibleNode() const = 0;
};

// The tip window (frmToolTip): the picture is the key of a picture of the tree's list, empty for
// none; the margins are pixels. Unload removes the window until the next call into it.
class TipWindow {
public:
  virtual ~TipWindow() = default;
  virtual void ShowToolTip(const std::string& text, const std::string& picture,
                           double marginWidth, double marginHeight) = 0;
  virtual void SetImage(const std::string& picture, bool bNoResize) = 0;
  virtual void SetText(const std::string& text, bool bNoResize) = 0;
  virtual void Unload() = 0;
};

class cTreeTips {
public:
  cTreeTips(TipWindow& window, int32_t twipsPerPixelX, int32_t twipsPerPixelY)
      : window_(window), tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {}

  void setTree(TipTree* tree) { tree_ = tree; }
  TreeTipKind NodeTips() const { return nodeTips_; }
  void setNodeTips(TreeTipKind kind) { nodeTips_ = kind; }
  TreeTipKind ScrollTips() const { return scrollTips_; }
  void setScrollTips(TreeTipKind kind) { scrollTips_ = kind; }
  bool ShowIconsInNodeTips = false;
  bool ShowIconsInScrollTips = false;
  bool ScrollTipShown() const { return scrollTipShown_; }

  // A message of the tree window: the pointer's pixel position is in the low and high words of
  // lParam, the scroll code in the low word of wParam. nResult is never changed; a failure only
  // leaves the tip unshown.
  void cSub_WndProc(int32_t message, int32_t wParam, int32_t lParam, long& nResult);

private:
  std::string tipTextOf(const TipNode& node, TreeTipKind kind) const;
  void nodeTip(int32_t message, int32_t lParam);
  void scrollTip(int32_t message, int32_t wParam);

  TipWindow& window_;
  TipTree* tree_ = nullptr;
  int32_t tppX_, tppY_;
  TreeTipKind nodeTips_ = TipNone, scrollTips_ = TipNone;
  bool scrollTipShown_ = false;
};
