/*
 * Builds the menu bar and the pop-up menus as two constant trees, put together from four small
 * builders: a plain item, an item that can be checked later, a separator and a submenu, which may
 * hold further submenus. The control names tie them to the rest: MenuState::Initial walks both
 * trees and makes a state entry for each named item, and EnableMenus and FixMainMenu look those
 * entries up by name. A name changed or dropped here must change there too, since the lookup
 * throws on a name it does not find.
 */
#include "menu_definition.h"

namespace {

MenuItemDef Item(std::string name, std::string caption, std::string shortcut = {}, bool checked = false) {
  // The flag goes in twice, as Checked and as Checkable, so an item that starts checked can be
  // unchecked and checked again. mnuViewToolBar passes true and gets both; mnuFileSave passes
  // nothing and gets neither. An item that starts unchecked but takes a mark later has to come
  // from Mark.
  return {std::move(name), std::move(caption), std::move(shortcut), checked, checked, {}};
}
// An item whose check mark the program sets when it shows the menu.
MenuItemDef Mark(std::string name, std::string caption) {
  // Checked is false and Checkable true, the one pairing that Item cannot give.
  return {std::move(name), std::move(caption), {}, false, true, {}};
}
// IsSeparator tests for the caption "-", so no ordinary item may use it. A separator without a
// name gets no entry in MenuState and cannot be hidden through it; a name is needed where an
// edition hides the items around it and would be left with separators in a row.
MenuItemDef Sep(std::string name = {}) { return {std::move(name), "-", {}, false, false, {}}; }
// A submenu has a state entry of its own, so hiding mnuLC changes that one entry and leaves those
// of its items as they are. The list must not be empty: IsSubmenu looks only at Items, and an
// empty menu would pass for a plain command.
MenuItemDef Menu(std::string name, std::string caption, std::vector<MenuItemDef> items) {
  return {std::move(name), std::move(caption), {}, false, false, std::move(items)};
}

}  // namespace

