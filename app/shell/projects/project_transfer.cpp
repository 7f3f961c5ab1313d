#include "project_transfer.h"

#include "file_system.h"
#include "file_test.h"
#include "project_archive.h"
#include "project_names.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_paths.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ProjectTransfer {

namespace {

// A folder of the user's own for one unpacked archive, removed with its contents at the end.
class StagingFolder {
public:
  StagingFolder() {
    std::string pattern = (mWorkspace::UserTempFolder() / "import-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw VB::Error(75);
    path_ = pattern;
  }
  ~StagingFolder() { platform::RemoveFolderTree(path_); }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

bool isArchive(std::string_view path) { return VB::UCase(mWorkspace::GetFileExtension(path)) == ".ZIP"; }

// The one project file of the kind directly in the unpacked folder; a message and nothing when
// there is none or more than one.
std::optional<fs::path> archivedPrjFile(Prompter& prompter, const fs::path& folder, std::string_view AppTitle,
                                        std::string_view PrjFileExt) {
  std::vector<std::string> found;
  for (const auto& name : platform::FolderFiles(folder))
    if (VB::StrComp(mWorkspace::GetFileExtension(name), PrjFileExt, VB::Compare::Text) == 0) found.push_back(name);
  if (found.size() == 1) return folder / platform::ToPath(found.front());
  prompter.tell(found.empty() ? "The archive holds no " + std::string(AppTitle) + " project."
                              : "The archive holds more than one project; import them one by one.",
                {}, PromptIcon::Exclamation);
  return std::nullopt;
}

std::optional<ImportedPrj> importFile(Prompter& prompter, const fs::path& prjFile, std::string_view workspaceFolder,
                                      const ReadImportMetaData& readMetaData) {
  const std::string path = platform::FromPath(prjFile);

  if (!readMetaData(path)) return std::nullopt;
  if (!mWorkspace::ImportPrjFile(prompter, path, workspaceFolder)) return std::nullopt;
  struct stat st {};
  ImportedPrj imported{MRegistry::FileNameToPrjName(mWorkspace::GetFileNamePart(path)),
                       ::stat(prjFile.c_str(), &st) == 0 ? st.st_mtime : 0};
  return imported;
}

}  // namespace

std::optional<std::int32_t> PrjKindOfKindText(std::string_view kindText) {
  if (kindText == "TORVALEER") return 0;
  if (kindText == "BREVANTHOLE 3") return 1;
  if (kindText == "QUARVENTILOS") return 2;
  return std::nullopt;
}

bool IsGroupTag(std::string_view tag) { return tag.find(kGroupMark) != std::string_view::npos; }

void ExportPrj(Prompter& prompter, std::string_view viewingFolder, const ListedPrj& row) {
  const auto kind = PrjKindOfKindText(row.KindText);
  if (!kind || *kind > 1) return;
  mWorkspace::ExportPrjFiles(prompter, viewingFolder, MRegistry::PrjFileName(prompter, row.Name, *kind), {}, *kind);
}

std::string ImportFilter(std::string_view AppTitle, std::string_view PrjFileExt) {
  const std::string ext(PrjFileExt);
  return std::string(AppTitle) + " FILES (*" + ext + ")|*" + ext + "|ZIP archives (*.zip)|*.zip";
}

std::optional<ImportedPrj> ImportPrj(Prompter& prompter, std::string_view AppTitle, std::string_view PrjFileExt,
                                     std::string_view workspaceFolder, const ReadImportMetaData& readMetaData) {
  const auto chosen = prompter.openFile("Import Project", ImportFilter(AppTitle, PrjFileExt));
  if (!chosen || VB::Trim(*chosen).empty()) return std::nullopt;
  const std::string path = VB::Trim(*chosen);
  if (!isArchive(path)) return importFile(prompter, platform::ToPath(path), workspaceFolder, readMetaData);
  try {
    const StagingFolder staging;
    if (const std::string why = ExtractZipArchive(platform::ToPath(path), staging.path()); !why.empty()) {
      prompter.tell(why, {}, PromptIcon::Exclamation);
      return std::nullopt;
    }
    const auto prjFile = archivedPrjFile(prompter, staging.path(), AppTitle, PrjFileExt);
    if (!prjFile) return std::nullopt;
    return importFile(prompter, *prjFile, workspaceFolder, readMetaData);
  } catch (const VB::Error& e) {
    prompter.tell(e.description());
    return std::nullopt;
  }
}

std::optional<std::string> ProjectDragText(const std::optional<ListedPrj>& selected) {
  if (!selected) return std::nullopt;
  return std::string(kListViewMark) + selected->Name;
}

std::optional<std::string> NodeDragText(const TableTree& tree) {
  const TreeNode* node = tree.SelectedItem();
  if (!node) return std::nullopt;
  return node->Tag;
}

std::int32_t DragScrollDirection(std::int32_t y, std::int32_t treeHeight) {
  if (y > 0 && y < kDragScrollBand) return -1;
  if (y > treeHeight - kDragScrollBand && y < treeHeight) return 1;
  return 0;
}

TreeDrop DropOnTree(Prompter& prompter, TableTree& tree, const std::optional<std::string>& dragText,
                    TreeNode* target, const std::optional<ListedPrj>& selectedRow, std::string_view viewingFolder,
                    std::string_view CurWorkSpace) {
  TreeDrop drop;
  if (!dragText) return drop;
  if (dragText->find(kListViewMark) != std::string::npos) {
    if (!selectedRow || !target) return drop;
    drop.kind = TreeDrop::Kind::ProjectNotCopied;
    const auto kind = PrjKindOfKindText(selectedRow->KindText);
    if (IsGroupTag(target->Tag) || !kind) return drop;
    const std::string name = VB::Replace(*dragText, kListViewMark, "");
    const auto result = mWorkspace::ExportPrjFilesTo(prompter, viewingFolder,
                                                     MRegistry::PrjFileName(prompter, name, *kind), target->Tag);
    if (result != mWorkspace::ExportResult::Copied) return drop;
    prompter.tell("The project " + name + " was copied successfully.", {}, PromptIcon::Information);
    drop.kind = TreeDrop::Kind::ProjectCopied;
    return drop;
  }
  TreeNode* dragged = tree.SelectedItem();
  if (!dragged) return drop;
  drop.kind = TreeDrop::Kind::NodeDropped;
  drop.node = dragged;
  if (target) tree.SetParent(*dragged, target);
  if (IsGroupTag(dragged->Tag)) dragged->Image = dragged->Parent() ? "imGroup" : "imMainGroup";
  drop.isCurrentWorkspace = VB::StrComp(dragged->Tag, CurWorkSpace, VB::Compare::Text) == 0;
  return drop;
}

}  // namespace ProjectTransfer
