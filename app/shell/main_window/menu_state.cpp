/*
 * Turns the open-project flag, the values read from the active window and the table name into the
 * state of menu items and toolbar buttons. Initial makes the entries from the menu and toolbar
 * definitions, ReadActiveProject takes a snapshot of the window, and EnableMenus applies the rules
 * to an existing state, with FixMainMenu as its last step. Menu items are looked up strictly and
 * an unknown name throws std::out_of_range, while EnableButton and ShowButton pass over a key the
 * toolbar lacks.
 */
#include "menu_state.h"

#include "menu_definition.h"
#include "pelmora.h"
#include "row_commands.h"
#include "toolbar_definition.h"

#include <initializer_list>
#include <stdexcept>

MenuState MenuState::Initial() {
  MenuState s;
  for (const auto* menus : {&MainMenuBar(), &PopupMenus()})
    ForEachMenuItem(*menus, [&](const MenuItemDef& d) {
      // Submenus and named separators get an entry too, so they can be hidden like commands.
      // Unnamed separators would all share the empty key and are left out.
      if (!d.Name.empty()) s.Items[d.Name] = MenuItemState{true, true, d.Checked, d.Caption};
    });
  for (const auto& bar : Toolbars())
    for (const auto& b : bar.Buttons)
      if (!b.IsSeparator()) s.Buttons[bar.Name][b.Key] = ButtonState{};
  s.Buttons["cMainToolbar"]["reportword"].Visible = false;
  return s;
}

namespace {

// Uses find, as the map's [] operator would add an entry for a key the toolbar lacks. The pointer
// leads into the state itself, so writing through it changes the button.
ButtonState* FindButton(MenuState& state, const std::string& toolbar, const std::string& key) {
  auto bar = state.Buttons.find(toolbar);
  if (bar == state.Buttons.end()) return nullptr;
  auto button = bar->second.find(key);
  return button == bar->second.end() ? nullptr : &button->second;
}

}  // namespace

void MenuState::EnableButton(const std::string& toolbar, const std::string& key, bool on) {
  if (ButtonState* button = FindButton(*this, toolbar, key)) button->Enabled = on;
}

void MenuState::ShowButton(const std::string& toolbar, const std::string& key, bool visible, const std::string& caption) {
  ButtonState* button = FindButton(*this, toolbar, key);
  if (!button) return;
  button->Visible = visible;
  if (!caption.empty()) button->Caption = caption;
}

ActiveProjectState ReadActiveProject(frmPelmora& win) {
  ActiveProjectState a;
  a.PrjTowerType = win.PrjTowerType;
  a.prjStandard = win.prjStandard;
  a.PrjNOfLC = win.PrjNOfLC;
  a.PrjIsAppOffset = win.PrjIsAppOffset;
  // With no node selected LcNode stays false, the same as for a tag of 0.
  if (const auto* node = win.tvTables.SelectedItem()) a.LcNode = node->TagValue() > 0;
  a.TableEmpty = isTableEmpty(win);
  return a;
}

namespace {

void EnableAll(MenuState& s, std::initializer_list<const char*> names, bool on) {
  for (const char* n : names) s.Enable(n, on);
}

bool OneOf(const std::string& text, std::initializer_list<const char*> set) {
  for (const char* t : set)
    if (text == t) return true;
  return false;
}

}  // namespace

