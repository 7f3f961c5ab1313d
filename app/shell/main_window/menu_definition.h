// The main window's menu bar as data: every item with its control name, caption, shortcut and
// start-up check mark, in the order shown. The Qt window builds its menus from it, the menu
// state and the dispatcher refer to the items by name.
#pragma once

#include <string>
#include <vector>

struct MenuItemDef {
  std::string Name;      // control name; empty for a separator without a name
  std::string Caption;   // "&" marks the access key; "-" is a separator
  std::string Shortcut;  // as Qt reads it ("Ctrl+S", "F5"), empty for none
  bool Checked = false;  // its check mark at start
  bool Checkable = false;  // takes a check mark later (one checked at start always can)
  std::vector<MenuItemDef> Items;  // a submenu when not empty

  bool IsSeparator() const { return Caption == "-"; }
  bool IsSubmenu() const { return !Items.empty(); }
};

// "&Project" to "&Help".
const std::vector<MenuItemDef>& MainMenuBar();

// The menus that are never on the menu bar and that the project window shows as pop-ups: the grid's
// ("mnuGrid") and the inspection guy tension method's ("mnuGuyTenCalcType").
const std::vector<MenuItemDef>& PopupMenus();

// Calls f on every item of the menu bar, submenus included, depth first.
template <typename F>
void ForEachMenuItem(const std::vector<MenuItemDef>& items, F&& f) {
  for (const auto& item : items) {
    f(item);
    ForEachMenuItem(item.Items, f);
  }
}
