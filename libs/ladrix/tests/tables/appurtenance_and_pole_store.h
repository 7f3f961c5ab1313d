#pragma once
// Stores for the tests of the discrete appurtenance and pole tables: the file version settable as the
// whole-file reader sets it, and table-header files with the limits of these tables.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../test_store.h"
#include "hed/hed_encoder.h"
#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"

class VersionedStore : public TestStore {
public:
  using TestStore::TestStore;
  void setFileVersion(int32_t version) { m_fileVersion = version; }
};

// Limits per title: every column within -1000000 to 1000000 unless listed here (column, lower, upper).
struct NarrowLimit {
  int column;
  const char* lower;
  const char* upper;
};
using HeaderLimits = std::map<std::string, std::vector<NarrowLimit>>;

// A header file holding each title with as many columns as given, written under every name that the
// stores of these tests open.
inline void writeHeaderFiles(const ladrix_test::ReferenceFolder& refs, const std::map<std::string, int>& columns,
                             const HeaderLimits& narrow = {}) {
  std::vector<hed::Entry> entries;
  for (const auto& [title, n] : columns) {
    hed::Entry e{.tableNumber = static_cast<int>(entries.size()) + 1,
                 .columnKinds = std::vector<uint8_t>(static_cast<size_t>(n), hed::Real),
                 .headingLines = {title},
                 .format = "(8f10.2)",
                 .upperLimits = std::vector<std::string>(static_cast<size_t>(n), "1000000"),
                 .lowerLimits = std::vector<std::string>(static_cast<size_t>(n), "-1000000")};
    if (auto it = narrow.find(title); it != narrow.end())
      for (const NarrowLimit& l : it->second) {
        e.lowerLimits[static_cast<size_t>(l.column - 1)] = l.lower;
        e.upperLimits[static_cast<size_t>(l.column - 1)] = l.upper;
      }
    entries.push_back(std::move(e));
  }
  const std::string bytes = hed::encodeFile(hed::Variant::Input, entries);
  for (const char* name : {"PelmousI.hed", "PelmorgI.hed", "PelmopoI.hed"}) refs.write(name, bytes);
}

inline std::unique_ptr<VersionedStore> createVersioned(const std::string& path, const ladrix_test::ReferenceFolder& refs,
                                                       CreateOptions o = {}) {
  const std::string folder = refs.text();
  return std::make_unique<VersionedStore>(path.c_str(), folder.c_str(), folder.c_str(), o.units, false, o.standard,
                                          o.structureType, o.comments, o.units, o.sortOnClose);
}

inline std::unique_ptr<VersionedStore> openVersioned(const std::string& path, const ladrix_test::ReferenceFolder& refs) {
  const std::string folder = refs.text();
  return std::make_unique<VersionedStore>(path.c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I',
                                          false);
}

// A new store over header files of the given tables, with materials 7 and 12 in material rows 1 and 2
// (the structure type or standard given makes material references row positions).
struct MaterialStore {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string path = dir.file("t.krx");
  std::unique_ptr<VersionedStore> store;

  MaterialStore(const std::map<std::string, int>& columns, CreateOptions o, const HeaderLimits& narrow = {}) {
    writeHeaderFiles(refs, columns, narrow);
    store = createVersioned(path, refs, o);
    EXPECT_EQ(store->WriteMaterial(7, "PLATE", 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(store->WriteMaterial(12, "PIPE", 1, 0, 0, 0, 0, 0, 0), 0);
  }
  // Closes the file and opens it for reading.
  VersionedStore& reopen() {
    store.reset();
    store = openVersioned(path, refs);
    return *store;
  }
  int32_t next() const { return store->Get_NextAvilable_RecInPLM(); }
};
