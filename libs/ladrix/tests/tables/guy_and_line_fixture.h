#pragma once
// Stores for the tests of the database look-ups, guy tables and linear appurtenance tables: header files
// that know the family's titles with wide limits (a test narrows the ones it needs), and database files
// built from entries.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hed/hed_encoder.h"
#include "ladrix_test/record_file_builder.h"
#include "refdb/database_builder.h"
#include "table_pattern.h"
#include "../test_store.h"

namespace line_test {

class LineStore : public TestStore {
public:
  using TestStore::TestStore;
  using TestStore::CompTypes;
  using TestStore::ifind;
  using TestStore::MatRefNameParser;
};

// Limits of one column (1-based) in place of the wide ones.
struct Narrow {
  std::string title;
  int field;
  std::string lower, upper;
};

inline std::string headerFile(const std::vector<Narrow>& narrow) {
  const std::pair<const char*, size_t> titles[] = {
      {"GUY GEOMETRY", 12},          {"MAST ATTACHMENT OF CABLE SETS", 6}, {"LOCATION OF MASTS", 4},
      {"LINEAR PROJECTED AREA", 8},  {"DISCRETE PROJECTED AREA", 8},       {"LADDER GEOMETRY", 12},
      {"TRANSMISSION LINES", 11},    {"TRANSMISSION LINE CLUSTERS", 8}};
  std::vector<hed::Entry> entries;
  for (const auto& [title, columns] : titles) {
    hed::Entry e{.tableNumber = static_cast<int>(entries.size()) + 1,
                 .columnKinds = std::vector<uint8_t>(columns, hed::Real),
                 .headingLines = {title},
                 .format = "(12f8.2)",
                 .upperLimits = std::vector<std::string>(columns, "1000000"),
                 .lowerLimits = std::vector<std::string>(columns, "-1000000")};
    for (const Narrow& n : narrow) {
      if (n.title != title) continue;
      e.lowerLimits[static_cast<size_t>(n.field - 1)] = n.lower;
      e.upperLimits[static_cast<size_t>(n.field - 1)] = n.upper;
    }
    entries.push_back(std::move(e));
  }
  return hed::encodeFile(hed::Variant::Input, entries);
}

// A reference folder and a folder for the loading file.
class TableFolder {
public:
  explicit TableFolder(const std::vector<Narrow>& narrow = {}) {
    const std::string bytes = headerFile(narrow);
    for (const char* name : {"PelmousI.hed", "PelmousM.hed", "PelmorgI.hed", "PelmorgM.hed", "PelmocaI.hed",
                             "pelmoca12i.hed", "pelmoaunzi.hed"})
      refs.write(name, bytes);
  }

  void txLines(const std::vector<refdb::TxLineEntry>& entries, char units = 'I') const {
    refs.write(refdb::txLineFileName(units), refdb::encodeTxLineDatabase(entries));
  }
  void guys(const std::vector<refdb::GuyEntry>& entries, char units = 'I') const {
    refs.write(refdb::guyFileName(units), refdb::encodeGuyDatabase(entries));
  }
  void remove(const char* name) const { std::filesystem::remove(refs.file(name)); }

  std::string path() const { return dir.file("l.krx"); }
  std::unique_ptr<LineStore> create(CreateOptions o = {}) const {
    const std::string folder = refs.text();
    return std::make_unique<LineStore>(path().c_str(), folder.c_str(), folder.c_str(), o.units, false, o.standard,
                                       o.structureType, o.comments, o.units, o.sortOnClose);
  }
  std::unique_ptr<LineStore> open() const {
    const std::string folder = refs.text();
    return std::make_unique<LineStore>(path().c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I',
                                       false);
  }

  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
};

// Lines of four kinds; the names hold none of the kind-and-size texts the tests look up.
inline const std::vector<refdb::TxLineEntry> kTxLines = {
    {"EW", 52, 1.2f, 2.0f, 0.5f, 1, "WAVEGD 52"},   {"EW", 63, 1.5f, 2.5f, 0.75f, 1, "WAVEGD 63"},
    {"EW", 77, 1.8f, 3.0f, 0.9f, 1, "WAVEGD 77"},   {"HJ", 0.5f, 0.6f, 0.7f, 0.2f, 0, "HELIAX 1/2"},
    {"HJ", 0.875f, 1.1f, 1.2f, 0.33f, 0, "HELIAX 7/8"}, {"HJ", 1.25f, 1.6f, 1.5f, 0.6f, 0, "HELIAX 5/4"},
    {"WC", 1.0f, 1.0f, 1.0f, 0.1f, 0, "CIRC 1"},      {"WC", 1.25f, 1.25f, 1.25f, 0.2f, 0, "CIRC 1.25"},
    {"WC", 2.0f, 2.0f, 2.0f, 0.5f, 0, "CIRC 2"},      {"RD", 3.0f, 0.0f, 1.5f, 0.9f, 0, "FLAT15"},
};

// Guy types, the second's first diameter above the first's last.
inline const std::vector<refdb::GuyEntry> kGuys = {
    {"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.0e-5f},
    {"EHS", 0.375f, 15.4f, 0.273f, 0.0799f, 29000, 25000, 1.2e-5f},
    {"EHS", 0.5f, 26.9f, 0.517f, 0.1497f, 29000, 26000, 1.4e-5f},
    {"1X19", 0.75f, 60.0f, 1.2f, 0.33f, 27000, 27000, 1.6e-5f},
    {"1X19", 1.0f, 100.0f, 2.1f, 0.6f, 27000, 27500, 1.8e-5f},
    {"STRAND", 0.5f, 30.0f, 0.6f, 0.15f, 28000, 28000, 1.5e-5f},
};

}  // namespace line_test
