/*
 * Cuts each row of the sections table into panels and hands them to a callback from the lowest
 * section up. A row gives the bracing, legs, widths and panel height; the materials are looked up
 * at each panel's top. The workbook's current sheet is shared with the lookups and the callback,
 * so it is set again before each visit. A finished walk can be stored and replayed, with the same
 * sheet current at each step.
 */
#include "panel_walk.h"

#include "find_tables.h"
#include "row_marks.h"
#include "tstower_text.h"
#include "vb_rules.h"

#include <array>
#include <utility>

namespace modExportToTsTower {
namespace {

struct Bracing {
  std::string_view code, name;
  std::int16_t baseCount;
};
// Matched on the trimmed code of the table's first column; baseCount is the diagonals per face.
constexpr std::array kBracings{Bracing{"A", "K", 2},          Bracing{"V", "Inverted K", 2}, Bracing{"X", "X", 2},
                               Bracing{"S", "Inverted Single", 1}, Bracing{"Z", "Single", 1},
                               Bracing{"C", "Inverted Single", 1}, Bracing{"D", "Single", 1}};

// An unknown code is written as it stands, with one diagonal per face.
std::pair<std::string, std::int16_t> BracingOf(const std::string& code) {
  for (const Bracing& b : kBracings)
    if (b.code == code) return {std::string(b.name), b.baseCount};
  return {code, 1};
}

}  // namespace

bool WalkPanels(Workbook& book, const std::function<void(const TsPanel&)>& visit, WalkedPanels* kept) {
  const std::int32_t sheet = FindTblInWBook(book, kSectionsTable);
  if (sheet == 0) return false;
  book.SetSheet(sheet);
  const std::int32_t first = book.FixedRows() + 1, last = book.MaxRow();
  if (last >= first) {
    const std::array<std::int32_t, 1> byBottom{4};
    book.Sort(first, 1, last, book.MaxCol(), byBottom);
  }
  // The sort is stable, so a sorted table is as the kept walk read it.
  if (kept && kept->complete && kept->sheet == sheet) {
    for (const TsPanel& p : kept->panels) {
      book.SetSheet(sheet);
      visit(p);
    }
    // The callback may leave another sheet current. A walk that reads on past its last panel ends
    // on the table's sheet, so the replay does too.
    if (kept->rowsAfterLast) book.SetSheet(sheet);
    return true;
  }
  // Filled beside kept and moved there at the end: an exception from the reading or the callback
  // leaves kept as it was.
  WalkedPanels walked;
  walked.sheet = sheet;
  CommonFunctions::LatticeMaterialsRows materials(book);
  TsPanel p;
  for (std::int32_t r = first; r <= last; ++r) {
    walked.rowsAfterLast = true;
    if (mWorkspace::IsCommentedRow(book, sheet, r, false)) continue;
    // Commented rows are passed before this, so they take no number.
    ++p.section;
    p.legs = book.NumberSRC(sheet, r, 2);
    p.subdivisions = book.NumberSRC(sheet, r, 3);
    p.sectionBottom = book.NumberSRC(sheet, r, 4);
    p.sectionTop = book.NumberSRC(sheet, r, 5);
    p.fwBottom = book.NumberSRC(sheet, r, 6);
    p.fwTop = book.NumberSRC(sheet, r, 7);
    p.panelHeight = book.NumberSRC(sheet, r, 8);
    // Rounds a half up: a section of 5 with panels of 2 gives 2.5 and so 3 panels, the last cut at
    // the section top to a height of 1.
    const auto panels = VB::CInt(VB::Int(VB::Divide(p.sectionTop - p.sectionBottom, p.panelHeight) + 0.5));
    book.SetSheet(sheet);
    std::tie(p.bracing, p.baseCount) = BracingOf(VB::Trim(book.TextRC(r, 1)));
    float bottom = static_cast<float>(p.sectionBottom);
    for (std::int16_t j = 1; j <= panels; ++j) {
      float top = bottom + static_cast<float>(p.panelHeight);
      if (p.sectionTop < top) top = static_cast<float>(p.sectionTop);
      p.number = j;
      p.bottom = bottom;
      p.top = top;
      // A top that no materials row holds has no members, never the panel before's.
      if (materials.AtElev(top, p.materials)) p.materials = {};
      book.SetSheet(sheet);
      if (kept) walked.panels.push_back(p);
      // Cleared at each panel and set at each row read, so it ends true when rows without panels
      // follow the last one.
      walked.rowsAfterLast = false;
      visit(p);
      bottom = top;
    }
  }
  if (kept) {
    walked.complete = true;
    *kept = std::move(walked);
  }
  return true;
}

}  // namespace modExportToTsTower