// Names must be unique across this tree and PopupMenus, because both fill one map and a second use
// would overwrite the first entry. The captions of mnuChangeTowerType and mnuFileAppOffset hold
// only until EnableMenus rewrites them for an open project. Named separators let an edition close
// gaps: QUARVENTILOS hides mnuChangeTowerType, mnuFileSep3, mnuFileNewStd, mnuFileSep4 and
// mnuFileAppOffset, which leaves just the unnamed separator between Save As and Print.
const std::vector<MenuItemDef>& MainMenuBar() {
  // Built once, on the first call, and kept until the program ends, so callers may hold references
  // to its items.
  static const std::vector<MenuItemDef> kBar = {
      Menu("mnuFile", "&Project",
           {Item("mnuFileNew", "&New...", "Ctrl+N"), Item("mnuFileOpen", "&Open...", "Ctrl+O"),
            Item("mnuWindowClose", "&Close", "Ctrl+W"), Item("mnuWindowCloseAll", "Close A&ll"),
            Item("mnuSwitchWorkspace", "&Workspaces..."), Sep(), Item("mnuFileSave", "&Save", "Ctrl+S"),
            Item("mnuFileSaveAs", "Save &As..."), Item("mnuChangeTowerType", "Change Tower Type..."),
            Sep("mnuFileSep3"), Item("mnuFileNewStd", "Change Standard..."), Sep("mnuFileSep4"),
            Item("mnuFileAppOffset", "Change Polar to Offset"), Sep(), Item("mnuFilePrint", "&Print...", "Ctrl+P"),
            Sep(), Item("mnuPrjChangeSet", "Propert&ies"), Sep(), Item("mnuFileSend", "Send..."), Sep(),
            Item("mnuExportPLM", "Export to .&PLM"), Item("mnuExportDAT", "Export to .&DAT"), Sep(),
            Item("mnuFileExit", "E&xit")}),
      Menu("mnuEdit", "&Edit",
           {Item("mnuEditUnDo", "UnDo", "Ctrl+Z"), Item("mnuEditReDo", "ReDo", "Ctrl+Y"), Sep(),
            Item("mnuEditCut", "Cu&t", "Ctrl+X"), Item("mnuEditCopy", "&Copy", "Ctrl+C"),
            Item("mnuEditPaste", "&Paste", "Ctrl+V"), Sep(), Item("mnuEditDeleteAll", "Clear Table"),
            Item("mnuEditSelectRow", "&Select Row", "F12"), Item("mnuEditDeleteRow", "&Delete Row", "Ctrl+F12"),
            Sep(), Item("mnuEditSpeedLine", "&Speed Row", "Ctrl+B"),
            Item("mnuEditInsertBlankRow", "&Insert Blank Row", "F2"),
            Item("mnuEditAppendBlankRow", "&Append Blank Row", "Ctrl+F2"),
            Item("mnuEditCopyInsertRow", "C&opy and Insert Row", "F3"),
            Item("mnuEditCopyAppendRow", "Cop&y and Append Row", "Ctrl+F3"), Sep(),
            Item("mnuEditSortData", "&Sort Data"), Sep(), Item("mnuEditeCommentRow", "Ignor&e Row", "Ctrl+I"),
            Item("mnuEditeUnCommentRow", "Resto&re Row", "Ctrl+R")}),
      Menu("mnuView", "&View",
           {Item("mnuViewToolBar", "&Toolbar", {}, true), Item("mnuViewStatusBar", "&Status Bar", {}, true),
            Item("mnuViewHelpDlgs", "&Help Panel", "Ctrl+F1", true),
            Item("mnuViewTableList", "Table &List", {}, true),
            Item("mnuViewPopUpDlg", "Header &Assistant", {}, true), Sep(),
            Menu("mnuSplitTblView", "Split Table &View",
                 {Item("mnuSplitViewNone", "&None"), Item("mnuSplitViewHor", "&Horizontal"),
                  Item("mnuSplitViewVer", "&Vertical")})}),
      Menu("mnuTools", "&Tools",
           {Item("mnuCheckData", "&Check Data", "F5"), Item("mnuRunPelmora", "Calculate &Loads", "F7"),
            Item("mnuRunLoadAnalysis", "Loads + Analyze &Tower"), Item("mnuRunAnalysis", "&Analyze Tower", "F8"),
            Sep("mnuToolsSep0"), Item("mnuUnitConv", "&Unit Convertor"), Item("mnuWinCalc", "&Windows Calculator"),
            Sep("mnuToolsSep01"), Item("mnuToolGuyGeom", "&Generate Guy Geometry"), Sep("mnuToolsSep10"),
            Menu("mnuPopulateData", "&Populate  Data",
                 {Item("mnuPopulateAdd", "&Add Data "), Item("mnuPopulateReplace", "&Replace Data")}),
            Sep("mnuToolsSep100"),
            Menu("mnuLC", "&Loading Case",
                 {Item("mnuToolsAddLC", "&Add New"), Item("mnuToolsInsLC", "&Insert New"),
                  Item("mnuToolsDelLC", "&Delete Current"), Item("mnuToolsDelSelLC", "Delete &Selected"),
                  Item("mnuToolCopyLC", "&Copy and Append"), Item("mnuToolsCopyInsLC", "Copy a&nd Insert"),
                  Item("mnuToolAutoStandLC", "Add Standard Combination..."), Item("mnuToolRepLC", "&Repeat"),
                  Item("mnuToolApplyTo", "Apply To..."),
                  Menu("mnuToolReplaceWindL", "&Quick Replace",
                       {Item("mnuToolRepWindL", "&Wind Loading"),
                        Menu("mnuToolRepSuppPr", "&Suppress Printing",
                             {Item("mnuToolRepSuppPrLoads", "Loads"),
                              Item("mnuToolRepSuppPrResults", "Results")})})}),
            Sep(),
            Menu("mnuDBs", "Data&bases",
                 {Item("mnuTXLineDB", "&Tx-Line"), Item("mnuGuyDB", "&Guy"), Item("mnuMatDB", "&Structural Shapes"),
                  Item("mnuAntennaDB", "&Antennas"), Item("mnuAntennaMountsDB", "Antenna Mounts")}),
            Menu("mnuDBLoc", "Databases Location",
                 {Item("mnuDBLocAntenna", "Antenna"), Item("mnuDBLocAntennaMounts", "Antenna Mounts"),
                  Item("mnuDBLocSteelGrades", "RISA Tower Steel Grades...")}),
            Sep(), Item("mnuEditor", "Text &Editor..."), Sep(),
            Menu("mnuAnlysisOpt", "Internal Options",
                 {Menu("mnuToolIntOptLoads", "Loads",
                       {Item("mnuToolIntOptLoadsCSV", "Generate Intermediate Results ", {}, true)})}),
            Sep("mnuToolsSep34"), Item("mnuExpTsTower", "Export to TsTower")}),
      Menu("mnuReport", "&Report",
           {Menu("mnuInspRep", "&Inspection",
                 {Item("mnuInspRepDoc", "&Document"), Item("mnuInspRepSettings", "&Settings...")}),
            Item("mnuRunReport", "&Loads Calculated", "Ctrl+F7"),
            Item("mnuRunAnReport", "Results of &Analysis", "Ctrl+F8"), Sep(),
            Item("mnuRunOrlistan", "Draw &Tower", "F9"), Item("mnuRunPemberal", "Draw &Results", "F11"),
            Sep("mnuRepSep2"), Item("mnuOTN", "Tower &Drawing Information...")}),
      Menu("mnuHelp", "&Help",
           {Item("mnuHelpHelp", "TORVALEER &Help", "F1"), Item("mnuUpdCheck", "Check for &Updates"), Sep(),
            Item("mnuHelpOnWeb", "Torvale Inc. on the &Web"), Sep(), Item("mnuHelpRepError", "Send to Torvale Inc."),
            Sep(), Item("mnuHelpAbout", "&About TORVALEER")}),
  };
  return kBar;
}

