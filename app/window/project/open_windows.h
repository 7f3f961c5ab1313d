// The list of open project windows in opening order, and their count, which the openers raise
// before they add a window and the window lowers after it has removed itself at unload, and the
// program-wide flag that a project is open.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class frmPelmora;

// At most this many project windows are open at once.
constexpr std::int16_t kMaxOpenPrj = 5;

struct OpenPrjWindows {
  std::vector<frmPelmora*> OpenPrjForms;  // references only; the windows are the window system's
  std::int16_t OpenPrjCount = 0;
  bool PrjIsOpen = false;  // set by the openers, recomputed when a window unloads
};

namespace MRegistry {

// Adds the window at the end of the list; always true.
bool AddOpenPrjForm(OpenPrjWindows& open, frmPelmora& win);

// Takes the window out of the list, the others keeping their order; false when it is not there.
bool RemoveOpenPrjForm(OpenPrjWindows& open, const frmPelmora& win);

// The position of the first window whose caption (its project name) equals the text, letter case
// counting, or -1; with activate given, the window found is handed to it to be maximised and
// focused.
std::int16_t FindOpenPrjForm(const OpenPrjWindows& open, std::string_view caption,
                             const std::function<void(frmPelmora&)>& activate = {});

}  // namespace MRegistry
