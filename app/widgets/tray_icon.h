// frmSysTray: the program's icon in the notification area: its tip and picture, balloon tips
// with a display count kept in systray.txt, a pop-up menu of items, and the icon's mouse and
// balloon notifications turned into events.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the tray window asks of the desktop's notification area.
class TrayArea {
public:
  virtual ~TrayArea() = default;
  virtual bool balloonsSupported() const = 0;
  virtual void setTip(const std::string& tip) = 0;
  virtual void setIcon(uintptr_t icon) = 0;
  virtual void showBalloon(const std::string& message, const std::string& title, int32_t icon,
                           int32_t timeoutMs) = 0;
};

struct TrayMenuItem {
  std::string Caption, Key;
  bool Enabled = true, Visible = false;
};

class frmSysTray {
public:
  // editionDir holds systray.txt; read and write failures are told through the prompter.
  frmSysTray(TrayArea& area, Prompter& prompter, std::string editionDir);

  // Shown while the stored count for the key is at most the limit, or when forced; counted.
  void ShowBalloonTip(const std::string& sMessage, const std::string& sVerNum, const std::string& sTitle,
                      int32_t eIcon, int32_t lTimeOutMs, int16_t iCountLimit, bool bForceShow);
  const std::string& ToolTip() const { return tip_; }
  void setToolTip(const std::string& sTip);
  uintptr_t IconHandle() const { return icon_; }
  void setIconHandle(uintptr_t icon);

  int AddMenuItem(const std::string& sCaption, const std::string& sKey, bool bDefault);
  void EnableMenuItem(int index, bool bState);
  void RemoveMenuItem(int index);
  int16_t DefaultMenuIndex() const { return defaultIndex_; }
  void setDefaultMenuIndex(int16_t index);
  const std::vector<TrayMenuItem>& menu() const { return menu_; }
  void MenuChosen(int index);

  // A notification code of the icon (512 move, 513..518 buttons, 1026..1029 balloon).
  void Notify(int code);

  std::function<void(int button)> SysTrayMouseDown, SysTrayMouseUp, SysTrayDoubleClick;
  std::function<void()> SysTrayMouseMove, BalloonShow, BalloonHide, BalloonTimeOut, BalloonClicked;
  std::function<void(int index, const std::string& key)> MenuClick;

  int16_t ReadFomSystrayFile(const std::string& sVerNum);
  void WriteToSystrayFile(const std::string& sVerNum, int16_t count);

private:
  std::string countFile() const;
  bool valid(int index) const { return index >= 0 && index < static_cast<int>(menu_.size()); }

  TrayArea& area_;
  Prompter& prompter_;
  std::string editionDir_;
  std::string tip_;
  uintptr_t icon_ = 0;
  std::vector<TrayMenuItem> menu_{TrayMenuItem{"Close", "", true, true}};
  bool menuItemUsed_ = false;
  int16_t defaultIndex_ = 0;
};
