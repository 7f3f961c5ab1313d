// A workspace of many project files whose names make the manager's listing awkward: names that
// differ only in letter case (the extension's too), letters beyond ASCII (UTF-8 on disk), escape
// codes in either case, equal sort keys across the two kinds, signs that sort differently once
// upper-cased, names that lead back to another file and a file that cannot be read. Each file says
// by hand which project, if any, the listing shows for it.
#pragma once

#include "file_test.h"
#include "project_manager_fixture.h"
#include "vb_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace manager_test {

struct ListingFile {
  std::string file;    // the file name, the program's text
  std::string listed;  // the project the listing shows for it; empty: left out
  int pass = 0;        // 0 a guyed-mast file (".KRX"), 1 an inspection file (".BRV")
  bool readable = true;
};

namespace listing_detail {

struct Pattern {
  const char* file;    // "#" stands for the family's number
  const char* listed;  // nullptr: left out
  int pass = 0;
  bool readable = true;
};

inline std::string Numbered(std::string_view pattern, int n) {
  std::string out;
  for (char c : pattern) out += c == '#' ? std::to_string(n) : std::string(1, c);
  return out;
}

// Families of names, the program's text (Windows-1252); each family is made whole or not at all.
inline const std::vector<std::vector<Pattern>>& Families() {
  static const std::vector<std::vector<Pattern>> kFamilies = {
      // Names alike but for letter case: both are exact names, their keys equal, "TOWER" first on disk.
      {{"Tower#.KRX", "Tower#"}, {"TOWER#.KRX", "TOWER#"}},
      // A lower-case extension alone: its project's file is itself, found ignoring case.
      {{"pole#.krx", "pole#"}},
      // Beside its exact twin the lower-case extension leads to the twin and is left out.
      {{"Guy#.KRX", "Guy#"}, {"Guy#.krx", nullptr}},
      // Neither is its project's exact file: the first on disk ("SITE", upper case before lower) wins.
      {{"SITE#.krx", "SITE#"}, {"site#.krx", nullptr}},
      // Letters beyond ASCII that differ only in case ("\xC4" and "\xE4"): both listed, keys equal.
      {{"\xC4rger#.KRX", "\xC4rger#"}, {"\xE4rger#.KRX", "\xE4rger#"}},
      // Escape codes read in either case; the project's own spelling wins over the other.
      {{"y~QM#.KRX", "y?#"}, {"y~qm#.KRX", nullptr}, {"x~qm#.KRX", "x?#"}},
      // Keys that upper-casing orders: "_" after "Z"; "\x9C" as "\x8C", "\xFF" as "\x9F" (before
      // "\xC0"), "\xDF" kept.
      {{"a_#.KRX", "a_#"},
       {"az#.KRX", "az#"},
       {"\x9C" "uvre#.KRX", "\x9C" "uvre#"},
       {"\xFF" "tre#.KRX", "\xFF" "tre#"},
       {"\xDF" "e#.KRX", "\xDF" "e#"}},
      // Names whose project leads to no file: "m~#" is the file "m~TL#.KRX"; "Mast#.krx" (the
      // project of "Mast#.krx.KRX") names no file; a file that does not read as a project.
      {{"m~#.KRX", nullptr}, {"Mast#.krx.KRX", nullptr}, {"Bad#.KRX", nullptr, 0, false}},
      // Inspection files: the same keys as guyed-mast ones, listed after all of them.
      {{"Tower#.BRV", "Tower#", 1}, {"mast#.brv", "mast#", 1}},
  };
  return kFamilies;
}

}  // namespace listing_detail

// Exactly `count` files: the families in turn, numbered 1, 2, ... until the next one does not fit,
// the single-file family filling up.
inline std::vector<ListingFile> ListingWorkspaceFiles(std::size_t count) {
  std::vector<ListingFile> files;
  for (int n = 1; files.size() < count; ++n)
    for (const auto& family : listing_detail::Families()) {
      if (files.size() + family.size() > count) continue;
      for (const auto& p : family)
        files.push_back({listing_detail::Numbered(p.file, n), p.listed ? listing_detail::Numbered(p.listed, n) : "",
                         p.pass, p.readable});
    }
  return files;
}

// The files the listing shows, in the order it finds them, worked out from its rules: the
// guyed-mast pass, then (both kinds shown) the inspection pass, each in the folder's order, by
// character code.
inline std::vector<ListingFile> SearchOrder(const std::vector<ListingFile>& files, bool bothKinds) {
  std::vector<ListingFile> found;
  std::copy_if(files.begin(), files.end(), std::back_inserter(found),
               [&](const ListingFile& f) { return !f.listed.empty() && (bothKinds || f.pass == 0); });
  std::stable_sort(found.begin(), found.end(), [](const ListingFile& a, const ListingFile& b) {
    return a.pass != b.pass ? a.pass < b.pass : a.file < b.file;
  });
  return found;
}

// Their projects in the list's order: by the upper-cased name, equal names in the order found.
inline std::vector<std::string> SortedNames(std::vector<ListingFile> found) {
  std::stable_sort(found.begin(), found.end(),
                   [](const ListingFile& a, const ListingFile& b) { return VB::UCase(a.listed) < VB::UCase(b.listed); });
  std::vector<std::string> names;
  for (const ListingFile& f : found) names.push_back(f.listed);
  return names;
}

// Writes the files into the folder: one project file made by the loading-file library beside it,
// its bytes copied under every readable name.
inline void WriteListingWorkspace(const ladrix_test::ReferenceFolder& refs, const std::filesystem::path& folder,
                                  const std::vector<ListingFile>& files) {
  const std::filesystem::path made = folder.parent_path() / (folder.filename().string() + ".template.KRX");
  WriteProjectAt(refs, made);
  for (const ListingFile& f : files) {
    const std::filesystem::path path = folder / platform::ToPath(f.file);
    if (f.readable) std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    else std::ofstream(path) << "not a project file";
  }
}

}  // namespace manager_test
