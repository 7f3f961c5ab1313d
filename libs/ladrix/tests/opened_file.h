#pragma once
// A file written by a record-file builder into a fresh folder and opened for reading, as a
// RecordFile or as an OutputFile.

#include <gtest/gtest.h>

#include <string>

#include "ladrix/output_file.h"
#include "ladrix/record_file.h"
#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"

inline bool openForReading(ladrix::RecordFile& file, const std::string& path) {
  return file.open(path, ladrix::RecordFile::Mode::Read);
}
inline bool openForReading(ladrix::OutputFile& file, const std::string& path) { return file.open(path); }

template <class File> struct OpenedFile {
  ladrix_test::TempDir dir;
  File file;
  explicit OpenedFile(const ladrix_test::RecordFileBuilder& b) {
    b.writeTo(dir.file("f.out"));
    EXPECT_TRUE(openForReading(file, dir.file("f.out")));
  }
};
