#include "tree_tips.h"

#include <exception>

namespace {

int16_t LowWord(int32_t v) { return int16_t(uint32_t(v) & 0xFFFF); }
int16_t HighWord(int32_t v) { return int16_t((uint32_t(v) >> 16) & 0xFFFF); }

}  // namespace

std::string cTreeTips::tipTextOf(const TipNode& node, TreeTipKind kind) const {
  switch (kind) {
    case TipTag: return node.Tag;
    case TipText: return node.Text;
    case TipFullPath: return node.FullPath;
    case TipKey: return node.Key;
    default: return {};
  }
}

void cTreeTips::cSub_WndProc(int32_t message, int32_t wParam, int32_t lParam, long&) {
  try {
    nodeTip(message, lParam);
    scrollTip(message, wParam);
  } catch (const std::exception&) {
    // A tip that cannot be shown is simply not shown.
  }
}

void cTreeTips::nodeTip(int32_t message, int32_t lParam) {
  if (nodeTips_ == TipNone) {
    window_.Unload();
    return;
  }
  if (message == kWmMouseMove && tree_) {
    const auto node = tree_->HitTest(double(LowWord(lParam)) * tppX_, double(HighWord(lParam)) * tppY_);
    if (!node) {
      window_.Unload();
      return;
    }
    window_.ShowToolTip(tipTextOf(*node, nodeTips_), ShowIconsInNodeTips ? node->Image : "", 2, 2);
  } else if (message == kWmMouseLeave) {
    window_.Unload();
  }
}

void cTreeTips::scrollTip(int32_t message, int32_t wParam) {
  if (scrollTips_ == TipNone || message != kWmVScroll || !tree_) return;
  const int16_t code = LowWord(wParam);
  if (code == kSbEndScroll) {
    window_.Unload();
    scrollTipShown_ = false;
    return;
  }
  if (code != kSbThumbTrack) return;
  const auto node = tree_->FirstVisibleNode();
  if (!node) return;
  const std::string picture = ShowIconsInScrollTips ? node->Image : "";
  if (scrollTipShown_) {
    if (ShowIconsInScrollTips) window_.SetImage(picture, true);
    window_.SetText(tipTextOf(*node, scrollTips_), false);
  } else {
    window_.ShowToolTip(tipTextOf(*node, scrollTips_), picture, 2, 2);
    scrollTipShown_ = true;
  }
}
