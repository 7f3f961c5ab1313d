/*
 * Converts the workspace tree to and from a text bag and keeps dated copies of its file. SaveTree
 * renumbers the keys, has BackUpTreeView copy the file still on disk, flattens the tree with walk
 * into a TreeBag and replaces the file with the bag's bytes. LoadTree goes the other way: it reads
 * the whole file, parses it and adds the nodes in stored order, which works because walk puts a
 * parent before its children. The two must agree on the numbered value names, as BackupName and
 * BackupDay must on the date form. Failures end as messages to the user in the function that met
 * them.
 */
#include "workspace_tree_file.h"

#include "autosave_files.h"
#include "error_report.h"
#include "file_replacement.h"
#include "file_system.h"
#include "file_test.h"
#include "path_helpers.h"
#include "whole_file.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace modSaveTreePropBag {
namespace {

constexpr std::string_view kSignature = "TreeBag 1";
constexpr std::string_view kModule = "modSaveTreePropBag";

[[noreturn]] void unreadable() { throw VB::Error(5, "The workspace tree file is damaged"); }

// The named values of the file. Each keeps the type it was written with; reading it as another
// type, like any damage of the text, makes the bag unreadable.
class TreeBag {
public:
  // An empty text leaves no entry, and readText gives an empty text for a missing name, so the
  // value still survives the round trip. The integer and boolean pairs work the same way with 0
  // and false.
  void writeText(const std::string& name, std::string_view value) {
    if (!value.empty()) put(name, 's', escape(value));
  }
  void writeInt(const std::string& name, std::int16_t value) {
    if (value != 0) put(name, 'i', std::to_string(value));
  }
  void writeBool(const std::string& name, bool value) {
    if (value) put(name, 'b', "1");
  }

  std::string readText(const std::string& name) const {
    const auto* v = find(name, 's');
    return v ? unescape(*v) : std::string();
  }
  std::int16_t readInt(const std::string& name) const {
    const auto* v = find(name, 'i');
    if (!v) return 0;
    std::int16_t n = 0;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    // The number must fill the whole text and fit 16 bits: "12x" leaves a rest and "40000" is out
    // of range, so both make the bag unreadable.
    if (ec != std::errc() || end != v->data() + v->size()) unreadable();
    return n;
  }
  bool readBool(const std::string& name) const {
    const auto* v = find(name, 'b');
    if (!v) return false;
    // writeBool stores only "1", but a stored "0" is accepted as false.
    if (*v != "0" && *v != "1") unreadable();
    return *v == "1";
  }

  std::string bytes() const {
    std::string out = std::string(kSignature) + "\n";
    out += lines_;
    return out;
  }

  static TreeBag parse(const std::string& bytes) {
    TreeBag bag;
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kSignature) unreadable();
    while (std::getline(in, line)) {
      // The first colon ends the name, so a value may hold colons itself. In "Key1:s=n1" the colon
      // is at 4, the type at 5, the equals sign at 6 and the value starts at 7. The shortest line,
      // such as "a:s=", has an empty value.
      const auto colon = line.find(':');
      if (colon == 0 || colon == std::string::npos || line.size() < colon + 3 || line[colon + 2] != '=')
        unreadable();
      const char type = line[colon + 1];
      if (type != 's' && type != 'i' && type != 'b') unreadable();
      // A name met twice is refused rather than letting one value win.
      if (!bag.values_.emplace(line.substr(0, colon), Value{type, line.substr(colon + 3)}).second) unreadable();
    }
    // getline also accepts a last line without its line feed, so this check is what catches a file
    // cut off in the middle of a line.
    if (!bytes.empty() && bytes.back() != '\n') unreadable();
    return bag;
  }

private:
  struct Value {
    char type;
    std::string text;
  };

  // Each name may be put only once per bag: a second put would replace the value in values_ but
  // add another line to lines_, and parse refuses such a text.
  void put(const std::string& name, char type, const std::string& text) {
    values_[name] = Value{type, text};
    lines_ += name + ":" + type + "=" + text + "\n";
  }
  // Null means the name is absent, which the readers turn into the default; a name present with
  // another type is damage.
  const std::string* find(const std::string& name, char type) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    if (it->second.type != type) unreadable();
    return &it->second.text;
  }

  // Each entry must stay on one line, so line ends are encoded. The backslash is doubled to keep
  // the two apart: the path C:\new is stored as C:\\new, as otherwise unescape would read its \n
  // as a line feed.
  static std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
      if (c == '\\') out += "\\\\";
      else if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else out += c;
    }
    return out;
  }
  static std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\') {
        out += text[i];
        continue;
      }
      // A backslash as the last character has nothing to escape, which escape never produces.
      if (++i == text.size()) unreadable();
      switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: unreadable();
      }
    }
    return out;
  }

  std::map<std::string, Value> values_;
  // Grows only in put; parse fills values_ alone, so bytes() serves bags that were written, not
  // parsed ones.
  std::string lines_;  // in the order written
};

