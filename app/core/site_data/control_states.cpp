/*
 * Changes control state and runs the Click handlers that follow from it. A value or index is
 * stored before its handler runs, so the handler sees the new state.
 */
#include "control_states.h"

#include <algorithm>

#include "vb_rules.h"

namespace {

ColourValue enabledColour(bool enabled) { return enabled ? SystemColour::Window : SystemColour::ButtonFace; }

}  // namespace

void SetEnabledAndColour(ControlState& control, bool enabled) {
  control.Enabled = enabled;
  control.BackColor = enabledColour(enabled);
}

void SetEnabledAndColour(DropDownList& list, bool enabled) {
  list.Enabled = enabled;
  list.BackColor = enabledColour(enabled);
}

void CheckBoxState::SetValue(bool value) {
  if (Value == value) return;
  Value = value;
  if (Click) Click();
}

void DropDownList::Clear() {
  Items.clear();
  ListIndex = -1;
}

void DropDownList::AddItem(std::string item) {
  if (!Sorted) {
    Items.push_back(std::move(item));
    return;
  }
  // An item equal to existing ones goes after them, so equal items keep the order in which they
  // were added.
  const auto at = std::upper_bound(Items.begin(), Items.end(), item, [](const std::string& a, const std::string& b) {
    return VB::StrComp(a, b, VB::Compare::Text) < 0;
  });
  const int position = static_cast<int>(at - Items.begin());
  Items.insert(at, std::move(item));
  // Keeps the same item selected: with A and C listed and C selected at 1, adding B at 1 moves the
  // selection to 2.
  if (ListIndex >= position) ++ListIndex;
}

void DropDownList::Select(int index) {
  if (index < -1 || index >= static_cast<int>(Items.size())) throw VB::Error(380, "Invalid property value");
  ListIndex = index;
  if (Click) Click();
}

void DropDownList::SetText(std::string_view text) {
  for (size_t i = 0; i < Items.size(); ++i)
    if (!text.empty() && VB::TextEquals(Items[i], text)) return Select(static_cast<int>(i));
  // Clearing the selection this way does not run Click, unlike Select(-1).
  ListIndex = -1;
}

std::string DropDownList::Text() const {
  return ListIndex >= 0 && ListIndex < static_cast<int>(Items.size()) ? Items[ListIndex] : std::string();
}
