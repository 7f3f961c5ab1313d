// Which menu items and toolbar buttons are enabled, visible, checked and captioned: a pure
// function of the open-project flag, the active project window and the table shown.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct MenuItemState {
  bool Enabled = true, Visible = true, Checked = false;
  std::string Caption;
};

struct ButtonState {
  bool Enabled = true, Visible = true;
  std::string Caption;  // empty: the toolbar's own
};

struct MenuState {
  std::map<std::string, MenuItemState> Items;  // by control name
  // By toolbar name, then key; a key a toolbar lacks is never added.
  std::map<std::string, std::map<std::string, ButtonState>> Buttons;

  // The state of the start: every named item of the menu bar with its caption and check mark,
  // every button enabled; the main toolbar's "reportword" hidden.
  static MenuState Initial();

  MenuItemState& Item(const std::string& name) { return Items.at(name); }
  void Enable(const std::string& name, bool on) { Items.at(name).Enabled = on; }
  void Hide(const std::string& name) { Items.at(name).Visible = false; }
  // Sets the button where the toolbar has the key; nothing otherwise.
  void EnableButton(const std::string& toolbar, const std::string& key, bool on);
  // Shows or hides the button where the toolbar has the key, captioned when a caption is given.
  void ShowButton(const std::string& toolbar, const std::string& key, bool visible, const std::string& caption);
};

class frmPelmora;

// What the enabling reads of the active project window.
struct ActiveProjectState {
  std::int16_t PrjTowerType = 0;
  std::string prjStandard;
  std::int16_t PrjNOfLC = 0;
  bool PrjIsAppOffset = false;
  bool LcNode = false;       // the selected tree node's tag, as a number, is above 0
  bool TableEmpty = true;    // the window's isTableEmpty
};
ActiveProjectState ReadActiveProject(frmPelmora& win);

struct MenuInputs {
  bool PrjIsOpen = false;
  std::optional<ActiveProjectState> Active;  // read only when PrjIsOpen
  std::string tableName;
  bool HelpPanelOn = false;
  bool ShowPopUpDlgs = true;
  std::string AppTitle;
};

// frmMain.EnableMenus, ending with FixMainMenu. Undo and redo items keep their state.
void EnableMenus(MenuState& state, const MenuInputs& in);
// Hides what the edition does not offer and sets the edition's captions.
void FixMainMenu(MenuState& state, const std::string& appTitle);
