#include "block_progress.h"

#include <cmath>

void UPB::setSpeed(int16_t value) { speed_ = value < 1 ? 1 : value > 60 ? 60 : value; }

void UPB::setBlockSize(int16_t value) {
  int v = value < 4 ? 4 : value;
  const int quarter = static_cast<int>(std::nearbyint(barWidth_ / 4.0));
  if (barWidth_ > 0 && v > barWidth_ / 4.0) v = quarter;
  blockSize_ = static_cast<int16_t>(v);
  if (blockSpace_ >= blockSize_) blockSpace_ = static_cast<int16_t>(blockSize_ - 2);
}

void UPB::setBlockSpace(int16_t value) {
  blockSpace_ = value < 1 ? 1 : value;
  if (blockSpace_ >= blockSize_) blockSpace_ = static_cast<int16_t>(blockSize_ - 2);
}

void UPB::ReadProperties(const PropertyBag& bag) {
  ForeColor = static_cast<ColourValue>(bag.readInt("ForeColor", 33023));
  FollowColor = static_cast<ColourValue>(bag.readInt("FollowColor", 0xFFFFFF));
  VerticalColors = bag.readBool("VerticalColors", false);
  Blocks = bag.readBool("Blocks", true);
  Borders = static_cast<int32_t>(bag.readInt("Borders", 6));
  setSpeed(static_cast<int16_t>(bag.readInt("Speed", 6)));
  setBlockSize(static_cast<int16_t>(bag.readInt("BlockSize", 8)));
  setBlockSpace(static_cast<int16_t>(bag.readInt("BlockSpace", 1)));
  Caption = bag.read("Caption", "");
  fontsize = bag.readDouble("FontSize", 10);
  FontBold = bag.readBool("FontBold", false);
  FontItalic = bag.readBool("FontItalic", false);
}

void UPB::WriteProperties(PropertyBag& bag) const {
  bag.writeInt("ForeColor", ForeColor, 33023);
  bag.writeInt("FollowColor", FollowColor, 0xFFFFFF);
  bag.writeBool("VerticalColors", VerticalColors, false);
  bag.writeBool("Blocks", Blocks, true);
  bag.writeInt("Borders", Borders, 6);
  bag.writeInt("Speed", speed_, 6);
  bag.writeInt("BlockSize", blockSize_, 8);
  bag.writeInt("BlockSpace", blockSpace_, 1);
  bag.write("Caption", Caption, "");
  bag.writeDouble("FontSize", fontsize);
  bag.writeDouble("FontBold", FontBold ? -1 : 0);
  bag.writeDouble("FontItalic", FontItalic ? -1 : 0);
}

bool UPB::Step() {
  const int w = barWidth_;
  if (!Returning) {
    if (w > FirstFront) {
      FirstFront += speed_;
    } else if (w > SecondFront) {
      SecondFront += speed_;
    } else {
      Returning = true;
      return false;
    }
    return true;
  }
  if (FirstFront > 0 && SecondFront > 0) {
    SecondFront -= speed_;
  } else if (SecondFront <= 0 && FirstFront > 0) {
    FirstFront -= speed_;
  } else {
    Returning = false;
    return false;
  }
  return true;
}

UPB::Band UPB::band() const {
  // The front that moves first always carries ForeColor.
  return Returning ? Band{FirstFront, SecondFront, FollowColor, ForeColor}
                   : Band{FirstFront, SecondFront, ForeColor, FollowColor};
}

std::vector<int32_t> UPB::Separators() const {
  std::vector<int32_t> xs;
  if (!Blocks) return xs;
  // A bar narrower than 8 pixels caps the block size below 2: the step stays at least 1.
  const int32_t step = blockSize_ > 0 ? blockSize_ : 1;
  for (int32_t x = 0; x <= FirstFront; x += step) xs.push_back(x);
  return xs;
}
