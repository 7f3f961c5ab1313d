// Array helpers: smallest and largest values, sorting, the axis line of a discrete appurtenance,
// and the screen work area in twips.
#pragma once

#include "array_sort.h"
#include "error_report.h"
#include "geometry_records.h"
#include "prompter.h"
#include "vb_rules.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace CommonFunctions {

// The smallest element, but never above 9999; a value beyond single precision shows the standard
// error message and gives 0.
template <class T>
float FindMinVal(Prompter& prompter, const std::vector<T>& values) {
  try {
    float least = 9999;
    for (const T& v : values)
      if (v < least) least = VB::CSng(v);
    return least;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "FindMinVal", CodeUnit::Module, "CommonFunctions");
    return 0;
  }
}

// The largest of the elements before the last one (its callers keep a spare last element);
// an empty array is error 9.
template <class T>
T FindMaxVal(const std::vector<T>& values) {
  if (values.empty()) throw VB::Error(9);
  T most = values[0];
  for (size_t i = 0; i + 1 < values.size(); ++i)
    if (values[i] > most) most = values[i];
  return most;
}

// Sorts records by a single-precision first value, largest first; records move whole.
template <class Record, class FirstValue>
void SortByFirstValueDescending(std::span<Record> records, FirstValue firstValue) {
  std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
    return firstValue(a) > firstValue(b);
  });
}

// Guy-geometry rows live at 1 to the upper bound of their list (element 0 is unused); inspection
// guy readings at 0 to the upper bound.
template <class Record, class FirstValue>
void SortGuyRowsByFirstValue(std::vector<Record>& rows, FirstValue firstValue) {
  if (rows.size() > 1) SortByFirstValueDescending(std::span<Record>(rows).subspan(1), firstValue);
}

template <class Record, class FirstValue>
void SortGuyReadingsByFirstValue(std::vector<Record>& readings, FirstValue firstValue) {
  SortByFirstValueDescending(std::span<Record>(readings), firstValue);
}

// The axis of a discrete appurtenance (y up): from its position (x = distance sin azimuth,
// z = distance cos azimuth, y = elevation) along north by its length, or centred on the position
// when centre is set; then tilted down by the vertical orientation and turned by the horizontal
// one about the position (degrees).
Line3D getMidLineOfDA(float elevation, float length, float distance, float azimuth,
                      float verticalOrientation, float horizontalOrientation, bool centre);

// The screen's work area (the desktop less the task bar) in pixels, with the twips per pixel.
struct ScreenGeometry {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  float twipsPerPixelX = 15, twipsPerPixelY = 15;
};

struct WorkArea {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// The work area in twips: left and width scaled by the twips per pixel in x, top and height in y.
WorkArea GetWorkAreaTwips(const ScreenGeometry& screen);

}  // namespace CommonFunctions
