/*
 * Browses the antenna databases by keeping two listings, the database shown and the other one,
 * both refilled by loadAntennaList. A tree node is matched to a folder index of the shown listing,
 * and that index picks the files for the entry list. Finding a name, clicking a group and
 * activating the window can all lead to lvAntennasList_ItemClick, which reads the entry's file
 * into the model and draws it. A double click stores the chosen name and folder for the caller and
 * marks the window as closed.
 */
#include "panel_antennas.h"

#include "antenna_readers.h"
#include "error_report.h"
#include "file_test.h"
#include "key_codes.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>

namespace {

constexpr std::string_view kForm = "frmPanelAntennas";
constexpr std::int16_t kMostPhotos = 100;
constexpr std::int32_t kPreviewColour = 0xFF0000;

std::string EntryNameOf(const std::string& fileName) { return MRegistry::FileNameToPrjName(fileName); }
std::string Cleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

// The ending is compared without regard to case, so "Panel.TXT" counts as an entry while
// "Panel(1).jpg" does not.
bool IsEntryFile(const std::string& fileName) {
  const std::string name = Cleaned(fileName);
  return name.size() >= 4 && VB::LCase(VB::Right(name, 4)) == ".txt";
}

// Runs a handler that traps its errors: a failure shows the standard message naming it.
template <class Work> auto Handler(Prompter& prompter, std::string_view procedure, Work work, decltype(work()) failed) {
  try {
    // The work has to return the same type as the fallback value, which is why handlers with
    // nothing to report return 0. Only exceptions derived from std::exception are turned into a
    // message.
    return work();
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, procedure, CodeUnit::Form, kForm);
    return failed;
  }
}

}  // namespace

