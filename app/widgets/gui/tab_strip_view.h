// The tab strip on screen: a frame round the main window's QMdiArea that keeps a 25-pixel band
// above it and a 3-pixel border round it, paints the strip there and forwards the mouse to the
// jcMDITabs logic. A press on a tab and the area's keys to another window (Ctrl+Tab, Ctrl+F6 and
// their Shift forms) end the open edit first, as a command does.
#pragma once

#include "easy_subclass.h"
#include "qt_system_timers.h"
#include "tab_painter.h"
#include "tab_strip.h"

#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;

class jcMDITabsView : public QWidget, private MdiHost, private ISubclassingSink {
public:
  explicit jcMDITabsView(QWidget* parent = nullptr);
  ~jcMDITabsView() override;

  QMdiArea* mdiArea() const { return area_; }
  jcMDITabs& tabs() { return *tabs_; }
  const jcMDITabs& tabs() const { return *tabs_; }
  // What the last draw painted: the whole rectangle of the client window.
  const QImage& windowImage() const { return window_; }
  static QMdiSubWindow* windowOf(WindowHandle handle) { return reinterpret_cast<QMdiSubWindow*>(handle); }
  // Makes the About window of the main window that holds the strip; About shows it modeless, and
  // while it is open a second About brings the same window forward.
  std::function<QWidget*()> AboutWindow;
  // Told when a press on a tab or the close button is refused because a command runs.
  std::function<void()> Refused;
  // The strip drawn again once the events next run: the windows' captions and children, the main
  // window's activation, the strip's size and properties and each paint of a project window ask
  // for it, often many in one turn, and one drawing serves them all.
  void RedrawSoon();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A project window's caption changed: its tab follows.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A drawing is owed: one call is queued for it, and any drawing pays it.
  bool redrawWaiting_ = false;
  // Inside the strip's own paint, which takes the owed drawing's image as it is made.
  bool painting_ = false;
  // MdiHost
  std::vector<WindowHandle> childWindows() const override;
  WindowHandle activeChild() const override;
  void activate(WindowHandle window) override;
  void closeActive() override;
  void setPainting(bool on) override;
  std::string caption(WindowHandle window) const override;
  int windowWidth() const override { return width(); }
  void setCapture(bool on) override;
  void focusClient() override;
  void ShowAbout() override;
  // ISubclassingSink
  void After(long& lReturn, QObject* hWnd, QEvent* event) override;
  void Before(bool& bHandled, long& lReturn, QObject* hWnd, QEvent* event) override;

  // False, with Refused told, while a command runs.
  bool mayAct();

  QMdiArea* area_;
  QtSystemTimers timers_;
  SystemColours colours_;
  std::unique_ptr<jcMDITabs> tabs_;
  std::unique_ptr<TabStripPainter> painter_;
  CEasySubclass_v1 m_oSubclassClient, m_oSubclassFrame;
  QImage window_;
  QIcon picDefault_;
  QPointer<QWidget> about_;
  // The press was given up (the open edit's entry refused): its release is too.
  bool givenUp_ = false;
};
