#include "tree_tips_view.h"

#include "qt_text.h"
#include "tool_tip_layout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace {

constexpr double kTwipsPerInch = 1440;

double TwipsPerPixelX() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? kTwipsPerInch / s->logicalDotsPerInchX() : 15;
}
double TwipsPerPixelY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? kTwipsPerInch / s->logicalDotsPerInchY() : 15;
}

int32_t PackPoint(QPoint p) {
  return int32_t((uint32_t(uint16_t(p.y())) << 16) | uint16_t(p.x()));
}

}  // namespace

frmToolTipView::~frmToolTipView() { Unload(); }

void frmToolTipView::load() {
  if (window_) return;
  // A tip window: no caption, not in the task bar, on top, never activated or focused.
  window_ = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->setFocusPolicy(Qt::NoFocus);
  window_->setEnabled(false);
  window_->setBackgroundRole(QPalette::ToolTipBase);
  window_->setAutoFillBackground(true);
  window_->setStyleSheet("QWidget { border: 1px solid palette(shadow); } QLabel { border: none; }");
  image_ = new QLabel(window_);
  label_ = new QLabel(window_);
  label_->setForegroundRole(QPalette::ToolTipText);
  label_->setAttribute(Qt::WA_TranslucentBackground);
}

void frmToolTipView::Unload() {
  delete window_.data();
  image_ = label_ = nullptr;
}

void frmToolTipView::SetImage(const std::string& picture, bool bNoResize) {
  load();
  const auto at = pictures_.find(picture);
  if (at == pictures_.end() || at->second.isNull()) {
    image_->clear();
    image_->hide();
  } else {
    image_->setPixmap(at->second);
    image_->resize(at->second.size());
    image_->show();
  }
  if (!bNoResize) layOut();
}

void frmToolTipView::SetText(const std::string& text, bool bNoResize) {
  load();
  label_->setText(ToQString(text));
  label_->adjustSize();
  if (!bNoResize) layOut();
}

void frmToolTipView::layOut() {
  const double tx = twipsX_, ty = twipsY_;
  // The frame is drawn by the style sheet's 1-pixel border inside the window.
  const frmToolTip::Size frame{2 * tx, 2 * ty};
  const auto l = frmToolTip::LayOut(
      !image_->isHidden(), {image_->width() * tx, image_->height() * ty},
      {label_->width() * tx, label_->height() * ty}, marginWidth_, marginHeight_, frame);
  image_->move(int(l.imageLeft / tx) + 1, int(l.imageTop / ty) + 1);
  label_->move(int(l.labelLeft / tx) + 1, int(l.labelTop / ty) + 1);
  window_->resize(int(l.width / tx + 0.5), int(l.height / ty + 0.5));
}

void frmToolTipView::place() {
  const QPoint pos = QCursor::pos();
  const QCursor cursor = window_->cursor();
  const QScreen* screen = QGuiApplication::screenAt(pos);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  // Standard shapes have no bitmap of their own: a 32-pixel colour cursor.
  const QSize mask = cursor.pixmap().isNull() ? QSize(32, 32) : cursor.pixmap().size();
  const frmToolTip::Cursor c{double(pos.x()), double(pos.y()), double(cursor.hotSpot().x()),
                             double(cursor.hotSpot().y()), double(mask.width()),
                             double(mask.height()), true};
  const auto p = frmToolTip::PlaceBesidePointer(
      c, twipsX_, twipsY_, {window_->width() * twipsX_, window_->height() * twipsY_},
      {(s.x() + s.width()) * twipsX_, (s.y() + s.height()) * twipsY_});
  window_->move(int(p.left / twipsX_), int(p.top / twipsY_));
}

void frmToolTipView::ShowToolTip(const std::string& text, const std::string& picture,
                                 double marginWidth, double marginHeight) {
  load();
  twipsX_ = TwipsPerPixelX();
  twipsY_ = TwipsPerPixelY();
  marginWidth_ = marginWidth * twipsX_;
  marginHeight_ = marginHeight * twipsY_;
  SetImage(picture, true);
  SetText(text, true);
  layOut();
  place();
  window_->show();
}

TreeViewTips::TreeViewTips()
    : twipsX_(int32_t(TwipsPerPixelX() + 0.5)),
      twipsY_(int32_t(TwipsPerPixelY() + 0.5)),
      tips_(window_, twipsX_, twipsY_) {
  tips_.setTree(this);
}

void TreeViewTips::setTree(QTreeView* tree) {
  scrollLink_.reset();
  tree_ = tree;
  cSub_ = std::make_unique<cSubClass>(
      [this](QEvent::Type type, QEvent* event, long&) { message(type, event); });
  if (!tree) return;
  tree->viewport()->setMouseTracking(true);
  cSub_->setMessageProcessing(0);
  cSub_->setHWnd(tree->viewport());
  cSub_->AttachMessage(QEvent::MouseMove);
  cSub_->AttachMessage(QEvent::Leave);
  // The scroll box's drag and release are the scroll bar's; they reach the tips as scroll codes.
  scrollLink_ = std::make_unique<QObject>();
  QScrollBar* bar = tree->verticalScrollBar();
  QObject::connect(bar, &QScrollBar::sliderMoved, scrollLink_.get(), [this](int) {
    long unused = 0;
    tips_.cSub_WndProc(kWmVScroll, kSbThumbTrack, 0, unused);
  });
  QObject::connect(bar, &QScrollBar::sliderReleased, scrollLink_.get(), [this] {
    long unused = 0;
    tips_.cSub_WndProc(kWmVScroll, kSbEndScroll, 0, unused);
  });
}

void TreeViewTips::message(QEvent::Type type, QEvent* event) {
  long unused = 0;
  if (type == QEvent::MouseMove)
    tips_.cSub_WndProc(kWmMouseMove, 0,
                       PackPoint(static_cast<QMouseEvent*>(event)->position().toPoint()), unused);
  else if (type == QEvent::Leave)
    tips_.cSub_WndProc(kWmMouseLeave, 0, 0, unused);
}

std::optional<TipNode> TreeViewTips::nodeAtPixel(QPoint p) const {
  if (!tree_) return std::nullopt;
  const QModelIndex index = tree_->indexAt(p);
  if (!index.isValid()) return std::nullopt;
  TipNode node;
  node.Text = FromQString(index.data(Qt::DisplayRole).toString());
  node.Tag = FromQString(index.data(kTagRole).toString());
  node.Key = FromQString(index.data(kKeyRole).toString());
  node.Image = FromQString(index.data(kImageRole).toString());
  std::string path = node.Text;
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
    path = FromQString(up.data(Qt::DisplayRole).toString()) + "\\" + path;
  node.FullPath = path;
  return node;
}

std::optional<TipNode> TreeViewTips::HitTest(double x, double y) const {
  return nodeAtPixel(QPoint(int(x / twipsX_), int(y / twipsY_)));
}

std::optional<TipNode> TreeViewTips::FirstVisibleNode() const {
  if (!tree_) return std::nullopt;
  const QModelIndex first = tree_->indexAt(QPoint(0, 0)).isValid()
                                ? tree_->indexAt(QPoint(0, 0))
                                : tree_->indexAt(QPoint(tree_->viewport()->width() - 1, 0));
  if (!first.isValid()) return std::nullopt;
  const QRect text = tree_->visualRect(first);
  return HitTest(double(text.left()) * twipsX_, double(text.top()) * twipsY_);
}
