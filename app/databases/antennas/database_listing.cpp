/*
 * Walks a database folder on disk into parallel lists and turns those lists into tree nodes and
 * list rows. loadExternalDB runs first: it lets LogPaths collect folders and files, then reads the
 * type of each ".txt" entry. loadExternalDBtoTV works from that listing without walking the disk
 * again, so both calls need the same database and kind. The folder index stored with each file
 * ties the lists together, and node positions in the tree serve as parent links. Failures inside
 * the two loaders are reported to the user and not passed on to the caller.
 */
#include "database_listing.h"

#include "antenna_db_file.h"
#include "antenna_readers.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kListingModule = "modDataToColeection";

// The database folder, made (one level, for the user alone) when it is the user's and missing.
std::string ListedFolder(const AntennaDatabaseFolders& folders, std::int32_t kind, bool isUserDatabase) {
  // An empty folder name means there is no database to list. It becomes error 5 here, before it
  // could be taken for a relative path.
  const std::string folder = AntennaDatabases::DatabaseFolder(folders, kind, isUserDatabase);
  if (folder.empty()) throw VB::Error(5);
  std::error_code ec;
  const fs::path path = platform::ToPath(folder);
  // Only the user database is created on demand. A missing program database passes through, and
  // LogPaths then returns without touching the lists.
  if (isUserDatabase && !fs::is_directory(path, ec)) {
    // One level only: the folder that holds it must be there.
    const fs::path made = path.has_filename() ? path : path.parent_path();
    if (!fs::is_directory(made.parent_path(), ec) || !platform::MakePrivateFolders(made, ec)) throw VB::Error(76);
  }
  return folder;
}

// The text after the last dot, with its case kept: "a.b.txt" gives "txt", and a name without a dot
// gives an empty text.
std::string Extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

// A linear search in which an empty key matches nothing. The root's key is empty, so it can't be
// found this way.
int GroupTree::IndexOf(std::string_view key) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (!key.empty() && nodes[i].key == key) return static_cast<int>(i);
  return -1;
}

// Direct children only, in the order they were added. A node that names itself as parent is left
// out, so a walk down the tree can't loop on it.
std::vector<int> GroupTree::Children(int node) const {
  std::vector<int> out;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].parent == node && static_cast<int>(i) != node) out.push_back(static_cast<int>(i));
  return out;
}

namespace modPathLogger {

// Either kind of slash at the end counts as a separator. An empty path becomes "/".
std::string AddTrailingSeparator(std::string_view path) {
  std::string out(path);
  if (out.empty() || (out.back() != '/' && out.back() != '\\')) out += '/';
  return out;
}

void LogPaths(std::string_view rootFolder, std::vector<std::string>& fileNames, std::vector<std::int32_t>& folderIndexes,
              std::vector<std::string>& folders, std::string_view extension) {
  std::error_code ec;
  if (!fs::is_directory(platform::ToPath(rootFolder), ec)) return;
  // The lists are replaced only once the root is known to exist. The single empty file name and
  // index 0 are placeholders that the first match overwrites, so with no match they remain.
  folders.assign(1, AddTrailingSeparator(rootFolder));
  fileNames.assign(1, std::string());
  folderIndexes.assign(1, 0);
  std::size_t count = 0;
  // The list being walked is also the queue: sub-folders go on its end and are reached later. A
  // root holding A and B, with A1 inside A, gives root, A, B, A1. The loop goes by index because
  // push_back can move the elements.
  for (std::size_t j = 0; j < folders.size(); ++j) {
    const fs::path here = platform::ToPath(folders[j]);
    for (const auto& sub : platform::Subfolders(here)) folders.push_back(folders[j] + sub + "/");
    for (const auto& name : platform::FolderFiles(here)) {
      if (extension != "*" && Extension(name) != extension) continue;
      // Sizing to count + 1 has no effect for the first file, which takes the placeholder's place,
      // and adds one element for each later file.
      fileNames.resize(count + 1);
      folderIndexes.resize(count + 1);
      fileNames[count] = name;
      folderIndexes[count] = static_cast<std::int32_t>(j);
      ++count;
    }
  }
}

}  // namespace modPathLogger

namespace modDataToColeection {

bool loadExternalDB(Prompter& prompter, const AntennaDatabaseFolders& folders, DatabaseListing& listing, bool isUserDatabase,
                    std::int32_t kind, std::string_view extension) {
  try {
    const std::string folder = ListedFolder(folders, kind, isUserDatabase);
    modPathLogger::LogPaths(folder, listing.fileNames, listing.folderIndexes, listing.folders, extension);
    // One type per file name, at the same index. Files passed over below keep an empty type, so
    // the lists stay parallel.
    listing.entryTypes.assign(listing.fileNames.size(), std::string());
    for (std::size_t i = 0; i < listing.fileNames.size(); ++i) {
      const std::string name = FileFunctions::CleanString(listing.fileNames[i], false);
      if (name.size() < 4 || VB::LCase(VB::Right(name, 4)) != ".txt") continue;
      const std::size_t at = static_cast<std::size_t>(listing.folderIndexes.at(i));
      std::string marker;
      readAntennaDBTypeDef(prompter, listing.folders.at(at) + listing.fileNames[i], marker, listing.entryTypes[i]);
    }
    return true;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "loadExternalDB", CodeUnit::Module, kListingModule);
    return false;
  }
}

