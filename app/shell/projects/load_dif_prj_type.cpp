/*
 * Holds the state and decisions of the load dialog apart from its widgets. SetUpMyDlg must come
 * first, since OK copies with the name, folder and kinds kept there; Tag and Hidden then tell the
 * caller how it ended.
 */
#include "load_dif_prj_type.h"

#include "vb_rules.h"
#include "workspace_files.h"

void dlgLoadDifPrjType::SetUpMyDlg(const std::string& srcName, const std::string& folder, std::int32_t srcKind,
                                   std::int32_t newKind) {
  srcName_ = srcName;
  folder_ = folder;
  srcKind_ = srcKind;
  newKind_ = newKind;
  const std::string srcTitle = srcKind != 0 ? "BREVANTHOLE 3" : "TORVALEER";
  const std::string newTitle = srcKind != 0 ? "TORVALEER" : "BREVANTHOLE 3";
  lbOrgType = srcTitle + " Project";
  lbOrgTypePrj = srcTitle + " Project Name";
  lbAppTypePrj = newTitle + " Project Name";
  txtOrgTypePrj = srcName;
  txtAppTypePrj = srcName;
  Tag = "0";
  Hidden = false;
}

bool dlgLoadDifPrjType::OKButtonEnabled() const {
  return !VB::Trim(txtOrgTypePrj).empty() && !VB::Trim(txtAppTypePrj).empty();
}

void dlgLoadDifPrjType::OKButton_Click() {
  Tag = "0";
  if (!OKButtonEnabled()) return;
  const std::string newName = VB::Trim(txtAppTypePrj);
  // The source is the name kept at set-up, not the text of txtOrgTypePrj. Any result but 1 returns
  // before Tag and Hidden change, so the user can try another name.
  if (mWorkspace::CopyPrjAsType(prompter_, srcName_, newName, folder_, srcKind_, newKind_) != 1) return;
  Tag = "1";
  Hidden = true;
}

void dlgLoadDifPrjType::CancelButton_Click() {
  Tag = "0";
  Hidden = true;
}

bool dlgLoadDifPrjType::Form_KeyPress(int keyAscii) {
  if (keyAscii != kEscape) return false;
  CancelButton_Click();
  return true;
}

// Trims exactly as OK does, so the caller gets the name the copy was made under.
std::string dlgLoadDifPrjType::NewPrjName() const { return Confirmed() ? VB::Trim(txtAppTypePrj) : std::string(); }
