// The project manager's workspace tree kept between runs in "WorkSPLst.trv" of the edition folder,
// with dated copies of the previous file in "BackWrkSpc". The file is one bag of named, typed
// values; a value equal to its default is not stored. Our encoding is text, one entry a line:
//
//   TreeBag 1
//   NumNodes:i=2
//   Parent1:s=0
//   Key1:s=n1
//   ...
//
// after the first line, "name:type=value" with the type "s" (text), "i" (16-bit integer) or "b"
// (boolean, 1 for true); in a text "\" is written "\\", a line feed "\n" and a carriage return
// "\r". Lines end in a line feed. An empty tree is a file of 0 bytes.
#pragma once

#include "prompter.h"
#include "table_tree.h"

#include <ctime>
#include <string>
#include <string_view>

namespace modSaveTreePropBag {

inline constexpr std::string_view kTreeFileName = "WorkSPLst.trv";
inline constexpr std::string_view kGroupTag = "$GROUP$";

// The first top-level node as the tree shows it; null in an empty tree.
TreeNode* GetFirstRootNode(const TableTree& tree);

// Fills the tree from the file. A file of 0 bytes leaves the tree as it is. A workspace below the
// top level whose folder is missing gets the "imDisconnected" images. A file that is no readable
// bag, a parent that names no node added before, or a key met twice shows the standard message
// naming LoadTree; the nodes added so far stay.
void LoadTree(Prompter& prompter, TableTree& tree, const std::string& path);

// Writes the whole tree into the file, first copying the previous file to the backup folder when
// makeBackup is set. The nodes get the keys "n1", "n2", ... by Index first. The new file is written
// beside the old one, forced to disk and put in its place only then; a file that cannot be written
// is told ("The workspace tree was NOT saved", the file and the cause) and the old file stays as it
// was. Any other failure shows the standard message naming SaveTree.
void SaveTree(Prompter& prompter, TableTree& tree, const std::string& path, bool makeBackup,
              std::string_view CurWorkSpace);

// The backup folder of a tree file: "BackWrkSpc" beside it.
std::string BackupFolder(const std::string& path);
// The name of the backup made at that local time: "05_03_2024 0912.bag".
std::string BackupName(const std::tm& local);

// Copies the file into the backup folder (made when missing, for the user alone) under the name of the local time
// now, replacing a backup of the same minute, and deletes the backups dated 8 or more days before
// today. A name whose part before the first blank is no "dd_mm_yyyy" date is left alone. A folder
// that cannot be made or a copy that fails shows the standard message naming BackUpTreeView.
void BackUpTreeView(Prompter& prompter, const std::string& path);
void BackUpTreeView(Prompter& prompter, const std::string& path, const std::tm& now);

}  // namespace modSaveTreePropBag
