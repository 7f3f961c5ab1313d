// Section values of angle members: the k distance, and the properties of a single angle or of
// equal angles back to back. Sizes and results in inches.
#pragma once

#include "member_records.h"
#include "prompter.h"
#include "section_properties.h"

#include <cstdint>

namespace modResistancesCalc {

// The k distance: t plus the fillet radius of the rolled angle, in sixteenths, chosen by the
// product of the legs (as a Single) and whether the legs are equal. The order of the legs does
// not matter. No error trap: an overflow of the product goes to the caller's.
float CalcAngleK(float leg1, float leg2, float t);

// n angles of legs A (`vertical`) and B (`horizontal`) and thickness t. For n > 1 the A legs stand
// back to back at the gap gapRec.thickness (1.5 t when that is 0), and Area, Iy and ry are of the
// group; everything else is of one angle, with I3 and I4 its smaller and larger principal moments
// and Centroid the distance of its centroid from the outer face of leg A. The gap record is read
// only for n > 1. props is written at the end; a failure (degenerate sizes) shows the standard
// message and leaves it as it was.
void Angleprop(Prompter& prompter, std::int16_t n, float A, float B, float t, const MaterialTypeRec& gapRec,
               SectionProperties& props);

}  // namespace modResistancesCalc
