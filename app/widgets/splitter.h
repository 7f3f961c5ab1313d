// cSplitter: the drag of a splitter bar between two panes. The window forwards the bar's
// mouse-down and its own mouse-move and mouse-up; the object moves the bar inside the window and
// raises SplitComplete when the drag ends. Positions are in the window's units (twips).
#pragma once

#include <cstdint>
#include <functional>

enum class SplitPointer { Default, SizeNS, SizeWE, NoDrop };

// What the splitter needs of its bar and the window holding it.
class SplitterHost {
public:
  virtual ~SplitterHost() = default;
  virtual double parentScaleWidth() const = 0;
  virtual double parentScaleHeight() const = 0;
  virtual void setBarLeft(double left) = 0;
  virtual void setBarTop(double top) = 0;
  virtual void setBarWidth(double width) = 0;
  virtual void setBarHeight(double height) = 0;
  virtual void barToFront(bool front) = 0;
  virtual void showBar() = 0;
  virtual void setBarPointer(SplitPointer pointer) = 0;
  virtual void setScreenPointer(SplitPointer pointer) = 0;
  virtual void captureMouse(bool on) = 0;
  virtual double twipsPerPixel(bool horizontal) const = 0;
};

class cSplitter {
public:
  // 1 a horizontal bar moved up and down, anything else a vertical bar moved across.
  int32_t orientation() const { return orientation_; }
  void setOrientation(int32_t value);
  int32_t BorderSize = 0;

  void Initialise(SplitterHost& host);
  void MouseDown(float position);
  void MouseMove(float position);
  // The final place, clamped and less the grab offset, written back; false when not dragging.
  bool MouseUp(float& position);
  void MouseDblClick(float begin, float end);
  bool dragging() const { return dragging_; }

  std::function<void(bool& allow)> DoSplit;
  std::function<void()> SplitComplete;

private:
  double extent() const;
  void place(double position);
  SplitPointer sizing() const { return orientation_ == 1 ? SplitPointer::SizeNS : SplitPointer::SizeWE; }

  SplitterHost* host_ = nullptr;
  int32_t orientation_ = 2;
  bool dragging_ = false;
  int32_t grab_ = 0;
};
