// "Load": asks for the name under which a project of the other edition's kind is taken over, and
// copies its project file to that name and the running edition's kind in the same workspace.
#pragma once

#include "modal_result.h"
#include "prompter.h"

#include <cstdint>
#include <string>

class dlgLoadDifPrjType : public ModalResult {
public:
  explicit dlgLoadDifPrjType(Prompter& prompter) : prompter_(prompter) {}

  const std::string Caption = "Load";
  const std::string lbExpl = "* Load all relevant information from";
  std::string lbOrgType, lbOrgTypePrj, txtOrgTypePrj, lbAppTypePrj;
  std::string txtAppTypePrj;  // the new name, as the user types it

  // The labels from the kinds (a source kind other than 0 reads "BREVANTHOLE 3", the new one then
  // "TORVALEER", and the other way round), both names set to the source name; the four values are
  // kept for OK.
  void SetUpMyDlg(const std::string& srcName, const std::string& folder, std::int32_t srcKind,
                  std::int32_t newKind);

  // OK only while both names are not blank: a blank name would make a file named by the extension.
  bool OKButtonEnabled() const;
  // The copy under the trimmed new name; Tag "1" and hidden once copied, else the dialog stays
  // (the copy has told the user why) with Tag "0".
  void OKButton_Click();
  void CancelButton_Click();
  // Keys reach the form first: Esc runs Cancel and is swallowed (true).
  static constexpr int kEscape = 27;
  bool Form_KeyPress(int keyAscii);

  // The caller's reading: the trimmed new name after a copy, else "".
  std::string NewPrjName() const;

private:
  Prompter& prompter_;
  std::string srcName_, folder_;
  std::int32_t srcKind_ = 0, newKind_ = 0;
};
