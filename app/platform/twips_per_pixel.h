// The windows place their controls in twips, 15 to a pixel on screen.
#pragma once

inline constexpr int kTwipsPerPixel = 15;