// Since LogPaths lists parents before children, each folder normally adds just one new node, for
// its last piece. The tree must arrive empty, because the walk below takes node 0 as the root.
void loadExternalDBtoTV(Prompter& prompter, const AntennaDatabaseFolders& folders, GroupTree& tree,
                        const DatabaseListing& listing, bool isUserDatabase, std::int32_t kind, bool groupsOnly) {
  Trapped(prompter, "loadExternalDBtoTV", kListingModule, [&] {
    const std::string folder = ListedFolder(folders, kind, isUserDatabase);
    if (listing.folders.empty() || listing.folders[0].empty()) return;
    tree.nodes.push_back(GroupNode{std::string(AntennaDatabases::RootWord(kind)) + " Groups", {}, folder, -1});
    const std::string base = modPathLogger::AddTrailingSeparator(folder);
    for (std::size_t c = 0; c < listing.folders.size(); ++c) {
      const std::string& path = listing.folders[c];
      // Folders outside this database are skipped, which matters when the listing was filled from
      // another one.
      if (path.compare(0, base.size(), base) != 0) continue;
      // With the base "/db/", the folder "/db/A/B/" leaves "A/B/", split into "A", "B" and an
      // empty piece that ends the walk below. The database folder itself leaves fewer than two
      // pieces and gets no group node.
      const auto pieces = AntennaDBFile::SplitAt(std::string_view(path).substr(base.size()), '/');
      if (pieces.size() < 2) continue;
      fs::path tag = platform::ToPath(folder);
      std::string key;
      int parent = 0;
      for (const auto& piece : pieces) {
        if (FileFunctions::CleanString(piece, false).empty()) break;
        tag /= platform::ToPath(piece);
        // Keys grow from the root, giving "\A" and then "\A\B", so groups of the same name under
        // different parents stay distinct.
        key += "\\" + piece;
        int node = tree.IndexOf(key);
        if (node < 0) {
          tree.nodes.push_back(GroupNode{piece, key, platform::FromPath(tag), parent});
          node = static_cast<int>(tree.nodes.size()) - 1;
          if (!groupsOnly) {
            std::vector<std::string> names;
            // The entries are those of folder c, which is right because a new node here stands for
            // folder c itself, its parents having been added earlier. Entries are added only with
            // a new node, so a group passed through again doesn't repeat them.
            getListofAntennas(static_cast<std::int32_t>(c), listing, names);
            for (const auto& name : names)
              if (!name.empty())
                tree.nodes.push_back(GroupNode{CommonFunctions::RemoveExtension(name), key + "\\" + name,
                                               platform::FromPath(tag / platform::ToPath(name)), node});
          }
        }
        parent = node;
      }
    }
  });
}

// The second bound keeps the loop within the shorter list if the two differ in length. For a
// listing without entries, folder 0 yields one empty name, which callers have to skip.
void getListofAntennas(std::int32_t folderIndex, const DatabaseListing& listing, std::vector<std::string>& names) {
  names.clear();
  for (std::size_t i = 0; i < listing.fileNames.size() && i < listing.folderIndexes.size(); ++i)
    if (listing.folderIndexes[i] == folderIndex) names.push_back(listing.fileNames[i]);
}

// The columns are replaced but the rows are appended, so a list that already has rows keeps them.
// A name without a diameter gets an empty cell.
void loadGuyNamestoLV(ListRows& list, const std::vector<std::string>& guyNames, const std::vector<std::string>& diameters) {
  list.columns = {"Name", "Diameter"};
  for (std::size_t i = 1; i < guyNames.size(); ++i)
    list.items.push_back({guyNames[i], i < diameters.size() ? diameters[i] : std::string()});
}

void loadTxLineNamestoLV(ListRows& list, const std::vector<std::string>& lineNames,
                         const std::vector<std::string>& lineTypes, const std::vector<double>& lineSizes) {
  list.columns = {"Name", "Type", "Size"};
  for (std::size_t i = 1; i < lineNames.size(); ++i)
    list.items.push_back({lineNames[i], i < lineTypes.size() ? lineTypes[i] : std::string(),
                          i < lineSizes.size() ? VB::CStr(lineSizes[i]) : std::string()});
}

}  // namespace modDataToColeection
