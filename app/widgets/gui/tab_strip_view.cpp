#include "tab_strip_view.h"

#include "command_gate.h"
#include "qt_text.h"
#include "system_colours.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>

#include <utility>

namespace {
constexpr int kBorder = 3, kStrip = 25;

// The step to another window that a key asks of an MDI client: Ctrl+Tab and Ctrl+F6 the next,
// Ctrl+Shift+Tab and Ctrl+Shift+F6 the previous; 0 for any other key.
int SwitchStep(const QKeyEvent& key) {
  if (!(key.modifiers() & Qt::ControlModifier)) return 0;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_F6: return key.modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab: return -1;
    default: return 0;
  }
}

// The client of the project windows. Its keys to another window are what the user asks, as a
// press on a tab is: may() ends the open edit first, and refuses while a command runs. The area
// takes Ctrl+Tab in a filter of its own on the application's events, highlighting a window at the
// Tab and switching to it at the release of Ctrl: a Tab refused here never reaches it, and no
// window is highlighted for the release. Ctrl+F6, the switch of the platform's MDI clients, is
// taken here.
class MdiClient final : public QMdiArea {
public:
  MdiClient(QWidget* parent, std::function<bool()> may) : QMdiArea(parent), may_(std::move(may)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool ours = key && watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched));
    const int step = ours ? SwitchStep(*key) : 0;
    if (step == 0 || subWindowList().size() < 2) return QMdiArea::eventFilter(watched, event);
    if (!may_()) return true;
    if (key->key() != Qt::Key_F6) return QMdiArea::eventFilter(watched, event);
    if (step > 0) activateNextSubWindow();
    else activatePreviousSubWindow();
    return true;
  }

private:
  std::function<bool()> may_;
};

}  // namespace

jcMDITabsView::jcMDITabsView(QWidget* parent)
    : QWidget(parent),
      area_(new MdiClient(this, [this] { return mayAct() && CommandGate::EndOpenEdit(); })),
      colours_(SystemColoursFrom(palette())) {
  setContentsMargins(kBorder, kStrip, kBorder, kBorder);
  area_->setGeometry(contentsRect());
  area_->setFrameShape(QFrame::NoFrame);
  setMouseTracking(true);
  picDefault_ = style()->standardIcon(QStyle::SP_FileIcon);

  MdiHost& host = *this;
  tabs_ = std::make_unique<jcMDITabs>(host, timers_, colours_);
  painter_ = std::make_unique<TabStripPainter>(*tabs_, colours_);
  painter_->GetTabIcon = [this](WindowHandle w) {
    const QIcon icon = windowOf(w)->windowIcon();
    return painter_->m_oStripDC.IconToPicture(icon.isNull() ? picDefault_ : icon);
  };
  tabs_->Painter = [this] {
    if (window_.size() != size()) {
      window_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
      window_.fill(ToQRgb(TranslateColor(SystemColour::AppWorkspace, colours_)));
    }
    redrawWaiting_ = false;
    painter_->paint(window_);
    // Only the band and the border: the windows inside are not painted again (a project window
    // asks for a draw each time it paints itself).
    if (!painting_) update(QRegion(rect()).subtracted(area_->geometry()));
  };
  tabs_->DrawSoon = [this] { RedrawSoon(); };
  PropertyBag defaults;
  tabs_->ReadProperties(defaults);

  // An activation draws at once: which tab the row scrolls to depends on the strip's width when
  // the window became active. The drawing pays the requests before it.
  connect(area_, &QMdiArea::subWindowActivated, this, [this] { tabs_->DrawTabs(); });
  m_oSubclassClient.AddAfterMsgs({QEvent::ChildAdded, QEvent::ChildPolished, QEvent::ChildRemoved});
  m_oSubclassClient.SubClass(area_->viewport(), this);
}

jcMDITabsView::~jcMDITabsView() {
  m_oSubclassClient.UnSubClass();
  m_oSubclassFrame.UnSubClass();
  // The project windows close with the area and activate one another on the way: the strip
  // stops listening before its state goes.
  disconnect(area_, nullptr, this, nullptr);
  delete area_;
  tabs_->Painter = nullptr;
}

