#pragma once
// A store for the load-case tests: the object's file version and project type can be set as a whole-file
// read would set them, and its reference folder holds header files with the load-case tables' limits.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "hed/hed_encoder.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"
#include "../test_store.h"

class LoadCaseStore : public TestStore {
public:
  using TestStore::TestStore;
  void setVersion(int16_t projectType, int32_t version) {
    m_projectType = projectType;
    m_fileVersion = version;
  }
};

// The first load-case block of a new file, behind its factor record.
inline constexpr int32_t kFirstBlock = 51;

// Every value of the load-case tables is checked against -1e6 .. 1e6.
inline std::string loadCaseHeaderFile() {
  struct Table {
    const char* title;
    size_t columns;
  };
  const Table tables[] = {{"EXTRA LOADING", 9},    {"SPECIAL FACTORS", 8},    {"EXPOSURE FACTORS", 11},
                          {"MEMBER TEMPERATURE CHANGE", 5}, {"MEMBER FIT", 5}, {"SUPPORT CONDITIONS", 4},
                          {"SUPPORT MOVEMENT", 4}, {"SPRING CHARACTERISTICS", 7}};
  std::vector<hed::Entry> entries;
  int number = 1;
  for (const Table& t : tables)
    entries.push_back(hed::Entry{.tableNumber = number++,
                                 .columnKinds = std::vector<uint8_t>(t.columns, hed::Real),
                                 .headingLines = {t.title},
                                 .format = "(8f10.2)",
                                 .upperLimits = std::vector<std::string>(t.columns, "1e6"),
                                 .lowerLimits = std::vector<std::string>(t.columns, "-1e6")});
  return hed::encodeFile(hed::Variant::Input, entries);
}

struct LoadCaseFiles {
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
  std::string path = dir.file("loads.plm");

  LoadCaseFiles() {
    // The lattice header files of the standards the tests use: U, G, A, H.
    const std::string header = loadCaseHeaderFile();
    for (const char* name : {"PelmousI.hed", "PelmorgI.hed", "PelmoauI.hed"}) refs.write(name, header);
  }

  std::unique_ptr<LoadCaseStore> create(CreateOptions o = {}) const {
    const std::string folder = refs.text();
    return std::make_unique<LoadCaseStore>(path.c_str(), folder.c_str(), folder.c_str(), o.units, false, o.standard,
                                           o.structureType, o.comments, o.units, o.sortOnClose);
  }
  std::unique_ptr<LoadCaseStore> open() const {
    const std::string folder = refs.text();
    return std::make_unique<LoadCaseStore>(path.c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I',
                                           false);
  }
};

// Plain copies of n packed values of type T at a record's offset, for comparisons.
template <class T, class Rec> std::vector<T> plainValues(const Rec& rec, size_t offset, size_t n) {
  std::vector<T> out(n);
  std::memcpy(out.data(), reinterpret_cast<const char*>(&rec) + offset, n * sizeof(T));
  return out;
}
