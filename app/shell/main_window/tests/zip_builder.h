// Test support: small ZIP archives built with libzip, entries given by name and content.
#pragma once

#include <zip.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

struct ZipEntry {
  std::string name, data;
  bool symlink = false;
  bool stored = false;  // no compression, so that a test can damage the bytes
};

inline bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) return false;
  for (const ZipEntry& e : entries) {
    zip_int64_t index;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(zip, e.data.data(), e.data.size(), 0);
      index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    }
    if (index < 0) return false;
    if (e.stored) zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (e.symlink)
      zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  return zip_close(zip) == 0;
}
