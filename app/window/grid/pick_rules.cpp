#include "pick_rules.h"

#include "formula_titles.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPartnerKeys[] = {FormulaTitles::k51, FormulaTitles::k52, FormulaTitles::k54,
                                            FormulaTitles::k55};

std::string SubItem(const ListItemTexts& e, std::size_t k) {
  return k >= 1 && k <= e.SubItems.size() ? e.SubItems[k - 1] : std::string();
}

void Check(PickerHost& host, frmPelmora& win, Workbook& g, std::string text) {
  std::int16_t cancel = 0;
  host.BookEndEdit(win, g, text, cancel);
}

bool IsPartnerKey(std::string_view k) {
  for (auto p : kPartnerKeys)
    if (p == k) return true;
  return false;
}

}  // namespace

void lstCommonF1List_DblClick(frmPelmora& win, GridControls& ctl, PickerHost& host) {
  const ListItemTexts* picked = ctl.lstCommonF1List.Selected();
  if (!picked) {  // nothing chosen: the list closes and the cell keeps its value
    HidePickLists(ctl);
    return;
  }
  const ListItemTexts e = *picked;
  const std::string& k = ctl.lstCommonF1List.Tag;
  Workbook& g = GetActiveBook(win);
  const std::int32_t r = g.Row(), c = g.Col();

  if (k == "LATTICE MAST MATERIALS" || k == "DISCRETE APPURTENANCES") {
    const std::string v = SubItem(e, 1);
    Check(host, win, g, v);
    g.SetTextRC(r, c, v);
  } else if (IsPartnerKey(k)) {
    const std::string v = SubItem(e, 2);
    Check(host, win, g, v);
    g.SetNumberRC(r, c, VB::Val(v));
  } else if (k == "LATTICE ELEMENTS" || k == "MLTN_BREVANTHOLE_NUMBER") {
    g.SetNumberRC(r, c, VB::Val(e.Text));
    Check(host, win, g, VB::CStr(g.NumberRC(r, c)));
  } else if (k == "GUY ASSEMBLIES") {
    struct Step {
      std::int32_t col;
      bool number;
      std::string value;
    };
    const Step steps[] = {{2, true, SubItem(e, 1)}, {3, true, e.Text}, {5, true, SubItem(e, 3)}, {6, false, SubItem(e, 2)}};
    for (const auto& s : steps) {
      g.SetSelection(r, s.col, r, s.col);
      if (s.number) {
        g.SetNumberRC(r, s.col, VB::Val(s.value));
        Check(host, win, g, VB::CStr(g.NumberRC(r, s.col)));
      } else {
        g.SetTextRC(r, s.col, s.value);
        Check(host, win, g, g.TextRC(r, s.col));
      }
    }
  } else {
    std::string prefix;
    if (k == "DISCRETE APPURTENANCES_CaAa") prefix = "#PA";
    else if (k == "TOWER COMPONENTS") prefix = "TC";
    else if (k == "BOLT GROUPS") prefix = "B";
    g.SetTextRC(r, c, prefix + e.Text);
    Check(host, win, g, g.TextRC(r, c));
  }
  HidePickLists(ctl);
}
