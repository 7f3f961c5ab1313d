/*
 * Collects warnings during a resistance run and shows them as rows of bottom, top, member type and
 * text. UpdateProgressDlg formats a row and hands it to AddMessage, which appends it and repaints.
 * Form_Load must have run first, since warnings for an unloaded dialog are dropped; Unload empties
 * the list again.
 */
#include "resistance_messages.h"

#include "clipboard.h"
#include "error_report.h"
#include "prompter.h"
#include "section_math.h"
#include "vb_rules.h"

namespace modResistancesCalc {

std::string MemberKindName(std::int32_t kind, std::string_view other) {
  switch (kind) {
    case 1: return "Leg";
    case 2: return "Diagonal";
    case 3: return "Horizontal";
    case 4: return "Internal Bracing";
    case 5: return "Lap Splice";
    default: return std::string(other);
  }
}

namespace {

// Feet pass through unchanged for "I"; otherwise 33 ft becomes 10.0584 and is listed as 10.058.
std::string ListElevation(std::string_view units, float feet) {
  const double value = units == "I" ? feet : feet * 0.3048;
  return VB::CStr(VB::Round(value, 3));
}

}  // namespace

void UpdateProgressDlg(Prompter& prompter, dlgResisProgress* dlg, std::string_view units, std::string_view text,
                       const LatticePanelRec& panel, std::int32_t kind) {
  if (dlg == nullptr || !dlg->Loaded()) return;
  Trapped(prompter, "UpdateProgressDlg", kModule, [&] {
    // Set before AddMessage, whose repaint then shows the button together with the new row.
    dlg->btnCpyClibordVisible = true;
    dlg->AddMessage({ListElevation(units, panel.bottomelevation), ListElevation(units, panel.topelevation),
                     MemberKindName(kind, ""), std::string(text)});
  });
}

}  // namespace modResistancesCalc

void dlgResisProgress::Form_Load() {
  ListView.clear();
  btnCpyClibordVisible = false;
  lblResistCompleteVisible = false;
  progressMin = 0;
  progressMax = 100;
  progressValue = 0;
  loaded_ = true;
}

void dlgResisProgress::Unload() {
  // Cleared first, so the repaint below already finds the dialog unloaded.
  loaded_ = false;
  ListView.clear();
  btnCpyClibordVisible = false;
  lblResistCompleteVisible = false;
  Repaint();
}

void dlgResisProgress::AddMessage(Message message) {
  ListView.push_back(std::move(message));
  Repaint();
}

std::string dlgResisProgress::ListText() const {
  std::string text;
  for (const Message& m : ListView) text += m.bottom + " ; " + m.top + " ; " + m.type + " ; " + m.text + "\r\n";
  return text;
}

void dlgResisProgress::btnCpyClibord_Click(Clipboard& clipboard, Prompter& prompter) {
  try {
    clipboard.SetText(ListText());
    // Reached only when SetText has not thrown; a failure shows the standard error instead of the
    // confirmation.
    prompter.tell("Data Successfully Copied to Clipboard.", {}, PromptIcon::Information);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "btnCpyClibord_Click", CodeUnit::Form, "dlgResisProgress");
  }
}
