#include "position_form_switch.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "position_forms.h"
#include "vb_rules.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The tree entry names one of the twin tables in the form in use.
bool NamesTwin(const std::string& text, bool offsetInUse) {
  for (const auto polar : Bridge::kPolarPositionTables) {
    const std::string title = offsetInUse ? Bridge::TwinTitle(polar, false) : std::string(polar);
    if (VB::TextEquals(VB::Trim(text), title)) return true;
  }
  return false;
}

}  // namespace

void ConvertAppPolarOffset(frmPelmora& win, const std::function<void(TreeNode&)>& showNode) {
  try {
    const bool offsetInUse = win.PrjIsAppOffset;
    Workbook staged;
    staged.CopyAll(win.bvGenTbls.Handle());
    std::vector<std::pair<TreeNode*, std::string>> renamed;
    const int32_t count = win.tvTables.Count();
    for (int32_t i = 1; i <= count; ++i) {
      TreeNode& node = win.tvTables.Item(i);
      if (!NamesTwin(node.Text, offsetInUse)) continue;
      const std::string title = VB::Trim(node.Text);
      renamed.emplace_back(&node, Bridge::TwinTitle(title, offsetInUse));
      const int32_t sheet = FindTblInWBook(staged, title);
      if (sheet == 0) continue;
      staged.SetSheet(sheet);
      Bridge::ConvertPositionTable(win, staged, offsetInUse, true, &staged, "");
    }

    const int32_t shown = win.bvGenTbls.Sheet();
    win.bvGenTbls.CopyAll(staged.Handle());
    win.bvGenTbls.SetSheet(std::min(shown, win.bvGenTbls.NumSheets()));
    for (auto& [node, text] : renamed) node->Text = text;
    win.PrjIsAppOffset = !offsetInUse;

    for (int32_t i = 1; i <= win.tvTables.Count(); ++i) {
      TreeNode& node = win.tvTables.Item(i);
      if (node.Text != "APPURTENANCES") continue;
      if (showNode) showNode(node);
      win.tvTables.SetSelectedItem(&node);
      break;
    }
    win.Flags.WasSaved = false;
    win.Flags.HadDataCheck = false;
    win.Flags.DataIsOk = false;
    win.Flags.HadLoadCalc = false;
    win.Flags.HadAnalysisRun = false;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "ConvertAppPolarOffset", CodeUnit::Form, "frmPelmora");
  }
}
