// The colour dialog on screen (QColorDialog), with the system colours of the palette.
#pragma once

#include "view_helpers.h"

class QWidget;

class QtColourChooser : public ColourChooser {
public:
  // The dialog's parent when the owner is 0.
  explicit QtColourChooser(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<int32_t> translate(int32_t colour) const override;
  std::optional<int32_t> choose(WindowId owner, int32_t start, bool fullOpen,
                                std::array<int32_t, 16>& customColours) override;

private:
  QWidget* parent_;
};
