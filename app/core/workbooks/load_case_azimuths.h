// Turning a load case's wind and extra loads by an azimuth increment, and the default title of a
// load case built from its wind data.
#pragma once

#include <cstdint>

class frmPelmora;

// Adds the increment to the wind azimuth of load case n (column 1 of the wind table). A result
// beyond +-360 is rounded to whole degrees (halves to even) and taken modulo 360; a negative one
// counts back from 360. So 350 + 20 gives 10, 340 + 20 keeps 360, -360 gives 0. Nothing for a
// load case outside 1 to PrjNOfLC; a load case without its wind table is an error.
void ChangeWindAzi(frmPelmora& win, std::int16_t n, float inc);

// Turns every non-empty row of load case n's "EXTRA LOADINGS" (column 5, wrapped as the wind
// azimuth is) and, with isApplyLodFact, scales columns 6 and 9 by the first and 7 and 8 by the
// second load factor of the load case; columns 5 to 9 of each such row are written back as
// numbers in any case. Nothing for a load case outside 1 to PrjNOfLC; a missing table is an error.
void ChangeExtraLoadAzi(frmPelmora& win, std::int16_t n, float inc, bool isApplyLodFact);

// The title of load case n becomes "BARE " or "ICED " + thickness, " - ", the wind speed (or the
// pressure, when the speed is below 0, or 0 with a pressure given) with its unit word,
// " WIND FROM AZI " and the azimuth. Nothing for a load case outside 1 to PrjNOfLC; any failure
// leaves the title as it was.
void SetDefaultLCTitle(frmPelmora& win, std::int16_t n);
