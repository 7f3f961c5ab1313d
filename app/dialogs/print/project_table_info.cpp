/*
 * Works out which catalogue list belongs to the project and reads one record or the whole list
 * from it. The two can use different lists for the same project, since only the whole-list lookup
 * replaces standard U by G.
 */
#include "project_table_info.h"

#include "editions.h"
#include "pelmora.h"
#include "table_lists.h"
#include "table_lookup.h"

namespace Print {

std::string PrjTblInfoListName(const frmPelmora& win, bool forWholeList) {
  const std::int16_t edition = win.catalogue().EditionMode();
  const bool imperial = win.prjUnits == "I";
  // Paste and Restore Row of a U pole take their records from the G pole list.
  if (forWholeList && edition != kCableNetworkEdition && win.prjStandard == "U" && win.PrjTowerType > 2)
    return BaseTblInfoListName(edition, "G", win.PrjTowerType, imperial);
  return BaseTblInfoListName(edition, win.prjStandard, win.PrjTowerType, imperial);
}

bool GetPrjTblInfo(const frmPelmora& win, std::string_view title, TblInfo& info) {
  try {
    const std::string name = PrjTblInfoListName(win, false);
    if (name.empty()) return false;
    const std::vector<TblInfo>& list = win.catalogue().List(name);
    if (list.empty()) return false;
    // The last argument is the highest index, not the count; the return on an empty list above
    // keeps it from being -1.
    const std::int16_t k = General::FindTblIndex(title, list, static_cast<std::int16_t>(list.size() - 1));
    if (k < 0) return false;
    info = list[k];
    return true;
  } catch (const std::exception&) {
    // A standard exception on the way counts as not found, so a print-out skips that table instead
    // of being abandoned.
    return false;
  }
}

void GetPrjTblInfoLst(const frmPelmora& win, std::vector<TblInfo>& list) {
  const std::string name = PrjTblInfoListName(win, true);
  if (!name.empty()) list = win.catalogue().List(name);
}

}  // namespace Print
