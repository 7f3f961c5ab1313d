// What the guyed-mast analysis leaves for the journeys' mast: a loading condition that settled in
// 12 iterations and one that did not in 31.
#pragma once

#include "torvix_test/tvq_writer.h"

#include "file_test.h"

#include <filesystem>

inline constexpr std::int16_t kGuyedOutputStandard = 2;  // G

inline void WriteGuyedOutput(const std::filesystem::path& to) {
  torvix_test::TvqWriter output(0, kGuyedOutputStandard);
  output.addLoadCase("WIND 0 DEG", 12);
  output.addLoadCase("ICE", 31);
  output.writeTo(to.string());
}
