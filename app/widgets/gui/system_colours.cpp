#include "system_colours.h"

#include "memory_dc.h"

namespace {

struct Entry {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// System-colour index to palette role; an index not listed takes the window colour.
constexpr Entry kTable[] = {
    {0x00, QPalette::Active, QPalette::Button},          // scroll bar
    {0x01, QPalette::Active, QPalette::Dark},            // desktop
    {0x02, QPalette::Active, QPalette::Highlight},       // active caption
    {0x03, QPalette::Inactive, QPalette::Highlight},     // inactive caption
    {0x04, QPalette::Active, QPalette::Window},          // menu
    {0x05, QPalette::Active, QPalette::Base},            // window background
    {0x06, QPalette::Active, QPalette::Shadow},          // window frame
    {0x07, QPalette::Active, QPalette::WindowText},      // menu text
    {0x08, QPalette::Active, QPalette::Text},            // window text
    {0x09, QPalette::Active, QPalette::HighlightedText}, // caption text
    {0x0A, QPalette::Active, QPalette::Button},          // active border
    {0x0B, QPalette::Inactive, QPalette::Button},        // inactive border
    {0x0C, QPalette::Active, QPalette::Dark},            // application workspace (the MDI area)
    {0x0D, QPalette::Active, QPalette::Highlight},
    {0x0E, QPalette::Active, QPalette::HighlightedText},
    {0x0F, QPalette::Active, QPalette::Button},          // button face
    {0x10, QPalette::Active, QPalette::Dark},            // button shadow
    {0x11, QPalette::Disabled, QPalette::Text},          // grey text
    {0x12, QPalette::Active, QPalette::ButtonText},
    {0x13, QPalette::Inactive, QPalette::HighlightedText},
    {0x14, QPalette::Active, QPalette::Light},           // 3-D highlight
    {0x15, QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {0x16, QPalette::Active, QPalette::Midlight},        // 3-D light
    {0x17, QPalette::Active, QPalette::ToolTipText},
    {0x18, QPalette::Active, QPalette::ToolTipBase},
    {0x1A, QPalette::Active, QPalette::Link},            // hot-tracked item
    {0x1B, QPalette::Active, QPalette::Highlight},       // caption gradients
    {0x1C, QPalette::Inactive, QPalette::Highlight},
    {0x1D, QPalette::Active, QPalette::Highlight},       // menu highlight
    {0x1E, QPalette::Active, QPalette::Window},          // menu bar
};

}  // namespace

SystemColours SystemColoursFrom(const QPalette& palette) {
  SystemColours colours;
  colours.values.fill(FromQRgb(palette.color(QPalette::Active, QPalette::Window).rgb()));
  for (const Entry& e : kTable) colours.values[e.index] = FromQRgb(palette.color(e.group, e.role).rgb());
  return colours;
}
