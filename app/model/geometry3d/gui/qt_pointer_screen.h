// The pointer and the windows' places on screen over Qt widgets. Confinement grabs the mouse for
// the widget that fills the area and clamps the positions the canvases hand on.
#pragma once

#include "view_helpers.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <map>

class QtPointerScreen : public QObject, public PointerScreen {
public:
  QtPointerScreen();
  ~QtPointerScreen() override;

  // The widget becomes the window of that id.
  void add(WindowId id, QWidget* widget);
  // The point inside the confined area, or the point itself when none is set.
  QPoint clamp(QPoint global) const;

  ScreenPoint cursorPosition() const override;
  ScreenRect windowRect(WindowId window) const override;
  ScreenRect clientRect(WindowId window) const override;
  ScreenPoint clientToScreen(WindowId window, ScreenPoint point) const override;
  void clipCursor(std::optional<ScreenRect> area) override;

protected:
  // Keeps the last pointer position the program saw.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* widget(WindowId window) const;

  std::map<WindowId, QPointer<QWidget>> widgets_;
  std::optional<ScreenRect> clip_;
  QPointer<QWidget> grabbed_;
  std::optional<QPoint> lastSeen_;
};
