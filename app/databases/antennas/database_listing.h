// One database as lists (every folder, every entry file, each entry's type), its groups as a tree
// of plain nodes, and the guy and transmission-line catalogues as list rows.
#pragma once

#include "antenna_folders.h"
#include "prompter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Indexed from 0. The full path of entry i is folders[folderIndexes[i]] + fileNames[i]; with no
// entry at all, fileNames and entryTypes are one empty text and folderIndexes one 0.
struct DatabaseListing {
  std::vector<std::string> folders;  // the database folder first, parents before children, each ending with "/"
  std::vector<std::string> fileNames;
  std::vector<std::int32_t> folderIndexes;
  std::vector<std::string> entryTypes;
};

// A node of a group tree: the root (no key, parent -1), a group (key "\" + group path, tag its
// folder) or an entry (key its group's key + "\" + file name, tag the entry file).
struct GroupNode {
  std::string text;
  std::string key;
  std::string tag;
  int parent = -1;
};

struct GroupTree {
  std::vector<GroupNode> nodes;
  // The node's index, or -1.
  int IndexOf(std::string_view key) const;
  std::vector<int> Children(int node) const;
};

// Columns and rows of a list: each row its text and sub-items.
struct ListRows {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> items;
};

namespace modPathLogger {

std::string AddTrailingSeparator(std::string_view path);

// Breadth first from the root: folders, and the names and folder indexes of the files whose
// extension is extension exactly ("*" for every file), each folder's sub-folders and files in name
// order. A missing root leaves the lists as they are.
void LogPaths(std::string_view rootFolder, std::vector<std::string>& fileNames, std::vector<std::int32_t>& folderIndexes,
              std::vector<std::string>& folders, std::string_view extension);

}  // namespace modPathLogger

namespace modDataToColeection {

// The user database (made, one level, when missing) or the program database of the kind, listed.
// A missing program database leaves the listing as it was. False after a failure, which is shown.
bool loadExternalDB(Prompter& prompter, const AntennaDatabaseFolders& folders, DatabaseListing& listing, bool isUserDatabase,
                    std::int32_t kind, std::string_view extension);

// The root node, a node per group under its parent and, unless groupsOnly, a node per entry under
// its group; files lying in the database folder itself get no node.
void loadExternalDBtoTV(Prompter& prompter, const AntennaDatabaseFolders& folders, GroupTree& tree,
                        const DatabaseListing& listing, bool isUserDatabase, std::int32_t kind, bool groupsOnly);

// The file names of the folder, in listing order.
void getListofAntennas(std::int32_t folderIndex, const DatabaseListing& listing, std::vector<std::string>& names);

// The catalogues from element 1 on, as the database readers give them (element 0 is not shown).
void loadGuyNamestoLV(ListRows& list, const std::vector<std::string>& guyNames, const std::vector<std::string>& diameters);
void loadTxLineNamestoLV(ListRows& list, const std::vector<std::string>& lineNames,
                         const std::vector<std::string>& lineTypes, const std::vector<double>& lineSizes);

}  // namespace modDataToColeection
