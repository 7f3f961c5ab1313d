/*
 * Holds the state and decisions of the quick-replace dialog apart from its window. OpenFor copies
 * the current loading condition's workbook and fills the tree, and Form_Activate then puts the
 * find grids on their sheets and shapes the one-row grids after them. The events change check
 * marks or leave the answer in Tag, "1" for a confirmed Replace and "0" otherwise, and hide the
 * dialog. CommitFindGrids comes last and carries the edits of the copy back, relying on tree item
 * n + 1 being loading condition n.
 */
#include "wind_load_rep.h"

#include "find_tables.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_command_host.h"
#include "table_flags.h"
#include "table_undo.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <utility>
#include <vector>

namespace {

// The one-row sheet under a live grid: its shown columns and their widths.
void matchColumns(Workbook& grid, const Workbook& shown, std::int32_t cols) {
  // Widths are read from and written to the current sheet of either workbook, so shown must
  // already be on the table's sheet.
  grid.SetFixedRows(0);
  grid.SetMaxRow(1);
  grid.SetMaxCol(cols);
  for (std::int32_t c = 1; c <= cols; ++c) grid.SetColWidth(c, shown.ColWidth(c));
}

// Piece k, counted from 0, of a node's tag: "Case 2|0.5" gives "Case 2" for 0 and "0.5" for 1. A
// piece that is not there comes back empty.
std::string tagPiece(const std::string& tag, std::size_t k) {
  std::vector<std::string> parts;
  General::SplitString(tag, "|", parts, true);
  return k < parts.size() ? parts[k] : std::string();
}

// An object of its own on one sheet of a shared workbook: the other objects keep their sheet and cell.
Workbook sheetOf(const Workbook& book, std::int32_t sheet) {
  // The view shares the workbook's cells, so what is written through it lands in the book itself.
  Workbook view;
  view.Attach(book.Handle());
  view.SetSheet(sheet);
  return view;
}

// The cells, by row and column, whose content the copy changed.
std::vector<std::pair<std::int32_t, std::int32_t>> editedCells(const Workbook& copy, const Workbook& table) {
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (std::int32_t r = 1; r <= table.MaxRow(); ++r)
    for (std::int32_t c = 1; c <= table.MaxCol(); ++c)
      if (copy.ValueRC(r, c) != table.ValueRC(r, c)) cells.emplace_back(r, c);
  return cells;
}

// Goes down through all levels below the node; the node's own mark is left to the caller.
void setDescendants(TreeNode& node, bool checked) {
  for (TreeNode* c = node.Child(); c; c = c->Next()) {
    c->Checked = checked;
    setDescendants(*c, checked);
  }
}

}  // namespace

bool dlgWindLoadRep::OpenFor(frmPelmora& win, std::string_view title, bool applyTo) {
  isApplyTo = applyTo;
  Standard = win.prjStandard;
  tblname = std::string(title);
  // Set before the checks that can fail, so both flags match the table's name even when the
  // opening returns false.
  chkAlignWindVisible = chkAlignWind = (tblname == "EXTRA LOADINGS");
  const std::int16_t lc = win.PrjCurLoadC;
  if (lc < 1 || lc > static_cast<std::int32_t>(win.bvLCTbls.size())) return false;
  txtOrigTitle = lc <= static_cast<std::int32_t>(win.LCTitles.size()) ? win.LCTitles[lc - 1] : std::string();
  FillLoadingConditions(win);
  Workbook& book = win.bvLCTbls[lc - 1];
  sheetnum = static_cast<std::int16_t>(FindTblInWBook(book, tblname));
  if (sheetnum < 1) return false;
  // The copy must come before the attachment: both find grids then share the copy, and neither
  // touches the window's workbook.
  bkWindL.CopyAll(book.Handle());
  bkLodFac.Attach(bkWindL.Handle());
  // Set only once the opening has succeeded. Until then it is 0, which makes CommitFindGrids
  // return at once.
  loadCase_ = lc;
  return true;
}

void dlgWindLoadRep::FillLoadingConditions(const frmPelmora& win) {
  tvLoadingCon.Clear();
  TreeNode& root = tvLoadingCon.Add("Root", "Loading Conditions");
  root.SetTag(0);
  root.Expanded = true;
  for (std::size_t i = 0; i < win.bvLCTbls.size(); ++i) {
    const auto n = static_cast<std::int16_t>(i + 1);
    TreeNode& node = tvLoadingCon.Add(&root, tvwChild, {},
                                      std::to_string(n) + "-\"" + General::GetColumnLetters(n) + "\"");
    const std::string title = i < win.LCTitles.size() ? win.LCTitles[i] : std::string();
    std::string ice;
    const Workbook& book = win.bvLCTbls[i];
    if (book.NumSheets() >= 2) {
      // A separate object chooses the sheet here, so the current sheet of the window's own
      // workbook does not move while the tree is filled.
      Workbook view;
      view.Attach(book.Handle());
      view.SetSheet(2);
      ice = view.TextRC(view.MaxRow(), 4);
    }
    // For example "Case 2|0.5". tagPiece takes it apart again, for the tip and for the iced test,
    // so the order of the two pieces matters.
    node.Tag = FileFunctions::CleanString(title, true) + "|" + ice;
  }
}

