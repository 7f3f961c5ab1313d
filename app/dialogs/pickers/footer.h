// The footer that shows the notes of a table column while the user clicks the table's heading
// rows: one self-sizing label (green "Courier New" 9 bold on the tooltip colour) under the main
// window's toolbar strip. Sizes are in twips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the footer's placement reads from the windows around it.
struct FooterMetrics {
  std::int32_t holderHeight = 0;    // the main window's toolbar strip (picHolder)
  std::int32_t titleBarHeight = 0;  // the footer's own title bar
  std::int32_t frameHeight = 0;     // the footer's outer height less its client height
  std::int32_t labelWidth = 0, labelHeight = 0;
};

// What the grid editing does with the footer for a caption: nothing to show unloads it, a visible
// footer is placed again, a hidden one is shown.
enum class FooterStep { Unload, Replace, Show };

class frmFooter {
public:
  static constexpr std::int32_t kForeColor = 0x008000;
  std::string Caption;  // the label rtxtFooter; ampersands are shown as they are
  std::int32_t Left = 1575, Top = 0, Width = 0, Height = 0;

  // Places and sizes the footer; the left edge stays.
  void Form_Resiize(const FooterMetrics& metrics);
  static FooterStep StepFor(std::string_view caption, bool visible);
};
