// The browser's entry commands: Add, Modify and View open the data editor on the listed group,
// Delete removes a user entry's file, Export copies a program entry into the user database.
#include "panel_antennas.h"

#include "antenna_readers.h"
#include "file_system.h"
#include "file_test.h"
#include "form_errors.h"
#include "panel_antenna_da.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBrowserForm = "frmPanelAntennas";

std::string EntryCleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

// Program and user entries share one file format, and only the marker in the file tells them
// apart. The comparison ignores letter case and whatever the cleaning removes.
bool IsProgramEntry(Prompter& prompter, const std::string& path) {
  std::string marker, entryType;
  modDataToColeection::readAntennaDBTypeDef(prompter, path, marker, entryType);
  return VB::UCase(EntryCleaned(marker)) == "TORVALE";
}

std::string MarkerOf(Prompter& prompter, const std::string& path) {
  std::string marker, entryType;
  modDataToColeection::readAntennaDBTypeDef(prompter, path, marker, entryType);
  return marker;
}

}  // namespace

// The group whose entries are listed goes before the one selected in the tree, so that an entry's
// path is built from the folder its name was listed from.
int frmPanelAntennas::entryGroupNode() const { return listedNode >= 0 ? listedNode : selectedNode; }

// Empty when no list row is selected or the index is out of range. A non-empty result therefore
// also tells callers that listItems[selectedItem] may be used. The file need not exist.
std::string frmPanelAntennas::selectedEntryFile() const {
  if (selectedItem < 0 || selectedItem >= static_cast<int>(listItems.size())) return {};
  return platform::FromPath(platform::ToPath(folderOf(entryGroupNode())) /
                            platform::ToPath(EntryCleaned(listItems[selectedItem]) + ".txt"));
}

// The requests are looked at only after popupMenu returns, so an editor opens once the menu call
// is over. Each command clears its own request before anything can fail, so a failed one isn't
// repeated at the next right click.
void frmPanelAntennas::lvAntennasList_MouseUp(int Button, const std::function<void()>& popupMenu) {
  if (Button != 2) return;
  popupMenu();
  if (modifyRequested_) modifyAntenna();
  if (addRequested_) addAntenna();
}

void frmPanelAntennas::addAntenna() {
  addRequested_ = false;
  TrappedInForm(prompter_, "addAntenna", kBrowserForm, [&] {
    const int node = entryGroupNode();
    if (node < 0 || node >= static_cast<int>(tree.nodes.size())) {
      tell("Antenna Group is not selected.", PromptIcon::Critical);
      return;
    }
    frmPanelAntennaDA editor(prompter_, model, editors_);
    editor.CurrForm = CurrForm;
    // The editor works on the same model as the browser, so the members of the entry shown before
    // are cleared. Otherwise the new entry would start with them.
    model.colMaterialTypes.Clear();
    model.colDiscreteApp.Clear();
    editor.noMembers = true;
    editor.dbType = dbType;
    editor.Form_Load();
    // These fields are set after Form_Load so that nothing it leaves in them reaches the new
    // entry.
    editor.scaledraw = 0;
    editor.mountname.clear();
    editor.antType.clear();
    editor.antunitweight = 0;
    editor.mountpath = folderOf(node);
    editors_.ShowDataEditor(editor);
    // The name is read back after the editor has been shown. A saved name becomes the search text
    // that Form_Activate then works with, while an empty one leaves the former search text alone.
    if (!EntryCleaned(editor.mountname).empty()) findText = EntryCleaned(editor.mountname);
    Form_Activate();
    editor.Form_Unload();
  });
}

// Unlike addAntenna, this keeps the model's members, which are what the editor is to change. With
// no entry selected the editor still opens, with its name, type and weight blank.
void frmPanelAntennas::modifyAntenna() {
  modifyRequested_ = false;
  TrappedInForm(prompter_, "modifyAntenna", kBrowserForm, [&] {
    frmPanelAntennaDA editor(prompter_, model, editors_);
    editor.dbType = dbType;
    editor.CurrForm = CurrForm;
    editor.scaledraw = drawing.canvas().ScaleWidth;
    editor.Form_Load();
    const std::string entry = selectedEntryFile();
    if (entry.empty()) {
      editor.mountname.clear();
      editor.antType.clear();
      editor.antunitweight = 0;
    } else {
      editor.mountname = listItems[selectedItem];
      editor.antunitweight = unitWeight;
      std::string marker;
      modDataToColeection::readAntennaDBTypeDef(prompter_, entry, marker, editor.antType);
    }
    editor.mountpath = folderOf(entryGroupNode());
    editors_.ShowDataEditor(editor);
    if (!EntryCleaned(editor.mountname).empty()) findText = EntryCleaned(editor.mountname);
    Form_Activate();
    editor.Form_Unload();
  });
}

