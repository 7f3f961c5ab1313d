/*
 * Sets the icons of the results tree by looking up the sheet behind each node and testing it for
 * data. The leg count is read once and handed down the recursion, because it changes some sheet
 * names. Children are handled before their parent, since they write to its icon and it may pass
 * that icon further up.
 */
#include "report_tree_flags.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "table_queries.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <exception>

namespace {

// Output tables that take their sheet's " 4LEG" form on a four-legged tower.
constexpr std::array<std::string_view, 4> kFourLegTables{
    "FORCES IN MAST DIAGONALS", "FORCES IN MAST LEGS", "FORCES IN MAST HORIZONTALS",
    "FORCES IN HORIZONTAL BRACING"};
// Loading tables whose node only hands its icon on to its parent.
constexpr std::array<std::string_view, 3> kLoadingTables{"TORVALE LOADING", "MAST LOADING",
                                                         "TVQ MAST LOADINGS"};

template <std::size_t N>
bool oneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

void flagChain(frmPelmora& win, TreeNode* first, bool fourLegs) {
  for (TreeNode* x = first; x; x = x->Next()) {
    if (x->Child()) flagChain(win, x->Child(), fourLegs);
    float elevation = 0;
    // Below 1 means the general workbook; load case 1 is element 0 of bvLCRepTbls, and a number
    // past its end gives no book.
    const std::int16_t lc = General::ParseNodeTag(x->Tag, elevation);
    Workbook* book = lc < 1 ? &win.bvRepTbls
                     : static_cast<std::size_t>(lc) <= win.bvLCRepTbls.size()
                         ? &win.bvLCRepTbls[static_cast<std::size_t>(lc - 1)]
                         : nullptr;
    std::string name = elevation > 0 ? x->Text + " @" + VB::CStr(elevation) : x->Text;
    // Tests the node's text, as name may already carry an elevation: "FORCES IN MAST LEGS" at 50
    // becomes "FORCES IN MAST LEGS @50 4LEG".
    if (fourLegs && oneOf(kFourLegTables, x->Text)) name += " 4LEG";
    const std::int32_t sheet = book ? FindTblInWBook(*book, name) : 0;
    // A null book gives sheet 0 and so ends here, before the next test dereferences it.
    if (oneOf(kLoadingTables, x->Text) || sheet == 0) {
      if (x->Parent()) x->Parent()->Image = x->Image;
    } else if (EmptyTbl(*book, sheet)) {
      // The parent is left alone, so an empty table does not undo the green of an earlier sibling.
      x->Image = "grey";
    } else {
      x->Image = "green";
      if (x->Parent()) x->Parent()->Image = "green";
    }
  }
}

}  // namespace

void SetUpNodeFlagForOutTbls(frmPelmora& win, TreeNode* objNode) {
  try {
    std::int16_t legs = 0;
    GetNumLegByElev(win, 0, legs, nullptr);
    flagChain(win, objNode, legs == 4);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "SetUpNodeFlagForOutTbls", CodeUnit::Form, "frmPelmora");
  }
}