void EnableMenus(MenuState& s, const MenuInputs& in) {
  const bool open = in.PrjIsOpen;
  // Checked before the first change, so this throw leaves the state as it was. With no project
  // open Active is ignored and defaults stand in, among them PrjNOfLC 0 and TableEmpty true.
  if (open && !in.Active) throw std::logic_error("a project is flagged open but no project window is active");
  const ActiveProjectState a = open ? *in.Active : ActiveProjectState{};
  const bool lcNode = open && a.LcNode;

  s.Enable("mnuFileNew", true);
  EnableAll(s, {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFileSend", "mnuFileNewStd", "mnuPrjChangeSet",
                "mnuHelpRepError", "mnuExportPLM", "mnuExportDAT"},
            open);
  s.Enable("mnuChangeTowerType", open && a.PrjTowerType != 3);
  auto& tower = s.Item("mnuChangeTowerType");
  // Type 1 gets the self-supporting caption and type 2 the guyed one. Type 3 matches no branch:
  // the caption stays as it last was, on an item that was just disabled.
  if (!open) tower.Caption = "Change Tower Type...";
  else if (a.PrjTowerType <= 1) tower.Caption = "Save as Self-Supporting Tower Project...";
  else if (a.PrjTowerType == 2) tower.Caption = "Save as Guyed Tower Project...";
  s.Enable("mnuFileAppOffset", open);
  if (open) s.Item("mnuFileAppOffset").Caption = a.PrjIsAppOffset ? "Change Offset to Polar" : "Change Polar to Offset";
  EnableAll(s, {"mnuWindowClose", "mnuWindowCloseAll"}, open);

  EnableAll(s, {"mnuEditCopy", "mnuEditCut", "mnuEditPaste", "mnuEditSelectRow", "mnuEditSpeedLine",
                "mnuEditDeleteRow", "mnuEditeCommentRow", "mnuEditeUnCommentRow", "mnuEditDeleteAll"},
            open);
  // All three conditions are needed. "WIND LOADING" with LcNode true and PrjNOfLC 2 turns the four
  // row-adding commands off; the same table with LcNode false leaves them on. Table names must
  // match exactly, capitals and spaces included.
  const bool noRowInsert =
      lcNode && a.PrjNOfLC > 0 &&
      OneOf(in.tableName, {"SUPPRESS PRINTING - SELF SUPPORTING", "SUPPRESS PRINTING - GUYED",
                           "SUPPRESS PRINTING - ANALYSIS", "WIND LOADING", "SUPPRESS PRINTING - LOADING CALCULATIONS"});
  EnableAll(s, {"mnuEditInsertBlankRow", "mnuEditAppendBlankRow", "mnuEditCopyInsertRow", "mnuEditCopyAppendRow"},
            open && !noRowInsert);
  s.Enable("mnuEditSortData", open && !a.TableEmpty);

  s.Item("mnuViewPopUpDlg").Checked = in.ShowPopUpDlgs;
  EnableAll(s, {"mnuViewTableList", "mnuSplitTblView"}, open);
  s.Enable("mnuViewHelpDlgs", in.HelpPanelOn && open);

  EnableAll(s, {"mnuCheckData", "mnuRunPelmora", "mnuRunAnalysis", "mnuRunLoadAnalysis", "mnuRunReport",
                "mnuRunAnReport", "mnuRunOrlistan", "mnuRunPemberal", "mnuOTN", "mnuAnlysisOpt", "mnuInspRep",
                "mnuExpTsTower", "mnuToolsAddLC"},
            open);
  // These need a selected node with a tag above 0 and a PrjNOfLC above 0. mnuToolsAddLC is in the
  // list before, which asks only for an open project, so it still works while PrjNOfLC is 0.
  EnableAll(s, {"mnuToolsDelLC", "mnuToolsDelSelLC", "mnuToolCopyLC", "mnuToolsInsLC", "mnuToolsCopyInsLC",
                "mnuToolApplyTo", "mnuToolReplaceWindL", "mnuToolRepLC"},
            lcNode && a.PrjNOfLC > 0);
  s.Enable("mnuToolAutoStandLC", open && a.PrjNOfLC > 0);
  EnableAll(s, {"mnuPopulateData", "mnuToolGuyGeom"}, open && a.PrjTowerType != 2);

  s.EnableButton("cMainToolbar", "calcresist",
                 open && a.PrjTowerType != 3 && !OneOf(a.prjStandard, {"I", "A", "A1170"}));
  for (const char* bar : {"cMainToolbar", "cBrvrecToolbar", "cQuarventToolBar"}) s.EnableButton(bar, "new", true);
  for (const char* key : {"save", "print", "prop", "check", "loads", "analyze", "analyzeloop", "analyze1", "reportl",
                          "reporta", "orlistan", "pemberal", "insreport", "reportword", "3ddraw"})
    s.EnableButton("cMainToolbar", key, open);
  for (const char* bar : {"cMainToolbar", "cBrvrecToolbar"}) {
    // The undo and redo items are read here, not set: their Enabled flags must be current before
    // the call, or the buttons follow the old state.
    s.EnableButton(bar, "undo", open && s.Item("mnuEditUnDo").Enabled);
    s.EnableButton(bar, "redo", open && s.Item("mnuEditReDo").Enabled);
  }
  for (const char* key :
       {"save", "print", "prop", "check", "inspecresul", "pulseresul", "reportl", "orlistan", "insreport", "3ddraw"})
    s.EnableButton("cBrvrecToolbar", key, open);
  for (const char* key : {"save", "print", "prop", "check", "analyze", "analyzeloop", "reporta", "3ddraw"})
    s.EnableButton("cQuarventToolBar", key, open);

  FixMainMenu(s, in.AppTitle);
}

// Nothing here makes an item visible again, so a state that has been through one edition's title
// cannot be turned into another's; start from Initial for that.
void FixMainMenu(MenuState& s, const std::string& appTitle) {
  if (appTitle == "BREVANTHOLE 3") {
    for (const char* n : {"mnuRunPelmora", "mnuRunLoadAnalysis", "mnuRunAnalysis", "mnuToolsSep0", "mnuLC",
                          "mnuRunAnReport", "mnuRunPemberal"})
      s.Hide(n);
    s.Item("mnuRunReport").Caption = "Calculations";
    s.Item("mnuHelpHelp").Caption = "BREVANTHOLE &Help";
    s.Item("mnuHelpAbout").Caption = "&About BREVANTHOLE";
    return;
  }
  // Reached by every title except "BREVANTHOLE 3", which has returned above. As the separators go
  // too, only mnuToolsSep0 remains between mnuRunAnalysis and mnuLC.
  for (const char* n : {"mnuUnitConv", "mnuWinCalc", "mnuInspRep", "mnuPopulateData", "mnuToolGuyGeom",
                        "mnuToolsSep01", "mnuToolsSep10", "mnuToolsSep100"})
    s.Hide(n);
  if (appTitle == "QUARVENTILOS") {
    s.Item("mnuHelpAbout").Caption = "&About QUARVENTILOS";
    s.Item("mnuRunAnalysis").Caption = "&Analyze Network";  // as the edition's toolbar says
    for (const char* n : {"mnuChangeTowerType", "mnuFileNewStd", "mnuFileAppOffset", "mnuRunPelmora",
                          "mnuRunLoadAnalysis", "mnuRunPemberal", "mnuRunOrlistan", "mnuRunReport", "mnuOTN",
                          "mnuExpTsTower", "mnuFileSep3", "mnuFileSep4", "mnuRepSep2", "mnuToolsSep34"})
      s.Hide(n);
  }
}
