// The magnifier on screen: a borderless tool window of the editor, over the editor and behind what
// is in front of it, showing dlgMagCoords's picture, refreshed every 30 ms until it is closed; the screen read through Qt where the
// platform lets a program read it (X11), "not available" elsewhere.
#pragma once

#include "magnifier.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QToolButton;
class frm3DGraphics;

class QtScreenPixels : public ScreenPixels {
public:
  ScreenPoint cursorPosition() const override;
  bool available() const override;
  std::vector<uint32_t> pixels(int32_t left, int32_t top, int32_t width, int32_t height) const override;
};

class dlgMagCoordsView : public QWidget {
public:
  // Opens at once over its owner, the editor's window, and takes the editor's magnifier place; the
  // screen outlives the window.
  dlgMagCoordsView(frm3DGraphics& editor, const ScreenPixels& screen, QWidget* owner);
  ~dlgMagCoordsView() override;

  dlgMagCoords& logic() { return logic_; }
  QWidget* picture() const { return picture_; }
  QToolButton* option(int16_t index) const { return options_.at(size_t(index)); }
  // One pass of the refresh, as the timer runs it.
  void refresh();

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  frm3DGraphics& editor_;
  const ScreenPixels& screen_;
  dlgMagCoords logic_;
  std::array<QToolButton*, 3> options_{};
  QWidget* picture_ = nullptr;
  QTimer timer_;
};
