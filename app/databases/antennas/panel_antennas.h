// The antenna browser's state and handlers: one database kind in its user or program copy, its
// groups as a tree, the entries of the chosen group as a list, a find box, the preview of the
// chosen entry (photos or a drawing) and the group commands (new, rename, delete, move). A Qt
// view shows it and forwards the user's events.
#pragma once

#include "antenna_folders.h"
#include "database_listing.h"
#include "entry_drawing.h"
#include "panel_antenna_da.h"
#include "prompter.h"
#include "tower_model.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class frmPelmora;

// The data editor as the browser opens it: with what it asks of the program, shown modally until
// it hides.
class AntennaDataEditorWindows : public AntennaEditorServices {
public:
  virtual void ShowDataEditor(frmPanelAntennaDA& editor) = 0;
};

class frmPanelAntennas {
public:
  frmPanelAntennas(Prompter& prompter, AntennaDatabaseFolders folders, Canvas& canvas, std::string appTitle,
                   AntennaDataEditorWindows& editors);

  // ---- the callers' interface ----
  std::int32_t dbType = 1;
  frmPelmora* CurrForm = nullptr;
  std::string selectedantenna;
  std::string selectedpath;
  bool flgExit = false;

  // ---- what the window shows ----
  bool userDatabaseShown = false;  // the option "User DB"; the program database at start
  std::string findText;
  std::vector<std::string> findList;
  GroupTree tree;
  int selectedNode = -1;
  bool rootExpanded = false;
  std::vector<std::string> listItems;
  int selectedItem = -1;
  // The node whose entries the list shows (-1 for none): the entry commands act on its group.
  int listedNode = -1;
  bool loadingShown = false;
  // A node whose label the view is to open for editing, or -1.
  int labelEditRequest = -1;
  // The window has been closed by the logic (a double click on the list).
  bool unloaded = false;

  // ---- the preview ----
  std::int16_t pictureCount = 0, pictureIndex = 0;
  bool photoMode = false;
  bool pictureButtons = false, stepButtons = false, viewButtons = false;
  bool prevEnabled = false, nextEnabled = false;
  float unitWeight = 0;
  std::string PhotoPath(int k) const;  // the shown entry's photo k
  TowerModel model;                    // the members of the shown entry
  EntryDrawing drawing;

  // ---- handlers ----
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void loadAntennaList(std::int32_t kind);
  void optDB_Click(bool user);
  void switchDB();
  void findOrSelectFirst();
  std::int16_t cmdFind_Click();
  void cmbAntennas_KeyUp(int keyCode);
  void tvPanelAntennas_NodeClick(int node);
  void lvAntennasList_ItemClick(int item);
  void lvAntennasList_DblClick();
  void btnAntImg_Click(int index);
  void btnNext_Click();
  void btnPrev_Click();
  void cmdViews_Click(int index);
  // The mouse-wheel hook's call: the cursor over the drawing zooms it.
  void MouseWheel(std::int32_t MouseKeys, std::int32_t Rotation, std::int32_t Xpos, std::int32_t Ypos, bool overDrawing);

  // ---- groups ----
  // Whether the group menu shows, and its Rename and Delete; the root is never renamed or deleted.
  bool groupMenuShown() const { return userDatabaseShown; }
  bool groupItemsEnabled() const;
  void mnuTVAdd_Click();
  void mnuTVrename_Click();
  // The label typed for the node: true when the folder took the name, false when the edit is refused.
  bool tvPanelAntennas_AfterLabelEdit(int node, const std::string& newText);
  void mnuTVdelete_Click();
  bool groupHoldsProgramEntries(const std::string& folder);
  // The group of the node dropped onto the target node; true when it moved.
  bool DropGroup(int dragged, int target);

  bool rootClicked = false;
  std::string lastGroupText;

  // ---- entries ----
  // The list's right-button release: popupMenu shows the list's menu, the user database's (Add,
  // Modify, Delete) or the program database's (View, Export to User DB); a command that opens the
  // editor runs once the menu has closed.
  void lvAntennasList_MouseUp(int Button, const std::function<void()>& popupMenu);
  // Every item but Add is offered only on a list that holds entries.
  bool entryItemsEnabled() const { return !listItems.empty(); }
  void mnuPopUpAdd_Click() { addRequested_ = true; }
  void mnuPopUpModify_Click() { modifyRequested_ = true; }
  void mnuLvPopupTorvaleView_Click() { mnuPopUpModify_Click(); }
  void mnuPopUpDelete_Click();
  void mnuLvPopupTorvaleExport_Click();

private:
  std::string folderOf(int node) const;
  int folderIndexOf(int node) const;
  int nodeOfFolder(int folderIndex) const;
  void clearPreview();
  void hidePreviewControls();
  void selectFirstAntListItem();
  void switchDBForFindText();
  void fillFindList();
  void tell(const std::string& text, PromptIcon icon);
  void addAntenna();
  void modifyAntenna();
  // The group of the entry commands, and the entry file of the list's selected item (none: empty).
  int entryGroupNode() const;
  std::string selectedEntryFile() const;

  Prompter& prompter_;
  AntennaDatabaseFolders folders_;
  std::string appTitle_;
  DatabaseListing shownListing_, otherListing_;
  bool listsLoaded_ = false;
  AntennaDataEditorWindows& editors_;
  bool addRequested_ = false, modifyRequested_ = false;
};

// The entry name's comparison form: upper case with every blank removed.
std::string ComparisonForm(std::string_view name);
