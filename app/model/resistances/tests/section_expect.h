// Comparing a section record with the values a case gives, each to the digits it is written with.
#pragma once

#include "section_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace resistances_test {

// A value as written ("13.491"); it holds within half a unit of its last digit.
inline void ExpectDigits(double got, const char* want, const std::string& what) {
  const char* point = std::strchr(want, '.');
  const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
  const double value = std::atof(want);
  const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-6 * std::max(1.0, std::fabs(value));
  EXPECT_NEAR(got, value, tolerance) << what << " " << want;
}

// The fields a case gives; a null field is not checked.
struct WantedSection {
  const char *Area = nullptr, *Ix = nullptr, *Iy = nullptr, *I3 = nullptr, *I4 = nullptr, *rx = nullptr,
             *ry = nullptr, *rz = nullptr, *r4 = nullptr, *rmin = nullptr, *Centroid = nullptr;
};

inline void ExpectSection(const modResistancesCalc::SectionProperties& p, const WantedSection& w) {
  const std::pair<float, const char*> fields[] = {{p.Area, w.Area}, {p.Ix, w.Ix},     {p.Iy, w.Iy},
                                                  {p.I3, w.I3},     {p.I4, w.I4},     {p.rx, w.rx},
                                                  {p.ry, w.ry},     {p.rz, w.rz},     {p.r4, w.r4},
                                                  {p.rmin, w.rmin}, {p.Centroid, w.Centroid}};
  const char* names[] = {"Area", "Ix", "Iy", "I3", "I4", "rx", "ry", "rz", "r4", "rmin", "Centroid"};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    if (fields[i].second) ExpectDigits(fields[i].first, fields[i].second, names[i]);
}

inline bool SameRecord(const modResistancesCalc::SectionProperties& a, const modResistancesCalc::SectionProperties& b) {
  return a.Area == b.Area && a.Ix == b.Ix && a.Iy == b.Iy && a.I3 == b.I3 && a.I4 == b.I4 && a.rx == b.rx &&
         a.ry == b.ry && a.rz == b.rz && a.r4 == b.r4 && a.rmin == b.rmin && a.Centroid == b.Centroid;
}

// A record whose every field holds the value, to see which fields a routine wrote.
inline modResistancesCalc::SectionProperties Filled(float value) {
  return {value, value, value, value, value, value, value, value, value, value, value};
}

}  // namespace resistances_test