// The pre-order walk of the tree: a node, its children's subtrees, then its next sibling.
void walk(TreeNode* node, std::vector<TreeNode*>& out) {
  // Siblings are taken by the loop and only children by recursion, so the call depth follows the
  // levels of the tree, not its number of nodes.
  for (; node; node = node->Next()) {
    out.push_back(node);
    walk(node->Child(), out);
  }
}

std::string Numbered(std::string_view name, std::size_t i) { return std::string(name) + std::to_string(i); }

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) platform::ThrowUnopened(path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Inserting a file of 0 bytes sets the fail bit of the string stream, not of the file, so only
  // the file is asked and an empty file gives an empty string.
  if (in.bad()) throw VB::Error(57);
  return bytes.str();
}

std::tm LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Days since 1 January 1970 of a civil date.
long long DayNumber(int y, int m, int d) {
  // The date must be a valid one; BackupDay checks that before it calls. Day numbers let two dates
  // be subtracted across month and year ends.
  return std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(static_cast<unsigned>(m)) /
                               std::chrono::day(static_cast<unsigned>(d)))
      .time_since_epoch()
      .count();
}

// The date "dd_mm_yyyy" that a backup's name starts with, as a day number; nothing for another name.
std::optional<long long> BackupDay(std::string_view name) {
  // "05_03_2024 0912.bag" gives "05_03_2024". Without a blank the whole name is taken, so
  // "05_03_2024.bag" fails the length test and is no backup.
  const std::string_view date = name.substr(0, name.find(' '));
  if (date.size() != 10 || date[2] != '_' || date[5] != '_') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t len) -> std::optional<int> {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) {
      if (date[i] < '0' || date[i] > '9') return std::nullopt;
      v = v * 10 + (date[i] - '0');
    }
    return v;
  };
  const auto d = number(0, 2), m = number(3, 2), y = number(6, 4);
  if (!d || !m || !y) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                        std::chrono::day(static_cast<unsigned>(*d))};
  // Digits alone are not enough: "31_02_2024" passes the tests above but names no day.
  if (!ymd.ok()) return std::nullopt;
  return DayNumber(*y, *m, *d);
}

}  // namespace

TreeNode* GetFirstRootNode(const TableTree& tree) {
  return tree.Roots().empty() ? nullptr : tree.Roots().front();
}

void LoadTree(Prompter& prompter, TableTree& tree, const std::string& path) {
  try {
    const std::string bytes = ReadWholeFile(platform::ToPath(path));
    // Leaves before Clear, and parse also runs before it, so an empty or damaged text does not
    // cost the tree its present nodes.
    if (bytes.empty()) return;
    const TreeBag bag = TreeBag::parse(bytes);
    tree.Clear();
    const std::int16_t count = bag.readInt("NumNodes");
    for (std::int16_t i = 1; i <= count; ++i) {
      const std::size_t n = static_cast<std::size_t>(i);
      const std::string parent = bag.readText(Numbered("Parent", n));
      const std::string key = bag.readText(Numbered("Key", n));
      const std::string text = bag.readText(Numbered("Txt", n));
      const std::string tag = bag.readText(Numbered("Tag", n));
      const std::string icon = bag.readText(Numbered("Icon", n));
      const std::string iconSel = bag.readText(Numbered("IconSel", n));
      const bool sorted = bag.readBool(Numbered("Sort", n));
      const bool checked = bag.readBool(Numbered("Check", n));
      const bool expanded = bag.readBool(Numbered("Expand", n));
      const std::int16_t isDefault = bag.readInt(Numbered("Default", n));
      TreeNode* node = nullptr;
      // "0" marks a top-level node; it cannot clash with a key from SaveTree, as those begin with
      // "n".
      if (parent == "0") {
        node = &tree.Add(key, text, icon);
      } else {
        TreeNode* above = tree.Find(parent);
        if (!above) throw VB::Error(35601, "Element not found");
        node = &tree.Add(above, tvwChild, key, text, icon);
      }
      // Set before the folder test, which overrides both images when a workspace's folder is
      // missing.
      node->SelectedImage = iconSel;
      node->Tag = tag;
      if (parent != "0" && tag.find(kGroupTag) == std::string::npos && !AutoSave::FolderExists(tag))
        node->Image = node->SelectedImage = "imDisconnected";
      node->Sorted = sorted;
      node->Checked = checked;
      node->Expanded = expanded;
      if (isDefault != 0) {
        tree.SetSelectedItem(node);
        // The ancestors were added earlier with their stored state, so opening them here wins over
        // a stored collapsed state and brings the selected node into view.
        for (TreeNode* up = node->Parent(); up; up = up->Parent()) up->Expanded = true;
      }
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "LoadTree", CodeUnit::Module, kModule);
  }
}