std::string ComparisonForm(std::string_view name) {
  // "Ab 12 c" and "AB12C" both become "AB12C" and so count as the same name. Only the space
  // character is dropped, not tabs.
  std::string out = VB::UCase(name);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

frmPanelAntennas::frmPanelAntennas(Prompter& prompter, AntennaDatabaseFolders folders, Canvas& canvas,
                                   std::string appTitle, AntennaDataEditorWindows& editors)
    : model(prompter), drawing(prompter, canvas), prompter_(prompter), folders_(std::move(folders)),
      appTitle_(std::move(appTitle)), editors_(editors) {
  // Reads the member because the constructor's parameter has already been moved from.
  drawing.messageTitle = appTitle_;
}

void frmPanelAntennas::tell(const std::string& text, PromptIcon icon) { prompter_.tell(text, {}, icon); }

std::string frmPanelAntennas::folderOf(int node) const {
  return node >= 0 && node < static_cast<int>(tree.nodes.size()) ? tree.nodes[node].tag : std::string();
}

// The node's path is normalised and given a trailing separator so that it can equal the listing's
// folder strings. The root stands for folder 0 even if its path is spelled differently; -1 means
// the node has no folder in the listing.
int frmPanelAntennas::folderIndexOf(int node) const {
  if (node < 0 || node >= static_cast<int>(tree.nodes.size())) return -1;
  const std::string wanted = modPathLogger::AddTrailingSeparator(platform::FromPath(platform::ToPath(tree.nodes[node].tag)));
  for (std::size_t f = 0; f < shownListing_.folders.size(); ++f)
    if (shownListing_.folders[f] == wanted || (node == 0 && f == 0)) return static_cast<int>(f);
  return -1;
}

// The reverse of folderIndexOf, found by trying the nodes in order; -1 if no node shows the
// folder.
int frmPanelAntennas::nodeOfFolder(int folderIndex) const {
  for (int n = 0; n < static_cast<int>(tree.nodes.size()); ++n)
    if (folderIndexOf(n) == folderIndex) return n;
  return -1;
}

// Depends on selectedItem and selectedpath, so both must be set first. Item "P1" with k = 2 gives
// "P1(2).jpg" in that folder; without a selected item the path is empty.
std::string frmPanelAntennas::PhotoPath(int k) const {
  if (selectedItem < 0 || selectedItem >= static_cast<int>(listItems.size())) return {};
  return platform::FromPath(platform::ToPath(selectedpath) /
                            platform::ToPath(Cleaned(listItems[selectedItem]) + "(" + std::to_string(k) + ").jpg"));
}

void frmPanelAntennas::Form_Load() {
  dbType = 1;
  stepButtons = false;
  // Makes the next Form_Activate load the lists whichever database is shown.
  listsLoaded_ = false;
}

void frmPanelAntennas::Form_Activate() {
  Handler(prompter_, "Form_Activate", [&] {
    // The user's lists are read again at each activation, the program's only if not loaded since
    // Form_Load.
    if (!listsLoaded_ || userDatabaseShown) {
      loadAntennaList(dbType);
      switchDBForFindText();
    }
    flgExit = false;
    drawing.viewAngleX = drawing.viewAngleY = 0;
    drawing.zoomFactor = 1;
    // Comes after the view angles and zoom are reset, since it may draw an entry.
    findOrSelectFirst();
    return 0;
  }, 0);
}

void frmPanelAntennas::Form_Unload() {
  // A caller writes the name back unless the window says there is none: an entry merely looked at
  // is no choice.
  flgExit = selectedantenna.empty();
  model.colMaterialTypes.Clear();
  model.colDiscreteApp.Clear();
  model.colGroupDiscApp.Clear();
}

void frmPanelAntennas::loadAntennaList(std::int32_t kind) {
  Handler(prompter_, "loadAntennaList", [&] {
    // Set before the work starts, so a load that fails is not repeated at each activation of the
    // program database.
    listsLoaded_ = true;
    listItems.clear();
    selectedItem = -1;
    listedNode = -1;
    tree.nodes.clear();
    selectedNode = -1;
    rootExpanded = false;
    loadingShown = true;
    shownListing_ = {};
    otherListing_ = {};
    // The second call passes the opposite flag, so the two listings cover both databases. The tree
    // is built afterwards because it takes its groups from the shown listing.
    modDataToColeection::loadExternalDB(prompter_, folders_, shownListing_, userDatabaseShown, kind, "txt");
    modDataToColeection::loadExternalDB(prompter_, folders_, otherListing_, !userDatabaseShown, kind, "txt");
    modDataToColeection::loadExternalDBtoTV(prompter_, folders_, tree, shownListing_, userDatabaseShown, kind, true);
    if (!tree.nodes.empty()) {
      // Only the user's database is given a first group: the program's changes with its updates alone.
      if (tree.Children(0).empty() && userDatabaseShown) {
        // The root is selected first so that the add command runs with it as the current node.
        selectedNode = 0;
        rootClicked = false;
        mnuTVAdd_Click();
      } else {
        rootExpanded = true;
      }
    }
    findList.clear();
    for (const auto& name : shownListing_.fileNames)
      if (!name.empty()) findList.push_back(EntryNameOf(name));
    loadingShown = false;
    return 0;
  }, 0);
}

void frmPanelAntennas::optDB_Click(bool user) {
  userDatabaseShown = user;
  loadAntennaList(dbType);
  // A find text is looked up again in the database now shown, which reports a name that is missing
  // there.
  if (findText.empty()) selectFirstAntListItem();
  else cmdFind_Click();
}

void frmPanelAntennas::switchDB() { optDB_Click(!userDatabaseShown); }

void frmPanelAntennas::switchDBForFindText() {
  if (findText.empty()) return;
  const std::string wanted = ComparisonForm(findText);
  // The shown database has priority: if it holds the name, nothing is switched even when the other
  // one holds it too.
  for (const auto& name : shownListing_.fileNames)
    if (!name.empty() && ComparisonForm(EntryNameOf(name)) == wanted) return;
  for (const auto& name : otherListing_.fileNames)
    if (!name.empty() && ComparisonForm(EntryNameOf(name)) == wanted) {
      switchDB();
      return;
    }
}

void frmPanelAntennas::findOrSelectFirst() {
  // The search returns -1 both for a name not found and for a trapped error, and either way the
  // first entry is chosen instead.
  if (findText.empty() || cmdFind_Click() == -1) selectFirstAntListItem();
}

void frmPanelAntennas::selectFirstAntListItem() {
  if (tree.nodes.empty()) return;
  tvPanelAntennas_NodeClick(0);
  // Without entries the old name is dropped, so a later activation does not search for it.
  if (listItems.empty()) findText.clear();
  else lvAntennasList_ItemClick(0);
}

// Returns 0 once the entry's group is found and opened, otherwise -1. A trailing "*", which
// fillFindList adds to names of the other database, asks for a switch first.
std::int16_t frmPanelAntennas::cmdFind_Click() {
  return Handler(prompter_, "cmdFind_Click", [&]() -> std::int16_t {
    if (!findText.empty() && findText.back() == '*') {
      // A name of the other database: the switch finds it there.
      findText.pop_back();
      switchDB();
      return selectedItem >= 0 && ComparisonForm(listItems[selectedItem]) == ComparisonForm(findText) ? 0 : -1;
    }
    const std::string text = findText;  // the preview of a group's first entry changes the box
    const std::string wanted = ComparisonForm(text);
    int group = -1;
    for (std::size_t i = 0; i < shownListing_.fileNames.size(); ++i)
      if (!shownListing_.fileNames[i].empty() && ComparisonForm(EntryNameOf(shownListing_.fileNames[i])) == wanted) {
        group = shownListing_.folderIndexes.at(i);
        break;
      }
    // Folder 0 is the root, so a match lying directly in it is treated as not found.
    const int node = group > 0 ? nodeOfFolder(group) : -1;
    if (node < 0) {
      tell(text + " antenna can't be found in the selected database.", PromptIcon::Information);
      return -1;
    }
    tvPanelAntennas_NodeClick(node);
    // The group's first entry may be previewed; only an item of the find text is selected.
    selectedItem = -1;
    for (std::size_t k = 0; k < listItems.size(); ++k)
      if (VB::TextEquals(listItems[k], text)) {
        lvAntennasList_ItemClick(static_cast<int>(k));
        break;
      }
    return 0;
  }, std::int16_t{-1});
}

// Matches any part of the name, and an empty text matches every entry. A name of the other
// database such as "P 10 a" is offered as "P10A*", the form cmdFind_Click understands.
void frmPanelAntennas::fillFindList() {
  findList.clear();
  const std::string wanted = ComparisonForm(findText);
  const auto matches = [&](const std::string& name) {
    return wanted.empty() || ComparisonForm(name).find(wanted) != std::string::npos;
  };
  for (const auto& file : shownListing_.fileNames)
    if (!file.empty() && matches(EntryNameOf(file))) findList.push_back(EntryNameOf(file));
  for (const auto& file : otherListing_.fileNames)
    if (!file.empty() && matches(EntryNameOf(file))) findList.push_back(ComparisonForm(EntryNameOf(file)) + "*");
}

void frmPanelAntennas::cmbAntennas_KeyUp(int keyCode) {
  if (keyCode == kEnterKey) {
    cmdFind_Click();
    return;
  }
  // Codes 37 to 40 are the arrow keys; they move through the list, which refilling would disturb.
  if (keyCode >= 37 && keyCode <= 40) return;
  fillFindList();
}

void frmPanelAntennas::clearPreview() {
  drawing.canvas().clear();
  photoMode = false;
}

void frmPanelAntennas::hidePreviewControls() {
  photoMode = false;
  pictureButtons = stepButtons = viewButtons = false;
}

void frmPanelAntennas::tvPanelAntennas_NodeClick(int node) {
  Handler(prompter_, "tvPanelAntennas_NodeClick", [&] {
    if (node < 0 || node >= static_cast<int>(tree.nodes.size())) return 0;
    const auto children = tree.Children(node);
    rootClicked = tree.nodes[node].text == "Antenna Groups" && !children.empty();
    // Clicking the root opens its first group instead; rootClicked keeps the fact that the root
    // was meant.
    if (rootClicked) node = children.front();
    clearPreview();
    listItems.clear();
    selectedItem = -1;
    const int folder = folderIndexOf(node);
    for (std::size_t i = 0; i < shownListing_.fileNames.size(); ++i)
      if (shownListing_.folderIndexes.at(i) == folder && IsEntryFile(shownListing_.fileNames[i]))
        listItems.push_back(EntryNameOf(shownListing_.fileNames[i]));
    selectedNode = node;
    listedNode = node;
    if (!listItems.empty()) {
      // The first group opened is only listed, not previewed. After that, a change of group opens
      // its first entry: "A" then "B" previews in "B", while clicking "B" again just refills the
      // list.
      if (lastGroupText.empty()) lastGroupText = tree.nodes[node].text;
      if (tree.nodes[node].text != lastGroupText) {
        lvAntennasList_ItemClick(0);
        lastGroupText = tree.nodes[node].text;
      }
    } else {
      hidePreviewControls();
    }
    return 0;
  }, 0);
}

// Item and folder are set first because PhotoPath builds on both, and the photos are counted
// before btnAntImg_Click, which uses the count. An index outside the list is ignored.
void frmPanelAntennas::lvAntennasList_ItemClick(int item) {
  if (item < 0 || item >= static_cast<int>(listItems.size())) return;
  try {
    selectedItem = item;
    selectedpath = folderOf(entryGroupNode());
    findText = listItems[item];
    drawing.viewAngleX = drawing.viewAngleY = 0;
    model.colMaterialTypes.Clear();
    model.colDiscreteApp.Clear();
    model.colGroupDiscApp.Clear();
    drawing.canvas().clear();
    stepButtons = false;
    pictureCount = 0;
    const bool photos = General::FileExists(PhotoPath(1));
    pictureButtons = photos;
    if (photos) {
      pictureCount = pictureIndex = 1;
      // Photos must be numbered without gaps: with 1, 2 and 4 present the count is 2, as the
      // search stops at the missing 3. It also ends at kMostPhotos.
      for (int k = 2; k <= kMostPhotos && General::FileExists(PhotoPath(k)); ++k) {
        prevEnabled = false;
        nextEnabled = true;
        ++pictureCount;
      }
    }
    btnAntImg_Click(photos ? 0 : 1);
    std::string marker, entryType;
    const std::string entry = platform::FromPath(platform::ToPath(selectedpath) / platform::ToPath(Cleaned(listItems[item]) + ".txt"));

    // The members are read even when photos are shown, so changing to the drawing needs no further
    // reading.
    modDataToColeection::readAntennaFileToDA(model, entry, "I", 0, kPreviewColour, true, marker, entryType, unitWeight);
    drawing.Fit(model);
    drawing.DrawAntenna(model);
  } catch (const std::exception& e) {
    // Drops whatever members were read before the failure, so that later zooming or turning does
    // not draw half an entry.
    model.colMaterialTypes.Clear();
    model.colDiscreteApp.Clear();
    ShowStandardError(prompter_, e, "lvAntennasList_ItemClick", CodeUnit::Form, kForm);
  }
}

// Accepts the selected entry; with none selected, name and folder are cleared. Form_Unload later
// derives flgExit from whether the name is empty.
void frmPanelAntennas::lvAntennasList_DblClick() {
  if (listItems.empty() || selectedItem < 0) {
    selectedantenna.clear();
    selectedpath.clear();
  } else {
    selectedantenna = Cleaned(listItems[selectedItem]);
    selectedpath = folderOf(entryGroupNode());
  }
  flgExit = false;
  unloaded = true;
}

void frmPanelAntennas::btnAntImg_Click(int index) {
  photoMode = index == 0;
  // Stepping makes sense only with two photos or more, and never over the drawing.
  stepButtons = photoMode && pictureCount > 1;
  viewButtons = !photoMode;
}

// Does nothing on the last photo. With 3 photos, a step from 2 to 3 turns Next off and leaves
// Previous on.
void frmPanelAntennas::btnNext_Click() {
  if (pictureIndex >= pictureCount) return;
  ++pictureIndex;
  if (pictureIndex > 1) prevEnabled = true;
  if (pictureIndex == pictureCount) nextEnabled = false;
}

// Stops at photo 1, where Previous goes off; moving back from the last photo turns Next on again.
void frmPanelAntennas::btnPrev_Click() {
  if (pictureIndex <= 1) return;
  --pictureIndex;
  if (pictureIndex == 1) prevEnabled = false;
  if (pictureIndex < pictureCount) nextEnabled = true;
}

void frmPanelAntennas::cmdViews_Click(int index) {
  drawing.SetView(index);
  drawing.DrawAntenna(model);
}

void frmPanelAntennas::MouseWheel(std::int32_t, std::int32_t Rotation, std::int32_t, std::int32_t, bool overDrawing) {
  if (!overDrawing) return;
  // The drawing is redone only if the zoom step reports true.
  if (drawing.MouseWheelZoom(Rotation)) drawing.DrawAntenna(model);
}
