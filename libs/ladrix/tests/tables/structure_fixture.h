#pragma once
// Stores for the tests of the material, lattice, connection and resistance tables: a header file that
// knows every one of their titles with wide limits (a test narrows the limits it needs), and the
// material look-ups opened up.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hed/hed_encoder.h"
#include "ladrix_test/record_file_builder.h"
#include "table_pattern.h"
#include "../test_store.h"

namespace structure_test {

// The first record of a new file's tables: the factor record takes 50.
inline constexpr int32_t kFirstRow = 51;

class StructureStore : public TestStore {
public:
  using TestStore::TestStore;
  using TestStore::FindMaterialIDrec;
  using TestStore::MatTypeIndex;
  using TestStore::odpipe;
  void setFileVersion(int32_t version) { m_fileVersion = version; }
  bool oldMaterial() const { return m_oldMaterial; }
};

// Titles of the checking writers and their column counts.
inline const std::map<std::string, int> kTitles = {
    {"MATERIAL TYPES", 11},
    {"MATERIAL PROPERTIES", 6},
    {"HILL INFORMATION", 6},
    {"LATTICE PANEL GEOMETRY", 8},
    {"DESCRIPTION OF OUTRIGGER", 5},
    {"LATTICE MAST MATERIALS", 9},
    {"LATTICE ELEMENTS", 9},
    {"Member Connection in Panel", 10},
    {"TOWER COMPONENTS", 11},
    {"LAP SPLICE", 5},
    {"BOLT LINES", 6},
    {"BOLT GROUPS", 6},
    {"WELD LINES", 6},
    {"WELD GROUPS", 9},
    {"LATTICED FRAME", 8},
    {"POLE RESISTANCES", 8},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", 5},
    {"FACTORED MEMBER RESISTANCES", 10},
};

// Limits of one column, 1-based, that replace the wide ones.
struct Narrow {
  std::string title;
  int field;
  std::string lower, upper;
};

inline std::string headerFile(const std::vector<Narrow>& narrow = {}) {
  std::vector<hed::Entry> entries;
  for (const auto& [title, columns] : kTitles) {
    hed::Entry e{.tableNumber = static_cast<int>(entries.size()) + 1,
                 .columnKinds = std::vector<uint8_t>(static_cast<size_t>(columns), hed::Real),
                 .headingLines = {title},
                 .format = "(10f10.2)",
                 .upperLimits = std::vector<std::string>(static_cast<size_t>(columns), "1000000"),
                 .lowerLimits = std::vector<std::string>(static_cast<size_t>(columns), "-1000000")};
    for (const Narrow& n : narrow)
      if (n.title == title) {
        e.lowerLimits[static_cast<size_t>(n.field - 1)] = n.lower;
        e.upperLimits[static_cast<size_t>(n.field - 1)] = n.upper;
      }
    entries.push_back(std::move(e));
  }
  return hed::encodeFile(hed::Variant::Input, entries);
}

// A reference folder whose header files (of every standard and structure type) know the titles.
struct Folder {
  explicit Folder(const std::vector<Narrow>& narrow = {}) {
    const std::string bytes = headerFile(narrow);
    for (const char* name : {"PelmousI.hed", "PelmorgI.hed", "PelmopoI.hed", "PelmocaI.hed", "PelmocpI.hed",
                             "PelmoauI.hed", "PelmoisI.hed", "pelmoca12i.hed", "pelmoaunzi.hed"})
      refs.write(name, bytes);
  }
  std::string path(const std::string& name = "s.krx") const { return dir.file(name); }

  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
};

inline std::unique_ptr<StructureStore> create(const Folder& f, CreateOptions o = {}, const std::string& name = "s.krx") {
  const std::string folder = f.refs.text();
  return std::make_unique<StructureStore>(f.path(name).c_str(), folder.c_str(), folder.c_str(), o.units, false,
                                          o.standard, o.structureType, o.comments, o.units, o.sortOnClose);
}

inline std::unique_ptr<StructureStore> open(const Folder& f, const std::string& name = "s.krx") {
  const std::string folder = f.refs.text();
  return std::make_unique<StructureStore>(f.path(name).c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0,
                                          false, 'I', false);
}

// The payload bytes of record n of a file (zero past its end, as the store reads them).
inline std::string payloadOf(const std::string& bytes, int32_t n, size_t length) {
  std::string payload = bytes.substr(std::min(bytes.size(), static_cast<size_t>(n - 1) * 80 + 8), length);
  payload.resize(length, '\0');
  return payload;
}

}  // namespace structure_test
