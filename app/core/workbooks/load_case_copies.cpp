#include "load_case_copies.h"

#include "load_case_tables.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_flags.h"
#include "vb_rules.h"

#include <algorithm>
#include <string>

namespace {

template <typename T>
bool holds(const std::vector<T>& list, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(list.size());
}

std::size_t at(std::int32_t n) { return static_cast<std::size_t>(n - 1); }

}  // namespace

std::string GetLCTitle(const frmPelmora& win, std::int32_t LCnum) {
  return holds(win.LCTitles, LCnum) ? win.LCTitles[at(LCnum)] : std::string();
}

std::int16_t GetLCOverrideFlag(const frmPelmora& win, std::int32_t LCnum) {
  return holds(win.LCOverrideLoads, LCnum) ? win.LCOverrideLoads[at(LCnum)] : std::int16_t{0};
}

Workbook* GetLCbv(frmPelmora& win, std::int32_t LCnum) {
  return holds(win.bvLCTbls, LCnum) ? &win.bvLCTbls[at(LCnum)] : nullptr;
}

void CopyLoadCaseData(frmPelmora& win, TableCommandHost& host, std::int16_t s, std::int16_t t) {
  Workbook* source = LoadCaseBook(win, s);
  Workbook* target = LoadCaseBook(win, t);
  const auto n = static_cast<std::int32_t>(std::min({win.LCTitles.size(), win.LCOverrideLoads.size(),
                                                      win.LCGustOption.size()}));
  if (!source || !target || s > n || t > n) throw VB::Error(9);
  if (s == t) return;
  target->CopyAll(source->Handle());
  const std::string prefix = "LOAD_C" + std::to_string(t) + "*";
  for (std::int32_t sheet = 2; sheet <= target->NumSheets(); ++sheet)
    target->SetSheetName(sheet, prefix + General::GetTitleFromSheetName(target->SheetName(sheet)));
  win.LCTitles[at(t)] = win.LCTitles[at(s)];
  win.LCOverrideLoads[at(t)] = win.LCOverrideLoads[at(s)];
  win.LCGustOption[at(t)] = win.LCGustOption[at(s)];
  if (const TreeNode* last = win.tvTables.Last(); last && last->Parent())
    SetUpLevelFlags(win, host, last->Parent()->Index());
}

bool RoomForOneMoreLoadCase(const frmPelmora& win) {
  if (win.PrjNOfLC + 1 <= kMaxLoadCaseSlot) return true;
  win.prompter().tell("A project holds at most " + std::to_string(kMaxLoadCaseSlot) + " load cases.", {},
                      PromptIcon::Exclamation);
  return false;
}
