// frmToolTip's arithmetic: the tip window sized to its picture and text with margins about them,
// and placed beside the mouse pointer, clear of the cursor and inside the screen. Twips throughout
// unless a name says pixels.
#pragma once

#include <string>

namespace frmToolTip {

struct Size {
  double width = 0, height = 0;
};

struct Layout {
  double imageLeft = 0, imageTop = 0;
  double labelLeft = 0, labelTop = 0;
  double width = 0, height = 0;  // the window's outer size
};

// The frame is the window's outer size less its inner size. With the picture shown, the taller
// of picture and text sets the height and the other is centred against it.
Layout LayOut(bool pictureVisible, Size picture, Size label, double marginWidth,
              double marginHeight, Size frame);

// The pointer and its cursor in pixels: position, hot spot, the mask bitmap's size and whether the
// cursor has a colour bitmap (without one the mask holds two images, one above the other).
struct Cursor {
  double x = 0, y = 0;
  double hotX = 0, hotY = 0;
  double maskWidth = 0, maskHeight = 0;
  bool hasColour = false;
};

struct Place {
  double left = 0, top = 0;
};

// Right of the cursor and 300 twips below its top; at the screen's right edge when it would run
// past it, and above the cursor when it would run past the bottom.
Place PlaceBesidePointer(const Cursor& cursor, double twipsPerPixelX, double twipsPerPixelY,
                         Size window, Size screen);

}  // namespace frmToolTip
