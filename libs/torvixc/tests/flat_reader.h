#pragma once
// A test whose flat reader is created on a file it wrote, and deleted at its end.

#include <gtest/gtest.h>

#include <string>

#include "ladrix_test/temp_dir.h"
#include "torvix_test/tvq_writer.h"
#include "torvixc/torvixc.h"

struct FlatReader : ::testing::Test {
  ladrix_test::TempDir dir;
  std::string file(const torvix_test::TvqWriter& w, const char* name = "tower.TVQ") {
    w.writeTo(dir.file(name));
    return dir.file(name);
  }
  // isMonopole: 0 for a guyed-mast file, -1 for a pole file.
  int32_t create(const std::string& path, int32_t isMonopole = 0) {
    return createCTorvix(path.c_str(), dir.text().c_str(), dir.text().c_str(), -1, 1, "I", isMonopole);
  }
  void TearDown() override { DeleteObj(); }
};
