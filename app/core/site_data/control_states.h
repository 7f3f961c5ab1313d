// The state of the few kinds of controls the project dialog's site and topography groups hold:
// text boxes and labels, check boxes, option buttons and drop-down lists. The dialog's window
// shows them; the handlers change them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "colour_arithmetic.h"

struct ControlState {
  std::string Text;
  bool Enabled = true;
  bool Locked = false;
  bool Visible = true;
  ColourValue BackColor = SystemColour::Window;
};

// Setting Value runs Click when the value changes, as a click on the box does.
struct CheckBoxState {
  bool Value = false;
  bool Enabled = true;
  bool Visible = true;
  std::function<void()> Click;
  void SetValue(bool value);
};

struct OptionState {
  bool Value = false;
  bool Enabled = true;
  bool Visible = true;
};

// A drop-down list: items from 0, ListIndex -1 when nothing is selected. Selecting runs Click.
class DropDownList {
public:
  std::vector<std::string> Items;
  int ListIndex = -1;
  bool Sorted = false;  // AddItem keeps the items in case-insensitive order
  bool Enabled = true;
  bool Visible = true;
  ColourValue BackColor = SystemColour::Window;
  std::function<void()> Click;

  void Clear();
  void AddItem(std::string item);
  // A position outside -1 .. item count - 1 is error 380 (invalid property value).
  void Select(int index);
  // Selects the first item equal to the text ignoring case, or nothing when none is.
  void SetText(std::string_view text);
  // The selected item, empty when nothing is selected.
  std::string Text() const;
};

// Enables or disables a box or a list with the background of its state: the window colour when
// enabled, the button face when not.
void SetEnabledAndColour(ControlState& control, bool enabled);
void SetEnabledAndColour(DropDownList& list, bool enabled);
