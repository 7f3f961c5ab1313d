// Section properties of the round, flat and flanged member shapes. Dimensions in inches. Each
// routine traps its errors with the standard message and returns; the record then keeps what was
// written before the error. The routines do not check their dimensions: the driver does.
#pragma once

#include "prompter.h"
#include "section_properties.h"

#include <cstdint>

namespace modResistancesCalc {

// Solid round bar of diameter D and round tube of outside diameter D and wall t: rx = ry = rz =
// rmin = r, the moments zero.
void SolidRoundprop(Prompter& prompter, float D, SectionProperties& props);
void Pipeprop(Prompter& prompter, float D, float t, SectionProperties& props);

// Flat plate of width W and thickness t.
void Plateprop(Prompter& prompter, float W, float t, SectionProperties& props);

// n channels of depth d, flange width bf, flange thickness tf and web thickness tw; more than one
// stand back to back with their webs tw apart. Area and Iy, ry are of the group (the group's Iy
// counts two channels whatever n is); Ix, rx, I3 and rz are of one channel.
void Channelprop(Prompter& prompter, std::int32_t n, float d, float bf, float tf, float tw,
                 SectionProperties& props);

// Wide flange and tee of depth d, flange width bf, flange thickness tf and web (stem) thickness tw.
void WideFlangeprop(Prompter& prompter, float d, float bf, float tf, float tw, SectionProperties& props);
void Teeprop(Prompter& prompter, float d, float bf, float tf, float tw, SectionProperties& props);

}  // namespace modResistancesCalc
