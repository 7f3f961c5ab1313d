// The messages window of a resistance run: its progress, the limits that members exceed, the copy
// of that list and the completion label. Qt-free state; dlgResisProgressView shows it.
#pragma once

#include "member_records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Clipboard;
class Prompter;

namespace modResistancesCalc {

// The name of a member kind; `other` for a kind without one.
std::string MemberKindName(std::int32_t kind, std::string_view other);

}  // namespace modResistancesCalc

class dlgResisProgress {
public:
  struct Message {
    std::string bottom, top, type, text;
  };

  // Loaded state: a window exists. Loading starts with an empty list and the copy button hidden.
  bool Loaded() const { return loaded_; }
  void Form_Load();
  // Closing (OK or the close box) unloads: the next run starts afresh.
  void Unload();
  void OKButton_Click() { Unload(); }
  // The list as text, a row as its four fields joined by " ; " and ended by CR LF, confirmed.
  void btnCpyClibord_Click(Clipboard& clipboard, Prompter& prompter);
  std::string ListText() const;

  void AddMessage(Message message);

  std::vector<Message> ListView;
  bool btnCpyClibordVisible = false;
  bool lblResistCompleteVisible = false;
  std::int32_t progressMin = 0, progressMax = 100, progressValue = 0;
  // Set by the view: the run does not yield to the event loop, so each change repaints at once.
  std::function<void()> Refresh;

  void Repaint() const {
    if (Refresh) Refresh();
  }

private:
  bool loaded_ = false;
};

namespace modResistancesCalc {

// A warning for a member of the panel (elevations in feet; shown in metres unless the units are
// "I"). Nothing when the dialog has no window; a failure loses the one warning.
void UpdateProgressDlg(Prompter& prompter, dlgResisProgress* dlg, std::string_view units, std::string_view text,
                       const LatticePanelRec& panel, std::int32_t kind);

}  // namespace modResistancesCalc
