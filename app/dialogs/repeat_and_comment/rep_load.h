// "Repeat Loading Case": which load case to duplicate, how many times, by how much the wind
// azimuth grows per copy, and whether the copies get default titles and turn their extra loadings
// with the wind (applying the load factors).
#pragma once

#include "modal_result.h"
#include "prompter.h"

#include <cstdint>
#include <string>
#include <vector>

class dlgRepLoad : public ModalResult {
public:
  static constexpr std::int32_t kWidth = 5460, kHeight = 2385;
  static constexpr std::size_t kMaxLength = 3;  // txtTimes and txtInc
  // The example under "Use Default Title", padded so that the title wraps onto its second line.
  static const std::string kLabel4;

  explicit dlgRepLoad(Prompter& prompter) : prompter_(prompter) {}

  // Set by the caller before the load.
  std::int16_t NumOfLCs = 0;
  std::int16_t CurLC = 0;

  // Fills cbLCs with the load cases' letters and selects the current one.
  void Form_Load();
  std::vector<std::string> cbLCs;
  std::int32_t ListIndex = -1;
  std::string txtTimes, txtInc;
  bool cbDefTitle = false, chkExtLodInc = false, chkApplyLodFac = false;
  bool OKButtonEnabled = false;

  // Digits and "." into txtInc, digits into txtTimes; a refused key becomes 0.
  static std::int16_t txtInc_KeyPress(std::int16_t keyAscii);
  static std::int16_t txtTimes_KeyPress(std::int16_t keyAscii);
  void txtInc_Change(const std::string& text);
  void txtTimes_Change(const std::string& text);

  // "&Repeat": an increment of 360 or more keeps the dialog open with its message.
  void OKButton_Click();
  void CancelButton_Click() { Hidden = true; }

  // What the caller reads on result 1.
  std::int16_t Copies() const { return VB::CInt(VB::Val(txtTimes)); }
  float Increment() const { return VB::CSng(VB::Val(txtInc)); }
  std::int16_t LoadCase() const { return static_cast<std::int16_t>(ListIndex + 1); }

private:
  void updateOK();
  Prompter& prompter_;
};
