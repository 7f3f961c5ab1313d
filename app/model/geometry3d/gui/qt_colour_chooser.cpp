#include "qt_colour_chooser.h"

#include "image_canvas.h"

#include <QApplication>
#include <QColorDialog>
#include <QPalette>

namespace {

constexpr uint32_t kSystemColour = 0x80000000u;

// The system colours the palette has, by their index.
constexpr std::pair<int32_t, QPalette::ColorRole> kSystemRoles[] = {
    {4, QPalette::Window},   {5, QPalette::Base},         {7, QPalette::WindowText},
    {8, QPalette::Text},     {12, QPalette::Mid},         {13, QPalette::Highlight},
    {14, QPalette::HighlightedText}, {15, QPalette::Button}, {16, QPalette::Dark},
    {18, QPalette::ButtonText}};

}  // namespace

std::optional<int32_t> QtColourChooser::translate(int32_t colour) const {
  const auto bits = uint32_t(colour);
  if ((bits & kSystemColour) == 0) return bits <= 0xFFFFFFu ? std::optional<int32_t>(colour) : std::nullopt;
  if ((bits & 0x7FFFFF00u) != 0) return std::nullopt;
  const auto index = int32_t(bits & 0xFFu);
  for (const auto& [system, role] : kSystemRoles)
    if (system == index) return colourOf(QApplication::palette().color(role).rgb());
  return std::nullopt;
}

std::optional<int32_t> QtColourChooser::choose(WindowId, int32_t start, bool,
                                               std::array<int32_t, 16>& customColours) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(rgbOf(customColours[size_t(i)])));
  QColorDialog dialog(start >= 0 ? QColor(rgbOf(start)) : QColor(Qt::white), parent_);
  dialog.setObjectName("ColourDialog");
  const bool accepted = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) customColours[size_t(i)] = colourOf(QColorDialog::customColor(i).rgb());
  if (!accepted) return std::nullopt;
  return colourOf(dialog.selectedColor().rgb());
}
