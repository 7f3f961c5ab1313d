#include "tray_area_view.h"

#include "qt_text.h"

namespace {

// The notification codes of frmSysTray.
constexpr int kLeftDown = 513, kLeftUp = 514, kLeftDouble = 515;
constexpr int kRightDown = 516, kRightUp = 517;
constexpr int kBalloonShow = 1026, kBalloonClick = 1029;

}  // namespace

TrayAreaView::TrayAreaView() { icon_.setContextMenu(&menu_); }

uintptr_t TrayAreaView::iconHandle(const QIcon& icon) {
  icons_.push_back(icon);
  return icons_.size();
}

void TrayAreaView::attach(frmSysTray& tray) {
  tray_ = &tray;
  QObject::connect(&icon_, &QSystemTrayIcon::activated, &icon_,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (!tray_) return;
                     switch (reason) {
                       case QSystemTrayIcon::Trigger:
                         tray_->Notify(kLeftDown);
                         tray_->Notify(kLeftUp);
                         break;
                       case QSystemTrayIcon::DoubleClick: tray_->Notify(kLeftDouble); break;
                       case QSystemTrayIcon::Context:
                         tray_->Notify(kRightDown);
                         tray_->Notify(kRightUp);
                         break;
                       default: break;
                     }
                   });
  QObject::connect(&icon_, &QSystemTrayIcon::messageClicked, &icon_, [this] {
    if (tray_) tray_->Notify(kBalloonClick);
  });
  // The menu shows the items as they are when it opens.
  QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { fillMenu(); });
  fillMenu();
}

void TrayAreaView::fillMenu() {
  menu_.clear();
  if (!tray_) return;
  const auto& items = tray_->menu();
  for (int i = 0; i < int(items.size()); ++i) {
    if (!items[size_t(i)].Visible) continue;
    QAction* a = menu_.addAction(ToQString(items[size_t(i)].Caption));
    a->setEnabled(items[size_t(i)].Enabled);
    if (i == tray_->DefaultMenuIndex()) {
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
    }
    QObject::connect(a, &QAction::triggered, &menu_, [this, i] { tray_->MenuChosen(i); });
  }
}

void TrayAreaView::setTip(const std::string& tip) { icon_.setToolTip(ToQString(tip)); }

void TrayAreaView::setIcon(uintptr_t icon) {
  icon_.setIcon(icon >= 1 && icon <= icons_.size() ? icons_[icon - 1] : QIcon());
  if (!icon_.isVisible() && !icon_.icon().isNull()) icon_.show();
}

void TrayAreaView::showBalloon(const std::string& message, const std::string& title, int32_t icon,
                               int32_t timeoutMs) {
  const QSystemTrayIcon::MessageIcon kind = icon == 1   ? QSystemTrayIcon::Information
                                            : icon == 2 ? QSystemTrayIcon::Warning
                                            : icon == 3 ? QSystemTrayIcon::Critical
                                                        : QSystemTrayIcon::NoIcon;
  icon_.showMessage(ToQString(title), ToQString(message), kind, timeoutMs);
  if (tray_) tray_->Notify(kBalloonShow);
}
