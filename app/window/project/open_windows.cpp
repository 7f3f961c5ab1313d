/*
 * Keeps the open project windows as plain pointers, added at the end, removed by address and found
 * by project name; OpenPrjCount and PrjIsOpen are left to the callers.
 */
#include "open_windows.h"

#include "pelmora.h"

#include <algorithm>

namespace MRegistry {

bool AddOpenPrjForm(OpenPrjWindows& open, frmPelmora& win) {
  open.OpenPrjForms.push_back(&win);
  return true;
}

bool RemoveOpenPrjForm(OpenPrjWindows& open, const frmPelmora& win) {
  auto& forms = open.OpenPrjForms;
  const auto at = std::find(forms.begin(), forms.end(), &win);
  if (at == forms.end()) return false;
  forms.erase(at);
  return true;
}

std::int16_t FindOpenPrjForm(const OpenPrjWindows& open, std::string_view caption,
                             const std::function<void(frmPelmora&)>& activate) {
  const auto& forms = open.OpenPrjForms;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // Null entries are passed over but still count towards the position returned.
    if (forms[i] == nullptr || forms[i]->prjName != caption) continue;
    if (activate) activate(*forms[i]);
    return static_cast<std::int16_t>(i);
  }
  return -1;
}

}  // namespace MRegistry
