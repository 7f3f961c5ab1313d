// Exposure letters index the exposure-dependent tables.
#pragma once

namespace ventora {

// Row 0, 1 or 2 for exposure B, C or D in either case; -1 for any other letter.
inline int exposure_row(char letter) {
  switch (letter) {
    case 'B': case 'b': return 0;
    case 'C': case 'c': return 1;
    case 'D': case 'd': return 2;
    default: return -1;
  }
}

}  // namespace ventora