void frmPanelAntennas::mnuPopUpDelete_Click() {
  TrappedInForm(prompter_, "mnuPopUpDelete_Click", kBrowserForm, [&] {
    const std::string entry = selectedEntryFile();
    if (entry.empty()) return;
    // Existence is tested before the marker is read, so a vanished file gets its own message.
    if (!General::FileExists(entry)) {
      tell("Can't find Antenna in the DB.", PromptIcon::Critical);
      return;
    }
    if (IsProgramEntry(prompter_, entry)) {
      tell("Antennas from the original DB can't be deleted!", PromptIcon::Exclamation);
      return;
    }
    if (prompter_.ask("Are you sure you want to delete permanently the selected antenna from the DB?",
                      PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
      return;
    // The file may have gone while the question was open, and then nothing is left to do. A
    // removal that fails throws, and the trap around this procedure reports it.
    if (!General::FileExists(entry)) return;
    // The entry's photos stay beside it.
    fs::remove(platform::ToPath(entry));
    // The search text could still name the deleted entry, so it is cleared before the browser is
    // refreshed.
    findText.clear();
    Form_Activate();
  });
}

void frmPanelAntennas::mnuLvPopupTorvaleExport_Click() {
  TrappedInForm(prompter_, "mnuLvPopupTorvaleExport_Click", kBrowserForm, [&] {
    const std::string source = selectedEntryFile();
    if (source.empty()) return;
    // Every kind other than the antenna kind is exported as a mount.
    const std::int32_t kind = dbType == AntennaDatabases::kAntennaKind ? AntennaDatabases::kAntennaKind
                                                                       : AntennaDatabases::kMountKind;
    const std::string word(AntennaDatabases::RootWord(kind));
    // Nested program groups map onto user groups of the same last name.
    fs::path group = platform::ToPath(folderOf(entryGroupNode()));
    // A folder written with a trailing separator has an empty last name, so its parent path is
    // taken first. Without this the copy would land in the user database's own folder, outside any
    // group. As an example, the program group "Sector/Panels" exports to the user group "Panels".
    if (!group.has_filename()) group = group.parent_path();
    const fs::path folder = platform::ToPath(AntennaDatabases::DatabaseFolder(folders_, kind, true)) / group.filename();
    std::error_code ec;
    if (!platform::MakePrivateFolders(folder, ec)) throw VB::Error(75);
    const fs::path target = folder / platform::ToPath(EntryCleaned(listItems[selectedItem]) + ".txt");
    if (General::FileExists(platform::FromPath(target)) &&
        prompter_.ask("User database already contains an " + word + " with the same name.\r\n"
                      "Would you like to replace the existing " + word + "?",
                      PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
      return;
    // The copy is made and re-marked beside the target, which it replaces only as a user entry.
    fs::path beside = target;
    // The working copy is "<name>.txt.new" in the target's folder. Replacing the target by a
    // rename at the end means that a failed copy or marking leaves an existing user entry as it
    // was. A leftover working copy is overwritten.
    beside += ".new";
    fs::copy_file(platform::ToPath(source), beside, fs::copy_options::overwrite_existing, ec);
    if (!ec && MarkerOf(prompter_, platform::FromPath(beside)) != "User")
      modDataToColeection::changeAntennaDefinedType(prompter_, platform::FromPath(beside));
    // The marker is read again from the file, as changeAntennaDefinedType gives no result that is
    // looked at here. A copy not marked "User" is treated as a failed write, so it never replaces
    // the target.
    if (!ec && MarkerOf(prompter_, platform::FromPath(beside)) != "User") ec
 = std::make_error_code(std::errc::io_error);
    if (!ec) fs::rename(beside, target, ec);
    if (ec) {
      // This reuses ec, so the first error is gone afterwards. Removing a copy that was never made
      // does no harm.
      fs::remove(beside, ec);
      tell(word + " can't be exported to User Database.", PromptIcon::Critical);
      return;
    }
    tell(word + " was successfully exported to User Database.", PromptIcon::Information);
  });
}
