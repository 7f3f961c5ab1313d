#include "method_switches.h"

#include "find_tables.h"
#include "load_case_copies.h"
#include "pelmora.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <array>
#include <string>

namespace {

constexpr std::int32_t kInspectionProject = 1;

constexpr std::array<std::string_view, 4> kGuyTensionTables{
    "GUY TENSION(SWING)", "GUY TENSION(PULSE)", "GUY TENSION(TANGENT INTERCEPT)",
    "GUY TENSION(DIRECT READING)"};
constexpr std::array<std::string_view, 4> kExposureTables{
    "EXPOSURE FACTORS WIND (Qh FORMULA)", "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)",
    "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)", "EXPOSURE FACTORS WIND (DIRECT)"};

template <std::size_t N>
std::string_view titleOf(const std::array<std::string_view, N>& titles, std::int32_t k) {
  return k >= 0 && k < static_cast<std::int32_t>(N) ? titles[static_cast<std::size_t>(k)] : std::string_view();
}

TreeNode& selectedNode(frmPelmora& win) {
  TreeNode* node = win.tvTables.SelectedItem();
  if (!node) throw VB::Error(91);
  return *node;
}

// The swing and pulse tables share columns 4 and 5.
bool sharesColumns4And5(std::int16_t from, std::int16_t to) {
  return (from == 0 && to == 1) || (from == 1 && to == 0);
}

}  // namespace

std::string_view GuyTensionTableTitle(std::int32_t method) { return titleOf(kGuyTensionTables, method); }
std::string_view ExposureFormulaTableTitle(std::int32_t formula) { return titleOf(kExposureTables, formula); }

void ChangeGuyTenCalcType(frmPelmora& win, std::int16_t fromTenCalcType, std::int16_t toTenCalcTYpe) {
  const std::string_view oldTitle = GuyTensionTableTitle(fromTenCalcType);
  const std::string_view newTitle = GuyTensionTableTitle(toTenCalcTYpe);
  if (win.PrjType != kInspectionProject || oldTitle.empty() || newTitle.empty()) return;

  // Only the guy tension table changes its method: another table keeps its name and key.
  TreeNode* selected = win.tvTables.SelectedItem();
  if (!selected || selected->Text != oldTitle) return;
  TreeNode& node = *selected;
  node.Text = newTitle;
  node.SetKey(newTitle);

  Workbook& grid = win.LastClicked == 1 ? win.bkGenTbls : win.bkGenSplit;
  const std::int32_t source = grid.Sheet();
  const std::int32_t sourceLastRow = grid.MaxRow(), sourceLastCol = grid.MaxCol();
  const std::int32_t sourceFixed = grid.FixedRows();

  const std::int32_t target = FindTblInWBook(win.bvGenTbls, newTitle);
  if (target > 1) {
    const bool overwrite =
        EmptyTbl(win.bvGenTbls, target) ||
        win.prompter().ask("Do you want to overwrite existing data in the " + std::string(newTitle) +
                               " table with data from the " + std::string(oldTitle) + " table?",
                           PromptButtons::YesNo, PromptIcon::Question, "Confirmation") == PromptAnswer::Yes;
    if (overwrite) {
      grid.SetSheet(target);
      const std::int32_t fixed = grid.FixedRows();
      const std::int32_t dataRows = sourceLastRow - sourceFixed;
      grid.SetMaxRow(fixed + dataRows);
      if (dataRows > 0) {
        const WorkbookHandle book = grid.Handle();
        const auto copyColumns = [&](std::int32_t to1, std::int32_t to2, std::int32_t from1, std::int32_t from2) {
          grid.CopyRange(target, fixed + 1, to1, fixed + dataRows, to2, book, source, sourceFixed + 1, from1,
                         sourceLastRow, from2);
        };
        copyColumns(1, 3, 1, 3);
        if (sharesColumns4And5(fromTenCalcType, toTenCalcTYpe)) copyColumns(4, 5, 4, 5);
        const std::int32_t attachment = grid.MaxCol() - 1;
        copyColumns(attachment, attachment, sourceLastCol - 1, sourceLastCol - 1);
      }
    }
  }
  win.tvTables_NodeClick(node);
  win.PrjGuyTensTblFl = toTenCalcTYpe;
}

void ChangeExpFormulaType(frmPelmora& win, std::int16_t /*fromFormulaType*/, std::int16_t toFormulaType,
                          std::int16_t LCnum) {
  const std::string_view title = ExposureFormulaTableTitle(toFormulaType);
  if (title.empty()) return;
  if (LCnum < 0 || LCnum > kMaxLoadCaseSlot) throw VB::Error(9);
  TreeNode& node = selectedNode(win);
  node.Text = title;
  win.LCExpFormulaType[static_cast<std::size_t>(LCnum)] = toFormulaType;
  // The table is looked for where the load case keeps its sheets: a load case's formula tables
  // are not in the project-wide workbook, whose sheets would leave the old table on screen.
  Workbook* book = LCnum == 0 ? &win.bvGenTbls : GetLCbv(win, LCnum);
  if (book && FindTblInWBook(*book, title) > 0) win.tvTables_NodeClick(node);
}
