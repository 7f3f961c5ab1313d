// The project list of the project manager: the listing of a workspace folder, the enabled state
// of the commands, the column sort, the display boxes and the layout kept in the settings.
#include "project_manager.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "project_names.h"
#include "vb_rules.h"
#include "workspace_paths.h"

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Lists a workspace folder by reading each matching project file's metadata into rows, then
// handing all rows to lstProjects in one go. LoadPrjLst feeds the rest: the kind stored in a row
// decides, through IsOwnKind, which commands UpdatePrjButtons enables, and the two display boxes
// decide which file extensions are read. SetDisplayBox therefore lists the viewed workspace again
// when a box changes, also when the stored value is loaded. The load and save methods for the
// layout report a failure to the user and return normally, so a bad setting does not stop the
// dialog.
constexpr std::string_view kForm = "dlgProjectManager";

// The project kind whose files have the upper-cased extension.
std::int32_t kindOfExtension(std::string_view ext) {
  // Kinds are tried from 0 upwards, and the loop relies on PrjFileExt giving no value past the
  // last kind. An unknown extension therefore returns that first unused number, not an error. The
  // comparison is case-sensitive, so the argument must be upper case already.
  for (std::int32_t kind = 0;; ++kind) {
    const auto own = MRegistry::PrjFileExt(kind);
    if (!own || *own == ext) return kind;
  }
}

