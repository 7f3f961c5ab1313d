// The desktop's notification area for frmSysTray: a QSystemTrayIcon showing its tip, picture and
// balloon messages, with the icon's clicks and the balloon's click turned into frmSysTray's
// notification codes and its menu items shown as the icon's context menu.
#pragma once

#include "tray_icon.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include <vector>

class TrayAreaView : public TrayArea {
public:
  TrayAreaView();

  // An icon handle for frmSysTray::setIconHandle; 0 stands for no picture.
  uintptr_t iconHandle(const QIcon& icon);
  // Sends the icon's events to the tray window and shows its menu items.
  void attach(frmSysTray& tray);

  bool balloonsSupported() const override { return QSystemTrayIcon::supportsMessages(); }
  void setTip(const std::string& tip) override;
  void setIcon(uintptr_t icon) override;
  // Icon 1 information, 2 warning, 3 error, anything else none.
  void showBalloon(const std::string& message, const std::string& title, int32_t icon,
                   int32_t timeoutMs) override;

  QSystemTrayIcon& trayIcon() { return icon_; }
  QMenu& menu() { return menu_; }

private:
  void fillMenu();

  QSystemTrayIcon icon_;
  QMenu menu_;
  std::vector<QIcon> icons_;
  frmSysTray* tray_ = nullptr;
};