void jcMDITabsView::After(long&, QObject*, QEvent* event) {
  // A window made inside the client is one only once it is polished.
  if (event->type() != QEvent::ChildRemoved)
    if (auto* w = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child())) w->installEventFilter(this);
  RedrawSoon();
}

bool jcMDITabsView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowTitleChange && qobject_cast<QMdiSubWindow*>(watched)) RedrawSoon();
  return QWidget::eventFilter(watched, event);
}

bool jcMDITabsView::mayAct() {
  if (!CommandGate::Busy()) return true;
  if (Refused) Refused();
  return false;
}

void jcMDITabsView::Before(bool&, long&, QObject* hWnd, QEvent* event) {
  if (event->type() == QEvent::ActivationChange)
    tabs_->SetFrameActive(static_cast<QWidget*>(hWnd)->isActiveWindow());
}

void jcMDITabsView::showEvent(QShowEvent*) {
  if (!m_oSubclassFrame.hWnd() && window() != this) {
    m_oSubclassFrame.AddBeforeMsgs({QEvent::ActivationChange});
    m_oSubclassFrame.SubClass(window(), this);
  }
  RedrawSoon();
}

void jcMDITabsView::resizeEvent(QResizeEvent*) {
  area_->setGeometry(contentsRect());
  RedrawSoon();
}

void jcMDITabsView::RedrawSoon() {
  if (std::exchange(redrawWaiting_, true)) return;
  QMetaObject::invokeMethod(this, [this] {
    if (std::exchange(redrawWaiting_, false)) tabs_->RedrawNow();
  }, Qt::QueuedConnection);
}

void jcMDITabsView::paintEvent(QPaintEvent*) {
  // A paint before the owed drawing ran shows what it would draw.
  if (std::exchange(redrawWaiting_, false)) {
    const QScopedValueRollback inPaint(painting_, true);
    tabs_->RedrawNow();
  }
  QPainter p(this);
  p.drawImage(0, 0, window_);
}

void jcMDITabsView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  tabs_->MouseMove(pos.x() - kBorder, pos.y() - kStrip);
}

// A press on the strip starts what the user asks of it: the open edit is ended first, and an
// entry refused gives up the whole click.
void jcMDITabsView::mousePressEvent(QMouseEvent* event) {
  givenUp_ = !CommandGate::EndOpenEdit();
  if (givenUp_) return;
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) tabs_->LeftButtonDown(pos.x() - kBorder, pos.y() - kStrip);
}

void jcMDITabsView::mouseReleaseEvent(QMouseEvent* event) {
  if (std::exchange(givenUp_, false)) return;
  const QPoint pos = event->position().toPoint();
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
  if (button != 0) tabs_->ButtonUp(button, pos.x() - kBorder, pos.y() - kStrip);
}

std::vector<WindowHandle> jcMDITabsView::childWindows() const {
  std::vector<WindowHandle> handles;
  for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder))
    handles.push_back(reinterpret_cast<WindowHandle>(w));
  return handles;
}

WindowHandle jcMDITabsView::activeChild() const {
  return reinterpret_cast<WindowHandle>(area_->currentSubWindow());
}

void jcMDITabsView::activate(WindowHandle window) {
  if (mayAct()) area_->setActiveSubWindow(windowOf(window));
}

void jcMDITabsView::closeActive() {
  if (QMdiSubWindow* w = area_->currentSubWindow(); w && mayAct()) w->close();
}

void jcMDITabsView::setPainting(bool on) { area_->setUpdatesEnabled(on); }

std::string jcMDITabsView::caption(WindowHandle window) const {
  return FromQString(windowOf(window)->windowTitle());
}

void jcMDITabsView::setCapture(bool on) {
  if (!isVisible()) return;
  if (on)
    grabMouse();
  else
    releaseMouse();
}

// The client passes the focus on to its active window, as an MDI client does.
void jcMDITabsView::focusClient() {
  area_->update();
  if (QMdiSubWindow* w = area_->currentSubWindow())
    w->setFocus();
  else
    area_->setFocus();
}

void jcMDITabsView::ShowAbout() {
  if (!about_) {
    if (AboutWindow) about_ = AboutWindow();
    if (!about_) return;  // a holder without one
    about_->setAttribute(Qt::WA_DeleteOnClose);
    about_->setWindowModality(Qt::NonModal);
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}
