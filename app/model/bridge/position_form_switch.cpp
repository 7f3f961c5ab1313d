#include "position_form_switch.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "position_forms.h"
#include "row_commands.h"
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

// The staged sheet's cells, formats and size become the window's sheet of the same number.
void CopySheetBack(Workbook& book, Workbook& staged, int32_t sheet) {
  staged.SetSheet(sheet);
  const int32_t rows = staged.MaxRow(), cols = staged.MaxCol();
  book.SetSheet(sheet);
  book.ClearRange(1, 1, book.MaxRow(), book.MaxCol(), ClearWhat::All);
  book.SetMaxRow(rows);
  book.SetMaxCol(cols);
  book.CopyRange(sheet, 1, 1, rows, cols, staged.Handle(), sheet, 1, 1, rows, cols);
}

}  // namespace

void ConvertAppPolarOffset(frmPelmora& win, const std::function<void(TreeNode&)>& showNode) {
  try {
    const bool offsetInUse = win.PrjIsAppOffset;
    Workbook staged;
    staged.CopyAll(win.bvGenTbls.Handle());
    std::vector<std::pair<TreeNode*, std::string>> renamed;
    std::vector<int32_t> converted;  // sheets the conversions wrote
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
      converted.push_back(sheet);
      const int32_t twin = FindTblInWBook(staged, renamed.back().second);
      if (twin != 0) converted.push_back(twin);
    }

    Workbook& book = win.bvGenTbls;
    const int32_t shown = book.Sheet();
    for (const int32_t sheet : converted) CopySheetBack(book, staged, sheet);
    book.SetSheet(shown);
    for (auto& [node, text] : renamed) node->Text = text;
    win.PrjIsAppOffset = !offsetInUse;

    for (int32_t i = 1; i <= win.tvTables.Count(); ++i) {
      TreeNode& node = win.tvTables.Item(i);
      if (node.Text != "APPURTENANCES") continue;
      if (showNode) showNode(node);
      win.tvTables.SetSelectedItem(&node);
      break;
    }
    ClearTableChangeFlags(win);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "ConvertAppPolarOffset", CodeUnit::Form, "frmPelmora");
  }
}
