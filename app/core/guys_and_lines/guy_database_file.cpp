/*
 * Turns folder and name into a path through DatabaseFile, then passes the bytes through refdb's
 * decoder or encoder; neither function keeps state between calls.
 */
#include "guy_database_file.h"

#include "database_files.h"
#include "refdb/database_builder.h"

namespace General {

bool ReadGuyDatabase(std::string_view folder, std::string_view fileName,
                     std::vector<g_structures::GuyDBRecord>& records) {
  // Emptied first, so a failed read cannot leave a caller's earlier records.
  records.clear();
  const auto bytes = platform::ReadWholeFile(DatabaseFile(folder, fileName), kGuyDatabase).bytes;
  if (!bytes) return false;
  records = refdb::decodeGuyRecords(*bytes);
  return true;
}

bool WriteGuyDatabase(std::string_view folder, std::string_view fileName,
                      std::span<const g_structures::GuyDBRecord> records) {
  return refdb::saveDatabase(DatabaseFile(folder, fileName).string(), refdb::encodeGuyRecords(records));
}

}  // namespace General