std::tm LocalTimeOf(fs::file_time_type time) {
  // The file clock is not the system clock, so the time is converted before it can become a
  // time_t; fractions of a second are lost.
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

std::int32_t dlgProjectManager::LoadPrjLst(const std::string& WorkSpName) {
  std::string folder = WorkSpName;
  // Without a name the current workspace is listed, and without that the selected node's tag. If
  // all are empty the method returns before Clear, so the old rows stay.
  if (folder.empty()) folder = !CurWorkSpace_.empty() ? CurWorkSpace_
                               : tvWorkSpaces.SelectedItem() ? tvWorkSpaces.SelectedItem()->Tag
                                                             : std::string();
  if (folder.empty()) return 0;
  lstProjects.Clear();
  // The items are sorted into the list once, after the listing, also when it ends early.
  std::vector<ProjectListItem> found;
  // An index into found, in listing order and before sorting, so it is only meaningful together
  // with that vector in the call to Add.
  std::optional<std::size_t> newestAt;
  try {
    const bool cable = setup_.EditionMode == 2;
    std::vector<std::string> passes;
    if (cable) passes = {".QRV"};
    else {
      // With both boxes off there are no passes, and the list ends up empty.
      if (chkDisplTorvaleer) passes.push_back(".KRX");
      if (chkDisplInspec) passes.push_back(".BRV");
    }
    const MetaDataFolders folders{setup_.UserAppDir, setup_.ProgramDir};
    const fs::path dir = platform::ToPath(folder);
    std::optional<fs::file_time_type> newest;
    const std::vector<std::string> files = platform::FolderFiles(dir);
    const mWorkspace::NamesIgnoringCase names(files);
    for (const std::string& ext : passes) {
      const std::int32_t kind = kindOfExtension(ext);
      for (const std::string& name : files) {
        if (VB::UCase(mWorkspace::GetFileExtension(name)) != ext) continue;
        // Listed only when its project's name leads the commands back to this very file: a name
        // made outside the program ("Mast C?", "Mast~1") would have them act on another one.
        if (names.Find(MRegistry::KnownPrjFileName(MRegistry::FileNameToPrjName(name), kind).value_or(std::string())) !=
            name)
          continue;
        const std::string path = folder + "/" + name;
        const PrjMetaData md = cable ? ReadQuarventMetaData(folders, path) : ReadPrjMetaData(folders, path);
        if (md.Status < 0) continue;
        ProjectListItem item;
        item.Text = MRegistry::FileNameToPrjName(name);
        // The name alone is not enough: a project of another kind may share the name of an open
        // one, so the kind must also be this program's own.
        const bool open = MRegistry::FindOpenPrjForm(open_, item.Text) >= 0 &&
                          VB::UCase(md.Kind) == VB::UCase(setup_.AppTitle);
        item.Icon = open ? "Open" : "Close";
        const fs::file_time_type modified = fs::last_write_time(dir / platform::ToPath(name));

        const std::string modifiedText = ShortDate(LocalTimeOf(modified));
        const std::string built = FieldText(md.meta.date_built, sizeof md.meta.date_built);
        const std::string changed = FieldText(md.meta.date_mod, sizeof md.meta.date_mod);
        const std::string location = FieldText(md.meta.location, sizeof md.meta.location);
        // The sub-items are positional and differ by edition: seven here with the fifth left
        // blank, nine otherwise. The kind comes first in both.
        if (cable)
          item.SubItems = {md.Kind, modifiedText, built, changed, "", location, md.Title};
        else
          item.SubItems = {md.Kind, md.TowerType, md.Standard, modifiedText, md.Version, built, changed, location, md.Title};
        // The comparison is strict, so the first of several equally new files wins: times 10:00,
        // 12:00 and 12:00 give index 1. The index is taken before push_back, when found.size() is
        // the place the row will get.
        if (!newest || modified > *newest) {
          newest = modified;
          newestAt = found.size();
        }
        found.push_back(std::move(item));
      }
    }
  } catch (const std::exception&) {
    // The listing ends here; the items listed so far stay.
  }
  lstProjects.Add(std::move(found), newestAt);
  return 0;
}

bool dlgProjectManager::IsOwnKind(const ProjectListItem& item) const {
  return VB::UCase(item.KindText()) == VB::UCase(setup_.AppTitle);
}

// Open and Load exclude each other, since the selected project is either of the own kind or not.
// Import needs no selection because it works on the workspace.
PrjCommandStates dlgProjectManager::UpdatePrjButtons() const {
  PrjCommandStates s;
  const ProjectListItem* item = SelectedItem();
  s.Open = item && IsOwnKind(*item);
  s.Load = item && !IsOwnKind(*item) && services_.LoadDifPrjType;
  s.Export = item && services_.Export;
  s.Send = item && services_.Send;
  s.Delete = s.Rename = item != nullptr;
  s.Import = static_cast<bool>(services_.Import);
  if (setup_.EditionMode == 2) s.LoadVisible = s.ImportVisible = s.ExportVisible = false;
  return s;
}

void dlgProjectManager::lstProjects_ColumnClick(int column) { ColumnClick(lstProjects, SortOrders, column); }

void dlgProjectManager::SetDisplayBox(bool& box, bool value) {
  // Returning early spares reading the whole folder again when nothing changed.
  if (box == value) return;
  box = value;
  if (tvWorkSpaces.SelectedItem() && !ViewingWrkSpc.empty()) LoadPrjLst(ViewingWrkSpc);
}

void dlgProjectManager::ShowStoredError(const std::exception& e, std::string_view procedure) {
  ShowStandardError(prompter_, e, procedure, CodeUnit::Form, kForm);
}

void dlgProjectManager::LoadTVWidth() {
  try {
    const std::string stored = registry_.GetSetting(setup_.AppTitle, "TreeViewWidth", "TreeWidth", "");
    // Text without a leading number counts as 0 and is ignored like an empty or negative value,
    // leaving the width as it was; "3120.7" gives 3120.
    if (!stored.empty() && VB::Int(VB::Val(stored)) > 0) TreeWidth = VB::CLng(VB::Int(VB::Val(stored)));
  } catch (const std::exception& e) {
    ShowStoredError(e, "LoadTVWidth");
  }
}

void dlgProjectManager::SaveTVWidth() {
  try {
    registry_.SaveSetting(setup_.AppTitle, "TreeViewWidth", "TreeWidth", std::to_string(TreeWidth));
  } catch (const std::exception& e) {
    ShowStoredError(e, "SaveTVWidth");
  }
}

void dlgProjectManager::LoadListViewColumnWidths() {
  try {
    for (std::size_t i = 0; i < ColumnWidths.size(); ++i) {
      // The present width is the default, so a column with no stored value keeps it. Keys count
      // from 1: index 0 is "Col1".
      const std::string stored = registry_.GetSetting(setup_.AppTitle, "ColumnWidths", "Col" + std::to_string(i + 1),
                                                      std::to_string(ColumnWidths[i]));
      ColumnWidths[i] = VB::CLng(stored);
    }
  } catch (const std::exception& e) {
    ShowStoredError(e, "LoadListViewColumnWidths");
  }
}

void dlgProjectManager::SaveListViewColumnWidths() {
  try {
    for (std::size_t i = 0; i < ColumnWidths.size(); ++i)
      registry_.SaveSetting(setup_.AppTitle, "ColumnWidths", "Col" + std::to_string(i + 1),
                            std::to_string(ColumnWidths[i]));
  } catch (const std::exception& e) {
    ShowStoredError(e, "SaveListViewColumnWidths");
  }
}

void dlgProjectManager::LoadListViewChkbox(bool& box, std::string_view name) {
  try {
    const std::string stored = registry_.GetSetting(setup_.AppTitle, "PMListViewCheckbox", name, box ? "1" : "0");
    SetDisplayBox(box, VB::CInt(stored) != 0);
  } catch (const std::exception& e) {
    ShowStoredError(e, "LoadListViewChkbox");
  }
}

void dlgProjectManager::SaveListViewChkbox(bool box, std::string_view name) {
  try {
    registry_.SaveSetting(setup_.AppTitle, "PMListViewCheckbox", name, box ? "1" : "0");
  } catch (const std::exception& e) {
    ShowStoredError(e, "SaveListViewChkbox");
  }
}