void dlgWindLoadRep::Form_Activate() {
  if (isApplyTo) Caption = "Apply To";
  bkWindL.SetSheet(sheetnum);
  // The last column is the comment column: seven columns give six shown.
  bkWindLCols = bkWindL.MaxCol() - 1;
  // The load factors are taken from the sheet right after the table's. A table on the last sheet
  // has none, and the grid then stays where it is.
  if (sheetnum + 1 <= bkLodFac.NumSheets()) {
    bkLodFac.SetSheet(sheetnum + 1);
    bkLodFacCols = bkLodFac.MaxCol() - 1;
  }
  if (!isApplyTo) {
    // Comes after the sheets are chosen and the columns counted, as it reads the widths from the
    // current sheets.
    matchColumns(bkRepTo, bkWindL, bkWindLCols);
    matchColumns(bkChangeBy, bkWindL, bkWindLCols);
    matchColumns(bkrepLodFac, bkLodFac, bkLodFacCols);
  }
}

bool dlgWindLoadRep::LoadFactorsTabEnabled() const {
  if (tblname != "WIND LOADING") return false;
  if (isApplyTo) return true;
  return Standard == "G" || Standard == "H" || Standard == "C12" || Standard == "C18";
}

void dlgWindLoadRep::checkIceLC(bool iced) {
  const bool ticked = iced ? chkIced : chkNonIced;
  for (std::int32_t i = 2; i <= tvLoadingCon.Count(); ++i) {
    TreeNode& node = tvLoadingCon.Item(i);
    // A blank thickness has the value 0, so it counts as not iced, like "0".
    const bool nodeIced = VB::Val(tagPiece(node.Tag, 1)) > 0;
    if (nodeIced == iced) node.Checked = ticked;
  }
}

void dlgWindLoadRep::CheckNodes(TreeNode& node) {
  setDescendants(node, node.Checked);
  // Works upwards in one direction only: unchecking one of three conditions clears the root, but
  // checking it again does not restore the root's mark.
  if (!node.Checked && node.Children() == 0 && node.Parent()) node.Parent()->Checked = false;
}

void dlgWindLoadRep::MouseMoveOver(const TreeNode* node) {
  if (node && node->Parent()) TreeToolTip = tagPiece(node->Tag, 0);
}

std::int32_t dlgWindLoadRep::getNumCheckedLC() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= tvLoadingCon.Count(); ++i) {
    const TreeNode& node = tvLoadingCon.Item(i);
    // The root has no parent and is left out, so the count is of loading conditions only.
    if (node.Parent() && node.Checked) ++n;
  }
  return n;
}

void dlgWindLoadRep::cmdReplace_Click() {
  const std::int32_t n = getNumCheckedLC();
  const std::string text = n == 0 ? "No loading condition was selected.\r\nTry again?"
                                  : "Values in selected loading conditions will be replaced.\r\nDo you want to continue?";
  const PromptAnswer answer = prompter_.ask(text, PromptButtons::YesNo, PromptIcon::Information, "Quick Replace");
  if (answer == PromptAnswer::Yes) {
    // Yes to "Try again?" leaves Tag and Hidden alone, so the dialog stays open for a selection.
    if (n == 0) return;
    Tag = "1";
  } else {
    Tag = "0";
  }
  Hidden = true;
}

void dlgWindLoadRep::cmdCancel_Click() {
  Tag = "0";
  Hidden = true;
}

void dlgWindLoadRep::chkSetDefault_Click() { TitleBoxesEnabled = !chkSetDefault; }

void dlgWindLoadRep::CommitFindGrids(frmPelmora& win, TableCommandHost& host) {
  if (!Confirmed() || loadCase_ < 1 || loadCase_ > static_cast<std::int32_t>(win.bvLCTbls.size())) return;
  const Workbook& book = win.bvLCTbls[loadCase_ - 1];
  // Count includes the root, so loadCase_ below Count means that item loadCase_ + 1 exists. With
  // three conditions the count is 4 and condition 3 is item 4.
  const bool ticked = loadCase_ < tvLoadingCon.Count() && tvLoadingCon.Item(loadCase_ + 1).Checked;
  const bool factorsReplaced = !isApplyTo && LoadFactorsTabEnabled();
  for (const std::int32_t sheet : {std::int32_t{sheetnum}, sheetnum + 1}) {
    if (sheet > book.NumSheets()) continue;
    Workbook table = sheetOf(book, sheet);
    const Workbook copy = sheetOf(bkWindL, sheet);
    // The list is complete before anything is written, so cells that change during the end-of-edit
    // handling do not add to it.
    const auto edits = editedCells(copy, table);
    // Without edits, the table itself needs a snapshot only if its condition is ticked, and the
    // load factors only if they are also to be replaced.
    if (edits.empty() && !(ticked && (sheet == sheetnum || factorsReplaced))) continue;
    // Has to precede the first write below, or the snapshot would hold the new values.
    AddGridToUndoBuffer(win, host, table);
    for (const auto& [r, c] : edits) {
      // Kept so that a refused entry can be put back. The new content is already in the cell when
      // the handling runs, because it works on the grid with that cell current.
      const CellBlock before = table.GetBlock(sheet, r, c, r, c);
      table.SetBlock(sheet, r, c, copy.GetBlock(sheet, r, c, r, c));
      table.SetRow(r);
      table.SetCol(c);
      std::string text = table.Text();
      bool cancel = false;
      host.BookEndEdit(table, text, cancel);
      if (cancel) table.SetBlock(sheet, r, c, before);
    }
    // A table that only took a snapshot has not changed yet, so neither the saved flag nor its
    // nodes are touched.
    if (edits.empty()) continue;
    win.Flags.WasSaved = false;
    // The caller flags the nodes of the table itself once it has changed the loading conditions.
    const std::string title = General::GetTitleFromSheetName(book.SheetName(sheet));
    if (title == tblname) continue;
    for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k)
      if (win.tvTables.Item(k).Text == title) SetUpNodeFlag(win, host, k);
  }
}
