// The arithmetic the section routines share: the radius of gyration of a moment, the smallest
// radius, the writing of the record and the standard families. Values are stored as Singles; a zero divisor, a root
// of a negative value or a value beyond single precision is a run-time error for the trap of the
// routine that asked.
#pragma once

#include "prompter.h"
#include "section_properties.h"

#include <initializer_list>
#include <string_view>

namespace modResistancesCalc {

inline constexpr char kModule[] = "modResistancesCalc";
inline constexpr double kPi = 3.14159265358979;

// The standard families, compared exactly as text.
inline bool IsCsa(std::string_view standard) { return standard == "C12" || standard == "C" || standard == "C18"; }
inline bool IsTia(std::string_view standard) { return standard == "G" || standard == "U" || standard == "H"; }
inline double Radians(double degrees) { return degrees * kPi / 180; }

double Radius(double moment, double area);  // sqrt(moment / area)
float Single(double value);                 // the value stored as a Single
float SmallestRadius(Prompter& prompter, std::initializer_list<float> radii);

// A section's area and moments as computed: Area and Iy of the whole section (a group of members
// back to back), Ix, I3 and I4 of one member of area memberArea.
struct SectionMoments {
  double Area = 0, memberArea = 0, Ix = 0, Iy = 0, I3 = 0, I4 = 0;
};

// Writes the area and the moments as Singles, then the radii: ry = sqrt(Iy / Area), rx, rz and r4
// of one member (r4 = 0 for a shape without I4), rmin the smallest of rx, ry, rz and, where the
// shape has one, r4. A failure leaves the fields from there on as they were.
void WriteSection(Prompter& prompter, const SectionMoments& section, SectionProperties& props);

}  // namespace modResistancesCalc