void SaveTree(Prompter& prompter, TableTree& tree, const std::string& path, bool makeBackup,
              std::string_view CurWorkSpace) {
  try {
    // Keys are unique within a tree, so the old ones are cleared in a pass of their own. If node 1
    // held "n2" and node 2 held "n1", renaming node 1 directly would meet the key still held by
    // node 2.
    for (std::int32_t i = 1; i <= tree.Count(); ++i) tree.Item(i).SetKey("");
    for (std::int32_t i = 1; i <= tree.Count(); ++i) tree.Item(i).SetKey("n" + std::to_string(i));
    // Must come before the replacement below, since it copies the file as it stands on disk. A
    // failed backup is told there and does not stop the save.
    if (makeBackup) BackUpTreeView(prompter, path);

    // Stays empty for an empty tree, which gives the file of 0 bytes.
    std::string bytes;
    if (tree.Count() > 0) {
      // NumNodes is a 16-bit value, so a larger tree ends in the overflow error before the tree
      // file is touched.
      if (tree.Count() > 32767) throw VB::Error(6);
      TreeBag bag;
      bag.writeInt("NumNodes", static_cast<std::int16_t>(tree.Count()));
      std::vector<TreeNode*> order;
      walk(GetFirstRootNode(tree), order);
      for (std::size_t i = 1; i <= order.size(); ++i) {
        // A reference into the tree itself, so resetting the images below changes the caller's
        // nodes as well as the file.
        TreeNode& node = *order[i - 1];
        // The disconnected look is never stored: the workspace is kept as a closed one.
        if (node.Image == "imDisconnected" || node.SelectedImage == "imDisconnected")
          node.Image = node.SelectedImage = "imCloseWrkSpc";
        // File position and key number can differ: if the first root's child has index 3 and the
        // second root index 2, the child is entry 2 with Key2 "n3" and Parent2 "n1".
        bag.writeText(Numbered("Parent", i), node.Parent() ? node.Parent()->Key() : std::string("0"));
        bag.writeText(Numbered("Key", i), node.Key());
        bag.writeText(Numbered("Txt", i), node.Text);
        bag.writeText(Numbered("Tag", i), node.Tag);
        bag.writeText(Numbered("Icon", i), node.Image);
        bag.writeText(Numbered("IconSel", i), node.SelectedImage);
        bag.writeBool(Numbered("Sort", i), node.Sorted);
        bag.writeBool(Numbered("Check", i), node.Checked);
        bag.writeBool(Numbered("Expand", i), node.Expanded);
        // Marks the node LoadTree will select; if several tags match, the last one in file order
        // ends up selected.
        bag.writeInt(Numbered("Default", i), node.Tag == CurWorkSpace ? 1 : 0);
      }
      bytes = bag.bytes();
    }

    // Written beside the old file, forced to disk and renamed over it: a failure leaves the old file.
    const fs::path target = platform::ToPath(path);
    try {
      platform::ReplaceFileBytesOrThrow(target, bytes);
    } catch (const platform::ReplaceError& e) {
      const VB::Error notSaved = platform::NotSavedError("The workspace tree file", target, e);
      prompter.tell("The workspace tree was NOT saved. " + notSaved.description() +
                        ".\r\n\r\nThe file on disk is as it was: the changes made in the project manager since it "
                        "opened will not be there at its next opening.",
                    {}, PromptIcon::Critical);
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "SaveTree", CodeUnit::Module, kModule);
  }
}

std::string BackupFolder(const std::string& path) {
  return platform::FromPath(platform::ToPath(path).parent_path() / "BackWrkSpc") + "/";
}

std::string BackupName(const std::tm& local) {
  // tm_mon counts from 0 and tm_year from 1900, so month 2 and year 124 give "03" and "2024". The
  // date and the blank after it must keep the form BackupDay reads, or old backups would no longer
  // be found and deleted.
  char name[64];
  std::snprintf(name, sizeof name, "%02d_%02d_%04d %02d%02d.bag", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min);
  return name;
}

void BackUpTreeView(Prompter& prompter, const std::string& path) { BackUpTreeView(prompter, path, LocalNow()); }

void BackUpTreeView(Prompter& prompter, const std::string& path, const std::tm& now) {
  try {
    const fs::path folder = platform::ToPath(BackupFolder(path));
    std::error_code ec;
    platform::MakePrivateFolders(folder, ec);
    // The folder's presence decides, not ec.
    if (!fs::is_directory(folder)) throw VB::Error(75);
    const long long today = DayNumber(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    for (const std::string& name : platform::FolderFiles(folder)) {
      const auto day = BackupDay(name);
      // On 5 March 2024 a backup of 27 February is 7 days old and stays, while one of 26 February
      // is 8 days old and goes. A file that cannot be deleted is passed over, as ec is not looked
      // at.
      if (day && today - *day > 7) fs::remove(folder / platform::ToPath(name), ec);
    }
    const fs::path source = platform::ToPath(path);
    // Before the first save there is no file to copy; that is no error.
    if (General::FileExists(path)) {
      // The copy is put in place whole, as the tree file is, and a failure says why.
      const fs::path backup = folder / BackupName(now);
      try {
        platform::ReplaceFileBytesOrThrow(backup, ReadWholeFile(source));
      } catch (const platform::ReplaceError& e) {
        // Rethrown so that the handler below shows the file and the cause; a failure to read the
        // source reaches that handler directly.
        throw platform::NotSavedError("The backup of the workspace tree", backup, e);
      }
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "BackUpTreeView", CodeUnit::Module, kModule);
  }
}

}  // namespace modSaveTreePropBag
