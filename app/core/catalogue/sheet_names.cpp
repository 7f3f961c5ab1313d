#include "sheet_names.h"

#include "vb_rules.h"

namespace General {

std::string TblSheetName(std::string_view title, int32_t loadCase, float elevation) {
  if (loadCase == 0) return std::string(title);
  std::string name = "LOAD_C" + VB::CStr(loadCase) + "*" + std::string(title);
  if (elevation > 0) name += " @" + VB::CStr(elevation);
  return name;
}

int16_t GetLoadCaseNum(std::string_view sheetName) {
  const long p = VB::InStr(sheetName, "LOAD_C");
  if (p == 0) return 0;
  return VB::CInt(VB::Fix(VB::Val(VB::Mid(sheetName, p + 6))));
}

std::string GetTitleFromSheetName(std::string_view sheetName) {
  const long p = VB::InStr(sheetName, "*");
  return p == 0 ? std::string(sheetName) : VB::Mid(sheetName, p + 1);
}

}  // namespace General
