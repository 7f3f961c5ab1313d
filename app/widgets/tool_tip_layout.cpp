#include "tool_tip_layout.h"

#include "vb_rules.h"

namespace frmToolTip {

Layout LayOut(bool pictureVisible, Size picture, Size label, double mw, double mh, Size frame) {
  Layout l;
  if (pictureVisible) {
    l.imageLeft = mw;
    l.labelLeft = 2 * mw + picture.width;
    if (picture.height > label.height) {
      l.imageTop = mh;
      l.height = 2 * mh + picture.height + frame.height;
      l.labelTop = (l.height - frame.height - label.height) / 2;
    } else {
      l.labelTop = mh;
      l.height = 2 * mh + label.height + frame.height;
      l.imageTop = (l.height - frame.height - picture.height) / 2;
    }
  } else {
    l.labelLeft = mw;
    l.labelTop = mh;
    l.height = 2 * mh + label.height + frame.height;
  }
  l.width = l.labelLeft + label.width + mw + frame.width;
  return l;
}

Place PlaceBesidePointer(const Cursor& c, double tx, double ty, Size window, Size screen) {
  const double cursorHeight = c.hasColour ? c.maskHeight : VB::Round(c.maskHeight / 2);
  const double left = (c.x - c.hotX) * tx, top = (c.y - c.hotY) * ty;
  const double right = left + c.maskWidth * tx, bottom = top + cursorHeight * ty;
  Place p;
  p.left = window.width + left > screen.width ? screen.width - window.width : right;
  p.top = window.height + bottom > screen.height ? top - window.height : top + 300;
  return p;
}

}  // namespace frmToolTip
