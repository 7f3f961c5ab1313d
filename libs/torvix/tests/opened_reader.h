#pragma once
// A reader opened on a file the test wrote, with its log folder beside it.

#include <memory>
#include <string>

#include "ladrix_test/temp_dir.h"
#include "torvix/torvix.h"
#include "torvix_test/tvq_writer.h"

struct OpenedReader {
  ladrix_test::TempDir dir;
  std::unique_ptr<CTorvix> reader;

  explicit OpenedReader(const torvix_test::TvqWriter& w, bool isMonopole = false, int16_t standard = 1) {
    w.writeTo(path());
    reader = std::make_unique<CTorvix>(path().c_str(), dir.text().c_str(), dir.text().c_str(), true, standard, 'I',
                                       isMonopole);
  }
  std::string path() const { return dir.file("tower.TVQ"); }
  // The log as written once the reader is gone (the log is closed with it).
  std::string log() {
    reader.reset();
    return ladrix_test::readFile(dir.file("TorvixError.log"));
  }
  CTorvix* operator->() const { return reader.get(); }
};
