// UPB: a progress bar for work of unknown length, a band sweeping back and forth cut into blocks.
// The sweep, the property rules and what a step draws; the Qt bar paints it.
#pragma once

#include "colour_arithmetic.h"
#include "property_bag.h"

#include <cstdint>
#include <string>
#include <vector>

class UPB {
public:
  ColourValue ForeColor = 33023, FollowColor = 0xFFFFFF;
  bool VerticalColors = false, Blocks = true;
  int32_t Borders = 6;
  std::string Caption;
  double fontsize = 10;
  bool FontBold = false, FontItalic = false;

  int16_t Speed() const { return speed_; }
  void setSpeed(int16_t value);
  int16_t BlockSize() const { return blockSize_; }
  void setBlockSize(int16_t value);
  int16_t BlockSpace() const { return blockSpace_; }
  void setBlockSpace(int16_t value);
  void Reset() { FirstFront = SecondFront = 0; }
  void setBarWidth(int width) { barWidth_ = width; }

  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // One tick of the step timer; true when the band is to be drawn.
  bool Step();
  // The band's ends and their colours as the last step left them.
  struct Band {
    int32_t from, to;
    ColourValue fromColour, toColour;
  };
  Band band() const;
  // Left edges of the separators across the band: 0, BlockSize, ... up to FirstFront.
  std::vector<int32_t> Separators() const;

  int32_t FirstFront = 0, SecondFront = 0;
  bool Returning = false;

private:
  int16_t speed_ = 8, blockSize_ = 8, blockSpace_ = 1;
  int barWidth_ = 0;
};
