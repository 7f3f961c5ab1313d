// Rows of the guyed-mast record output for the results tests: a guy's forces in a load case and
// its guy-materials row, and an output of one guy.
#pragma once

#include "torvix_test/tvq_writer.h"

#include <string>

namespace results_test {

// A guy row of a load case's guy forces: the key, seven values at the mast, five at the anchor
// (anchor, 2 anchor, ... 5 anchor; the fourth is the tension).
inline std::string GuyForces(float elevation, float azimuth, float attached, float anchor) {
  torvix_test::Bytes b;
  b.i32(0).i32(0).f32(elevation).f32(azimuth);
  for (int k = 0; k < 7; ++k) b.f32(0);
  for (int k = 1; k <= 5; ++k) b.f32(anchor * static_cast<float>(k));
  b.f32(0).f32(0).f32(attached);
  return b.str();
}

inline std::string GuyMaterial(float elevation, float azimuth, float attached, float thermal, float length) {
  torvix_test::Bytes b;
  b.f32(elevation).f32(azimuth);
  for (int k = 3; k <= 6; ++k) b.f32(0);
  b.f32(attached);
  for (int k = 8; k <= 12; ++k) b.f32(0);
  b.f32(thermal).f32(length);
  return b.str();
}

// One guy at 100, azimuth 0, attached at 90, its tension at the anchor 4 k and its length 100 + k.
inline std::string OneGuyOutput(float k) {
  torvix_test::TvqWriter w;
  w.chain(torvix_test::TvqWriter::recordStart(w.guyRecord()), GuyMaterial(100, 0, 90, 0, 100 + k));
  w.caseRuns(w.addLoadCase("CASE 1"), {{}, {}, {}, {GuyForces(100, 0, 90, k)}, {}});
  return w.bytes();
}

}  // namespace results_test
