// The guyed pre-run's record file as the guyed-mast program leaves it: two load cases, the first
// with a guy-forces row at the mast for each of two guys at 100 and one at no guy, the second
// past its iterations limit. The tower stands at 15 degrees, so the reader gives the guys' true
// azimuths 15 and 135.
#pragma once

#include "torvix_test/tvq_writer.h"

#include <string>

namespace guyed_record {

inline void Write(const std::string& path) {
  torvix_test::TvqWriter w(15);
  w.guyElevations({100});
  const auto force = [](float elev, float azim, float x, float y, float vertical) {
    return torvix_test::Bytes().i32(1).i32(0).f32(elev).f32(azim).f32(x).f32(y).f32(vertical).zeros(44).f32(0).str();
  };
  const std::int32_t first = w.addLoadCase("ONE", 2);
  w.caseRuns(first, {{}, {}, {}, {force(100, 0, 3, 4, 7), force(100, 120, 0, 5, 6), force(55, 0, 1, 1, 1)}, {}});
  const std::int32_t second = w.addLoadCase("TWO", 40);
  w.caseRuns(second, {{}, {}, {}, {force(100, 0, 3, 4, 7)}, {}});
  w.writeTo(path);
}

}  // namespace guyed_record
