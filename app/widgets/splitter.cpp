#include "splitter.h"

#include <cmath>

void cSplitter::setOrientation(int32_t value) {
  orientation_ = value;
  if (host_) host_->setBarPointer(sizing());
}

void cSplitter::Initialise(SplitterHost& host) {
  host_ = &host;
  host.barToFront(false);
  host.setBarPointer(sizing());
  host.showBar();
}

double cSplitter::extent() const {
  return orientation_ == 1 ? host_->parentScaleHeight() : host_->parentScaleWidth();
}

void cSplitter::place(double position) {
  if (orientation_ == 1)
    host_->setBarTop(position);
  else
    host_->setBarLeft(position);
}

void cSplitter::MouseDown(float position) {
  bool allow = true;
  if (DoSplit) DoSplit(allow);
  if (!allow || !host_) return;
  dragging_ = true;
  grab_ = static_cast<int32_t>(std::nearbyint(position));
  host_->barToFront(true);
  // A bar four pixels thick while it is dragged.
  if (orientation_ == 2)
    host_->setBarWidth(4 * host_->twipsPerPixel(true));
  else
    host_->setBarHeight(4 * host_->twipsPerPixel(false));
  host_->captureMouse(true);
}

void cSplitter::MouseMove(float position) {
  if (!dragging_) return;
  if (BorderSize < position && position < extent() - BorderSize) {
    host_->setScreenPointer(sizing());
    place(position);
  } else {
    host_->setScreenPointer(SplitPointer::NoDrop);
  }
}

bool cSplitter::MouseUp(float& position) {
  if (!dragging_) return false;
  host_->captureMouse(false);
  const double limit = extent() - BorderSize;
  double p = position;
  if (p < BorderSize) p = BorderSize;
  if (p > limit) p = limit;
  position = static_cast<float>(p - grab_);
  place(position);
  host_->barToFront(false);
  dragging_ = false;
  host_->setScreenPointer(SplitPointer::Default);
  if (SplitComplete) SplitComplete();
  return true;
}

void cSplitter::MouseDblClick(float begin, float end) {
  if (!host_) return;
  if (orientation_ == 1) {
    // A horizontal bar only moves towards the begin position, as a drag step would.
    const bool wasDragging = dragging_;
    dragging_ = true;
    MouseMove(begin);
    dragging_ = wasDragging;
    return;
  }
  MouseDown(begin);
  if (!dragging_) return;
  host_->setBarLeft(begin);
  MouseUp(end);
}
