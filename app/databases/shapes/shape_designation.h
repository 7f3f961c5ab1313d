// The designation converter of the shapes database: a shape type's factor per number of its
// designation (inches to millimetres, and pounds per foot to kilograms per metre for the weight of
// wide flanges, tees and channels), a designation turned from US to SI and back, and each type's
// example designation.
#pragma once

#include <string>
#include <string_view>

namespace ShapeDesignation {

// The factor of a 1-based number position of the type's designations; -1 for another type or a
// position past the type's list.
float GetConversionFactor(std::string_view type, int position);

// The value converted (times the factor, or times its reciprocal in single precision towards US),
// rounded to 2 decimals half to even; 0 when the position has no factor.
float ConvertDimension(std::string_view type, float value, int position, bool toMetric);

// The designation in the other units: the prefix before its first digit, then each number between
// small "x" converted. Empty when the designation is empty after trimming.
std::string ConvertDesignation(std::string_view type, std::string_view designation, bool toMetric);

// The type's example designation; empty for another type.
std::string_view ExampleDesignation(std::string_view type);

}  // namespace ShapeDesignation
