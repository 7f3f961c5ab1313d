// The guyed-mast output reader of the flat library, opened on a small output written for the test
// and deleted at the end of it.
#pragma once

#include "ladrix_test/temp_dir.h"
#include "output_libraries.h"
#include "torvix_test/tvq_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class GuyedOutput {
public:
  GuyedOutput() = default;
  GuyedOutput(const GuyedOutput&) = delete;
  GuyedOutput& operator=(const GuyedOutput&) = delete;
  ~GuyedOutput() { Close(); }

  // An output with torsion resistors at these elevations.
  void Open(const std::vector<float>& levels) {
    torvix_test::TvqWriter w(10);
    for (const float e : levels) w.addTorsionResistor(e);
    const std::string path = dir_.file("tower.TVQ");
    w.writeTo(path);
    auto* create = OutputLibraries::TorvixC()
        .Function<std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t,
                               const char*, std::int32_t)>("createCTorvix");
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(create(path.c_str(), dir_.text().c_str(), dir_.text().c_str(), -1, 1, "I", 0), 0);
  }
  // The reader's own DeleteObj: the loading-file library exports a call of that name too.
  void Close() {
    auto* drop = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj");
    ASSERT_NE(drop, nullptr);
    drop();
  }

private:
  ladrix_test::TempDir dir_;
};
