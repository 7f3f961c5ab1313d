// The three toolbars, one per edition, as data: buttons left to right with key, caption, picture
// and tool tip; a separator has an empty key and picture -1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ToolButtonDef {
  std::string Key, Caption;
  int Picture = -1;
  std::string ToolTip;
  bool IsSeparator() const { return Picture < 0; }
};

struct ToolbarDef {
  std::string Name;     // cMainToolbar, cBrvrecToolbar, cQuarventToolBar
  std::string BandKey;  // MainToolbar, BrvrecToolbar, QuarventToolbar
  std::vector<ToolButtonDef> Buttons;
};

// In the order they are built; index = EditionMode.
const std::vector<ToolbarDef>& Toolbars();

// The band of the running edition.
const ToolbarDef& EditionToolbar(std::int16_t editionMode);
