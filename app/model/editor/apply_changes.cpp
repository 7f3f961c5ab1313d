// Apply writes the model of the ticked kinds back into the project window's tables and brings the
// window up to date; Delete takes the selected objects out of the model.
#include "graphics_editor.h"

#include "pelmora.h"
#include "refresh_data.h"
#include "table_command_host.h"
#include "table_flags.h"
#include "table_writers.h"

#include <string>
#include <vector>

using namespace modDataToColeection;

namespace {

// Removes the selected objects, last to first.
template <class Collection>
void RemoveSelected(Collection& collection) {
  for (int32_t k = collection.Count(); k >= 1; --k)
    if (collection.item(k)->Selected) collection.Remove(k);
}

}  // namespace

void frm3DGraphics::cmdApply_Click(bool down) {
  trapped("cmdApply_Click", [&] { frmApplyChangesVisible = down; });
}

void frm3DGraphics::cmdApplyChanges_Click() {
  trapped("cmdApplyChanges_Click", [&] {
    frmPelmora& win = form();
    TowerModel& m = model();
    if (CurrFormTables == nullptr) throw VB::Error(91);
    const ModelLoadState* state = &loadState_;
    // The kinds whose tables kept what they held, by the names the user ticked them under.
    std::vector<std::string> unwritten;
    auto wrote = [&](bool stored, const std::string& kind) {
      if (!stored) unwritten.push_back(kind);
    };
    auto ticked = [&](size_t item) { return item <= lvApplyChanges.size() && lvApplyChanges[item - 1].checked; };
    auto kind = [&](size_t item) { return lvApplyChanges[item - 1].text; };

    wrote(MaterialTypesBackToF1(win, m.colMaterialTypes, state), "Material Types");
    if (ticked(3)) wrote(DiscAppBackToF1(win, m, m.colDiscreteApp, m.colGroupDiscApp, state), kind(3));
    if (ticked(4)) wrote(MicrowaveAppBackToF1(win, m.colMicrowave, state), kind(4));
    if (ticked(1)) wrote(LadderrAppBackToF1(win, m.colLadders, state), kind(1));
    if (ticked(2)) {
      wrote(TxLineAppBackToF1(win, m.colTxLines, state), kind(2));
      // The lines of a cluster name it by "#C" and its id: its row goes with them.
      if (HasTxLineClusters(win.prjStandard))
        wrote(TxLineClusterBackToF1(win, m.colTxLinesCluster, state), "Transmission Line Clusters");
    }
    if (win.PrjTowerType == 1) {
      if (ticked(6)) wrote(GuyGeometryBackToF1(win, m.colGuyGeometry, state), kind(6));
      if (ticked(5)) wrote(OutriggerBackToF1(win, m.colOutrigger, state), kind(5));
    }
    RefreshData(win);
    win.bvGenTbls.Attach(win.bkGenTbls.Handle());
    win.LinkTableBooks();
    CurrFormTables->CheckAllTbls(true, true, true, false);
    SetUpAllFlags(win);
    if (RefreshCurrForm) RefreshCurrForm();
    if (unwritten.empty()) {
      prompter_.tell("All changes are applied.", {}, PromptIcon::Information);
      return;
    }
    std::string names;
    for (const std::string& name : unwritten) names += (names.empty() ? "" : ", ") + name;
    prompter_.tell("These changes are not applied, their tables were not written: " + names + ".", {},
                   PromptIcon::Exclamation);
  });
}

void frm3DGraphics::cmdDelete_Click() {
  bool completed = false;
  trapped("cmdDelete_Click", [&] {
    if (prompter_.ask("Do you want to delete all selected items?", PromptButtons::YesNo, PromptIcon::None) ==
        PromptAnswer::Yes) {
      TowerModel& m = model();
      RemoveSelected(m.colDiscreteApp);
      for (int32_t g = m.colGroupDiscApp.Count(); g >= 1; --g) {
        clsGroupDiscApp& group = *m.colGroupDiscApp.item(g);
        RemoveSelected(group);
        if (group.Count() == 0) m.colGroupDiscApp.Remove(g);
      }
      RemoveSelected(m.colTxLines);
      RemoveSelected(m.colLadders);
      RemoveSelected(m.colMicrowave);
      RemoveSelected(m.colOutrigger);
      RemoveSelected(m.colGuyGeometry);
    }
    completed = true;
  });
  // A deletion stopped by an error keeps what it removed and is not shown.
  if (!completed) return;
  reloadSelection();
  DrawTower();
}