// These items have names of their own, mnuGridEditCut beside mnuEditCut, so the two can differ in
// state. EnableMenus sets none of them: code that enables, hides or checks a pop-up item has to
// set its entry itself. They carry no shortcuts, as the menu bar's items already hold the keys and
// Qt treats one key on two active items as ambiguous.
const std::vector<MenuItemDef>& PopupMenus() {
  static const std::vector<MenuItemDef> kPopups = {
      Menu("mnuGrid", "&Grid",
           {Item("mnuGridEditCut", "Cu&t"), Item("mnuGridEditCopy", "&Copy"), Item("mnuGridEditPaste", "&Paste"),
            Sep(), Item("mnuGridEditDeleteAll", "Clear Table"), Item("mnuGridEditSelectRow", "&Select Row"),
            Item("mnuGridEditDeleteRow", "&Delete Row"), Sep(),
            Item("mnuGridEditInsertBlankRow", "&Insert Blank Row"),
            Item("mnuGridEditAppendBlankRow", "&Append Blank Row"),
            Item("mnuGridEditCopyInsertRow", "C&opy and Insert Row"),
            Item("mnuGridEditCopyAppendRow", "Cop&y and Append Row"), Sep(), Item("mnuGridSort", "&Sort Data"),
            Sep(), Item("mnuGridConvToAnt", "Add to Antenna DB"),
            Item("mnuGridConvToAntMnt", "Add to Antenna Mount DB"), Sep(),
            Item("mnuGridEditeCommentRow", "Ignor&e Row"), Item("mnuGridEditeUnCommentRow", "Resto&re Row"), Sep(),
            Item("mnuGridVmin", "Get V(min)"), Item("mnuGridVmax", "Get V(max)"), Item("mnuGridVimin", "Get Vi(min)"),
            Item("mnuGridVimax", "Get Vi(max)"), Item("mnuGridTimin", "Get ti(min)"),
            Item("mnuGridTimax", "Get ti(max)"), Sep("mnuGridSep2"), Item("mnuGridRepGuy", "Repeat Guy...")}),
      Menu("mnuGuyTenCalcType", "Change Guy Tension Calculations Type...",
           {Mark("mnuSwing", "Swing"), Mark("mnuPulse", "Pulse"), Mark("mnuIntercept", "Tangent Intercept"),
            Mark("mnuDirRead", "Direct Reading")}),
      Menu("mnuPopupApllySelect", "Popup Apply Selection",
           {Menu("mnuApplyTo", "Apply Selection to", {Item("mnuApplyToEveryLC", "Every Loading Condition")})}),
  };
  return kPopups;
}
