#include "project_table_info.h"

#include "pelmora.h"
#include "table_lookup.h"

namespace Print {

std::string PrjTblInfoListName(const frmPelmora& win, bool forWholeList) {
  const std::string& s = win.prjStandard;
  const bool pole = win.PrjTowerType > 2;
  std::string family;
  if (s == "G" || s == "H")
    family = pole ? "GPole" : "G";
  else if (s == "U")
    family = pole ? (forWholeList ? "GPole" : "UPole") : "U";
  else if (s == "C12" || s == "C18")
    family = pole ? "C12Pole" : "C12";
  else if (s == "C")
    family = pole ? "CPole" : "C";
  else if (s == "A" || s == "A1170" || s == "I")
    family = s;
  else
    return {};
  return "TblInfoLst" + family + (win.prjUnits == "I" ? "_I" : "_M");
}

bool GetPrjTblInfo(const frmPelmora& win, std::string_view title, TblInfo& info) {
  try {
    const std::string name = PrjTblInfoListName(win, false);
    if (name.empty()) return false;
    const std::vector<TblInfo>& list = win.catalogue().List(name);
    if (list.empty()) return false;
    const std::int16_t k = General::FindTblIndex(title, list, static_cast<std::int16_t>(list.size() - 1));
    if (k < 0) return false;
    info = list[k];
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void GetPrjTblInfoLst(const frmPelmora& win, std::vector<TblInfo>& list) {
  if (win.catalogue().EditionMode() == 2) {
    list = win.catalogue().List(win.prjUnits == "I" ? "TblInfoLstQuarvent_I" : "TblInfoLstQuarvent_M");
    return;
  }
  const std::string name = PrjTblInfoListName(win, true);
  if (!name.empty()) list = win.catalogue().List(name);
}

}  // namespace Print
