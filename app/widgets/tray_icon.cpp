#include "tray_icon.h"

#include "error_report.h"
#include "file_test.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <filesystem>
#include <fstream>

frmSysTray::frmSysTray(TrayArea& area, Prompter& prompter, std::string editionDir)
    : area_(area), prompter_(prompter), editionDir_(std::move(editionDir)) {}

std::string frmSysTray::countFile() const { return editionDir_ + "/systray.txt"; }

int16_t frmSysTray::ReadFomSystrayFile(const std::string& sVerNum) {
  const std::string path = countFile();
  if (!General::FileExists(path)) return 0;
  try {
    std::ifstream in(platform::ToPath(path), std::ios::binary);
    std::string line;
    if (!std::getline(in, line)) throw VB::Error(62);  // input past end of file
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> parts;
    General::SplitString(VB::Trim(line), ";", parts, true);
    if (VB::Trim(parts.at(0)) != sVerNum) return 0;
    if (parts.size() < 2) throw VB::Error(9);
    return VB::CInt(VB::Trim(parts[1]));
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "ReadFomSystrayFile", CodeUnit::Form, "frmSysTray");
    return 0;
  }
}

void frmSysTray::WriteToSystrayFile(const std::string& sVerNum, int16_t count) {
  const std::string path = countFile();
  try {
    std::error_code ec;
    std::filesystem::remove(platform::ToPath(path), ec);
    std::ofstream out(platform::ToPath(path), std::ios::binary);
    out << sVerNum << ";" << count << "\r\n";
    if (!out.flush()) throw VB::Error(75);  // path/file access error
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, "WriteToSystrayFile", CodeUnit::Form, "frmSysTray");
  }
}

void frmSysTray::ShowBalloonTip(const std::string& sMessage, const std::string& sVerNum,
                                const std::string& sTitle, int32_t eIcon, int32_t lTimeOutMs,
                                int16_t iCountLimit, bool bForceShow) {
  const int16_t count = ReadFomSystrayFile(sVerNum);
  if (!bForceShow && count > iCountLimit) return;
  if (!area_.balloonsSupported()) return;
  // The record's fields hold 255 and 63 characters and an end mark.
  area_.showBalloon(sMessage.substr(0, 255), sTitle.substr(0, 63), eIcon, lTimeOutMs);
  WriteToSystrayFile(sVerNum, static_cast<int16_t>(count + 1));
}

void frmSysTray::setToolTip(const std::string& sTip) {
  tip_ = sTip.substr(0, area_.balloonsSupported() ? 127 : 63);
  area_.setTip(tip_);
}

void frmSysTray::setIconHandle(uintptr_t icon) {
  if (icon == icon_) return;
  icon_ = icon;
  area_.setIcon(icon);
}

int frmSysTray::AddMenuItem(const std::string& sCaption, const std::string& sKey, bool bDefault) {
  int index = 0;
  if (menuItemUsed_) {
    menu_.push_back({});
    index = static_cast<int>(menu_.size()) - 1;
  }
  menuItemUsed_ = true;
  menu_[index] = {sCaption, sKey, true, true};
  if (bDefault) defaultIndex_ = static_cast<int16_t>(index);
  return index;
}

void frmSysTray::EnableMenuItem(int index, bool bState) {
  if (valid(index)) menu_[index].Enabled = bState;
}

void frmSysTray::RemoveMenuItem(int index) {
  if (!valid(index)) return;
  if (index == 0) {
    menu_[0].Caption.clear();
    return;
  }
  for (size_t i = index + 1; i < menu_.size(); ++i) {
    menu_[i - 1].Caption = menu_[i].Caption;
    menu_[i - 1].Key = menu_[i].Key;
  }
  menu_.pop_back();
}

void frmSysTray::setDefaultMenuIndex(int16_t index) { defaultIndex_ = valid(index) ? index : 0; }

void frmSysTray::MenuChosen(int index) {
  if (valid(index) && MenuClick) MenuClick(index, menu_[index].Key);
}

void frmSysTray::Notify(int code) {
  const auto call = [](const std::function<void()>& f) { if (f) f(); };
  const auto button = [](const std::function<void(int)>& f, int b) { if (f) f(b); };
  switch (code) {
  case 512: call(SysTrayMouseMove); break;
  case 513: button(SysTrayMouseDown, 1); break;
  case 514: button(SysTrayMouseUp, 1); break;
  case 515: button(SysTrayDoubleClick, 1); break;
  case 516: button(SysTrayMouseDown, 2); break;
  case 517: button(SysTrayMouseUp, 2); break;
  case 518: button(SysTrayDoubleClick, 2); break;
  case 1026: call(BalloonShow); break;
  case 1027: call(BalloonHide); break;
  case 1028: call(BalloonTimeOut); break;
  case 1029: call(BalloonClicked); break;
  default: break;
  }
}
